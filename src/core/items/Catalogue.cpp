/*
 * Keeps the item catalogue: the item kinds in ItemKind and the items in CodeTb, with lookups,
 * input checks, saving, deleting and the paged and searched lists. Queries go through the data
 * module's exec, scalar or DoSqlNEW with bound values. Where a method stores a failure, the text
 * goes to m_error, and the ok flag is cleared where the method takes one. Deletions run the usage
 * check and the delete in one transaction, then decide the outcome by whether the row is still
 * there, and reset the identity seed after a deletion. A successful item save or delete is
 * announced through StockChanges::post, and user-facing texts are picked by text() from the Arabic
 * setting.
 */
#include "core/items/Catalogue.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/items/StockChanges.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

#include <cmath>

namespace {

const QString kLf = QStringLiteral("\n\r");

// Example: " 12 " gives 12; "", "12a" and "1.5" give a null of type Int, so the column receives
// NULL rather than 0.
QVariant intOrNull(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? QVariant(value) : QVariant(QMetaType(QMetaType::Int));
}

// Text of a fixed-width column without the padding some engines add.
QString fixed(const QVariant &v)
{
    QString s = v.toString();
    qsizetype n = s.size();
    // Only trailing spaces are cut and leading ones stay: "Box   " becomes "Box". squeeze then
    // drops the capacity left over by the cut.
    while (n > 0 && s[n - 1] == u' ')
        --n;
    if (n < s.size()) {
        s.truncate(n);
        s.squeeze();
    }
    return s;
}

// The ten columns are read by position 0 to 9 in readRows. The inner join leaves out an item whose
// Kind has no ItemKind row; itemCount uses the same join, so the count matches the lists.
const char kRowSelect[] =
    R"(SELECT C."ItemID", C."ItemCode", C."Description", C."Location", IK."ItemKind", C."ISize",)"
    R"( C."NotLes", C."Rate", C."IsService", C."OfCount")"
    R"( FROM "CodeTb" C JOIN "ItemKind" IK ON C."Kind" = IK."ItemKindID")";

} // namespace

Catalogue::Catalogue(TDataFormSQL &data)
    : m_data(data)
{ }

QString Catalogue::text(const char *english, const QString &arabic)
{
    // The Arabic text is used whenever the application is set to Arabic; the English text is read
    // as UTF-8.
    return appState().IsArabic ? arabic : QString::fromUtf8(english);
}

QString Catalogue::text(const char *english, const char *arabic)
{
    return text(english, QString::fromUtf8(arabic));
}

const QStringList &Catalogue::lineTables()
{
    // These tables hold lines that point at an item by ItemID; isItemUsed checks each of them
    // before an item may be deleted.
    static const QStringList t{QStringLiteral("InvOne"),   QStringLiteral("SaleOne"),
                               QStringLiteral("PListOne"), QStringLiteral("BToUsOne"),
                               QStringLiteral("BFrUsOne"), QStringLiteral("IndInTB"),
                               QStringLiteral("IndOutTB")};
    return t;
}

// -- kinds ---------------------------------------------------------------

QList<ItemKindRow> Catalogue::kinds(bool *ok) const
{
    QList<ItemKindRow> out;
    bool good = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "ItemKindID", "ItemKind" FROM "ItemKind" ORDER BY "ItemKindID")"),
        {}, &good);
    // Rows are read only when the query ran; on failure the list is empty and the error text is
    // kept.
    while (good && q.next())
        out.append({q.value(0).toInt(), fixed(q.value(1))});
    if (!good)
        m_error = m_data.lastErrorText();
    if (ok)
        *ok = good;
    return out;
}

int Catalogue::kindCount() const
{
    // There is no ok flag: a failed query yields an invalid value, which toInt turns into 0.
    return m_data.scalar(QStringLiteral(R"(SELECT count(*) FROM "ItemKind")")).toInt();
}

