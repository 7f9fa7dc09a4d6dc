#pragma once

#include "gui/shell/Session.h"

class TStoreForm;

// The main window's side of Session: every call goes to the one place in
// the main window that owns the answer.
class StoreSessionDoors final : public Session
{
    Q_OBJECT
public:
    explicit StoreSessionDoors(TStoreForm &window);

    const Users::User &user() const override;
    bool isLoggedIn() const override;
    int year() const override;
    int company() const override;
    bool isArabic() const override;
    bool yearAllowsChange(QWidget *parent) override;
    bool confirmByPassword(QWidget *parent, const QString &text) override;
    int currentPage() const override;
    bool isPageVisible(int page) const override;
    void goToPage(int page) override;
    void logOut() override;
    void showChangePassword() override;
    void setKeyboardLanguage(bool arabic) override;
    void setDocumentKind(int kind) override;
    void registerPagePanel(int page, QWidget *panel) override;
    void registerPanelWidth(const QString &key, QWidget *panel) override;
    void openVoucher(Vouchers::Kind kind, int accountId, const QString &about) override;
    void refreshCashCaption() override;

    // The pages that own the answers install them.
    using VoucherOpener = std::function<void(Vouchers::Kind, int, const QString &)>;
    void setVoucherOpener(VoucherOpener opener) { m_openVoucher = std::move(opener); }
    void setCashCaption(std::function<void()> refresh) { m_cashCaption = std::move(refresh); }

private:
    TStoreForm &m_window;
    VoucherOpener m_openVoucher;
    std::function<void()> m_cashCaption;
};
