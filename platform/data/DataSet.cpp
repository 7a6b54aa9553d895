/*
 * A table model over one PostgreSQL query that lets windows browse, filter, edit, insert and
 * delete rows, writing changes back to a single update table by its rowid column. open and refresh
 * run the query and keep the driver's result as it is, converting a value only when it is read:
 * straight from the PGresult when it can be reached, otherwise by seeking the QSqlQuery. m_rows
 * maps raw positions to row keys, m_overlay holds full copies of rows that are edited or inserted,
 * and m_view lists the raw positions the filter lets through. Editing runs edit or insert, then
 * setField, then post, which checks required columns against catalog details read from
 * pg_attribute (cached per connection and table in a process-wide hash) and runs UPDATE or INSERT
 * with RETURNING * to take the stored row back. A detail copies its master's fields into query
 * variables, reopens when they change, and leaving a master row first posts each detail's pending
 * edit.
 */
#include "DataSet.h"

#include "Errors.h"
#include "Query.h"
#include "Session.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>
#include <QSqlField>
#include <QSqlResult>
#include <QTime>
#include <charconv>
#include <cstdlib>
#include <numeric>
#include <utility>

#include <libpq-fe.h>

namespace data {

// Columns of the update table, read once per connection and table.
struct DataSet::TableInfo
{
    // Put unquoted into the UPDATE, INSERT and DELETE text, so a schema prefix stays as given.
    QString table;       // as written in the text
    // The text after the last dot of table; writableColumn compares it, ignoring case, with the
    // table the driver names for a column.
    QString relname;     // the table's own name, lower case
    struct Column
    {
        bool notNull = false;
        // Also true for identity and generated columns, as the catalog query ORs those in; post
        // then lets an untouched one stay empty on insert.
        bool hasDefault = false;
    };
    // Keyed by the lower-cased column name.
    QHash<QString, Column> columns; // lower-case name
    // False when the catalog query failed or found no columns, as for a table to_regclass cannot
    // resolve; post and remove then report the table as not found.
    bool valid = false;
};

namespace {

// Embedded double quotes are doubled and the whole is wrapped, so a"b becomes "a""b".
QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Counts null, invalid and empty-string values as missing for the required-field check; a zero or
// false is a value.
bool emptyValue(const QVariant &v)
{
    return v.isNull() || !v.isValid()
        || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Converts one value of a PostgreSQL result exactly as Qt's driver does (same types, typed
// NULLs, numerics as doubles), only without its per-value bookkeeping. Dates in the ISO form
// the session asks for are read directly; anything else goes through Qt's own parsers.
QVariant pgValue(const PGresult *res, int row, int col, int type)
{
    // A NULL keeps the column's type, so a caller can still tell a NULL date from a NULL number.
    if (PQgetisnull(res, row, col))
        return QVariant(QMetaType(type), nullptr);
    const char *val = PQgetvalue(res, row, col);
    const int len = PQgetlength(res, row, col);
    switch (type) {
    case QMetaType::Bool:
        // PostgreSQL sends booleans as the text t or f.
        return QVariant(val[0] == 't');
    case QMetaType::QString:
        return QString::fromUtf8(val, len);
    case QMetaType::LongLong:
        // Only a leading minus takes the signed path; any other value comes back as an unsigned
        // 64-bit variant.
        if (val[0] == '-')
            return QByteArray::fromRawData(val, len).toLongLong();
        return QByteArray::fromRawData(val, len).toULongLong();
    case QMetaType::Int:
        // atoi can read val directly because libpq ends every text value with a NUL.
        return std::atoi(val);
    case QMetaType::Double: {
        double d = 0;
        const auto r = std::from_chars(val, val + len, d);
        if (r.ec == std::errc() && r.ptr == val + len)
            return d;
        if (qstricmp(val, "NaN") == 0)
            return qQNaN();
        if (qstricmp(val, "Infinity") == 0)
            return qInf();
        if (qstricmp(val, "-Infinity") == 0)
            return -qInf();
        bool ok = false;
        d = QByteArray::fromRawData(val, len).toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    case QMetaType::QDate: {
        // Returns -1 as soon as a character is not a digit, which the check below (y, m and d
        // above zero) then rejects.
        auto digits = [val](int from, int n) {
            int v = 0;
            for (int i = from; i < from + n; ++i) {
                if (val[i] < '0' || val[i] > '9')
                    return -1;
                v = v * 10 + (val[i] - '0');
            }
            return v;
        };
        // Fast path for ten characters with dashes at offsets 4 and 7; any other shape, or a
        // non-digit, falls through to QDate::fromString.
        if (len == 10 && val[4] == '-' && val[7] == '-') {
            const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
            if (y > 0 && m > 0 && d > 0)
                return QDate(y, m, d);
        }
        return QDate::fromString(QString::fromLatin1(val, len), Qt::ISODate);
    }
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(val, len), Qt::ISODate);
    case QMetaType::QDateTime: {
        const QLatin1StringView text(val, len);
        // Characters from offset 11 on are the time after the date and its separator, so the
        // date's own dashes are not scanned for an offset.
        const auto time = text.size() > 11 ? text.sliced(11) : QLatin1StringView();
        if (time.contains(u'-') || time.contains(u'+') || time.endsWith(u'Z'))
            return QDateTime::fromString(text, Qt::ISODate);
        // A time with no offset or Z gets a Z added, so it is read as UTC rather than as local
        // time.
        return QDateTime::fromString(text.toString() + u'Z', Qt::ISODate);
    }
    case QMetaType::QByteArray: {
        size_t n = 0;
        // PQunescapeBytea allocates the decoded bytes; they are copied into the QByteArray before
        // PQfreemem releases them.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(val), &n);
        const QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return out;
    }
    default:
        // Types not handled above come back as UTF-8 text.
        return QString::fromUtf8(val, len);
    }
}

// Reaches the libpq result only when the driver's handle has one of these two type names;
// otherwise it returns null and DataSet reads values through the QSqlQuery.
const PGresult *pgResultOf(const QSqlQuery &q)
{
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGresult*") != 0 && qstrcmp(h.typeName(), "pg_result*") != 0))
        return nullptr;
    // The handle variant stores a PGresult pointer, so constData points at that pointer.
    return *static_cast<const PGresult *const *>(h.constData());
}

} // namespace

namespace {
// Shared by every DataSet and keyed by connection name, a bar and the update table, so
// pg_attribute is read once for each pair.
QHash<QString, DataSet::TableInfo *> &tableCache()
{
    static QHash<QString, DataSet::TableInfo *> cache;
    return cache;
}
} // namespace

DataSet::DataSet(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Gives up a row lock still held and leaves the master's detail list, so the master no longer
// tries to post this set.
DataSet::~DataSet()
{
    releaseRowLock();
    if (m_master)
        m_master->m_details.removeAll(this);
}

void DataSet::setSession(Session *session)
{
    // Table details and nullability belong to a connection, so a new session drops both caches.
    if (session != m_session) {
        m_tableInfo = nullptr;
        m_nullable.clear();
    }
    m_session = session;
}

Session *DataSet::session() const
{
    return m_session;
}

void DataSet::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    // Emitted with the unchanged state so connected controls re-read the read-only flag.
    emit stateChanged(m_state); // editing controls follow
}

void DataSet::setSql(const QString &sql)
{
    if (isActive())
        close();
    m_sql = sql;
    // The first FROM followed by a name, with an optional schema, gives the default update table,
    // lower-cased; a subquery's FROM placed before the main one would win.
    static const QRegularExpression from(
        QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_$#]*(?:\\.[A-Za-z_][A-Za-z0-9_$#]*)?)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(m_sql);
    m_fromTable = m.hasMatch() ? m.captured(1).toLower() : QString();
    m_tableInfo = nullptr;
    m_nullable.clear();
}

// Upper-cases the name and drops one leading colon, so :ogrNo and OGRNO name the same variable.
static QString varKey(const QString &name)
{
    QString key = name.toUpper();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    return key;
}

void DataSet::setVariable(const QString &name, const QVariant &value)
{
    m_vars.insert(varKey(name), value);
}

QVariant DataSet::variable(const QString &name) const
{
    return m_vars.value(varKey(name));
}

void DataSet::clearVariables()
{
    m_vars.clear();
}

void DataSet::setUpdateTable(const QString &table)
{
    m_updateTable = table;
    m_tableInfo = nullptr;
    m_nullable.clear();
}

QString DataSet::updateTable() const
{
    // Without an explicit update table, the table found after FROM in the SQL is used.
    return m_updateTable.isEmpty() ? m_fromTable : m_updateTable;
}

// Returns false so that callers can write return fail(...).
bool DataSet::fail(const QString &text)
{
    m_lastError = text;
    reportError(text);
    return false;
}

bool DataSet::readFailed()
{
    // Falls back to a fixed message when no error text was recorded.
    m_readError = m_lastError.isEmpty() ? QStringLiteral("Veriler okunamadı.") : m_lastError;
    return false;
}

bool DataSet::open()
{
    // Reopening always starts from a closed set, so a failed read leaves it Inactive with no rows.
    if (isActive())
        close();
    m_readError.clear();
    if (!m_session || !m_session->isConnected()) {
        fail(notConnectedText());
        return readFailed();
    }
    if (m_master) {
        // Each master field goes into the variable at the same index of m_masterVars, or into one
        // named after the field when that list is shorter.
        for (int i = 0; i < m_masterFields.size(); ++i)
            setVariable(m_masterVars.value(i, m_masterFields.at(i)),
                        m_master->field(m_masterFields.at(i)));
    }
    // The read sits inside the model reset so attached views never see rows and columns that
    // disagree.
    beginResetModel();
    const bool ok = readRows();
    if (ok) {
        m_state = Browse;
        rebuildView();
    }
    endResetModel();
    if (!ok)
        return readFailed();
    emit stateChanged(m_state);
    emit opened();
    // afterOpen runs before scrolled, so a handler sees the state as Browse but no current-row
    // signal has gone out yet.
    if (afterOpen)
        afterOpen(*this);
    scrolled();
    return true;
}

// Keeps the driver's result as it is: no value is converted until it is read.
bool DataSet::readRows()
{
    auto result = std::make_unique<Query>(m_session, m_sql);
    // The fallback in resultValue seeks to any row, which a forward-only query would refuse.
    result->setForwardOnly(false);
    for (auto it = m_vars.cbegin(); it != m_vars.cend(); ++it)
        result->setVariable(it.key(), it.value());
    if (!result->exec()) {
        m_lastError = result->lastErrorText();
        return false;
    }
    const PGresult *pg = pgResultOf(result->sqlQuery());
    // A row count that disagrees with the driver's size makes the raw result untrusted, and values
    // go through the QSqlQuery instead.
    if (pg && PQntuples(pg) != qMax(0, result->size()))
        pg = nullptr;
    // The same text gives the same columns: the record (whose making asks the driver for every
    // field's table) is kept from the last open when the result's column types agree.
    QVector<unsigned> oids;
    if (pg) {
        oids.resize(PQnfields(pg));
        for (int c = 0; c < oids.size(); ++c)
            oids[c] = PQftype(pg, c);
    }
    // The record is rebuilt when there is no raw result, the text changed, a column's type OID
    // changed or the column count differs; an empty m_recordSql forces a rebuild at the next read
    // as well.
    if (!pg || m_recordSql != m_sql || oids != m_oids || m_record.count() != oids.size()) {
        const QSqlRecord rec = result->record();
        // With unchanged field names, m_index keeps the extra spellings fieldIndex has added to
        // it.
        bool sameFields = rec.count() == m_record.count();
        for (int c = 0; sameFields && c < rec.count(); ++c)
            sameFields = rec.fieldName(c) == m_record.fieldName(c);
        m_record = rec;
        if (!sameFields) {
            m_index.clear();
            // Walking backwards makes the leftmost of two equal names win: columns 4 and 1 named
            // alike insert 4 first, then 1 overwrites it.
            for (int c = rec.count() - 1; c >= 0; --c)
                m_index.insert(rec.fieldName(c).toLower(), c);
        }
        m_types.resize(rec.count());
        for (int c = 0; c < rec.count(); ++c)
            m_types[c] = rec.field(c).metaType().id();
        m_recordSql = pg ? m_sql : QString();
        m_oids = oids;
        m_nullable.clear();
    }
    m_result = std::move(result);
    m_resultRows = qMax(0, m_result->size());
    m_pgResult = pg;
    // Keys below m_resultRows are result rows; rows inserted later get keys from here up, so a key
    // is never reused while the set stays open.
    m_nextKey = m_resultRows;
    m_overlay.clear();
    m_rows.resize(m_resultRows);
    std::iota(m_rows.begin(), m_rows.end(), 0);
    return true;
}

void DataSet::rebuildView()
{
    // m_view holds positions in m_rows, and the filter gets that raw position as well.
    if (!m_filter) {
        m_view.resize(m_rows.size());
        std::iota(m_view.begin(), m_view.end(), 0);
    } else {
        m_view.clear();
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_filter(*this, i))
                m_view.append(i);
        }
    }
    m_current = m_view.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.isEmpty();
}

void DataSet::close()
{
    // Cleared even when the set is already closed, so a stale read error never outlives a close
    // call.
    m_readError.clear();
    if (m_state == Inactive)
        return;
    releaseRowLock();
    beginResetModel();
    m_result.reset();
    m_pgResult = nullptr;
    m_resultRows = 0;
    m_nextKey = 0;
    m_rows.clear();
    m_overlay.clear();
    m_view.clear();
    m_current = -1;
    m_changed.clear();
    m_insertedAt = -1;
    m_state = Inactive;
    m_bof = m_eof = true;
    endResetModel();
    emit stateChanged(m_state);
    emit closed();
}

int DataSet::rowIdColumn() const
{
    // -1 when the query selects no rowid; such a set reports itself as not updatable.
    return m_index.value(QStringLiteral("rowid"), -1);
}

bool DataSet::refresh()
{
    if (!isActive())
        return open();
    // Pending edits of this row and its details are posted first; if that fails, nothing is
    // re-read.
    if (!leaveRow())
        return false;
    const int rid = rowIdColumn();
    // The current row's rowid is kept so the same record can be found again after the re-read.
    const QVariant key = (rid >= 0 && m_current >= 0) ? field(rid) : QVariant();
    const int oldRow = m_current;
    beginResetModel();
    // On failure the earlier rows stay, and the view is still rebuilt, which applies the filter to
    // them.
    const bool ok = readRows(); // on failure the rows read before stay
    rebuildView();
    int target = -1;
    if (ok && key.isValid() && !key.isNull()) {
        for (int i = 0; i < m_view.size(); ++i) {
            if (value(i, rid) == key) {
                target = i;
                break;
            }
        }
    }
    if (target < 0 && !m_view.isEmpty())
        target = qBound(0, oldRow, int(m_view.size()) - 1);
    m_current = target;
    m_bof = m_current <= 0;
    m_eof = m_view.isEmpty();
    endResetModel();
    if (!ok)
        return readFailed();
    m_readError.clear();
    scrolled();
    return true;
}

void DataSet::setState(State s)
{
    if (m_state != s) {
        m_state = s;
        emit stateChanged(s);
    }
}

void DataSet::scrolled()
{
    // Sent on every move, together with currentValuesChanged and afterScroll.
    emit currentRowChanged(m_current);
    emit currentValuesChanged();
    if (afterScroll)
        afterScroll(*this);
}

bool DataSet::setCurrentRow(int row)
{
    // Views pass view positions, not raw ones; moving off a row posts its pending edit, and if
    // that post fails the current row stays.
    if (!isActive() || row < 0 || row >= m_view.size())
        return false;
    if (row == m_current)
        return true;
    if (!leaveRow())
        return false;
    m_current = row;
    m_bof = m_eof = false;
    scrolled();
    return true;
}

bool DataSet::first()
{
    if (m_view.isEmpty()) {
        m_bof = m_eof = true;
        return false;
    }
    // Setting bof only after the move, because setCurrentRow clears both flags.
    if (!setCurrentRow(0))
        return false;
    m_bof = true;
    m_eof = false;
    return true;
}

bool DataSet::last()
{
    if (m_view.isEmpty()) {
        m_bof = m_eof = true;
        return false;
    }
    if (!setCurrentRow(int(m_view.size()) - 1))
        return false;
    m_eof = true;
    m_bof = false;
    return true;
}

bool DataSet::next()
{
    // At the last row, or on an empty view where m_current is -1, only eof is set and the row
    // stays.
    if (m_current + 1 >= m_view.size()) {
        m_eof = true;
        return false;
    }
    if (!setCurrentRow(m_current + 1))
        return false;
    return true;
}

bool DataSet::prior()
{
    if (m_current <= 0) {
        m_bof = true;
        return false;
    }
    return setCurrentRow(m_current - 1);
}

bool DataSet::locate(const QString &fieldName, const QVariant &value)
{
    const int c = fieldIndex(fieldName);
    if (c < 0)
        return false;
    for (int i = 0; i < m_view.size(); ++i) {
        const QVariant v = this->value(i, c);
        // Besides plain equality a non-null cell matches by its text form, so an int 5 finds a
        // string "5"; the first match in view order wins.
        if (v == value || (!v.isNull() && v.toString() == value.toString()))
            return setCurrentRow(i);
    }
    return false;
}

QString DataSet::fieldName(int column) const
{
    return m_record.fieldName(column);
}

// An exact spelling is tried first, then the lower-case one; a mixed-case spelling is stored with
// its result, even -1, so the next lookup is a single hash hit.
int DataSet::fieldIndex(const QString &name) const
{
    const auto it = m_index.constFind(name);
    if (it != m_index.cend())
        return *it;
    const QString lower = name.toLower();
    if (lower == name)
        return -1;
    // Windows ask for the same few spellings ("OGRNO") again and again.
    const int c = m_index.value(lower, -1);
    m_index.insert(name, c);
    return c;
}

// A copy in the overlay wins over the result; a key at or above m_resultRows that has no copy
// gives an invalid value.
QVariant DataSet::cell(int key, int column) const
{
    if (!m_overlay.isEmpty()) {
        const auto it = m_overlay.constFind(key);
        if (it != m_overlay.cend())
            return it->value(column);
    }
    return key < m_resultRows ? resultValue(key, column) : QVariant();
}

QVariant DataSet::resultValue(int row, int column) const
{
    // m_types, filled by readRows, tells pgValue how to convert each column.
    if (m_pgResult)
        return pgValue(m_pgResult, row, column, m_types[column]);
    if (!m_result->seek(row))
        return QVariant();
    return m_result->value(column);
}

DataSet::Row DataSet::rowValues(int key) const
{
    Row r(m_record.count());
    for (int c = 0; c < r.size(); ++c)
        r[c] = cell(key, c);
    return r;
}

// The first write to a row copies it whole into the overlay, so the result is never changed; it
// expects a valid current row.
DataSet::Row &DataSet::currentRowRef()
{
    const int key = m_rows[m_view[m_current]];
    auto it = m_overlay.find(key);
    if (it == m_overlay.end())
        it = m_overlay.insert(key, rowValues(key));
    return *it;
}

QVariant DataSet::field(const QString &name) const
{
    return field(fieldIndex(name));
}

QVariant DataSet::field(int column) const
{
    return value(m_current, column);
}

QVariant DataSet::value(int row, int column) const
{
    if (row < 0 || row >= m_view.size() || column < 0 || column >= m_record.count())
        return QVariant();
    // A view position maps to a raw position, and that to the row key.
    return cell(m_rows[m_view[row]], column);
}

QVariant DataSet::value(int row, const QString &name) const
{
    return value(row, fieldIndex(name));
}

// Works by raw position in m_rows, ignoring the filter: the index a Filter callback receives.
QVariant DataSet::rawValue(int rawRow, const QString &name) const
{
    const int c = fieldIndex(name);
    if (rawRow < 0 || rawRow >= m_rows.size() || c < 0)
        return QVariant();
    return cell(m_rows[rawRow], c);
}

const DataSet::TableInfo *DataSet::tableInfo()
{
    // The instance pointer first, then the shared cache; a failed catalog query is still cached as
    // invalid.
    if (m_tableInfo)
        return m_tableInfo;
    const QString table = updateTable();
    if (table.isEmpty() || !m_session)
        return nullptr;
    const QString key = m_session->connectionName() + QLatin1Char('|') + table;
    if (TableInfo *info = tableCache().value(key))
        return m_tableInfo = info;
    // Nothing to ask a closed connection (and nothing to report: the caller will say it).
    if (!m_session->isConnected())
        return nullptr;
    auto *info = new TableInfo;
    info->table = table;
    info->relname = table.section(QLatin1Char('.'), -1);
    // to_regclass resolves the name as written; an unknown table gives NULL and no rows. attnum
    // above zero leaves out system columns, and dropped columns are skipped.
    Query q(m_session,
            QStringLiteral("SELECT a.attname, a.attnotnull, "
                           "a.atthasdef OR a.attidentity <> '' OR a.attgenerated <> '' "
                           "FROM pg_attribute a "
                           "WHERE a.attrelid = to_regclass(:T) AND a.attnum > 0 AND NOT a.attisdropped"));
    q.setVariable(QStringLiteral("T"), table);
    if (q.exec()) {
        while (q.next()) {
            TableInfo::Column col;
            col.notNull = q.value(1).toBool();
            col.hasDefault = q.value(2).toBool();
            info->columns.insert(q.value(0).toString().toLower(), col);
        }
    }
    info->valid = !info->columns.isEmpty();
    tableCache().insert(key, info);
    return m_tableInfo = info;
}

bool DataSet::writableColumn(int column)
{
    // The rowid column is never written, whether found by index or by name.
    if (column < 0 || column >= m_record.count() || column == rowIdColumn())
        return false;
    const QString name = m_record.fieldName(column).toLower();
    if (name == QLatin1String("rowid"))
        return false;
    const TableInfo *info = tableInfo();
    if (!info || !info->valid || !info->columns.contains(name))
        return false;
    // A column of another table of a join with the same name is not ours.
    const QString origin = m_record.field(column).tableName();
    return origin.isEmpty() || origin.compare(info->relname, Qt::CaseInsensitive) == 0;
}

bool DataSet::isUpdatable() const
{
    return !m_readOnly && rowIdColumn() >= 0 && !updateTable().isEmpty();
}

void DataSet::setRequired(const QString &fieldName, bool required)
{
    // An explicit setting wins over the catalog, both here and in post; the nullable cache is
    // cleared because it depends on these settings.
    m_required.insert(fieldName.toLower(), required);
    m_nullable.clear();
}

bool DataSet::isRequired(const QString &fieldName) const
{
    const QString name = fieldName.toLower();
    if (m_required.contains(name))
        return m_required.value(name);
    // Reads the shared cache directly, so this const call never queries and answers false until
    // the table details have been loaded.
    const QString key = m_session ? m_session->connectionName() + QLatin1Char('|') + updateTable()
                                  : QString();
    const TableInfo *info = tableCache().value(key);
    if (!info)
        return false;
    const auto it = info->columns.constFind(name);
    return it != info->columns.cend() && it->notNull && !it->hasDefault;
}

bool DataSet::isNullable(const QString &fieldName) const
{
    const int c = fieldIndex(fieldName);
    if (c < 0)
        return !m_required.value(fieldName.toLower());
    // Holds -1 for not known yet, 0 and 1 for the answer; it is reset whenever the column count
    // changes.
    if (m_nullable.size() != m_record.count())
        m_nullable.fill(-1, m_record.count());
    if (m_nullable.at(c) >= 0)
        return m_nullable.at(c) == 1;
    const QString name = m_record.fieldName(c).toLower();
    auto *self = const_cast<DataSet *>(this);
    bool nullable = !m_required.value(name);
    if (nullable && self->writableColumn(c)) {
        const TableInfo *info = self->tableInfo();
        if (!info)
            return true; // not known yet: asked again later
        nullable = !info->columns.value(name).notNull;
    }
    m_nullable[c] = nullable ? 1 : 0;
    return nullable;
}

int DataSet::maxTextLength(const QString &fieldName) const
{
    const int c = fieldIndex(fieldName);
    if (c < 0)
        return -1;
    const QSqlField f = m_record.field(c);
    // -1 for non-text columns and when the driver gives no length.
    return f.metaType().id() == QMetaType::QString && f.length() > 0 ? f.length() : -1;
}

bool DataSet::edit()
{
    // Already editing or inserting counts as success, so repeated calls are harmless.
    if (m_state == Edit || m_state == Insert)
        return true;
    if (!isActive())
        return fail(QStringLiteral("Veri kümesi açık değil."));
    if (m_readOnly)
        return fail(QStringLiteral("Bu kayıt değiştirilemez."));
    // With lock-on-edit, the row is locked before anything is copied; a failed lock leaves the set
    // in Browse.
    if (m_lockOnEdit && !m_view.isEmpty() && !lockRow())
        return false;
    // An empty set turns an edit into an append.
    if (m_view.isEmpty())
        return append();
    const int key = m_rows[m_view[m_current]];
    // The snapshot lets cancel put back a copy the overlay already held, as after an earlier post,
    // or drop the copy it makes now.
    m_savedInOverlay = m_overlay.contains(key);
    m_saved = m_savedInOverlay ? m_overlay.value(key) : rowValues(key);
    if (!m_savedInOverlay)
        m_overlay.insert(key, m_saved);
    m_changed.clear();
    setState(Edit);
    return true;
}

bool DataSet::insert()
{
    // The new row goes before the current one, and before its raw position too, so it stays there
    // when the filter is rebuilt; an empty view appends.
    const int pos = m_current < 0 ? 0 : m_current;
    return insertRow(pos, m_view.isEmpty() || pos >= m_view.size() ? -1 : m_view[pos]);
}

bool DataSet::append()
{
    return insertRow(int(m_view.size()), -1);
}

bool DataSet::insertRow(int pos, int raw)
{
    if (!isActive())
        return fail(QStringLiteral("Veri kümesi açık değil."));
    if (m_readOnly)
        return fail(QStringLiteral("Bu veri kümesine kayıt eklenemez."));
    if (!leaveRow())
        return false;
    pos = qMin(pos, int(m_view.size()));
    if (raw < 0)
        raw = int(m_rows.size());
    beginInsertRows(QModelIndex(), pos, pos);
    const int key = m_nextKey++;
    m_overlay.insert(key, Row(m_record.count()));
    // Inserting into m_rows shifts every later raw position by one, so view entries at or above
    // raw move up: view [0,2,3] with raw 2 at position 1 becomes [0,2,3,4].
    m_rows.insert(raw, key);
    for (int &v : m_view) {
        if (v >= raw)
            ++v;
    }
    m_view.insert(pos, raw);
    endInsertRows();
    m_insertedAt = raw;
    m_current = pos;
    m_changed.clear();
    m_bof = m_eof = false;
    setState(Insert);
    // The state is already Insert, so the handler can fill fields without setField starting an
    // edit.
    if (onNewRecord)
        onNewRecord(*this);
    emit currentRowChanged(m_current);
    emit currentValuesChanged();
    return true;
}

bool DataSet::setField(const QString &name, const QVariant &value)
{
    const int c = fieldIndex(name);
    if (c < 0)
        return fail(QStringLiteral("'%1' alanı bulunamadı.").arg(name));
    return setField(c, value);
}

bool DataSet::setField(int column, const QVariant &value)
{
    if (column < 0 || column >= m_record.count())
        return false;
    // A browsing set starts an edit on the first field write.
    if (m_state == Browse && !edit())
        return false;
    if (m_state != Edit && m_state != Insert)
        return false;
    Row &r = currentRowRef();
    // A null and an equal non-null value still count as a change, so clearing a field to NULL is
    // recorded.
    if (r[column] == value && r[column].isNull() == value.isNull())
        return true;
    r[column] = value;
    m_changed.insert(column);
    const QModelIndex idx = index(m_current, column);
    emit dataChanged(idx, idx);
    emit currentValuesChanged();
    return true;
}

bool DataSet::commitEditors()
{
    // A commit started while editors are already being committed is treated as having succeeded.
    if (m_committing || !isActive())
        return true;
    QScopedValueRollback<bool> guard(m_committing, true);
    m_commitRefused = false;
    emit commitRequested();
    // A receiver of commitRequested refuses by setting m_commitRefused; the flag is reset here for
    // the next call.
    return !std::exchange(m_commitRefused, false);
}

bool DataSet::post()
{
    // Open editors write their values before the state is checked, which may itself start an edit.
    if (!commitEditors())
        return false;
    if (m_state != Edit && m_state != Insert)
        return true;
    if (beforePost && !beforePost(*this))
        return false;
    if (!isUpdatable())
        return fail(QStringLiteral("Bu kayıt değiştirilemez."));
    const TableInfo *info = tableInfo();
    if (!info || !info->valid)
        return fail(QStringLiteral("'%1' tablosu bulunamadı.").arg(updateTable()));

    // Required fields: NOT NULL columns without a default, and those the window marks.
    const Row &r = currentRowRef();
    for (int c = 0; c < m_record.count(); ++c) {
        const QString name = m_record.fieldName(c).toLower();
        // An explicit setRequired wins; otherwise a writable NOT NULL column must have a value,
        // unless on insert it has a default and was never set, so the table fills it.
        const bool mustHave = m_required.contains(name)
            ? m_required.value(name)
            : (writableColumn(c) && info->columns.value(name).notNull
               && !(m_state == Insert && info->columns.value(name).hasDefault && !m_changed.contains(c)));
        if (!mustHave)
            continue;
        // On edit only changed columns are checked, unless the window marked them, so an old empty
        // value does not block saving other fields.
        if (m_state == Edit && !m_changed.contains(c) && !m_required.contains(name))
            continue;
        if (emptyValue(r[c]))
            return fail(QStringLiteral("'%1' alanı boş bırakılamaz.").arg(name.toUpper()));
    }

    const bool ok = m_state == Edit ? postUpdate(*info) : postInsert(*info);
    // A locked row is finished with the outcome of the write even when it failed; a failure there
    // fails the post too.
    if (m_rowLocked && !finishLockedPost(ok))
        return false;
    if (!ok)
        return false;
    m_changed.clear();
    m_insertedAt = -1;
    setState(Browse);
    const QModelIndex a = index(m_current, 0);
    const QModelIndex b = index(m_current, columnCount() - 1);
    emit dataChanged(a, b);
    emit currentValuesChanged();
    if (afterPost)
        afterPost(*this);
    return true;
}

bool DataSet::postUpdate(const TableInfo &info)
{
    Row &r = currentRowRef();
    const int rid = rowIdColumn();
    QStringList sets;
    QList<int> cols;
    // m_changed is a set, so the columns are sorted to give a stable column and parameter order;
    // non-writable changes, such as joined columns, are dropped.
    for (int c : std::as_const(m_changed)) {
        if (writableColumn(c))
            cols.append(c);
    }
    std::sort(cols.begin(), cols.end());
    // Nothing to write counts as a successful post with no query run.
    if (cols.isEmpty())
        return true;
    Query q(m_session);
    for (int i = 0; i < cols.size(); ++i) {
        sets.append(quoteIdent(m_record.fieldName(cols[i]).toLower()) + QStringLiteral(" = :V%1").arg(i));
        q.setVariable(QStringLiteral("V%1").arg(i), r[cols[i]]);
    }
    q.setSql(QStringLiteral("UPDATE ") + info.table + QStringLiteral(" SET ") + sets.join(QLatin1String(", "))
             + QStringLiteral(" WHERE rowid = :RID RETURNING *"));
    q.setVariable(QStringLiteral("RID"), r[rid]);
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    // No returned row means no row matched the rowid.
    if (!q.next())
        return fail(rowGoneText());
    takeStored(q, r);
    return true;
}

bool DataSet::postInsert(const TableInfo &info)
{
    Row &r = currentRowRef();
    QList<int> cols;
    for (int c = 0; c < m_record.count(); ++c) {
        if (m_changed.contains(c) && writableColumn(c))
            cols.append(c);
    }
    Query q(m_session);
    QString sql = QStringLiteral("INSERT INTO ") + info.table;
    // Without any set column the table's defaults fill the whole row.
    if (cols.isEmpty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList names, values;
        for (int i = 0; i < cols.size(); ++i) {
            names.append(quoteIdent(m_record.fieldName(cols[i]).toLower()));
            values.append(QStringLiteral(":V%1").arg(i));
            q.setVariable(QStringLiteral("V%1").arg(i), r[cols[i]]);
        }
        sql += QStringLiteral(" (") + names.join(QLatin1String(", ")) + QStringLiteral(") VALUES (")
            + values.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    sql += QStringLiteral(" RETURNING *");
    q.setSql(sql);
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    if (!q.next())
        return fail(QStringLiteral("Kayıt eklenemedi."));
    takeStored(q, r);
    return true;
}

// The row as the table stores it after the post (defaults and triggers applied), from the
// post's own RETURNING *: the table's columns and the row id.
void DataSet::takeStored(const Query &q, Row &row)
{
    // Matched by lower-case name; only writable columns and rowid are copied, so columns from
    // other tables of a join keep what they showed.
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) {
        const QString name = rec.fieldName(i).toLower();
        for (int c = 0; c < m_record.count(); ++c) {
            if (m_record.fieldName(c).toLower() == name && (writableColumn(c) || name == QLatin1String("rowid")))
                row[c] = q.value(i);
        }
    }
}

void DataSet::cancel()
{
    // Any row lock goes first, before both the edit and the insert branch.
    releaseRowLock();
    if (m_state == Edit) {
        const int key = m_rows[m_view[m_current]];
        // Puts back the copy the overlay held before the edit, or drops the new one so the cell
        // reads from the result again.
        if (m_savedInOverlay)
            m_overlay.insert(key, m_saved);
        else
            m_overlay.remove(key);
        m_saved.clear();
        m_changed.clear();
        setState(Browse);
        emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
        emit currentValuesChanged();
    } else if (m_state == Insert) {
        // Out of insert before the row goes: a grid moving its current row off the removed
        // one must not post it.
        m_state = Browse;
        removeCurrentRow();
        m_insertedAt = -1;
        m_changed.clear();
        emit stateChanged(Browse);
        scrolled();
    }
}

void DataSet::removeCurrentRow()
{
    // Expects a valid current row; view entries above the removed raw position shift down by one,
    // and the current row stays at the same position or moves to the new last one.
    const int pos = m_current;
    const int raw = m_view[pos];
    beginRemoveRows(QModelIndex(), pos, pos);
    m_overlay.remove(m_rows[raw]);
    m_rows.remove(raw);
    m_view.remove(pos);
    for (int &v : m_view) {
        if (v > raw)
            --v;
    }
    endRemoveRows();
    m_current = m_view.isEmpty() ? -1 : qMin(pos, int(m_view.size()) - 1);
    m_eof = m_view.isEmpty();
}

bool DataSet::remove()
{
    // An unsaved new row is only taken out; nothing is sent to the table.
    if (m_state == Insert) {
        cancel();
        return true;
    }
    // Pending edits are discarded, not posted, before the delete.
    if (m_state == Edit)
        cancel();
    if (!isActive() || m_current < 0)
        return false;
    if (!isUpdatable())
        return fail(QStringLiteral("Bu kayıt silinemez."));
    if (beforeDelete && !beforeDelete(*this))
        return false;
    const TableInfo *info = tableInfo();
    if (!info || !info->valid)
        return fail(QStringLiteral("'%1' tablosu bulunamadı.").arg(updateTable()));
    Query q(m_session, QStringLiteral("DELETE FROM ") + info->table + QStringLiteral(" WHERE rowid = :RID"));
    // The rowid shown is the one read or returned by the last post, not a fresh read.
    q.setVariable(QStringLiteral("RID"), field(rowIdColumn()));
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    // Another session deleted the row, or its row id is no longer the one read: nothing was
    // deleted, and the list shows what the table now holds.
    if (q.numRowsAffected() == 0) {
        // Refresh comes before fail so the error text set by fail is not lost.
        refresh();
        return fail(rowGoneText());
    }
    removeCurrentRow();
    if (afterDelete)
        afterDelete(*this);
    scrolled();
    return true;
}

void DataSet::setMaster(DataSet *master, const QStringList &masterFields, const QStringList &variables)
{
    if (m_master) {
        disconnect(m_master, nullptr, this, nullptr);
        m_master->m_details.removeAll(this);
    }
    m_master = master;
    m_masterFields = masterFields;
    // Without a variables list, each master field fills the variable of the same name.
    m_masterVars = variables.isEmpty() ? masterFields : variables;
    if (master) {
        connect(master, &DataSet::currentRowChanged, this, &DataSet::masterChanged);
        connect(master, &DataSet::closed, this, &DataSet::masterChanged);
        // Registered with the master so that leaving a master row posts this set first.
        master->m_details.append(this);
    }
}

// What leaving the current row posts: the row's own pending edit, then each detail's.
bool DataSet::leaveRow()
{
    if (!commitEditors() || ((m_state == Edit || m_state == Insert) && !post()))
        return false;
    return postDetails();
}

bool DataSet::postDetails()
{
    // Loops over a copy so a detail added or removed during a post does not disturb it; QPointer
    // skips a destroyed detail.
    const QList<QPointer<DataSet>> details = m_details;
    for (const QPointer<DataSet> &d : details) {
        if (d && d->isActive() && !d->leaveRow())
            return false;
    }
    return true;
}

void DataSet::masterChanged()
{
    if (!m_master)
        return;
    // Only a change of the linking values reopens the detail.
    bool same = isActive();
    for (int i = 0; i < m_masterFields.size() && same; ++i) {
        const QVariant now = m_master->field(m_masterFields.at(i));
        const QVariant was = variable(m_masterVars.value(i, m_masterFields.at(i)));
        // Values must match in nullness too, so a NULL key and an empty one count as different.
        same = now == was && now.isNull() == was.isNull();
    }
    if (same)
        return;
    // Without a master row there is nothing to show: close rather than ask for NULL keys.
    if (m_master->currentRow() < 0) {
        close();
        return;
    }
    // The detail opens when it is active or the master is active.
    if (isActive() || m_master->isActive())
        open();
}

void DataSet::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    if (!isActive())
        return;
    // If the pending edit cannot be posted, the new filter is kept but the view is not rebuilt.
    if (!leaveRow())
        return; // the filter shows at the next re-read
    beginResetModel();
    rebuildView();
    endResetModel();
    scrolled();
}

