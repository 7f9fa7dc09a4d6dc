#pragma once

#include "core/data/TDataFormSQL.h"
#include "tools/DataGenerator.h"

#include <QString>
#include <QtGlobal>

// A small generated shop, for the tests that need data of every kind.
namespace SmallShop {

inline bool generate(TDataFormSQL &data, int items, int accounts, int lines, int vouchers, int seed)
{
    DataGeneratorOptions o;
    o.items = items;
    o.accounts = accounts;
    o.lines = lines;
    o.vouchers = vouchers;
    o.seed = seed;
    QString error;
    const bool ok = DataGenerator(data, o).run(&error);
    if (!ok)
        qWarning("generation failed: %s", qPrintable(error));
    return ok;
}

} // namespace SmallShop
