/*
 * Copies a document's lines into ClipLine values that carry the item by its code, keeps them in
 * one list for the running program, pastes them into another document, and converts them to and
 * from the text kept in .inv files, six strings per line. A copy goes through copyLines and then
 * setCurrent or toText and writeFile. A paste goes through current, or readFile and fromText, and
 * then paste. Parsing and paste both check the values with Validate before anything is stored.
 * Paste then writes the lines, any items it had to create and the new total in one transaction.
 */
#include "core/documents/ItemClipboard.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/TextCodec.h"
#include "core/data/Validate.h"
#include "core/documents/Documents.h"
#include "core/items/Catalogue.h"
#include "core/items/StockChanges.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QSqlQuery>

#include <cmath>

namespace {

// Table names come from the document kind and cannot be bound as parameters, so they are quoted
// for the current SQL engine here.
QString q(const QString &identifier)
{
    return SqlDialect::quote(identifier);
}

QList<ClipLine> &clipboard()
{
    // A function-local static, so there is one clipboard per running program. It is empty until
    // setCurrent is first called and is lost when the program ends.
    static QList<ClipLine> lines;
    return lines;
}

QString numberText(double value)
{
    // Gives the shortest text that reads back as the same double, with '.' as the separator
    // whatever the locale. For example, 2.5 gives "2.5" and 1e20 gives "1e+20", which number()
    // parses back unchanged.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A number as this program writes it, or as a workstation with a decimal
// comma did.
std::optional<double> number(const QString &textIn)
{
    const QString text = textIn.trimmed();
    bool ok = false;
    // Example: "2,5" fails the C-locale parse, has one comma and no dot, so it is retried as "2.5"
    // and gives 2.5. "1,2,3" has two commas and is not retried, so it gives nullopt.
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok && text.count(u',') == 1 && !text.contains(u'.'))
        value = QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok);
    // Spellings of infinity or NaN may parse but are refused here, so no non-finite value reaches
    // a document line.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool setError(QString *error, const QString &text)
{
    // The pointer is optional. The function always returns false, so failure paths can end with
    // return setError(...).
    if (error)
        *error = text;
    return false;
}

QString lineTable(DocKind kind, bool products)
{
    const DocumentKind &k = DocumentKinds::get(kind);
    // Products lines go to the kind's separate product table only when the kind names one;
    // otherwise both grids share lineTable.
    return products && !k.outLineTable.isEmpty() ? k.outLineTable : k.lineTable;
}

} // namespace

// ------------------------------------------------------------------ copy

QList<ClipLine> ItemClipboard::copyLines(TDataFormSQL &data, DocKind kind, int invId, bool products,
                                         QString *error)
{
    QList<ClipLine> out;
    bool ok = false;
    // Joining CodeTb carries each item by its code rather than its ItemID. Ordering by line ID
    // gives the grid order. The inner join drops any line whose ItemID has no CodeTb row.
    QSqlQuery query =
        data.exec(QStringLiteral(
                      R"(SELECT C."ItemCode", C."Description", C."IsService", L."Quantity", )"
                      R"(L."Rate1", L."Note" FROM %1 L JOIN "CodeTb" C ON C."ItemID" = L."ItemID" )"
                      R"(WHERE L."InvID"=? ORDER BY L."ID")")
                      .arg(q(lineTable(kind, products))),
                  {invId}, &ok);
    if (!ok) {
        setError(error, data.lastErrorText());
        return {};
    }
    while (query.next()) {
        ClipLine l;
        // The code and description are trimmed, but the note is kept exactly as stored.
        l.ItemCode = query.value(0).toString().trimmed();
        l.Description = query.value(1).toString().trimmed();
        l.IsService = query.value(2).toBool();
        l.Quantity = query.value(3).toDouble();
        l.Rate1 = query.value(4).toDouble();
        l.Note = query.value(5).toString();
        out << l;
    }
    // The error is cleared only on success, so a caller that reuses one error string sees no stale
    // message.
    if (error)
        error->clear();
    return out;
}

QList<ClipLine> ItemClipboard::current()
{
    return clipboard();
}

void ItemClipboard::setCurrent(const QList<ClipLine> &lines)
{
    clipboard() = lines;
}

// ----------------------------------------------------------------- paste

