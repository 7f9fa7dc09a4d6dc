#include "gui/shell/TLogInForm.h"

#include "gui/shell/WindowPlace.h"
#include "ui_TLogInForm.h"

#include <QCloseEvent>
#include <QTimer>

TLogInForm::TLogInForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::TLogInForm>())
{
    m_ui->setupUi(this);
    // Centred on the main window (with its frame) whenever it comes up.
    WindowPlace::attach(this);
    connect(m_ui->LoginBtn, &QPushButton::clicked, this,
            [this] { emit loginRequested(m_ui->UEdit->text(), m_ui->PEdit->text()); });
    connect(m_ui->PEdit, &QLineEdit::returnPressed, m_ui->LoginBtn, &QPushButton::click);
    // Whatever the password field holds (the placeholder after a logout, a
    // wrong password) is replaced by what is typed next.
    connect(m_ui->UEdit, &QLineEdit::returnPressed, this, [this] {
        m_ui->PEdit->setFocus(Qt::TabFocusReason);
        m_ui->PEdit->selectAll();
    });
    m_ui->PEdit->installEventFilter(this);
    connect(m_ui->AddAdminBtn, &QPushButton::clicked, this, &TLogInForm::addAdminRequested);
    connect(m_ui->RestoreBtn, &QPushButton::clicked, this, &TLogInForm::restoreRequested);
    connect(m_ui->DbOptionsBtn, &QPushButton::clicked, this, &TLogInForm::dbOptionsRequested);
    showUserPanel();
}

TLogInForm::~TLogInForm() = default;

void TLogInForm::showUserPanel()
{
    m_ui->FirstTimePanel->hide();
    m_ui->UserInPanel->show();
    setFixedHeight(kUserPanelHeight);
}

void TLogInForm::showFirstTimePanel()
{
    m_ui->UserInPanel->hide();
    m_ui->FirstTimePanel->show();
    setFixedHeight(kFirstTimePanelHeight);
}

bool TLogInForm::firstTimePanelShowing() const
{
    return !m_ui->FirstTimePanel->isHidden();
}

QLineEdit *TLogInForm::userEdit() const
{
    return m_ui->UEdit;
}

QLineEdit *TLogInForm::passwordEdit() const
{
    return m_ui->PEdit;
}

void TLogInForm::present()
{
    show();
    WindowPlace::place(this); // centred again when it was already up
    raise();
    activateWindow();
    if (!firstTimePanelShowing())
        m_ui->UEdit->setFocus();
}

void TLogInForm::showLoginFailed()
{
    show();
    raise();
    activateWindow();
    m_ui->PEdit->setFocus();
    m_ui->PEdit->selectAll();
}

bool TLogInForm::eventFilter(QObject *watched, QEvent *event)
{
    // A click into the password field selects it too (after the click has
    // placed the cursor).
    if (watched == m_ui->PEdit && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_ui->PEdit, [edit = m_ui->PEdit] { edit->selectAll(); });
    return QWidget::eventFilter(watched, event);
}

void TLogInForm::retranslate()
{
    m_ui->retranslateUi(this);
}

void TLogInForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TLogInForm::closeEvent(QCloseEvent *event)
{
    // Only a close by the user takes the program with it; the window may
    // also be asked to close while hidden (when the program quits).
    // The window stays until the program really ends: the main window
    // hides it then, and an exit answered No leaves it where it was.
    const bool byUser = isVisible();
    if (!byUser) {
        event->accept();
        return;
    }
    event->ignore();
    emit closeRequested();
}
