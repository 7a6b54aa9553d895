/*
 * Provides a window in which a report layout is edited visually: bands are drawn one under another
 * in page order in a QGraphicsScene, with their items as ItemGraphic children, and a docked form
 * edits the selected item. m_report holds the layout being edited and m_saved the last one loaded
 * or saved, which closeEvent restores when changes are discarded. Edits flow both ways: dragging
 * or resizing a graphic calls graphicChanged, which writes its rectangle in millimetres back into
 * m_report, while changing a field of the form calls applyProperties, which writes the item and
 * resyncs its graphic. m_updating and each graphic's m_syncing keep these paths from feeding back
 * into each other while the scene or form is refilled. Opening, adding and deleting rebuild the
 * whole scene, so graphics are found again by item name rather than kept.
 */
#include "LayoutEditor.h"

#include "Output.h"
#include "PageModel.h"
#include "Template.h"

#include <Dialogs.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionGraphicsItem>
#include <QToolBar>
#include <QToolButton>

namespace report {

namespace {

// Every position and size in the scene is millimetres × k; mmRect divides by k to get millimetres
// back.
constexpr double k = LayoutEditor::sceneUnitsPerMm;
constexpr double handle = 6; // scene units of the resize corner
constexpr double bandGap = 6; // mm of caption strip above each band

// This order is the order of the add menu; kindCaption returns an empty string for a kind not
// listed here.
const std::pair<ItemKind, const char *> kindCaptions[] = {
    {ItemKind::Label, "Etiket"},          {ItemKind::DataField, "Veri alanı"},
    {ItemKind::Memo, "Çok satırlı metin"}, {ItemKind::RichText, "Zengin metin"},
    {ItemKind::Image, "Resim"},           {ItemKind::Line, "Çizgi"},
    {ItemKind::Rectangle, "Dikdörtgen"},  {ItemKind::SystemValue, "Sistem değeri"},
};

QString kindCaption(ItemKind kind)
{
    for (const auto &c : kindCaptions)
        if (c.first == kind)
            return QString::fromUtf8(c.second);
    return QString();
}

const std::pair<Qt::Alignment, const char *> alignCaptions[] = {
    {Qt::AlignLeft, "Sola"},
    {Qt::AlignHCenter, "Ortaya"},
    {Qt::AlignRight, "Sağa"},
    {Qt::AlignJustify, "İki yana"},
};

// Only these bands are drawn one column wide; all others span the page body.
bool isColumnBand(BandKind kind)
{
    return kind == BandKind::GroupHeader || kind == BandKind::Detail
        || kind == BandKind::GroupFooter;
}

// Bands in the order they appear on a page.
QVector<int> bandOrder(const Report &r)
{
    // Each band must match both a kind and a group, ignoring case, so a band whose kind or group
    // fits none of the calls below is not drawn. Group headers come outermost first and footers in
    // reverse, so the innermost group's footer lies nearest the detail band.
    QVector<int> order;
    auto add = [&](BandKind kind, const QString &group) {
        for (int i = 0; i < r.bands.size(); ++i)
            if (r.bands.at(i).kind == kind
                && r.bands.at(i).group.compare(group, Qt::CaseInsensitive) == 0)
                order.append(i);
    };
    add(BandKind::PageHeader, QString());
    add(BandKind::Fixed, QString());
    add(BandKind::Title, QString());
    for (const Group &g : r.groups)
        add(BandKind::GroupHeader, g.name);
    add(BandKind::Detail, QString());
    for (int g = int(r.groups.size()) - 1; g >= 0; --g)
        add(BandKind::GroupFooter, r.groups.at(g).name);
    add(BandKind::Summary, QString());
    add(BandKind::PageFooter, QString());
    return order;
}

} // namespace

// One item of the layout in the scene: movable, with a resize corner at the bottom right.
class ItemGraphic : public QGraphicsRectItem
{
public:
    ItemGraphic(LayoutEditor *editor, const Item &item, QGraphicsItem *parent)
        : QGraphicsRectItem(parent)
        , name(item.name)
        , m_editor(editor)
    {
        // Geometry changes are reported only after the item took the layout's: reporting the
        // first setPos would write a size of zero back into the layout.
        setFlags(ItemIsMovable | ItemIsSelectable);
        sync(item);
        setFlag(ItemSendsGeometryChanges);
    }

