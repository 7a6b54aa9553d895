#include "DataSet.h"

#include "Errors.h"
#include "Query.h"
#include "Session.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlField>

namespace data {

// Columns of the update table, read once per connection and table.
struct DataSet::TableInfo
{
    QString table;       // as written in the text
    QString relname;     // the table's own name, lower case
    struct Column
    {
        bool notNull = false;
        bool hasDefault = false;
    };
    QHash<QString, Column> columns; // lower-case name
    bool valid = false;
};

namespace {

QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool emptyValue(const QVariant &v)
{
    return v.isNull() || !v.isValid()
        || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

namespace {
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

DataSet::~DataSet()
{
    releaseRowLock();
}

void DataSet::setSession(Session *session)
{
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
    emit stateChanged(m_state); // editing controls follow
}

void DataSet::setSql(const QString &sql)
{
    if (isActive())
        close();
    m_sql = sql;
}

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
}

QString DataSet::updateTable() const
{
    if (!m_updateTable.isEmpty())
        return m_updateTable;
    static const QRegularExpression from(
        QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_$#]*(?:\\.[A-Za-z_][A-Za-z0-9_$#]*)?)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(m_sql);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

bool DataSet::fail(const QString &text)
{
    m_lastError = text;
    reportError(text);
    return false;
}

bool DataSet::open()
{
    if (isActive())
        close();
    if (!m_session || !m_session->isConnected())
        return fail(QStringLiteral("Veritabanına bağlı değilsiniz."));
    if (m_master) {
        for (int i = 0; i < m_masterFields.size(); ++i)
            setVariable(m_masterVars.value(i, m_masterFields.at(i)),
                        m_master->field(m_masterFields.at(i)));
    }
    beginResetModel();
    const bool ok = readRows();
    if (ok) {
        m_state = Browse;
        rebuildView();
    }
    endResetModel();
    if (!ok)
        return false;
    emit stateChanged(m_state);
    emit opened();
    if (afterOpen)
        afterOpen(*this);
    scrolled();
    return true;
}

bool DataSet::readRows()
{
    Query q(m_session, m_sql);
    for (auto it = m_vars.cbegin(); it != m_vars.cend(); ++it)
        q.setVariable(it.key(), it.value());
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    m_record = q.record();
    m_index.clear();
    const int cols = m_record.count();
    for (int c = cols - 1; c >= 0; --c)
        m_index.insert(m_record.fieldName(c).toLower(), c);
    m_rows.clear();
    QSqlQuery &sq = q.sqlQuery();
    if (sq.size() > 0)
        m_rows.reserve(sq.size());
    while (sq.next()) {
        Row r(cols);
        for (int c = 0; c < cols; ++c)
            r[c] = sq.value(c);
        m_rows.append(std::move(r));
    }
    return true;
}

void DataSet::rebuildView()
{
    m_view.clear();
    m_view.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_filter || m_filter(*this, i))
            m_view.append(i);
    }
    m_current = m_view.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.isEmpty();
}

void DataSet::close()
{
    if (m_state == Inactive)
        return;
    releaseRowLock();
    beginResetModel();
    m_rows.clear();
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
    return m_index.value(QStringLiteral("rowid"), -1);
}

bool DataSet::refresh()
{
    if (!isActive())
        return open();
    if ((m_state == Edit || m_state == Insert) && !post())
        return false;
    const int rid = rowIdColumn();
    const QVariant key = (rid >= 0 && m_current >= 0) ? field(rid) : QVariant();
    const int oldRow = m_current;
    beginResetModel();
    const bool ok = readRows();
    rebuildView();
    endResetModel();
    if (!ok)
        return false;
    int target = -1;
    if (key.isValid() && !key.isNull()) {
        for (int i = 0; i < m_view.size(); ++i) {
            if (m_rows[m_view[i]][rid] == key) {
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
    emit currentRowChanged(m_current);
    emit currentValuesChanged();
    if (afterScroll)
        afterScroll(*this);
}

bool DataSet::setCurrentRow(int row)
{
    if (!isActive() || row < 0 || row >= m_view.size())
        return false;
    if (row == m_current)
        return true;
    if ((m_state == Edit || m_state == Insert) && !post())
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
        const QVariant &v = m_rows[m_view[i]][c];
        if (v == value || (!v.isNull() && v.toString() == value.toString()))
            return setCurrentRow(i);
    }
    return false;
}

QString DataSet::fieldName(int column) const
{
    return m_record.fieldName(column);
}

int DataSet::fieldIndex(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

const DataSet::Row *DataSet::currentRowPtr() const
{
    if (m_current < 0 || m_current >= m_view.size())
        return nullptr;
    return &m_rows[m_view[m_current]];
}

DataSet::Row &DataSet::currentRowRef()
{
    return m_rows[m_view[m_current]];
}

QVariant DataSet::field(const QString &name) const
{
    return field(fieldIndex(name));
}

QVariant DataSet::field(int column) const
{
    const Row *r = currentRowPtr();
    if (!r || column < 0 || column >= r->size())
        return QVariant();
    return r->at(column);
}

QVariant DataSet::value(int row, int column) const
{
    if (row < 0 || row >= m_view.size() || column < 0 || column >= m_record.count())
        return QVariant();
    return m_rows[m_view[row]][column];
}

QVariant DataSet::value(int row, const QString &name) const
{
    return value(row, fieldIndex(name));
}

QVariant DataSet::rawValue(int rawRow, const QString &name) const
{
    const int c = fieldIndex(name);
    if (rawRow < 0 || rawRow >= m_rows.size() || c < 0)
        return QVariant();
    return m_rows[rawRow][c];
}

const DataSet::TableInfo *DataSet::tableInfo()
{
    const QString table = updateTable();
    if (table.isEmpty() || !m_session)
        return nullptr;
    const QString key = m_session->connectionName() + QLatin1Char('|') + table;
    if (TableInfo *info = tableCache().value(key))
        return info;
    auto *info = new TableInfo;
    info->table = table;
    info->relname = table.section(QLatin1Char('.'), -1);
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
    return info;
}

bool DataSet::writableColumn(int column)
{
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
    m_required.insert(fieldName.toLower(), required);
}

bool DataSet::isRequired(const QString &fieldName) const
{
    const QString name = fieldName.toLower();
    if (m_required.contains(name))
        return m_required.value(name);
    const QString key = m_session ? m_session->connectionName() + QLatin1Char('|') + updateTable()
                                  : QString();
    const TableInfo *info = tableCache().value(key);
    if (!info)
        return false;
    const auto it = info->columns.constFind(name);
    return it != info->columns.cend() && it->notNull && !it->hasDefault;
}

bool DataSet::edit()
{
    if (m_state == Edit || m_state == Insert)
        return true;
    if (!isActive())
        return fail(QStringLiteral("Veri kümesi açık değil."));
    if (m_readOnly)
        return fail(QStringLiteral("Bu kayıt değiştirilemez."));
    if (m_lockOnEdit && !m_view.isEmpty() && !lockRow())
        return false;
    if (m_view.isEmpty())
        return append();
    m_saved = currentRowRef();
    m_changed.clear();
    setState(Edit);
    return true;
}

bool DataSet::insert()
{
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
    if ((m_state == Edit || m_state == Insert) && !post())
        return false;
    pos = qMin(pos, int(m_view.size()));
    if (raw < 0)
        raw = int(m_rows.size());
    beginInsertRows(QModelIndex(), pos, pos);
    m_rows.insert(raw, Row(m_record.count()));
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
    if (m_state == Browse && !edit())
        return false;
    if (m_state != Edit && m_state != Insert)
        return false;
    Row &r = currentRowRef();
    if (r[column] == value && r[column].isNull() == value.isNull())
        return true;
    r[column] = value;
    m_changed.insert(column);
    const QModelIndex idx = index(m_current, column);
    emit dataChanged(idx, idx);
    emit currentValuesChanged();
    return true;
}

bool DataSet::post()
{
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
        const bool mustHave = m_required.contains(name)
            ? m_required.value(name)
            : (writableColumn(c) && info->columns.value(name).notNull
               && !(m_state == Insert && info->columns.value(name).hasDefault && !m_changed.contains(c)));
        if (!mustHave)
            continue;
        if (m_state == Edit && !m_changed.contains(c) && !m_required.contains(name))
            continue;
        if (emptyValue(r[c]))
            return fail(QStringLiteral("'%1' alanı boş bırakılamaz.").arg(name.toUpper()));
    }

    const bool ok = m_state == Edit ? postUpdate(*info) : postInsert(*info);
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
    for (int c : std::as_const(m_changed)) {
        if (writableColumn(c))
            cols.append(c);
    }
    std::sort(cols.begin(), cols.end());
    if (cols.isEmpty())
        return true;
    Query q(m_session);
    for (int i = 0; i < cols.size(); ++i) {
        sets.append(quoteIdent(m_record.fieldName(cols[i]).toLower()) + QStringLiteral(" = :V%1").arg(i));
        q.setVariable(QStringLiteral("V%1").arg(i), r[cols[i]]);
    }
    q.setSql(QStringLiteral("UPDATE ") + info.table + QStringLiteral(" SET ") + sets.join(QLatin1String(", "))
             + QStringLiteral(" WHERE rowid = :RID"));
    q.setVariable(QStringLiteral("RID"), r[rid]);
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    if (q.numRowsAffected() == 0)
        return fail(QStringLiteral("Kayıt başka bir kullanıcı tarafından silinmiş ya da değiştirilmiş."));
    return readBack(r[rid].toLongLong(), r);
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
    sql += QStringLiteral(" RETURNING rowid");
    q.setSql(sql);
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    if (!q.next())
        return fail(QStringLiteral("Kayıt eklenemedi."));
    const qint64 rowid = q.value(0).toLongLong();
    for (int c = 0; c < m_record.count(); ++c) {
        if (m_record.fieldName(c).compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
            r[c] = rowid;
    }
    return readBack(rowid, r);
}

bool DataSet::readBack(qint64 rowid, Row &row)
{
    const TableInfo *info = tableInfo();
    Query q(m_session, QStringLiteral("SELECT * FROM ") + info->table + QStringLiteral(" WHERE rowid = :RID"));
    q.setVariable(QStringLiteral("RID"), rowid);
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    if (!q.next())
        return true;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) {
        const QString name = rec.fieldName(i).toLower();
        for (int c = 0; c < m_record.count(); ++c) {
            if (m_record.fieldName(c).toLower() == name && (writableColumn(c) || name == QLatin1String("rowid")))
                row[c] = q.value(i);
        }
    }
    return true;
}

void DataSet::cancel()
{
    releaseRowLock();
    if (m_state == Edit) {
        currentRowRef() = m_saved;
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
    const int pos = m_current;
    const int raw = m_view[pos];
    beginRemoveRows(QModelIndex(), pos, pos);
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
    if (m_state == Insert) {
        cancel();
        return true;
    }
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
    q.setVariable(QStringLiteral("RID"), field(rowIdColumn()));
    if (!q.exec()) {
        m_lastError = q.lastErrorText();
        return false;
    }
    removeCurrentRow();
    if (afterDelete)
        afterDelete(*this);
    scrolled();
    return true;
}

void DataSet::setMaster(DataSet *master, const QStringList &masterFields, const QStringList &variables)
{
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterFields = masterFields;
    m_masterVars = variables.isEmpty() ? masterFields : variables;
    if (master) {
        connect(master, &DataSet::currentRowChanged, this, &DataSet::masterChanged);
        connect(master, &DataSet::closed, this, &DataSet::masterChanged);
    }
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
        same = now == was && now.isNull() == was.isNull();
    }
    if (same)
        return;
    // Without a master row there is nothing to show: close rather than ask for NULL keys.
    if (m_master->currentRow() < 0) {
        close();
        return;
    }
    if (isActive() || m_master->isActive())
        open();
}

void DataSet::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    if (!isActive())
        return;
    if (m_state == Edit || m_state == Insert)
        post();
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
    if (role == Qt::EditRole)
        return v;
    if (role != Qt::DisplayRole)
        return QVariant();
    if (v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case QMetaType::Double: {
        static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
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
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString name = m_record.fieldName(section);
    return m_labels.value(name.toLower(), name.toUpper());
}

bool DataSet::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    if (!idx.isValid() || role != Qt::EditRole)
        return false;
    if (!setCurrentRow(idx.row()))
        return false;
    return setField(idx.column(), value);
}

Qt::ItemFlags DataSet::flags(const QModelIndex &idx) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(idx);
    if (idx.isValid() && !m_readOnly && const_cast<DataSet *>(this)->writableColumn(idx.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace data
