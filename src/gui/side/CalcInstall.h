#pragma once

class TCalcForm;
class TStoreForm;

// The calculator of the main window: the calculator action (Alt+S) and the
// top bar's calculator button open it over the field the user is in.
TCalcForm *installCalculator(TStoreForm &window);
