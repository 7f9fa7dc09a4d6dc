#pragma once

#include "core/accounts/CashBook.h"

#include <QString>

class CashPage;
class StatementsPage;
class TDataFormSQL;
class TStoreForm;
class QWidget;

// The cash figures as the main window shows them: "Today Cash" and the
// caption.
namespace CashFigureTexts {

// "Cash   ALL: " + the whole year, an empty line, "Cash Today: " + the day.
QString todayCashMessage(const CashFigures &figures, int decimals);
// The caption cut at its first "."; with `show` the day's and the whole
// year's cash appended after a ".".
QString caption(const QString &title, bool show, const CashFigures &figures, int decimals);

} // namespace CashFigureTexts

// The cash of the open year and of its reference day (today moved into the
// open year). False (reported on parent when given) when it cannot be read.
bool FindCash(TDataFormSQL &data, int openYear, CashFigures *figures, QWidget *parent = nullptr);

// Sets the window's caption: cut at its first "." and, when the option
// asks for it and the user is a manager, the cash figures appended.
void FindCashCaption(QWidget *window, TDataFormSQL &data, int openYear, bool manager);

struct CashPages
{
    CashPage *cash = nullptr;
    StatementsPage *statements = nullptr;
};

// Puts the cash book into page 11 and the statements into page 12 with
// their page work and print, wires "Today Cash" and the cash caption.
CashPages installCashPages(TStoreForm &window);