    void sync(const Item &item)
    {
        kind = item.kind;
        // Labels show their text, items bound to a field show "[field]", images without a field
        // show their kind's caption, and anything else shows its text.
        caption = item.kind == ItemKind::Label ? item.text
            : !item.field.isEmpty()            ? QStringLiteral("[%1]").arg(item.field)
            : item.kind == ItemKind::Image     ? kindCaption(item.kind)
                                               : item.text;
        font = QFont(item.font.family);
        // Points to scene units: size × 25.4 / 72 gives millimetres, × k gives scene units; at
        // least 1 pixel, so a size of zero still yields a usable font.
        font.setPixelSize(qMax(1, qRound(item.font.size * 25.4 / 72 * k)));
        font.setBold(item.font.bold);
        font.setItalic(item.font.italic);
        align = item.alignment;
        hidden = !item.visible;
        // Once ItemSendsGeometryChanges is set, setPos reports through itemChange; callers
        // resyncing an existing graphic set m_syncing so the change is not written back.
        setPos(item.rect.x() * k, item.rect.y() * k);
        // At least one scene unit each way, so an item of zero size stays visible and clickable.
        setRect(0, 0, qMax(1.0, item.rect.width() * k), qMax(1.0, item.rect.height() * k));
        update();
    }

    QRectF mmRect() const
    {
        // pos() is relative to the band rectangle the graphic belongs to, so the result is in
        // millimetres inside the band, as the item's rect is stored.
        return QRectF(pos().x() / k, pos().y() / k, rect().width() / k, rect().height() / k);
    }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // Pen width 0 draws a one-pixel line at any zoom.
        p->setPen(QPen(isSelected() ? Qt::blue : (hidden ? Qt::lightGray : Qt::gray), 0,
                       Qt::DashLine));
        p->drawRect(rect());
        p->setPen(hidden ? Qt::gray : Qt::black);
        if (kind == ItemKind::Line) {
            // A line item is drawn horizontally through its middle when its box is at least as
            // wide as it is tall, vertically otherwise.
            if (rect().width() >= rect().height())
                p->drawLine(QPointF(0, rect().center().y()),
                            QPointF(rect().right(), rect().center().y()));
            else
                p->drawLine(QPointF(rect().center().x(), 0),
                            QPointF(rect().center().x(), rect().bottom()));
        } else if (kind == ItemKind::Rectangle) {
            p->drawRect(rect());
        } else {
            p->setFont(font);
            p->drawText(rect(), int(align) | Qt::TextWordWrap, caption);
        }
        // The handle is drawn only on a selected item, matching mousePressEvent, which starts a
        // resize only on a selected one.
        if (isSelected())
            p->fillRect(QRectF(rect().right() - handle, rect().bottom() - handle, handle, handle),
                        Qt::blue);
    }

    QString name;
    ItemKind kind = ItemKind::Label;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        const QPointF p = event->pos();
        // A resize starts only when the press lands inside the handle square at the bottom right
        // of an item already selected.
        m_resizing = isSelected() && p.x() > rect().right() - handle
            && p.y() > rect().bottom() - handle;
        QGraphicsRectItem::mousePressEvent(event);
    }

    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (m_resizing) {
            const QPointF p = event->pos();
            // The pointer in item coordinates becomes the new bottom-right corner; each side is
            // kept at least k, i.e. 1 mm.
            setRect(0, 0, qMax(k, p.x()), qMax(k, p.y()));
            // Returning here keeps the base class from also moving the item.
            return;
        }
        QGraphicsRectItem::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        QGraphicsRectItem::mouseReleaseEvent(event);
        m_resizing = false;
        // Called on every release, even a plain click; graphicChanged ignores a rectangle that did
        // not change.
        m_editor->graphicChanged(this);
    }

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        // Position changes during a drag are reported at once so the form follows; m_syncing
        // silences those that come from the model itself.
        if (change == ItemPositionHasChanged && !m_syncing)
            m_editor->graphicChanged(this);
        return QGraphicsRectItem::itemChange(change, value);
    }

private:
    // LayoutEditor sets m_syncing around its calls to sync.
    friend class report::LayoutEditor;
    LayoutEditor *m_editor;
    QString caption;
    QFont font;
    Qt::Alignment align;
    bool hidden = false;
    bool m_resizing = false;
    bool m_syncing = false;
};

