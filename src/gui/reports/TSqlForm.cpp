/*
 * Runs free SQL statements that are typed, composed from six clause edits, or taken from ready
 * templates or saved statements. Any clause change recomposes the statement in `SqlMemo` through
 * `SqlCompose::compose`; `m_filling` suppresses this while the form writes the edits itself.
 * `RunBtnClick()` starts a `QThread` running `FreeSql::run` on copied parameters with a shared
 * stop flag and result slot, and `runFinished()`, on the GUI thread, moves the result into the
 * model and status. A non-null `m_runner` marks the single run in progress; Cancel, a
 * non-spontaneous hide and the destructor request its stop. Saved statements come from
 * `SqlReports`, each list item keeping its id in `Qt::UserRole`.
 */
#include "gui/reports/TSqlForm.h"

#include "ui_TSqlForm.h"

#include "core/data/TDataFormSQL.h"
#include "core/reports/FreeSql.h"
#include "core/reports/SqlReports.h"
#include "core/shell/AppState.h"
#include "gui/print/GridPrinting.h"
#include "gui/reports/SqlResultModel.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/WindowPlace.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// The first table named in a From clause ("Sales" s JOIN ... gives Sales).
QString firstTable(const QString &from)
{
    // Optional spaces, an optional double quote, then an identifier: `"Sales" s JOIN ...` captures
    // Sales. Text that starts otherwise, such as an empty clause or `(`, gives an empty string.
    static const QRegularExpression name(QStringLiteral(R"re(^\s*"?([A-Za-z_][A-Za-z0-9_]*)"?)re"));
    const QRegularExpressionMatch m = name.match(from);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

TSqlForm::TSqlForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TSqlForm>())
    , m_data(dataModule)
    , m_session(session)
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_model = new SqlResultModel(this);
    m_ui->ResultGrd->setModel(m_model);
    GridLayoutStore::applyLook(m_ui->ResultGrd);
    // One modal builder is reused for each clause; `openBuilder()` loads it each time.
    m_builder = new TSqlWForm(this);
    m_builder->setModal(true);
    QPalette red = m_ui->ErrorLb->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_ui->ErrorLb->setPalette(red);

    // SQL reads from left to right in both languages.
    m_ui->SqlMemo->setLayoutDirection(Qt::LeftToRight);
    // `textChanged` also fires on `setText`, which is why programmatic writes set `m_filling`.
    for (QLineEdit *e : {m_ui->SED, m_ui->FED, m_ui->WED, m_ui->GED, m_ui->HED, m_ui->OED}) {
        e->setLayoutDirection(Qt::LeftToRight);
        connect(e, &QLineEdit::textChanged, this, &TSqlForm::clauseChanged);
    }
    connect(m_ui->RG1, &QListWidget::currentRowChanged, this, &TSqlForm::templateChosen);
    connect(m_ui->RunBtn, &QPushButton::clicked, this, &TSqlForm::RunBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TSqlForm::CancelBtnClick);
    // Counts whole seconds for the status while a statement runs; `setRunning()` resets the count.
    m_runTick = new QTimer(this);
    m_runTick->setInterval(1000);
    connect(m_runTick, &QTimer::timeout, this, [this] {
        ++m_runSeconds;
        showRunning();
    });
    connect(m_ui->FillBtn, &QPushButton::clicked, this, &TSqlForm::FillBtnClick);
    connect(m_ui->AddSqlBtn, &QPushButton::clicked, this, &TSqlForm::AddSqlBtnClick);
    connect(m_ui->GetRunBtn, &QPushButton::clicked, this, &TSqlForm::GetRunBtnClick);
    connect(m_ui->DelSqlBtn, &QPushButton::clicked, this, &TSqlForm::DelSqlBtnClick);
    connect(m_ui->SqlDBList, &QListWidget::itemDoubleClicked, this, &TSqlForm::GetRunBtnClick);
    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->SelectBtn, &QToolButton::clicked, this,
            [this] { openBuilder(TSqlWForm::Clause::Select); });
    connect(m_ui->WhereBtn, &QToolButton::clicked, this,
            [this] { openBuilder(TSqlWForm::Clause::Where); });
    connect(m_ui->HavingBtn, &QToolButton::clicked, this,
            [this] { openBuilder(TSqlWForm::Clause::Having); });
    connect(m_ui->OrderBtn, &QToolButton::clicked, this,
            [this] { openBuilder(TSqlWForm::Clause::OrderBy); });
    connect(m_builder, &TSqlWForm::clauseChosen, this, &TSqlForm::builderDone);

    // The lambdas are evaluated at print time, so the heading and footer follow the latest run and
    // selection.
    const auto grid = [this] { return m_ui->ResultGrd; };
    const auto heading = [this] { return this->heading(); };
    const auto footer = [this] { return this->footer(); };
    // The two print buttons differ only in the third argument.
    GridPrinting::connectPrint(m_ui->PrintVBtn, grid, true, false, heading, footer);
    GridPrinting::connectPrint(m_ui->PrintWBtn, grid, false, false, heading, footer);
    GridPrinting::connectCopy(m_ui->CopyBtn, grid);

    // F9 anywhere in the window, Ctrl+Enter in the statement runs it; Enter
    // elsewhere runs it too (the memo keeps Enter for a new line).
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
          QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        // Repeated presses during a run do nothing, because `RunBtnClick()` returns while
        // `m_runner` is set.
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &TSqlForm::RunBtnClick);
    }
    WindowPlace::enterSaves(this, m_ui->RunBtn);

    // The first fill keeps row -1 with nothing loaded. `setCurrentRow(0)` then emits
    // `currentRowChanged` with `m_filling` false, so `templateChosen(0)` loads the first template.
    fillTemplates();
    retranslate();
    m_ui->RG1->setCurrentRow(0);
}

