/*
 * Keeps the program's settings in memory as text under normalised option keys, seeded with
 * defaults, and loads and saves them through OptionsStore on the open database. The two secrets
 * live apart from the plain values and are stored in two rows each. A snapshot of what was last
 * loaded or saved lets saveKeys write only the keys changed here. Which keys a database holds
 * depends on what is open: only the current year of the DATA company owns all of them, and any
 * other database keeps only the first-number family.
 */
#include "core/shell/Options.h"

#include "core/accounts/Money.h"
#include "core/data/OptionsStore.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A key with its default text; an empty default still makes contains true, unlike a key missing
// from this table.
struct Default
{
    const char *key;
    const char *value;
};

// The defaults of the settings that have one; every other key starts empty
// until its window gives it a value.
const Default kDefaults[] = {
    {OptKey::FirstBillNo, "1"},
    {OptKey::FirstPriceListNo, "1"},
    {OptKey::FirstToUsNo, "1"},
    {OptKey::FirstFromUsNo, "1"},
    {OptKey::FirstPayNo, "1"},
    {OptKey::FirstCreditNo, "1"},
    {OptKey::FirstIndNo, "1"},
    {OptKey::OAllMoney, "0"},
    {OptKey::OFGood, "0"},
    {OptKey::FirstCash, "0"},
    {OptKey::Zakah, "True"},
    {OptKey::BTUs, "True"},
    {OptKey::BFUs, "True"},
    {OptKey::Ind, "True"},
    {OptKey::EngCode, "True"},
    {OptKey::EngSale, "False"},
    {OptKey::AutoSave, "False"},
    {OptKey::AutoSaveTime, "12:52:40"},
    {OptKey::AutoSavePath, ""},
    {OptKey::AutoSaveExit, "True"},
    {OptKey::AutoSaveKeep, "30"},
    {OptKey::Ftp, "ftp.example.com"},
    {OptKey::FoodMenu, "True"},
    {OptKey::CashInCaption, "False"},
    {OptKey::TopBar, "True"},
    {OptKey::BottomBar, "True"},
    {OptKey::NewCalc, "True"},
    {OptKey::ConfPass, "3"},
    {OptKey::MoreDebitDetail, "True"},
    {OptKey::FrameW, "1"},
    {OptKey::RowH, "20"},
    {OptKey::Preview, "False"},
    {OptKey::PrinterInv, ""},
    {OptKey::PrinterDisplay, ""},
    {OptKey::PrinterBarcode, ""},
    {OptKey::ArEn, "En"},
    {OptKey::ScaleGs1, "False"},
    {OptKey::ScaleGs1Prefix, "20-29"},
    {OptKey::ScaleGs1CodeDigits, "5"},
    {OptKey::ScaleGs1Kind, "0"},
};

// The first numbers and opening totals, which each year database keeps for itself whatever
// database is open.
const char *const kFirstFamily[] = {
    OptKey::FirstBillNo, OptKey::FirstPriceListNo, OptKey::FirstToUsNo, OptKey::FirstFromUsNo,
    OptKey::FirstPayNo,  OptKey::FirstCreditNo,    OptKey::FirstIndNo,  OptKey::OAllMoney,
    OptKey::OFGood,      OptKey::FirstCash};

// Held in m_secrets under these un-normalised names, never in m_values.
const char *const kSecrets[] = {OptKey::FtpUser, OptKey::FtpPassword};

// Every lookup goes through this, so keys that normalise alike name one setting.
QString n(const QString &key)
{
    return OptionsStore::normaliseKey(key);
}

// Matches the two stored rows of a secret, base.TEXT and base.TEXT0, so loading can skip them
// among the plain rows.
bool isSecretRow(const QString &normalisedKey)
{
    for (const char *s : kSecrets) {
        const QString base = n(QString::fromLatin1(s));
        if (normalisedKey == base + QStringLiteral(".TEXT")
            || normalisedKey == base + QStringLiteral(".TEXT0"))
            return true;
    }
    return false;
}

