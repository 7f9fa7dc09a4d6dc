#pragma once

#include <QObject>
#include <QPointer>

class PageAppearance;
class TChequeForm;
class TDataFormSQL;
class TOptForm;
class TStoreForm;

// The options in the main window: loading, applying and saving them, the
// options window and the appearance of the pages. The main window owns it.
class OptionsControl : public QObject
{
    Q_OBJECT
public:
    OptionsControl(TStoreForm &window, TDataFormSQL &data);

    // Loads the options of the open year database and applies them.
    bool LoadOptions();
    // The invoice print design from the options in memory.
    void loadPrintDesign();
    // Writes dbOptions.txt and saves the options into the open database.
    bool SaveOptions();
    // Applies the options in memory to the window (bars, grids, pages).
    void applyOptions();

    TOptForm *optForm() const { return m_optForm; }
    // The cheque designer, once it has been opened.
    TChequeForm *chequeForm() const;
    PageAppearance &appearance() const { return *m_appearance; }

signals:
    // The options in memory were loaded or changed and have been applied.
    void applied();

private:
    void showOptForm();
    void dataMaintain();
    void showChequeForm();

    TStoreForm &m_window;
    TDataFormSQL &m_data;
    TOptForm *m_optForm = nullptr;
    QPointer<TChequeForm> m_chequeForm;
    PageAppearance *m_appearance = nullptr;
};
