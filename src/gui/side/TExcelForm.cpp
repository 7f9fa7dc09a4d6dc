/*
 * Runs the vehicle sheet window for weekly fuel readings per truck. openForm() reads the weeks and
 * trucks, shows the last week and fills the drivers' summary. showWeek() chooses a week, and
 * fillWeek() fills the readings grid with what was read and the computed grid with what
 * VehicleSheet::compute() works out at the current gallon price. The entry grid is backed by a
 * WeekCaseModel that can be edited only for the last week; each edit is saved through saveCase(),
 * which then refills the figures. The drivers' grid and chart share one summary, and reports()
 * turns the grids and the chart into printable pages.
 */
#include "gui/side/TExcelForm.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/Clock.h"
#include "core/shell/DateText.h"
#include "gui/print/GridPrinting.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/WindowPlace.h"
#include "gui/side/DriversChart.h"
#include "gui/side/WeekCaseModel.h"
#include "print/ChartsPage.h"
#include "print/GridReport.h"

#include "ui_TExcelForm.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

#include <array>

namespace {

// Column counts of the readings grid and of the computed grid.
constexpr int kReadingColumns = 6;
constexpr int kComputedColumns = 7;
// Decimals of the computed columns.
constexpr std::array<int, kComputedColumns> kDecimals = {2, 0, 2, 2, 2, 0, 0};

// A figure in fixed notation, no thousands separators, never "-0".
QString figure(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A negative value that rounds to zero loses its sign, so -0.004 with 2 decimals gives "0.00"
    // rather than "-0.00".
    if (text.startsWith(u'-') && text.toDouble() == 0)
        text.remove(0, 1);
    return text;
}

void prepareTable(QTableWidget *grid, int columns)
{
    grid->setColumnCount(columns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // The columns fit their contents, and the grids are read-only with single whole-row selection.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QTableWidgetItem *cell(const QString &text, bool number)
{
    auto *item = new QTableWidgetItem(text);
    // Number cells are right-aligned so the digits line up.
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void setTitles(QTableWidget *grid, const QStringList &titles)
{
    grid->setHorizontalHeaderLabels(titles);
}

// Moves the current row of a grid: -2 first, -1 prior, +1 next, +2 last.
void moveRow(QAbstractItemView *view, int step)
{
    QAbstractItemModel *model = view->model();
    if (!model || model->rowCount() == 0)
        return;
    const int last = model->rowCount() - 1;
    const int row = view->currentIndex().row();
    // The current column is kept, or column 0 when nothing is current.
    const int column = std::max(0, view->currentIndex().column());
    // For example, with 3 rows and row 1 current, -1 goes to row 0 and +2 to row 2; with no
    // current row (-1), +1 goes to row 0.
    const int to = step == -2 ? 0 : step == 2 ? last : std::clamp(row + step, 0, last);
    view->setCurrentIndex(model->index(to, column));
    view->scrollTo(view->currentIndex());
}

void connectNavigator(const std::array<QToolButton *, 4> &buttons, QObject *context,
                      const std::function<void(int)> &move)
{
    NavigatorHints::attach(buttons);
    // The four buttons, in the order first, prior, next and last, map to these steps.
    const int steps[4] = {-2, -1, 1, 2};
    for (int i = 0; i < 4; ++i)
        QObject::connect(buttons[i], &QToolButton::clicked, context,
                         [move, step = steps[i]] { move(step); });
}

// A table as printed: the columns of both grids side by side.
Print::GridTable joined(const Print::GridTable &a, const Print::GridTable &b)
{
    Print::GridTable out = a;
    out.columns += b.columns;
    // The row count follows `a`: rows of `b` beyond it are dropped, and a row with no match in `b`
    // is padded with one empty cell per column of `b`.
    for (int r = 0; r < out.rows.size(); ++r) {
        if (r < b.rows.size())
            out.rows[r] += b.rows[r];
        else
            for (int c = 0; c < b.columns.size(); ++c)
                out.rows[r] << Print::GridCell{};
    }
    return out;
}

} // namespace

TExcelForm::TExcelForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TExcelForm>())
    , m_data(dataModule)
    , m_session(session)
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    prepareTable(m_ui->sg, kReadingColumns);
    prepareTable(m_ui->sg2, kComputedColumns);
    prepareTable(m_ui->DriversGrid, 4);
    m_ui->TrucksList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_cases = new WeekCaseModel(this);
    // Every edit of a case row in the model is saved through saveCase(); a false return lets the
    // model refuse the edit.
    m_cases->setSave([this](const VehicleSheet::Case &row) { return saveCase(row); });
    QTableView *entry = m_ui->sgWeekCase;
    entry->setModel(m_cases);
    entry->verticalHeader()->hide();
    entry->setSelectionBehavior(QAbstractItemView::SelectItems);
    entry->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells open for editing on typing as well as on a double click, so figures can be keyed in
    // straight away.
    entry->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    entry->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    entry->horizontalHeader()->setSectionResizeMode(WeekCaseModel::DriverColumn,
                                                    QHeaderView::Stretch);

    m_chart = new DriversChart(m_ui->ChartBox);
    m_chart->setObjectName(QStringLiteral("DriversChart"));
    m_ui->ChartBoxLayout->addWidget(m_chart);

    connectNavigator({m_ui->WeekNavFirst, m_ui->WeekNavPrior, m_ui->WeekNavNext, m_ui->WeekNavLast},
                     this, [this](int step) { moveWeek(step); });
    connectNavigator(
        {m_ui->TruckNavFirst, m_ui->TruckNavPrior, m_ui->TruckNavNext, m_ui->TruckNavLast}, this,
        [this](int step) { moveRow(m_ui->TrucksList, step); });
    // An open editor is saved before the current cell moves, so the value being typed is not lost.
    connectNavigator({m_ui->CaseNavFirst, m_ui->CaseNavPrior, m_ui->CaseNavNext, m_ui->CaseNavLast},
                     this, [this](int step) {
                         commitOpenEditor();
                         moveRow(m_ui->sgWeekCase, step);
                     });

    connect(m_ui->AddWeekBtn, &QToolButton::clicked, this, &TExcelForm::AddWeekBtnClick);
    connect(m_ui->DelWeekBtn, &QToolButton::clicked, this, &TExcelForm::DelWeekBtnClick);
    connect(m_ui->AddTruckBtn, &QToolButton::clicked, this, &TExcelForm::AddTruckBtnClick);
    connect(m_ui->DelTruckBtn, &QToolButton::clicked, this, &TExcelForm::DelTruckBtnClick);
    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TExcelForm::OkBtnClick);
    connect(m_ui->PrintBtn, &QPushButton::clicked, this, &TExcelForm::PrintBtnClick);
    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
    // Sets the buttons and grids to an empty state before any data has been read; the real load
    // happens in openForm() on showing.
    fillWeek();
}

