/*
 * Lists the printer names that QPrinterInfo reports and preselects the one exactly matching the
 * current name. chosen() returns the selected name after exec. The kind only picks the caption:
 * any value other than InvoicePrinter or BarcodePrinter shows the display printer caption.
 */
#include "gui/shell/TChosePrinterDialog.h"

#include "gui/shell/WindowPlace.h"
#include "ui_TChosePrinterDialog.h"

#include <QEvent>
#include <QPrinterInfo>
#include <QPushButton>

TChosePrinterDialog::TChosePrinterDialog(int kind, const QString &current, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_ui(std::make_unique<Ui::TChosePrinterDialog>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    m_ui->PrintersLB->addItems(QPrinterInfo::availablePrinterNames());
    // The match is exact and case-sensitive. If the current printer is no longer installed,
    // nothing is selected, and chosen() stays empty until the user picks one.
    const QList<QListWidgetItem *> found = m_ui->PrintersLB->findItems(current, Qt::MatchExactly);
    if (!found.isEmpty())
        m_ui->PrintersLB->setCurrentItem(found.first());
    // Gives the box's generated Ok and Cancel buttons object names, which they otherwise lack.
    m_ui->PrinterButtons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    m_ui->PrinterButtons->button(QDialogButtonBox::Cancel)
        ->setObjectName(QStringLiteral("CancelBtn"));
    connect(m_ui->PrinterButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->PrinterButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click has already made the item current, so chosen() returns it.
    connect(m_ui->PrintersLB, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    retranslate();
}

TChosePrinterDialog::~TChosePrinterDialog() = default;

QString TChosePrinterDialog::chosen() const
{
    const QListWidgetItem *item = m_ui->PrintersLB->currentItem();
    return item ? item->text() : QString();
}

void TChosePrinterDialog::retranslate()
{
    switch (m_kind) {
    case InvoicePrinter:
        m_ui->PrinterKindLB->setText(tr("Invoice Printer"));
        break;
    case BarcodePrinter:
        m_ui->PrinterKindLB->setText(tr("BarCode Printer"));
        break;
    default:
        m_ui->PrinterKindLB->setText(tr("Display Printer"));
        break;
    }
}

void TChosePrinterDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the form's label text, so retranslate must run after it to
        // restore the kind caption.
        m_ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}
