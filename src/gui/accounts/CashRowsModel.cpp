/*
 * Serves cash movements to a view in two column layouts: the cash book, which has a leading
 * account name, and the account details, which do not. startReading opens a CashBook cursor for
 * the range and account set by setQuery, and each readStep appends up to kChunk rows and returns
 * whether more remain; ChunkedTableModel drives the steps. data() maps cash-book columns onto
 * detail columns by skipping the name, so both layouts share one switch. The decimals, the date
 * style and the side titles change without a reread.
 */
#include "gui/accounts/CashRowsModel.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"

#include <QBrush>
#include <QColor>

CashRowsModel::CashRowsModel(TDataFormSQL &data, Layout layout, QObject *parent)
    : ChunkedTableModel(parent)
    , m_data(data)
    , m_layout(layout)
{
    // A query must not outlive its connection.
    connect(&m_data, &TDataFormSQL::aboutToClose, this, &CashRowsModel::stop);
}

void CashRowsModel::setQuery(const CashRange &range, int accountId)
{
    m_range = range;
    m_accountId = accountId;
    // A new query cancels an earlier setNothing.
    m_nothing = false;
}

void CashRowsModel::setMoneyDecimals(int decimals)
{
    // Unchanged settings return early, sparing views a repaint of every cell.
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    // With no rows the corner indexes would be invalid, so the signal is sent only when there are
    // rows.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void CashRowsModel::setArabic(bool arabic)
{
    if (arabic == m_arabic)
        return;
    m_arabic = arabic;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void CashRowsModel::setSideTitles(const QString &debit, const QString &credit)
{
    m_debitTitle = debit;
    m_creditTitle = credit;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

const CashRow *CashRowsModel::rowAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)] : nullptr;
}

int CashRowsModel::debitColumn() const
{
    // The header colours follow the layout's own numbering, since the debit sits one column
    // further right in the cash book.
    return m_layout == Layout::CashBook ? int(CashDebit) : int(DetailDebit);
}

int CashRowsModel::creditColumn() const
{
    return m_layout == Layout::CashBook ? int(CashCredit) : int(DetailCredit);
}

QString CashRowsModel::shownDate(const QDateTime &date, bool arabic)
{
    // The Arabic style shows the date alone, year first; the other shows it day first with hours
    // and minutes.
    return date.toString(arabic ? QStringLiteral("yyyy/MM/dd")
                                : QStringLiteral("dd/MM/yyyy hh:mm"));
}

bool CashRowsModel::startReading(QString *error)
{
    // The details of no account: nothing to read.
    if (m_nothing || (m_layout == Layout::Details && m_accountId <= 0))
        return true;
    CashBook book(m_data);
    if (book.openRows(m_cursor, m_range, m_accountId))
        return true;
    *error = m_cursor.error().isEmpty() ? book.lastError() : m_cursor.error();
    return false;
}

bool CashRowsModel::readStep()
{
    if (!m_cursor.isOpen())
        return false;
    std::vector<CashRow> chunk;
    chunk.reserve(size_t(kChunk));
    // The whole chunk goes in as one insertion: with 200 rows held and 100 fetched, views see rows
    // 200 to 299 arrive at once.
    if (m_cursor.fetch(chunk, kChunk) > 0) {
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(chunk.size()) - 1);
        for (CashRow &r : chunk)
            m_rows.push_back(std::move(r));
        endInsertRows();
        emit countChanged(rowCount());
    }
    // A failure partway through keeps the rows already inserted and hands the cursor's error to
    // the base class.
    if (m_cursor.failed())
        setFailed(m_cursor.error());
    // More steps follow only while the cursor stays open.
    return m_cursor.isOpen();
}

int CashRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CashRowsModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Six columns with the account name, five without.
    return m_layout == Layout::CashBook ? 6 : 5;
}

QVariant CashRowsModel::data(const QModelIndex &index, int role) const
{
    const CashRow *r = rowAt(index.row());
    if (!r)
        return {};
    // The cash book's columns from the kind on are the details' columns.
    int column = index.column();
    if (m_layout == Layout::CashBook) {
        // The name column gives text only, with no colour or alignment.
        if (column == CashName) {
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return r->accountName;
            return {};
        }
        // After this shift every case below uses the details numbering for both layouts.
        --column;
    }
    switch (role) {
    case Qt::TextAlignmentRole:
        if (column == DetailDebit || column == DetailCredit)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        if (column == DetailDebit)
            return QBrush(QColor(Qt::red));
        if (column == DetailCredit)
            return QBrush(QColor(Qt::darkGreen));
        return {};
    case Qt::EditRole:
        // The edit role gives the raw date and amounts rather than the formatted text.
        switch (column) {
        case DetailKind:
            return r->kind;
        case DetailNumber:
            return r->number;
        case DetailDate:
            return r->date;
        case DetailDebit:
            return r->debit;
        case DetailCredit:
            return r->credit;
        default:
            return {};
        }
    case Qt::DisplayRole:
        switch (column) {
        case DetailKind:
            return r->kind;
        case DetailNumber:
            return r->number;
        case DetailDate:
            return shownDate(r->date, m_arabic);
        case DetailDebit:
            return Money::display(r->debit, m_decimals);
        case DetailCredit:
            return Money::display(r->credit, m_decimals);
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant CashRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::ForegroundRole) {
        if (section == debitColumn())
            return QBrush(QColor(Qt::red));
        if (section == creditColumn())
            return QBrush(QColor(Qt::darkGreen));
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    // The cash-book titles are fixed; only the details layout takes the side titles from
    // setSideTitles, falling back to the translated defaults when they are empty.
    if (m_layout == Layout::CashBook) {
        switch (section) {
        case CashName:
            return tr("Name");
        case CashKind:
            return tr("Kind");
        case CashNumber:
            return tr("Voucher No.");
        case CashDate:
            return tr("Date");
        case CashDebit:
            return tr("Debit -");
        case CashCredit:
            return tr("Credit +");
        default:
            return {};
        }
    }
    switch (section) {
    case DetailKind:
        return tr("Kind");
    case DetailNumber:
        return tr("No.");
    case DetailDate:
        return tr("Date");
    case DetailDebit:
        return m_debitTitle.isEmpty() ? tr("Debit") : m_debitTitle;
    case DetailCredit:
        return m_creditTitle.isEmpty() ? tr("Credit") : m_creditTitle;
    default:
        return {};
    }
}
