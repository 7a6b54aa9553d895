/*
 * Helpers the list windows call in turn: load a template into the report, lay it out and preview
 * it, or open the designer on it, with errors shown to the clerk through the shared dialogs.
 */
#include "ListeRaporu.h"

#include "Dialogs.h"
#include "LayoutEditor.h"
#include "Output.h"
#include "PageModel.h"
#include "Placement.h"
#include "Template.h"

namespace dized {

namespace {

const QString DesignerCaption = QStringLiteral("ReportBuilder[*]");

} // namespace

report::LayoutEditor *raporTasarimcisi(QWidget *owner)
{
    auto *dsg = new report::LayoutEditor(owner);
    dsg->setObjectName(QStringLiteral("Dsg"));
    dsg->setWindowModality(Qt::ApplicationModal);
    // The engine retitles its window after the file on every change; this designer keeps its
    // own caption and marks unsaved changes the usual way.
    auto retitle = [dsg] {
        if (dsg->windowTitle() != DesignerCaption)
            dsg->setWindowTitle(DesignerCaption);
        // The modified mark follows the editor's own state, so the caption carries its star only
        // while changes are unsaved.
        dsg->setWindowModified(dsg->isModified());
    };
    QObject::connect(dsg, &QWidget::windowTitleChanged, dsg, retitle);
    retitle();
    return dsg;
}

bool sablonYukle(report::Report &rep, const QString &fileName, const QStringList &required)
{
    QString error;
    if (!report::loadTemplate(rep, fileName, &error, required)) {
        ui::dialogs().error(error);
        return false;
    }
    return true;
}

bool onizle(report::Report &rep, QWidget *owner)
{
    const report::PageModel model = report::layout(rep);
    if (model.readFailed)
        return false;
    if (!model.error.isEmpty()) {
        ui::dialogs().error(model.error);
        return false;
    }
    report::preview(model, owner);
    return true;
}

void tasarimiAc(report::LayoutEditor *dsg, const report::Report &rep, const QString &fileName,
                const QStringList &fields)
{
    dsg->setFieldNames(fields);
    dsg->setReport(rep, report::findFileNoCase(fileName));
    // Showing, raising and then activating brings an editor that is already open to the front
    // instead of leaving it behind the list window.
    ui::centerFrameOnScreen(dsg);
    dsg->show();
    dsg->raise();
    dsg->activateWindow();
}

} // namespace dized
