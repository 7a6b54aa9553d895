/*
 * Grades one special exam for a course and year. A load looks up the course row in Ders and takes
 * the score field and grading function from SinavTipi. It then lists the registrations in Drs,
 * calls NOTKILIDI for each one, and sets the course's KILIT from 1 to 0. The grid shows five
 * columns and lets only the score be typed. Each post of a Drs row goes through DrsBeforePost,
 * which turns the score into GN, HARF and DERSDURUMKODU with the database function. FormShow must
 * run before a load, since it gives all three data objects their session.
 */
#include "TekDers02.h"
#include "ui_TekDers02.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "Navigator.h"
#include "PackageCaller.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QShowEvent>
#include <QStyledItemDelegate>

namespace studentdesk {

namespace {

const QString DersSql = QStringLiteral(
    "Select e.*,e.rowid from BelvokOgr.TDers e "
    "Where DersNo=:DRS And Yil=:YL");

// Registrations joined with the student's name, limited to status codes 1 and 3 and to HARF other
// than 11, in section order and then student-number order.
const QString DrsSql = QStringLiteral(
    "select e.*,e.rowid,f.adi "
    "from belvokogr.tderskaydi e,belvokogr.togrenci f "
    "where dersno=:DRS and yil=:YL  and (dersdurumkodu=3 Or dersdurumkodu=1) and e.ogrno=f.ogrno and harf<>11 "
    "Order By SubeNo,e.OgrNo");

const QString NotKilidiProc = QStringLiteral("BELVOKOGR.OGRPACK.NOTKILIDI");

// Only the score column is edited, as text so that a score can also be cleared.
class ScoreDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Stays -1 until arrangeGrid sets it, so no cell opens an editor before the first load or when
    // the score field is missing.
    int column = -1;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (index.column() != column)
            return nullptr;
        return new QLineEdit(parent);
        Q_UNUSED(option)
    }
    // A null score shows as an empty editor; otherwise the number is written in C form, e.g. 72.5
    // as "72.5".
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QVariant v = index.data(Qt::EditRole);
        static_cast<QLineEdit *>(editor)->setText(v.isNull() ? QString() : QString::number(v.toDouble()));
    }
    // A blank text stores null. Otherwise the Turkish form is tried first (decimal comma, "72,5"
    // gives 72.5), then the C form. When both fail, a warning shows and the cell keeps its old
    // value.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString text = static_cast<QLineEdit *>(editor)->text().trimmed();
        if (text.isEmpty()) {
            model->setData(index, QVariant());
            return;
        }
        bool ok = false;
        double v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(text, &ok);
        if (!ok)
            v = QLocale::c().toDouble(text, &ok);
        if (!ok) {
            ui::dialogs().warning(QStringLiteral("Geçerli bir not giriniz."));
            return;
        }
        model->setData(index, v);
    }
};

} // namespace

// Types outside 1-5 give no entry, and both callers then stop without a message. Types 2 and 5
// both score into STAJ, but only type 2 requires an internship course.
std::optional<SinavTipiBilgisi> sinavTipiBilgisi(int sinavTipi)
{
    switch (sinavTipi) {
    case 1:
        return SinavTipiBilgisi { QStringLiteral("TEKDERS"), QStringLiteral("T.D."),
                                  QStringLiteral("BELVOKOGR.GENEL.TEKDERSHARFLENDIR"), false };
    case 2:
        return SinavTipiBilgisi { QStringLiteral("STAJ"), QStringLiteral("S.T"),
                                  QStringLiteral("BELVOKOGR.GENEL.STAJHARFLENDIR"), true };
    case 3:
        return SinavTipiBilgisi { QStringLiteral("EKSINAV1"), QStringLiteral("EK1"),
                                  QStringLiteral("BELVOKOGR.GENEL.EK1HARFLENDIR"), false };
    case 4:
        return SinavTipiBilgisi { QStringLiteral("EKSINAV2"), QStringLiteral("EK2"),
                                  QStringLiteral("BELVOKOGR.GENEL.EK2HARFLENDIR"), false };
    case 5:
        return SinavTipiBilgisi { QStringLiteral("STAJ"), QStringLiteral("EDO"),
                                  QStringLiteral("BELVOKOGR.GENEL.EDOHARFLENDIR"), false };
    default:
        return std::nullopt;
    }
}

