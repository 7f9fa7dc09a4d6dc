#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

class TDataFormSQL;

// One row of the table Bank as the cheque windows use it.
struct BankRow
{
    int id = 0;
    QString name;
    QByteArray image; // the scanned cheque picture (PNG or JPEG bytes)
    QString options;  // the layout text (ChequeLayout)
};

// The banks whose cheque forms the program prints on. Every failure
// returns false with the reason in lastError() (interface language).
class Banks
{
public:
    static constexpr int kNameLength = 100;

    explicit Banks(TDataFormSQL &data);

    // All banks ordered by BankId.
    QList<BankRow> list(bool *ok = nullptr) const;
    bool bank(int id, BankRow *out) const;
    // A new bank, with its cheque layout text when one is given; returns
    // its id, 0 on failure. A name longer than the column, or one with NUL
    // or line breaks, is refused.
    int insert(const QString &name, const QString &layoutText = QString());
    bool setName(int id, const QString &name);
    bool setImage(int id, const QByteArray &image);
    bool setOptions(int id, const QString &layoutText);
    bool remove(int id);

    QString lastError() const { return m_error; }

private:
    // The bounds of a name kept by its column (empty when fine).
    static QString nameReason(const QString &name);
    // One column of one bank; false when the statement fails or the bank
    // is gone.
    bool update(int id, const QString &column, const QVariant &value);

    TDataFormSQL &m_data;
    mutable QString m_error;
};
