/*
 * The department window edits the Zirud rows of the departments linked to the current user through
 * bound fields, with navigation, edit, post and cancel buttons. On show it activates the rights
 * client, applies right 2 and reopens the query when the user differs from the one last read.
 * Rights messages arrive over a queued connection and apply right 2 again to the binders collected
 * in m_ungoverned and to the yearly check box.
 */
#include "Unit3.h"
#include "ui_Unit3.h"

#include "Binders.h"
#include "Convert.h"
#include "DataSet.h"
#include "MessageHub.h"
#include "PrgSecurity.h"
#include "SecClient.h"

#include <QIntValidator>
#include <QShowEvent>

namespace zirud {

namespace {

// The query selects every Zirud column plus RowId, only for departments listed in KullaniciFak for
// the user bound to :USRN, ordered by faculty number and then department number.
const char *const SqlBol = "Select E.*,E.RowId from BelvokOgr.Zirud E "
                           "  Where BolumSiraNo In "
                           "     ( Select BolumSiraNo From BelvokOgr.KullaniciFak "
                           "           Where UserNo=:USRN "
                           "     ) "
                           "  Order By FakNo,BolumNo";

} // namespace

TForm3::TForm3(QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Bol(std::make_unique<data::DataSet>())
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    Bol->setSql(QString::fromUtf8(SqlBol));
    Bol->setRequired(QStringLiteral("BOLUMSIRANO"), true);

    data::DataSet *b = Bol.get();
    // Faculty and department numbers are shown but cannot be typed into.
    data::bindLineEdit(ui->DBText1, b, QStringLiteral("FAKNO"))->setReadOnly(true);
    data::bindLineEdit(ui->DBText2, b, QStringLiteral("BOLUMNO"))->setReadOnly(true);
    const struct { QLineEdit *edit; const char *field; } texts[] = {
        { ui->LMDDBEdit1, "BOLUMADI" }, { ui->LMDDBEdit2, "BOLUMBASKANI" },
        { ui->LMDDBEdit3, "EMAIL" },    { ui->LMDDBEdit4, "WEB" },
        { ui->LMDDBEdit5, "TEL" },      { ui->LMDDBEdit6, "NAME" },
    };
    for (const auto &t : texts)
        data::bindLineEdit(t.edit, b, QLatin1String(t.field));
    // Spin boxes are found by name: i = 1 binds LMDDBEdit7 to DON1KRD, and i = 11 binds
    // LMDDBEdit17 to DON11KRD.
    for (int i = 1; i <= 11; ++i) {
        auto *spin = findChild<QDoubleSpinBox *>(QStringLiteral("LMDDBEdit%1").arg(i + 6));
        data::bindDoubleSpinBox(spin, b, QStringLiteral("DON%1KRD").arg(i));
    }
    // The validator only accepts 0 to 9999. It is parented to its edit and is freed with it.
    ui->LMDDBEdit19->setValidator(new QIntValidator(0, 9999, ui->LMDDBEdit19));
    data::bindLineEdit(ui->LMDDBEdit19, b, QStringLiteral("MINTOPKREDI"));
    // The normal duration accepts 0 to 99.
    ui->DBEdit1->setValidator(new QIntValidator(0, 99, ui->DBEdit1));
    // These binders are kept so that applyRight2 can switch them between read-only and editable.
    m_ungoverned << data::bindLineEdit(ui->DBEdit1, b, QStringLiteral("NORMALSURE"))
                 << data::bindCheckBox(ui->DBCheckBox1, b, QStringLiteral("YILLIKMI"))
                 << data::bindMemo(ui->DBMemo1, b, QStringLiteral("PSURE"))
                 << data::bindMemo(ui->DBMemo2, b, QStringLiteral("GIRISISTEK"))
                 << data::bindMemo(ui->DBMemo3, b, QStringLiteral("MEZISTEK"))
                 << data::bindMemo(ui->DBMemo4, b, QStringLiteral("KOSUL"));

    connect(ui->LMDDBSpeedButton1, &QToolButton::clicked, this, [this] { Bol->first(); });
    connect(ui->LMDDBSpeedButton2, &QToolButton::clicked, this, [this] { Bol->prior(); });
    connect(ui->LMDDBSpeedButton3, &QToolButton::clicked, this, [this] { Bol->next(); });
    connect(ui->LMDDBSpeedButton4, &QToolButton::clicked, this, [this] { Bol->last(); });
    connect(ui->LMDDBSpeedButton5, &QToolButton::clicked, this, [this] {
        // Editing starts only on an open data set that has a current row.
        if (Bol->isActive() && Bol->currentRow() >= 0)
            Bol->edit();
    });
    connect(ui->LMDDBSpeedButton6, &QToolButton::clicked, this, [this] { Bol->post(); });
    connect(ui->LMDDBSpeedButton7, &QToolButton::clicked, this, [this] { Bol->cancel(); });
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm3::SpeedButton2Click);
    // After every rights message, once the rights client has applied it.
    connect(&sys::MessageHub::instance(), &sys::MessageHub::rightsMessage, this,
            &TForm3::applyRight2, Qt::QueuedConnection);
}

TForm3::~TForm3() = default;

void TForm3::setSession(data::Session *session)
{
    Bol->setSession(session);
}

void TForm3::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow()
{
    // The rights client is switched on first, so that applyRight2 reads the rights it has applied.
    Sc->setActive(true);
    applyRight2();
    // A list read for another user is read again.
    const int user = Sc->Security() ? Sc->Security()->UserNo() : 0;
    Bol->setVariable(QStringLiteral("USRN"), user);
    // The list is read again if it is closed or was read for another user. Showing the form again
    // for user 7 after a read for user 7 keeps the list, while user 9 rereads it. The starting
    // value is -1, so the first show always reads.
    if (!Bol->isActive() || user != m_bolUser) {
        Bol->close();
        Bol->open();
        m_bolUser = user;
    }
}

// Without right 2 nothing of the department's row can be changed: the duration, the yearly
// box and the supplement texts follow the guarded fields.
void TForm3::applyRight2()
{
    // Binders that have been deleted are skipped, since the QPointer reads as null.
    const bool granted = shell::TConvert::grants(Sc->appliedRights(), 2);
    for (const QPointer<data::FieldBinder> &b : std::as_const(m_ungoverned))
        if (b)
            b->setReadOnly(!granted);
    // The yearly box is also disabled outright, beyond its binder being set to read-only.
    ui->DBCheckBox1->setEnabled(granted);
}

void TForm3::SpeedButton2Click()
{
    // Closing with accept ends the dialog as accepted.
    accept();
}

} // namespace zirud
