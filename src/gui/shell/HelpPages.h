#pragma once

#include <QString>
#include <QUrl>

// Where the help shipped with the program lives: one page per interface
// language, installed beside the program (share/qarvel/help) and compiled
// into the program for when they are not, with an anchor for every page of
// the main window ("page-" and the page's object name) and for the
// sections around them.
namespace HelpPages {

// The help page of a language, at anchor when one is given.
QUrl url(bool arabic, const QString &anchor = QString());
// The anchor of page `page` of the main window (empty for no such page).
QString pageAnchor(int page);

} // namespace HelpPages
