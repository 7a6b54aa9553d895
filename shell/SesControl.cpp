/*
 * A fixed 132 by 43 raised panel of four auto-raise buttons over the program's database session.
 * Log on and log off are checkable in an exclusive group, so exactly one of them is down and it
 * mirrors whether the session is connected; the logon dialog, the log off button and a disconnect
 * from the session itself all update that state through showLoggedOn.
 */
#include "SesControl.h"

#include <QApplication>
#include <QStyle>

#include "AppControl.h"
#include "Session.h"

#include <QButtonGroup>
#include <QToolButton>

#include "LogonDialog.h"

namespace shell {

namespace {
QToolButton *makeButton(QWidget *parent, const char *name, int left)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    // Every button sits 8 pixels from the top, 23 by 22; the left edges 8, 40, 64 and 96 put log
    // on and log off side by side with a gap before and after them.
    b->setGeometry(left, 8, 23, 22);
    return b;
}
} // namespace

TSesControl::TSesControl(QWidget *parent)
    : QFrame(parent)
    , m_session(std::make_unique<data::Session>())
    , m_dialog(new data::LogonDialog(this))
{
    setFixedSize(132, 43);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    m_a1 = makeButton(this, "A1", 8);
    m_a2 = makeButton(this, "A2", 40);
    m_a3 = makeButton(this, "A3", 64);
    m_a4 = makeButton(this, "A4", 96);
    m_a2->setCheckable(true);
    m_a3->setCheckable(true);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(m_a2);
    m_group->addButton(m_a3);
    // Log off starts down: a new panel has no connection yet.
    m_a3->setChecked(true);

    m_a1->setToolTip(QStringLiteral("Şifre Değiştir"));
    m_a2->setToolTip(QStringLiteral("Bağlan"));
    m_a3->setToolTip(QStringLiteral("Bağlantıyı Kes"));
    m_a4->setToolTip(QStringLiteral("Çıkış"));

    connect(m_a1, &QToolButton::clicked, this, &TSesControl::A1Click);
    connect(m_a2, &QToolButton::clicked, this, &TSesControl::A2Click);
    connect(m_a3, &QToolButton::clicked, this, &TSesControl::A3Click);
    connect(m_a4, &QToolButton::clicked, this, &TSesControl::A4Click);
    // A connection the server or the network ended leaves the panel logged off.
    connect(m_session.get(), &data::Session::disconnected, this, [this] { showLoggedOn(false); });
}

TSesControl::~TSesControl()
{
    // A panel destroyed while connected ends its session first.
    if (m_session->isConnected())
        m_session->logoff();
}

QList<QIcon> TSesControl::defaultImages()
{
    QStyle *st = QApplication::style();
    return { st->standardIcon(QStyle::SP_FileDialogDetailedView), st->standardIcon(QStyle::SP_DialogYesButton),
             st->standardIcon(QStyle::SP_DialogNoButton), st->standardIcon(QStyle::SP_DialogCloseButton) };
}

void TSesControl::setImages(const QList<QIcon> &images)
{
    if (images.isEmpty())
        return;
    m_images = images;
    QToolButton *buttons[] = { m_a1, m_a2, m_a3, m_a4 };
    for (int i = 0; i < 4 && i < images.size(); ++i)
        buttons[i]->setIcon(images.at(i));
}

bool TSesControl::Logon() const
{
    return m_session->isConnected();
}

void TSesControl::setLogon(bool logon)
{
    if (!logon) {
        m_session->logoff();
        return;
    }
    m_session->setLogonUsername(m_logonUsername);
    m_session->setLogonPassword(m_logonPassword);
    m_session->setLogonDatabase(m_logonDatabase);
    // A failed logon is followed by logoff, leaving the session in its logged-off state.
    if (!m_session->logon())
        m_session->logoff();
}

void TSesControl::showLoggedOn(bool on)
{
    (on ? m_a2 : m_a3)->setChecked(true);
}

void TSesControl::A1Click()
{
    if (m_session->isConnected())
        emit changePasswordRequested();
}

void TSesControl::A2Click()
{
    if (m_session->isConnected()) {
        showLoggedOn(true); // a click on a down button keeps it down
        return;
    }
    // btn2Click carries true only when the dialog accepted and the session really connected; a
    // cancelled dialog reports false and puts log off down.
    const bool ok = runLogonDialog() && m_session->isConnected();
    showLoggedOn(ok);
    emit btn2Click(this, ok);
}

void TSesControl::A3Click()
{
    if (m_session->isConnected())
        m_session->logoff();
    // Reported even when already disconnected, so the owner hears of every log off click.
    showLoggedOn(false);
    emit btn2Click(this, false);
}

void TSesControl::A4Click()
{
    m_session->logoff();
    requestTerminate();
}

bool TSesControl::runLogonDialog()
{
    return m_dialog->execute(*m_session);
}

} // namespace shell
