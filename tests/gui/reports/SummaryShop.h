#pragma once

#include "../../core/reports/Shop.h"

// The year the summary's page tests count on (prices 150 a unit of A sold,
// 100 or 50 bought):
//   Purchases: Ali 1000 on credit 05/03/2026; O'Brien 250 cash 20/03/2026;
//     Ali 400 on credit 10/04/2026.
//   Sales: Sara 600 on credit 15/01/2026; Sara 900 cash 12/03/2026;
//     O'Brien 300 cash 20/03/2026 12:00; Sara 450 on credit 10/06/2026
//     23:00; Sara 150 on credit 20/03/2025 (a year before).
//   A price list of 5000 in March (never counted) and Sara's return to us
//     of 700 on 13/03/2026 on credit (taken off the sales).
//   Payments: Ali 200 on 10/03, Ali 80 with "Effect on Debit" on 11/03.
//   Receipts: O'Brien 120 on 20/03, Sara 60 with "Effect on Debit" on 16/03.
//   An employee of 3000 a month.
// March's cash: in 900 + 300 + 120 + 60 = 1380, out 250 + 200 + 80 = 530.
struct SummaryShop
{
    explicit SummaryShop(TDataFormSQL &data)
        : shop(data)
    {
        const int ali = shop.account(QStringLiteral("Ali"));
        const int obrien = shop.account(QStringLiteral("O'Brien"));
        const int sara = shop.account(QStringLiteral("Sara"));
        const int worker = shop.account(QStringLiteral("Worker"));
        const int a = shop.item(QStringLiteral("A"), false);
        const auto purchase = [&](int account, bool cash, double quantity, double rate,
                                  const char *date) {
            shop.document(QStringLiteral("InvoiceS"), QStringLiteral("InvOne"), account, cash, a,
                          quantity, rate, QString::fromLatin1(date));
        };
        const auto sale = [&](int account, bool cash, double quantity, const char *date) {
            shop.document(QStringLiteral("Sales"), QStringLiteral("SaleOne"), account, cash, a,
                          quantity, 150, QString::fromLatin1(date));
        };
        purchase(ali, false, 10, 100, "05/03/2026 09:00");
        purchase(obrien, true, 5, 50, "20/03/2026 11:00");
        purchase(ali, false, 4, 100, "10/04/2026 09:00");
        sale(sara, false, 4, "15/01/2026 10:00");
        sale(sara, true, 6, "12/03/2026 10:00");
        sale(obrien, true, 2, "20/03/2026 12:00");
        sale(sara, false, 3, "10/06/2026 23:00");
        sale(sara, false, 1, "20/03/2025 10:00");
        shop.document(QStringLiteral("PListS"), QStringLiteral("PListOne"), sara, false, a, 25, 200,
                      QStringLiteral("12/03/2026 10:00"));
        shop.document(QStringLiteral("BToUsS"), QStringLiteral("BToUsOne"), sara, false, a, 7, 100,
                      QStringLiteral("13/03/2026 10:00"));
        shop.voucher(true, ali, 200, false, QStringLiteral("10/03/2026 09:00"));
        shop.voucher(true, ali, 80, true, QStringLiteral("11/03/2026 09:00"));
        shop.voucher(false, obrien, 120, false, QStringLiteral("20/03/2026 09:00"));
        shop.voucher(false, sara, 60, true, QStringLiteral("16/03/2026 09:00"));
        shop.employee(worker, 3000);
    }

    Shop shop;
};
