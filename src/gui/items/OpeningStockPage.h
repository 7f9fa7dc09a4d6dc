#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class OpeningStockDelegate;
class OpeningStockModel;
class QPushButton;
class TDataFormSQL;
struct OpeningStockRow;

namespace Ui {
class OpeningStockPage;
}

// The opening-stock sub-page ("Beginning Inventory") of the opening
// entries page: the grid with its search, import, empty, delete and the
// total, and the adding of items chosen on the codes page.
class OpeningStockPage : public QWidget
{
    Q_OBJECT
public:
    explicit OpeningStockPage(TDataFormSQL &data, QWidget *parent = nullptr);
    ~OpeningStockPage() override;

    // The sub-page becomes active: search emptied, grid read again, the
    // import offered only while there is no row.
    void enterPage();

    OpeningStockModel *model() const { return m_model; }
    // The row under the cursor, nullptr when none.
    const OpeningStockRow *currentRow() const;
    void selectItem(int itemId);
    // Puts the serial numbers of the current row under the grid and their
    // button after the row buttons.
    void placeSerials(QWidget *serials, QPushButton *itemSno);

    // "2 Beginning Inventory" of the codes page: adds the items selected
    // there (in selection order) or, on "Yes To All", every item. The
    // items table is hidden while the rows are added.
    void AddToFGoodBtnClick(const QList<int> &selectedItemIds, QWidget *itemsTable = nullptr);

    // -- the sub-page's operations
    void ImportFGoodBtnClick();
    void EmptyFGoodBtnClick();
    void DelFGoodBtnClick();
    void SumFGoodBtnClick();

signals:
    // Rows were added or removed.
    void openingStockChanged();
    // The grid's current row moved to another item.
    void currentRowChanged();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void reloadGrid();
    void updateImport();
    void updateButtons();
    bool allowEdit();

    TDataFormSQL &m_data;
    OpeningStockModel *m_model = nullptr;
    OpeningStockDelegate *m_delegate = nullptr;
    std::unique_ptr<Ui::OpeningStockPage> m_ui;
};
