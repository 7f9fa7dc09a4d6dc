/*
 * Turns a password into a fixed-length text of '0' and '1' characters, and back again. Encode
 * converts each character to one byte of the Arabic code page and writes the eight bits of every
 * byte into its own block of a field of random digits. It then appends four length bits and four
 * random digits, writes a fixed pattern at fixed early positions, cuts the text to kStoredLength
 * and reverses it. Decode undoes these steps and refuses any text whose length, pattern, bit
 * characters or length value do not fit. The filler comes from the caller's BitSource or else the
 * global generator, so two encodings of one password usually differ.
 */
#include "core/shell/Password.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtGlobal>

#include <algorithm>
#include <array>

namespace Password {
namespace {

// Layout of the text S before it is reversed (positions count from 1).
constexpr int kBitsArea = 800;  // random filler carrying the 80 character bits
// The four length marks follow the bits area directly, at positions 801 to 804, with the least
// significant bit first.
constexpr int kLengthPos = 801; // first of the length marks (values 1, 2, 4, 8)
constexpr char kCodePage[] = "windows-1256";
constexpr char kMarker[] = "1011010010111001";
// Every pattern position lies within the first 32 and misses the bit positions of character 0 (1,
// 10, 19, 28), so writing the pattern never overwrites a password bit.
constexpr std::array<int, 16> kMarkerPos = {3,  4,  8,  12, 13, 17, 21, 22,
                                            23, 24, 26, 27, 29, 30, 31, 32};

// Bit b of character c sits at 64c + 9b + 1, so each character owns a block of 64 positions with
// its bits 9 apart. For example, character 1, bit 3 sits at 64 + 27 + 1 = 92.
constexpr int bitPos(int character, int bit)
{
    return 64 * character + 9 * bit + 1;
}

// One byte per character of text: the Arabic code page, characters it cannot
// hold become its substitution byte.
QByteArray toCodePage(const QString &text)
{
    QStringEncoder encoder(kCodePage);
    Q_ASSERT(encoder.isValid());
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        QByteArray one;
        if (encoder.isValid() && !ch.isSurrogate())
            one = encoder.encode(QStringView(&ch, 1));
        else if (ch.unicode() < 0x80)
            one = QByteArray(1, char(ch.unicode()));
        // Exactly one byte is kept per character, so that character c always maps to block c and
        // the bit positions stay aligned.
        bytes.append(one.size() == 1 ? one.at(0) : char(0x1A));
    }
    return bytes;
}

QString fromCodePage(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodePage);
    Q_ASSERT(decoder.isValid());
    // With no codec the bytes are read as Latin-1, so only ASCII comes back as it was stored.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

int defaultBit()
{
    return int(QRandomGenerator::global()->bounded(2));
}

} // namespace

QString Encode(const QString &password, const BitSource &random)
{
    // A null BitSource means that the global random generator supplies the filler.
    const BitSource bit = random ? random : BitSource(defaultBit);
    const auto randomChar = [&bit] { return bit() ? QLatin1Char('1') : QLatin1Char('0'); };

    // Characters past kMaxLength are dropped, so the stored length is that of the kept text.
    const QString text = password.left(kMaxLength);
    const qsizetype length = text.size();
    QByteArray codes = toCodePage(text);
    // The unused characters are padded with the digit '0'. Decode cuts them off again by the
    // stored length.
    codes.append(kMaxLength - codes.size(), '0');

    QString s;
    s.reserve(kStoredLength + 2);
    for (int i = 0; i < kBitsArea; ++i)
        s.append(randomChar());

    for (int c = 0; c < kMaxLength; ++c) {
        const uchar code = uchar(codes.at(c));
        for (int b = 0; b < 8; ++b)
            s[bitPos(c, b) - 1] = (code >> b) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    }

    // The length is written as bits 1, 2, 4 and 8, in that order. A length of 5 gives "1", "0",
    // "1", "0".
    s.append(length & 1 ? QLatin1Char('1') : QLatin1Char('0'));
    s.append(length & 2 ? QLatin1Char('1') : QLatin1Char('0'));
    s.append(length & 4 ? QLatin1Char('1') : QLatin1Char('0'));
    s.append(length & 8 ? QStringLiteral("1 ") : QStringLiteral("0"));

    for (int i = 0; i < 4; ++i)
        s.append(randomChar());

    for (size_t i = 0; i < kMarkerPos.size(); ++i)
        s[kMarkerPos[i] - 1] = QLatin1Char(kMarker[i]);

    // The reversal comes after the truncation, so Decode must reverse first before the positions
    // count from 1 again.
    s.truncate(kStoredLength);
    std::reverse(s.begin(), s.end());
    return s;
}

QString Decode(const QString &stored, bool *ok)
{
    if (ok)
        *ok = false;
    // A text of any other length is refused, and ok stays false.
    if (stored.size() != kStoredLength)
        return {};

    QString s = stored;
    std::reverse(s.begin(), s.end());
    const auto at = [&s](int pos) { return s.at(pos - 1); };

    for (size_t i = 0; i < kMarkerPos.size(); ++i) {
        if (at(kMarkerPos[i]) != QLatin1Char(kMarker[i]))
            return {};
    }

    QByteArray codes(kMaxLength, '\0');
    for (int c = 0; c < kMaxLength; ++c) {
        uchar code = 0;
        for (int b = 0; b < 8; ++b) {
            const QChar ch = at(bitPos(c, b));
            if (ch == QLatin1Char('1'))
                code |= uchar(1u << b);
            else if (ch != QLatin1Char('0'))
                return {};
        }
        codes[c] = char(code);
    }

    int length = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar ch = at(kLengthPos + i);
        if (ch == QLatin1Char('1'))
            length |= 1 << i;
        else if (ch != QLatin1Char('0'))
            return {};
    }
    // Only kMaxLength bytes were read, so a larger length cannot be honoured and is refused.
    if (length > kMaxLength)
        return {};

    if (ok)
        *ok = true;
    // All the bytes are decoded, and left(length) then removes the '0' padding.
    return fromCodePage(codes).left(length);
}

} // namespace Password