TExcelForm::~TExcelForm() = default;

QTableWidget *TExcelForm::readingsGrid() const
{
    return m_ui->sg;
}

QTableWidget *TExcelForm::computedGrid() const
{
    return m_ui->sg2;
}

QTableWidget *TExcelForm::driversGrid() const
{
    return m_ui->DriversGrid;
}

QTableView *TExcelForm::entryGrid() const
{
    return m_ui->sgWeekCase;
}

QListWidget *TExcelForm::trucksList() const
{
    return m_ui->TrucksList;
}

void TExcelForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    openForm();
}

void TExcelForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TExcelForm::retranslate()
{
    setTitles(m_ui->sg,
              {tr("Driver"), tr("KM before"), tr("KM now"), tr("GLN before"), tr("GLN now"),
               tr("Diesel spent - Dhs")});
    setTitles(m_ui->sg2,
              {tr("GLN bought"), tr("KM driven"), tr("GLN change"), tr("GLN actually used"),
               tr("KM/GLN yield"), tr("Dhs against the best"), tr("Dhs against the average")});
    setTitles(m_ui->DriversGrid, {tr("Driver"), tr("GLN"), tr("KM"), tr("Rate")});
    m_cases->retranslate();
    m_ui->WeekValuesLb->setText(weekText());
}

