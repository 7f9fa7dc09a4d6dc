#pragma once

#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class NamesSearchBar;
class NamesActionBar;
} // namespace Ui

class QLineEdit;
class QPushButton;
class QToolButton;

// The panels the address book page is composed of. Each is its own form;
// the page wires them to the list.

// The search box over the list, with the hidden number of the current
// account.
class NamesSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit NamesSearchBar(QWidget *parent = nullptr);
    ~NamesSearchBar() override;

    QLineEdit *searchBox() const;
    QLineEdit *idEdit() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::NamesSearchBar> m_ui;
};

// The row under the list: the record navigator and the buttons of the
// accounts.
class NamesActionBar : public QWidget
{
    Q_OBJECT
public:
    explicit NamesActionBar(QWidget *parent = nullptr);
    ~NamesActionBar() override;

    // first, prior, next, last
    std::array<QToolButton *, 4> navigator() const;
    QPushButton *newButton() const;
    QPushButton *editButton() const;
    QPushButton *deleteButton() const;
    QPushButton *printButton() const;
    QPushButton *excelButton() const;
    QPushButton *payButton() const;
    QPushButton *creditButton() const;
    QPushButton *chequeButton() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::NamesActionBar> m_ui;
};
