/*
 * Turns a grid table into spreadsheet data: tab-separated text, CSV bytes that can also be read
 * back, and a one-sheet xlsx workbook written through libxlsxwriter. Each writer first picks its
 * column indexes, either all of them or only the visible ones wider than zero. It then walks the
 * rows in order, reading cells through a helper that supplies an empty null cell when a row is
 * shorter than the columns. The workbook writer also decides, per column, whether numbers must go
 * as text because the column holds codes.
 */
#include "print/GridExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <xlsxwriter.h>

using namespace Print;

namespace {

// Shown uses the same rule as the grid printer: visible and wider than zero.
QList<int> columnsOf(const GridTable &table, GridExport::Columns which)
{
    QList<int> out;
    for (int i = 0; i < table.columns.size(); ++i)
        if (which == GridExport::Columns::All
            || (table.columns[i].visible && table.columns[i].width > 0))
            out << i;
    return out;
}

const GridCell &cellOf(const QList<GridCell> &row, int c)
{
    // One shared empty null cell, returned for each column a short row lacks.
    static const GridCell empty{QString(), true};
    return c < row.size() ? row[c] : empty;
}

QString flat(QString s)
{
    s.replace(u'\t', u' ');
    // CRLF is replaced before its parts, so a Windows line break becomes one blank, not two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

QString csvField(const QString &s)
{
    // Quoting is needed for a comma, a quote, a line break or a blank at either end; anything else
    // goes as is.
    if (!s.contains(u',') && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r')
        && s.trimmed() == s)
        return s;
    QString q = s;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// A text that reads as a code: digits among other characters, no blanks
// ("SOAP7", "0071", "3007820000001").
bool codeLike(const GridCell &cell)
{
    if (cell.isNull || cell.numeric || cell.text.isEmpty())
        return false;
    bool digit = false;
    for (const QChar c : cell.text) {
        if (c.isSpace())
            return false;
        digit = digit || c.isDigit();
    }
    return digit;
}

// A column of codes: it holds a code and none of its numbers is shown as
// an amount (with a decimal point or thousands separators). Its values all
// go as text, so that codes that happen to be all digits stay codes.
bool codeColumn(const GridTable &table, int c)
{
    // One numeric cell shown with a point or comma, such as 1,250, rules the whole column out.
    bool code = false;
    for (const QList<GridCell> &row : table.rows) {
        const GridCell &cell = cellOf(row, c);
        if (cell.numeric && (cell.text.contains(u'.') || cell.text.contains(u',')))
            return false;
        code = code || codeLike(cell);
    }
    return code;
}

} // namespace

namespace GridExport {

QString toTsv(const GridTable &table, Columns columns)
{
    const QList<int> cols = columnsOf(table, columns);
    QStringList lines;
    QStringList fields;
    for (int c : cols)
        fields << flat(table.columns[c].title);
    lines << fields.join(u'\t');
    for (const QList<GridCell> &row : table.rows) {
        fields.clear();
        for (int c : cols) {
            const GridCell &cell = cellOf(row, c);
            fields << (cell.isNull ? QStringLiteral(" ") : flat(cell.text));
        }
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n');
}

QByteArray toCsv(const GridTable &table, Columns columns)
{
    const QList<int> cols = columnsOf(table, columns);
    QString out;
    QStringList fields;
    for (int c : cols)
        fields << csvField(table.columns[c].title);
    // Every line ends in CRLF, the title line and the last one included.
    out += fields.join(u',') + QStringLiteral("\r\n");
    for (const QList<GridCell> &row : table.rows) {
        fields.clear();
        for (int c : cols) {
            const GridCell &cell = cellOf(row, c);
            fields << (cell.isNull ? QString() : csvField(cell.text));
        }
        out += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QList<QStringList> parseCsv(const QByteArray &csv)
{
    QByteArray bytes = csv;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString s = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // quoted is true inside a quoted section; any records that the current line has begun outside
    // one, so a final line without a line break still counts.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote and a single quote ends the
            // section; commas and line breaks there are kept as text.
            if (ch == u'"') {
                if (i + 1 < s.size() && s[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += ch;
            }
            continue;
        }
        // A quote may open a section in the middle of a field: a"b,c" reads as the single field
        // ab,c.
        any = true;
        if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            row << field;
            field.clear();
        } else if (ch == u'\r' || ch == u'\n') {
            // CRLF counts as one line break; a lone CR or LF also ends the line.
            if (ch == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            row << field;
            field.clear();
            rows << row;
            row.clear();
            any = false;
        } else {
            field += ch;
        }
    }
    // Input ending in a line break adds no empty row ("a,b\r\n" gives one row), and empty input
    // gives no rows.
    if (any || !field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

bool writeCsv(const GridTable &table, const QString &fileName, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(toCsv(table)) < 0 || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("GridExport", "Cannot write the file %1: %2")
                         .arg(fileName, file.errorString());
        return false;
    }
    return true;
}

bool writeXlsx(const GridTable &table, const QString &fileName, const QString &sheetName,
               QString *error)
{
    // Fills the error text when one is asked for and returns false, so each failure path is a
    // single return.
    auto failed = [&](const QString &why) {
        if (error)
            *error = QCoreApplication::translate("GridExport", "Cannot write the file %1: %2")
                         .arg(fileName, why);
        return false;
    };
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook *book = workbook_new(path.constData());
    if (!book)
        return failed(
            QCoreApplication::translate("GridExport", "the workbook could not be created"));
    // Sheet names are at most 31 characters and exclude a few symbols.
    QString name = sheetName.trimmed();
    // Each excluded symbol becomes a blank before the cut to 31 characters; "Sales [north]"
    // becomes "Sales  north".
    for (const QChar bad : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
        name.replace(bad, u' ');
    name = name.left(31).trimmed();
    const QByteArray sheetUtf8 = name.toUtf8();
    lxw_worksheet *sheet =
        workbook_add_worksheet(book, name.isEmpty() ? nullptr : sheetUtf8.constData());
    if (!sheet)
        sheet = workbook_add_worksheet(book, nullptr);
    if (table.rightToLeft)
        worksheet_right_to_left(sheet);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);

    const QList<int> cols = columnsOf(table, Columns::Shown);
    lxw_error status = LXW_NO_ERROR;
    // Only the first write error is kept; later writes still run, and the workbook is always
    // closed, which also releases it.
    auto keep = [&status](lxw_error e) {
        if (status == LXW_NO_ERROR && e != LXW_NO_ERROR)
            status = e;
    };
    for (int k = 0; k < cols.size(); ++k) {
        const GridColumn &c = table.columns[cols[k]];
        // Excel's column width is in characters of about 7 pixels.
        keep(worksheet_set_column(sheet, lxw_col_t(k), lxw_col_t(k), c.width / 7.0, nullptr));
        keep(worksheet_write_string(sheet, 0, lxw_col_t(k), c.title.toUtf8().constData(), bold));
    }
    QList<bool> codes;
    for (int c : cols)
        codes << codeColumn(table, c);
    for (int r = 0; r < table.rows.size(); ++r) {
        for (int k = 0; k < cols.size(); ++k) {
            const GridCell &cell = cellOf(table.rows[r], cols[k]);
            if (cell.isNull)
                continue;
            const lxw_row_t row = lxw_row_t(r + 1);
            if (cell.numeric && !codes[k])
                keep(worksheet_write_number(sheet, row, lxw_col_t(k), cell.number, nullptr));
            else
                keep(worksheet_write_string(sheet, row, lxw_col_t(k),
                                            cell.text.toUtf8().constData(), nullptr));
        }
    }
    const lxw_error closed = workbook_close(book);
    // A write error is reported ahead of a close error.
    if (status != LXW_NO_ERROR)
        return failed(QString::fromUtf8(lxw_strerror(status)));
    if (closed != LXW_NO_ERROR)
        return failed(QString::fromUtf8(lxw_strerror(closed)));
    return true;
}

} // namespace GridExport