bool stajDersiMi(int dersTipi)
{
    return dersTipi == 19 || dersTipi == 5 || dersTipi == 6;
}

// Worked values: 100 gives {-1, 100}, 101 gives {1, 1} and 305 gives {3, 5}.
NotKodu notKodunuCoz(int c)
{
    if (c <= 100)
        return { -1, c };
    return { c / 100, c % 100 };
}

TForm4::TForm4(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Ders(std::make_unique<data::DataSet>())
    , Drs(std::make_unique<data::DataSet>())
    , Pac(std::make_unique<data::PackageCaller>())
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    Ders->setObjectName(QStringLiteral("Ders"));
    Ders->setSql(DersSql);
    Drs->setObjectName(QStringLiteral("Drs"));
    Drs->setSql(DrsSql);
    for (const char *f : { "KILIT", "STAJ", "ONLINESINAV" })
        Drs->setRequired(QLatin1String(f), true);
    Drs->setDisplayLabel(QStringLiteral("OGRNO"), QStringLiteral("Ögr.NO"));
    Drs->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Adı SOYADI"));
    Drs->setDisplayLabel(QStringLiteral("GN"), QStringLiteral("Gn"));
    Drs->setDisplayLabel(QStringLiteral("DERSDURUMKODU"), QStringLiteral("Durum"));
    Drs->beforePost = [this](data::DataSet &ds) { return DrsBeforePost(ds); };
    // The post reads the written row back, so whatever the database derives shows; the row
    // stays in the list until the next load.

    auto *link = data::linkGrid(ui->Gr, Drs.get());
    // The name takes the room the numbers leave.
    link->setColumnSample(QStringLiteral("OGRNO"), QStringLiteral("0000000000"));
    link->setStretchColumn(QStringLiteral("ADI"));
    // The grid owns the delegate. arrangeGrid later casts the grid's delegate back to
    // ScoreDelegate, so it must stay this type.
    ui->Gr->setItemDelegate(new ScoreDelegate(ui->Gr));
    // Columns are arranged on every open, because the field list and the score field are known
    // only then.
    connect(Drs.get(), &data::DataSet::opened, this, &TForm4::arrangeGrid);

    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
    connect(ui->DN, &QLineEdit::returnPressed, this, &TForm4::DNKeyPress);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TForm4::SpeedButton8Click);
    connect(Ders.get(), &data::DataSet::currentValuesChanged, this, [this] {
        ui->DBText1->setText(Ders->isActive() ? Ders->text(QStringLiteral("ADI")) : QString());
    });
    connect(Ders.get(), &data::DataSet::closed, ui->DBText1, &QLabel::clear);
}

TForm4::~TForm4() = default;

void TForm4::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // so sessions are set again only when the program shows the form.
    if (!event->spontaneous())
        FormShow();
}

void TForm4::FormShow()
{
    Sc->setActive(true);
    shell::TPrgSecurity *sec = Sc->Security();
    // With no security object or no session control, all three data objects get a null session.
    data::Session *session = sec && sec->Session() ? sec->Session()->Session() : nullptr;
    Drs->setSession(session);
    Ders->setSession(session);
    Pac->setSession(session);
}

// Shows the five columns in their order; only the score column can be edited.
void TForm4::arrangeGrid()
{
    const QStringList columns = { QStringLiteral("OGRNO"), QStringLiteral("ADI"), QStringLiteral("GN"),
                                  m_scoreField, QStringLiteral("DERSDURUMKODU") };
    QHeaderView *h = ui->Gr->horizontalHeader();
    // Every field is hidden first, so only the five named ones show, in the list's order. A name
    // missing from the result is skipped.
    for (int c = 0; c < Drs->fieldCount(); ++c)
        ui->Gr->setColumnHidden(c, true);
    // The first occurrence of a name is the registration's own column.
    for (int i = 0; i < columns.size(); ++i) {
        const int logical = Drs->fieldIndex(columns.at(i));
        if (logical < 0)
            continue;
        ui->Gr->setColumnHidden(logical, false);
        h->moveSection(h->visualIndex(logical), i);
    }
    // Set after the columns so that the score cell of the current exam type is the editable one;
    // it is -1 if the field is absent.
    static_cast<ScoreDelegate *>(ui->Gr->itemDelegate())->column = Drs->fieldIndex(m_scoreField);
}

