#pragma once

#include "core/shell/Companies.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class QWidget;

namespace Ui {
class TOptForm;
}

// The options window: the first numbers of the open year, the general
// options, backup and FTP settings, printer names, the customer display,
// the codes of shop scales, the texts grids show for yes/no values and the
// print-header texts of each company. Showing the window fills its controls
// from the options in memory; "OK" (or Enter) writes them back, saves them
// to the open year database at once and applies them; "Back" closes and
// forgets the changes.
class TOptForm : public QDialog
{
    Q_OBJECT
public:
    explicit TOptForm(QWidget *parent = nullptr);
    ~TOptForm() override;

    // controls <- options
    void fromOptions();
    // options <- controls. A changed first number of a past year is
    // refused (the message is shown) and put back; returns false then.
    bool toOptions();

    // The first sale number may be edited only while somebody is logged
    // in; the advanced buttons are shown only then.
    void setLoggedIn(bool loggedIn);

    // yes text + ";" + no text
    QString yesNoTexts() const;

    // The option keys "OK" writes.
    QStringList optionKeys() const;

    void retranslate();

public slots:
    void OkBtnClick();
    void BackBtnClick();

signals:
    // "OK": the options in memory changed; apply them.
    void applied();
    void dbOptionsRequested();
    void maintainRequested();
    // "Cheques": the main window opens the cheque designer.
    void chequesRequested();
    // "Build Nwe Year": the window has closed; the main window builds.
    void newYearRequested();
    // "Carry the balances over again": the window has closed; the main
    // window carries the closing figures into the latest year again.
    void carryOverRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One control and the option it shows: the kind says how the value
    // travels; a field not saved is only shown (the first numbers but the
    // sale number, which OK checks against the year first).
    struct Field
    {
        enum Kind {
            Text,
            TrimmedText,
            Secret,
            Check,
            Spin,
            Time,
            ComboIndex,
            ComboText,
            ComboData
        };
        QWidget *widget;
        const char *key;
        Kind kind;
        bool saved = true;
        int fallbackNumber = 0; // Spin, ComboData: when no number is stored
        QString fallbackText{}; // Text: when the option is absent (if not null)
    };
    // The controls of the window and their options, for load and save.
    QList<Field> fields() const;
    void loadField(const Field &field);
    void saveField(const Field &field) const;

    void showCompanyHeader(int number);
    void keepCompanyHeader();

    std::unique_ptr<Ui::TOptForm> m_ui;
    QMap<int, Company::Header> m_headers; // as edited, by company number
    int m_shownCompany = 0;               // the company whose texts the edits show
    bool m_firstBillChanged = false;
};
