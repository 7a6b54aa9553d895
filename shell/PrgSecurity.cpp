/*
 * Reads, for the configured program number, the FTP row and the version rows, records each version
 * in the user's settings, hands the rights catalogue to a database routine and loads the logged-on
 * user's 64-character rights string. Every read goes through the one dataset m_ds, which openText
 * closes, clears and reopens, so each query replaces the rows of the one before. The session is
 * fetched from the session panel on each call.
 */
#include "PrgSecurity.h"

#include "AppControl.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "LogonScheme.h"
#include "MessageHub.h"
#include "Query.h"
#include "SesControl.h"
#include "Session.h"
#include "Settings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace shell {

TPrgSecurity::TPrgSecurity(QObject *parent)
    : QObject(parent)
    , m_hak(16, QLatin1Char('0'))
    , m_userHak(64, QLatin1Char('0'))
    , m_ds(std::make_unique<data::DataSet>())
{
    // Repeating, though TimerTick stops it on entry and starts it again only after a reload on a
    // connected session.
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TPrgSecurity::TimerTick);
}

TPrgSecurity::~TPrgSecurity() = default;

void TPrgSecurity::setSuiteDefaults()
{
    m_tableVersion = QStringLiteral("Version");
    m_tableHak = QStringLiteral("Hak");
    m_tableHakStr = QStringLiteral("HakStr");
    m_tableFtp = QStringLiteral("Ftp");
    m_tableUser = QStringLiteral("Kullanici");
    m_tableUserHak = QStringLiteral("KullaniciHak");
    m_tableGurup = QStringLiteral("HakGurupDetay");
    m_timerStart = true;
    m_interval = 300000;
}

void TPrgSecurity::setHakString(const QStringList &lines)
{
    m_hakString = lines;
    m_hak = TConvert::catalogueToMask(lines);
}

data::Session *TPrgSecurity::dbSession() const
{
    return m_session ? m_session->Session() : nullptr;
}

// Owner and table names come from the program's configuration, never from input.
QString TPrgSecurity::table(const QString &name) const
{
    return m_tableOwner + QLatin1Char('.') + name;
}

// Dropping the old bind variables first keeps one query's variables, such as :u from
// LoadUserRights, from reaching the next query on the shared dataset.
bool TPrgSecurity::openText(const QString &sql)
{
    m_ds->close();
    m_ds->clearVariables();
    m_ds->setSql(sql);
    return m_ds->open();
}

bool TPrgSecurity::readFtp()
{
    // Cleared before reading, so a program without an FTP row ends with all three empty rather
    // than stale from an earlier Start; only the first row is taken.
    m_ftpMakina.clear();
    m_ftpUser.clear();
    m_ftpPassword.clear();
    if (!openText(QStringLiteral("Select * from ") + table(m_tableFtp)
            + QStringLiteral(" Where ProgramID=") + QString::number(m_prgNumber)))
        return false;
    if (!m_ds->isEmpty()) {
        m_ftpMakina = m_ds->field(0).toString();
        m_ftpUser = m_ds->field(1).toString();
        m_ftpPassword = m_ds->field(2).toString();
    }
    return true;
}

bool TPrgSecurity::readVersions()
{
    if (!openText(QStringLiteral("Select * from ") + table(m_tableVersion)
            + QStringLiteral(" Where ProgramID=") + QString::number(m_prgNumber)
            + QStringLiteral(" Order By AltProgramNo")))
        return false;
    auto settings = sys::userSettings();
    // Each row's AltProgramNo (field 1) is a group under the program number in the user's
    // settings. Example: stored Version 1.2 and row 1.3 append the row's program to UpdateList,
    // set VersionUpdate and store 1.3; an alt number not stored yet is written with its program
    // and also counts as an update.
    for (bool more = m_ds->first(); more && !m_ds->eof(); more = m_ds->next()) {
        const QString alt = m_ds->field(1).toString();
        const QString version = m_ds->field(2).toString();
        const QString program = m_ds->field(3).toString();
        settings->beginGroup(QString::number(m_prgNumber));
        if (settings->childGroups().contains(alt)) {
            settings->beginGroup(alt);
            if (settings->value(QStringLiteral("Version")).toString() != version) {
                m_updateList << program;
                m_versionUpdate = true;
                settings->setValue(QStringLiteral("Version"), version);
            }
        } else {
            settings->beginGroup(alt);
            settings->setValue(QStringLiteral("Version"), version);
            settings->setValue(QStringLiteral("Program"), program);
            m_versionUpdate = true;
            m_updateList << program;
        }
        settings->endGroup();
        settings->endGroup();
    }
    settings->sync();
    return true;
}

