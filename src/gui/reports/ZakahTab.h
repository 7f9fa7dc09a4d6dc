#pragma once

#include "core/reports/Zakah.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ZakahTab;
}

class Session;
class TDataFormSQL;
class TNoteForm;

// The zakah sheet of the open year: the cash of the whole year, the rise
// or fall of the stock value, what others owe the business and what it
// owes, the bad debts the user types, the base and the zakah of 2.5 %
// turned from the lunar to the solar year.
class ZakahTab : public QWidget
{
    Q_OBJECT
public:
    ZakahTab(TDataFormSQL &data, Session &session, QWidget *parent = nullptr);
    ~ZakahTab() override;

    // The tab's caption.
    static QString title();

    // Reads the books and shows the sheet. A failure is reported and
    // leaves the figures empty.
    bool compute();

    const ZakahFigures &figures() const { return m_figures; }
    // How many times the sheet was computed since the tab was made.
    int computations() const { return m_computations; }
    // The window of the note on when to compute the zakah (made on first use).
    TNoteForm *noteForm() const { return m_note; }

public slots:
    void showNote();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showFigures();
    void badDebtsEdited();

    TDataFormSQL &m_data;
    Session &m_session;
    std::unique_ptr<Ui::ZakahTab> m_ui;
    ZakahFigures m_figures;
    bool m_shown = false; // figures to show (computed and not failed)
    bool m_stale = false; // the bad debts changed since
    int m_computations = 0;
    TNoteForm *m_note = nullptr;
};
