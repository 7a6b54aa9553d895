#include "Unit5.h"
#include "ui_Unit5.h"

#include "Binders.h"
#include "DataSet.h"
#include "EkGrid.h"

namespace studentdesk {

namespace {

// SQL texts, in the order the window opens them (after the student's).
const char *const SqlCez = "Select E.*,E.RowId From BelvokOgr.Kaydondur E "
                           "where ogrno = :ogrno";
const char *const SqlCEzaSab = "Select * from BelvokOgr.kaydonsabit "
                               "Order By donno";

} // namespace

TForm5::TForm5(QWidget *parent)
    : CezaFormu(SqlCez, SqlCEzaSab, parent)
    , ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    for (const char *f : { "OGRNO", "TIP", "BASTAR", "BITTAR", "ACIKLAMA" })
        Cez->setRequired(QLatin1String(f), true);

    showColumns(ui->DBGrid1, Cez.get(),
                { { "BASTAR", "Başlangıç Tarihi" }, { "BITTAR", "Bitiş Tarihi" }, { "ACIKLAMA", "Açıklama" } });
    data::bindLookupComboBox(ui->DBLookupCombo1, Cez.get(), QStringLiteral("TIP"), CEzaSab.get(),
                             QStringLiteral("DONNO"), QStringLiteral("AD"));
    data::bindDateEdit(ui->DBDateEdit1, Cez.get(), QStringLiteral("BASTAR"));
    data::bindDateEdit(ui->DBDateEdit2, Cez.get(), QStringLiteral("BITTAR"));
    data::bindMemo(ui->DBMemo1, Cez.get(), QStringLiteral("ACIKLAMA"));
    setupControls(ui->DBGrid1, ui->DBNavigator1, ui->SpeedButton8);
}

TForm5::~TForm5() = default;

} // namespace studentdesk
