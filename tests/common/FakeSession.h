/*
 * Stands in for the main window's Session in page tests. Each query returns a public field that
 * the test sets beforehand. Each request a page makes is added to a public list or counter, so the
 * test can inspect it afterwards. Only the password prompt both records the request and answers
 * it. Panel registration, the document kind and the change-password dialog do nothing.
 */
#pragma once

#include "gui/shell/Session.h"

#include <QStringList>

#include <vector>

// A Session for page tests: the state is what the test sets, the guard
// answers as told, and every request of the main window is recorded.
class FakeSession final : public Session
{
public:
    // The constructor gives it UID 1 and the name admin. A test may overwrite either before the
    // page calls user().
    Users::User currentUser;
    bool loggedIn = true;
    int openYear = 2026;
    int openCompany = 1;
    bool arabic = false;
    bool allowChange = true; // yearAllowsChange's answer
    bool passwordOk = true;  // confirmByPassword's answer
    // goToPage changes this value, so a page that reads currentPage after navigating sees the page
    // it asked for.
    int page = 0;
    QStringList passwordPrompts; // the texts confirmByPassword was asked with
    std::vector<int> pagesGone;  // goToPage's pages
    // Gets one entry per setKeyboardLanguage call, in call order. True means Arabic was asked for.
    std::vector<bool> keyboardArabic;
    struct VoucherRequest
    {
        Vouchers::Kind kind;
        int accountId;
        QString about;
    };
    std::vector<VoucherRequest> voucherRequests;
    int cashCaptionRefreshes = 0;

    FakeSession()
    {
        currentUser.UID = 1;
        currentUser.UName = QStringLiteral("admin");
    }

    const Users::User &user() const override { return currentUser; }
    bool isLoggedIn() const override { return loggedIn; }
    int year() const override { return openYear; }
    int company() const override { return openCompany; }
    bool isArabic() const override { return arabic; }
    bool yearAllowsChange(QWidget *) override { return allowChange; }
    bool confirmByPassword(QWidget *, const QString &text) override
    {
        passwordPrompts << text;
        return passwordOk;
    }
    int currentPage() const override { return page; }
    // Every page counts as visible, whatever its number.
    bool isPageVisible(int) const override { return true; }
    void goToPage(int p) override
    {
        page = p;
        pagesGone.push_back(p);
    }
    // Only clears the flag, so isLoggedIn reports false from then on.
    void logOut() override { loggedIn = false; }
    void showChangePassword() override { }
    void setKeyboardLanguage(bool a) override { keyboardArabic.push_back(a); }
    void setDocumentKind(int) override { }
    void registerPagePanel(int, QWidget *) override { }
    void registerPanelWidth(const QString &, QWidget *) override { }
    void openVoucher(Vouchers::Kind kind, int accountId, const QString &about) override
    {
        voucherRequests.push_back({kind, accountId, about});
    }
    void refreshCashCaption() override { ++cashCaptionRefreshes; }
};
