#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

struct pg_result;

// A query result held in memory with a current row, browse/edit/insert states and posting
// by row id: the data-aware dataset every window uses. It is also a table model, so a grid
// can show it directly. The rows stay in the driver's result until a value is read; values
// come out as Qt's PostgreSQL driver gives them.
//
// Updatable when its text selects the row id ("select e.*, e.rowid from ..."): a post writes
// only the changed columns of its update table (the first table after FROM unless set),
// "UPDATE t SET ... WHERE rowid = :rowid", and inserts with "RETURNING rowid"; columns that
// are not the update table's own (function calls, joined tables) are never written. After a
// post the row is read back from the table, so defaults and triggers show. An empty text
// posts as NULL. NOT NULL columns left empty are refused before anything is sent.
//
// Failures are reported through the dialogs seam (see Errors.h) and return false; a failed
// post leaves the row in its edit state with the values typed.
namespace data {

class Query;
class Session;

class DataSet : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum State { Inactive, Browse, Edit, Insert };
    Q_ENUM(State)

    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    void setSession(Session *session);
    Session *session() const;
    void setSql(const QString &sql); // closes the dataset
    QString sql() const { return m_sql; }
    void setVariable(const QString &name, const QVariant &value);
    QVariant variable(const QString &name) const;
    void clearVariables();
    void setUpdateTable(const QString &table); // "schema.table"
    QString updateTable() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    bool open();
    void close();
    // Reopens with the same binds and keeps the current row where its row id (or index) is.
    bool refresh();
    bool isActive() const { return m_state != Inactive; }
    State state() const { return m_state; }
    // Why the last open or refresh failed (the data layer's message): the rows are then not
    // what the query gives (none, or those read before). Empty after a successful open or
    // refresh, and after close().
    QString readError() const { return m_readError; }

    // Rows (after the filter).
    int recordCount() const { return int(m_view.size()); }
    bool isEmpty() const { return m_view.isEmpty(); }
    int currentRow() const { return m_current; } // -1 when empty
    bool setCurrentRow(int row);                  // posts a pending edit first (see setMaster)
    bool first();
    bool last();
    bool next();  // false at the end (eof() then true)
    bool prior(); // false at the start (bof() then true)
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // Moves to the first row whose field equals value; false when there is none.
    bool locate(const QString &fieldName, const QVariant &value);

    // Fields of the result.
    int fieldCount() const { return m_record.count(); }
    QString fieldName(int column) const; // as the server names it (lower case)
    int fieldIndex(const QString &name) const; // case-insensitive; -1 when missing
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    QSqlRecord record() const { return m_record; }

    // Values of the current row (an invalid QVariant when there is none).
    QVariant field(const QString &name) const;
    QVariant field(int column) const;
    QString text(const QString &name) const { return field(name).toString(); }
    int integer(const QString &name) const { return field(name).toInt(); }
    double number(const QString &name) const { return field(name).toDouble(); }
    bool isNull(const QString &name) const { return field(name).isNull(); }
    QVariant value(int row, int column) const; // row after the filter
    QVariant value(int row, const QString &name) const;

    // Editing.
    bool edit();
    bool insert(); // a new row before the current one
    bool append(); // a new row at the end
    bool setField(const QString &name, const QVariant &value); // puts the row in edit
    bool setField(int column, const QVariant &value);
    bool post(); // takes what the bound widgets show first (commitEditors)
    void cancel();
    bool remove(); // deletes the current row by its row id
    bool isModified() const { return !m_changed.isEmpty(); }
    bool isUpdatable() const;
    void setRequired(const QString &fieldName, bool required);
    bool isRequired(const QString &fieldName) const;
    // Whether the field may be left empty (NULL): not a NOT NULL column of the update table
    // (with a default or not) nor a field marked required. Unknown until the table's columns
    // have been read on a connected session; true then.
    bool isNullable(const QString &fieldName) const;
    // The most characters a text field holds: n for a varchar(n) or char(n) column of the
    // result, -1 for any other field (or before the first open). Known from the result's own
    // column types, with nothing asked of the server.
    int maxTextLength(const QString &fieldName) const;

    // What the clerk typed may still sit in a widget that has not given it to the row (a date
    // being typed, a grid cell's open editor); buttons that take no focus leave it there.
    // Before a post and before the current row moves, the data set asks every such widget for
    // it (commitRequested). One that cannot give it (an emptied required field, a text that is
    // no date) shows its message and calls refuseCommit(): nothing is posted and the row stays.
    bool commitEditors();
    void refuseCommit() { m_commitRefused = true; }

    // Hooks, as the original components' events; a before-hook returning false aborts.
    std::function<bool(DataSet &)> beforePost;
    std::function<void(DataSet &)> afterPost;
    std::function<void(DataSet &)> onNewRecord;
    std::function<void(DataSet &)> afterScroll;
    std::function<void(DataSet &)> afterOpen;
    std::function<bool(DataSet &)> beforeDelete;
    std::function<void(DataSet &)> afterDelete;

