#pragma once

#include "core/data/TDataFormSQL.h"

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A small hand-made year of trading written with bound SQL: items, opening
// stock, documents with lines, vouchers and an employee.
class Shop
{
public:
    explicit Shop(TDataFormSQL &data)
        : d(data)
    { }

    int account(const QString &name)
    {
        return insert(R"(INSERT INTO "Address"("AName") VALUES(?) RETURNING "ID")", {name});
    }
    int item(const QString &code, bool service)
    {
        return insert(R"(INSERT INTO "CodeTb"("ItemCode","Description","IsService"))"
                      R"( VALUES(?,?,?) RETURNING "ItemID")",
                      {code, code, d.boolValue(service)});
    }
    void opening(int item, double quantity, double rate)
    {
        insert(R"(INSERT INTO "FGood"("ItemId","Quantity","Rate") VALUES(?,?,?) RETURNING "ID")",
               {item, quantity, rate});
    }
    // A document with one line; the total is quantity x rate.
    int document(const QString &header, const QString &lines, int account, bool cash, int item,
                 double quantity, double rate, const QString &date)
    {
        if (m_uid == 0)
            m_uid = insert(
                R"(INSERT INTO "Users"("UName","UKind") VALUES('cash',0) RETURNING "UID")", {});
        const int inv = insert(
            QStringLiteral(R"(INSERT INTO "%1"("CompanyID","Cash","TotalAmount","Date1","UID"))"
                           R"( VALUES(?,?,?,?,?) RETURNING "InvID")")
                .arg(header),
            {account, d.boolValue(cash), quantity * rate, d.ToSqlDate(date), m_uid});
        insert(QStringLiteral(R"(INSERT INTO "%1"("InvID","ItemID","Quantity","Rate1"))"
                              R"( VALUES(?,?,?,?) RETURNING "ID")")
                   .arg(lines),
               {inv, item, quantity, rate});
        return inv;
    }
    void voucher(bool payment, int account, double amount, bool effect, const QString &date)
    {
        insert(QStringLiteral(R"(INSERT INTO "%1"("%2","Amount","Debit","Date1") VALUES(?,?,?,?))"
                              R"( RETURNING "%3")")
                   .arg(payment ? "Pay" : "Credit", payment ? "PNameID" : "CNameID",
                        payment ? "PID" : "CID"),
               {account, amount, d.boolValue(effect), d.ToSqlDate(date)});
    }
    int employee(int account, double monthly)
    {
        const int emp =
            insert(R"(INSERT INTO "Emps"("AccID") VALUES(?) RETURNING "EmpID")", {account});
        QVariantList values{emp};
        QStringList columns{QStringLiteral(R"("EmpID")")};
        for (int m = 1; m <= 12; ++m) {
            columns << QStringLiteral(R"("%1")").arg(m);
            values << monthly;
        }
        insert(QStringLiteral(R"(INSERT INTO "SalaryAuto"(%1) VALUES(?%2) RETURNING "ID")")
                   .arg(columns.join(u','), QStringLiteral(",?").repeated(12)),
               values);
        return emp;
    }

    // The year every test of this folder counts on (dates of 2026):
    //   items A (stocked) and S (a service); opening stock A 10 x 100 = 1000
    //   10/01 credit purchase A 5 x 100 = 500           A on hand 15, cost 100
    //   05/02 10:00 two cash sales, each one line A 1.5 x 200 = 300:
    //         the same item, quantity and day, two movements  A on hand 12
    //   06/02 a price list A 3 x 200 (moves nothing)
    //   03/03 cash sale S 2 x 25 = 50 (a service: no stock value)
    //   04/03 receipt 170 (counts), receipt 40 with "Effect on Debit" (not
    //         in the table), payment 20
    //   an employee with 100 a month
    // Stock value at the end of each month: Jan 1500, Feb 1200, then 1200.
    void fill()
    {
        const int customer = account(QStringLiteral("Customer"));
        const int supplier = account(QStringLiteral("Supplier"));
        const int worker = account(QStringLiteral("Worker"));
        const int a = item(QStringLiteral("A"), false);
        const int s = item(QStringLiteral("S"), true);
        opening(a, 10, 100);
        document(QStringLiteral("InvoiceS"), QStringLiteral("InvOne"), supplier, false, a, 5, 100,
                 QStringLiteral("10/01/2026 09:00"));
        for (int i = 0; i < 2; ++i)
            document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), customer, true, a, 1.5,
                     200, QStringLiteral("05/02/2026 10:00"));
        document(QStringLiteral("PListS"), QStringLiteral("PListOne"), customer, false, a, 3, 200,
                 QStringLiteral("06/02/2026 10:00"));
        document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), customer, true, s, 2, 25,
                 QStringLiteral("03/03/2026 10:00"));
        voucher(false, customer, 170, false, QStringLiteral("04/03/2026 10:00"));
        voucher(false, customer, 40, true, QStringLiteral("04/03/2026 11:00"));
        voucher(true, supplier, 20, false, QStringLiteral("04/03/2026 12:00"));
        employee(worker, 100);
    }

    bool failed = false;

private:
    int insert(const QString &sql, const QVariantList &values)
    {
        bool ok = false;
        const QVariant v = d.scalar(sql, values, &ok);
        if (!ok) {
            failed = true;
            qWarning() << sql << d.lastErrorText();
        }
        return v.toInt();
    }

    TDataFormSQL &d;
    int m_uid = 0;
};
