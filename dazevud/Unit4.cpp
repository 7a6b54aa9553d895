/*
 * The window for printing honour certificates. Dip lists the unprinted certificates. For each
 * certificate, DipHz is reopened to read its department's text row of type TipOnur, and the filled
 * RTF goes into the loaded layout and out through belgeCikis. Both data sets feed the layout
 * through SatirPipeline as one row each. A certificate that went out is marked through a database
 * procedure. m_basilan is handed the student number as rows are scrolled or printed, is told of
 * each certificate that went out but could not be marked, and is emptied when the program hides
 * the window.
 */
#include "Unit4.h"
#include "ui_Unit4.h"

#include "Belgeler.h"
#include "Cp1254.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Kurallar.h"
#include "LayoutEditor.h"
#include "Navigator.h"
#include "PackageCaller.h"
#include "PageModel.h"
#include "ReportModel.h"
#include "SatirPipeline.h"
#include "SecClient.h"
#include "Session.h"
#include "Template.h"

#include <QHeaderView>
#include <QHideEvent>
#include <QMenu>
#include <QSet>
#include <QShowEvent>
#include <QStyle>

namespace dazevud {

namespace {

// Unprinted certificates of the year :DY and of the current period (the YIL and DONEM of the
// yonuryillar row with the highest SNO), for departments the user (:USN) may see, of unlocked
// students; high honour first, each kind by final average. BOLUMU is the certificate row's
// department name; the name as printed joins the student's given names and surname.
const QString DipSql = QStringLiteral(
    "select (select s.qrkod from belvokogr.diploma_qrkod s where s.ogrno = e.ogrno) as qrkod,"
    " e.*, e.rowid,"
    " concat_ws(' ', f.adi, f.soyad) as adi, f.soyad, f.cinsiyeti, f.vatandaslikno, f.kilit as kilit_1,"
    " case f.cinsiyeti when 1 then 'Erkek' when 2 then 'Bayan' end as cns, e.ort as ortson,"
    " substr(trim_scale(ogrpack.donemortalama(e.ogrno, e.yil, e.donem))::text, 1, 4) as orth,"
    " substr(trim_scale(ogrpack.donemortnot(e.ogrno, 0, 14))::text, 1, 4) as ortn,"
    " ogrpack.fakultebul(f.ogrno) as fak"
    " from belvokogr.yonurbelgesi e, belvokogr.togrenci f"
    " where userpack.userogrencikontrol(e.bolumsrno, :USN) > 0 and e.ogrno = f.ogrno"
    " and f.kilit not in (1, 2, 3, 4, 5, 6, 7, 8) and e.yil = :DY and e.yazildi = 0 and"
    " (e.yil, e.donem) in (select a.yil, a.donem from belvokogr.yonuryillar a"
    "   where a.sno in (select max(sno) from belvokogr.yonuryillar))"
    " order by e.onur_yonur desc, ortson desc");

// DipHz reads one department's text row of one type; OnurBelgesiDoldur sets BLMNO and TP from the
// current certificate.
const QString DipHzSql = QStringLiteral(
    "select e.*, e.rowid from belvokogr.bolumdiploma e where e.bolumsirano = :BLMNO and e.tip = :tp");

// The procedure that marks a certificate printed; it is called with the student number alone.
const QString OnurBelgesiYazildi = QStringLiteral("belvokogr.onurbelgesiyazildi");

// The certificate's filled text.
const QString Metin = QStringLiteral("txt");

} // namespace

// Lets the main window set the list query again each time it opens the honour list.
QString onurListesiSql()
{
    return DipSql;
}

TOnurYAz::TOnurYAz(QWidget *parent)
    : ui::Form(parent)
    , Dip(std::make_unique<data::DataSet>())
    , DipHz(std::make_unique<data::DataSet>())
    , Pag(std::make_unique<data::PackageCaller>())
    , ui(std::make_unique<Ui::TOnurYAz>())
    , m_basilan(QStringLiteral("onur belgesi"))
{
    ui->setupUi(this);
    yaziTipleriniKur();
    Sc = new shell::TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    Dip->setSql(DipSql);
    DipHz->setSql(DipHzSql);
    // Both data sets are read-only here; marking goes through Pag's procedure call instead.
    Dip->setReadOnly(true);
    DipHz->setReadOnly(true);
    Dip->setDisplayLabel(QStringLiteral("OGRNO"), QStringLiteral("No"));
    Dip->setDisplayLabel(QStringLiteral("ADI"), QStringLiteral("Adı SOYADI"));
    Dip->setDisplayLabel(QStringLiteral("YIL"), QStringLiteral("YIL"));
    Dip->setDisplayLabel(QStringLiteral("DONEM"), QStringLiteral("DNM"));
    Dip->setDisplayLabel(QStringLiteral("ORTSON"), QStringLiteral("ORT"));
    // Each move in the list hands m_basilan the new row's student number.
    Dip->afterScroll = [this](data::DataSet &) {
        m_basilan.hatirlat(Dip->text(QStringLiteral("OGRNO")));
    };
    data::linkGrid(ui->tsDBGrid1, Dip.get());
    listeSutunlari(ui->tsDBGrid1, Dip.get(),
                   {QStringLiteral("OGRNO"), QStringLiteral("ADI"), QStringLiteral("YIL"),
                    QStringLiteral("DONEM"), QStringLiteral("ORTSON")});
    ui->tsDBGrid1->verticalHeader()->setVisible(false);
    ui->tsDBGrid1->horizontalHeader()->setStretchLastSection(true);

    // The printing window's pop-up menu, carried here without a control or an action.
    PopupMenu1 = yazdirmaMenusu(this);

    ui->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->SpeedButton2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TOnurYAz::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TOnurYAz::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TOnurYAz::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TOnurYAz::SpeedButton4Click);