ItemKindRow Catalogue::firstKind() const
{
    const QVariant id =
        m_data.scalar(QStringLiteral(R"(SELECT min("ItemKindID") FROM "ItemKind")"));
    // min over an empty table is NULL, which gives a default row.
    if (id.isNull() || !id.isValid())
        return {};
    return {id.toInt(), kindName(id.toInt())};
}

QString Catalogue::kindName(int kindId) const
{
    // An unknown kind or a failed read gives an empty name.
    return fixed(m_data.scalar(
        QStringLiteral(R"(SELECT "ItemKind" FROM "ItemKind" WHERE "ItemKindID" = ?)"), {kindId}));
}

Catalogue::KindOutcome Catalogue::addKind(const QString &nameIn)
{
    KindOutcome out;
    const QString name = nameIn.trimmed();
    // A blank name is refused before the database is asked.
    if (name.isEmpty()) {
        out.result = KindResult::Empty;
        return out;
    }
    // A non-empty message from Validate::text ends the add, leaving the outcome's result at its
    // default.
    out.message = Validate::text(name, QStringLiteral("ItemKind"), QStringLiteral("ItemKind"),
                                 QCoreApplication::translate("Catalogue", "The kind's name"));
    if (!out.message.isEmpty())
        return out; // KindResult::Failed
    bool ok = false;
    const QVariant existing = m_data.scalar(
        QStringLiteral(R"(SELECT "ItemKindID" FROM "ItemKind" WHERE "ItemKind" = ?)"), {name}, &ok);
    // A failed lookup stops the add, so nothing is inserted while the duplicate check could not
    // run.
    if (!ok) {
        out.message = text("Error ", "خطأ، لم تتم العملية");
        m_error = m_data.lastErrorText();
        return out;
    }
    // The exact trimmed name is already there: its ID comes back with the message, and nothing is
    // inserted.
    if (existing.isValid() && !existing.isNull()) {
        out.result = KindResult::Exists;
        out.kindId = existing.toInt();
        QString quoted = name;
        quoted.replace(u'\'', QStringLiteral("''"));
        out.message = u'\'' + quoted + u'\'' + kLf + QStringLiteral("is already in the table");
        return out;
    }
    // RETURNING hands back the new ID in the same statement; a missing row counts as a failure.
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(INSERT INTO "ItemKind" ("ItemKind") VALUES (?) RETURNING "ItemKindID")"),
        {name}, &ok);
    if (!ok || !q.next()) {
        m_error = m_data.lastErrorText();
        out.message = text("Error ", "خطأ، لم تتم العملية");
        return out;
    }
    out.result = KindResult::Added;
    out.kindId = q.value(0).toInt();
    return out;
}

QString Catalogue::deleteKindQuestion(const QString &name)
{
    return text("Are you sure to delete the KIND:", "هل أنت متأكد أنك تريد حذف نوع العنصر: ") + kLf
        + u' ' + name + QStringLiteral(" ?");
}

Catalogue::KindOutcome Catalogue::deleteKind(int kindId)
{
    KindOutcome out;
    out.kindId = kindId;
    // The name is read before the delete, since the message needs it and the row may be gone
    // afterwards.
    const QString name = kindName(kindId);
    {
        // The usage check and the delete share one transaction. The delete runs only when no
        // CodeTb row uses the kind, and the commit only when both steps succeeded.
        TTransaction tx(m_data);
        bool ok = false;
        const QVariant used = m_data.scalar(
            QStringLiteral(R"(SELECT 1 FROM "CodeTb" WHERE "Kind" = ?)") + SqlDialect::limit(1),
            {kindId}, &ok);
        if (ok && !(used.isValid() && !used.isNull()))
            ok = m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "ItemKind" WHERE "ItemKindID" = ?)"),
                                 {kindId});
        if (ok)
            tx.commit();
    }
    // The outcome follows whether the kind row is still there, not the steps above: gone means
    // Deleted, still there means InUse, and a failed check means Failed.
    bool ok = false;
    const QVariant still = m_data.scalar(
        QStringLiteral(R"(SELECT "ItemKindID" FROM "ItemKind" WHERE "ItemKindID" = ?)"), {kindId},
        &ok);
    if (ok && (!still.isValid() || still.isNull())) {
        // The ItemKindID seed is reset only once the row is confirmed gone.
        m_data.ResetSeed(QStringLiteral("ItemKindID"), QStringLiteral("ItemKind"), 1);
        out.result = KindResult::Deleted;
        return out;
    }
    out.result = ok ? KindResult::InUse : KindResult::Failed;
    out.message = name + kLf + QStringLiteral("This Kind can not be deleted ") + kLf
        + QStringLiteral(" One Item Code is related to this Kind ");
    return out;
}

