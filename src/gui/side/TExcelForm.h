#pragma once

#include "core/side/VehicleSheet.h"
#include "print/Report.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TExcelForm;
}

class DriversChart;
class QListWidget;
class QTableView;
class QTableWidget;
class Session;
class TDataFormSQL;
class TStoreForm;
class WeekCaseModel;

// The vehicle returns sheet: the week on screen with each truck's readings
// against the week before and the computed distance, fuel, yield and cost
// against the best and the average truck; for the last week the fleet and
// the entry grid of the week's rows; the drivers' totals over all weeks
// with their bar chart. Does not block the main window.
class TExcelForm : public QWidget
{
    Q_OBJECT
public:
    TExcelForm(TDataFormSQL &dataModule, Session &session, QWidget *parent = nullptr);
    ~TExcelForm() override;

    // Reads everything again and shows the last week.
    void openForm();
    // Shows week `id` (the readings, the computation, the entry grid).
    void showWeek(int id);
    int shownWeek() const { return m_week.id; }
    int lastWeek() const { return m_lastWeek; }
    double galonPrice() const { return m_price; }

    QTableWidget *readingsGrid() const;
    QTableWidget *computedGrid() const;
    QTableWidget *driversGrid() const;
    QTableView *entryGrid() const;
    QListWidget *trucksList() const;
    DriversChart *chart() const { return m_chart; }
    WeekCaseModel *entryModel() const { return m_cases; }

    // The week's two tables, the drivers and the chart as printed pages.
    QList<Print::Report> reports() const;

public slots:
    void AddWeekBtnClick();
    void DelWeekBtnClick();
    void AddTruckBtnClick();
    void DelTruckBtnClick();
    void OkBtnClick();
    void PrintBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void loadTrucks();
    void fillWeek();
    void fillDrivers(const QList<VehicleSheet::DriverTotal> &drivers);
    void summarize();
    void moveWeek(int step); // -2 first, -1 prior, +1 next, +2 last
    void commitOpenEditor();
    bool saveCase(const VehicleSheet::Case &row);
    QString weekText() const;

    std::unique_ptr<Ui::TExcelForm> m_ui;
    TDataFormSQL &m_data;
    Session &m_session;
    WeekCaseModel *m_cases = nullptr;
    DriversChart *m_chart = nullptr;
    QList<VehicleSheet::Week> m_weeks;
    VehicleSheet::Week m_week;
    int m_lastWeek = 0;
    double m_price = 1; // prices the computation; the next week's default
};

// Puts the window behind the Services menu's vehicle returns item.
TExcelForm *installVehicleSheet(TStoreForm &window);
