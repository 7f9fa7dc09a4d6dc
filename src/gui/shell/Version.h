/*
 * Gives the program's name and its version, which comes from QARVEL_VERSION when the build defines
 * it and is "0.0.0" otherwise.
 */
#pragma once

#include <QString>

#ifndef QARVEL_VERSION
#define QARVEL_VERSION "0.0.0"
#endif

inline QString programName()
{
    return QStringLiteral("Qarvel");
}
inline QString programVersion()
{
    return QStringLiteral(QARVEL_VERSION);
}
