#pragma once

#include <QDate>
#include <QString>

#include <vector>

class TDataFormSQL;

// One opening balance as the list shows it: the signed amount split into
// a debit (the account owes the business) or a credit (the business owes
// the account); the other side is 0.
struct OpeningBalanceRow
{
    int id = 0;
    int number = 0; // No1, shown as "No"
    int accountId = 0;
    QString accountName;
    QString about;
    double debit = 0;
    double credit = 0;
    QDate date;
    bool isDebit() const { return debit > 0; }
};

// What the entry window hands over on Save: the texts as typed.
struct OpeningBalanceEntry
{
    int id = 0;        // the balance being edited, 0 for a new one
    int accountId = 0; // 0: none chosen (an edited balance keeps its account)
    QString amountText;
    QString dateText; // "dd/mm/yyyy"
    QString about;
    bool debit = true;
};

// The balances the accounts carry into the year (table OldDept), at most
// one per account, numbered from 21 (lower numbers are never given out nor
// listed). A debit is stored as a negative amount. Beside them the two
// single amounts of the year: the capital and the opening cash, kept among
// the options of the year database. Message texts are in the interface
// language.
class OpeningBalances
{
public:
    static constexpr int kFirstNumber = 21;
    static constexpr int kAboutLength = 100;

    explicit OpeningBalances(TDataFormSQL &data);

    // Every balance numbered above 20, by number.
    std::vector<OpeningBalanceRow> list(bool *ok = nullptr) const;
    bool balance(int id, OpeningBalanceRow *out) const;
    // The number the next new balance gets: the highest plus 1, never
    // below 21.
    int nextNumber() const;
    // True when the account has an opening balance already (a second one
    // cannot be added).
    bool hasBalance(int accountId) const;

    struct Outcome
    {
        bool ok = false;
        int id = 0;
        int number = 0;
        QString message; // what the user is told (empty when nothing)
    };
    // The reason the entry cannot be saved, empty when it can.
    QString check(const OpeningBalanceEntry &entry) const;
    // Inserts (entry.id == 0) or updates a balance after check(); an edit
    // keeps the number and the account.
    Outcome save(const OpeningBalanceEntry &entry);
    static QString deleteQuestion(int number, const QString &accountName);
    // Deletes the balance and reseeds the table's identity.
    Outcome remove(int id);

    // -- capital and opening cash
    enum class Total { Capital, OpeningCash };
    static QString key(Total total);
    // The stored text of the field ("0" until a value is stored).
    static QString shown(Total total);
    // Checks the answer of the change prompt, stores it with the money
    // decimals and writes the key to the year database at once.
    Outcome change(Total total, const QString &answer);

    // The amount as typed: a number in the C locale, or false.
    static bool parseAmount(const QString &text, double *amount);
    static QDate parseDate(const QString &text);

    QString lastError() const { return m_error; }

private:
    static QString tr(const char *text);
    TDataFormSQL &m_data;
    mutable QString m_error;
};
