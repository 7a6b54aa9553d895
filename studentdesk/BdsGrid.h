#pragma once

#include "BdsRules.h"
#include "EkGrid.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QTableView;
class QWidget;

namespace data {
class DataSet;
}

// The grade grid the two relative-evaluation windows share: its columns, the score cells'
// colours and editability, and the grid's place in its panel.
namespace studentdesk {

// The five score columns, in grid order.
const QStringList &bdsSkorAlanlari();

class BdsGrid : public QObject
{
    Q_OBJECT
public:
    // subeDegerlendirme: the per-section window, whose grid has "Dr" and edits Gn, Hr and Dr.
    BdsGrid(QTableView *view, data::DataSet *der, bool subeDegerlendirme);

    // Which score columns can be typed in (set by a load).
    BdsSutunlar sutunlar;

    // Shows or hides "Hr", "Hrf" and "T Skoru" and places the grid in its panel.
    void setHarfli(bool harfli);
    bool harfli() const { return m_harfli; }
    QRect geometryRule() const;
    int requiredWidth() const;
    void placeGrid();

    // Colour and editability of a cell.
    QColor background(const QModelIndex &index) const;
    bool editable(const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *m_view;
    QPointer<data::DataSet> m_der;
    data::GridLink *m_link = nullptr;
    bool m_columnsSet = false;
    bool m_sube;
    bool m_harfli = true;
};

} // namespace studentdesk
