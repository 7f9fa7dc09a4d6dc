#include "core/data/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

namespace {

// The length of the valid UTF-8 sequence at `at` (1 for ASCII), 0 when the
// byte there starts none (overlong forms, surrogates and values beyond
// U+10FFFF included).
int utf8Sequence(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return uchar(bytes.at(i)); };
    const uchar b = byte(at);
    if (b < 0x80)
        return 1;
    int length = 0;
    char32_t min = 0;
    char32_t value = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        min = 0x80;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        min = 0x800;
        value = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        min = 0x10000;
        value = b & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const uchar c = byte(at + i);
        if ((c & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (c & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

// Characters a Windows-1256 text is made of besides ASCII: letters, marks
// and the punctuation people type. Misread UTF-8 brings mostly other signs
// (currency, section, degree, dagger...).
bool plausibleIn1256(QChar c)
{
    if (c.isLetter() || c.isMark())
        return true;
    switch (c.unicode()) {
    case 0x00A0: // no-break space
    case 0x00AB: // guillemets
    case 0x00BB:
    case 0x00D7: // multiplication and division signs
    case 0x00F7:
    case 0x060C: // Arabic comma, semicolon and question mark
    case 0x061B:
    case 0x061F:
    case 0x200C: // joiners and direction marks
    case 0x200D:
    case 0x200E:
    case 0x200F:
    case 0x2013: // dashes, quotes, ellipsis
    case 0x2014:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2026:
        return true;
    default:
        return false;
    }
}

int lineOf(const QByteArray &bytes, qsizetype at)
{
    return int(bytes.left(at).count('\n')) + 1;
}

} // namespace

QString Decoded::encodingName() const
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Windows1256:
        return QStringLiteral("Windows-1256");
    case Encoding::Unknown:
        break;
    }
    return QStringLiteral("?");
}

Decoded decodeOnEvidence(const QByteArray &bytesIn)
{
    Decoded out;
    const bool bom = bytesIn.startsWith("\xEF\xBB\xBF");
    const QByteArray bytes = bom ? bytesIn.mid(3) : bytesIn;
    qsizetype sequences = 0; // valid multi-byte UTF-8 sequences
    qsizetype stray = 0;     // bytes that start none
    qsizetype firstStray = -1;
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = utf8Sequence(bytes, at);
        if (length == 0) {
            if (firstStray < 0)
                firstStray = at;
            ++stray;
            ++at;
            continue;
        }
        if (length > 1)
            ++sequences;
        at += length;
    }
    if (stray == 0) {
        out.text = QString::fromUtf8(bytes);
        return out;
    }
    if (bom || sequences >= stray) {
        out.text = QString::fromUtf8(bytes);
        out.badLine = lineOf(bytes, firstStray);
        return out;
    }
    QStringDecoder cp1256("windows-1256");
    const QString text = cp1256.isValid() ? cp1256.decode(bytes) : QString::fromLatin1(bytes);
    qsizetype others = 0;
    qsizetype odd = 0;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            continue;
        ++others;
        if (!plausibleIn1256(c))
            ++odd;
    }
    out.text = text;
    // A sign here and there (a degree, a currency) is fine; a fifth of the
    // characters is what misread text looks like.
    if (cp1256.isValid() && (odd <= 2 || odd * 5 <= others)) {
        out.encoding = Decoded::Encoding::Windows1256;
        return out;
    }
    out.encoding = Decoded::Encoding::Unknown;
    out.badLine = lineOf(bytes, firstStray);
    return out;
}

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    QStringDecoder cp1256("windows-1256");
    if (!cp1256.isValid())
        return QString::fromLatin1(bytes);
    return cp1256.decode(bytes);
}

std::optional<QByteArray> encodeCp1256(const QString &text)
{
    QStringEncoder cp1256("windows-1256", QStringEncoder::Flag::Stateless);
    if (!cp1256.isValid())
        return std::nullopt;
    const QByteArray bytes = cp1256.encode(text);
    // A character outside the code page may come out as a substitute
    // without an error flag: only a text that reads back the same counts.
    QStringDecoder back("windows-1256");
    if (cp1256.hasError() || !back.isValid() || back.decode(bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace TextCodec
