#pragma once

#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

// Where the program's windows open and how large they are.
//
// Every managed window fits the available area of its screen (frame and
// title included, wide enough for its title), opens centred on the window
// it belongs to (on the screen when that is not shown) and comes back at the
// size it was left at. The main window opens maximised the first time and
// then as it was left.
//
// The sizes are kept in "windows.ini" of the data folder, written as soon as
// a window is closed or hidden. They belong to the workstation and its
// screen: the year databases are shared by several workstations (and their
// options are only kept for the main company's current year and written at
// exit), a window size is not.
namespace WindowPlace {

// Manages window under key (its object name when key is empty).
void attach(QWidget *window, const QString &key = QString());
// The main window: maximised when nothing is stored, else as it was left.
void attachMain(QWidget *window, const QString &key);

// Fits window into its screen and centres it on its parent now.
void place(QWidget *window);

// The stored size of key (an invalid size when none), and storing one.
QSize storedSize(const QString &key);
void storeSize(const QString &key, const QSize &size, bool maximised = false);
bool storedMaximised(const QString &key);
// The file the sizes are kept in; empty while no data folder is known.
QString storePath();

// Enter or Return pressed in window clicks save (when it is enabled),
// wherever the focus is, except on another push button (which is pressed
// instead) and in a widget that takes Enter itself (a multi-line editor,
// an open list). The focus widget keeps Enter when it accepts the key.
void enterSaves(QWidget *window, QAbstractButton *save);

} // namespace WindowPlace