LayoutEditor::LayoutEditor(QWidget *parent)
    : QMainWindow(parent)
    , m_scene(new QGraphicsScene(this))
    , m_view(new QGraphicsView(m_scene, this))
{
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setBackgroundBrush(QColor(0xe8, 0xe8, 0xe8));
    setCentralWidget(m_view);

    QToolBar *tools = addToolBar(QStringLiteral("Belge"));
    tools->setObjectName(QStringLiteral("LayoutTools"));
    tools->addAction(QStringLiteral("Aç"), this, &LayoutEditor::openClicked);
    // save returns a bool, so it is connected through a lambda.
    tools->addAction(QStringLiteral("Kaydet"), this, [this] { save(); });
    tools->addAction(QStringLiteral("Önizleme"), this, &LayoutEditor::previewReport);
    auto *addMenu = new QMenu(this);
    for (const auto &c : kindCaptions) {
        const ItemKind kind = c.first;
        // kind is captured by value, so each menu entry adds its own kind.
        addMenu->addAction(QString::fromUtf8(c.second), this, [this, kind] { addClicked(kind); });
    }
    auto *addButton = new QToolButton(this);
    addButton->setText(QStringLiteral("Ekle"));
    addButton->setMenu(addMenu);
    addButton->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(addButton);
    tools->addAction(QStringLiteral("Sil"), this, &LayoutEditor::deleteClicked);

    m_properties = new QWidget(this);
    auto *form = new QFormLayout(m_properties);
    // Every spin box calls applyProperties on each change; showProperties sets m_updating while it
    // fills them, so those calls are ignored.
    auto spin = [this](double max) {
        auto *s = new QDoubleSpinBox(m_properties);
        s->setRange(0, max);
        s->setDecimals(1);
        s->setSingleStep(0.5);
        s->setSuffix(QStringLiteral(" mm"));
        connect(s, &QDoubleSpinBox::valueChanged, this, &LayoutEditor::applyProperties);
        return s;
    };
    auto check = [this](const QString &text) {
        auto *c = new QCheckBox(text, m_properties);
        connect(c, &QCheckBox::toggled, this, &LayoutEditor::applyProperties);
        return c;
    };
    m_kind = new QLabel(m_properties);
    m_name = new QLineEdit(m_properties);
    m_name->setReadOnly(true);
    m_text = new QPlainTextEdit(m_properties);
    m_text->setMaximumHeight(80);
    connect(m_text, &QPlainTextEdit::textChanged, this, &LayoutEditor::applyProperties);
    m_field = new QComboBox(m_properties);
    m_field->setEditable(true);
    connect(m_field, &QComboBox::currentTextChanged, this, &LayoutEditor::applyProperties);
    m_pipeline = new QLineEdit(m_properties);
    // textEdited fires only on the user's edits, not on setText from showProperties.
    connect(m_pipeline, &QLineEdit::textEdited, this, &LayoutEditor::applyProperties);
    m_fontFamily = new QComboBox(m_properties);
    m_fontFamily->setEditable(true);
    m_fontFamily->addItems({QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                            QStringLiteral("Liberation Mono")});
    connect(m_fontFamily, &QComboBox::currentTextChanged, this, &LayoutEditor::applyProperties);
    m_fontSize = new QDoubleSpinBox(m_properties);
    m_fontSize->setRange(1, 72);
    m_fontSize->setDecimals(1);
    connect(m_fontSize, &QDoubleSpinBox::valueChanged, this, &LayoutEditor::applyProperties);
    m_bold = check(QStringLiteral("Kalın"));
    m_italic = check(QStringLiteral("Eğik"));
    m_underline = check(QStringLiteral("Altı çizili"));
    m_align = new QComboBox(m_properties);
    for (const auto &a : alignCaptions)
        m_align->addItem(QString::fromUtf8(a.second), int(a.first));
    connect(m_align, &QComboBox::currentIndexChanged, this, &LayoutEditor::applyProperties);
    m_format = new QLineEdit(m_properties);
    connect(m_format, &QLineEdit::textEdited, this, &LayoutEditor::applyProperties);
    m_visible = check(QStringLiteral("Görünür"));
    m_wrap = check(QStringLiteral("Satır kaydır"));
    m_x = spin(1000);
    m_y = spin(1000);
    m_w = spin(1000);
    m_h = spin(1000);
    form->addRow(QStringLiteral("Tür"), m_kind);
    form->addRow(QStringLiteral("Ad"), m_name);
    form->addRow(QStringLiteral("Metin"), m_text);
    form->addRow(QStringLiteral("Alan"), m_field);
    form->addRow(QStringLiteral("Veri kaynağı"), m_pipeline);
    form->addRow(QStringLiteral("Yazı tipi"), m_fontFamily);
    form->addRow(QStringLiteral("Boyut"), m_fontSize);
    form->addRow(QString(), m_bold);
    form->addRow(QString(), m_italic);
    form->addRow(QString(), m_underline);
    form->addRow(QStringLiteral("Hizalama"), m_align);
    form->addRow(QStringLiteral("Biçim"), m_format);
    form->addRow(QString(), m_visible);
    form->addRow(QString(), m_wrap);
    form->addRow(QStringLiteral("Sol"), m_x);
    form->addRow(QStringLiteral("Üst"), m_y);
    form->addRow(QStringLiteral("Genişlik"), m_w);
    form->addRow(QStringLiteral("Yükseklik"), m_h);
    auto *dock = new QDockWidget(QStringLiteral("Özellikler"), this);
    dock->setObjectName(QStringLiteral("Properties"));
    dock->setWidget(m_properties);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    connect(m_scene, &QGraphicsScene::selectionChanged, this, &LayoutEditor::selectionChanged);
    // With nothing selected yet, this starts the form disabled.
    showProperties();
    updateTitle();
    resize(1000, 700);
}

