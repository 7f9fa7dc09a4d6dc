#pragma once

#include "core/accounts/Vouchers.h"
#include "core/shell/Users.h"

#include <functional>

#include <QObject>

// What a page may know of the session and ask of the main window. A page
// gets the data module and a Session and nothing else of the main window;
// the main window implements it (StoreSessionDoors), a page test can hand in
// its own (tests/common/FakeSession.h).
class Session : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Session() override;

    // -- state
    // The logged-in user (UID 0 when nobody).
    virtual const Users::User &user() const = 0;
    virtual bool isLoggedIn() const = 0;
    // Fiscal year of the open year database.
    virtual int year() const = 0;
    // Company 1..5 of the open database, 0 when it is none of them.
    virtual int company() const = 0;
    virtual bool isArabic() const = 0;

    // -- the change guard
    // False (after the refusal was shown) when the open year is a past year.
    virtual bool yearAllowsChange(QWidget *parent) = 0;
    // The supervisor password as many times as the options ask; true to go on.
    virtual bool confirmByPassword(QWidget *parent, const QString &text) = 0;

    // -- moves on the main window
    virtual int currentPage() const = 0;
    virtual bool isPageVisible(int page) const = 0;
    // Makes `page` the active page and runs its page-change work.
    virtual void goToPage(int page) = 0;
    // Ends the session (the login window comes back).
    virtual void logOut() = 0;
    // Shows the change-password window of the logged-in user.
    virtual void showChangePassword() = 0;
    // The keyboard layout follows the language of what is typed next.
    virtual void setKeyboardLanguage(bool arabic) = 0;
    // The invoices page shows document kind `kind` (colours, captions).
    virtual void setDocumentKind(int kind) = 0;
    // The panel that shows `page`'s colour and font from the options.
    virtual void registerPagePanel(int page, QWidget *panel) = 0;
    // A panel whose width the options keep under `key` ("LookItem.width").
    virtual void registerPanelWidth(const QString &key, QWidget *panel) = 0;

    // -- money
    // Opens the voucher entry window for a new voucher of `kind` for the
    // account `accountId` with `about` preset (the shortcut of a page); the
    // account cannot be changed there. Nothing happens until the voucher
    // pages are installed.
    virtual void openVoucher(Vouchers::Kind kind, int accountId, const QString &about) = 0;
    // Shows the cash figures in the main window's caption again (after a
    // voucher or the opening cash changed, at login).
    virtual void refreshCashCaption() = 0;
    // Called by whoever saved, changed or deleted a voucher (or anything the
    // cash figures read): emits vouchersChanged() and refreshes the caption.
    void notifyVouchersChanged()
    {
        emit vouchersChanged();
        refreshCashCaption();
    }

signals:
    void loggedIn();
    void loggedOut();
    // The options in memory were loaded or changed and applied.
    void optionsApplied();
    // A voucher (or an opening balance, the opening cash) was saved,
    // changed or deleted.
    void vouchersChanged();
};
