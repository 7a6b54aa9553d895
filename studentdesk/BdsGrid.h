#pragma once

#include "BdsRules.h"
#include "EkGrid.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QTableView;
class QWidget;

namespace data {
class DataSet;
class PackageCaller;
}

// The grade grid the two relative-evaluation windows share: its columns, the score cells'
// colours and editability, the grid's place in its panel, and the first steps of a load.
namespace studentdesk {

// A load's first step: the course's department (DersBolumuBUL). nullopt when the call failed,
// or after the message when the course or its department is not found.
std::optional<int> bdsDersBolumu(data::PackageCaller &pac, const QString &kod, int yil);
// The next: the department's letter type and grading, then the section's grades opened in
// `der`. nullopt when a call or the opening failed, or after the message (and closed again)
// when nobody is registered; else whether the department grades with letters.
std::optional<bool> bdsNotlariAc(data::PackageCaller &pac, data::DataSet &der, int bolum,
                                 const QString &kod, int sb, int yil);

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