LayoutEditor::~LayoutEditor()
{
    // The scene outlives this part of the window and reports its items' removal.
    m_scene->disconnect(this);
    delete m_scene;
}

bool LayoutEditor::openTemplate(const QString &fileName, const QStringList &required)
{
    QString error, problem;
    Report loaded;
    // An explicit list wins; otherwise the list registered for the file's name through
    // setRequiredItems is used.
    const QStringList needed = required.isEmpty() ? requiredItems(fileName) : required;
    // Loading into a separate Report leaves the edited layout untouched when the file is refused.
    if (!loadTemplateForEditing(loaded, fileName, &error, &problem, needed)) {
        ui::dialogs().error(error);
        return false;
    }
    // A layout that cannot print is still opened, with a warning saying what to mend.
    if (!problem.isEmpty())
        ui::dialogs().warning(cannotPrintMessage(fileName, problem));
    m_report.replaceLayout(loaded);
    // m_saved is taken after the replace, so discarding later goes back to exactly this state.
    m_saved = m_report;
    // Keeps the name of the existing file that differs only in case, for the title and later
    // saves.
    m_fileName = findFileNoCase(fileName);
    // Cleared before the rebuild so an item of the old layout with the same name is not selected
    // again.
    m_selected.clear();
    rebuildScene();
    setModified(false);
    return true;
}

QString LayoutEditor::cannotPrintMessage(const QString &fileName, const QString &problem)
{
    // Example: "/a/Fatura.rtm" with problem P gives "\"Fatura.rtm\" bu haliyle yazdırılamaz: P
    // Düzeltip kaydediniz."
    return QStringLiteral("\"%1\" bu haliyle yazdırılamaz: %2 Düzeltip kaydediniz.")
        .arg(QFileInfo(fileName).fileName(), problem);
}

void LayoutEditor::setReport(const Report &report, const QString &fileName)
{
    // Takes the whole report as given, without the checks openTemplate makes.
    m_report = report;
    m_saved = report;
    m_fileName = fileName;
    m_selected.clear();
    rebuildScene();
    setModified(false);
}

bool LayoutEditor::save()
{
    // With no file yet, the user is asked for one; cancelling returns false, which keeps
    // closeEvent from closing the window.
    if (m_fileName.isEmpty()) {
        const QString name = ui::dialogs().saveFileName(
            QStringLiteral("Şablonu Kaydet"), QStringLiteral("Belge şablonları (*.rtm *.xml)"));
        if (name.isEmpty())
            return false;
        return saveAs(name);
    }
    return saveAs(m_fileName);
}