// -- items ---------------------------------------------------------------

bool Catalogue::codeExists(const QString &code, int exceptId) const
{
    // exceptId leaves one item out, so an item being edited does not collide with its own code.
    const QVariant id = m_data.scalar(
        QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode" = ? AND "ItemID" <> ?)"),
        {code, exceptId});
    return id.isValid() && !id.isNull();
}

bool Catalogue::canSave(const QString &code, bool inserting) const
{
    // A blank code is never saveable; for an existing item no duplicate check is made here.
    if (code.trimmed().isEmpty())
        return false;
    return !inserting || !codeExists(code.trimmed());
}

Catalogue::SaveOutcome Catalogue::checkItem(const ItemInput &in) const
{
    SaveOutcome out;
    // Each refusal records the field to focus and the message, and returns a copy of out whose ok
    // stays false.
    const auto refuse = [&out](Field field, const QString &message) {
        out.field = field;
        out.message = message;
        return out;
    };
    const bool inserting = in.itemId == 0;
    // An empty message: the window keeps Save unavailable instead of showing an error.
    if (!canSave(in.code, inserting))
        return refuse(Field::Code, QString()); // Save is not offered
    const QString count = in.ofCount.trimmed();
    // A part count, when given, must be a whole number.
    if (!count.isEmpty() && intOrNull(count).isNull())
        return refuse(Field::PartCount, QStringLiteral("Error in Part Count"));
    bool isNumber = true;
    const QString rate = in.rate.trimmed();
    // An empty rate counts as 0 and leaves isNumber true.
    const double rateValue = rate.isEmpty() ? 0 : rate.toDouble(&isNumber);
    // "nan" and "inf" read as numbers but are none.
    if (!isNumber || !std::isfinite(rateValue))
        return refuse(Field::Rate, text("Error in Rate", "خطأ- المبلغ غير صحيح"));
    // 0 passes; only negative rates are refused here.
    if (rateValue < 0)
        return refuse(
            Field::Rate,
            text("Error the Rate must be positive >0", "خطأ- المبلغ يجب أن يكون موجباً>0"));
    if (const QString why =
            Validate::number(rateValue, QStringLiteral("CodeTb"), QStringLiteral("Rate"),
                             QCoreApplication::translate("Catalogue", "The price"));
        !why.isEmpty())
        return refuse(Field::Rate, why);
    const QString min = in.notLes.trimmed();
    // isNumber is still true from the rate check when the minimum is empty, so an empty minimum
    // passes as 0.
    const double minValue = min.isEmpty() ? 0 : min.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(minValue))
        return refuse(Field::Min, text("Error in No", "خطأ- العدد غير صحيح"));
    if (minValue < 0)
        return refuse(Field::Min,
                      text("Error the No. must be positive >0", "خطأ- العدد يجب أن يكون موجباً>0"));
    if (const QString why =
            Validate::number(minValue, QStringLiteral("CodeTb"), QStringLiteral("NotLes"),
                             QCoreApplication::translate("Catalogue", "The minimum"));
        !why.isEmpty())
        return refuse(Field::Min, why);
    const QString key = in.qkbNo.trimmed();
    if (!key.isEmpty()) {
        bool isInt = false;
        const int k = key.toInt(&isInt);
        // Quick keys run from 1 to 24: "0", "25" or "a" are refused, and an empty field leaves the
        // item without a key.
        if (!isInt || k < 1 || k > 24)
            return refuse(
                Field::QuickKey,
                text("Error , KB No in 1..24 empty", "خطأ- رقم المفتاح من 1 إلى 24 فقط أو فارغ"));
        // The key must be free among all other items; a new item has itemId 0, so the query
        // compares it with the existing items.
        const QVariant other = m_data.scalar(
            QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemID" <> ? AND "QkbNo" = ?)"),
            {in.itemId, k});
        if (other.isValid() && !other.isNull())
            return refuse(Field::QuickKey,
                          text("Error , KB No. Is Used", "خطأ- رقم المفتاح مستخدم سابقاً"));
    }
    // A new item needs a kind; an edit may leave it unchosen.
    if (inserting && in.kind <= 0)
        return refuse(Field::Kind, text("Error in Kind", "خطأ- يجب اختيار نوع"));
    // The texts as the columns hold them (the window's fields are as long).
    const QString table = QStringLiteral("CodeTb");
    QString why = Validate::code(in.code.trimmed(), table, QStringLiteral("ItemCode"),
                                 QCoreApplication::translate("Catalogue", "The item code"));
    // Each text field is paired with its column and its untranslated label; QT_TRANSLATE_NOOP only
    // marks the label for translation, and translate is called when a message is built.
    const struct
    {
        const QString &value;
        const char *column;
        const char *what;
    } texts[] = {{in.description, "Description", QT_TRANSLATE_NOOP("Catalogue", "The description")},
                 {in.location, "Location", QT_TRANSLATE_NOOP("Catalogue", "The location")},
                 {in.size, "ISize", QT_TRANSLATE_NOOP("Catalogue", "The size")},
                 {in.note, "Note", QT_TRANSLATE_NOOP("Catalogue", "The note")}};
    // The first failing field's message is kept, and no later field is checked.
    for (const auto &t : texts)
        if (why.isEmpty())
            why = Validate::text(t.value, table, QLatin1String(t.column),
                                 QCoreApplication::translate("Catalogue", t.what));
    if (!why.isEmpty())
        return refuse(Field::None, why);
    out.ok = true;
    return out;
}

