/*
 * Edits and prints the exam dates of one department's course sections for a chosen year and term
 * parity. Bol lists the departments the user may see, and Sb lists their sections joined to the
 * course and to the instructor's title and name. SinavModu picks one of two sets of four date
 * fields. applyMode turns that set into grid columns, and SpeedButton7Click turns it into the
 * fields printed by the timetable items. FormShow runs on the first programmatic show and opens Sb
 * empty. SpeedButton1Click then re-binds Sb to the chosen department, year and parity and reopens
 * it.
 */
#include "Unit4.h"
#include "ui_Unit4.h"

#include "DataSet.h"
#include "DataSetPipeline.h"
#include "Dialogs.h"
#include "FormSupport.h"
#include "Grids.h"
#include "Output.h"
#include "PageModel.h"
#include "GridHeadings.h"
#include "PrgSecurity.h"
#include "Raporlar.h"
#include "SecClient.h"
#include "Template.h"
#include "ZirudRules.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>

namespace zirud {

namespace {

// The instructor may be missing: his name is then empty.
const char *const SqlSb =
    "Select E.*,E.RowId,F.*,"
    "NULLIF(TRIM(CONCAT(H.UnvanADI,' ',G.AD,' ',G.SOYAD)),'') ADS "
    "From BelvokOgr.Sube E JOIN BelvokOgr.TDers F ON E.DersNo=F.DersNo And E.Yil=F.Yil "
    "LEFT JOIN PerBelvok.Personel G ON E.SicilNo=G.Sicil "
    "LEFT JOIN PerBelvok.Unvan H ON G.UnvanNo=H.UnvanNo "
    " Where F.BolumSiraNo=:BlN And F.Yil=:YL And "
    "       Mod(F.Donem, 2) in (:D1,:D2) "
    " Order By F.Donem,F.DersNo,E.SubeNo ";

// Items of the timetable that print the four dates.
const QStringList TarihKalemleri = { QStringLiteral("ppDBText7"), QStringLiteral("ppDBText8"),
                                     QStringLiteral("ppDBText9"), QStringLiteral("ppDBText10") };
// Column headings matched to tarihAlanlari by index: heading i labels date field i in either mode.
const QStringList Basliklar = { QStringLiteral("Vize 1"), QStringLiteral("Vize 2"),
                                QStringLiteral("Final"), QStringLiteral("Bütünleme") };

} // namespace

// Only mod 1 gives the announced "Y" fields; any other value, 2 or -1 for instance, gives the
// mode-0 exam-date fields.
QStringList TForm4::tarihAlanlari(int mod)
{
    if (mod == 1)
        return { QStringLiteral("V1YTARIH"), QStringLiteral("V2YTARIH"),
                 QStringLiteral("F1YTARIH"), QStringLiteral("B1YTARIH") };
    return { QStringLiteral("V1TARIH"), QStringLiteral("V2TARIH"), QStringLiteral("F1TARIH"),
             QStringLiteral("B1TARIH") };
}

TForm4::TForm4(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , Sb(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    setGlyph(ui->SpeedButton1, QStyle::SP_BrowserReload);
    setGlyph(ui->SpeedButton7, QStyle::SP_FileDialogContentsView);
    setupBol(*Bol);
    showBolGrid(ui->tsDBGrid2, Bol.get());
    Sb->setSql(QString::fromUtf8(SqlSb));
    // These columns must hold a value before an edited section row can be posted.
    for (const char *f : { "DERSNO", "YIL", "SUBENO", "GN_AO", "GN_SS", "BUT_AO", "BUT_SS", "FLAG",
                           "VIZEKATKISI", "VIZESAYISI", "KILIT", "MAXKISI", "BOLNO" })
        Sb->setRequired(QLatin1String(f), true);
    // The initial binds stored with the window.
    Sb->setVariable(QStringLiteral("BlN"), 1);
    // Placeholder year; FormShow and SpeedButton1Click rebind YL and BlN before anything is
    // listed.
    Sb->setVariable(QStringLiteral("YL"), 2006);
    // D1=0 and D2=1 match both remainders of Mod(F.Donem, 2), so every term of the year is listed.
    Sb->setVariable(QStringLiteral("D1"), 0);
    Sb->setVariable(QStringLiteral("D2"), 1);

    // The delegate is parented to the grid, so the grid owns and deletes it.
    m_cells = new CellDelegate(ui->Gr);
    const CalendarTexts takvim { QStringLiteral("TARİH"), QStringLiteral("&TAMAM"),
                                 QStringLiteral("&VAZGEÇ"), true };
    // The date editors are registered for the fields of both modes, so changing SinavModu later
    // needs only applyMode.
    for (int mod : { 0, 1 }) {
        const QStringList alanlar = tarihAlanlari(mod);
        for (int i = 0; i < alanlar.size(); ++i)
            m_cells->setDateTime(alanlar.at(i), takvim);
    }
    // Course data, counts and the instructor's name come from the join and are never edited here.
    for (const char *f : { "DERSNO", "ADI", "SUBENO", "VIZEKATKISI", "VIZESAYISI", "ADS" })
        m_cells->setReadOnly(QLatin1String(f));
    ui->Gr->setItemDelegate(m_cells);
    // The window opens wide enough for every column, as far as the screen allows.
    ui::roomForColumns(ui->Gr);
    setGridColour(ui->Gr, QColor(0xE7, 0xEC, 0xCA)); // $00CAECE7
    // Runs with the default mode 0; FormShow runs it again after the menu has set SinavModu.
    applyMode();

    // The "Sb" pipeline feeds the report every listed section, while "Bol" feeds only the
    // department on the current row.
    Rep.setPipeline(QStringLiteral("Sb"), std::make_shared<report::DataSetPipeline>(Sb.get()));
    Rep.setPipeline(QStringLiteral("Bol"), std::make_shared<report::CurrentRowPipeline>(Bol.get()));
    QString error;
    report::loadBuiltInLayout(Rep, QString::fromLatin1(SinavCizelgesiYerlesik), &error);

    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
    connect(ui->SpeedButton7, &QToolButton::clicked, this, &TForm4::SpeedButton7Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm4::SpeedButton2Click);
    // Editing starts only on an open set with a current row; on an empty list the button does
    // nothing.
    connect(ui->B1, &QToolButton::clicked, this, [this] {
        if (Sb->isActive() && Sb->currentRow() >= 0)
            Sb->edit();
    });
    connect(ui->B2, &QToolButton::clicked, this, [this] { Sb->post(); });
    connect(ui->B3, &QToolButton::clicked, this, [this] { Sb->cancel(); });
}

TForm4::~TForm4() = default;

void TForm4::setSession(data::Session *session)
{
    Bol->setSession(session);
    Sb->setSession(session);
}

void TForm4::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised, and must
    // not reset the year or reopen the lists.
    if (!event->spontaneous())
        FormShow();
}

void TForm4::applyMode()
{
    // The date columns follow the current mode, so applyMode has to run again whenever SinavModu
    // changes.
    const QStringList tarihler = tarihAlanlari(SinavModu);
    QList<Column> columns = { { QStringLiteral("DERSNO"), QStringLiteral("Ders NO"), 64 },
                              { QStringLiteral("ADI"), QStringLiteral("Ders ADI"), 240 },
                              { QStringLiteral("SUBENO"), QStringLiteral("Şb"), 30 },
                              { QStringLiteral("VIZEKATKISI"), QStringLiteral("VzK"), 36 },
                              { QStringLiteral("VIZESAYISI"), QStringLiteral("VzS"), 36 } };
    for (int i = 0; i < tarihler.size(); ++i)
        columns.append({ tarihler.at(i), Basliklar.at(i), 150 });
    columns.append({ QStringLiteral("ADS"), QStringLiteral("Adı SOYADI"), 230 });
    showColumns(ui->Gr, Sb.get(), columns);
    // In mode 1 the grid acts as a read-only list, and every cell is locked as well.
    setListMode(ui->Gr, SinavModu == 1);
    m_cells->setAllReadOnly(SinavModu == 1);
}

void TForm4::FormShow()
{
    // 1. The default year, the rights, the user's departments; the section list stays as it
    // is, opened empty with its headings until the first listing.
    ui->YL->setValue(sinavYili(QDate::currentDate()));
    Sc->setActive(true);
    openBolFor(*Bol, Sc->Security());
    // BlN bound to NULL matches no course, because "= NULL" is never true in SQL. Sb therefore
    // opens empty but with its columns, and an already listed section set is left alone.
    if (!Sb->isActive()) {
        Sb->setVariable(QStringLiteral("BlN"), QVariant());
        Sb->open();
    }
    applyMode();
}

void TForm4::SpeedButton1Click()
{
    // Without a chosen department nothing is re-listed.
    if (Bol->currentRow() < 0)
        return;
    // Closing first makes open() run the query again with the new binds.
    Sb->close();
    Sb->setVariable(QStringLiteral("BlN"), Bol->field(QStringLiteral("BOLUMSIRANO")));
    Sb->setVariable(QStringLiteral("YL"), ui->YL->value());
    // The Bahar and Guz check boxes give the two remainders bound to D1 and D2 in the Mod(F.Donem,
    // 2) test.
    const auto parite = donemParitesi(ui->Bahar->isChecked(), ui->Guz->isChecked());
    Sb->setVariable(QStringLiteral("D1"), parite.first);
    Sb->setVariable(QStringLiteral("D2"), parite.second);
    Sb->open();
}

void TForm4::SpeedButton7Click()
{
    QString error;
    // The template replaces the built-in layout. On failure the error is shown and no preview
    // appears.
    if (!report::loadTemplate(Rep, QString::fromLatin1(SinavCizelgesiSablonu), &error,
                              TarihKalemleri)) {
        ui::dialogs().error(error, windowTitle());
        return;
    }
    const QStringList alanlar = tarihAlanlari(SinavModu);
    // Each date item i is pointed at the mode's field i; an item missing from the template is
    // skipped.
    for (int i = 0; i < TarihKalemleri.size(); ++i)
        if (report::Item *item = Rep.item(TarihKalemleri.at(i)))
            item->field = alanlar.at(i);
    const report::PageModel model = report::layout(Rep);
    report::preview(model, this);
}

void TForm4::SpeedButton2Click()
{
    accept();
}

} // namespace zirud
