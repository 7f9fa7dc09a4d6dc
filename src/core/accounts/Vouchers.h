#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

class TDataFormSQL;

// One payment or receipt voucher as the lists and the entry window show it.
struct VoucherRow
{
    int number = 0;
    int accountId = 0;
    QString accountName;
    QString about;
    double amount = 0;
    QDateTime date;
    bool debit = false; // affects the account's balance
    bool printed = false;
};

// What the entry window hands over on Save: the texts as typed.
struct VoucherEntry
{
    int number = 0;    // the voucher being edited, 0 for a new one
    int accountId = 0; // 0: none chosen (an edited voucher keeps its account)
    QString amountText;
    QString dateText; // "dd/mm/yyyy hh:nn:ss"
    QString about;
    bool debit = false;
};

// The vouchers of one kind: payments (money paid to an account, table
// "Pay") or receipts (money received from an account, table "Credit").
// Numbers start at the first number of the options and stay without gaps:
// only the highest number can be deleted. A voucher of a cash-only account
// never affects a balance. Message texts are in the interface language.
class Vouchers
{
public:
    enum class Kind { Payment, Receipt };
    enum class Filter { All, Debit, NoDebit };
    static constexpr int kAboutLength = 100;

    Vouchers(TDataFormSQL &data, Kind kind);

    Kind kind() const { return m_kind; }
    // The option key of the first number of this kind.
    QString firstNumberKey() const;
    int firstNumber() const;

    // The vouchers ordered by number; with a text only those whose account
    // name or About contains it (or equals it when exact), any letter case.
    std::vector<VoucherRow> list(Filter filter = Filter::All, const QString &text = QString(),
                                 bool exact = false, bool *ok = nullptr) const;
    bool voucher(int number, VoucherRow *out) const;
    // The highest number, 0 when there is none.
    int lastNumber() const;
    // The number the next new voucher gets.
    int nextNumber() const;
    // Only the voucher with the highest number can be deleted.
    bool mayDelete(int number) const;
    bool isCashOnly(int accountId) const;

    struct Outcome
    {
        bool ok = false;
        int number = 0;
        QString message; // what the user is told (empty when nothing)
    };
    // The reason the entry cannot be saved, empty when it can.
    QString check(const VoucherEntry &entry) const;
    // Inserts (entry.number == 0) or updates a voucher after check().
    Outcome save(const VoucherEntry &entry);
    static QString deleteQuestion(Kind kind, int number, const QString &accountName);
    // Deletes the highest voucher and reseeds the numbering.
    Outcome remove(int number);
    // Called once a print of the voucher was sent or previewed.
    bool markPrinted(int number);

    // The amount as typed: a number in the C locale, or false.
    static bool parseAmount(const QString &text, double *amount);
    static QDateTime parseDate(const QString &text);

    QString lastError() const { return m_error; }

private:
    QString table() const;
    QString idColumn() const;
    QString accountColumn() const;
    static QString tr(const char *text);
    TDataFormSQL &m_data;
    Kind m_kind;
    mutable QString m_error;
};
