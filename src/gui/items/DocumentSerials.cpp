/*
 * Adds two serial-number buttons and a serial grid to a documents page and keeps them in step with
 * the page's current line. On each currentLineChanged, refresh passes the line to the
 * SerialDisplay. It enables the item button only when the display has a valid owner, and the
 * invoice button only when the document kind has serials and an invoice is current. The object is
 * a child of the page, so it lives and dies with it.
 */
#include "gui/items/DocumentSerials.h"

#include "gui/documents/DocumentsPage.h"
#include "gui/items/SerialDisplay.h"
#include "gui/items/TAllSnoForm.h"
#include "gui/items/TSNoForm.h"

#include <QEvent>
#include <QPushButton>

DocumentSerials::DocumentSerials(DocumentsPage &page, TDataFormSQL &data)
    : QObject(&page)
    , m_page(page)
    , m_data(data)
{
    setObjectName(QStringLiteral("DocumentSerials"));
    m_display = new SerialDisplay(data, &page, QStringLiteral("ItemSNoGrd"));
    m_itemSno = new QPushButton(&page);
    m_itemSno->setObjectName(QStringLiteral("ItemSnoBtn"));
    m_invoiceSno = new QPushButton(&page);
    m_invoiceSno->setObjectName(QStringLiteral("BitBtn3"));
    connect(m_itemSno, &QPushButton::clicked, this, &DocumentSerials::ItemSnoBtnClick);
    connect(m_invoiceSno, &QPushButton::clicked, this, &DocumentSerials::BitBtn3Click);
    connect(&page, &DocumentsPage::currentLineChanged, this, &DocumentSerials::refresh);
    // Being a QObject, it gets no language events of its own, so it watches the page for
    // LanguageChange to retranslate the buttons.
    page.installEventFilter(this);
    retranslate();
    refresh();
}

void DocumentSerials::retranslate()
{
    m_itemSno->setText(tr("Item SNO"));
    m_invoiceSno->setText(tr("Invoice SNO"));
}

bool DocumentSerials::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_page && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void DocumentSerials::refresh()
{
    const CurrentDocumentLine line = m_page.currentLine();
    const DocKind kind = static_cast<DocKind>(line.kind);
    m_display->setLine(kind, line.lineId, line.products);
    m_itemSno->setEnabled(m_display->owner().isValid());
    m_invoiceSno->setEnabled(DocumentKinds::get(kind).hasSerials() && m_page.currentInvId() > 0);
}

void DocumentSerials::ItemSnoBtnClick()
{
    const CurrentDocumentLine line = m_page.currentLine();
    if (line.lineId > 0)
        TSNoForm::editLine(&m_page, m_data, static_cast<DocKind>(line.kind), line.lineId,
                           line.products);
    // Refreshing after editLine returns makes the grid and buttons read the line again.
    refresh();
}

void DocumentSerials::BitBtn3Click()
{
    // Shows the serials of the whole current document, but only when an invoice id is set.
    if (m_page.currentInvId() > 0)
        TAllSnoForm::showDocument(&m_page, m_data, m_page.kind(), m_page.currentInvId());
}