Catalogue::SaveOutcome Catalogue::saveItem(const ItemInput &in)
{
    // The same checks run again here, so a direct call cannot save input that checkItem refuses.
    SaveOutcome out = checkItem(in);
    if (!out.ok)
        return out;
    const QString rate = in.rate.trimmed();
    const QString min = in.notLes.trimmed();
    const QString key = in.qkbNo.trimmed();
    // The values follow the INSERT column list. The rate is rounded to the money decimals, while
    // the minimum is stored as typed. An empty quick key, or a count or linked item that is not a
    // whole number, becomes a typed NULL.
    QVariantList values{in.code.trimmed(),
                        in.location,
                        in.size,
                        rate.isEmpty() ? 0.0 : Money::round(rate.toDouble(), Money::decimals()),
                        min.isEmpty() ? 0.0 : min.toDouble(),
                        in.note,
                        m_data.boolValue(in.isService),
                        in.kind,
                        in.description,
                        key.isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(key.toInt()),
                        intOrNull(in.ofCount),
                        intOrNull(in.ofItemId)};
    bool ok = false;
    if (in.itemId == 0) {
        QSqlQuery q = m_data.exec(
            QStringLiteral(
                R"(INSERT INTO "CodeTb" ("ItemCode","Location","ISize","Rate","NotLes","Note","IsService",)"
                R"("Kind","Description","QkbNo","OfCount","OfItemId") VALUES (?,?,?,?,?,?,?,?,?,?,?,?))"
                R"( RETURNING "ItemID")"),
            values, &ok);
        // A missing RETURNING row counts as a failure.
        ok = ok && q.next();
        if (ok)
            out.itemId = q.value(0).toInt();
    } else {
        // The UPDATE binds its own list in SET order: in.kind twice for the two placeholders of
        // the CASE, values[7] not used, and itemId last for the WHERE.
        values << in.itemId;
        // The code of an existing item stays; a kind left unchosen keeps the item's kind.
        ok = m_data.DoSqlNEW(
            QStringLiteral(
                R"(UPDATE "CodeTb" SET "ItemCode"=?,"Location"=?,"ISize"=?,"Rate"=?,"NotLes"=?,"Note"=?,)"
                R"("IsService"=?,"Kind"=CASE WHEN ? > 0 THEN ? ELSE "Kind" END,"Description"=?,"QkbNo"=?,)"
                R"("OfCount"=?,"OfItemId"=? WHERE "ItemID"=?)"),
            {values[0], values[1], values[2], values[3], values[4], values[5], values[6], in.kind,
             in.kind, values[8], values[9], values[10], values[11], in.itemId});
        out.itemId = in.itemId;
    }
    if (!ok) {
        m_error = m_data.lastErrorText();
        out.ok = false;
        out.message = text("Error ", "خطأ، لم تتم العملية");
        return out;
    }
    // Announced only after a successful write.
    StockChanges::post();
    return out;
}

