#pragma once

// Argument parsing and output cells shared by the qarvel-admin commands that
// print figures.

#include "core/accounts/Money.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace AdminArgs {

// Amounts as the figures are compared: three decimals, '.', no grouping,
// and never "-0.000".
inline QString amount(double value)
{
    return Money::format(value, 3);
}

// A text cell: tabs and line breaks would split the line.
inline QString text(QString value)
{
    value.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return value;
}

// Takes "--name VALUE" / "--name=VALUE" out of args; `found` tells whether
// the option was there at all (a value may be missing).
inline QString take(QStringList &args, const QString &name, bool *found)
{
    *found = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            *found = true;
            const QString value = args.value(i + 1);
            args.remove(i, std::min<qsizetype>(2, args.size() - i));
            return value;
        }
        if (args[i].startsWith(name + u'=')) {
            *found = true;
            const QString value = args[i].mid(name.size() + 1);
            args.remove(i);
            return value;
        }
    }
    return {};
}

inline bool takeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(name) > 0;
}

} // namespace AdminArgs
