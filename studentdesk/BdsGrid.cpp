/*
 * Builds the grade grid that both relative-evaluation windows share and supplies the first two
 * steps of a load. The constructor binds the dataset's columns to the view and installs a delegate
 * whose colour and editability callbacks go through bdsSkorHucresi with the row's KILIT and the
 * current sutunlar flags. Column widths are recomputed every time the dataset opens or resets, and
 * an event filter on the panel re-places the grid whenever the panel is resized. A load calls
 * bdsDersBolumu first, because bdsNotlariAc needs the department it returns.
 */
#include "BdsGrid.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "PackageCaller.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace studentdesk {

namespace {

const char *const DersBolumuBul = "BelvokOgr.OgrPack.DersBolumuBUL";
const char *const HarfTip = "BelvokOgr.OgrPack.HarfTip";
const char *const NotHarf = "BelvokOgr.OgrPack.NotHarf";

// Names are compared without regard to case because background and editable pass fieldName exactly
// as the dataset reports it.
bool inList(const QStringList &list, const QString &name)
{
    return list.contains(name, Qt::CaseInsensitive);
}

} // namespace

std::optional<int> bdsDersBolumu(data::PackageCaller &pac, const QString &kod, int yil)
{
    bool ok = false;
    // A failed call returns nullopt with no message from this function; -1 and -2 are the
    // function's two not-found answers, and each is shown to the user before nullopt is returned.
    const int bolum = pac.callIntegerFunction(QString::fromLatin1(DersBolumuBul), { kod, yil }, &ok);
    if (!ok)
        return std::nullopt;
    if (bolum == -1) {
        ui::dialogs().information(QStringLiteral("Ders Bulunamadı !..."));
        return std::nullopt;
    }
    if (bolum == -2) {
        ui::dialogs().information(QStringLiteral("Bölüm Bulunamadı !..."));
        return std::nullopt;
    }
    return bolum;
}

std::optional<bool> bdsNotlariAc(data::PackageCaller &pac, data::DataSet &der, int bolum,
                                 const QString &kod, int sb, int yil)
{
    bool ok = false;
    // Both lookups have to succeed before the dataset is touched, so a failed call leaves der open
    // or closed exactly as it was.
    const int t = pac.callIntegerFunction(QString::fromLatin1(HarfTip), { bolum }, &ok);
    if (!ok)
        return std::nullopt;
    const int n = pac.callIntegerFunction(QString::fromLatin1(NotHarf), { bolum }, &ok);
    if (!ok)
        return std::nullopt;

    // The dataset is closed and then reopened with the course, section, year and the letter type
    // just fetched as its variables.
    der.close();
    der.setVariable(QStringLiteral("DN"), kod);
    der.setVariable(QStringLiteral("SB"), sb);
    der.setVariable(QStringLiteral("YL"), yil);
    der.setVariable(QStringLiteral("Tp"), t);
    if (!der.open())
        return std::nullopt;
    if (der.isEmpty()) {
        ui::dialogs().information(QStringLiteral("Dersin Şubesi Üzerine Kayıtlı Öğrenci Bulunamadı !..."));
        der.close();
        return std::nullopt;
    }
    // Any non-zero NotHarf answer counts as letter grading: 2 gives true and 0 gives false.
    return n != 0;
}

const QStringList &bdsSkorAlanlari()
{
    // Built once on first use; the order matches the grid's column order.
    static const QStringList fields = { QStringLiteral("MUAF"), QStringLiteral("VIZE1"), QStringLiteral("VIZE2"),
                                        QStringLiteral("FINAL1"), QStringLiteral("BUT1") };
    return fields;
}

