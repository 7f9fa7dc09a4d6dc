// The documents page: copying the lines of a document to the item
// clipboard or a file, and pasting them into the current document.

#include "gui/documents/DocumentsPage.h"

#include "core/data/TDataFormSQL.h"
#include "core/documents/ItemClipboard.h"
#include "core/shell/AppState.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/YearGuard.h"

#include <QFileInfo>
#include <QPushButton>

// Paste needs both a current document and a non-empty clipboard. Copy and the two file buttons
// need only a document, because the file chosen supplies its own lines. The copy handlers and the
// file paste call this afterwards, so Paste follows the clipboard.
void DocumentsPage::updateClipboardButtons()
{
    const bool hasDocument = currentInvId() > 0;
    m_copy->setEnabled(hasDocument);
    m_copyFile->setEnabled(hasDocument);
    m_paste->setEnabled(hasDocument && !ItemClipboard::current().isEmpty());
    m_pasteFile->setEnabled(hasDocument);
}

void DocumentsPage::CopyItemsBtnClick()
{
    const int invId = currentInvId();
    if (invId <= 0)
        return;
    QString error;
    // Failure is judged by the error text, not by the list. An empty list with no error still
    // replaces the clipboard and leaves Paste disabled.
    const QList<ClipLine> lines = ItemClipboard::copyLines(m_data, m_kind, invId, false, &error);
    if (!error.isEmpty()) {
        MsgBox::error(this, error);
        return;
    }
    ItemClipboard::setCurrent(lines);
    updateClipboardButtons();
}

// Shared by the clipboard paste and the file paste. It returns false when there is no document, no
// lines or a failed paste; only a failed paste shows a message.
bool DocumentsPage::pasteLines(const QList<ClipLine> &lines)
{
    const int invId = currentInvId();
    if (invId <= 0 || lines.isEmpty())
        return false;
    QString error;
    PasteReport report;
    if (!ItemClipboard::paste(m_data, m_kind, invId, lines, false, &report, &error)) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return false;
    }
    // Pasted lines belong to the lines grid, so that grid becomes active before the lines and
    // totals are refreshed.
    setActiveGrid(1);
    refreshTotals(-3);
    return true;
}

void DocumentsPage::PasteItemsBtnClick()
{
    // The year guard runs only when there is a document, so its message appears only then.
    if (currentInvId() <= 0 || ShowCurYearErrorIfPast(this))
        return;
    pasteLines(ItemClipboard::current());
}

void DocumentsPage::CopyToFileBtnClick()
{
    const int invId = currentInvId();
    if (invId <= 0)
        return;
    QString path = FileDialogs::saveFileName(this, tr("Copy Bill To File"), appState().AppDir,
                                             ItemClipboard::fileFilter());
    if (path.isEmpty())
        return;
    // A name typed without an extension gets the clipboard suffix, e.g. "bill" becomes "bill."
    // plus fileSuffix(). A name with any suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + ItemClipboard::fileSuffix();
    QString error;
    const QList<ClipLine> lines = ItemClipboard::copyLines(m_data, m_kind, invId, false, &error);
    if (!error.isEmpty()) {
        MsgBox::error(this, error);
        return;
    }
    // The clipboard takes the lines before the file is written, so it holds them even when writing
    // fails.
    ItemClipboard::setCurrent(lines);
    if (!ItemClipboard::writeFile(path, lines, &error))
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
    updateClipboardButtons();
}

void DocumentsPage::PasteFromFileBtnClick()
{
    if (currentInvId() <= 0 || ShowCurYearErrorIfPast(this))
        return;
    const QString path = FileDialogs::openFileName(this, tr("Paste Bill From File"),
                                                   appState().AppDir, ItemClipboard::fileFilter());
    if (path.isEmpty())
        return;
    QString error;
    int ignored = 0;
    // `ignored` counts the file's lines that were skipped. A missing result means the file gave no
    // lines at all, and the message shows the error or "Error".
    const std::optional<QList<ClipLine>> lines = ItemClipboard::readFile(path, &error, &ignored);
    if (!lines) {
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return;
    }
    // The clipboard keeps the file's lines even if the paste below fails, so Paste can retry them.
    ItemClipboard::setCurrent(*lines);
    if (ignored > 0)
        MsgBox::warning(this, ItemClipboard::ignoredLinesText(ignored));
    pasteLines(*lines);
    updateClipboardButtons();
}
