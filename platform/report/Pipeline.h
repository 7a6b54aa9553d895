#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// A named source of rows for a report. Field names are matched without regard to case.
// The engine reads a pipeline afresh every time it needs a value, so a hook may reopen the
// data behind it (a one-row query with new binds) between bands.
namespace report {

class Pipeline
{
public:
    virtual ~Pipeline() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fieldNames() const = 0;
    // Invalid QVariant for a missing field or row.
    virtual QVariant value(int row, const QString &fieldName) const = 0;
    // Reading by column, for the engine, which looks each field's column up once per layout:
    // -1 for a missing field; the defaults go through fieldNames() and value(row, name).
    virtual int column(const QString &fieldName) const;
    virtual QVariant valueAt(int row, int column) const;
    // Why the rows could not be read (the data layer's message), so that a document does not
    // print a failed read as if it held no rows; empty when they were read.
    virtual QString readError() const { return QString(); }
};

// An in-memory table: sample rows, computed lines, tests.
class MemoryPipeline : public Pipeline
{
public:
    MemoryPipeline() = default;
    explicit MemoryPipeline(const QStringList &fields);

    void setFields(const QStringList &fields); // drops the rows
    void addRow(const QVariantList &values);   // in field order
    void clear();                              // drops the rows, keeps the fields
    void setValue(int row, const QString &fieldName, const QVariant &value);

    int rowCount() const override { return int(m_rows.size()); }
    QStringList fieldNames() const override { return m_fields; }
    QVariant value(int row, const QString &fieldName) const override;
    int column(const QString &fieldName) const override;
    QVariant valueAt(int row, int column) const override;

private:
    QStringList m_fields;
    QHash<QString, int> m_index; // lower-case name -> column
    QVector<QVariantList> m_rows;
};

} // namespace report