BdsGrid::BdsGrid(QTableView *view, data::DataSet *der, bool subeDegerlendirme)
    : QObject(view), m_view(view), m_der(der), m_sube(subeDegerlendirme)
{
    QList<GridColumn> columns = { { "OGRNO", "ÖgrNO" }, { "ADI", "Adı Soyadı" }, { "MUAF", "Muaf" },
                                  { "VIZE1", "V1" }, { "VIZE2", "V2" }, { "VZORT", "VzOrt" },
                                  { "FINAL1", "Final" }, { "FNORT", "FnOrt" }, { "BUT1", "Büt1" },
                                  { "GN", "Gn" }, { "HARF", "Hr" }, { "HRF", "Hrf" }, { "T_SKORU", "T Skoru" } };
    // "Dr" is appended last, so in the per-section window it is the grid's final column.
    if (subeDegerlendirme)
        columns.append(GridColumn { "DERSDURUMKODU", "Dr" });
    m_link = showColumns(view, der, columns, false);
    auto *delegate = new CellDelegate(view);
    // The delegate and this object are both children of the view, so they are destroyed together
    // with it.
    delegate->background = [this](const QModelIndex &i) { return background(i); };
    delegate->editable = [this](const QModelIndex &i) { return editable(i); };
    view->setItemDelegate(delegate);
    view->horizontalHeader()->setMinimumSectionSize(16);
    // Each column as wide as its heading or its widest usual value needs in this font.
    auto widths = [this] {
        // Width = max(sample width, heading width + 4) + 10; for example, a sample of 40 px and a
        // heading of 30 px give max(40, 34) + 10 = 50.
        const QFontMetrics fm = m_view->fontMetrics();
        const QFontMetrics hm = m_view->horizontalHeader()->fontMetrics();
        for (int c = 0; c < m_der->fieldCount(); ++c) {
            const QString name = m_der->fieldName(c).toUpper();
            // "100,00" is the sample for every score and average column.
            QString sample = QStringLiteral("100,00");
            if (name == QLatin1String("OGRNO"))
                sample = QStringLiteral("0000000000");
            else if (name == QLatin1String("ADI"))
                sample = QStringLiteral("ABDULLAH CAN");
            else if (name == QLatin1String("HARF") || name == QLatin1String("DERSDURUMKODU"))
                sample = QStringLiteral("00");
            else if (name == QLatin1String("HRF"))
                sample = QStringLiteral("AA");
            else if (name == QLatin1String("T_SKORU"))
                sample = QStringLiteral("100,00");
            const QString heading = m_der->headerData(c, Qt::Horizontal).toString();
            m_view->setColumnWidth(c, qMax(fm.horizontalAdvance(sample), hm.horizontalAdvance(heading) + 4) + 10);
        }
        // On the first run m_columnsSet is still false, so column visibility is applied; later
        // runs with an unchanged m_harfli only re-place the grid.
        setHarfli(m_harfli);
    };
    connect(der, &data::DataSet::opened, this, widths);
    connect(der, &QAbstractItemModel::modelReset, this, widths);
    // Watching the panel lets placeGrid follow its height on every resize.
    view->parentWidget()->installEventFilter(this);
    placeGrid();
}

void BdsGrid::setHarfli(bool harfli)
{
    // m_columnsSet forces the first call to hide or show the letter columns even when harfli
    // equals the default true.
    if (m_harfli != harfli || !m_columnsSet) {
        m_harfli = harfli;
        m_columnsSet = true;
        for (const char *f : { "HARF", "HRF", "T_SKORU" })
            m_link->setColumnVisible(QLatin1String(f), harfli);
    }
    placeGrid();
}

QRect BdsGrid::geometryRule() const
{
    // The height is the panel's height minus 4 but at least 60: a 300 px panel gives 296, and a 50
    // px panel gives 60.
    return bdsIzgara(m_harfli, m_sube, 2, qMax(60, m_view->parentWidget()->height() - 4));
}

void BdsGrid::placeGrid()
{
    // The grid keeps its given width; columns beyond it scroll.
    const QRect r = geometryRule();
    m_view->setGeometry(r);
    // The panel's minimum width only grows. Per-section with letters, the rectangle is x = 2,
    // width 613, so right() is 614 and the minimum becomes at least 617.
    m_view->parentWidget()->setMinimumWidth(qMax(m_view->parentWidget()->minimumWidth(), r.right() + 3));
}

bool BdsGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->parentWidget() && event->type() == QEvent::Resize)
        placeGrid();
    // The event is always passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

QColor BdsGrid::background(const QModelIndex &index) const
{
    // m_der is a QPointer, so once the dataset is destroyed every cell gets the default colour.
    if (!m_der)
        return QColor();
    const QString name = m_der->fieldName(index.column());
    if (inList(bdsSkorAlanlari(), name)) {
        // BUT1 follows butunleme; MUAF, VIZE1, VIZE2 and FINAL1 follow finalKadar. Adding 1 to the
        // row turns it into a record number: row 1 becomes record 2 and is tinted.
        const bool col = name.compare(QLatin1String("BUT1"), Qt::CaseInsensitive) == 0 ? sutunlar.butunleme
                                                                                        : sutunlar.finalKadar;
        return bdsSkorHucresi(col, index.row() + 1, m_der->value(index.row(), QStringLiteral("KILIT")).toInt())
            .colour;
    }
    // In the per-section window, Gn, Hr and Dr keep the grid's white; every other non-score column
    // is grey.
    if (m_sube && inList({ QStringLiteral("GN"), QStringLiteral("HARF"), QStringLiteral("DERSDURUMKODU") }, name))
        return QColor();
    return bdsGri();
}

bool BdsGrid::editable(const QModelIndex &index) const
{
    // No cell is editable unless isGridEditing reports the view in edit mode.
    if (!m_der || !isGridEditing(m_view))
        return false;
    const QString name = m_der->fieldName(index.column());
    if (inList(bdsSkorAlanlari(), name)) {
        const bool col = name.compare(QLatin1String("BUT1"), Qt::CaseInsensitive) == 0 ? sutunlar.butunleme
                                                                                        : sutunlar.finalKadar;
        return bdsSkorHucresi(col, index.row() + 1, m_der->value(index.row(), QStringLiteral("KILIT")).toInt())
            .editable;
    }
    // Outside the score columns, only Gn, Hr and Dr can be edited, and only in the per-section
    // window.
    return m_sube && inList({ QStringLiteral("GN"), QStringLiteral("HARF"), QStringLiteral("DERSDURUMKODU") }, name);
}

} // namespace studentdesk
