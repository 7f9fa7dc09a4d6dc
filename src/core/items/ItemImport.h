#pragma once

#include <QByteArray>
#include <QString>

class TDataFormSQL;

// The import of items from the text file all.txt: one item a line as
// "code;description;kind number", no header line. The encoding is decided
// for the whole file on the evidence of its bytes (TextCodec::
// decodeOnEvidence): UTF-8 or Windows-1256; a UTF-8 file with stray bytes
// and a file that is neither are refused whole, naming the line.
//
// The import is all or nothing: one transaction for the file, and a line
// that is refused (an unknown kind, an empty field, a code or description
// its column cannot hold) or that the database refuses leaves the catalogue
// as it was, the message naming the line and the reason. A code the
// catalogue holds already is left out and counted: "Must Be Added" then
// exceeds "Really Added". A past year is read-only: nothing is imported.
class ItemImport
{
public:
    explicit ItemImport(TDataFormSQL &data);

    static QString fileName() { return QStringLiteral("all.txt"); }
    // The import file of a data folder (AppDir).
    static QString pathIn(const QString &dataDir);

    struct Result
    {
        bool completed = false; // every line was read
        int errorLine = 0;      // the line that stopped the import (from 1), 0 when none
        int mustBeAdded = 0;    // lines sent to the database
        int reallyAdded = 0;    // growth of the item count
        QString message;        // what the user is told
        QString encoding;       // the encoding the file was read in ("UTF-8", "Windows-1256")
        // The encoding for the report of the window, e.g. "The file was
        // read as UTF-8 text."; empty when the file was not read.
        QString encodingNote() const;
    };

    Result importFile(const QString &path);
    Result importBytes(const QByteArray &bytes);

private:
    // False (with the refusal in r's message) when the open year is a past one.
    static bool yearAllowsImport(Result *r);

    TDataFormSQL &m_data;
};
