#pragma once

#include <QString>

#include <optional>
#include <vector>

class TDataFormSQL;

// The kind and size a sale line shows beside its item.
struct PosItemDetails
{
    QString kind;
    QString size;
};

// One item of the menu the customer's screen shows: the items on the
// quick keys, by key.
struct PosMenuItem
{
    int key = 0;
    QString description;
    double rate = 0;
    QString note;
};

// What the sale screen and the customer's screen read of the catalogue
// besides the scan itself.
class PosItems
{
public:
    explicit PosItems(TDataFormSQL &data);

    // Kind name and size of an item (trimmed); nothing when the item does
    // not exist or the reading failed.
    std::optional<PosItemDetails> details(int itemId) const;
    // The price of the item with exactly this code; nothing when there is
    // no such item, it has no price or the reading failed.
    std::optional<double> rateOfCode(const QString &code) const;
    // The items on a quick key, in the order of their keys. ok (if given)
    // tells whether the reading succeeded.
    std::vector<PosMenuItem> menu(bool *ok = nullptr) const;

private:
    TDataFormSQL &m_data;
};
