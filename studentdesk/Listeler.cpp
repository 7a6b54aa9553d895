/*
 * Helpers shared by the pick lists and the registration window. The pick-list frame gets fixed
 * sizing, OK wired to accept and Cancel wired to reject. Grid columns come from a list of field
 * and title pairs. A dataset is opened only when it is not already active, and a label is kept in
 * step with one field of a dataset's current row.
 */
#include "Listeler.h"

#include "DataSet.h"
#include "Form.h"
#include "Navigator.h"
#include "TitleBar.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace studentdesk {

void preparePickList(ui::Form *form, QToolButton *ok, QToolButton *cancel)
{
    ui::withoutTitleBarButtons(form, ui::Sizing::Fixed);
    ui::refuseWindowManagerClose(form);
    ok->setIcon(form->style()->standardIcon(QStyle::SP_DialogOkButton));
    cancel->setIcon(form->style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Because OK and Cancel end the dialog through accept and reject, a caller's exec returns
    // Accepted only for OK.
    QObject::connect(ok, &QToolButton::clicked, form, &QDialog::accept);
    QObject::connect(cancel, &QToolButton::clicked, form, &QDialog::reject);
}

void prepareListGrid(QTableView *grid, data::DataSet *dataSet,
                     const QList<std::pair<const char *, const char *>> &columns)
{
    QStringList fields;
    for (const auto &[field, title] : columns) {
        fields << QLatin1String(field);
        // Titles are set on the dataset itself before the grid is linked, so the grid's headers
        // take them from the dataset.
        dataSet->setDisplayLabel(QLatin1String(field), QString::fromUtf8(title));
    }
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    data::linkGrid(grid, dataSet)->setVisibleColumns(fields);
}

void openOnce(data::DataSet *dataSet, data::Session *session)
{
    dataSet->setSession(session);
    // An active dataset is left open on its current row, so calling this on every show does not
    // move the selection back to the first row.
    if (!dataSet->isActive())
        dataSet->open();
}

void bindLabel(QLabel *label, data::DataSet *dataSet, const QString &fieldName)
{
    // The label goes blank when the dataset is closed, has no current row or holds null in the
    // field.
    auto show = [label, dataSet, fieldName] {
        const QVariant v = dataSet->isActive() && dataSet->currentRow() >= 0
            ? dataSet->field(fieldName)
            : QVariant();
        label->setText(v.isNull() ? QString() : v.toString());
    };
    // The label is redrawn on open, close, value changes and row changes, and the call at the end
    // fills it at once.
    for (auto signal : { &data::DataSet::opened, &data::DataSet::closed,
                         &data::DataSet::currentValuesChanged })
        QObject::connect(dataSet, signal, label, show);
    QObject::connect(dataSet, &data::DataSet::currentRowChanged, label, show);
    show();
}

} // namespace studentdesk
