#pragma once

#include "core/items/StoreChk.h"

#include <QWidget>

#include <memory>

class StockModel;
class TDataFormSQL;

namespace Ui {
class StockPage;
}

// The stock page: the stock list with its search and "Down!" filter, the
// "Up to Date" limit, "Re Calc Store" and the stock value.
class StockPage : public QWidget
{
    Q_OBJECT
public:
    explicit StockPage(TDataFormSQL &data, QWidget *parent = nullptr);
    ~StockPage() override;

    // The page becomes active: the stock is recomputed when stale and the
    // list and value shown.
    void enterPage();

    StockModel *model() const { return m_model; }
    StoreChk &storeChk() { return m_chk; }

    // -- the page's operations
    void ReChkStoreBtnClick();
    void UpToDateChkClick();
    void UpToDateEDChange();
    void applyFilter();
    // "Print Table" when it may be used: the print action of the main window.
    void printList();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Recomputes (always when force, else only when stale) and shows the result.
    void refresh(bool force);
    void retranslate();

    TDataFormSQL &m_data;
    StoreChk m_chk;
    StockModel *m_model = nullptr;
    std::unique_ptr<Ui::StockPage> m_ui;
};