    // Master/detail: the detail's variables take the master's fields of the same position
    // (variables default to the field names) and it reopens when the master's row changes.
    // Before the master's current row moves (a new row, a refresh and a filter included), a
    // detail row in edit or insert is posted, the details' details too, as leaving the row
    // posts it; a refused post keeps the master on its row and the detail in edit. An explicit
    // open() or close() of the master re-reads on purpose and drops the details' edits.
    void setMaster(DataSet *master, const QStringList &masterFields,
                   const QStringList &variables = QStringList());
    DataSet *master() const { return m_master; }

    // A client-side filter over the rows read; nullptr shows every row.
    using Filter = std::function<bool(const DataSet &, int rawRow)>;
    void setFilter(Filter filter);
    QVariant rawValue(int rawRow, const QString &name) const; // for filters

    // Header texts for grids.
    void setDisplayLabel(const QString &fieldName, const QString &label);

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString lastErrorText() const { return m_lastError; }

    // Immediate row lock, for data sets that ask for it: when editing of a row begins, the
    // row is locked on the server without waiting and read again. The edit is refused, and
    // the row shows its current values, when another session holds the row or it changed
    // since it was read. The lock lasts until the post commits or a cancel (or close) rolls
    // back; a post the server refuses keeps the row in edit and locked. Meanwhile the
    // session is inside a transaction, so other writes of the session are committed with the
    // post (or rolled back with a cancel): a session holds one such lock at a time.
    void setLockOnEdit(bool lock) { m_lockOnEdit = lock; }
    bool lockOnEdit() const { return m_lockOnEdit; }
    bool isRowLocked() const { return m_rowLocked; }

signals:
    // Connected widgets hand their pending text to the current row now (see commitEditors).
    void commitRequested();
    void stateChanged(data::DataSet::State state);
    void currentRowChanged(int row);
    // The current row's values changed (edit, cancel, post, refresh).
    void currentValuesChanged();
    void opened();
    void closed();

public:
    struct TableInfo;

private:
    using Row = QVector<QVariant>;

    bool readRows();
    bool insertRow(int pos, int raw); // raw -1: after the last row read
    void removeCurrentRow();
    void rebuildView();
    void setState(State s);
    void scrolled();
    bool fail(const QString &text);
    bool readFailed(); // notes m_lastError as the read's failure; false
    const TableInfo *tableInfo();
    bool writableColumn(int column);
    bool postUpdate(const TableInfo &info);
    bool postInsert(const TableInfo &info);
    void takeStored(const Query &q, Row &row);
    int rowIdColumn() const;
    void masterChanged();
    bool leaveRow();    // posts this row's and the details' pending edits
    bool postDetails();
    QVariant cell(int key, int column) const;
    QVariant resultValue(int row, int column) const;
    Row rowValues(int key) const;
    Row &currentRowRef(); // the overlay row of the row being edited or inserted

    QPointer<Session> m_session;
    QString m_sql;
    QHash<QString, QVariant> m_vars;
    QString m_updateTable;
    bool m_readOnly = false;
    State m_state = Inactive;
    QSqlRecord m_record;
    mutable QHash<QString, int> m_index; // lower-case name -> column, and spellings looked up
    QString m_fromTable;                 // the first table after FROM, for updateTable()
    const TableInfo *m_tableInfo = nullptr; // the update table's columns once read
    // The rows read stay in the driver's result and are converted when a value is asked for;
    // a row edited, posted or inserted since the open lives in the overlay instead.
    std::unique_ptr<Query> m_result;
    const pg_result *m_pgResult = nullptr; // the same result, read directly when the driver's
    QVector<int> m_types;                   // the type of each column's values
    QString m_recordSql;                    // the text m_record was read for
    QVector<unsigned> m_oids;               // and the server's column types then
    int m_resultRows = 0;
    int m_nextKey = 0;            // keys from m_resultRows on: rows only in the overlay
    QVector<int> m_rows;          // every row's key, in order (key < m_resultRows: result row)
    QHash<int, Row> m_overlay;
    QVector<int> m_view;          // rows after the filter, as indexes into m_rows
    int m_current = -1;           // index into m_view
    bool m_eof = true;
    bool m_bof = true;
    Row m_saved;                  // the row before edit
    bool m_savedInOverlay = false; // whether the row was in the overlay before edit
    QSet<int> m_changed;          // columns changed since edit/insert
    int m_insertedAt = -1;        // raw index of the row being inserted
    QHash<QString, bool> m_required;
    mutable QVector<qint8> m_nullable;      // per column: -1 not known yet
    QHash<QString, QString> m_labels;
    Filter m_filter;
    QPointer<DataSet> m_master;
    QList<QPointer<DataSet>> m_details;
    QStringList m_masterFields;
    QStringList m_masterVars;
    QString m_lastError;
    QString m_readError;
    bool m_committing = false;
    bool m_commitRefused = false;

    // The row lock (DataSetLock.cpp).
    bool lockRow();
    bool finishLockedPost(bool posted);
    void releaseRowLock();
    bool m_lockOnEdit = false;
    bool m_rowLocked = false;
};

} // namespace data
