/*
 * The committee window works on two data sets handed in by bindTo: a grid of committees and, below
 * it, a grid of the chosen committee's courses, each with its own insert, delete, post and cancel
 * buttons. The course grid changes committee only on a double click, which reopens the course data
 * set with that committee's number and department. The data sets are held through QPointer, so a
 * data set that has been deleted reads as null here.
 */
#include "Komite01.h"
#include "ui_Komite01.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "GridHeadings.h"
#include "Grids.h"

#include <QHeaderView>

namespace zirud {

TKomi::TKomi(QWidget *parent)
    : ui::Form(parent)
    , ui(std::make_unique<Ui::TKomi>())
{
    ui->setupUi(this);
    ui->tsDBGrid1->setShowGrid(true);
    // Grid lines are drawn in grey so the committee rows stay apart.
    ui->tsDBGrid1->setStyleSheet(QStringLiteral("QTableView { gridline-color: grey; }"));
    connect(ui->tsDBGrid1, &QTableView::doubleClicked, this, &TKomi::tsDBGrid1DblClick);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TKomi::SpeedButton2Click);
}

TKomi::~TKomi() = default;

void TKomi::bindTo(data::DataSet *kom, data::DataSet *komDet)
{
    m_kom = kom;
    m_komDet = komDet;
    // Only the number and the name are shown, 40 and 260 pixels wide.
    showColumns(ui->tsDBGrid1, kom,
                { { QStringLiteral("KOMITENO"), QStringLiteral("No"), 40 },
                  { QStringLiteral("KOMITEADI"), QStringLiteral("Komite ADI"), 260 } });
    setListMode(ui->tsDBGrid1, false);
    // The delegate is parented to the grid and is freed with it. It blocks typing in the number
    // column and leaves the name editable.
    auto *cells = new CellDelegate(ui->tsDBGrid1);
    cells->setReadOnly(QStringLiteral("KOMITENO"));
    ui->tsDBGrid1->setItemDelegate(cells);
    ui->tsDBGrid1->horizontalHeader()->setStretchLastSection(true);

    ui::roomForColumns(ui->tsDBGrid2);
    showColumns(ui->tsDBGrid2, komDet,
                { { QStringLiteral("DERSNO"), QStringLiteral("Ders NO"), 70 },
                  { QStringLiteral("DERSADI"), QStringLiteral("Ders ADI"), 220 },
                  { QStringLiteral("KATKIYUZDESI"), QStringLiteral("Yzd"), 44 },
                  { QStringLiteral("TEORIK"), QStringLiteral("T.Krd"), 44 },
                  { QStringLiteral("PRATIK"), QStringLiteral("P.Krd"), 44 },
                  { QStringLiteral("SORUBSL"), QStringLiteral("Soru Bsl"), 60 },
                  { QStringLiteral("SORUBIT"), QStringLiteral("Soru Bit"), 60 } });
    setListMode(ui->tsDBGrid2, false);

    // Both delete buttons share this guard. Nothing is removed unless the data set exists, is
    // open, has a current row and the user confirms.
    auto remove = [](data::DataSet *ds) {
        if (ds && ds->isActive() && ds->currentRow() >= 0
            && ui::dialogs().question(QStringLiteral("Kayıt silinsin mi?")))
            ds->remove();
    };
    connect(ui->LMDDBSpeedButton1, &QToolButton::clicked, this, [this] {
        // A new row is inserted only into an open data set.
        if (m_kom && m_kom->isActive())
            m_kom->insert();
    });
    connect(ui->LMDDBSpeedButton2, &QToolButton::clicked, this, [this, remove] { remove(m_kom); });
    connect(ui->LMDDBSpeedButton3, &QToolButton::clicked, this, [this] { m_kom->post(); });
    connect(ui->LMDDBSpeedButton4, &QToolButton::clicked, this, [this] { m_kom->cancel(); });
    connect(ui->LMDDBSpeedButton5, &QToolButton::clicked, this, [this] {
        if (m_komDet && m_komDet->isActive())
            m_komDet->insert();
    });
    connect(ui->LMDDBSpeedButton6, &QToolButton::clicked, this,
            [this, remove] { remove(m_komDet); });
    connect(ui->LMDDBSpeedButton7, &QToolButton::clicked, this, [this] { m_komDet->post(); });
    connect(ui->LMDDBSpeedButton8, &QToolButton::clicked, this, [this] { m_komDet->cancel(); });
}

void TKomi::tsDBGrid1DblClick()
{
    // The action needs both data sets and a chosen committee row. Without them it does nothing.
    if (!m_kom || !m_komDet || m_kom->currentRow() < 0)
        return;
    // The data set is closed before its variables change, so the following open runs the query
    // with the new committee number and department.
    m_komDet->close();
    m_komDet->setVariable(QStringLiteral("komiteno"), m_kom->field(QStringLiteral("KOMITENO")));
    m_komDet->setVariable(QStringLiteral("bolumsirano"),
                          m_kom->field(QStringLiteral("BOLUMSIRANO")));
    m_komDet->open();
}

void TKomi::SpeedButton2Click()
{
    // Closing with accept ends the dialog as accepted.
    accept();
}

} // namespace zirud