void DataSet::setDisplayLabel(const QString &fieldName, const QString &label)
{
    m_labels.insert(fieldName.toLower(), label);
}

int DataSet::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_view.size());
}

int DataSet::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_record.count();
}

QVariant DataSet::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return QVariant();
    const QVariant v = value(idx.row(), idx.column());
    // Editors get the unformatted value; every role other than edit and display gives nothing.
    if (role == Qt::EditRole)
        return v;
    if (role != Qt::DisplayRole)
        return QVariant();
    // NULL shows as an empty cell whatever the type.
    if (v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case QMetaType::Double: {
        static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
        // Up to 15 significant digits in Turkish form, with a decimal comma.
        return tr.toString(v.toDouble(), 'g', 15);
    }
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        return v;
    }
}

QVariant DataSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows are numbered from 1; columns show their display label or else the upper-case field
    // name.
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString name = m_record.fieldName(section);
    return m_labels.value(name.toLower(), name.toUpper());
}

bool DataSet::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (!idx.isValid() || role != Qt::EditRole)
        return false;
    // Moving to the row posts the previous row's edit first; if that fails, the value is not set.
    if (!setCurrentRow(idx.row()))
        return false;
    return setField(idx.column(), value);
}

Qt::ItemFlags DataSet::flags(const QModelIndex &idx) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(idx);
    // const_cast because writableColumn may load and cache the table details.
    if (idx.isValid() && !m_readOnly && const_cast<DataSet *>(this)->writableColumn(idx.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace data