QString TExcelForm::weekText() const
{
    if (m_week.id <= 0)
        return QString();
    // The week's number, date and gallon price, set apart by spaces; the text is empty when no
    // week is shown.
    return QStringLiteral("%1      %2      %3")
        .arg(m_week.id)
        .arg(m_week.date.toString(QStringLiteral("dd/MM/yyyy")))
        .arg(figure(m_week.galonPrice, 2));
}

void TExcelForm::openForm()
{
    if (!m_data.isOpen())
        return;
    VehicleSheet sheet(m_data);
    bool ok = false;
    m_weeks = sheet.weeks(&ok);
    if (!ok)
        MsgBox::error(this, tr("The weeks could not be read:") + u'\n' + sheet.lastError());
    // Zero stands for "no week", and it is also the id that showWeek() below gets in that case.
    m_lastWeek = m_weeks.isEmpty() ? 0 : m_weeks.last().id;
    // With no week yet the first one is offered at the usual price.
    if (m_weeks.isEmpty())
        m_price = VehicleSheet::kDefaultGalonPrice;
    loadTrucks();
    // The last week is always the one shown after a load.
    showWeek(m_lastWeek);
    summarize();
}

void TExcelForm::loadTrucks()
{
    VehicleSheet sheet(m_data);
    bool ok = false;
    const QList<int> trucks = sheet.trucks(&ok);
    if (!ok)
        MsgBox::error(this, tr("The trucks could not be read:") + u'\n' + sheet.lastError());
    const int row = m_ui->TrucksList->currentRow();
    m_ui->TrucksList->clear();
    for (int t : trucks)
        m_ui->TrucksList->addItem(QString::number(t));
    if (m_ui->TrucksList->count() > 0)
        m_ui->TrucksList->setCurrentRow(std::clamp(row, 0, m_ui->TrucksList->count() - 1));
}

void TExcelForm::showWeek(int id)
{
    // An id not in the list leaves a default week; the gallon price then stays as it was.
    m_week = VehicleSheet::Week{};
    for (const VehicleSheet::Week &w : std::as_const(m_weeks))
        if (w.id == id)
            m_week = w;
    if (m_week.id >= 1)
        m_price = m_week.galonPrice;
    fillWeek();
    VehicleSheet sheet(m_data);
    bool ok = true;
    const QList<VehicleSheet::Case> rows =
        m_week.id > 0 ? sheet.cases(m_week.id, &ok) : QList<VehicleSheet::Case>{};
    if (!ok)
        MsgBox::error(this, tr("The week could not be read:") + u'\n' + sheet.lastError());
    // Cases can be edited only in the last week; earlier weeks are shown read-only.
    m_cases->setEditable(m_week.id > 0 && m_week.id == m_lastWeek);
    m_cases->setRows(rows);
    if (!rows.isEmpty())
        m_ui->sgWeekCase->setCurrentIndex(m_cases->index(0, WeekCaseModel::DriverColumn));
}

