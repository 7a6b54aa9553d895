#include "Belgeler.h"

#include "DataSet.h"
#include "Navigator.h"
#include "Output.h"
#include "PageModel.h"
#include "ReportModel.h"
#include "Template.h"

#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace dazevud {

void yaziTipleriniKur()
{
    for (const char *family : {"Charlesworth", "Bedrock", "Weidemann Bk BT"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Liberation Serif"));
}

std::unique_ptr<report::Report> yerlesikSekil(const QString &fileName)
{
    auto r = std::make_unique<report::Report>();
    QString error;
    if (!report::loadBuiltInLayout(*r, fileName, &error))
        qWarning("%s", qPrintable(error));
    return r;
}

bool belgeCikis(report::Report &report, bool yaziciya, bool diyalog, QWidget *parent)
{
    const report::PageModel model = report::layout(report);
    if (yaziciya)
        return report::print(model, diyalog, parent);
    report::preview(model, parent);
    return true;
}

void listeSutunlari(QTableView *view, data::DataSet *dataSet, const QStringList &fields)
{
    data::GridLink *link = view->findChild<data::GridLink *>();
    if (link)
        link->setVisibleColumns(fields);
    auto diz = [view, dataSet, fields] {
        if (view->model() != dataSet)
            return;
        QHeaderView *h = view->horizontalHeader();
        for (int i = 0; i < fields.size(); ++i) {
            const int logical = dataSet->fieldIndex(fields.at(i));
            if (logical >= 0 && h->visualIndex(logical) != i)
                h->moveSection(h->visualIndex(logical), i);
        }
        view->resizeColumnsToContents();
    };
    // Once per list and data set, however often the list switches between data sets.
    const QByteArray bagli = "belvok.liste." + view->objectName().toLatin1();
    if (!dataSet->property(bagli.constData()).toBool()) {
        dataSet->setProperty(bagli.constData(), true);
        QObject::connect(dataSet, &QAbstractItemModel::modelReset, view, diz);
    }
    view->setWordWrap(false);
    view->horizontalHeader()->setStretchLastSection(true);
    diz();
}

QString diplomaSablonu()
{
    return QStringLiteral("diploma2003.rtm");
}

QStringList diplomaOgeleri()
{
    return {QStringLiteral("ornek"),     QStringLiteral("txt"),       QStringLiteral("txt2"),
            QStringLiteral("ppLabel28"), QStringLiteral("ppLabel29"), QStringLiteral("Imz1"),
            QStringLiteral("imz3"),      QStringLiteral("sagbak"),    QStringLiteral("ppDBText8"),
            QStringLiteral("ppDBImage1")};
}

QString onurSablonu()
{
    return QStringLiteral("yonur2.rtm");
}

QStringList onurOgeleri()
{
    return {QStringLiteral("Ornek"), QStringLiteral("txt"), QStringLiteral("Imz1"),
            QStringLiteral("imz3"), QStringLiteral("sagbak")};
}

} // namespace dazevud
