/*
 * Shows the zakah sheet of the session's year. compute reads the inputs from the books, adds the
 * bad debts typed in DieEd, and stores and shows Zakah::figures. m_shown leaves every amount blank
 * after a failed or skipped read, and m_stale shows the zakah as zero from a bad-debt edit until
 * the next compute. A language change shows the stored figures again without reading the books.
 */
#include "gui/reports/ZakahTab.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/Clock.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/side/TNoteForm.h"

#include "ui_ZakahTab.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

ZakahTab::ZakahTab(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::ZakahTab>())
{
    m_ui->setupUi(this);
    connect(m_ui->ZakahCalcBtn, &QPushButton::clicked, this, [this] { compute(); });
    connect(m_ui->DieEd, &QLineEdit::returnPressed, this, [this] { compute(); });
    // textEdited fires only on the user's typing, not on setText, so restoring the text in
    // changeEvent does not mark the sheet stale.
    connect(m_ui->DieEd, &QLineEdit::textEdited, this, [this] { badDebtsEdited(); });
    connect(m_ui->ZakahNoteBtn, &QPushButton::clicked, this, &ZakahTab::showNote);
    showFigures();
}

ZakahTab::~ZakahTab() = default;

QString ZakahTab::title()
{
    return tr("Zakah/Charity");
}

void ZakahTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi may reset the edit from the form, so the typed bad debts are saved and put
        // back.
        const QString typed = m_ui->DieEd->text();
        m_ui->retranslateUi(this);
        m_ui->DieEd->setText(typed);
        showFigures();
    }
    QWidget::changeEvent(event);
}

bool ZakahTab::compute()
{
    ++m_computations;
    ZakahInputs in;
    QString error;
    bool ok = false;
    if (m_data.isOpen()) {
        m_data.IncGauge(tr("Wait"));
        // With the data closed, nothing is read: ok stays false, the figures stay empty and no
        // message follows.
        ok = Zakah::readInputs(m_data, m_session.year(), Clock::now(), &in, &error);
        m_data.hideGauge();
    }
    in.badDebts = Zakah::badDebts(m_ui->DieEd->text());
    // A failure replaces any earlier figures with a default ZakahFigures.
    m_figures = ok ? Zakah::figures(in) : ZakahFigures{};
    m_shown = ok;
    m_stale = false;
    showFigures();
    if (!ok && m_data.isOpen())
        MsgBox::error(this, tr("The zakah could not be computed:") + u'\n' + error);
    return ok;
}

void ZakahTab::showNote()
{
    // The note window is made once, with this tab as parent, and later clicks only show it and
    // bring it to the front.
    if (!m_note)
        m_note = new TNoteForm(this);
    m_note->show();
    m_note->raise();
    m_note->activateWindow();
}

void ZakahTab::badDebtsEdited()
{
    // The zakah shown no longer follows from the figures until computed again.
    m_stale = true;
    m_ui->NetLb->setText(Money::format(0, Money::decimals()));
}

void ZakahTab::showFigures()
{
    const int decimals = Money::decimals();
    const auto money = [this, decimals](double v) {
        return m_shown ? Money::format(v, decimals) : QString();
    };
    // The formula reads left to right in both languages, its "=" next to
    // the zakah.
    m_ui->RateLb->setAlignment((m_session.isArabic() ? Qt::AlignLeft : Qt::AlignRight)
                               | Qt::AlignVCenter);
    m_ui->YearLb->setText(QString::number(m_session.year()));
    m_ui->CashLb->setText(money(m_figures.cash));
    m_ui->GoodsVLb1->setText(money(m_figures.goodsUp));
    m_ui->GoodsVLb2->setText(money(m_figures.goodsDown));
    m_ui->YouCreditLB->setText(money(m_figures.receivables));
    m_ui->YouDebitLB->setText(money(m_figures.payables));
    m_ui->SumLb->setText(money(m_figures.base));
    m_ui->NetLb->setText(m_stale ? Money::format(0, decimals) : money(m_figures.zakah));
}
