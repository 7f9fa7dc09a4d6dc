#pragma once

#include <QList>
#include <QWidget>

#include <memory>

namespace Ui {
class CataloguePage;
class CatalogueCodesTab;
class CatalogueCardTab;
class CatalogueKindsTab;
} // namespace Ui

class CatalogueModel;
class QLabel;
class QPushButton;
class QTableView;
class TDataFormSQL;
class TNewItemForm;
class TStoreForm;

// The codes page: the items table with its search, the card of the
// current item and the item kinds with the import from all.txt.
class CataloguePage : public QWidget
{
    Q_OBJECT
public:
    explicit CataloguePage(TDataFormSQL &data, QWidget *parent = nullptr);
    ~CataloguePage() override;

    // The page becomes active: the list is read again, the search box
    // emptied, and the items table shown (the kinds when there is none).
    void enterPage();

    CatalogueModel *model() const { return m_model; }
    TNewItemForm *editor() const { return m_editor; }
    int currentItemId() const;
    void selectItem(int itemId);
    // What other windows put next to or read from the items table.
    QTableView *itemsGrid() const;
    QPushButton *spreadsheetButton() const;
    bool pricesShown() const;

    // -- the page's operations
    void AddNewItemBtnClick();
    void EditItemBtnClick();
    void DelItemBtnClick();
    void NewKindBtnClick();
    void DeleteKindBtnClick();
    void ImportBTNClick();
    void R1ChkClick();

    // Other parts of the program put their own controls for the items into
    // the button row of the items table, right after the spreadsheet button
    // and in the order given (the row takes them over).
    void addAfterSpreadsheetButton(const QList<QWidget *> &widgets);

signals:
    // Items were added, changed or deleted (the quick keys may follow).
    void itemsChanged();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void connectCodes();
    void updateCount();
    void updateButtons();
    void showCard();
    // The value labels of the card, in the order of its rows.
    QList<QLabel *> cardValues() const;
    void reloadKinds(int selectId = 0);
    int currentKindId() const;
    void subPageChanged(int index);
    void moveTo(int row);

    TDataFormSQL &m_data;
    std::unique_ptr<Ui::CataloguePage> m_ui;
    // The widgets of the three sub-pages.
    const Ui::CatalogueCodesTab *m_codes = nullptr;
    const Ui::CatalogueCardTab *m_card = nullptr;
    const Ui::CatalogueKindsTab *m_kinds = nullptr;
    CatalogueModel *m_model = nullptr;
    TNewItemForm *m_editor = nullptr;
};

// Puts the codes page into page 3 of the main window with its page work;
// other pages reach the item editor through it.
CataloguePage *installCataloguePage(TStoreForm &window);
