/*
 * Imports items from a file or a byte buffer into CodeTb inside one transaction. importFile only
 * opens the file and hands its bytes to importBytes. importBytes decodes the text, splits it into
 * lines, checks each line's kind, code and description, skips codes already present and inserts
 * the rest. Any refusal returns through refuse before commit is reached. Both entry points first
 * ask ChangeGuard whether the open year may change.
 */
#include "core/items/ItemImport.h"

#include "core/data/TDataFormSQL.h"
#include "core/data/TextCodec.h"
#include "core/data/Validate.h"
#include "core/items/StockChanges.h"
#include "core/shell/ChangeGuard.h"

#include <QCoreApplication>
#include <QFile>

ItemImport::ItemImport(TDataFormSQL &data)
    : m_data(data)
{ }

// A separator is added only when the folder is non-empty and ends in neither slash. So "data"
// gives "data/all.txt", and an empty folder gives the bare file name.
QString ItemImport::pathIn(const QString &dataDir)
{
    QString dir = dataDir;
    if (!dir.isEmpty() && !dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir + fileName();
}

QString ItemImport::Result::encodingNote() const
{
    // An empty encoding means the bytes were never decoded, because the year or the file was
    // refused, so there is no note.
    if (encoding.isEmpty())
        return {};
    return QCoreApplication::translate("ItemImport", "The file was read as %1 text.").arg(encoding);
}

ItemImport::Result ItemImport::importFile(const QString &path)
{
    Result r;
    // The year is checked before the file is even opened; importBytes checks again because it can
    // also be called directly.
    if (!yearAllowsImport(&r))
        return r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.message = QStringLiteral("Can not open %1: %2").arg(path, file.errorString());
        return r;
    }
    return importBytes(file.readAll());
}

bool ItemImport::yearAllowsImport(Result *r)
{
    // A past year is read-only, whoever imports into it.
    return ChangeGuard::yearAllowsChange([r](const QString &message) { r->message = message; });
}

ItemImport::Result ItemImport::importBytes(const QByteArray &bytes)
{
    Result r;
    if (!yearAllowsImport(&r))
        return r;
    const TextCodec::Decoded decoded = TextCodec::decodeOnEvidence(bytes);
    if (!decoded.ok()) {
        // Nothing is imported from a file whose text is not known for sure.
        r.errorLine = decoded.badLine;
        r.message = decoded.encoding == TextCodec::Decoded::Encoding::Utf8
            ? QCoreApplication::translate(
                  "ItemImport",
                  "Line %1 holds bytes that are not UTF-8, while the rest of the file is "
                  "UTF-8 text. Nothing was imported: save the file again as UTF-8.")
                  .arg(decoded.badLine)
            : QCoreApplication::translate(
                  "ItemImport",
                  "The file is neither UTF-8 nor Windows-1256 (Arabic) text; the first "
                  "byte that is not UTF-8 is on line %1. Nothing was imported.")
                  .arg(decoded.badLine);
        return r;
    }
    r.encoding = decoded.encodingName();
    // Splitting on '\n' leaves any '\r' of CRLF files on each line; the loop chops it.
    QStringList lines = decoded.text.split(u'\n');
    // A final line feed ends the last line; it does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The counts before and after the commit give reallyAdded, independent of how many inserts
    // were sent.
    const auto count = [this] {
        return m_data.scalar(QStringLiteral(R"(SELECT count(*) FROM "CodeTb")")).toInt();
    };
    const int before = count();

    // The whole file is one transaction: a line that is refused leaves the
    // catalogue as it was, and the message names that line and why.
    const auto refuse = [&r](int lineNo, const QString &message) {
        r.errorLine = lineNo;
        r.message =
            message + u'\n' + QCoreApplication::translate("ItemImport", "Nothing was imported.");
        // The counts are zeroed because nothing of this file stays added after a refusal.
        r.mustBeAdded = 0;
        r.reallyAdded = 0;
        return r;
    };
    TTransaction all(m_data);
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int lineNo = i + 1;
        // Example: "A12;Cable 2m;3" gives first 3 and second 12, so the code is "A12", the
        // description "Cable 2m" and the kind text "3". The kind text takes the rest of the line,
        // so "A;B;3;x" fails the kind check.
        const qsizetype first = line.indexOf(u';');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u';', first + 1);
        const QString code = first < 0 ? line.trimmed() : line.left(first).trimmed();
        const QString description = first < 0 ? QString()
            : second < 0                      ? line.mid(first + 1).trimmed()
                                              : line.mid(first + 1, second - first - 1).trimmed();
        const QString kindText = second < 0 ? QString() : line.mid(second + 1).trimmed();

        bool isInt = false;
        const int kind = kindText.toInt(&isInt);
        QVariant found;
        if (isInt)
            found = m_data.scalar(
                QStringLiteral(R"(SELECT "ItemKindID" FROM "ItemKind" WHERE "ItemKindID" = ?)"),
                {kind});
        // The kind is checked first. An empty line, or one without two semicolons, has no kind
        // text and is reported as a kind error.
        if (!isInt || !found.isValid() || found.isNull())
            return refuse(lineNo, QStringLiteral("Error in Item Kind, Line: %1").arg(lineNo));
        if (code.isEmpty() || description.isEmpty())
            return refuse(lineNo, QStringLiteral("Error in Line: %1").arg(lineNo));
        // A code or a description the columns cannot hold is refused like
        // an empty one, with the reason.
        QString why = Validate::code(code, QStringLiteral("CodeTb"), QStringLiteral("ItemCode"),
                                     QCoreApplication::translate("ItemImport", "The item code"));
        if (why.isEmpty())
            why =
                Validate::text(description, QStringLiteral("CodeTb"), QStringLiteral("Description"),
                               QCoreApplication::translate("ItemImport", "The description"));
        if (!why.isEmpty())
            return refuse(lineNo, QStringLiteral("Error in Line: %1").arg(lineNo) + u'\n' + why);
        // Every line that passes the checks is counted here, including a duplicate that the next
        // step skips.
        ++r.mustBeAdded;
        // A code the catalogue has already (from before or from an earlier
        // line) is left out; the report shows the difference.
        bool asked = false;
        const QVariant same =
            m_data.scalar(QStringLiteral(R"(SELECT "ItemID" FROM "CodeTb" WHERE "ItemCode" = ?)"),
                          {code}, &asked);
        // When the lookup itself fails, asked is false; the insert below is not tried and the line
        // is refused with the database error.
        if (asked && same.isValid() && !same.isNull())
            continue;
        if (!asked
            || !m_data.DoSqlNEW(
                QStringLiteral(
                    R"(INSERT INTO "CodeTb" ("ItemCode","Description","Kind") VALUES (?,?,?))"),
                {code, description, kind}))
            return refuse(lineNo,
                          QStringLiteral("Error in Line: %1").arg(lineNo) + u'\n'
                              + m_data.lastErrorText());
    }
    // A failed commit names no line, so errorLine is 0.
    if (!all.commit())
        return refuse(0,
                      QCoreApplication::translate("ItemImport", "The items could not be stored: %1")
                          .arg(m_data.lastErrorText()));
    r.reallyAdded = count() - before;
    // Other parts are told of stock changes only when the item count actually grew.
    if (r.reallyAdded > 0)
        StockChanges::post();
    r.completed = true;
    r.message =
        QStringLiteral("Must Be Added: %1   Really Added:%2").arg(r.mustBeAdded).arg(r.reallyAdded);
    return r;
}
