#pragma once

#include "core/documents/Preparation.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PrepPage;
}

class DocumentsPage;
class PrepWatcher;
class QTableWidget;
class Session;
class TDataFormSQL;
class TStoreForm;

// Page 13: sales followed through preparation and hand-over. The waiting
// sales with the lines of the selected one, the prepared and the delivered
// sales side by side; the buttons between them move the selected sale
// forward (not in a past year), or back behind the change guard; each move
// is announced to the other workstations. The lists follow the hour window
// and are read again on entering the page, on "Refresh" and whenever
// another workstation prints a sale or moves one (while someone is logged
// in).
class PrepPage : public QWidget
{
    Q_OBJECT
public:
    PrepPage(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~PrepPage() override;

    // The lists as last read, and the rules behind them (the customer's
    // order screen reads its orders with the same window).
    Preparation &preparation() { return m_prep; }
    const QList<PrepSale> &waitingSales() const { return m_waiting; }
    const QList<PrepSale> &preparedSales() const { return m_prepared; }
    const QList<PrepSale> &deliveredSales() const { return m_delivered; }
    PrepWatcher &watcher() const { return *m_watcher; }

    // The selected sale of each list; 0 when none.
    int selectedWaiting() const;
    int selectedPrepared() const;
    int selectedDelivered() const;

    // Reads the lists again with the current hour window, keeping the
    // selected sales where they are still listed.
    void refresh();

    // The moves of the buttons.
    void PrepareBtnClick();
    void UndoPrepareBtnClick();
    void DeleverBtnClick();
    void UndoDeleverBtnClick();

signals:
    // The lists were read again.
    void listsChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Reads the lists and selects these sales where listed (else the first).
    void reload(int waiting, int prepared, int delivered);
    void fillSales(QTableWidget *grid, const QList<PrepSale> &sales, int keep, bool full,
                   bool delivered);
    void showItems();
    void showFailure(const QString &text);
    void followSession();
    static int selectedIn(const QTableWidget *grid);

    std::unique_ptr<Ui::PrepPage> m_ui;
    TDataFormSQL &m_data;
    Session &m_session;
    Preparation m_prep;
    PrepWatcher *m_watcher = nullptr;
    QList<PrepSale> m_waiting;
    QList<PrepSale> m_prepared;
    QList<PrepSale> m_delivered;
    QString m_failure; // the last reading's failure, shown on the page
};

// Puts the preparation page into page 13: entering it shows the sales kind
// on the documents page (which stays where it is) and reads the lists.
PrepPage *installPrepPage(TStoreForm &window, DocumentsPage &documents);
