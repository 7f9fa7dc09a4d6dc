/*
 * Runs the diary window. There are two AppointmentModel instances: every appointment matching the
 * search text, shown in the first grid with a navigator and the edit buttons, and the near
 * appointments, shown in the second grid. ReChkDiary() reads both lists again through a Diary over
 * the data module, keeps the same appointment current where it can and emits nearChanged(). New
 * and edited appointments go through a TNewAppForm whose saved signal brings a fresh read and
 * selects the saved row. A one-second timer drives the clock label while the window is visible.
 */
#include "gui/side/TDiaryForm.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/WindowPlace.h"
#include "gui/side/AppointmentModel.h"
#include "gui/side/TNewAppForm.h"

#include "ui_TDiaryForm.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTimer>

namespace {

// Sets up a grid as a read-only list with whole-row single selection; `key` names the entry under
// which the grid's layout is kept.
void prepareGrid(QTableView *grid, AppointmentModel *model, const QString &key)
{
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setColumnWidth(AppointmentModel::DateColumn, 150);
    grid->horizontalHeader()->setStretchLastSection(true);
    GridLayoutStore::attach(grid, key);
}

} // namespace

TDiaryForm::TDiaryForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TDiaryForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    m_all = new AppointmentModel(this);
    m_near = new AppointmentModel(this);
    prepareGrid(m_ui->DiarySG1, m_all, QStringLiteral("DiaryForm.DiarySG1"));
    prepareGrid(m_ui->DiarySG2, m_near, QStringLiteral("DiaryForm.DiarySG2"));
    m_appForm = new TNewAppForm(dataModule, this);
    connect(m_appForm, &TNewAppForm::saved, this, &TDiaryForm::saved);

    const std::array<QToolButton *, 4> nav = {m_ui->DiaryNavFirst, m_ui->DiaryNavPrior,
                                              m_ui->DiaryNavNext, m_ui->DiaryNavLast};
    NavigatorHints::attach(nav);
    // The prior and next buttons pass the current row minus or plus one; selectRow() clamps it, so
    // with no current row (-1) next goes to row 0.
    connect(nav[0], &QToolButton::clicked, this, [this] { selectRow(0); });
    connect(nav[1], &QToolButton::clicked, this,
            [this] { selectRow(m_ui->DiarySG1->currentIndex().row() - 1); });
    connect(nav[2], &QToolButton::clicked, this,
            [this] { selectRow(m_ui->DiarySG1->currentIndex().row() + 1); });
    connect(nav[3], &QToolButton::clicked, this, [this] { selectRow(m_all->rowCount() - 1); });
    connect(m_ui->DiarySG1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDiaryForm::updateButtons);
    // Double-clicking a row works like the edit button.
    connect(m_ui->DiarySG1, &QTableView::doubleClicked, this, &TDiaryForm::EditBtnClick);

    connect(m_ui->NewBtn, &QPushButton::clicked, this, &TDiaryForm::NewBtnClick);
    connect(m_ui->EditBtn, &QPushButton::clicked, this, &TDiaryForm::EditBtnClick);
    connect(m_ui->DelBtn, &QPushButton::clicked, this, &TDiaryForm::DelBtnClick);
    // Each change of the search text reads the lists again and reports any read failure.
    connect(m_ui->SearchEd, &QLineEdit::textChanged, this, [this] { ReChkDiary(true); });

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &TDiaryForm::tick);
    retranslate();
    // The buttons start disabled while the grid has no current row.
    updateButtons();
}

TDiaryForm::~TDiaryForm() = default;

const QList<Appointment> &TDiaryForm::allRows() const
{
    return m_all->rows();
}

const QList<Appointment> &TDiaryForm::nearRows() const
{
    return m_near->rows();
}

QTableView *TDiaryForm::allGrid() const
{
    return m_ui->DiarySG1;
}

QTableView *TDiaryForm::nearGrid() const
{
    return m_ui->DiarySG2;
}

QLineEdit *TDiaryForm::searchEdit() const
{
    return m_ui->SearchEd;
}

QLabel *TDiaryForm::clockLabel() const
{
    return m_ui->ClockLb;
}

Appointment TDiaryForm::current() const
{
    const int row = m_ui->DiarySG1->currentIndex().row();
    // A row outside the list, including -1 when nothing is current, gives a default Appointment,
    // which the callers treat as none through its id of 0.
    return row >= 0 && row < m_all->rows().size() ? m_all->rows()[row] : Appointment{};
}

void TDiaryForm::selectRow(int row)
{
    if (m_all->rowCount() == 0)
        return;
    // Clamps into range, so for example with 5 rows both 7 and -1 end up on a real row, 4 and 0.
    row = qBound(0, row, m_all->rowCount() - 1);
    m_ui->DiarySG1->setCurrentIndex(m_all->index(row, AppointmentModel::DateColumn));
    m_ui->DiarySG1->scrollTo(m_ui->DiarySG1->currentIndex());
}

