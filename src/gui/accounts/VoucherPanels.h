#pragma once

#include "core/accounts/Vouchers.h"

#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class VoucherSearchBar;
class VoucherDetailPanel;
class VoucherActionBar;
} // namespace Ui

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The panels a voucher page is composed of. Each is its own form; the
// objects take the names of their kind (setKind) once the page knows it.

// The search panel over the list: the Debit filter, "Exact" and the text.
class VoucherSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit VoucherSearchBar(QWidget *parent = nullptr);
    ~VoucherSearchBar() override;

    void setKind(Vouchers::Kind kind);
    Vouchers::Filter filter() const;
    void setFilter(Vouchers::Filter filter);
    QCheckBox *exactBox() const;
    QLineEdit *searchBox() const;
    std::array<QRadioButton *, 3> filterButtons() const;

signals:
    // The filter, "Exact" or the text changed.
    void changed();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::VoucherSearchBar> m_ui;
};

// The detail tab: the current voucher, read-only.
class VoucherDetailPanel : public QWidget
{
    Q_OBJECT
public:
    explicit VoucherDetailPanel(QWidget *parent = nullptr);
    ~VoucherDetailPanel() override;

    void setKind(Vouchers::Kind kind);
    // Shows the voucher, or empties the fields when null.
    void showVoucher(const VoucherRow *row, int decimals);
    QLineEdit *numberEdit() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    std::unique_ptr<Ui::VoucherDetailPanel> m_ui;
    Vouchers::Kind m_kind = Vouchers::Kind::Payment;
};

// The row under the tabs: the record navigator and the buttons.
class VoucherActionBar : public QWidget
{
    Q_OBJECT
public:
    explicit VoucherActionBar(QWidget *parent = nullptr);
    ~VoucherActionBar() override;

    void setKind(Vouchers::Kind kind);
    // first, prior, next, last
    std::array<QToolButton *, 4> navigator() const;
    QPushButton *newButton() const;
    QPushButton *editButton() const;
    QPushButton *deleteButton() const;
    QPushButton *printOneButton() const;
    QPushButton *printTableButton() const;
    QPushButton *excelButton() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::VoucherActionBar> m_ui;
};
