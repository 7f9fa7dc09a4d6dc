#pragma once

// Small money fixtures written into the tables of a year database: accounts,
// documents with their totals, vouchers, opening balances.

#include "core/accounts/AddressBook.h"
#include "core/accounts/Vouchers.h"
#include "core/data/TDataFormSQL.h"

#include <QDebug>

class CashRows
{
public:
    explicit CashRows(TDataFormSQL &data)
        : d(data)
    { }

    int account(const QString &name, const QString &tel = QString())
    {
        AccountRow r;
        r.name = name;
        r.tel1 = tel;
        const int id = AddressBook(d).save(r).id;
        if (id <= 0)
            qWarning() << "account" << name << d.lastErrorText();
        return id;
    }

    // A document of `header` (Sales, InvoiceS, BToUsS, BFromUsS) dated
    // "dd/MM/yyyy hh:mm" with its total; purchases get `number` as the
    // supplier's invoice number.
    int document(const QString &header, int account, bool cash, double total, const QString &date,
                 int number = 0)
    {
        const QString sql = header == u"InvoiceS"
            ? QStringLiteral(
                R"(INSERT INTO "InvoiceS"("CompanyID","Cash","TotalAmount","Date1","UID","InvoiceNo") VALUES(?,?,?,?,?,?) RETURNING "InvID")")
            : QStringLiteral(
                  R"(INSERT INTO "%1"("CompanyID","Cash","TotalAmount","Date1","UID") VALUES(?,?,?,?,?) RETURNING "InvID")")
                  .arg(header);
        QVariantList values{account, d.boolValue(cash), total, d.ToSqlDate(date), user()};
        if (header == u"InvoiceS")
            values << number;
        return insert(sql, values);
    }

    // A voucher dated "dd/MM/yyyy hh:mm:ss".
    int voucher(Vouchers::Kind kind, int account, const QString &amount, bool effect,
                const QString &date)
    {
        VoucherEntry e;
        e.accountId = account;
        e.amountText = amount;
        e.dateText = date;
        e.about = QStringLiteral("test");
        e.debit = effect;
        const Vouchers::Outcome out = Vouchers(d, kind).save(e);
        if (!out.ok)
            qWarning() << "voucher" << out.message << d.lastErrorText();
        return out.number;
    }

    // An opening balance: below 0 the account owes the business.
    int openingBalance(int account, double amount, int number = 1)
    {
        return insert(
            QStringLiteral(
                R"(INSERT INTO "OldDept"("No1","PersonID","About","Amount","Date1") VALUES(?,?,'',?,?) RETURNING "ID")"),
            {number, account, amount, d.ToSqlDate(QStringLiteral("01/01/2026"))});
    }

private:
    int user()
    {
        if (m_uid == 0)
            m_uid = insert(
                QStringLiteral(
                    R"(INSERT INTO "Users"("UName","UKind") VALUES('cash',0) RETURNING "UID")"),
                {});
        return m_uid;
    }
    int insert(const QString &sql, const QVariantList &values)
    {
        bool ok = false;
        const int id = d.scalar(sql, values, &ok).toInt();
        if (!ok)
            qWarning() << sql << d.lastErrorText();
        return id;
    }
    TDataFormSQL &d;
    int m_uid = 0;
};
