// libFuzzer targets for the texts the program reads from outside: stored
// passwords, scale labels, item files, document-line files, the label
// settings file, cheque layouts, the connection settings file and the header
// of a backup file. One source, one target per parser (the
// parser is chosen at compile time by QARVEL_FUZZ_PARSER).
//
// Each target feeds the bytes to its parser and checks what must hold
// whatever the input: no crash, no sanitizer report, and where the parser
// has a writer, that what it read writes back into a text it reads the same.

#include "core/accounts/ChequeLayout.h"
#include "core/data/Backup.h"
#include "core/data/DbSettings.h"
#include "core/data/SchemaDef.h"
#include "core/data/TextCodec.h"
#include "core/documents/ItemClipboard.h"
#include "core/items/ItemImport.h"
#include "core/items/Labels.h"
#include "core/pos/ScaleCode.h"
#include "core/shell/Password.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Prints the broken rule with the input and aborts, which libFuzzer records as a crash and saves
// the input.
[[noreturn]] void failed(const char *what, const QString &input)
{
    std::fprintf(stderr, "%s\ninput: %s\n", what, input.toUtf8().constData());
    std::abort();
}

// Invalid UTF-8 bytes become replacement characters, so each parser also sees such text.
QString utf8(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A damaged stored password must decode to an empty text; one that decodes must come back
// unchanged after encoding and decoding again.
[[maybe_unused]] void password(const uint8_t *data, size_t size)
{
    const QString stored = utf8(data, size);
    bool ok = true;
    const QString plain = Password::Decode(stored, &ok);
    if (!ok && !plain.isEmpty())
        failed("a damaged stored password decodes to something", stored);
    if (ok && Password::Decode(Password::Encode(plain)) != plain)
        failed("a decoded password does not survive a round trip", stored);
}

// The first two bytes set up the rule and the rest is the label text. For example, data[0] = 17
// gives 1 + 17 % 9 = 9 code digits, and data[1] = 3 picks price with 3 decimals.
[[maybe_unused]] void scaleLabel(const uint8_t *data, size_t size)
{
    if (size < 2)
        return;
    ScaleCode::Rule rule;
    rule.enabled = true;
    rule.prefixes = {20, 21, 22, 28};
    rule.codeDigits = 1 + data[0] % 9;
    rule.kind = (data[1] & 1) ? ScaleCode::Kind::Price : ScaleCode::Kind::Weight;
    rule.decimals = (data[1] & 2) ? 3 : 2;
    const QString text = utf8(data + 2, size - 2);
    const ScaleCode::Label label = ScaleCode::read(text, rule);
    if (label.status == ScaleCode::Label::Read) {
        // A label that reads must give a finite weight and price, neither below 0.
        if (!std::isfinite(label.weight) || !std::isfinite(label.price) || label.weight < 0
            || label.price < 0)
            failed("a scale label reads as a value out of range", text);
        // The item code must have 1 to 9 characters; 9 is the most codeDigits can be.
        if (label.itemCode.isEmpty() || label.itemCode.size() > 9)
            failed("a scale label reads as an item code of a wrong length", text);
    }
    // The label text is also fed in as a prefix list; the result is discarded, and only a crash or
    // a sanitizer report counts.
    ScaleCode::Rule::parsePrefixes(text);
}

// The evidence-based decoder must give text for any file holding more than byte order marks, must
// agree with the plain decoder on valid UTF-8, and must name a line within the file whenever it
// cannot read.
[[maybe_unused]] void itemFile(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TextCodec::Decoded decoded = TextCodec::decodeOnEvidence(bytes);
    const QString &text = decoded.text;
    // Byte order marks alone are no text.
    if (text.isEmpty() && !QByteArray(bytes).replace("\xEF\xBB\xBF", "").isEmpty())
        failed("a non-empty item file decodes to nothing", text);
    if (decoded.ok() && decoded.encoding == TextCodec::Decoded::Encoding::Utf8
        && text != TextCodec::decode(bytes))
        failed("a valid UTF-8 item file is decoded unlike other text files", text);
    // A file with n newlines has n + 1 lines, so badLine is 0 when there is no bad line and 1 to n
    // + 1 otherwise.
    if (decoded.badLine < 0 || decoded.badLine > bytes.count('\n') + 1)
        failed("the line of a stray byte lies outside the file", text);
    if (!decoded.ok() && decoded.badLine == 0)
        failed("an item file that cannot be read names no line", text);
}

// Lines read from a file must come back as the same number of items after writing them out and
// reading them again; the items themselves are not compared.
[[maybe_unused]] void documentLines(const uint8_t *data, size_t size)
{
    const QString text =
        TextCodec::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList lines = text.split(QLatin1Char('\n'));
    int ignored = 0;
    QString error;
    const auto read = ItemClipboard::fromText(lines, &ignored, &error);
    if (!read)
        return;
    // The lines left over must be fewer than one item's worth.
    if (ignored < 0 || ignored >= ItemClipboard::kLinesPerItem)
        failed("a count of ignored lines out of range", text);
    const auto again = ItemClipboard::fromText(ItemClipboard::toText(*read));
    if (!again || again->size() != read->size())
        failed("document lines do not survive a round trip", text);
}

// Settings read from lines must write lines that read again into settings that write the very same
// lines.
[[maybe_unused]] void labelSettings(const uint8_t *data, size_t size)
{
    const QStringList lines = utf8(data, size).split(QLatin1Char('\n'));
    Labels::Settings settings;
    if (!settings.fromLines(lines))
        return;
    Labels::Settings again;
    // On failure the lines are joined with '|' so the message shows the input on one line.
    if (!again.fromLines(settings.lines()) || again.lines() != settings.lines())
        failed("label settings do not survive a round trip", lines.join(u'|'));
}

// A failed read must leave the layout as it was and give a reason; a successful read must write a
// text that reads back and writes the same again.
[[maybe_unused]] void chequeLayout(const uint8_t *data, size_t size)
{
    const QString text = utf8(data, size);
    ChequeLayout layout = ChequeLayout::defaults();
    const ChequeLayout before = layout;
    QString error;
    if (!ChequeLayout::read(text, layout, &error)) {
        if (!(layout == before))
            failed("a cheque layout that cannot be read changed the layout", text);
        if (error.isEmpty())
            failed("a cheque layout that cannot be read gave no reason", text);
        return;
    }
    ChequeLayout again = ChequeLayout::defaults();
    if (!ChequeLayout::read(layout.toText(), again) || again.toText() != layout.toText())
        failed("a cheque layout does not survive a round trip", text);
}

// Settings a damaged file must leave as they are.
DbSettings keptSettings()
{
    // Values a file is unlikely to hold, so a read that wrongly changed them shows up.
    DbSettings s;
    s.server = QStringLiteral("kept.example:7000");
    s.user = QStringLiteral("keeper");
    s.password = QStringLiteral("kept");
    return s;
}

bool sameSettings(const DbSettings &a, const DbSettings &b)
{
    return a.server == b.server && a.user == b.user && a.password == b.password;
}

// Any bytes must read as a file, either damaged or read. A damaged file leaves the settings
// untouched and gives a reason. A file that reads gives a server with a port from 1 to 65535, and
// its written bytes read back to the same server, user and password.
[[maybe_unused]] void dbOptions(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    // Percent-encoding keeps control and non-ASCII bytes printable in the message, while blanks,
    // colons and brackets stay as they are.
    const QString shown = QString::fromLatin1(bytes.toPercentEncoding(" :[]"));
    DbSettings settings = keptSettings();
    QString problem;
    const DbSettings::LoadResult result = settings.fromBytes(bytes, &problem);
    if (result == DbSettings::LoadResult::Missing)
        failed("the bytes of a settings file read as no file", shown);
    if (result == DbSettings::LoadResult::Damaged) {
        if (problem.isEmpty())
            failed("a damaged settings file gives no reason", shown);
        if (!sameSettings(settings, keptSettings()))
            failed("a damaged settings file changed the settings", shown);
        return;
    }
    if (!settings.serverValid() || settings.port() < 1 || settings.port() > 65535)
        failed("a settings file read names a server without a usable port", shown);
    // Whatever the program reads it can write, and reads the same again.
    QString error;
    const std::optional<QByteArray> written = settings.toBytes(&error);
    if (!written)
        failed(qPrintable(QStringLiteral("settings read from a file cannot be saved: ") + error),
               shown);
    DbSettings again = keptSettings();
    // A different server before the second read shows that the written bytes really set it.
    again.server = QStringLiteral("other.example");
    if (again.fromBytes(*written, &problem) != DbSettings::LoadResult::Read
        || !sameSettings(again, settings))
        failed("saved settings do not read back as they were", shown);
}

// A header taken as valid must name a known format, a schema no newer than the program's, and a
// database matching the name pattern. Its payload must run exactly to the end of the file and
// match its SHA-256, and the header must read back the same when written again.
[[maybe_unused]] void backupHeader(const uint8_t *data, size_t size)
{
    QByteArray bytes = bytesOf(data, size);
    // Only the first 1024 bytes go into messages.
    const QString shown = QString::fromLatin1(bytes.left(1024).toPercentEncoding(" =-"));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    // check sets this to where the payload starts.
    qint64 start = -1;
    const YearBackup::Result result = YearBackup::check(in, QStringLiteral("fuzz.bak"), &start);
    if (!result.ok) {
        if (result.error.isEmpty())
            failed("a backup file refused gives no reason", shown);
        return;
    }
    const YearBackup::Header &header = result.header;
    // Letters, digits and underscores, 1 to 64 of them.
    static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (header.format < 1 || header.format > YearBackup::kFormatVersion)
        failed("a backup of an unknown format is taken", shown);
    if (header.schemaVersion < 0 || header.schemaVersion > Schema::currentVersion())
        failed("a backup of a schema out of range is taken", shown);
    if (!nameRe.match(header.database).hasMatch())
        failed("a backup of a database with an unsafe name is taken", shown);
    // For example, start 200 with payloadLength 50 must make a file of exactly 250 bytes.
    if (start <= 0 || header.payloadLength <= 0 || start + header.payloadLength != bytes.size())
        failed("a backup's payload is not where its header says", shown);
    const QByteArray payload = bytes.mid(start);
    // The header's checksum is compared as lowercase hex text.
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex() != header.sha256)
        failed("a backup with a wrong checksum is taken", shown);
    // The header as the program writes it reads back as the same header.
    QByteArray rewritten = YearBackup::headerText(header) + payload;
    QBuffer again(&rewritten);
    again.open(QIODevice::ReadOnly);
    // No start is asked for this time; only the header fields are compared.
    const YearBackup::Result reread = YearBackup::check(again, QStringLiteral("again.bak"));
    const YearBackup::Header &h = reread.header;
    if (!reread.ok || h.format != header.format || h.engine != header.engine
        || h.database != header.database || h.schemaVersion != header.schemaVersion
        || h.payloadLength != header.payloadLength || h.sha256 != header.sha256)
        failed("a backup header does not survive a round trip", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Expands to the one chosen target; [[maybe_unused]] keeps the other targets from drawing
    // warnings.
    QARVEL_FUZZ_PARSER(data, size);
    return 0;
}
