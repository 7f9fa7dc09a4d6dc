#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDataFormSQL;

// The new-year build: from the open year database of a company (year Y)
// makes the database of year N = Y + 1 that carries Y's closing figures:
//
//   - the closing balances of the accounts become the opening balances of N
//     (OldDept, numbered from 21 in the order of the balances list, "Old
//     Debit", a credit positive and a debit negative, dated 1 January N);
//   - the closing cash of Y becomes the opening cash option of N;
//   - the closing stock of Y (stocked items only) becomes the opening stock
//     of N, with the serial numbers still in stock and its total option
//     (quantity x rate summed, then rounded once); items with a negative
//     quantity are carried as they are and listed;
//   - the movements (documents, vouchers, partners and their profit) are
//     emptied; accounts, items, users, employees, cheques and the rest stay.
//
// Y's figures are computed first. N is then made as a copy of Y under a
// temporary name that no year list shows, changed in one transaction and
// only at the end renamed to its real name. Any failed step removes the
// temporary database again: year N either exists complete or not at all.
class NewYearBuild
{
public:
    enum class Step {
        ClosingFigures, // balances, cash and stock of Y
        Copy,           // Y copied under the temporary name
        OpeningBalances,
        OpeningCash,
        OpeningStock,
        Movements,
        Options,
        Commit,
        Rename,
    };
    static constexpr int kSteps = 9;

    struct Result
    {
        bool ok = false;
        int fromYear = 0;
        int year = 0;     // N
        QString database; // the name of N
        // On failure: the step that failed and why.
        Step failedStep = Step::ClosingFigures;
        QString error;

        int accountsCarried = 0;
        int itemsCarried = 0;
        double openingCash = 0;
        double stockTotal = 0;
        int serialsCarried = 0;
        QStringList negativeStock; // "CODE (quantity)", carried as they are
        int decimals = 2;
        QStringList tablesEmptied;
    };

    explicit NewYearBuild(TDataFormSQL &data);

    // Called before each step; returning false stops the build there (the
    // wait panel's progress, and tests that cut a build off half-way).
    void setStepHook(std::function<bool(Step)> hook) { m_hook = std::move(hook); }

    // Builds year N = Y + 1 from the year open in data. Refused when N
    // exists already or is more than one year ahead of the calendar year.
    // data stays open on Y. N records what it took (YearCarry), so that a
    // carry-over can later replace it.
    Result run();

    // The temporary name year N is built under: no year database name (its
    // year part is no number), so no year list shows it.
    static QString buildingName(const QString &prefix, int year);
    // The tables the build empties, in the order they are emptied.
    static QStringList movementTables();

    // The step's name in the interface language.
    static QString stepName(Step step);
    // What a build did, one line each, in the interface language; a failed
    // build gives the step and the reason.
    static QStringList summary(const Result &result);
    // The warning that lists the items carried with a negative quantity.
    static QString negativeStockWarning(const QStringList &items);
    // True while the year `fromYear` is not over (before its 31 December):
    // whatever is entered in it afterwards needs a carry-over.
    static bool isBeforeYearEnd(int fromYear);

private:
    bool step(Step s);

    TDataFormSQL &m_data;
    std::function<bool(Step)> m_hook;
};