// The secret whose base key is key ("OptForm.ftpPEd"), or null.
const char *secretBase(const QString &key)
{
    for (const char *s : kSecrets)
        if (n(key) == n(QString::fromLatin1(s)))
            return s;
    return nullptr;
}

} // namespace

Options &Options::instance()
{
    static Options o;
    return o;
}

Options::Options()
{
    resetToDefaults();
}

void Options::resetToDefaults()
{
    m_values.clear();
    m_secrets.clear();
    for (const Default &d : kDefaults)
        m_values.insert(n(QString::fromLatin1(d.key)), QString::fromUtf8(d.value));
    // The snapshots start equal to the defaults, so nothing counts as changed until it is set.
    m_loaded = m_values;
    m_loadedSecrets = m_secrets;
}

bool Options::isChanged(const QString &key) const
{
    // A secret compares by presence and value in the secret maps, under its un-normalised name.
    if (const char *secret = secretBase(key)) {
        const QString base = QString::fromLatin1(secret);
        return m_secrets.contains(base) != m_loadedSecrets.contains(base)
            || m_secrets.value(base) != m_loadedSecrets.value(base);
    }
    const QString k = n(key);
    // A key counts as changed when it was added or removed since the snapshot, or when its text
    // differs.
    return m_values.contains(k) != m_loaded.contains(k) || m_values.value(k) != m_loaded.value(k);
}

QString Options::defaultText(const QString &key)
{
    const QString k = n(key);
    // A linear search; a key without a default gives an empty string.
    for (const Default &d : kDefaults)
        if (n(QString::fromLatin1(d.key)) == k)
            return QString::fromUtf8(d.value);
    return {};
}

QString Options::text(const QString &key) const
{
    return m_values.value(n(key));
}