// The catalogue is registered by the database's routine, which compares the program's mask row
// with Hak and, when they differ, writes the row and every line in one transaction. Clerks
// have no write on the rights tables themselves, so that none of them can lock a table every
// colleague's start-up reads; the routine works on the suite's Hak and HakStr whatever the
// table properties say.
bool TPrgSecurity::registerCatalogue()
{
    m_ds->close();
    QJsonArray lines;
    for (const QString &line : std::as_const(m_hakString))
        lines.append(line);
    // The lines travel as one compact JSON array bound as text and cast to jsonb, so a catalogue
    // of any length is one call with four bound values.
    data::Query reg(dbSession(),
        QStringLiteral("select yetki.katalog_kaydet(cast(:prg as integer), cast(:hak as text), "
                       "cast(:ad as text), cast(:satirlar as jsonb))"));
    reg.setVariable(QStringLiteral("prg"), m_prgNumber);
    reg.setVariable(QStringLiteral("hak"), m_hak);
    reg.setVariable(QStringLiteral("ad"), m_prgName);
    reg.setVariable(QStringLiteral("satirlar"),
        QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)));
    if (reg.exec())
        return true;
    // Another session holding the program's catalogue lines takes no clerk's rights away: the
    // clerk has read why the catalogue was not written, a later start writes it, and the
    // rights are read all the same.
    return reg.lastErrorText() == data::recordInUseText();
}

bool TPrgSecurity::Start()
{
    m_ds->setSession(dbSession());
    // Reset on each Start, so VersionUpdate tells only of versions found by this one.
    m_versionUpdate = false;
    // A database error ends Start where it happened (the data layer has shown it).
    if (!readFtp() || !readVersions() || !registerCatalogue())
        return true;
    LoadUserRights();
    sys::MessageHub::instance().post();
    if (m_timerStart) {
        // Interval is in seconds: the suite's 300000 gives 300,000,000 ms, below the int maximum,
        // so the bound only matters for larger values; the 64-bit product cannot overflow before
        // it is bounded.
        const qint64 ms = qint64(m_interval) * 1000;
        m_timer.setInterval(int(qBound<qint64>(0, ms, qint64(std::numeric_limits<int>::max()))));
        m_timer.start();
    }
    return true;
}

void TPrgSecurity::LoadUserRights()
{
    data::Session *s = dbSession();
    m_ds->setSession(s);
    m_ds->close();
    m_ds->clearVariables();
    m_ds->setSql(QStringLiteral("Select * from ") + table(m_tableUser)
        + QStringLiteral(" Where Username=:u"));
    m_ds->setVariable(QStringLiteral("u"), asciiUpper(s ? s->userName() : QString()));
    if (!m_ds->open())
        return;
    if (m_ds->isEmpty()) {
        ui::dialogs().information(QStringLiteral("HATA 0001 : Kullanıcı Tanımlanmamış."));
        requestTerminate();
        m_userNo = 0;
        m_userGurupNo = 0;
        m_userAdi.clear();
    } else {
        m_userNo = m_ds->field(0).toInt();
        m_userGurupNo = m_ds->field(2).toInt();
        m_userAdi = m_ds->field(3).toString();
    }

    const QString n = QString::number(m_prgNumber);
    if (!openText(QStringLiteral("Select * from ") + table(m_tableUserHak)
            + QStringLiteral(" Where ProgramID=") + n + QStringLiteral(" And UserNO=")
            + QString::number(m_userNo)))
        return;
    // A rights row of the user's own wins; only without one does the group's row apply, and
    // without that too the rights become 64 '0' characters.
    QString mask;
    if (!m_ds->isEmpty()) {
        mask = m_ds->field(2).toString();
    } else {
        if (!openText(QStringLiteral("Select * from ") + table(m_tableGurup)
                + QStringLiteral(" Where ProgramID=") + n + QStringLiteral(" And HakGurupNo=")
                + QString::number(m_userGurupNo)))
            return;
        if (m_ds->isEmpty()) {
            m_userHak = QString(64, QLatin1Char('0'));
            return;
        }
        mask = m_ds->field(2).toString();
    }
    // The stored mask is hex; the converter turns it into a bit string with reversed order, which
    // is cut or padded with '0' to exactly 64 characters.
    m_convert.setInHex(mask);
    m_convert.setBinReverse(true);
    m_userHak = m_convert.OutBin().leftJustified(64, QLatin1Char('0'), true);
}

void TPrgSecurity::TimerTick()
{
    // Stopped first so no tick fires during the reload; a missing or disconnected session leaves
    // it stopped, so refreshing resumes only with the next Start.
    m_timer.stop();
    data::Session *s = dbSession();
    if (!s || !s->isConnected())
        return;
    LoadUserRights();
    sys::MessageHub::instance().post();
    m_timer.start();
}

} // namespace shell
