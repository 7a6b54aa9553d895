#include "Belge101.h"
#include "ui_Belge101.h"

#include "BelgeKurallari.h"
#include "Dialogs.h"
#include "LayoutEditor.h"
#include "Placement.h"
#include "SecClient.h"
#include "Template.h"
#include "main.h"

#include <QPointer>
#include <QShowEvent>

namespace studentdesk {

namespace {

// clang-format off

// Columns of the datasets the documents' layouts bind. The editor never opens them (it has no
// session); their names are what the clerk picks a data field from.
// Ogr: the student with its faculty, department, addresses and study lengths.
const char *const OgrFields[] = {
    "OGRNO", "USERNO", "FAKULTESI", "BOLUMU", "ADI", "SOYAD", "CINSIYETI", "KAYITYOLKOD",
    "KAYITTAR", "ARSIV", "DSTAT", "DANISMANI", "KIMLIKNO", "KIMLIK", "KARTID", "PASSW", "SINIF",
    "ENGELKOD", "OZURORAN", "HAKKAYTAR", "OGRTIP", "HARCDURUMKODU", "BELGEGELDI", "AFKAYITYOLKOD",
    "AFKAYTAR", "DOGTAR", "DOGUMYERI", "MAHKOY", "SAYFA", "HANE", "CILT", "BABAADI", "ANAADI",
    "ILKOD", "ILCEKOD", "VATANDASLIKNO", "KANGURUBU", "ULKEKODU", "ASKERLIKDURUMU",
    "ASKERLIKILKOD", "ASKERLIKILCEKODU", "ADRES1", "ADRES2", "ADRESILCE", "POSTAKODU", "TEL",
    "EMAIL", "CEPTEL", "ADRESILKOD", "OKULKODU", "LISEKOL", "OSYMNO", "OSYMPUANI", "PUANKOD",
    "OMEZKOD", "DIPALACAK", "DIPLOMANO", "KILIT", "KAYITSILMETARIHI", "ARSIVNO", "NOTKILIT",
    "SUREEK", "ANKET", "UNIMAIL", "PASAPORTNO", "SONSIFDEG", "FAKADI", "BOLUMADI", "UNVADI",
    "LOGO", "ASKIL", "ASKILCE", "ADRIL", "ADSOYAD", "SNDR", "SNF", "NORMALSURE", "MAXSURE03",
    "MAXSURE02", "OKULADRESI",
};

// OgrNot: the student's registrations joined with their courses; the course's columns that
// repeat a registration column carry the suffix "_1".
const char *const OgrNotFields[] = {
    "OGRNO", "DERSNO", "YIL", "ALISBICIMI", "SUBENO", "DERSDURUMKODU", "GN", "HARF", "MUAF",
    "VIZE1", "VIZE2", "VIZE3", "VIZE4", "VZORT", "FINAL1", "FINAL2", "FNORT", "BUT1", "BUT2",
    "TEKDERS", "EKSINAV1", "EKSINAV2", "EKSINAV3", "EKSINAV4", "STAJ", "ONLINESINAV", "T_SKORU",
    "UYGULAMA", "KILIT", "DERSTIPI", "ANKET", "ALUNVKOD", "ALDERSKOD", "ALDERSADI", "YIL_1",
    "KOMITENO", "DERSNO_1", "BOLUMSIRANO", "HAVUZNO", "DURUMU", "ADI", "PRATIK", "TEORIK",
    "YILDONEM", "FAKNO", "NAME", "DONEM", "BDSUYGULA", "KILIT_1", "BOLNO", "DERSTIPI_1", "ECTS",
    "MUFTIP", "YAZOKULU", "HRF", "KRD",
};

// Qry (term or whole-study averages) and Qry1 (credit total).
const char *const QryFields[] = {
    "ORT", "ORT1",
};
// clang-format on

const QString DesignerCaption = QStringLiteral("ReportBuilder[*]");

} // namespace

TBelge1::TBelge1(QWidget *parent)
    : ui::Form(parent)
    , ui(std::make_unique<Ui::TBelge1>())
{
    ui->setupUi(this);
    Sc = new shell::TSecClient(this);
    Sc->setObjectName(QStringLiteral("Sc"));

    Rep1.fileName = QStringLiteral("ogrbel.rtm");
    Rep2.fileName = QStringLiteral("Ekc2.Rtm");
    Rep3.fileName = QStringLiteral("NotDrm.rtm");
    Rep4.fileName = QStringLiteral("Trans.Rtm");
    Rep5.fileName = QStringLiteral("TransArka.Rtm");

    // The designer blocks the rest of the program while the clerk edits, as a modal one would,
    // without blocking the caller.
    Bel1Dzn = new report::LayoutEditor(this);
    Bel1Dzn->setObjectName(QStringLiteral("Bel1Dzn"));
    Bel1Dzn->setWindowModality(Qt::ApplicationModal);
    // The certificate buttons print from these two files; the designer keeps what they need.
    Bel1Dzn->setRequiredItems(QStringLiteral("ogrbel.rtm"), belge::sertifikaOgeleri(false));
    Bel1Dzn->setRequiredItems(QStringLiteral("ogrbeling.rtm"), belge::sertifikaOgeleri(true));
    connect(Bel1Dzn, &QWidget::windowTitleChanged, this, &TBelge1::Bel1DznChanged);
    Bel1DznChanged();

    connect(ui->ToolbarButton974, &QToolButton::clicked, this, &TBelge1::ToolbarButton974Click);
    connect(ui->ToolbarButton975, &QToolButton::clicked, this, &TBelge1::ToolbarButton975Click);
    connect(ui->ToolbarButton976, &QToolButton::clicked, this, &TBelge1::ToolbarButton976Click);
    connect(ui->ToolbarButton977, &QToolButton::clicked, this, &TBelge1::ToolbarButton977Click);
    connect(ui->A1, &QToolButton::clicked, this, &TBelge1::ToolbarButton977Click);
    connect(ui->ToolbarButton973, &QToolButton::clicked, this,
        [this] { ToolbarButton973Click(ui->ToolbarButton973); });
    connect(ui->A2, &QToolButton::clicked, this, [this] { ToolbarButton973Click(ui->A2); });
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TBelge1::SpeedButton8Click);
}

