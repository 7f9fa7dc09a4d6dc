/*
 * The appointment dialog's behaviour. startNew or startEdit sets the mode and id, fills the two
 * fields and shows the dialog through start. The date button opens a picker seeded from the typed
 * text. Save reads the date and writes through Diary: an update for mode 'E', an add otherwise. It
 * then accepts and emits saved with the id. A bad date or a failed write keeps the dialog open. A
 * language change retranslates the form and keeps what was typed.
 */
#include "gui/side/TNewAppForm.h"

#include "gui/shell/MsgBox.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TNewAppForm.h"

#include <QEvent>

TNewAppForm::TNewAppForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TNewAppForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // The main window (and the diary) take no input while it is open.
    setWindowModality(Qt::ApplicationModal);
    m_ui->NoteED->setMaxLength(Diary::kNoteLength);
    // Wide enough for about fifty average characters of the note to show at once.
    m_ui->NoteED->setMinimumWidth(m_ui->NoteED->fontMetrics().averageCharWidth() * 50);
    connect(m_ui->SaveBtn, &QPushButton::clicked, this, &TNewAppForm::SaveBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->DateBtn, &QToolButton::clicked, this, &TNewAppForm::DateBtnClick);
    WindowPlace::enterSaves(this, m_ui->SaveBtn);
    retranslate();
}

TNewAppForm::~TNewAppForm() = default;

QLineEdit *TNewAppForm::dateEdit() const
{
    return m_ui->DateEd;
}

QLineEdit *TNewAppForm::noteEdit() const
{
    return m_ui->NoteED;
}

QPushButton *TNewAppForm::saveButton() const
{
    return m_ui->SaveBtn;
}

void TNewAppForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets widget texts from the form description, so the typed date and note
        // are taken first and put back after it.
        const QString date = m_ui->DateEd->text(), note = m_ui->NoteED->text();
        m_ui->retranslateUi(this);
        m_ui->DateEd->setText(date);
        m_ui->NoteED->setText(note);
        retranslate();
    }
    QDialog::changeEvent(event);
}

void TNewAppForm::retranslate()
{
    // Any mode other than 'E' counts as Insert; start calls this again because the mode changes
    // between uses.
    setWindowTitle(m_mode == 'E' ? tr(" Edit ") : tr(" Insert "));
}

void TNewAppForm::startNew()
{
    m_mode = 'N';
    // Id 0 means no stored appointment yet; a successful add replaces it.
    m_id = 0;
    m_ui->DateEd->clear();
    m_ui->NoteED->clear();
    start();
}

void TNewAppForm::startEdit(const Appointment &edited)
{
    m_mode = 'E';
    m_id = edited.id;
    m_ui->DateEd->setText(Diary::dateTimeText(edited.when));
    m_ui->NoteED->setText(edited.note);
    start();
}

void TNewAppForm::start()
{
    retranslate();
    m_ui->SaveBtn->setEnabled(true);
    show();
    raise();
    // Raising and activating brings a reopened dialog to the front with the keyboard focus.
    activateWindow();
    m_ui->DateEd->setFocus();
}

void TNewAppForm::DateBtnClick()
{
    const std::optional<QDateTime> chosen = TDatePickForm::pickDateTime(
        this, tr("Appointment Date"), Diary::readDateTime(m_ui->DateEd->text()));
    if (chosen)
        m_ui->DateEd->setText(Diary::dateTimeText(*chosen));
}

void TNewAppForm::SaveBtnClick()
{
    const QDateTime when = Diary::readDateTime(m_ui->DateEd->text());
    if (!when.isValid()) {
        MsgBox::error(this, tr("Error in Date"));
        m_ui->DateEd->setFocus();
        return;
    }
    Diary diary(m_data);
    const QString note = m_ui->NoteED->text();
    int id = m_id;
    // For 'E' the stored id is updated and id keeps m_id; otherwise add's return becomes id, and
    // only a positive id counts as success.
    const bool ok =
        m_mode == 'E' ? diary.update(m_id, when, note) : (id = diary.add(when, note)) > 0;
    if (!ok) {
        // The dialog stays open with what was typed.
        MsgBox::error(this, diary.lastError());
        return;
    }
    m_id = id;
    // The dialog is already accepted when receivers of saved run.
    accept();
    emit saved(id);
}