bool Catalogue::item(int itemId, CatalogueItem *out) const
{
    bool ok = false;
    // The LEFT JOIN keeps an item whose kind row is missing; its kind name is then empty.
    QSqlQuery q = m_data.exec(
        QStringLiteral(
            R"(SELECT C."ItemID", C."ItemCode", C."Description", C."Kind", IK."ItemKind", C."Location",)"
            R"( C."ISize", C."Rate", C."NotLes", C."Note", C."IsService", C."QkbNo", C."OfCount", C."OfItemId")"
            R"( FROM "CodeTb" C LEFT JOIN "ItemKind" IK ON C."Kind" = IK."ItemKindID" WHERE C."ItemID" = ?)"),
        {itemId}, &ok);
    // On failure, or when there is no such item, out is left untouched.
    if (!ok || !q.next())
        return false;
    out->itemId = q.value(0).toInt();
    out->code = fixed(q.value(1));
    out->description = fixed(q.value(2));
    out->kind = q.value(3).toInt();
    out->kindName = fixed(q.value(4));
    out->location = q.value(5).toString();
    out->size = fixed(q.value(6));
    out->rate = q.value(7).toDouble();
    out->notLes = q.value(8).toDouble();
    out->note = q.value(9).toString();
    out->isService = q.value(10).toBool();
    // A NULL key, count or linked item becomes an invalid QVariant, so callers can tell "none"
    // from 0.
    out->qkbNo = q.value(11).isNull() ? QVariant() : QVariant(q.value(11).toInt());
    out->ofCount = q.value(12).isNull() ? QVariant() : QVariant(q.value(12).toInt());
    out->ofItemId = q.value(13).isNull() ? QVariant() : QVariant(q.value(13).toInt());
    return true;
}

bool Catalogue::codeAndDescription(int itemId, QString *code, QString *description) const
{
    bool ok = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "ItemCode", "Description" FROM "CodeTb" WHERE "ItemID" = ?)"),
        {itemId}, &ok);
    // On failure the outputs are left as they were.
    if (!ok || !q.next())
        return false;
    *code = fixed(q.value(0));
    *description = fixed(q.value(1));
    return true;
}

QString Catalogue::deleteItemQuestion(const QString &code, const QString &description)
{
    return text("Are you sure to delete the item:", "هل أنت متأكد أنك تريد حذف العنصر: ") + kLf
        + u' ' + code + kLf + description + QStringLiteral(" ?");
}

