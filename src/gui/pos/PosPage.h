#pragma once

#include "core/pos/PosItems.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class CustomerDisplay;
class PosLinesModel;
class PosSale;
class Session;
class TDataFormSQL;
class TQKBForm;
struct DocumentLine;

namespace Ui {
class PosPage;
class PosHeaderPanel;
class PosLinesPanel;
class PosButtonsPanel;
} // namespace Ui

// The cashier's sale screen (page 0): the code box fed by the scanner, the
// lines of the current sale, its number, date and total in large type, and
// the buttons of a cash sale. Every sale is a sales document of the cash
// account; each scan is stored at once.
class PosPage : public QWidget
{
    Q_OBJECT
public:
    PosPage(TDataFormSQL &data, Session &session, CustomerDisplay &display,
            QWidget *parent = nullptr);
    ~PosPage() override;

    // -- operations
    void InsBtnClick();
    void AddItemFromBarCode();
    void QutBtnClick();
    void InvDelItemBtn1Click();
    void PrintBillActionExecute();
    void PriceChkClick();
    void ChkPriceEDKeyDown();
    void ClrScrBtnClick();
    void LogOutBtn2Click();
    void ChangePWBtnClick();
    // The point-of-sale user's OK on the start page.
    void POSOkBtnClick();
    void kbBtnClick();
    // Puts a code into the code box and adds it (the quick keyboard).
    void addCode(const QString &code);
    void setQuickKeyboard(TQKBForm *form);

    // The page-change work of the page.
    void enterPage();
    // The user logged out: the next user starts with a sale of his own.
    void sessionEnded();
    // The line and total of the current sale on the customer display.
    void DisplayText();

    PosSale &sale() const { return *m_sale; }
    CustomerDisplay &display() const { return m_display; }
    int shownSale() const { return m_shownInvId; }
    int moneyDecimals() const;
    QString statusText() const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpPage();
    void retranslate();
    void NoEdChange(); // the labels of the shown sale
    void loadSale(int invId);
    void showSelling(bool selling);
    // The scan path never stops on a message box: a refused scan or
    // quantity beeps and shows its message in red on the status line, and
    // the next successful scan clears it.
    void showStatus(std::function<QString()> message);
    void clearStatus();
    bool openSale(bool fromScan);
    void focusCode();
    void updateButtons();
    int currentRow() const;
    void setCurrentRow(int row);
    bool itemDetails(int itemId, DocumentLine *line);

    TDataFormSQL &m_data;
    Session &m_session;
    CustomerDisplay &m_display;
    std::unique_ptr<Ui::PosPage> m_ui;
    // The sub-forms' widgets.
    Ui::PosHeaderPanel *m_head = nullptr;
    Ui::PosLinesPanel *m_lines = nullptr;
    Ui::PosButtonsPanel *m_buttons = nullptr;
    PosItems m_items;
    PosSale *m_sale;
    PosLinesModel *m_model;
    int m_shownInvId = 0;
    double m_shownTotal = 0;
    bool m_saleClosed = false; // printed by a point-of-sale user
    QHash<int, PosItemDetails> m_itemDetails;
    std::function<QString()> m_statusText;

    TQKBForm *m_qkb = nullptr;
};