bool LayoutEditor::saveAs(const QString &fileName)
{
    QString error;
    // The items required for the target name are checked before anything is written, so a layout
    // opened despite its problems cannot be saved until they are mended.
    if (!checkTemplate(m_report, &error, requiredItems(fileName))) {
        ui::dialogs().error(QStringLiteral("\"%1\" kaydedilmedi: %2")
                                .arg(QFileInfo(fileName).fileName(), error));
        return false;
    }
    if (!saveTemplate(m_report, fileName, &error)) {
        ui::dialogs().error(error);
        return false;
    }
    m_saved = m_report;
    m_fileName = findFileNoCase(fileName);
    setModified(false);
    return true;
}

void LayoutEditor::setRequiredItems(const QString &fileName, const QStringList &items)
{
    // The key is the name without folder, lowercased: "/srv/Fatura.RTM" and "fatura.rtm" share one
    // list.
    m_required.insert(QFileInfo(fileName).fileName().toLower(), items);
}

QStringList LayoutEditor::requiredItems(const QString &fileName) const
{
    return m_required.value(QFileInfo(fileName).fileName().toLower());
}

void LayoutEditor::closeEvent(QCloseEvent *event)
{
    if (m_modified) {
        // A yes saves and a failed save keeps the window open; a no discards.
        if (ui::dialogs().question(QStringLiteral("Şablondaki değişiklikler kaydedilsin mi?"))) {
            if (!save()) {
                event->ignore();
                return;
            }
        } else {
            // Discarded: the layout goes back to what the file holds.
            m_report.replaceLayout(m_saved);
            m_selected.clear();
            rebuildScene();
            setModified(false);
        }
    }
    QMainWindow::closeEvent(event);
}

void LayoutEditor::setFieldNames(const QStringList &fields)
{
    m_fields = fields;
    // Refreshes the form so the field box offers the new names.
    showProperties();
}

bool LayoutEditor::selectItem(const QString &name)
{
    QGraphicsItem *g = graphicFor(name);
    if (!g)
        return false;
    // Clearing first leaves only this item selected; the selection change sets m_selected and
    // refreshes the form.
    m_scene->clearSelection();
    g->setSelected(true);
    return true;
}

QString LayoutEditor::selectedItem() const
{
    return m_selected;
}

QGraphicsItem *LayoutEditor::graphicFor(const QString &itemName) const
{
    // The scene also holds band rectangles and captions; dynamic_cast keeps only item graphics.
    // Names are compared ignoring case.
    for (QGraphicsItem *g : m_scene->items())
        if (auto *ig = dynamic_cast<ItemGraphic *>(g))
            if (ig->name.compare(itemName, Qt::CaseInsensitive) == 0)
                return ig;
    return nullptr;
}

bool LayoutEditor::moveItem(const QString &name, const QPointF &topLeftMm)
{
    Item *item = m_report.item(name);
    if (!item)
        return false;
    // Moves the item and keeps its size.
    item->rect.moveTopLeft(topLeftMm);
    if (auto *g = static_cast<ItemGraphic *>(graphicFor(name))) {
        // Keeps the setPos inside sync from reporting back through graphicChanged.
        g->m_syncing = true;
        g->sync(*item);
        g->m_syncing = false;
    }
    setModified(true);
    showProperties();
    return true;
}

bool LayoutEditor::resizeItem(const QString &name, const QSizeF &sizeMm)
{
    Item *item = m_report.item(name);
    if (!item)
        return false;
    item->rect.setSize(sizeMm);
    if (auto *g = static_cast<ItemGraphic *>(graphicFor(name)))
        g->sync(*item);
    setModified(true);
    showProperties();
    return true;
}

void LayoutEditor::graphicChanged(ItemGraphic *graphic)
{
    Item *item = m_report.item(graphic->name);
    if (!item)
        return;
    const QRectF r = graphic->mmRect();
    // An unchanged rectangle, as after a click without moving, leaves the modified flag alone.
    if (r == item->rect)
        return;
    item->rect = r;
    setModified(true);
    if (graphic->name == m_selected)
        showProperties();
}