TSqlForm::~TSqlForm()
{
    // The thread must end before the form's members go: `cancel` only asks, and `wait` blocks
    // until `FreeSql::run` returns.
    if (m_runner) {
        m_stop->cancel();
        m_runner->wait();
        delete m_runner;
    }
}

QTableView *TSqlForm::grid() const
{
    return m_ui->ResultGrd;
}

SqlCompose::Clauses TSqlForm::clauses() const
{
    return SqlCompose::Clauses{m_ui->SED->text(), m_ui->FED->text(), m_ui->WED->text(),
                               m_ui->GED->text(), m_ui->HED->text(), m_ui->OED->text()};
}

void TSqlForm::openForm()
{
    loadSaved();
    showLimits();
}

void TSqlForm::fillTemplates()
{
    // The current row survives the refill, as on a language change. `m_filling` stops `clear()`
    // and the refill from reloading template clauses over the user's edits.
    const int row = m_ui->RG1->currentRow();
    m_filling = true;
    m_ui->RG1->clear();
    for (int i = 0; i < SqlCompose::templates().size(); ++i)
        m_ui->RG1->addItem(SqlCompose::templateTitle(i));
    m_ui->RG1->setCurrentRow(row);
    m_filling = false;
}

void TSqlForm::templateChosen(int row)
{
    // The -1 emitted by `clear()` and any row past the templates are ignored.
    if (m_filling || row < 0 || row >= SqlCompose::templates().size())
        return;
    const SqlCompose::Clauses &c = SqlCompose::templates().at(row).clauses;
    // Suppressed during the six writes so the statement is composed once, from complete clauses,
    // by the `clauseChanged()` below.
    m_filling = true;
    m_ui->SED->setText(c.select);
    m_ui->FED->setText(c.from);
    m_ui->WED->setText(c.where);
    m_ui->GED->setText(c.groupBy);
    m_ui->HED->setText(c.having);
    m_ui->OED->setText(c.orderBy);
    m_filling = false;
    // Cleared so the heading and the offered save name follow the template.
    m_savedName.clear();
    clauseChanged();
    // For the first template, the statement just composed is removed from the memo again.
    if (row == 0)
        m_ui->SqlMemo->clear();
}

