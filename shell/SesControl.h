#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <memory>

class QToolButton;
class QButtonGroup;

namespace data {
class LogonDialog;
class Session;
}

// The session panel of each main window: owns the program's one database session and its
// logon dialog, and offers change password (A1), log on (A2), log off (A3) and quit (A4).
// Every logon attempt and logoff is reported through btn2Click.
namespace shell {

class TSesControl : public QFrame
{
    Q_OBJECT
public:
    explicit TSesControl(QWidget *parent = nullptr);
    ~TSesControl() override;

    data::Session *Session() const { return m_session.get(); }

    QList<QIcon> Images() const { return m_images; }
    void setImages(const QList<QIcon> &images); // an empty list is ignored
    // Standard glyphs for the four buttons: change password, log on, log off, quit.
    static QList<QIcon> defaultImages();

    bool Logon() const;
    void setLogon(bool logon);
    QString LogonUsername() const { return m_logonUsername; }
    void setLogonUsername(const QString &v) { m_logonUsername = v; }
    QString LogonPassword() const { return m_logonPassword; }
    void setLogonPassword(const QString &v) { m_logonPassword = v; }
    QString LogonDatabase() const { return m_logonDatabase; }
    void setLogonDatabase(const QString &v) { m_logonDatabase = v; }

    // The logon dialog bound to the session (A2).
    data::LogonDialog *LogonDialog() const { return m_dialog; }

    QToolButton *A1() const { return m_a1; }
    QToolButton *A2() const { return m_a2; }
    QToolButton *A3() const { return m_a3; }
    QToolButton *A4() const { return m_a4; }

    void A1Click();
    void A2Click();
    void A3Click();
    void A4Click();

signals:
    // OnBtn2Click: Sender is the panel; durum true after a successful logon.
    void btn2Click(QObject *sender, bool durum);
    // A1 while connected: the data layer has no change-password dialog of its own, so the
    // owner decides (the main windows cover A1 with their own button anyway).
    void changePasswordRequested();

private:
    bool runLogonDialog();
    void showLoggedOn(bool on);

    std::unique_ptr<data::Session> m_session;
    data::LogonDialog *m_dialog;
    QToolButton *m_a1;
    QToolButton *m_a2;
    QToolButton *m_a3;
    QToolButton *m_a4;
    QButtonGroup *m_group;
    QList<QIcon> m_images;
    QString m_logonUsername;
    QString m_logonPassword;
    QString m_logonDatabase;
};

} // namespace shell
