/*
 * Two panels of the address book page, each built from its own generated form that it owns through
 * a unique_ptr. Their accessors hand out the form's widgets so the page can connect to them. Each
 * panel retranslates its own form on a language change before passing the event on.
 */
#include "gui/accounts/NamesPanels.h"

#include "ui_NamesActionBar.h"
#include "ui_NamesSearchBar.h"

#include <QEvent>

NamesSearchBar::NamesSearchBar(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::NamesSearchBar>())
{
    m_ui->setupUi(this);
    // Hidden from view, but the page still writes the current account's number into it, and its
    // text decides which buttons are enabled.
    m_ui->NamesIdEd->hide();
}

// Defined here, where the generated Ui class is complete, so the unique_ptr can delete it.
NamesSearchBar::~NamesSearchBar() = default;

QLineEdit *NamesSearchBar::searchBox() const
{
    return m_ui->AddressEd;
}

QLineEdit *NamesSearchBar::idEdit() const
{
    return m_ui->NamesIdEd;
}

void NamesSearchBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

NamesActionBar::NamesActionBar(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::NamesActionBar>())
{
    m_ui->setupUi(this);
}

NamesActionBar::~NamesActionBar() = default;

std::array<QToolButton *, 4> NamesActionBar::navigator() const
{
    // Index 0 to 3 is first, prior, next, last; the page binds each index to that move.
    return {m_ui->NamesNavFirst, m_ui->NamesNavPrior, m_ui->NamesNavNext, m_ui->NamesNavLast};
}

QPushButton *NamesActionBar::newButton() const
{
    return m_ui->NewNameBtn;
}

QPushButton *NamesActionBar::editButton() const
{
    return m_ui->EditNameBtn;
}

QPushButton *NamesActionBar::deleteButton() const
{
    return m_ui->DelNameBtn;
}

QPushButton *NamesActionBar::printButton() const
{
    return m_ui->PrintNamesBtn;
}

QPushButton *NamesActionBar::excelButton() const
{
    return m_ui->ToExcelNameBtn;
}

QPushButton *NamesActionBar::payButton() const
{
    return m_ui->NamePayBtn;
}

QPushButton *NamesActionBar::creditButton() const
{
    return m_ui->NameCrdBtn;
}

QPushButton *NamesActionBar::chequeButton() const
{
    return m_ui->ChequeBtn1;
}

void NamesActionBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