bool ItemClipboard::paste(TDataFormSQL &data, DocKind kind, int invId, const QList<ClipLine> &lines,
                          bool products, PasteReport *report, QString *error)
{
    // The report is reset first, so a failed paste leaves the caller's report empty rather than
    // half filled.
    PasteReport done;
    if (report)
        *report = done;
    if (lines.isEmpty())
        return true;
    const DocumentKind &k = DocumentKinds::get(kind);
    const QString table = lineTable(kind, products);

    // Values the tables cannot hold are refused before anything is written,
    // the same on every engine.
    for (int i = 0; i < lines.size(); ++i) {
        const ClipLine &l = lines[i];
        const QString code = l.ItemCode.trimmed();
        QString why = Validate::code(code, QStringLiteral("CodeTb"), QStringLiteral("ItemCode"),
                                     QCoreApplication::translate("ItemClipboard", "The item code"));
        if (why.isEmpty())
            why = Validate::text(l.Note, table, QStringLiteral("Note"),
                                 QCoreApplication::translate("ItemClipboard", "The note"));
        if (why.isEmpty())
            why = Validate::documentLine(l.Quantity, l.Rate1, table);
        if (!why.isEmpty())
            return setError(
                error,
                QCoreApplication::translate("ItemClipboard", "Line %1: %2").arg(i + 1).arg(why));
    }

    bool ok = false;
    // ok separates a count of 0 (the document is missing) from a failed query, whose engine text
    // is reported instead.
    if (data.scalar(
                QStringLiteral(R"(SELECT count(*) FROM %1 WHERE "InvID"=?)").arg(q(k.headerTable)),
                {invId}, &ok)
            .toInt()
        == 0)
        return setError(
            error,
            ok ? QCoreApplication::translate("ItemClipboard", "The document %1 does not exist.")
                     .arg(invId)
               : data.lastErrorText());

    // Everything below runs inside tx, and every early return happens before commit. As the class
    // comment promises, nothing of a failed paste is kept.
    TTransaction tx(data);
    for (int i = 0; i < lines.size(); ++i) {
        const ClipLine &l = lines[i];
        const QString code = l.ItemCode.trimmed();
        // The lookup uses the trimmed code inside the transaction. An item created for an earlier
        // line of the same paste is therefore found here and is not created twice.
        QVariant itemId = data.scalar(
            QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode"=?)"), {code}, &ok);
        if (!ok)
            return setError(error, data.lastErrorText());
        if (itemId.isNull() || !itemId.isValid()) {
            // The item is created in the first kind, so that the catalogue
            // lists it.
            if (done.kindId == 0) {
                const ItemKindRow first = Catalogue(data).firstKind();
                if (first.id == 0)
                    return setError(
                        error,
                        QCoreApplication::translate(
                            "ItemClipboard",
                            "The item %1 is not in this database and there is no item kind to "
                            "create it in. Add an item kind first.")
                            .arg(code));
                done.kindId = first.id;
                done.kindName = first.name;
            }
            // Only created items need their description checked, because items that already exist
            // keep the description already stored.
            const QString description = l.Description.trimmed();
            const QString why =
                Validate::text(description, QStringLiteral("CodeTb"), QStringLiteral("Description"),
                               QCoreApplication::translate("ItemClipboard", "The description"));
            if (!why.isEmpty())
                return setError(error,
                                QCoreApplication::translate("ItemClipboard", "Line %1: %2")
                                    .arg(i + 1)
                                    .arg(why));
            // RETURNING gives the new ItemID directly. finish() releases the query before the next
            // statement runs on the same connection.
            QSqlQuery created = data.exec(
                QStringLiteral(R"(INSERT INTO "CodeTb" ("ItemCode","Description","IsService",)"
                               R"("Kind") VALUES (?,?,?,?) RETURNING "ItemID")"),
                {code, description, data.boolValue(l.IsService), done.kindId}, &ok);
            if (!ok || !created.next())
                return setError(error, data.lastErrorText());
            itemId = created.value(0);
            created.finish();
            done.createdCodes << code;
        }
        // Only the rate is rounded to Money::decimals(); the quantity is stored as copied. The new
        // line is appended after the document's existing lines.
        if (!data.DoSqlNEW(
                QStringLiteral(R"(INSERT INTO %1 ("InvID","ItemID","Quantity","Rate1","Note") )"
                               R"(VALUES (?,?,?,?,?))")
                    .arg(q(table)),
                {invId, itemId, l.Quantity, Money::round(l.Rate1, Money::decimals()), l.Note}))
            return setError(error, data.lastErrorText());
        ++done.lines;
    }
    Documents documents(data, kind);
    // The products grid has no total, so FindSumP runs only for ordinary lines. Because it runs
    // before commit, the lines and the new total are stored together or not at all.
    if ((!products && !documents.FindSumP(invId)) || !tx.commit())
        return setError(error, data.lastErrorText());
    // Stock changes are posted only after a successful commit, and only when the kind moves stock
    // or new items now exist in the catalogue.
    if (k.movesStock || !done.createdCodes.isEmpty())
        StockChanges::post();
    if (report)
        *report = done;
    return true;
}

