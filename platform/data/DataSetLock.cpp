// The immediate row lock of a data set: kept apart from the data set's reading and posting,
// which it only brackets (edit begins with lockRow, a post ends with finishLockedPost, cancel
// and close with releaseRowLock).
#include "DataSet.h"

#include "Errors.h"
#include "Session.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace data {

namespace {

// The server's answer to NOWAIT when another transaction holds the row.
const QLatin1String LockNotAvailable("55P03");
// Taken right after the lock, so a refused post rolls back to it and keeps the lock.
const QLatin1String Savepoint("belvok_row_lock");

bool sameStored(const QVariant &shown, const QVariant &stored)
{
    if (shown.isNull() || stored.isNull())
        return shown.isNull() == stored.isNull();
    return shown == stored || shown.toString() == stored.toString();
}

bool run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

} // namespace

bool DataSet::lockRow()
{
    const int rid = rowIdColumn();
    if (m_rowLocked || !isUpdatable() || !m_session || !m_session->isConnected() || rid < 0)
        return true; // nothing to lock: posting refuses such rows as it always did
    const QVariant rowid = field(rid);
    if (rowid.isNull() || !tableInfo())
        return true;

    QSqlDatabase db = m_session->database();
    if (!m_session->startTransaction())
        return fail(m_session->noteError(db.lastError()));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    const QString sql = QStringLiteral("SELECT * FROM ") + updateTable()
        + QStringLiteral(" WHERE rowid = ? FOR UPDATE NOWAIT");
    bool read = q.prepare(sql);
    if (read) {
        q.addBindValue(rowid.toLongLong());
        read = q.exec();
    }
    if (!read) {
        const QSqlError e = q.lastError();
        m_session->rollback();
        if (e.nativeErrorCode() == LockNotAvailable) {
            refresh();
            return fail(recordInUseText());
        }
        return fail(m_session->noteError(e));
    }
    if (!q.next()) {
        m_session->rollback();
        refresh();
        return fail(rowGoneText());
    }

    // The row as it stands now against the values on screen, column by column of the table's own.
    const QSqlRecord now = q.record();
    bool changed = false;
    for (int c = 0; c < fieldCount() && !changed; ++c) {
        if (!writableColumn(c))
            continue;
        const int i = now.indexOf(fieldName(c));
        changed = i >= 0 && !sameStored(field(c), q.value(i));
    }
    if (changed) {
        m_session->rollback();
        refresh();
        return fail(QStringLiteral("Bu kayıt başka bir kullanıcı tarafından değiştirilmiş."));
    }
    if (!run(db, QStringLiteral("SAVEPOINT ") + Savepoint)) {
        m_session->rollback();
        return fail(m_session->noteError(db.lastError()));
    }
    m_rowLocked = true;
    return true;
}

bool DataSet::finishLockedPost(bool posted)
{
    if (!m_rowLocked)
        return posted;
    if (!m_session || !m_session->isConnected()) {
        m_rowLocked = false;
        return false;
    }
    QSqlDatabase db = m_session->database();
    if (!posted) {
        // Undo what the refused statement left (an aborted transaction) and keep the lock.
        if (!run(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + Savepoint)) {
            m_rowLocked = false;
            m_session->rollback();
        }
        return false;
    }
    m_rowLocked = false;
    if (!m_session->commit()) {
        const QString text = m_session->noteError(db.lastError());
        m_session->rollback();
        return fail(text);
    }
    return true;
}

void DataSet::releaseRowLock()
{
    if (!m_rowLocked)
        return;
    m_rowLocked = false;
    if (m_session && m_session->isConnected())
        m_session->rollback();
}

} // namespace data