    // The layout is built in; its items read the current rows through the pipelines named DipHz
    // and Dip, including the text row that is reopened for each certificate.
    m_rep = yerlesikSekil(QStringLiteral("yonur2.xml"));
    m_dipHzSatiri = std::make_shared<SatirPipeline>(DipHz.get());
    m_dipSatiri = std::make_shared<SatirPipeline>(Dip.get());
    m_rep->setPipeline(QStringLiteral("DipHz"), m_dipHzSatiri);
    m_rep->setPipeline(QStringLiteral("Dip"), m_dipSatiri);

    m_designer = sekilTasarimcisi(this);

    // Widens the window when its designed width is below the size hint; the height is kept.
    resize(qMax(width(), sizeHint().width()), height());
    FormCreate();
}

TOnurYAz::~TOnurYAz() = default;

void TOnurYAz::setSession(data::Session *session)
{
    Dip->setSession(session);
    DipHz->setSession(session);
    Pag->setSession(session);
}

report::Report &TOnurYAz::Rep() const
{
    return *m_rep;
}

QTableView *TOnurYAz::liste() const
{
    return ui->tsDBGrid1;
}

void TOnurYAz::FormCreate()
{
    ui->SpeedButton4->setEnabled(true);
}

void TOnurYAz::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only shows caused by the program, such as exec, rerun FormShow; a show coming from the
    // window system, as on restore, does not.
    if (!event->spontaneous())
        FormShow();
}

void TOnurYAz::hideEvent(QHideEvent *event)
{
    ui::Form::hideEvent(event);
    // m_basilan is emptied only when the program hides the window, not when the window system
    // does.
    if (!event->spontaneous())
        m_basilan.temizle();
}

void TOnurYAz::FormShow()
{
    Sc->setActive(true);
    // Only the schema owner edits the layout, his name compared as it was typed; the rights
    // client governs the button again whenever the rights are applied.
    const data::Session *session = Dip->session();
    const QString user = session ? session->userName() : QString();
    ui->SpeedButton4->setEnabled(user == u"BELVOKOGR" || user == u"belvokogr");
    // Label2 shows the record count read at show time; later printing does not change it.
    ui->Label2->setText(QString::number(Dip->recordCount()));
}