// ------------------------------------------------------------------ text

QStringList ItemClipboard::toText(const QList<ClipLine> &lines)
{
    QStringList text;
    // Each ClipLine becomes six strings in a fixed order, and fromText reads them back in the same
    // order.
    text.reserve(lines.size() * kLinesPerItem);
    for (const ClipLine &l : lines)
        text << l.ItemCode << l.Description
             << (l.IsService ? QStringLiteral("True") : QStringLiteral("False"))
             << numberText(l.Quantity) << numberText(l.Rate1) << l.Note;
    return text;
}

std::optional<QList<ClipLine>> ItemClipboard::fromText(const QStringList &text, int *ignoredLines,
                                                       QString *error)
{
    // Integer division drops a partial group. For example, 14 strings give 2 items and 2 ignored
    // lines.
    const qsizetype groups = text.size() / kLinesPerItem;
    if (ignoredLines)
        *ignoredLines = int(text.size() - groups * kLinesPerItem);
    QList<ClipLine> out;
    out.reserve(groups);
    for (qsizetype g = 0; g < groups; ++g) {
        const qsizetype at = g * kLinesPerItem;
        ClipLine l;
        l.ItemCode = text[at].trimmed();
        l.Description = text[at + 1];
        // "true" in any letter case marks a service. Any other text, including an empty one, means
        // the item is not a service.
        l.IsService = text[at + 2].trimmed().toUpper() == QLatin1String("TRUE");
        const auto quantity = number(text[at + 3]);
        const auto rate = number(text[at + 4]);
        if (!quantity || !rate) {
            setError(error,
                     QCoreApplication::translate(
                         "ItemClipboard", "Line %1 (item %2): the %3 \"%4\" is not a number.")
                         .arg(at + (quantity ? 5 : 4))
                         .arg(l.ItemCode,
                              quantity ? QCoreApplication::translate("ItemClipboard", "rate")
                                       : QCoreApplication::translate("ItemClipboard", "quantity"),
                              quantity ? text[at + 4] : text[at + 3]));
            return std::nullopt;
        }
        // Values no document line can hold (1e308, a negative quantity at a
        // negative rate) are refused here, with the line of the quantity.
        const QString why = Validate::documentLine(*quantity, *rate, QStringLiteral("InvOne"));
        if (!why.isEmpty()) {
            setError(error,
                     QCoreApplication::translate("ItemClipboard", "Line %1 (item %2): %3")
                         .arg(at + 4)
                         .arg(l.ItemCode, why));
            return std::nullopt;
        }
        l.Quantity = *quantity;
        l.Rate1 = *rate;
        // The description and note keep their spaces; only the code is trimmed.
        l.Note = text[at + 5];
        out << l;
    }
    return out;
}

// ----------------------------------------------------------------- files

bool ItemClipboard::writeFile(const QString &path, const QList<ClipLine> &lines, QString *error)
{
    QString text;
    for (const QString &line : toText(lines))
        text += line + QStringLiteral("\r\n");
    // encodeCp1256 gives nothing when a character has no Windows-1256 byte, and the same text is
    // then written as UTF-8.
    const std::optional<QByteArray> cp1256 = TextCodec::encodeCp1256(text);
    const QByteArray bytes = cp1256 ? *cp1256 : text.toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return setError(error,
                        QCoreApplication::translate("ItemClipboard", "Can not write %1: %2")
                            .arg(path, file.errorString()));
    return true;
}

std::optional<QList<ClipLine>> ItemClipboard::readFile(const QString &path, QString *error,
                                                       int *ignoredLines)
{
    if (ignoredLines)
        *ignoredLines = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error,
                 QCoreApplication::translate("ItemClipboard", "Can not open %1: %2")
                     .arg(path, file.errorString()));
        return std::nullopt;
    }
    // Splitting on LF and then chopping a trailing CR reads both CRLF and LF files.
    QStringList text = TextCodec::decode(file.readAll()).split(u'\n');
    // The line end of the last line starts no further line.
    if (!text.isEmpty() && text.last().isEmpty())
        text.removeLast();
    for (QString &line : text)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return fromText(text, ignoredLines, error);
}

QString ItemClipboard::ignoredLinesText(int ignoredLines)
{
    // Zero or a negative count gives an empty text, so callers show the message only when it is
    // not empty.
    if (ignoredLines <= 0)
        return {};
    return QCoreApplication::translate(
               "ItemClipboard",
               "Lines left over at the end of the file: %1. They make no whole item "
               "(six lines each) and were not pasted.")
        .arg(ignoredLines);
}