void TExcelForm::fillWeek()
{
    // The last week is open to changes; with no week at all the fleet is
    // entered before the first one.
    const bool last = m_week.id == m_lastWeek;
    m_ui->DelWeekBtn->setEnabled(last && m_week.id > 0);
    m_ui->CasePanel->setVisible(last);
    m_ui->WeekValuesLb->setText(weekText());
    // The index stays -1 when the shown week is not in the list, and then every week navigator
    // button is disabled.
    int index = -1;
    for (int i = 0; i < m_weeks.size(); ++i)
        if (m_weeks[i].id == m_week.id)
            index = i;
    m_ui->WeekNavFirst->setEnabled(index > 0);
    m_ui->WeekNavPrior->setEnabled(index > 0);
    m_ui->WeekNavNext->setEnabled(index >= 0 && index < m_weeks.size() - 1);
    m_ui->WeekNavLast->setEnabled(index >= 0 && index < m_weeks.size() - 1);

    QList<VehicleSheet::Reading> readings;
    if (m_week.id > 0 && m_data.isOpen()) {
        VehicleSheet sheet(m_data);
        bool ok = false;
        readings = sheet.readings(m_week.id, &ok);
        if (!ok)
            MsgBox::error(this, tr("The week could not be read:") + u'\n' + sheet.lastError());
    }
    // Runs even with no readings, at the current price, so the grids are emptied consistently.
    const VehicleSheet::Computation c = VehicleSheet::compute(readings, m_price);
    m_ui->sg->setRowCount(int(readings.size()));
    m_ui->sg2->setRowCount(int(readings.size()));
    for (int r = 0; r < readings.size(); ++r) {
        const VehicleSheet::Reading &x = readings[r];
        const QString none;
        m_ui->sg->setItem(r, 0,
                          cell(QStringLiteral("%1 : %2").arg(x.truckNo).arg(x.driver), false));
        // A reading without an earlier one, such as a truck's first week, leaves the before
        // columns blank.
        m_ui->sg->setItem(r, 1, cell(x.hasBefore ? figure(x.kmBefore, 0) : none, true));
        m_ui->sg->setItem(r, 2, cell(figure(x.km, 0), true));
        m_ui->sg->setItem(r, 3, cell(x.hasBefore ? figure(x.galonsBefore, 0) : none, true));
        m_ui->sg->setItem(r, 4, cell(figure(x.galons, 0), true));
        m_ui->sg->setItem(r, 5, cell(figure(x.dhs, 0), true));
        const VehicleSheet::Figures &f = c.rows[r];
        const std::array<double, kComputedColumns> values = {
            f.bought, f.distance, f.tankChange, f.used, f.yield, f.vsBest, f.vsAverage};
        for (int k = 0; k < kComputedColumns; ++k)
            m_ui->sg2->setItem(r, k,
                               cell(f.computed ? figure(values[k], kDecimals[k]) : none, true));
    }
}

void TExcelForm::moveWeek(int step)
{
    commitOpenEditor();
    if (m_weeks.isEmpty())
        return;
    // Starts from index 0 when the shown week is not listed; for example with 5 weeks and index 4,
    // a step of -1 shows the week at index 3.
    int index = 0;
    for (int i = 0; i < m_weeks.size(); ++i)
        if (m_weeks[i].id == m_week.id)
            index = i;
    const int last = int(m_weeks.size()) - 1;
    const int to = step == -2 ? 0 : step == 2 ? last : std::clamp(index + step, 0, last);
    showWeek(m_weeks[to].id);
}