OnurSatiri TOnurYAz::satir() const
{
    OnurSatiri r;
    // Every value comes from Dip's current row: DONEM and YIL as integers, ORTSON as a number for
    // the average text.
    r.donem = Dip->integer(QStringLiteral("DONEM"));
    r.yil = Dip->integer(QStringLiteral("YIL"));
    r.adi = Dip->text(QStringLiteral("ADI"));
    r.bolumu = Dip->text(QStringLiteral("BOLUMU"));
    r.ogrno = Dip->text(QStringLiteral("OGRNO"));
    r.vatandaslikno = Dip->text(QStringLiteral("VATANDASLIKNO"));
    r.ortson = Dip->number(QStringLiteral("ORTSON"));
    return r;
}

QByteArray TOnurYAz::OnurBelgesiDoldur()
{
    // DipHz is closed before its variables change, so that open reads the text row again for this
    // certificate's department.
    DipHz->close();
    DipHz->setVariable(QStringLiteral("BLMNO"), Dip->field(QStringLiteral("BOLUMSRNO")));
    DipHz->setVariable(QStringLiteral("TP"), TipOnur);
    DipHz->open();
    // DIPTEXT1 holds the text as RTF bytes; a failed read is not checked here but by belgeHazirla
    // after this returns.
    const QByteArray filled =
        dazevud::OnurBelgesiDoldur(DipHz->field(QStringLiteral("DIPTEXT1")).toByteArray(), satir());
    // The item sagbak is hidden on every honour certificate.
    if (report::Item *i = m_rep->item(QStringLiteral("sagbak")))
        i->visible = false;
    return filled;
}

bool TOnurYAz::sablonYukle()
{
    QString error;
    // Runs before each certificate, so each one starts from the stored template with onurOgeleri's
    // items; a failure is shown and stops the print.
    if (!report::loadTemplate(*m_rep, onurSablonu(), &error, onurOgeleri())) {
        ui::dialogs().error(error);
        return false;
    }
    return true;
}

bool TOnurYAz::belgeHazirla()
{
    // The filled Windows-1254 bytes become text before they go into the txt item.
    const QString text = sys::fromCp1254(OnurBelgesiDoldur());
    // A failed read of the text row returns before any layout item is changed.
    if (!DipHz->readError().isEmpty())
        return false;
    if (report::Item *i = m_rep->item(QStringLiteral("txt")))
        i->text = text;
    // The first signature's width comes from DIPIMZA1W of the text row.
    if (report::Item *i = m_rep->item(QStringLiteral("Imz1")))
        i->rect.setWidth(DipHz->number(QStringLiteral("DIPIMZA1W")));
    if (report::Item *i = m_rep->item(QStringLiteral("Ornek")))
        i->visible = false;
    return true;
}

bool TOnurYAz::sigiyor(const report::PageModel &model, const QString &sonuc)
{
    // The filled text and each honour signature are checked against the laid-out page; a false
    // result is what belgeCikis receives from the callback.
    const QStringList sigmayan = sigmayanMetinler(model, QStringList{Metin} + onurImzalari());
    if (sigmayan.isEmpty())
        return true;
    // The text by its name, a signature by the button that edits it.
    QStringList adlar;
    for (const QString &oge : sigmayan) {
        // The text item's name is matched without regard to case, so "TXT" is also named as the
        // certificate text.
        if (oge.compare(Metin, Qt::CaseInsensitive) == 0) {
            adlar.append(QStringLiteral("onur belgesi metni"));
            continue;
        }
        const QString imza = imzaTanimi(*m_rep, oge);
        adlar.append(imza.isEmpty() ? oge : imza);
    }
    const QString bolum = bolumAdi(Dip->text(QStringLiteral("BOLUMU")), Dip->field(QStringLiteral("BOLUMSRNO")));
    ui::dialogs().warning(sigmayanMetinMesaji(bolum, adlarListesi(adlar), sonuc));
    return false;
}