QString LayoutEditor::addItem(const QString &bandName, ItemKind kind)
{
    Band *band = m_report.band(bandName);
    if (!band)
        return QString();
    Item item;
    item.kind = kind;
    item.name = m_report.uniqueItemName(kind);
    // New items sit at (2, 1) mm. Lines are 40 × 1 mm; others are 30 mm wide and as tall as the
    // band minus 1 mm, kept between 1 and 6: a 4 mm band gives 3 mm, a 20 mm band 6 mm, a 1.5 mm
    // band 1 mm.
    item.rect = QRectF(2, 1, kind == ItemKind::Line ? 40 : 30,
                       kind == ItemKind::Line ? 1 : qMin(6.0, qMax(1.0, band->height - 1)));
    // A new label shows its own name, so it is visible in the band.
    if (kind == ItemKind::Label)
        item.text = item.name;
    band->items.append(item);
    // The scene is rebuilt first because the new item has no graphic until then.
    rebuildScene();
    setModified(true);
    selectItem(item.name);
    return item.name;
}

bool LayoutEditor::deleteItem(const QString &name)
{
    // Only the first item whose name matches, ignoring case, is removed.
    for (Band &b : m_report.bands)
        for (int i = 0; i < b.items.size(); ++i)
            if (b.items.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
                b.items.removeAt(i);
                // Clearing the selection keeps the rebuild from looking for the removed item.
                if (m_selected.compare(name, Qt::CaseInsensitive) == 0)
                    m_selected.clear();
                rebuildScene();
                setModified(true);
                return true;
            }
    return false;
}

void LayoutEditor::previewReport()
{
    // The layout runs on a copy, so whatever it does to the report leaves the edited one as it is.
    Report copy = m_report;
    const PageModel model = report::layout(copy);
    preview(model, this);
}

void LayoutEditor::rebuildScene()
{
    // Clearing the scene drops selected graphics and raises selectionChanged; m_updating keeps
    // that from erasing m_selected, which is needed to reselect below.
    m_updating = true;
    m_scene->clear();
    const PageSetup &page = m_report.page;
    // Example: A4 width 210 mm with 10 mm margins gives 190 mm; 2 columns with a 10 mm gap give
    // (190 − 10) / 2 = 90 mm per column.
    const double bodyWidth = page.paperSize().width() - page.left - page.right;
    // At least one column, so zero columns does not divide by zero.
    const int columns = qMax(1, page.columns);
    const double colWidth = (bodyWidth - (columns - 1) * page.columnGap) / columns;
    double y = 0;
    for (int index : bandOrder(m_report)) {
        const Band &band = m_report.bands.at(index);
        auto *caption = m_scene->addSimpleText(
            band.name + QStringLiteral(" (") + bandKindName(band.kind)
            + (band.group.isEmpty() ? QString() : QStringLiteral(": ") + band.group)
            + QStringLiteral(")"));
        caption->setPos(0, y * k);
        y += bandGap;
        const double width = isColumnBand(band.kind) ? colWidth : bodyWidth;
        auto *rect = m_scene->addRect(0, 0, width * k, band.height * k, QPen(Qt::darkGray),
                                      band.visible ? Qt::white : QColor(0xf4, 0xf4, 0xf4));
        rect->setPos(0, y * k);
        // The band's name is kept on its rectangle; currentBandName reads it back through an
        // item's parent.
        rect->setData(0, band.name);
        for (const Item &item : band.items) {
            // Parented to the band rectangle, so item positions are relative to the band's top
            // left, as the layout stores them.
            auto *g = new ItemGraphic(this, item, rect);
            if (item.name.compare(m_selected, Qt::CaseInsensitive) == 0)
                g->setSelected(true);
        }
        // A 2 mm gap separates each band from the next caption.
        y += band.height + 2;
    }
    m_scene->setSceneRect(m_scene->itemsBoundingRect().adjusted(-10, -10, 10, 10));
    m_updating = false;
    showProperties();
}

void LayoutEditor::selectionChanged()
{
    if (m_updating)
        return;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // Only the first selected graphic is shown in the form.
    auto *g = selected.isEmpty() ? nullptr : dynamic_cast<ItemGraphic *>(selected.first());
    m_selected = g ? g->name : QString();
    showProperties();
}

QString LayoutEditor::currentBandName() const
{
    // Picks the selected item's band, then the detail band, then the first band; empty when the
    // report has none, and addClicked then adds nothing.
    if (QGraphicsItem *g = graphicFor(m_selected))
        if (g->parentItem())
            return g->parentItem()->data(0).toString();
    if (const Band *b = m_report.band(BandKind::Detail))
        return b->name;
    return m_report.bands.isEmpty() ? QString() : m_report.bands.first().name;
}

