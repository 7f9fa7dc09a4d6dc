#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The 8-bit text of the program's plain files: the Arabic Windows code page
// (Windows-1256). Files written elsewhere as UTF-8 are read as well.
namespace TextCodec {

// The text of a file's bytes: UTF-8 when the bytes are valid UTF-8 (a byte
// order mark is dropped), otherwise Windows-1256.
QString decode(const QByteArray &bytes);

// A file's text with the encoding chosen on the evidence of its bytes.
struct Decoded
{
    enum class Encoding {
        Utf8,
        Windows1256,
        Unknown, // neither reads as plausible text
    };
    QString text;
    Encoding encoding = Encoding::Utf8;
    // The line (from 1) of the first byte that is not UTF-8, when the file
    // is UTF-8 apart from a few stray bytes or is no text at all; 0 when
    // the whole file reads in its encoding.
    int badLine = 0;

    bool ok() const { return badLine == 0 && encoding != Encoding::Unknown; }
    // "UTF-8", "Windows-1256" (the names people know them by).
    QString encodingName() const;
};

// Decides the encoding of a whole file: valid UTF-8 (with or without a byte
// order mark) is UTF-8. Otherwise the bytes count: more valid UTF-8
// sequences than stray bytes make it UTF-8 with damaged lines (badLine),
// never a Windows-1256 text full of misread letters; without such evidence
// it is Windows-1256 when the text reads plausibly so (mostly letters, not
// the symbols misread UTF-8 turns into), else Unknown.
Decoded decodeOnEvidence(const QByteArray &bytes);

// The text in Windows-1256; nothing when a character has no place in the
// code page (or the code page is not available).
std::optional<QByteArray> encodeCp1256(const QString &text);

} // namespace TextCodec
