#pragma once

#include "core/data/DbEngine.h"
#include "core/shell/Years.h"

#include <QObject>

struct DbSettings;
class TDataFormSQL;
class TStoreForm;

// The year list of the top bar, the change of year and of company. The main
// window owns it.
class YearControl : public QObject
{
    Q_OBJECT
public:
    YearControl(TStoreForm &window, TDataFormSQL &data);

    // Rebuilds the year list of the current company from the server. When
    // CurYear is not among its years: the message, the first-time panel of
    // the login window, and false.
    bool FindYears();
    // Opens the year selected in YearSP.
    void YearSpChange();
    void selectLatestYear();
    // Selects company 1..5 and opens its latest year. A company without a
    // database for this calendar year is offered one (Yes creates it); one
    // without any year database is not entered.
    void switchCompany(int company);
    // The company of DataPrefix (1..5), 0 when it is none of them.
    int currentCompany() const;
    // The eight header texts of company 1..5 into the print design (a
    // company switch).
    void writeCompanyHeader(int company);

    // "Build Nwe Year" of the options window: the year after the
    // company's latest year, built from it and opened.
    void buildNewYear();
    // "Carry the balances over again" of the options window: the closing
    // figures of the year before the company's latest year carried into
    // the latest year again.
    void carryOverAgain();

    // At start-up, when this calendar year's database of the company is
    // missing but earlier years exist: the offer to build it, to open the
    // latest year or to restore. Opened: the data module is open on the
    // year built or chosen.
    enum class MissingYear { NotOffered, Declined, Opened, Restore };
    MissingYear offerMissingYear(const DbSettings &settings);

private:
    // The years of the open company; false (and said) when none can be listed.
    bool listCompanyYears(Years::YearList *list);
    // Opening the calendar year: when the year before it changed after its
    // balances were carried over, says so and offers the carry-over.
    void offerCarryOver();
    // Carries into the year of `params` (the open connection when it is
    // that year) and shows what was done. True when it was done.
    bool runCarryOver(const ConnectionParams &params);
    // An administrator of the year database `params` logs in first
    // (name and password asked); true when there is none to ask for.
    bool administratorLogin(const ConnectionParams &params);
    // Builds the years after `from` up to `to`, each from the one before,
    // on data (open on `from`; left open on the last year built, else on
    // the year where a build failed). The new-year window shows the
    // progress and what was done.
    bool buildYears(TDataFormSQL &data, int from, int to);
    void openSelectedYear(bool saveLeaving);
    void fillYearList(const Years::YearList &list, int selected);
    // The server of the open database, else that of the settings file.
    ConnectionParams serverParams() const;

    TStoreForm &m_window;
    TDataFormSQL &m_data;
};