void LayoutEditor::showProperties()
{
    const Item *item = m_report.item(m_selected);
    // The previous value is restored at the end, so a call from rebuildScene leaves m_updating set
    // for it.
    const bool wasUpdating = m_updating;
    m_updating = true;
    m_properties->setEnabled(item != nullptr);
    const Item empty;
    // With no selection the form shows a default Item, disabled.
    const Item &i = item ? *item : empty;
    m_kind->setText(item ? kindCaption(i.kind) : QString());
    m_name->setText(i.name);
    // Replacing the text only when it differs keeps the cursor in the edit box when the form is
    // refreshed while the user types.
    if (m_text->toPlainText() != i.text)
        m_text->setPlainText(i.text);
    m_field->clear();
    m_field->addItems(m_fields);
    // The box is editable, so a field that is not in the list still shows as text.
    m_field->setCurrentText(i.field);
    m_pipeline->setText(i.pipeline);
    m_fontFamily->setCurrentText(i.font.family);
    m_fontSize->setValue(i.font.size);
    m_bold->setChecked(i.font.bold);
    m_italic->setChecked(i.font.italic);
    m_underline->setChecked(i.font.underline);
    // The last entry whose flag is set wins; with none set, the first entry is chosen.
    int alignIndex = 0;
    for (int a = 0; a < m_align->count(); ++a)
        if (i.alignment & Qt::Alignment(m_align->itemData(a).toInt()))
            alignIndex = a;
    m_align->setCurrentIndex(alignIndex);
    m_format->setText(i.format);
    m_visible->setChecked(i.visible);
    m_wrap->setChecked(i.wordWrap);
    m_x->setValue(i.rect.x());
    m_y->setValue(i.rect.y());
    m_w->setValue(i.rect.width());
    m_h->setValue(i.rect.height());
    m_updating = wasUpdating;
}

void LayoutEditor::applyProperties()
{
    // Ignores signals raised while showProperties fills the form.
    if (m_updating)
        return;
    Item *item = m_report.item(m_selected);
    if (!item)
        return;
    item->text = m_text->toPlainText();
    item->field = m_field->currentText().trimmed();
    item->pipeline = m_pipeline->text().trimmed();
    item->font.family = m_fontFamily->currentText();
    item->font.size = m_fontSize->value();
    item->font.bold = m_bold->isChecked();
    item->font.italic = m_italic->isChecked();
    item->font.underline = m_underline->isChecked();
    // The box holds only horizontal alignment, so the item's vertical bits are kept.
    const Qt::Alignment vertical = item->alignment & Qt::AlignVertical_Mask;
    item->alignment = Qt::Alignment(m_align->currentData().toInt()) | vertical;
    item->format = m_format->text();
    item->visible = m_visible->isChecked();
    item->wordWrap = m_wrap->isChecked();
    // The rectangle is rebuilt from all four spin boxes at each change, whichever one changed.
    item->rect = QRectF(m_x->value(), m_y->value(), m_w->value(), m_h->value());
    if (auto *g = static_cast<ItemGraphic *>(graphicFor(item->name))) {
        g->m_syncing = true;
        g->sync(*item);
        g->m_syncing = false;
    }
    setModified(true);
}

void LayoutEditor::setModified(bool modified)
{
    m_modified = modified;
    updateTitle();
}

void LayoutEditor::updateTitle()
{
    // Example: a new layout with changes is titled "Belge Tasarımı - (adsız) *".
    setWindowTitle(QStringLiteral("Belge Tasarımı - ")
                   + (m_fileName.isEmpty() ? QStringLiteral("(adsız)") : m_fileName)
                   + (m_modified ? QStringLiteral(" *") : QString()));
}

void LayoutEditor::openClicked()
{
    const QString name = ui::dialogs().openFileName(
        QStringLiteral("Şablon Aç"), QStringLiteral("Belge şablonları (*.rtm *.xml);;Tüm dosyalar (*)"));
    if (!name.isEmpty())
        openTemplate(name);
}

void LayoutEditor::addClicked(ItemKind kind)
{
    const QString band = currentBandName();
    if (!band.isEmpty())
        addItem(band, kind);
}

void LayoutEditor::deleteClicked()
{
    // Does nothing when no item is selected.
    if (!m_selected.isEmpty())
        deleteItem(m_selected);
}

} // namespace report
