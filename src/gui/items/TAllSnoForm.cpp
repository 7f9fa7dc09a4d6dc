/*
 * Dialog listing the serial numbers of one document. load reads them through SerialNumbers into
 * m_rows and fills a four-column grid, and the grouped button turns m_rows into grouped text lines
 * in a list that stays hidden until asked for. showDocument builds the dialog on the stack and
 * runs it modally only when loading succeeded.
 */
#include "gui/items/TAllSnoForm.h"

#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "ui_TAllSnoForm.h"

#include <QEvent>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

TAllSnoForm::TAllSnoForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TAllSnoForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The grid's column widths are kept under this key.
    GridLayoutStore::attach(m_ui->AllSnoGrd, QStringLiteral("AllSnoForm.AllSnoGrd"));
    // The serials are indented under their item: a fixed-width font keeps
    // the columns.
    m_ui->GroupLst->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ui->GroupLst->hide();
    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->GroupBtn, &QPushButton::clicked, this, &TAllSnoForm::showGrouped);
}

TAllSnoForm::~TAllSnoForm() = default;

void TAllSnoForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

// The grid is filled with whatever documentSerials returned even when ok is false. The grouped
// list is cleared and hidden, so text from an earlier load never stays in view. The error message
// comes only after the grid is filled.
bool TAllSnoForm::load(DocKind kind, int invId)
{
    SerialNumbers serials(m_data);
    bool ok = false;
    m_rows = serials.documentSerials(kind, invId, &ok);
    m_ui->GroupLst->clear();
    m_ui->GroupLst->hide();
    m_ui->AllSnoGrd->setRowCount(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r) {
        const DocumentSerial &s = m_rows.at(r);
        m_ui->AllSnoGrd->setItem(r, 0, new QTableWidgetItem(QString::number(s.itemId)));
        m_ui->AllSnoGrd->setItem(r, 1, new QTableWidgetItem(s.sno));
        m_ui->AllSnoGrd->setItem(r, 2, new QTableWidgetItem(s.itemCode));
        m_ui->AllSnoGrd->setItem(r, 3, new QTableWidgetItem(s.description));
    }
    if (!ok)
        MsgBox::error(this, serials.lastError());
    return ok;
}

// Groups only what load kept in m_rows, so before any load the list is empty. It is cleared first
// so that repeated clicks do not append the same lines twice.
void TAllSnoForm::showGrouped()
{
    m_ui->GroupLst->clear();
    m_ui->GroupLst->addItems(SerialNumbers::groupedText(m_rows));
    m_ui->GroupLst->show();
}

// When loading fails, load has already shown the error and no window is opened.
void TAllSnoForm::showDocument(QWidget *parent, TDataFormSQL &data, DocKind kind, int invId)
{
    TAllSnoForm form(data, parent);
    if (form.load(kind, invId))
        form.exec();
}
