#pragma once

#include "Binders.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QStatusBar;
class QTableView;
class QWidget;

namespace data {
class DataSet;
class Session;
}

namespace shell {
class TPrgSecurity;
}

// What several of Zirud's windows share: the department picker, hints in the status bar,
// caption labels that turn red under the mouse, Enter moving to the next field, and a list
// read in portions for a drop-down.
namespace zirud {

// The department picker: the user's departments (KullaniciFak) with their faculty.
extern const char *const SqlBol;
void setupBol(data::DataSet &bol);
// Closes, binds :USRN to the user's number and reopens.
void openBolFor(data::DataSet &bol, shell::TPrgSecurity *sec);
// List mode, no headings: "Fak", "Böl", "Bölüm ADI".
void showBolGrid(QTableView *grid, data::DataSet *bol);

// The status bar shows the hint of the control under the mouse, for the controls of `form`
// and of the tool windows in `more`.
void showHintsIn(QWidget *form, QStatusBar *bar, const QList<QWidget *> &more = {});

// Caption labels under buttons: the label of the button under the mouse turns red and the
// others black; moving over one of `resetAreas` turns them all black. A label is enabled and
// disabled with its button, and grey while disabled.
class HoverLabels : public QObject
{
    Q_OBJECT
public:
    explicit HoverLabels(QObject *parent);
    void add(QWidget *button, QLabel *label);
    void addResetArea(QWidget *area);
    void allBlack();
    static bool isRed(const QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint(QLabel *label, bool red);
    QHash<QWidget *, QLabel *> m_labels;
    QList<QLabel *> m_order;
    QList<QWidget *> m_reset;
};

// A glyph button without a caption: one of the style's standard pictures.
void setGlyph(QAbstractButton *button, int standardPixmap, int size = 24);

// Enter and Return move the focus to the next control and type nothing, for every control
// of the window; the window sees the keys first.
void enterMovesFocus(QWidget *window);

// Rows of a query read in portions for a drop-down: the first portion on opening, the next
// when the list is scrolled to its end or a key is looked up that has not been read yet.
class PagedList : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PagedList(QObject *parent = nullptr);

    void setSession(data::Session *session);
    void setSql(const QString &sql) { m_sql = sql; }
    void setPortion(int rows) { m_portion = rows; }
    void setFields(const QString &keyField, const QString &displayField);
    bool open(); // reads the first portion
    void close();
    bool isActive() const { return m_active; }
    int portionsRead() const { return m_portions; }

    QVariant key(int row) const;
    QString display(int row) const;
    // The row of a key, reading further portions as needed; -1 when the list lacks it.
    int findKey(const QVariant &key);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    bool readPortion();

    QPointer<data::Session> m_session;
    QString m_sql;
    QString m_keyField;
    QString m_displayField;
    int m_portion = 50;
    int m_portions = 0;
    bool m_active = false;
    bool m_atEnd = true;
    QVector<QPair<QVariant, QString>> m_rows;
};

// A drop-down over a PagedList bound to a field: shows the name of the field's key, stores
// the key the user picks.
class PagedLookupBinder : public data::FieldBinder
{
    Q_OBJECT
public:
    PagedLookupBinder(QComboBox *combo, data::DataSet *dataSet, const QString &fieldName,
                      PagedList *list);

protected:
    void showValue(const QVariant &value) override;

private:
    QComboBox *m_combo;
    QPointer<PagedList> m_list;
};

} // namespace zirud