void TSqlForm::clauseChanged()
{
    if (m_filling)
        return;
    // Any change `compose` makes to `c` is discarded here, and the memo is left untouched when
    // composing fails.
    SqlCompose::Clauses c = clauses();
    QString statement;
    if (SqlCompose::compose(c, &statement))
        m_ui->SqlMemo->setPlainText(statement);
}

void TSqlForm::FillBtnClick()
{
    SqlCompose::Clauses c = clauses();
    QString statement;
    const bool composed = SqlCompose::compose(c, &statement);
    // `compose` may rewrite the select clause; it is written back under `m_filling` so its
    // `textChanged` does not recompose.
    if (m_ui->SED->text() != c.select) {
        m_filling = true;
        m_ui->SED->setText(c.select);
        m_filling = false;
    }
    if (composed)
        m_ui->SqlMemo->setPlainText(statement);
}

QLineEdit *TSqlForm::clauseEdit(TSqlWForm::Clause clause) const
{
    switch (clause) {
    case TSqlWForm::Clause::Select:
        return m_ui->SED;
    case TSqlWForm::Clause::Where:
        return m_ui->WED;
    case TSqlWForm::Clause::Having:
        return m_ui->HED;
    case TSqlWForm::Clause::OrderBy:
        return m_ui->OED;
    }
    // Reached only for a value outside the enum's four cases.
    return m_ui->SED;
}

void TSqlForm::openBuilder(TSqlWForm::Clause clause)
{
    QString text = clauseEdit(clause)->text();
    // A select of `*` opens the builder with no columns chosen.
    if (clause == TSqlWForm::Clause::Select && text.trimmed() == u'*')
        text.clear();
    m_builder->openOn(clause, text, firstTable(m_ui->FED->text()), m_ui->ResChk->isChecked());
    m_builder->show();
    m_builder->raise();
    m_builder->activateWindow();
}

void TSqlForm::builderDone(TSqlWForm::Clause clause, const QString &text)
{
    // The text change composes the statement again.
    clauseEdit(clause)->setText(text);
    // The `setText` above has already recomposed through `textChanged`; `FillBtnClick()` also
    // writes back a select that `compose` rewrote.
    FillBtnClick();
}

void TSqlForm::RunBtnClick()
{
    if (m_runner)
        return; // one statement at a time
    const QString sql = m_ui->SqlMemo->toPlainText();
    const ConnectionParams params = m_data.params();
    m_ui->ErrorLb->clear();
    // A fresh stop flag and result slot for each run. The thread captures the shared pointers, so
    // each object lives until both sides release it.
    m_stop = std::make_shared<FreeSql::Stop>();
    m_pending = std::make_shared<FreeSql::Result>();
    // The thread gets copies only: the window may go before it ends.
    m_runner = QThread::create([params, sql, stop = m_stop, result = m_pending] {
        FreeSql::Options o;
        o.stop = stop.get();
        *result = FreeSql::run(params, sql, o);
    });
    // `finished` is emitted from the worker thread; because the receiver is `this`,
    // `runFinished()` runs queued on the GUI thread.
    connect(m_runner, &QThread::finished, this, &TSqlForm::runFinished);
    // Set before `start` so the buttons are disabled and the timer is running from the first
    // moment.
    setRunning(true);
    m_runner->start();
}

void TSqlForm::CancelBtnClick()
{
    if (!m_runner)
        return;
    // Only a request: the thread goes on until `FreeSql::run` returns, and `runFinished()` then
    // reports the outcome. Disabling the button prevents repeats.
    m_stop->cancel();
    m_ui->CancelBtn->setEnabled(false);
    m_ui->StatusLb->setText(tr("Cancelling..."));
}

