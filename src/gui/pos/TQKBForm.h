#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class PosPage;
class Session;
class TDataFormSQL;

namespace Ui {
class TQKBForm;
}

// "Quick Keys": 24 keys, each bound to one item of the catalogue (the
// item's QkbNo), so that a counter sells without scanning. While it is
// open the main window cannot be used.
class TQKBForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKeys = 24;

    TQKBForm(TDataFormSQL &data, Session &session, PosPage &pos, QWidget *parent = nullptr);
    ~TQKBForm() override;

    // The caption of key k: "F1".."F12", "1".."9", "0", "-", "=".
    static QString keyCaption(int k);
    // The key number of a released key, 0 for none.
    static int keyNumber(int key, Qt::KeyboardModifiers modifiers);

    void AddQuickKeyItem(int k);
    void EnterKBClick();
    void StartInvEDChange();
    void setLastInv(int invId);
    void refreshTotal() { StartInvEDChange(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormShow();
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    void showEnter(bool shown);
    void retranslate();

    TDataFormSQL &m_data;
    Session &m_session;
    PosPage &m_pos;
    std::unique_ptr<Ui::TQKBForm> m_ui;
    std::array<QPushButton *, kKeys> m_keys{};
    std::array<QLabel *, kKeys> m_labels{};
};