bool Catalogue::isItemUsed(int itemId) const
{
    // One SELECT per referencing table, joined by UNION ALL inside a single EXISTS.
    QStringList parts;
    for (const QString &t : lineTables())
        parts << QStringLiteral(R"(SELECT 1 FROM %1 WHERE "ItemID" = ?)").arg(SqlDialect::quote(t));
    // The condition "ItemID" <> "OfItemId" means an item whose OfItemId is its own ID does not
    // block its own deletion.
    parts << QStringLiteral(R"(SELECT 1 FROM "FGood" WHERE "ItemId" = ?)")
          << QStringLiteral(
                 R"(SELECT 1 FROM "CodeTb" WHERE "OfItemId" = ? AND "ItemID" <> "OfItemId")");
    // Claim is checked only in a database that has that table.
    if (m_data.TableExists(QStringLiteral("Claim")))
        parts << QStringLiteral(R"(SELECT 1 FROM "Claim" WHERE "ItemId" = ?)");
    QVariantList values;
    // Every part has exactly one placeholder, so itemId is bound once per part: nine values, or
    // ten with Claim (seven line tables, FGood, CodeTb, Claim).
    for (int i = 0; i < parts.size(); ++i)
        values << itemId;
    bool ok = false;
    const QVariant hit = m_data.scalar(
        QStringLiteral("SELECT 1 WHERE EXISTS (%1)").arg(parts.join(QStringLiteral(" UNION ALL "))),
        values, &ok);
    // When the question cannot be answered the item counts as used.
    return !ok || (hit.isValid() && !hit.isNull());
}

Catalogue::DeleteOutcome Catalogue::deleteItem(int itemId)
{
    DeleteOutcome out;
    QString code, description;
    // Read before the delete for the message; the result is not checked, so for a missing item
    // both stay empty.
    codeAndDescription(itemId, &code, &description);
    {
        // The check and the delete share one transaction, committed only when the item is unused
        // and the delete succeeded.
        TTransaction tx(m_data);
        if (!isItemUsed(itemId)
            && m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "CodeTb" WHERE "ItemID" = ?)"),
                               {itemId}))
            tx.commit();
    }
    bool ok = false;
    const QVariant still = m_data.scalar(
        QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemID" = ?)"), {itemId}, &ok);
    // As with kinds, the existence check decides. When the item is gone, the seed is reset and the
    // change announced. Otherwise the "related" message is returned, whatever stopped the delete.
    if (ok && (!still.isValid() || still.isNull())) {
        m_data.ResetSeed(QStringLiteral("ItemID"), QStringLiteral("CodeTb"), 1);
        StockChanges::post();
        out.deleted = true;
        return out;
    }
    out.message = code + kLf + QStringLiteral("This Item can not be deleted ") + kLf
        + QStringLiteral(" Invoice/F. Goods is related with this Item ");
    return out;
}

int Catalogue::itemCount() const
{
    return m_data
        .scalar(QStringLiteral(
            R"(SELECT count(*) FROM "CodeTb" C JOIN "ItemKind" IK ON C."Kind" = IK."ItemKindID")"))
        .toInt();
}

