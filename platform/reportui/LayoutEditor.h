#pragma once

#include "ReportModel.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The end-user layout editor: opens a template, shows its bands with their items as
// rectangles that can be selected, moved and resized, edits an item's properties, adds and
// deletes items, previews on the report's pipelines (sample rows) and saves the template
// atomically. No SQL, no scripting.
namespace report {

class ItemGraphic;

class LayoutEditor : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr double sceneUnitsPerMm = 4.0;

    explicit LayoutEditor(QWidget *parent = nullptr);
    ~LayoutEditor() override;

    // Loads a template file (found without regard to case); shows the reason and keeps the
    // current layout when it cannot. A layout that could not print (an item off the paper, a
    // required item missing) opens with a warning saying why, so that the clerk can mend it.
    bool openTemplate(const QString &fileName, const QStringList &required = QStringList());
    // The warning for such a layout.
    static QString cannotPrintMessage(const QString &fileName, const QString &problem);
    // Starts from a layout in memory (a built-in one) that saves to fileName.
    void setReport(const Report &report, const QString &fileName);
    // Saving refuses, with the loader's message, a layout the loader would refuse: one that
    // lacks an item a document needs from that file, or one the engine cannot print.
    bool save();
    bool saveAs(const QString &fileName);
    // Items a document addresses in the template file of that name (matched without folder
    // and case); files without an entry save as the clerk made them.
    void setRequiredItems(const QString &fileName, const QStringList &items);
    QStringList requiredItems(const QString &fileName) const;
    QString fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }

    Report &report() { return m_report; }
    // Column names offered for data fields.
    void setFieldNames(const QStringList &fields);

    bool selectItem(const QString &name);
    QString selectedItem() const;
    bool moveItem(const QString &name, const QPointF &topLeftMm);
    bool resizeItem(const QString &name, const QSizeF &sizeMm);
    // Adds an item of that kind to the band; returns its new name (empty when no such band).
    QString addItem(const QString &bandName, ItemKind kind);
    bool deleteItem(const QString &name);
    void previewReport();

    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsView *view() const { return m_view; }
    QGraphicsItem *graphicFor(const QString &itemName) const;

    // Called by the scene's item rectangles after the user moved or resized one.
    void graphicChanged(ItemGraphic *graphic);

protected:
    // Unsaved changes: "Şablondaki değişiklikler kaydedilsin mi?" Yes saves (and stays open
    // when saving is refused), No discards them.
    void closeEvent(QCloseEvent *event) override;

private:
    void rebuildScene();
    void selectionChanged();
    void showProperties();
    void applyProperties();
    void setModified(bool modified);
    void updateTitle();
    QString currentBandName() const;
    void openClicked();
    void addClicked(ItemKind kind);
    void deleteClicked();

    Report m_report;
    Report m_saved; // the layout as last opened or saved, restored when changes are discarded
    QHash<QString, QStringList> m_required; // lower-case file name -> item names
    QString m_fileName;
    bool m_modified = false;
    bool m_updating = false;
    QString m_selected;
    QStringList m_fields;

    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    QLabel *m_kind = nullptr;
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QComboBox *m_field = nullptr;
    QLineEdit *m_pipeline = nullptr;
    QComboBox *m_fontFamily = nullptr;
    QDoubleSpinBox *m_fontSize = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QComboBox *m_align = nullptr;
    QLineEdit *m_format = nullptr;
    QCheckBox *m_visible = nullptr;
    QCheckBox *m_wrap = nullptr;
    QDoubleSpinBox *m_x = nullptr;
    QDoubleSpinBox *m_y = nullptr;
    QDoubleSpinBox *m_w = nullptr;
    QDoubleSpinBox *m_h = nullptr;
    QWidget *m_properties = nullptr;
};

} // namespace report
