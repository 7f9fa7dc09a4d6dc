#pragma once

#include <QString>

#include <array>

// The layout of one bank's cheque form: up to five text fields placed over
// the scanned picture of the bank's cheque, in pixels of that picture shown
// at its natural size, plus the amount wrapper, the margins and the paper
// orientation. Stored as one line of text in Bank.Options.
enum class ChequeFieldKind {
    Date = 0,
    Name = 1,
    Amount = 2,
    EnglishWords = 3,
    ArabicWords = 4,
    AccountOnly = 5,
};

struct ChequeFont
{
    QString name = QStringLiteral("Tahoma");
    int points = 10;
    // The stored colour: a signed integer 0x00BBGGRR; negative values are
    // system colours and print black.
    qint64 color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ChequeFont &) const = default;
};

struct ChequeField
{
    ChequeFieldKind kind = ChequeFieldKind::Date;
    bool right = false; // runs right to left, aligned to the right edge
    ChequeFont font;
    int top = 0, left = 0, height = 0, width = 0; // pixels over the picture
    // Not stored: what the field shows and prints.
    QString text;
    bool visible = true;

    bool operator==(const ChequeField &) const = default;
};

struct ChequeLayout
{
    static constexpr int kFields = 5;
    static constexpr int kMaxWrapper = 9;

    int count = 5;                         // fields in use, 1..5
    QString wrapper = QStringLiteral("#"); // before and after the amount figures
    std::array<ChequeField, kFields> fields;
    QString leftMargin = QStringLiteral("0"); // millimetres, as typed
    QString topMargin = QStringLiteral("0");
    bool portrait = false;

    bool operator==(const ChequeLayout &) const = default;

    // A fresh designer: 5 fields Date, Name, Amount, Arabic words, Account
    // Only, only field 4 right to left, wrapper "#", margins 0, landscape,
    // each field with its sample text and placed one under the other.
    static ChequeLayout defaults();

    // The layout text in the stored order (parts 1..9).
    QString toText() const;

    // Reads a layout text onto `layout`. Parts 1..6 are required; the
    // positions only when text remains after them; margins and orientation
    // only when text remains after the positions (a fault there is
    // ignored). An empty text changes nothing and is no error. A text that
    // cannot be read changes nothing, returns false and says why in
    // `error` (interface language).
    static bool read(const QString &text, ChequeLayout &layout, QString *error = nullptr);

    // The layout the cheques of a bank print with: the defaults, read over
    // with the bank's stored text, so a bank without one prints the
    // defaults and a shorter text of an earlier layout keeps the defaults'
    // places. A text that cannot be read leaves `layout` as it was,
    // returns false and says why in `error`; such a bank prints nothing.
    static bool ofBank(const QString &storedText, ChequeLayout &layout, QString *error = nullptr);

    // Margins as printed: a text that is no whole number gives 0.
    int leftMarginMm() const;
    int topMarginMm() const;
};

// The sample a field shows when its kind is chosen in the designer.
QString chequeSampleText(ChequeFieldKind kind);
