/*
 * Shows the help page of the interface language in a text browser beside a contents list built
 * from its level-2 headings, with back, forward, home and a search within the page. showAt and a
 * language change both go through load, which sets the source. On the first load, or when the
 * language differs, load also clears the history and rebuilds the contents list and the anchor
 * positions kept in m_sectionAt. currentAnchor compares those positions with the visible part of
 * the browser, so a language change reopens the new page at the section being read. find searches
 * from the cursor and wraps once round the page, showing the red not-found label when nothing
 * matches.
 */
#include "gui/shell/THelpForm.h"

#include "ui_THelpForm.h"

#include "core/shell/AppState.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// The anchor a block carries (the first one), or an empty text.
QString blockAnchor(const QTextBlock &block)
{
    // Walks the text fragments of the block in order and stops at the first whose character format
    // names an anchor, so a block with several anchors yields only the first.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return QString();
}

} // namespace

THelpForm::THelpForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::THelpForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The contents pane keeps its width when the window is resized and the browser takes all extra
    // space; 200 and 700 are only the starting widths.
    m_ui->HelpSplitter->setStretchFactor(0, 0);
    m_ui->HelpSplitter->setStretchFactor(1, 1);
    m_ui->HelpSplitter->setSizes({200, 700});
    // The not-found label starts hidden and is drawn in red; find shows it only after a search
    // that failed even after wrapping round.
    m_ui->HelpNotFoundLB->hide();
    QPalette red = m_ui->HelpNotFoundLB->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_ui->HelpNotFoundLB->setPalette(red);

    QTextBrowser *browser = m_ui->HelpBrowser;
    // Back and forward start disabled and then follow the browser's own history signals, so each
    // is enabled exactly while the browser has somewhere to go that way.
    m_ui->HelpBackBtn->setEnabled(false);
    m_ui->HelpForwardBtn->setEnabled(false);
    connect(browser, &QTextBrowser::backwardAvailable, m_ui->HelpBackBtn, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, m_ui->HelpForwardBtn, &QWidget::setEnabled);
    connect(m_ui->HelpBackBtn, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(m_ui->HelpForwardBtn, &QToolButton::clicked, browser, &QTextBrowser::forward);
    // Home opens the top of the page in the language of the page loaded (m_arabic), not
    // necessarily the current interface language.
    connect(m_ui->HelpHomeBtn, &QToolButton::clicked, this,
            [this] { m_ui->HelpBrowser->setSource(HelpPages::url(m_arabic)); });

    // Each contents item keeps its anchor under Qt::UserRole (set in fillContents); both a click
    // and keyboard activation open that section, and a null item is ignored.
    const auto openSection = [this](QListWidgetItem *item) {
        if (item)
            m_ui->HelpBrowser->setSource(
                HelpPages::url(m_arabic, item->data(Qt::UserRole).toString()));
    };
    connect(m_ui->HelpContents, &QListWidget::itemClicked, this, openSection);
    connect(m_ui->HelpContents, &QListWidget::itemActivated, this, openSection);

    // Typing searches again from the start of the current match, so the match grows with the text;
    // Return searches on, backwards while Shift is held.
    connect(m_ui->HelpFindEdit, &QLineEdit::textEdited, this, [this] { find(false, true); });
    connect(m_ui->HelpFindEdit, &QLineEdit::returnPressed, this, [this] {
        find(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier), false);
    });
    connect(m_ui->HelpFindNextBtn, &QToolButton::clicked, this, [this] { find(false, false); });
    connect(m_ui->HelpFindPrevBtn, &QToolButton::clicked, this, [this] { find(true, false); });
    // The platform's Find key only moves focus to the search field and selects its text; FindNext
    // repeats the forward search.
    auto *findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        m_ui->HelpFindEdit->setFocus();
        m_ui->HelpFindEdit->selectAll();
    });
    auto *nextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(nextKey, &QShortcut::activated, this, [this] { find(false, false); });
    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    connect(m_ui->HelpCloseBtn, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

THelpForm::~THelpForm() = default;

QTextBrowser *THelpForm::browser() const
{
    return m_ui->HelpBrowser;
}

QList<QPair<QString, QString>> THelpForm::sections(const QTextDocument &document)
{
    QList<QPair<QString, QString>> result;
    // Only blocks formatted as level-2 headings count, and a heading without an anchor is left out
    // because it could not be opened; the heading text is simplified so runs of whitespace become
    // single spaces.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2)
            continue;
        const QString anchor = blockAnchor(block);
        if (!anchor.isEmpty())
            result.append({anchor, block.text().simplified()});
    }
    return result;
}