TBelge1::~TBelge1() = default;

QStringList TBelge1::fieldNames()
{
    QStringList names;
    auto add = [&names](const auto &list) {
        for (const char *f : list) {
            const QString name = QLatin1String(f);
            if (!names.contains(name))
                names.append(name);
        }
    };
    add(OgrFields);
    add(OgrNotFields);
    add(QryFields);
    return names;
}

void TBelge1::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TBelge1::FormShow()
{
    Sc->setActive(true);
}

void TBelge1::ToolbarButton974Click()
{
    editReport(Rep1);
}

void TBelge1::ToolbarButton975Click()
{
    Rep2.fileName = QStringLiteral("Ekc2.Rtm");
    editReport(Rep2);
}

void TBelge1::ToolbarButton976Click()
{
    editReport(Rep3);
}

void TBelge1::ToolbarButton977Click()
{
    Rep4.fileName = QStringLiteral("Trans.Rtm");
    editReport(Rep4);
}

void TBelge1::ToolbarButton973Click(QObject *Sender)
{
    Rep5.fileName = Sender && Sender->objectName() == u"A2" ? QStringLiteral("IngTransArka.Rtm")
                                                            : QStringLiteral("TransArka.Rtm");
    editReport(Rep5);
}

void TBelge1::SpeedButton8Click()
{
    accept();
}

// Loads the report's template file from the current folder and hands it to the designer; a
// file that is missing, unreadable or not a template is refused and the designer stays shut. A
// template that cannot print as it is opens with a warning, so that the clerk can mend it.
bool TBelge1::editReport(Rep &rep)
{
    QString error, problem;
    if (!report::loadTemplateForEditing(rep.report, rep.fileName, &error, &problem,
            Bel1Dzn->requiredItems(rep.fileName))) {
        ui::dialogs().error(error, windowTitle());
        return false;
    }
    if (!problem.isEmpty())
        ui::dialogs().warning(
            report::LayoutEditor::cannotPrintMessage(report::findFileNoCase(rep.fileName), problem),
            windowTitle());
    Bel1Dzn->setFieldNames(fieldNames());
    Bel1Dzn->setReport(rep.report, report::findFileNoCase(rep.fileName));
    ui::centerFrameOnScreen(Bel1Dzn);
    Bel1Dzn->show();
    Bel1Dzn->raise();
    Bel1Dzn->activateWindow();
    return true;
}

// The engine retitles its window after the file on every change; this designer keeps its own
// caption and marks unsaved changes the usual way.
void TBelge1::Bel1DznChanged()
{
    if (Bel1Dzn->windowTitle() != DesignerCaption)
        Bel1Dzn->setWindowTitle(DesignerCaption);
    Bel1Dzn->setWindowModified(Bel1Dzn->isModified());
}

void registerBelge1(TForm1 &main)
{
    const QPointer<TBelge1> form = new TBelge1(&main);
    form->setObjectName(QStringLiteral("Belge1"));
    TForm1 *owner = &main;
    main.setOpener(QStringLiteral("BelgeDuzenleme"), [form, owner] {
        if (!form)
            return;
        form->Sc->setSecurity(owner->Sec);
        form->exec();
    });
}

} // namespace studentdesk