void TForm4::DNKeyPress()
{
    SpeedButton1Click();
}

void TForm4::SpeedButton1Click()
{
    // Drs is closed before Ders, so a failed or refused load leaves no old registrations in the
    // grid.
    Drs->close();
    Ders->close();
    Ders->setVariable(QStringLiteral("DRS"), ui->DN->text());
    Ders->setVariable(QStringLiteral("YL"), ui->Y->value());
    if (!Ders->open())
        return;

    const std::optional<SinavTipiBilgisi> tip = sinavTipiBilgisi(SinavTipi);
    if (!tip)
        return;
    // Set before Drs opens, because the opened signal runs arrangeGrid, which reads m_scoreField.
    m_scoreField = tip->alan;
    Drs->setDisplayLabel(tip->alan, tip->baslik);

    if (Ders->isEmpty()) {
        ui::dialogs().information(QStringLiteral("Ders Bulunamadı !..."));
        Ders->close();
        return;
    }
    if (tip->stajKontrolu && !stajDersiMi(Ders->integer(QStringLiteral("DERSTIPI")))) {
        ui::dialogs().information(QStringLiteral("Staj Dersi Değil !..."));
        Ders->close();
        return;
    }

    Drs->setVariable(QStringLiteral("DRS"), ui->DN->text());
    Drs->setVariable(QStringLiteral("YL"), ui->Y->value());
    if (!Drs->open())
        return;
    ui->Gr->setFocus();
    // A failed NOTKILIDI call ends the load at once. The cursor stays on that row and the course
    // unlock below is skipped.
    if (Drs->first()) {
        do {
            if (!Pac->callProcedure(NotKilidiProc,
                                    { Drs->field(QStringLiteral("DERSNO")), Drs->field(QStringLiteral("YIL")),
                                      Drs->field(QStringLiteral("OGRNO")), 0 }))
                return;
        } while (Drs->next());
    }
    Drs->first();

    // The message shows only when the post of the course row succeeds.
    if (Ders->integer(QStringLiteral("KILIT")) == 1) {
        Ders->setField(QStringLiteral("KILIT"), 0);
        if (Ders->post())
            ui::dialogs().information(QStringLiteral("Ders Kilidi AÇILDI.."));
    }
}

void TForm4::SpeedButton8Click()
{
    done(QDialog::Accepted);
}

bool TForm4::DrsBeforePost(data::DataSet &ds)
{
    const std::optional<SinavTipiBilgisi> tip = sinavTipiBilgisi(SinavTipi);
    if (!tip)
        return false;
    const QVariant score = ds.field(tip->alan);
    // A null or empty score is graded as 0, and GN is then written as 0 too.
    const double s = score.isNull() || score.toString().isEmpty() ? 0.0 : score.toDouble();
    bool ok = false;
    // The function gets the score and the course's BOLUMSIRANO. A failed call returns false before
    // any of the row's fields are set.
    const int c = Pac->callIntegerFunction(tip->fonksiyon, { s, Ders->field(QStringLiteral("BOLUMSIRANO")) }, &ok);
    if (!ok)
        return false;
    // E.g. a result of 305 writes HARF 3 and DERSDURUMKODU 5; a result of 100 writes HARF -1 and
    // DERSDURUMKODU 100.
    const NotKodu kod = notKodunuCoz(c);
    ds.setField(QStringLiteral("GN"), s);
    ds.setField(QStringLiteral("HARF"), kod.harf);
    ds.setField(QStringLiteral("DERSDURUMKODU"), kod.durum);
    return true;
}

} // namespace studentdesk