bool TOnurYAz::isaretle(Cikis cikti)
{
    const QString ogrno = Dip->text(QStringLiteral("OGRNO"));
    // On success, m_basilan records the number as saved.
    if (Pag->callProcedure(OnurBelgesiYazildi, {ogrno})) {
        m_basilan.kaydedildi(ogrno);
        return true;
    }
    // After the data layer's message: a certificate that went out unmarked is said.
    if (cikti == Cikis::Yapildi)
        m_basilan.ekle(ogrno, Dip->text(QStringLiteral("ADI")));
    return false;
}

void TOnurYAz::SpeedButton1Click()
{
    // Nothing is printed without an open, non-empty list.
    if (!Dip->isActive() || Dip->isEmpty())
        return;
    m_basilan.hatirlat(Dip->text(QStringLiteral("OGRNO")));
    // A template or text-row failure returns before any output and before marking.
    if (!sablonYukle() || !belgeHazirla())
        return;
    // Marked whether or not the clerk printed from the preview, unless its reads failed or its
    // text does not fit; the list is not read again.
    const Cikis cikti = belgeCikis(
        *m_rep, false, true, this,
        [this](const report::PageModel &m) {
            return sigiyor(m, QStringLiteral("bu belge yazdırılmadı ve yazıldı olarak işaretlenmedi"));
        },
        Dip->text(QStringLiteral("OGRNO")));
    // A failed read or a stopped output leaves the row unmarked; any other outcome, including a
    // closed preview, marks it.
    if (cikti == Cikis::Okunamadi || cikti == Cikis::Durduruldu)
        return;
    isaretle(cikti);
}

void TOnurYAz::SpeedButton3Click()
{
    if (!Dip->isActive() || Dip->isEmpty())
        return;
    m_basilan.hatirlat(Dip->text(QStringLiteral("OGRNO")));
    // kagit is handed to onurKagidi with each row's kind, and a non-empty message from it is shown
    // before that row is printed.
    int kagit = 0;
    // Departments whose texts do not fit: their certificates are left out, the others go on.
    QSet<QString> sigmayan;
    // Starts at the clerk's current row and walks to the last one, because next moves on from
    // there and the list is never rewound.
    for (;;) {
        const QString bolumNo = Dip->text(QStringLiteral("BOLUMSRNO"));
        // Rows of a department already found not to fit are passed over with no output and no
        // marking.
        if (!sigmayan.contains(bolumNo)) {
            const QString mesaj = onurKagidi(kagit, Dip->integer(QStringLiteral("ONUR_YONUR")));
            if (!mesaj.isEmpty())
                ui::dialogs().information(mesaj);
            // A certificate that could not be read stops the batch on its row, unmarked.
            if (!sablonYukle() || !belgeHazirla())
                return;
            const Cikis cikti = belgeCikis(
                *m_rep, true, false, this,
                [this](const report::PageModel &m) {
                    return sigiyor(m, QStringLiteral("bu bölümün belgeleri bu yazdırmada yazdırılmıyor "
                                                     "ve işaretlenmiyor, öteki bölümlerinkiler yazdırılıyor"));
                },
                Dip->text(QStringLiteral("OGRNO")));
            // A read failure stops the whole batch on this row.
            if (cikti == Cikis::Okunamadi)
                return;
            // A stopped output puts the department into the skip set, so its later rows go out
            // neither printed nor marked.
            if (cikti == Cikis::Durduruldu)
                sigmayan.insert(bolumNo);
            else if (!isaretle(cikti))
                return;
        }
        if (!Dip->next())
            break;
    }
}

void TOnurYAz::SpeedButton4Click()
{
    // On success, the layout is reloaded and the designer gets the field names of both data sets.
    if (!m_designer->openTemplate(onurSablonu(), onurOgeleri()))
        return;
    sablonYukle();
    m_designer->setFieldNames(alanAdlari({Dip.get(), DipHz.get()}));
    m_designer->show();
}

void TOnurYAz::SpeedButton2Click()
{
    done(QDialog::Accepted);
}

} // namespace dazevud