void TSqlForm::runFinished()
{
    // Guards against a second call after the run has been taken.
    if (!m_runner)
        return;
    // `wait` ensures the thread has fully ended before `*m_pending` is read. `deleteLater` is used
    // because this slot runs from the thread's own signal.
    m_runner->wait();
    m_runner->deleteLater();
    m_runner = nullptr;
    // The result is moved out before the shared pointers are released.
    const FreeSql::Result r = std::move(*m_pending);
    m_pending.reset();
    m_stop.reset();
    setRunning(false);
    if (!r.ok()) {
        // The rows of the last statement that ran stay; the window says why
        // this one did not.
        showLimits();
        showError(r.error.isEmpty() ? FreeSql::statusText(r.status) : r.error);
        return;
    }
    m_model->setResult(r.columns, r.rows);
    // Each column is its content width plus 12, capped at 300: 80 becomes 92, 295 becomes 300.
    m_ui->ResultGrd->resizeColumnsToContents();
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_ui->ResultGrd->setColumnWidth(c, std::min(m_ui->ResultGrd->columnWidth(c) + 12, 300));
    m_rowCount = int(r.rows.size());
    m_truncated = r.truncated;
    m_lastResult = r;
    // The copy keeps everything but the row data; the row count survives as the vector's size.
    m_lastResult.rows.clear();
    m_lastResult.rows.resize(m_rowCount); // the note counts them
    showLimits();
}

void TSqlForm::setRunning(bool running)
{
    m_ui->RunBtn->setEnabled(!running);
    m_ui->GetRunBtn->setEnabled(!running);
    m_ui->CancelBtn->setEnabled(running);
    m_runSeconds = 0;
    if (running) {
        m_runTick->start();
        showRunning();
    } else {
        m_runTick->stop();
    }
}

void TSqlForm::showRunning()
{
    m_ui->StatusLb->setText(tr("Running: %1 s").arg(m_runSeconds));
}

void TSqlForm::hideEvent(QHideEvent *event)
{
    // Nobody waits for the rows of a closed window (a minimised one is only
    // hidden by the window system: it goes on).
    if (m_runner && !event->spontaneous())
        m_stop->cancel();
    QDialog::hideEvent(event);
}

void TSqlForm::showError(const QString &text)
{
    m_ui->ErrorLb->setText(text);
}

void TSqlForm::showLimits()
{
    // Whole seconds from integer division of the millisecond limit.
    m_ui->LimitLb->setText(tr("At most %1 rows are shown; a statement stops after %2 seconds")
                               .arg(FreeSql::DefaultRowLimit)
                               .arg(FreeSql::DefaultTimeLimitMs / 1000));
    // While a run is going on, the status shows the elapsed seconds instead of the row count.
    if (m_runner) {
        showRunning();
        return;
    }
    // -1 means no run has succeeded yet, so the status is cleared.
    if (m_rowCount < 0) {
        m_ui->StatusLb->clear();
        return;
    }
    QString status = tr("Rows: %1").arg(m_rowCount);
    if (m_truncated)
        status += QStringLiteral(" - ") + FreeSql::limitNote(m_lastResult);
    m_ui->StatusLb->setText(status);
}

QString TSqlForm::heading() const
{
    // Heading order: saved name, then a template title for rows after the first, then "SQL
    // Report". `presetName()` follows the same order but gives an empty name instead of the
    // fallback.
    if (!m_savedName.isEmpty())
        return m_savedName;
    const int row = m_ui->RG1->currentRow();
    return row > 0 ? SqlCompose::templateTitle(row) : tr("SQL Report");
}

QString TSqlForm::presetName() const
{
    const int row = m_ui->RG1->currentRow();
    if (!m_savedName.isEmpty() || row <= 0)
        return m_savedName;
    return SqlCompose::templateTitle(row);
}

QString TSqlForm::footer() const
{
    // Empty until a run has succeeded.
    return m_rowCount < 0 ? QString() : tr("Count ") + QString::number(m_rowCount);
}

void TSqlForm::loadSaved()
{
    bool ok = false;
    // On failure the list is left empty and the database error is shown.
    const QList<SqlReports::Saved> saved = SqlReports(m_data).list(&ok);
    m_ui->SqlDBList->clear();
    if (!ok) {
        showError(tr("The saved statements could not be read: %1").arg(m_data.lastErrorText()));
        return;
    }
    for (const SqlReports::Saved &s : saved) {
        auto *item = new QListWidgetItem(s.name, m_ui->SqlDBList);
        // `GetRunBtnClick()` and `DelSqlBtnClick()` read the id back from `Qt::UserRole`.
        item->setData(Qt::UserRole, s.id);
        item->setToolTip(s.sqlText);
    }
}

