/*
 * Edits the connection settings and opens the year database with them. The fields start empty and
 * locked. changeOptions unlocks them; saveChanges writes them to the settings file, locks them
 * again and tries the database named in DBNameED, answering with connected or connectFailed.
 * settings() and databaseName() read the fields as they stand, locked or not.
 */
#include "gui/data/TDbOptionsForm.h"

#include "ui_TDbOptionsForm.h"

#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"

TDbOptionsForm::TDbOptionsForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TDbOptionsForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    connect(m_ui->ChangeBtn, &QPushButton::clicked, this, &TDbOptionsForm::changeOptions);
    connect(m_ui->SaveBtn, &QPushButton::clicked, this, &TDbOptionsForm::saveChanges);
    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    // Settings start empty and fields locked until the owner fills them through setSettings.
    setSettings(DbSettings());
    setLocked(true);
    WindowPlace::enterSaves(this, m_ui->SaveBtn);
}

TDbOptionsForm::~TDbOptionsForm() = default;

void TDbOptionsForm::setSettings(const DbSettings &settings)
{
    m_ui->ServerED->setText(settings.server);
    m_ui->UNameED->setText(settings.user);
    m_ui->PAssED->setText(settings.password);
    // An empty database name keeps whatever DBNameED already shows.
    if (!settings.database.isEmpty())
        m_ui->DBNameED->setText(settings.database);
}

DbSettings TDbOptionsForm::settings() const
{
    DbSettings settings;
    settings.server = m_ui->ServerED->text().trimmed();
    settings.user = m_ui->UNameED->text().trimmed();
    // The password is taken as typed, spaces included; the other fields are trimmed.
    settings.password = m_ui->PAssED->text();
    settings.database = m_ui->DBNameED->text().trimmed();
    return settings;
}

void TDbOptionsForm::setDatabaseName(const QString &name)
{
    m_ui->DBNameED->setText(name);
}

QString TDbOptionsForm::databaseName() const
{
    return m_ui->DBNameED->text().trimmed();
}

int TDbOptionsForm::backupTimeout() const
{
    return m_ui->TimeOutSE->value();
}

bool TDbOptionsForm::fieldsLocked() const
{
    // The locked state is read from ServerED, which setLocked enables and disables together with
    // the other fields.
    return !m_ui->ServerED->isEnabled();
}

QString TDbOptionsForm::settingsPath()
{
    return appState().AppDir + QString::fromLatin1(DbSettings::kFileName);
}

void TDbOptionsForm::setLocked(bool locked)
{
    for (QWidget *field :
         {static_cast<QWidget *>(m_ui->ServerED), static_cast<QWidget *>(m_ui->UNameED),
          static_cast<QWidget *>(m_ui->PAssED), static_cast<QWidget *>(m_ui->DBNameED),
          static_cast<QWidget *>(m_ui->TimeOutSE)})
        field->setEnabled(!locked);
    m_ui->SaveBtn->setEnabled(!locked);
    m_ui->ChangeBtn->setEnabled(locked);
}

void TDbOptionsForm::changeOptions()
{
    setLocked(false);
    m_ui->ServerED->setFocus();
}

bool TDbOptionsForm::saveChanges()
{
    const DbSettings values = settings();
    QString error;
    // On failure the fields stay unlocked, so the values can be corrected and saved again.
    if (!values.save(settingsPath(), &error)) {
        MsgBox::error(
            this,
            tr("The database settings could not be saved to %1:\n%2").arg(settingsPath(), error));
        return false;
    }
    setLocked(true);

    const QString name = databaseName();
    const ConnectionParams params = values.params(appState().AppDir, name);
    // An empty name, or a database that does not exist, skips OpenDB and leads to the generic
    // message.
    const bool present = !name.isEmpty() && YearDatabases::exists(params);
    if (present && m_data.OpenDB(params)) {
        emit connected();
        return true;
    }
    // openRefusedAsDamaged is asked only when an existing database failed to open; in that case
    // its own error text is shown instead.
    if (present && m_data.openRefusedAsDamaged())
        MsgBox::error(this, m_data.lastErrorText());
    else
        MsgBox::error(this, QStringLiteral("SQL Server Error OR Database is not exists:") + name);
    emit connectFailed();
    return false;
}

void TDbOptionsForm::retranslate()
{
    m_ui->retranslateUi(this);
}

void TDbOptionsForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