void THelpForm::showAt(const QString &anchor)
{
    // Brings the window up and to the front, even when it was already open, before the page is
    // loaded at the anchor.
    show();
    raise();
    activateWindow();
    load(anchor);
}

void THelpForm::load(const QString &anchor)
{
    const bool arabic = appState().IsArabic;
    // The page counts as new on the first call or when the interface language differs from the
    // page shown; e.g. m_loaded true, m_arabic false and IsArabic true gives newPage true.
    const bool newPage = !m_loaded || arabic != m_arabic;
    m_arabic = arabic;
    QTextBrowser *browser = m_ui->HelpBrowser;
    browser->setSource(HelpPages::url(m_arabic, anchor));
    if (newPage) {
        // Back and forward stay within one language.
        browser->clearHistory();
        m_loaded = true;
        // fillContents reads the document just set by setSource, so it must come after it.
        fillContents();
    }
    // An empty anchor means the very top of the page, set through the scroll bar directly.
    if (anchor.isEmpty())
        browser->verticalScrollBar()->setValue(0);
    else
        browser->scrollToAnchor(anchor);
}

void THelpForm::fillContents()
{
    const QTextDocument &document = *m_ui->HelpBrowser->document();
    // Both the list and m_sectionAt are cleared first so a reload in the other language keeps no
    // entries of the old page.
    m_ui->HelpContents->clear();
    m_sectionAt.clear();
    for (const auto &[anchor, heading] : sections(document)) {
        auto *item = new QListWidgetItem(heading, m_ui->HelpContents);
        item->setData(Qt::UserRole, anchor);
    }
    // Unlike the contents list, m_sectionAt takes every anchored block at any heading level, in
    // document order, so positions ascend; currentAnchor relies on that order.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString anchor = blockAnchor(block);
        if (!anchor.isEmpty())
            m_sectionAt.append({block.position(), anchor});
    }
}

QString THelpForm::currentAnchor() const
{
    // Before any page has loaded there is no section to report.
    if (!m_loaded)
        return QString();
    const QTextBrowser *browser = m_ui->HelpBrowser;
    // Document positions of the first and last lines in view, taken at the viewport's top-left and
    // bottom-left pixels.
    const int top = browser->cursorForPosition(QPoint(0, 0)).position();
    const int bottom =
        browser->cursorForPosition(QPoint(0, browser->viewport()->height() - 1)).position();
    // The section last opened, while its heading is in sight (near the end
    // of the page it cannot come to the top).
    const QString opened = browser->source().fragment();
    // The section opened by the source's fragment wins while its anchor lies between top and
    // bottom, even if another anchor is higher on screen.
    for (const auto &[position, anchor] : m_sectionAt)
        if (anchor == opened && position >= top && position <= bottom)
            return opened;
    // Else the section the top line belongs to.
    QString reading;
    // Otherwise the last anchor at or above the top line; e.g. anchors at 0, 500 and 900 with top
    // 620 give the anchor at 500. Above the first anchor the result stays empty.
    for (const auto &[position, anchor] : m_sectionAt) {
        if (position > top)
            break;
        reading = anchor;
    }
    return reading;
}

void THelpForm::find(bool backward, bool fromSelectionStart)
{
    QTextBrowser *browser = m_ui->HelpBrowser;
    const QString text = m_ui->HelpFindEdit->text();
    // An empty search text only hides the label.
    if (text.isEmpty()) {
        m_ui->HelpNotFoundLB->hide();
        return;
    }
    if (fromSelectionStart) {
        // Typing on widens the place found so far.
        QTextCursor cursor = browser->textCursor();
        // Collapsing the selection to its start lets the next find match the same place again with
        // the longer text.
        cursor.setPosition(cursor.selectionStart());
        browser->setTextCursor(cursor);
    }
    // Without backward the flags are empty: a forward search that ignores case.
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser->find(text, flags);
    if (!found) {
        // Go round the page once.
        QTextCursor cursor = browser->textCursor();
        // A failed search restarts once from the end (backward) or the start (forward); a second
        // failure means the text is not in the page.
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        browser->setTextCursor(cursor);
        found = browser->find(text, flags);
    }
    m_ui->HelpNotFoundLB->setVisible(!found);
}

void THelpForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Labels are always retranslated, but the page is reloaded only when one is shown and the
        // language really changed; currentAnchor is read before load replaces the document.
        retranslate();
        if (m_loaded && appState().IsArabic != m_arabic)
            load(currentAnchor());
    }
    QWidget::changeEvent(event);
}

void THelpForm::retranslate()
{
    m_ui->retranslateUi(this);
    // The arrows point the way the text runs.
    m_ui->HelpBackBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_ui->HelpForwardBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_ui->HelpHomeBtn->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
}