void TExcelForm::commitOpenEditor()
{
    // An editor still open in the entry grid is saved first: the editor
    // is the viewport's child that holds the focus.
    QTableView *grid = m_ui->sgWeekCase;
    QWidget *editor = QApplication::focusWidget();
    // Climbs from the focus widget to the viewport's direct child, which is the editor; focus
    // outside the grid climbs to null, and nothing is done.
    while (editor && editor->parentWidget() != grid->viewport())
        editor = editor->parentWidget();
    if (!editor)
        return;
    QAbstractItemDelegate *delegate = grid->itemDelegate();
    // commitData makes the delegate write the editor's value into the model, which saves it
    // through saveCase(); closeEditor then removes the editor.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool TExcelForm::saveCase(const VehicleSheet::Case &row)
{
    // A refused year or a failed update returns false, which leaves the model's edit unsaved.
    if (!m_session.yearAllowsChange(this))
        return false;
    VehicleSheet sheet(m_data);
    if (!sheet.updateCase(row)) {
        MsgBox::error(this, sheet.lastError());
        return false;
    }
    // The figures follow the change once the grid has taken it.
    QMetaObject::invokeMethod(
        this, [this] { fillWeek(); }, Qt::QueuedConnection);
    return true;
}

void TExcelForm::summarize()
{
    if (!m_data.isOpen())
        return;
    VehicleSheet sheet(m_data);
    bool ok = false;
    const QList<VehicleSheet::DriverTotal> drivers = sheet.summarize(&ok);
    if (!ok)
        MsgBox::error(this, sheet.lastError());
    fillDrivers(drivers);
}

void TExcelForm::fillDrivers(const QList<VehicleSheet::DriverTotal> &drivers)
{
    QTableWidget *grid = m_ui->DriversGrid;
    grid->setRowCount(int(drivers.size()));
    for (int r = 0; r < drivers.size(); ++r) {
        const VehicleSheet::DriverTotal &d = drivers[r];
        grid->setItem(r, 0, cell(d.driver, false));
        grid->setItem(r, 1, cell(QString::number(d.gln), true));
        grid->setItem(r, 2, cell(QString::number(d.km), true));
        // The rate text comes from the same function as the chart's bar labels, so the grid and
        // the chart read the same.
        grid->setItem(r, 3, cell(DriversChart::valueText(d.rate), true));
    }
    m_chart->setDrivers(drivers);
}

void TExcelForm::AddWeekBtnClick()
{
    if (!m_data.isOpen() || !m_session.yearAllowsChange(this))
        return;
    const QString title = tr("Add a New Week");
    bool ok = false;
    const QString dateText =
        MsgBox::inputText(this, title, tr("Date"), QLineEdit::Normal,
                          Clock::today().toString(QStringLiteral("dd/MM/yyyy")), &ok);
    if (!ok)
        return;
    const QDate date = DateText::read(dateText).date();
    if (!date.isValid()) {
        MsgBox::error(this, tr("Error"));
        return;
    }
    const QString priceText = MsgBox::inputText(this, title, tr("Gallon Price"), QLineEdit::Normal,
                                                QString::number(m_price), &ok);
    if (!ok)
        return;
    bool isNumber = false;
    const double price = priceText.trimmed().toDouble(&isNumber);
    // The price must parse as a number above zero; "abc" and "0" are both refused.
    if (!isNumber || !(price > 0)) {
        MsgBox::error(this, tr("Error"));
        return;
    }
    VehicleSheet sheet(m_data);
    // A returned id of 0 means the week was not added.
    if (sheet.addWeek(date, price) == 0) {
        MsgBox::error(this, sheet.lastError());
        return;
    }
    // A full reload makes the new week the last one, and it is shown with its case panel.
    openForm();
}

void TExcelForm::DelWeekBtnClick()
{
    commitOpenEditor();
    // Only the last week can be deleted, and only with a year open to changes.
    if (m_week.id <= 0 || m_week.id != m_lastWeek || !m_session.yearAllowsChange(this))
        return;
    const QString question =
        tr("Are you sure to delete the week:") + QLatin1Char(' ') + QString::number(m_week.id);
    // No is the default answer, and the password is asked only after a yes.
    if (!MsgBox::confirm(this, question, QMessageBox::No)
        || !m_session.confirmByPassword(this, question))
        return;
    VehicleSheet sheet(m_data);
    if (!sheet.deleteWeek(m_week.id))
        MsgBox::error(this, sheet.lastError());
    // Reloads even after a failed delete so the window matches what is stored.
    openForm();
}

void TExcelForm::AddTruckBtnClick()
{
    if (!m_data.isOpen() || !m_session.yearAllowsChange(this))
        return;
    bool ok = false;
    const QString text = MsgBox::inputText(this, tr("Add a New Truck Number"), tr("Truck Number"),
                                           QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    VehicleSheet sheet(m_data);
    if (!sheet.addTruck(text)) {
        MsgBox::error(this, sheet.lastError());
        return;
    }
    loadTrucks();
    // The new truck is found under its number as truckNumber() reads it from the typed text.
    const QList<QListWidgetItem *> added = m_ui->TrucksList->findItems(
        QString::number(VehicleSheet::truckNumber(text)), Qt::MatchExactly);
    if (!added.isEmpty())
        m_ui->TrucksList->setCurrentItem(added.first());
}

void TExcelForm::DelTruckBtnClick()
{
    if (!m_data.isOpen() || !m_session.yearAllowsChange(this))
        return;
    const QListWidgetItem *item = m_ui->TrucksList->currentItem();
    VehicleSheet sheet(m_data);
    // With no current truck, 0 is passed and the sheet's error is shown.
    if (!sheet.deleteTruck(item ? item->text().toInt() : 0)) {
        MsgBox::error(this, sheet.lastError());
        return;
    }
    loadTrucks();
}

void TExcelForm::OkBtnClick()
{
    commitOpenEditor();
    // Saves any open editor and then reads everything again.
    openForm();
}

QList<Print::Report> TExcelForm::reports() const
{
    QList<Print::Report> out;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString date = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));

    // Page one is the week in landscape: readings and computed figures side by side.
    Print::GridTable week =
        joined(GridPrinting::tableOf(m_ui->sg), GridPrinting::tableOf(m_ui->sg2));
    week.rightToLeft = rtl;
    Print::GridPrintSetup across;
    across.portrait = false;
    across.rowRule = true;
    across.dateText = date;
    across.heading = m_week.id > 0 ? tr("Vehicle Returns - week %1 of %2, gallon price %3")
                                         .arg(m_week.id)
                                         .arg(m_week.date.toString(QStringLiteral("dd/MM/yyyy")))
                                         .arg(figure(m_week.galonPrice, 2))
                                   : tr("Vehicle Returns");
    out << Print::GridReport::build(week, across);

    Print::GridTable drivers = GridPrinting::tableOf(m_ui->DriversGrid);
    drivers.rightToLeft = rtl;
    Print::GridPrintSetup upright;
    upright.rowRule = true;
    upright.dateText = date;
    upright.heading = tr("Drivers Summary");
    out << Print::GridReport::build(drivers, upright);

    // The chart page is added only when the drivers' summary has rows.
    if (m_ui->DriversGrid->rowCount() > 0) {
        const ChartsPage::Chart chart{tr("Rate (km per gallon) of each driver"),
                                      m_chart->picture(ChartsPage::pictureSize(1))};
        out << ChartsPage::report(tr("Drivers Summary"), date, {chart}, rtl);
    }
    return out;
}

void TExcelForm::PrintBtnClick()
{
    commitOpenEditor();
    ReportPrinting::throughDialog(this, reports(), TPrintGrdForm::previewOn());
}

TExcelForm *installVehicleSheet(TStoreForm &window)
{
    QAction *item = window.menus().item(QStringLiteral("TrucksItem"));
    // Without the menu item nothing is installed and null is returned.
    if (!item)
        return nullptr;
    // The window owns the form, so it lives as long as the window.
    auto *form = new TExcelForm(window.data(), window.session(), &window);
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, form, [form] {
        // A form that is already visible is read again before being raised; a hidden one reads its
        // data in showEvent().
        if (form->isVisible())
            form->openForm();
        form->show();
        form->raise();
        form->activateWindow();
    });
    // Another user opens it anew; another year has its own trucks and weeks.
    QObject::connect(&window.session(), &Session::loggedOut, form, &QWidget::close);
    // A form that is visible is reloaded when the database connection changes; a hidden one
    // catches up the next time it is shown.
    QObject::connect(&window.data(), &TDataFormSQL::connectionChanged, form, [form] {
        if (form->isVisible())
            form->openForm();
    });
    return form;
}
