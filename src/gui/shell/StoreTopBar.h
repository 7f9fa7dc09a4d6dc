#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class StoreTopBar;
}

class QComboBox;
class QPushButton;
class QWidget;

// The top bar of the main window (Panel1): language button, calculator,
// company buttons (MultiPanel), logout button and the working-year list.
class StoreTopBar : public QFrame
{
    Q_OBJECT
public:
    explicit StoreTopBar(QWidget *parent = nullptr);
    ~StoreTopBar() override;

    QPushButton *languageButton() const;
    QPushButton *calculatorButton() const;
    QWidget *companyPanel() const;
    QPushButton *companyButton(int company) const; // 1..5
    QPushButton *logoutButton() const;
    QComboBox *yearList() const;
    // Puts the diary's button and its strip of near appointments after the
    // company buttons.
    void addDiary(QWidget *button, QWidget *strip);

    void retranslate();

signals:
    void languageClicked();
    void logoutClicked();

private:
    std::unique_ptr<Ui::StoreTopBar> m_ui;
    QPushButton *m_companies[5] = {};
};