std::vector<CatalogueRow> Catalogue::readRows(const QString &where, const QVariantList &values,
                                              const QString &tail, bool *ok, int reserve) const
{
    std::vector<CatalogueRow> rows;
    // Space is reserved only when the caller knows the page size.
    if (reserve > 0)
        rows.reserve(size_t(reserve));
    QSqlQuery q(m_data.database());
    // Rows are read once, in order, so the query need not keep them for moving back.
    q.setForwardOnly(true);
    const bool good = m_data.DoSql(q, QString::fromLatin1(kRowSelect) + where + tail, values);
    if (!good)
        m_error = m_data.lastErrorText();
    if (ok)
        *ok = good;
    // Kind names and locations repeat: keep one shared copy of each.
    QHash<QString, QString> shared;
    // The cache holds at most 4096 distinct values, and past that new strings are returned
    // unshared. A hit returns the stored QString, which shares its data through Qt's implicit
    // sharing.
    const auto share = [&shared](const QString &s) {
        auto it = shared.constFind(s);
        if (it != shared.constEnd())
            return *it;
        if (shared.size() < 4096)
            shared.insert(s, s);
        return s;
    };
    while (good && q.next()) {
        CatalogueRow r;
        r.itemId = q.value(0).toInt();
        r.code = fixed(q.value(1));
        r.description = fixed(q.value(2));
        r.location = share(q.value(3).toString());
        r.kindName = share(fixed(q.value(4)));
        r.size = share(fixed(q.value(5)));
        r.notLes = q.value(6).toDouble();
        r.rate = q.value(7).toDouble();
        r.isService = q.value(8).toBool();
        const QVariant count = q.value(9);
        // hasOfCount tells a NULL part count from a stored 0.
        r.hasOfCount = !count.isNull();
        r.ofCount = count.toInt();
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<CatalogueRow> Catalogue::search(const QString &fragment, bool *ok) const
{
    // An empty fragment lists every item by code.
    if (fragment.isEmpty())
        return readRows(QString(), {}, QStringLiteral(R"( ORDER BY C."ItemCode")"), ok);
    // The fragment is lowered and compared with each lowered column, so the search ignores case;
    // the same pattern fills all four placeholders, with '!' as the LIKE escape character.
    const QString pattern = SqlDialect::likePattern(fragment.toLower());
    return readRows(
        QStringLiteral(
            R"( WHERE lower(C."ItemCode") LIKE ? ESCAPE '!' OR lower(C."Description") LIKE ? ESCAPE '!')"
            R"( OR lower(IK."ItemKind") LIKE ? ESCAPE '!' OR lower(C."Location") LIKE ? ESCAPE '!')"),
        {pattern, pattern, pattern, pattern}, QStringLiteral(R"( ORDER BY C."ItemCode")"), ok);
}

std::vector<CatalogueRow> Catalogue::rowsAfter(const QString &afterCode, int limit, bool *ok) const
{
    // Paging by key: each page starts after the last code of the page before, in code order, with
    // at most limit rows.
    const QString tail = QStringLiteral(R"( ORDER BY C."ItemCode")") + SqlDialect::limit(limit);
    // Only a null afterCode starts from the top; an empty non-null string takes the WHERE branch
    // with "> ''".
    if (afterCode.isNull())
        return readRows(QString(), {}, tail, ok, limit);
    return readRows(QStringLiteral(R"( WHERE C."ItemCode" > ?)"), {afterCode}, tail, ok, limit);
}

bool Catalogue::row(int itemId, CatalogueRow *out) const
{
    bool ok = false;
    std::vector<CatalogueRow> rows =
        readRows(QStringLiteral(R"( WHERE C."ItemID" = ?)"), {itemId}, QString(), &ok);
    // False on a failed read or an unknown ItemID; out is left untouched then.
    if (!ok || rows.empty())
        return false;
    *out = std::move(rows.front());
    return true;
}

std::vector<QuickKeyItem> Catalogue::quickKeyItems(bool *ok) const
{
    std::vector<QuickKeyItem> items;
    bool done = false;
    // "QkbNo" > 0 also leaves out items without a key, as NULL fails the comparison.
    QSqlQuery q =
        m_data.exec(QStringLiteral(R"(SELECT "QkbNo", "Description", "Rate" FROM "CodeTb" )"
                                   R"(WHERE "QkbNo" > 0 ORDER BY "QkbNo", "ItemID")"),
                    {}, &done);
    while (done && q.next())
        items.push_back(
            {q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toDouble()});
    if (ok)
        *ok = done;
    return items;
}

QString Catalogue::quickKeyCode(int key) const
{
    bool ok = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "ItemCode" FROM "CodeTb" WHERE "QkbNo"=? ORDER BY "ItemID")"),
        {key}, &ok);
    // When several items share a key the lowest ItemID wins; no item or a failed query gives an
    // empty code.
    return ok && q.next() ? q.value(0).toString().trimmed() : QString();
}
