/*
 * Backs the opening-stock grid with rows that CursorRowsModel reads in chunks through the
 * OpeningStock list statement, and pairs it with line-edit editors. Filtering is a
 * case-insensitive substring match over code and description. Edits to quantity, rate and note go
 * through setData, which parses the number, skips unchanged values, asks the change check, writes
 * the field through OpeningStock and replaces the cached row with the stored one. The delegate
 * fills each editor from EditRole and sends the typed text back as a string, so numbers always
 * pass through parseNumber.
 */
#include "gui/items/OpeningStockModel.h"
#include "core/shell/TypedNumber.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>

OpeningStockModel::OpeningStockModel(TDataFormSQL &data, QObject *parent)
    : CursorRowsModel(data, OpeningStock::listStatement(), &OpeningStock::readRow, parent)
    , m_stock(data)
{
    // The model stops reading when the data form announces that it is about to close.
    connect(&m_data, &TDataFormSQL::aboutToClose, this, &OpeningStockModel::stop);
}

bool OpeningStockModel::matches(const OpeningStockRow &row) const
{
    return row.itemCode.contains(m_filter, Qt::CaseInsensitive)
        || row.description.contains(m_filter, Qt::CaseInsensitive);
}

void OpeningStockModel::setFilterText(const QString &text)
{
    if (text == m_filter)
        return;
    // Narrowing is true when the new text contains the old one, for example "ab" after "a": every
    // row that contains "ab" also contains "a". Going from "a" to "" is not narrowing, while
    // anything typed after an empty filter is.
    const bool narrowing = text.contains(m_filter, Qt::CaseInsensitive);
    m_filter = text;
    applyFilter(narrowing);
}

int OpeningStockModel::rowOfItem(int itemId) const
{
    // Searches only the rows read so far; callers treat a negative result as not found.
    return m_list.find([itemId](const OpeningStockRow &r) { return r.itemId == itemId; });
}

bool OpeningStockModel::parseNumber(const QString &text, double *out)
{
    // An emptied cell is 0.
    if (text.trimmed().isEmpty()) {
        *out = 0;
        return true;
    }
    // Any other text goes to TypedNumber::read, which decides what counts as a number.
    return TypedNumber::read(text, out);
}

QString OpeningStockModel::editText(double value)
{
    // The C locale with 15 significant digits gives "." as the decimal point and no group
    // separators: 1234.5 becomes "1234.5", which parseNumber reads back.
    return QLocale::c().toString(value, 'g', 15);
}

int OpeningStockModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags OpeningStockModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Item id, code, description and amount stay read-only.
    if (index.column() == Quantity || index.column() == Rate || index.column() == Note)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant OpeningStockModel::data(const QModelIndex &index, int role) const
{
    const OpeningStockRow *r = rowAt(index.row());
    if (!r)
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column == Quantity || column == Rate || column == Amount || column == ItemId)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // EditRole gives the raw values, with numbers as doubles, for the editors; DisplayRole below
    // gives formatted text.
    if (role == Qt::EditRole) {
        switch (column) {
        case ItemId:
            return r->itemId;
        case Code:
            return r->itemCode;
        case Description:
            return r->description;
        case Quantity:
            return r->quantity;
        case Rate:
            return r->rate;
        case Amount:
            return r->amount;
        case Note:
            return r->note;
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    // Quantities show three decimals in English digits with group separators whatever the
    // interface language, so 1234.5 shows as "1,234.500". A value that is fuzzily zero shows as a
    // plain "0".
    static const QLocale numbers(QLocale::English);
    switch (column) {
    case ItemId:
        return QString::number(r->itemId);
    case Code:
        return r->itemCode;
    case Description:
        return r->description;
    case Quantity:
        return qFuzzyIsNull(r->quantity) ? QStringLiteral("0")
                                         : numbers.toString(r->quantity, 'f', 3);
    case Rate:
        return Money::display(r->rate, 2);
    case Amount:
        return Money::display(r->amount, 2);
    case Note:
        return r->note;
    default:
        return {};
    }
}

bool OpeningStockModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags is checked again, so a write from code to a read-only column is refused too.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const OpeningStockRow *r = rowAt(index.row());
    if (!r)
        return false;
    QVariant bound = value;
    // Note is the default field. Quantity and rate switch the field and turn the value into a
    // double.
    OpeningStock::Field field = OpeningStock::Field::Note;
    if (index.column() == Quantity || index.column() == Rate) {
        field =
            index.column() == Quantity ? OpeningStock::Field::Quantity : OpeningStock::Field::Rate;
        double number = 0;
        // Strings come from the delegate and are parsed as typed, and a parse failure is reported
        // through editFailed. Other variants are converted directly and fail without a message.
        if (value.typeId() == QMetaType::QString) {
            if (!parseNumber(value.toString(), &number)) {
                emit editFailed(tr("Not a number: %1").arg(value.toString()));
                return false;
            }
        } else {
            bool ok = false;
            number = value.toDouble(&ok);
            if (!ok)
                return false;
        }
        // Exact comparison with the cached value: retyping the same number returns true without
        // asking the change check and without writing.
        if (number == (field == OpeningStock::Field::Quantity ? r->quantity : r->rate))
            return true; // nothing changed, nothing to ask
        bound = number;
    } else if (value.toString() == r->note) {
        return true;
    }
    // The page's check may refuse the edit, and the row then keeps its old value.
    if (m_check && !m_check())
        return false;
    OpeningStockRow stored;
    const OpeningStock::Outcome out = m_stock.setField(r->id, field, bound, &stored);
    if (!out.ok) {
        emit editFailed(out.error);
        return false;
    }
    // The cached row is replaced only when the write returned the same row id. Either way every
    // column of the row is repainted.
    if (stored.id == r->id)
        *m_list.at(index.row()) = stored;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

QVariant OpeningStockModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case ItemId:
        return tr("Item ID");
    case Code:
        return tr("Item Code");
    case Description:
        return tr("Description");
    case Quantity:
        return tr("Quantity");
    case Rate:
        return tr("Rate");
    case Amount:
        return tr("Amount");
    case Note:
        return tr("Note");
    default:
        return {};
    }
}

// -- editors ------------------------------------------------------------------

QWidget *OpeningStockDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("GoodGRDEditor"));
    editor->setFrame(false);
    // Notes are capped at the stored note length. Number editors run left to right and stay
    // right-aligned, even in a right-to-left layout.
    if (index.column() == OpeningStockModel::Note) {
        editor->setMaxLength(OpeningStock::noteLength());
    } else {
        editor->setLayoutDirection(Qt::LeftToRight);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return editor;
}

void OpeningStockDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    const QVariant v = index.data(Qt::EditRole);
    // Numbers go through editText, so the editor starts from text that parseNumber reads back.
    if (index.column() == OpeningStockModel::Note)
        line->setText(v.toString());
    else
        line->setText(OpeningStockModel::editText(v.toDouble()));
}

void OpeningStockDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    // The text is sent as a QString, so setData parses it with parseNumber.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}
