/*
 * Advisor assignment window. The clerk picks one of the user's departments (Bol) and lists its
 * unarchived students whose number starts with an entry year in a range (Ogr). He then picks an
 * academic from the staff list (Dan) and writes that staff number into DANISMANI for a run of
 * students from the current row on. FormShow binds the sets to the security client's session and
 * opens Bol and Dan; Ogr opens only on SpeedButton3. The two free functions hold the staff
 * search's wildcard match and row choice, which searchStaff uses.
 */
#include "DanAta02.h"
#include "ui_DanAta02.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"

#include <QRegularExpression>
#include <QShowEvent>

namespace studentdesk {

namespace {

const QString BolSql = QStringLiteral(
    "Select E.*,F.* from BelvokOgr.Zirud E,BelvokOgr.Fakulte F "
    "Where BolumSiraNo In "
    "( Select BolumSiraNo From BelvokOgr.KullaniciFak "
    "Where UserNo=:USRN "
    ") "
    "And E.Fakno=F.FakNo "
    "Order By E.FakNo,BolumNo");

const QString DanSql = QStringLiteral(
    "Select SICIL SICILNO,concat(AD,' ',SOYAD) ADSOY from PerBelvok.Personel "
    "Where Akademik_Idari=1 "
    "Order By Soyad,Ad");

// The number's first two characters are compared with characters 3-4 of each year's text, that is,
// the last two digits of a four-digit year.
const QString OgrSql = QStringLiteral(
    "Select E.*,E.RowId From BelvokOgr.TOgrenci E "
    "Where E.Bolumu=:Bol And "
    "(SubStr(E.ogrno,1,2) Between substr(CAST(:Y1 AS text),3,2) And substr(CAST(:Y2 AS text),3,2)) And "
    "E.Arsiv=0 "
    "Order By E.OgrNo");

} // namespace

bool aramaEslesir(const QString &aranan, const QString &deger)
{
    // Each typed character becomes its own piece: "*" becomes ".*", "?" becomes ".", and anything
    // else is escaped, so "." or "(" match literally. Example: "12*4" becomes \A12.*4.
    QString pattern = QStringLiteral("\\A");
    for (const QChar ch : aranan) {
        if (ch == QLatin1Char('*'))
            pattern += QStringLiteral(".*");
        else if (ch == QLatin1Char('?'))
            pattern += QLatin1Char('.');
        else
            pattern += QRegularExpression::escape(QString(ch));
    }
    // DotMatchesEverything lets "*" and "?" also match line breaks inside the value.
    const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
    return re.match(deger).hasMatch();
}

int aramaSatiri(const QStringList &degerler, const QString &aranan)
{
    if (degerler.isEmpty())
        return -1;
    // Walking backwards means that with several matches the lowest row index wins. Example:
    // matches at rows 2 and 5 return 2.
    for (int i = int(degerler.size()) - 1; i >= 0; --i) {
        if (aramaEslesir(aranan, degerler.at(i)))
            return i;
    }
    return 0;
}

TForm3::TForm3(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , Ogr(std::make_unique<data::DataSet>())
    , Dan(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    Bol->setObjectName(QStringLiteral("Bol"));
    Bol->setSql(BolSql);
    Bol->setReadOnly(true);
    Ogr->setObjectName(QStringLiteral("Ogr"));
    Ogr->setSql(OgrSql);
    Dan->setObjectName(QStringLiteral("Dan"));
    Dan->setSql(DanSql);
    Dan->setReadOnly(true);

    Bol->setDisplayLabel(QStringLiteral("FAKNO"), QStringLiteral("Fak"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMNO"), QStringLiteral("Böl"));
    Bol->setDisplayLabel(QStringLiteral("BOLUMADI"), QStringLiteral("Bölüm ADI"));
    Ogr->setDisplayLabel(QStringLiteral("OGRNO"), QStringLiteral("Öğr.NO"));
    Ogr->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Adı SOYADI"));
    Ogr->setDisplayLabel(QStringLiteral("DANISMANI"), QStringLiteral("Danış."));
    Dan->setDisplayLabel(QStringLiteral("SICILNO"), QStringLiteral("Sicil NO"));
    Dan->setDisplayLabel(QStringLiteral("ADSOY"), QStringLiteral("Adı SOYADI"));

    // Numbers as wide as they get, names in the room left.
    auto *bol = data::linkGrid(ui->tsDBGrid1, Bol.get());
    bol->setVisibleColumns({ QStringLiteral("FAKNO"), QStringLiteral("BOLUMNO"), QStringLiteral("BOLUMADI") });
    bol->setColumnSample(QStringLiteral("FAKNO"), QStringLiteral("00"));
    bol->setColumnSample(QStringLiteral("BOLUMNO"), QStringLiteral("00"));
    bol->setStretchColumn(QStringLiteral("BOLUMADI"));
    auto *ogr = data::linkGrid(ui->tsDBGrid2, Ogr.get());
    ogr->setVisibleColumns({ QStringLiteral("OGRNO"), QStringLiteral("ADI"), QStringLiteral("DANISMANI") });
    ogr->setColumnSample(QStringLiteral("OGRNO"), QStringLiteral("0000000000"));
    ogr->setColumnSample(QStringLiteral("DANISMANI"), QStringLiteral("000000"));
    ogr->setStretchColumn(QStringLiteral("ADI"));
    auto *dan = data::linkGrid(ui->tsDBGrid3, Dan.get());
    dan->setVisibleColumns({ QStringLiteral("SICILNO"), QStringLiteral("ADSOY") });
    dan->setColumnSample(QStringLiteral("SICILNO"), QStringLiteral("000000"));
    dan->setStretchColumn(QStringLiteral("ADSOY"));

    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm3::SpeedButton3Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm3::SpeedButton2Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TForm3::SpeedButton4Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm3::SpeedButton1Click);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TForm3::SpeedButton8Click);
    setHintPanel(ui->StatusBar1);
}

TForm3::~TForm3() = default;

void TForm3::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow()
{
    Sc->setActive(true);
    shell::TPrgSecurity *sec = Sc->Security();
    // Without a security object or session, every set gets a null session.
    data::Session *session = sec && sec->Session() ? sec->Session()->Session() : nullptr;
    Bol->setSession(session);
    Dan->setSession(session);
    Ogr->setSession(session);
    Bol->close();
    Dan->close();
    // User number 0 is used when there is no security object.
    Bol->setVariable(QStringLiteral("USRN"), sec ? sec->UserNo() : 0);
    Bol->open();
    Dan->open();
}

void TForm3::SpeedButton3Click()
{
    // Ogr is closed before its variables change and reopened after.
    Ogr->close();
    // The department comes from Bol's current row, the years from the two spin boxes.
    Ogr->setVariable(QStringLiteral("Bol"), Bol->field(QStringLiteral("BOLUMSIRANO")));
    Ogr->setVariable(QStringLiteral("Y1"), ui->Y1->value());
    Ogr->setVariable(QStringLiteral("Y2"), ui->Y2->value());
    Ogr->open();
}

void TForm3::searchStaff(const QString &prompt, const QString &field)
{
    QString typed;
    // A cancelled dialog searches with an empty text. That matches every row, so aramaSatiri picks
    // the first.
    if (!ui::dialogs().inputText(QStringLiteral("Arama"), prompt, typed))
        typed.clear();
    if (!Dan->isActive())
        return;
    Dan->first();
    QStringList values;
    // Values are collected by row index, so positions follow the query's surname-then-name order.
    for (int i = 0; i < Dan->recordCount(); ++i)
        values.append(Dan->value(i, field).toString());
    const int row = aramaSatiri(values, typed);
    // -1 only for an empty staff list, which leaves the current row as it was.
    if (row >= 0)
        Dan->setCurrentRow(row);
}

void TForm3::SpeedButton2Click()
{
    searchStaff(QStringLiteral("Sicil NO"), QStringLiteral("SICILNO"));
}

void TForm3::SpeedButton4Click()
{
    searchStaff(QStringLiteral("Ad SOYAD"), QStringLiteral("ADSOY"));
}

void TForm3::SpeedButton1Click()
{
    // Nothing is written without a listed student.
    if (!Ogr->isActive() || Ogr->isEmpty())
        return;
    // E1 holds the number at which to stop, and that student is not written. Assigning starts at
    // Ogr's current row, not the first.
    const QString son = ui->E1->text();
    // Example: with the third of ten rows current and E1 holding the seventh's number, rows three
    // to six get the advisor.
    const QString sicil = Dan->isActive() ? Dan->text(QStringLiteral("SICILNO")) : QString();
    for (;;) {
        if (Ogr->text(QStringLiteral("OGRNO")) == son)
            break;
        if (!Ogr->edit())
            return;
        bool ok = false;
        // The staff text is parsed again for each student.
        const int danisman = sicil.trimmed().toInt(&ok);
        if (!ok) {
            ui::dialogs().error(QStringLiteral("'%1' geçerli bir tamsayı değil.").arg(sicil));
            return;
        }
        // A failed field write or post ends the run at that student; rows written before it stay
        // posted.
        if (!Ogr->setField(QStringLiteral("DANISMANI"), danisman) || !Ogr->post())
            return;
        // When next() fails at the last row the loop ends, even if E1's number was never reached.
        if (!Ogr->next())
            break;
    }
}

void TForm3::SpeedButton8Click()
{
    done(QDialog::Accepted);
}

} // namespace studentdesk
