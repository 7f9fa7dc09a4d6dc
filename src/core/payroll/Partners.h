#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

class TDataFormSQL;

// One partner as the partners tab shows it: the partner's row joined with
// its account of the address book.
struct PartnerRow
{
    int id = 0;
    int accountId = 0;
    double share = 0;
    QString note;
    QString name; // AName
    QString tel1; // Telno1
    QString tel2; // Telno2
};

// What the partner window hands over on Save: the texts as typed.
struct PartnerEntry
{
    int id = 0;        // the partner being edited, 0 for a new one
    int accountId = 0; // a new partner's account (an edited partner keeps its own)
    QString shareText;
    QString note;
};

// One profit entry: profit owed to a partner.
struct ProfitRow
{
    int id = 0; // ProfitID
    int partnerId = 0;
    double amount = 0;
    QString about;
    QDateTime date;
};

// What the profit window hands over on Save: the texts as typed.
struct ProfitEntry
{
    int id = 0; // the entry being edited, 0 for a new one
    int partnerId = 0;
    QString amountText;
    QString about;
    QString dateText; // "dd/mm/yyyy" with an optional "hh:nn[:ss]"
};

// One partner's part of a division.
struct ProfitPart
{
    int partnerId = 0;
    double share = 0;
    double amount = 0;
};

// Partners: accounts of the address book that own shares of the business
// (weights in any unit), at most one partner per account; partners are
// never deleted. Profit entries record profit owed to a partner; the
// statements credit them to the partner's account. Message texts are in the
// interface language.
class Partners
{
public:
    static constexpr int kNoteLength = 100;
    static constexpr int kAboutLength = 100;

    explicit Partners(TDataFormSQL &data);

    // Every partner with its account, by partner number.
    std::vector<PartnerRow> list(bool *ok = nullptr) const;
    bool partner(int id, PartnerRow *out) const;
    // True when the account is a partner already (a second partner of the
    // same account cannot be added).
    bool isPartner(int accountId) const;

    struct Outcome
    {
        bool ok = false;
        int id = 0;
        QString message; // what the user is told (empty when nothing)
    };

    // The reason the partner cannot be saved, empty when it can.
    QString checkPartner(const PartnerEntry &entry) const;
    // Inserts (entry.id == 0) or updates a partner after checkPartner().
    Outcome savePartner(const PartnerEntry &entry);
    // A share as typed: a number not below 0, or false.
    static bool parseShare(const QString &text, double *share);

    // -- profit entries
    // The partner's entries by number.
    std::vector<ProfitRow> profits(int partnerId, bool *ok = nullptr) const;
    bool profit(int id, ProfitRow *out) const;
    QString checkProfit(const ProfitEntry &entry) const;
    // Inserts (entry.id == 0) or updates an entry after checkProfit(); the
    // amount is kept at the money decimals.
    Outcome saveProfit(const ProfitEntry &entry);
    static QString deleteQuestion(const QString &partnerName, double amount, int decimals);
    // Deletes the entry and reseeds the numbering, so the next entry takes
    // the highest number left plus 1.
    Outcome removeProfit(int id);

    // -- dividing profit
    // The sum of all shares (0 when there is no partner).
    double shareSum(bool *ok = nullptr) const;
    // The parts of `amount` over the partners' shares at `decimals` money
    // decimals. Each part is amount x share / sum rounded down to the money
    // unit; the units left over go one each to the partners with the largest
    // cut-off fractions (the earlier partner first on a tie), so the parts
    // always add up to the amount. Empty when the shares cannot divide
    // (sum not above 0, a negative share) or the amount is not above 0.
    static std::vector<ProfitPart>
    divideParts(double amount, const std::vector<PartnerRow> &partners, int decimals);
    // "Divide 1000 On Partners : 50/100"
    static QString divisionText(double amount, double share, double sum);
    // Adds one entry dated `now` for every partner, all or none. Refuses an
    // amount that is no number or not above 0, and partners whose shares
    // cannot divide, with "Error ".
    Outcome divide(const QString &amountText, const QDateTime &now, int decimals);

    // "Divide Profit", "Input Amount to divide it On Partners:"
    static QString divideTitle();
    static QString dividePrompt();

    QString lastError() const { return m_error; }

private:
    static QString tr(const char *text, const char *disambiguation = nullptr);
    TDataFormSQL &m_data;
    mutable QString m_error;
};
