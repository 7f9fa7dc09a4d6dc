/*
 * Moves the currency record between a Currency value and the options, one key per field, and gives
 * Money its decimals straight from the options. load starts from a default Currency, so the number
 * and the two flags fall back to the Currency defaults, and save writes the stored() copy. The
 * overloads without an Options argument work on options().
 */
#include "core/accounts/CurrencyOptions.h"

#include "core/accounts/Money.h"
#include "core/shell/Options.h"

namespace {

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

// Blank text gives the fallback; any other text is on only when it equals "True" in any letter
// case, so "true" is on and "1" is off.
bool flag(const Options &o, const char *k, bool fallback)
{
    const QString text = o.text(key(k)).trimmed();
    if (text.isEmpty())
        return fallback;
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace CurrencyOptions {

Currency load(const Options &o)
{
    Currency c;
    c.NameA = o.text(key(CurrencyKeys::NameA));
    c.NameE = o.text(key(CurrencyKeys::NameE));
    c.PartNameA = o.text(key(CurrencyKeys::PartNameA));
    c.PartNameE = o.text(key(CurrencyKeys::PartNameE));
    c.TwoName = o.text(key(CurrencyKeys::TwoName));
    c.TwoPartName = o.text(key(CurrencyKeys::TwoPartName));
    c.ManyName = o.text(key(CurrencyKeys::ManyName));
    c.ManyPartName = o.text(key(CurrencyKeys::ManyPartName));
    c.Parts = o.number(key(CurrencyKeys::Parts), c.Parts);
    c.IsMale = flag(o, CurrencyKeys::IsMale, c.IsMale);
    c.PartsIsMale = flag(o, CurrencyKeys::PartsIsMale, c.PartsIsMale);
    return c;
}

Currency load()
{
    return load(options());
}

void save(const Currency &currency, Options &o)
{
    // Only the cut copy reaches the options; the caller's record stays as it is.
    const Currency c = currency.stored();
    o.setText(key(CurrencyKeys::NameA), c.NameA);
    o.setText(key(CurrencyKeys::NameE), c.NameE);
    o.setText(key(CurrencyKeys::PartNameA), c.PartNameA);
    o.setText(key(CurrencyKeys::PartNameE), c.PartNameE);
    o.setText(key(CurrencyKeys::TwoName), c.TwoName);
    o.setText(key(CurrencyKeys::TwoPartName), c.TwoPartName);
    o.setText(key(CurrencyKeys::ManyName), c.ManyName);
    o.setText(key(CurrencyKeys::ManyPartName), c.ManyPartName);
    o.setNumber(key(CurrencyKeys::Parts), c.Parts);
    o.setOn(key(CurrencyKeys::IsMale), c.IsMale);
    o.setOn(key(CurrencyKeys::PartsIsMale), c.PartsIsMale);
}

void save(const Currency &currency)
{
    save(currency, options());
}

} // namespace CurrencyOptions

// Reads the key itself with 2 as the fallback: a stored 2 gives 2 decimals, any other number gives
// 3.
int Money::decimals()
{
    return decimalsFor(options().number(key(CurrencyKeys::Parts), 2));
}
