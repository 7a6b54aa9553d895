#pragma once

#include "Convert.h"
#include "SesControl.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace data {
class DataSet;
class Session;
}

// The rights component of a main window (Sec): knows the program and the logged-on user.
// Start, after each logon, records the program's versions in the user's settings, registers
// the rights catalogue when it changed, loads the user's rights and tells every rights client
// to apply them; a timer reloads the rights while the session stays connected. A database
// error ends Start where it happened, but for the catalogue's rows held by another session:
// the clerk reads that (or, for a registration under way in another session, nothing), and
// his rights are loaded without the catalogue registered.
namespace shell {

class TSesControl;

class TPrgSecurity : public QObject
{
    Q_OBJECT
public:
    explicit TPrgSecurity(QObject *parent = nullptr);
    ~TPrgSecurity() override;

    QString PrgName() const { return m_prgName; }
    void setPrgName(const QString &v) { m_prgName = v; }
    int PrgNumber() const { return m_prgNumber; }
    void setPrgNumber(int v) { m_prgNumber = v; }
    TSesControl *Session() const { return m_session; }
    void setSession(TSesControl *panel) { m_session = panel; }
    bool VersionUpdate() const { return m_versionUpdate; }
    QString TableOwner() const { return m_tableOwner; }
    void setTableOwner(const QString &v) { m_tableOwner = v; }
    QString TableVersion() const { return m_tableVersion; }
    void setTableVersion(const QString &v) { m_tableVersion = v; }
    QString TableHak() const { return m_tableHak; }
    void setTableHak(const QString &v) { m_tableHak = v; }
    QString TableHakStr() const { return m_tableHakStr; }
    void setTableHakStr(const QString &v) { m_tableHakStr = v; }
    QString TableFtp() const { return m_tableFtp; }
    void setTableFtp(const QString &v) { m_tableFtp = v; }
    QString TableUser() const { return m_tableUser; }
    void setTableUser(const QString &v) { m_tableUser = v; }
    QString TableUserHak() const { return m_tableUserHak; }
    void setTableUserHak(const QString &v) { m_tableUserHak = v; }
    QString TableGurup() const { return m_tableGurup; }
    void setTableGurup(const QString &v) { m_tableGurup = v; }
    bool TimerStart() const { return m_timerStart; }
    void setTimerStart(bool v) { m_timerStart = v; }
    QStringList HakString() const { return m_hakString; }
    void setHakString(const QStringList &lines); // recomputes Hak
    int Interval() const { return m_interval; }
    void setInterval(int seconds) { m_interval = seconds; }
    QString Hak() const { return m_hak; }
    void setHak(const QString &mask) { m_hak = mask; }
    QString UserHak() const { return m_userHak; }
    void setUserHak(const QString &rights) { m_userHak = rights; }
    // Read, never shown or logged.
    QString FtpMakina() const { return m_ftpMakina; }
    QString FtpUser() const { return m_ftpUser; }
    QString FtpPassword() const { return m_ftpPassword; }

    int UserNo() const { return m_userNo; }
    int UserGurupNo() const { return m_userGurupNo; }
    QString UserAdi() const { return m_userAdi; }
    QStringList UpdateList() const { return m_updateList; }

    // Sets the values every program of the suite shares (table names, timer, period).
    void setSuiteDefaults();

    bool Start();
    void LoadUserRights();
    void TimerTick();

    const QTimer &refreshTimer() const { return m_timer; }

private:
    data::Session *dbSession() const;
    QString table(const QString &name) const;
    bool openText(const QString &sql);
    bool readFtp();
    bool readVersions();
    bool registerCatalogue();

    QString m_prgName;
    int m_prgNumber = 0;
    QPointer<TSesControl> m_session;
    bool m_versionUpdate = false;
    QString m_tableOwner;
    QString m_tableVersion;
    QString m_tableHak;
    QString m_tableHakStr;
    QString m_tableFtp;
    QString m_tableUser;
    QString m_tableUserHak;
    QString m_tableGurup;
    bool m_timerStart = false;
    QStringList m_hakString;
    int m_interval = 0;
    QString m_hak;
    QString m_userHak;
    QString m_ftpMakina;
    QString m_ftpUser;
    QString m_ftpPassword;
    int m_userNo = 0;
    int m_userGurupNo = 0;
    QString m_userAdi;
    QStringList m_updateList;
    QTimer m_timer;
    TConvert m_convert;
    std::unique_ptr<data::DataSet> m_ds;
};

} // namespace shell
