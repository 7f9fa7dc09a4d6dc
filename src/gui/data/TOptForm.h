#pragma once

#include "core/shell/Companies.h"

#include <QDialog>
#include <QMap>

#include <memory>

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

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showCompanyHeader(int number);
    void keepCompanyHeader();

    std::unique_ptr<Ui::TOptForm> m_ui;
    QMap<int, Company::Header> m_headers; // as edited, by company number
    int m_shownCompany = 0;               // the company whose texts the edits show
    bool m_firstBillChanged = false;
};
