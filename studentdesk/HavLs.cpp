/*
 * Lists every section of every course in one course pool. Der joins courses with their sections
 * for the pool number bound to :HVN and fills a read-only grid. openFor rebinds and reopens the
 * query, execFor also shows the window modally, and OK closes it as accepted.
 */
#include "HavLs.h"
#include "ui_HavLs.h"

#include "DataSet.h"
#include "EkGrid.h"

namespace studentdesk {

namespace {

// f.Kilit gets the alias Kilit_1 so that the section's lock has its own column beside the course's
// KILIT.
const char *const SqlDer = "Select e.*,f.*,f.Kilit Kilit_1,f.rowid from BelvokOgr.TDers e,BelvokOgr.Sube f "
                           "Where HavuzNo=:HVN And (E.DersNo=F.DersNo And E.Yil=F.Yil) "
                           "Order By e.DersNo";

} // namespace

THavLs::THavLs(QWidget *parent)
    : ui::Form(parent), Der(std::make_unique<data::DataSet>()), ui(std::make_unique<Ui::THavLs>())
{
    ui->setupUi(this);
    Der->setObjectName(QStringLiteral("Der"));
    Der->setSql(QString::fromUtf8(SqlDer));
    Der->setReadOnly(true);
    showColumns(ui->DBGrid1, Der.get(),
                { { "YIL", "Yıl" }, { "DERSNO", "No" }, { "ADI", "Adı" }, { "F1YTARIH", "F.İlan T." },
                  { "BIRDERS", "Bir.Der" }, { "SICILNO", "Sicil" }, { "KILIT", "D.Kil" }, { "KILIT_1", "Sb.Kil" } });
    setGridEditing(ui->DBGrid1, false);
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

THavLs::~THavLs() = default;

void THavLs::openFor(data::Session *session, const QVariant &havuzNo)
{
    Der->setSession(session);
    // Closing first makes the open below run the query again with the new pool number, instead of
    // keeping the rows from an earlier call.
    Der->close();
    Der->setVariable(QStringLiteral("HVN"), havuzNo);
    Der->open();
}

int THavLs::execFor(data::Session *session, const QVariant &havuzNo)
{
    openFor(session, havuzNo);
    return exec();
}

} // namespace studentdesk