void TSqlForm::AddSqlBtnClick()
{
    const QString sql = m_ui->SqlMemo->toPlainText().trimmed();
    if (sql.isEmpty()) {
        showError(tr("There is no statement to save"));
        return;
    }
    // Stops when `Session::yearAllowsChange` returns false.
    if (!m_session.yearAllowsChange(this))
        return;
    bool ok = false;
    const QString name = MsgBox::inputText(this, tr("Add SQL to DB"), tr("Name of the statement"),
                                           QLineEdit::Normal, presetName(), &ok);
    // Cancelling the name dialog saves nothing. The name's checks are left to `SqlReports::add`.
    if (!ok)
        return;
    const SqlReports::Outcome r = SqlReports(m_data).add(name, sql);
    if (!r.ok) {
        MsgBox::error(this, r.error);
        return;
    }
    // The list is reloaded, then the new statement is selected by its id.
    loadSaved();
    for (int i = 0; i < m_ui->SqlDBList->count(); ++i)
        if (m_ui->SqlDBList->item(i)->data(Qt::UserRole).toInt() == r.id)
            m_ui->SqlDBList->setCurrentRow(i);
}

void TSqlForm::GetRunBtnClick()
{
    QListWidgetItem *item = m_ui->SqlDBList->currentItem();
    // Ignored while a statement runs, so the memo is not replaced under a running statement.
    if (!item || m_runner)
        return;
    const SqlReports::Saved s = SqlReports(m_data).get(item->data(Qt::UserRole).toInt());
    // Id 0 means the statement is gone, for example deleted elsewhere; the list is refreshed.
    if (s.id == 0) {
        showError(tr("The statement is not saved any more"));
        loadSaved();
        return;
    }
    // Set before the run so the heading uses the saved name. The clause edits keep their text.
    m_savedName = s.name;
    m_ui->SqlMemo->setPlainText(s.sqlText);
    RunBtnClick();
}

void TSqlForm::DelSqlBtnClick()
{
    QListWidgetItem *item = m_ui->SqlDBList->currentItem();
    if (!item)
        return;
    if (!m_session.yearAllowsChange(this))
        return;
    const QString question =
        tr("Delete the saved statement \"%1\"?").arg(item->text()) + QStringLiteral("\n\r");
    // Both the confirmation and the password check must pass; the confirmation's default answer is
    // No.
    if (!MsgBox::confirm(this, question, QMessageBox::No)
        || !m_session.confirmByPassword(this, question))
        return;
    const SqlReports::Outcome r = SqlReports(m_data).remove(item->data(Qt::UserRole).toInt());
    if (!r.ok)
        MsgBox::error(this, r.error);
    // Reloaded even after a failed delete, so the list matches the database.
    loadSaved();
}

void TSqlForm::retranslate()
{
    fillTemplates();
    showLimits();
}

void TSqlForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

void installSqlForm(TStoreForm &window)
{
    // Without the menu item the form is never created.
    QAction *item = window.menus().item(QStringLiteral("SqlReportsItem"));
    if (!item)
        return;
    // Parented to the main window, so it lives as long as the window does.
    auto *form = new TSqlForm(window.data(), window.session(), &window);
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, form, [form] {
        // The Other menu is open to administrators only; so is the window.
        if (!appState().IsAdminSession)
            return;
        form->openForm();
        form->show();
        form->raise();
        form->activateWindow();
    });
    // Another user must open it anew; another year shows its own statements.
    QObject::connect(&window.session(), &Session::loggedOut, form, &QWidget::close);
    // A hidden form reloads through `openForm()` the next time it is opened.
    QObject::connect(&window.data(), &TDataFormSQL::connectionChanged, form, [form] {
        if (form->isVisible())
            form->openForm();
    });
}