void TDiaryForm::updateButtons()
{
    // Every button is off without a current appointment; for example on row 4 of 5, next and last
    // are disabled while first and prior stay on.
    const bool any = current().id != 0;
    m_ui->EditBtn->setEnabled(any);
    m_ui->DelBtn->setEnabled(any);
    const int row = m_ui->DiarySG1->currentIndex().row(), last = m_all->rowCount() - 1;
    m_ui->DiaryNavFirst->setEnabled(any && row > 0);
    m_ui->DiaryNavPrior->setEnabled(any && row > 0);
    m_ui->DiaryNavNext->setEnabled(any && row < last);
    m_ui->DiaryNavLast->setEnabled(any && row < last);
}

bool TDiaryForm::ReChkDiary(bool report)
{
    // The row and the id are taken before the reload, because setRows() replaces what they refer
    // to.
    const int row = m_ui->DiarySG1->currentIndex().row();
    const int id = current().id;
    Diary diary(m_data);
    bool nearOk = false, allOk = false;
    const QList<Appointment> nearRows =
        m_data.isOpen() ? diary.near(Clock::now(), &nearOk) : QList<Appointment>{};
    // The near read's error is saved here because the second read on the same Diary can replace
    // lastError().
    const QString nearError = diary.lastError();
    const QList<Appointment> allRows =
        m_data.isOpen() ? diary.all(m_ui->SearchEd->text(), &allOk) : QList<Appointment>{};
    m_near->setRows(nearRows);
    m_all->setRows(allRows);
    // The same appointment stays current when it is still listed.
    const int again = m_all->rowOf(id);
    // When the appointment has gone, the same row position is selected instead, which lands on the
    // neighbouring appointment.
    selectRow(again >= 0 ? again : row);
    updateButtons();
    emit nearChanged(nearRows);
    const bool ok = nearOk && allOk;
    if (!ok && report && m_data.isOpen())
        MsgBox::error(this,
                      tr("The diary could not be read:") + u'\n'
                          + (nearOk ? diary.lastError() : nearError));
    return ok;
}

void TDiaryForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Ticks at once so the label does not wait a second for its first time.
    tick();
    m_clock->start();
    ReChkDiary(true);
}

void TDiaryForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString search = m_ui->SearchEd->text();
        m_ui->retranslateUi(this);
        // retranslateUi() may reset the search text; writing it back only when it differs avoids a
        // textChanged signal and the extra read it would cause.
        if (m_ui->SearchEd->text() != search)
            m_ui->SearchEd->setText(search);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TDiaryForm::retranslate()
{
    m_all->retranslate();
    m_near->retranslate();
    // The buttons keep their stored captions; their hints say what they do.
    m_ui->NewBtn->setToolTip(tr("New appointment"));
    m_ui->EditBtn->setToolTip(tr("Edit the current appointment"));
    m_ui->DelBtn->setToolTip(tr("Delete the current appointment"));
}

void TDiaryForm::tick()
{
    m_ui->ClockLb->setText(Clock::now().toString(QStringLiteral("hh:mm:ss")));
    // The timer stops itself on the first tick after the window is hidden; showEvent() starts it
    // again.
    if (!isVisible())
        m_clock->stop();
}

void TDiaryForm::NewBtnClick()
{
    if (!m_session.yearAllowsChange(this))
        return;
    m_appForm->startNew();
}

void TDiaryForm::EditBtnClick()
{
    const Appointment a = current();
    if (a.id == 0)
        return;
    if (!m_session.yearAllowsChange(this))
        return;
    // The order of checks is the year, then the password, then a new read; nothing is read when a
    // check fails.
    if (!m_session.confirmByPassword(this, ChangeGuard::editText()))
        return;
    // Read again: another workstation may have changed or deleted it.
    const Appointment stored = Diary(m_data).get(a.id);
    if (stored.id == 0) {
        MsgBox::error(this, tr("The appointment is not in the diary any more."));
        // Reads the lists again without a message so the vanished appointment leaves the grid.
        ReChkDiary();
        return;
    }
    m_appForm->startEdit(stored);
}

void TDiaryForm::saved(int id)
{
    ReChkDiary(true);
    // A saved appointment that the search text filters out is not selected.
    const int row = m_all->rowOf(id);
    if (row >= 0)
        selectRow(row);
}

void TDiaryForm::DelBtnClick()
{
    const Appointment a = current();
    if (a.id == 0)
        return;
    const int row = m_ui->DiarySG1->currentIndex().row();
    const QString question = tr("Are you sure to delete the Item :") + QStringLiteral("\n\r");
    // No is the default answer of the question.
    if (MsgBox::question(this, question + Diary::dateTimeText(a.when) + u' ' + a.note,
                         QMessageBox::No)
        == QMessageBox::Yes) {
        if (m_session.yearAllowsChange(this) && m_session.confirmByPassword(this, question)) {
            Diary diary(m_data);
            if (!diary.remove(a.id))
                MsgBox::error(this, diary.lastError());
        }
    }
    // The lists are read again and the old row position selected whatever the answer was, so a
    // cancelled delete leaves the selection in place.
    ReChkDiary(true);
    selectRow(row);
}