bool Options::isOn(const QString &key) const
{
    // Any text other than True in any case, empty text included, reads as off.
    return text(key).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

int Options::number(const QString &key, int fallback) const
{
    bool ok = false;
    // Surrounding spaces are ignored; " 3 " gives 3, while empty or non-numeric text gives
    // fallback.
    const int v = text(key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

double Options::amount(const QString &key, double fallback) const
{
    double v = 0;
    return readAmount(text(key), &v) ? v : fallback;
}

bool Options::readAmount(const QString &text, double *value)
{
    double v = 0;
    // Rejects text Money cannot parse and amounts beyond Validate::kMaxAmount in either sign;
    // value may be null to only check the text.
    if (!Money::parseTyped(text, &v) || std::abs(v) > Validate::kMaxAmount)
        return false;
    if (value)
        *value = v;
    return true;
}

void Options::setText(const QString &key, const QString &value)
{
    // Changes memory only; nothing reaches the database until a save.
    m_values.insert(n(key), value);
}

void Options::setOn(const QString &key, bool on)
{
    setText(key, on ? QStringLiteral("True") : QStringLiteral("False"));
}

void Options::setNumber(const QString &key, qint64 value)
{
    setText(key, QString::number(value));
}

bool Options::contains(const QString &key) const
{
    return m_values.contains(n(key));
}

int Options::firstNumber(const QString &key) const
{
    // A first number falls back to 1 when it is unset or not a number.
    return number(key, 1);
}

bool Options::isFirstFamily(const QString &key)
{
    const QString k = n(key);
    for (const char *f : kFirstFamily)
        if (n(QString::fromLatin1(f)) == k)
            return true;
    return false;
}

bool Options::ownsAllFamilies()
{
    const AppState &s = appState();
    // True only in the current year of the DATA prefix; the prefix is compared without regard to
    // case.
    return s.CurYear == s.ThisYear
        && s.DataPrefix.compare(QStringLiteral("DATA"), Qt::CaseInsensitive) == 0;
}

Options::Result Options::LoadOptions(TDataFormSQL &data)
{
    Result result;
    OptionsStore store(data);
    bool ok = false;
    // A failed load leaves every value in memory as it was.
    const QHash<QString, QString> rows = store.loadAll(&ok);
    if (!ok) {
        result.ok = false;
        result.message =
            QCoreApplication::translate("Options", "Error in Loading Options-Load Options");
        return result;
    }
    const bool all = ownsAllFamilies();
    // The first numbers and opening totals belong to each year database: one
    // without a row has the default, not the value of the year open before.
    for (const char *f : kFirstFamily) {
        // Filling the family before the row loop lets the stored rows overwrite these defaults.
        const QString k = n(QString::fromLatin1(f));
        if (!rows.contains(k))
            m_values.insert(k, defaultText(k));
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // Secret rows never enter m_values, so they are never written back as plain text.
        if (isSecretRow(it.key()))
            continue;
        // Any other database supplies only its first-number family; its other rows are ignored and
        // memory keeps the values it already held.
        if (all || isFirstFamily(it.key()))
            m_values.insert(it.key(), it.value());
    }
    if (all) {
        for (const char *s : kSecrets) {
            const QString base = n(QString::fromLatin1(s));
            const QString head = rows.value(base + QStringLiteral(".TEXT"));
            // Only a secret with a TEXT row is loaded; a missing TEXT0 row passes an empty second
            // part.
            if (rows.contains(base + QStringLiteral(".TEXT")))
                m_secrets.insert(
                    QString::fromLatin1(s),
                    OptionsStore::decodeSecret(head, rows.value(base + QStringLiteral(".TEXT0"))));
        }
    }
    // The snapshot is taken after loading, so every loaded value counts as unchanged.
    m_loaded = m_values;
    m_loadedSecrets = m_secrets;
    return result;
}

Options::Result Options::SaveOptions(TDataFormSQL &data)
{
    QStringList keys;
    // Every key in memory plus both secrets; saveKeys then skips the unchanged ones and the ones
    // this database does not keep.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        keys << it.key();
    for (const char *s : kSecrets)
        keys << QString::fromLatin1(s);
    Result result = saveKeys(data, keys);
    // Settings the open database does not keep are no failure of a full save.
    result.notKept.clear();
    return result;
}

Options::Result Options::saveKeys(TDataFormSQL &data, const QStringList &keys)
{
    Result result;
    OptionsStore store(data);
    const bool all = ownsAllFamilies();
    QStringList failed;
    QStringList written;
    QString error;
    // All writes of one save share a transaction, which is committed only when every row was
    // saved.
    TTransaction transaction(data);
    for (const QString &key : keys) {
        const char *secret = secretBase(key);
        // Outside the owning database, the secrets and every key outside the first-number family
        // are left out and reported in notKept.
        if (!all && (secret || !isFirstFamily(key))) {
            result.notKept << key;
            continue;
        }
        if (!secret && !contains(key))
            continue; // never given a value: a missing row keeps the default
        // A key this workstation left as it was loaded is not written: another
        // workstation may have changed it since.
        if (!isChanged(key))
            continue;
        written << key;
        // A secret is saved with saveSecret under its own name, with its value from m_secrets.
        const bool ok = secret ? store.saveSecret(QString::fromLatin1(secret),
                                                  m_secrets.value(QString::fromLatin1(secret)))
                               : store.save(key, text(key));
        if (!ok) {
            failed << key;
            error = store.lastErrorText();
        }
    }
    // A failed commit marks every key passed in as failed, not only those written, and reports the
    // connection's error.
    if (failed.isEmpty() && !transaction.commit()) {
        failed = keys;
        error = data.lastErrorText();
    }
    // The snapshot follows only a fully committed save, so after a failure the same keys still
    // count as changed and a later save writes them again.
    if (failed.isEmpty()) {
        for (const QString &key : std::as_const(written)) {
            if (const char *secret = secretBase(key)) {
                const QString base = QString::fromLatin1(secret);
                m_loadedSecrets.insert(base, m_secrets.value(base));
            } else {
                m_loaded.insert(n(key), text(key));
            }
        }
    }
    if (!failed.isEmpty()) {
        // The message lists the failed keys and then the last store or commit error; keys A and B
        // give "A, B" on the first line.
        result.ok = false;
        result.message =
            QCoreApplication::translate("Options", "The settings could not be saved: %1\n%2")
                .arg(failed.join(QStringLiteral(", ")), error);
    }
    return result;
}
