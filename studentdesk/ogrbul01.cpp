/*
 * A search dialog that finds students by number, name or national ID and hands the chosen
 * student's number back through setOnoText. Each programmatic show attaches the session, closes
 * any earlier result and enables the search panel. A search binds the typed texts as patterns and
 * disables the panel until Button1 clears the result. The dialog closes only through Button2,
 * which rejects, or a double-click, which reports the number and accepts.
 */
#include "ogrbul01.h"
#include "ui_ogrbul01.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "Session.h"
#include "TitleBar.h"

#include <QHeaderView>
#include <QShowEvent>

namespace studentdesk {

namespace {

// One fixed statement; the typed texts are bound as LIKE patterns, so "%" and "_" stay
// wildcards and a quote is a character. A box left empty binds NULL and drops its condition.
const char *const SqlOgr =
    "Select E.OgrNO,concat(E.Adi,' ',E.SOYAD) ADSOY,ogrpack.fakultebul(ogrno) fakadi, "
    "ogrpack.bolumbul(ogrno) BolumAdi,E.BabaAdi,E.DogumYeri from BelvokOgr.TOgrenci E where "
    "(:ARS = 1 or arsiv=0) and "
    "(:NO is null or ogrno like :NO) and "
    "(:AD is null or adi like :AD) and "
    "(:TC is null or vatandaslikno like :TC) "
    "order by ogrpack.fakultebul(ogrno),ogrpack.bolumbul(ogrno),ogrno";

// These are the grid headings by field name. The first five widths are set on each reset, and the
// last column stretches.
const QList<std::pair<const char *, const char *>> Columns = {
    { "OGRNO", "Numarası" },     { "ADSOY", "Adı Soyadı" }, { "FAKADI", "Fakültesi" },
    { "BOLUMADI", "Bölümü" },    { "BABAADI", "Baba Adı" }, { "DOGUMYERI", "Doğum Yeri" },
};

} // namespace

TOgrBL::TOgrBL(QWidget *parent)
    : ui::Form(parent)
    , ogr(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TOgrBL>())
{
    ui->setupUi(this);
    ui::withoutTitleBarButtons(this, ui::Sizing::Fixed);
    ui::refuseWindowManagerClose(this);
    ogr->setObjectName(QStringLiteral("ogr"));
    ogr->setSql(QString::fromUtf8(SqlOgr));
    ogr->setReadOnly(true);
    // The display labels are set on the set itself, so they hold across each close and reopen.
    for (const auto &[field, title] : Columns)
        ogr->setDisplayLabel(QLatin1String(field), QString::fromUtf8(title));
    // The row the clerk clicks is the row whose number goes back.
    data::linkGrid(ui->RxDBGrid1, ogr.get());
    ui->RxDBGrid1->verticalHeader()->hide();
    ui->RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    ui->RxDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto widths = [this] {
        const int w[] = { 90, 220, 180, 200, 100 };
        for (int c = 0; c < 5; ++c)
            ui->RxDBGrid1->setColumnWidth(c, w[c]);
    };
    // Each reopen resets the model and so the column widths, so the widths are applied again on
    // every reset.
    connect(ogr.get(), &QAbstractItemModel::modelReset, this, widths);
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TOgrBL::SpeedButton1Click);
    connect(ui->Button1, &QPushButton::clicked, this, &TOgrBL::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TOgrBL::Button2Click);
    // Pressing Enter in any of the three boxes runs the same search as the search button.
    for (QLineEdit *e : { ui->edit2, ui->Ads, ui->Edit1 })
        connect(e, &QLineEdit::returnPressed, this, &TOgrBL::SpeedButton1Click);
    connect(ui->RxDBGrid1, &QAbstractItemView::doubleClicked, this, &TOgrBL::RxDBGrid1DblClick);
}

TOgrBL::~TOgrBL() = default;

void TOgrBL::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TOgrBL::FormShow()
{
    // The session is set again on every show, because m_session may differ between openings.
    ogr->setSession(m_session);
    ogr->close();
    ui->Panel1->setEnabled(true);
    ui->Ads->setFocus();
}

void TOgrBL::SpeedButton1Click()
{
    const QString no = ui->edit2->text();
    const QString ad = ui->Ads->text();
    const QString tc = ui->Edit1->text();
    // With all three boxes empty, every name condition would drop and only the archive condition
    // would be left, so no query runs.
    if (no.isEmpty() && ad.isEmpty() && tc.isEmpty()) {
        ui::dialogs().information(
            QStringLiteral("Lütfen aranacak numara, ad veya TC kimlik numarası giriniz."));
        return;
    }
    // The panel stays disabled while results are shown; Button1 clears them and enables it again.
    ui->Panel1->setEnabled(false);
    ogr->close();
    ogr->setSession(m_session);
    ogr->setVariable(QStringLiteral("ARS"), ui->Ars->isChecked() ? 1 : 0);
    // Number and ID match as prefixes and the name anywhere. For example, "2012" binds "2012%",
    // and "Ali" binds "%Ali%".
    ogr->setVariable(QStringLiteral("NO"), no.isEmpty() ? QString() : no + QLatin1Char('%'));
    ogr->setVariable(QStringLiteral("AD"),
                     ad.isEmpty() ? QString() : QLatin1Char('%') + ad + QLatin1Char('%'));
    ogr->setVariable(QStringLiteral("TC"), tc.isEmpty() ? QString() : tc + QLatin1Char('%'));
    ogr->open();
}

void TOgrBL::Button1Click()
{
    ogr->close();
    ui->Panel1->setEnabled(true);
    ui->Ads->setFocus();
}

void TOgrBL::Button2Click()
{
    reject();
}

void TOgrBL::RxDBGrid1DblClick()
{
    // This takes the OGRNO of the current row, which the grid link keeps on the clicked row. The
    // dialog accepts even when no callback is set.
    if (setOnoText)
        setOnoText(ogr->text(QStringLiteral("OGRNO")));
    accept();
}

} // namespace studentdesk
