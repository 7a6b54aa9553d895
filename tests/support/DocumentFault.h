#pragma once

#include "AtMessage.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Output.h"
#include "PageModel.h"
#include "PrintJob.h"
#include "Query.h"
#include "ReportModel.h"
#include "Session.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>

// A fault injected while a document is being made, and what must follow: nothing of that
// document reaches the preview, the printer or a PDF, nothing is logged or recorded for it, and
// the clerk reads the data layer's message once. Every document family's fault test goes
// through it.
//
// The fault is the database failing under the clerk's session: its backend terminated (the
// server went away) or a routine the document reads renamed (the figure routine fails). It
// fires once, at a chosen point: now, before a band of a layout prints, after a data set was
// read, or when the window says something to the clerk. From then on the helper counts what
// reaches the output (each document also written as a PDF through the real paint path), what
// the window says, and whether the rows the document logs or records to have changed.
namespace testsupport {

class DocumentFault
{
public:
    enum class Kind { Terminate, Rename };

    // The clerk's session; `routine` ("ogrpack.ortalamalartumu") for a rename.
    DocumentFault(data::Session *session, Kind kind, const QString &routine = QString())
        : m_kind(kind)
        , m_routine(routine)
    {
        auto dialogs = std::make_unique<Said>();
        dialogs->look = [this](const QString &text) {
            if (m_onText.isEmpty() || m_fired || text != m_onText)
                return;
            fire();
        };
        m_dialogs = dialogs.get();
        ui::Dialogs::install(std::move(dialogs));
        report::setPreviewHandler([this](const report::PageModel &m, QWidget *) { take(m); });
        report::setPrintHandler([this](const report::PageModel &m, bool, QWidget *) {
            take(m);
            return true;
        });
        report::setPrintJobHandler([this](const report::PageModel &, bool, QWidget *) {
            return std::make_unique<Job>(this);
        });
        if (session && session->isConnected()) {
            QSqlQuery q(session->database());
            if (q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next())
                m_pid = q.value(0).toInt();
        }
    }

    // Puts a renamed routine back, for the tests that go on on the same database.
    ~DocumentFault()
    {
        if (m_fired && m_kind == Kind::Rename)
            rename(QStringLiteral("_yok"), QString());
        report::setPreviewHandler(nullptr);
        report::setPrintHandler(nullptr);
        report::setPrintJobHandler(nullptr);
        ui::Dialogs::install(nullptr);
    }

    DocumentFault(const DocumentFault &) = delete;
    DocumentFault &operator=(const DocumentFault &) = delete;

    // Rows the document would log or record to, each read by one query; checked unchanged
    // from the moment the fault fires.
    void watchRows(const QStringList &queries) { m_queries = queries; }

    // Where the fault fires (once).
    void now() { fire(); }
    // Before the band prints, the first time `when` holds (always, when not given).
    void beforeBand(report::Report &r, report::BandKind kind, const QString &group = QString(),
                    std::function<bool()> when = {})
    {
        report::Band *band = r.band(kind, group);
        if (!band) {
            m_setupError = QStringLiteral("no band to fire before");
            return;
        }
        const report::BandHook *old = r.beforePrint(band->name);
        report::BandHook previous = old ? *old : report::BandHook();
        r.setBeforePrint(band->name, [this, previous, when](report::BandContext &c) {
            if (!m_fired && (!when || when()))
                fire();
            if (previous)
                previous(c);
        });
    }
    // After the data set was read the n-th time from now.
    void afterOpen(data::DataSet &ds, int n = 1)
    {
        auto count = std::make_shared<int>(0);
        QObject::connect(&ds, &data::DataSet::opened, &m_context, [this, count, n] {
            if (++*count == n && !m_fired)
                fire();
        });
    }
    // When the window has shown the clerk this text (before it goes on).
    void onText(const QString &text) { m_onText = text; }

    // The clerk's next action starts (after the fault, the window went back to the event loop):
    // what it shows and outputs is counted from here.
    void nextAction()
    {
        QCoreApplication::processEvents();
        m_messagesFrom = int(m_dialogs->shown.size());
        m_outputFrom = int(output.size());
    }

    bool fired() const { return m_fired; }
    ui::ScriptedDialogs &dialogs() { return *m_dialogs; }

    // Every document that reached the output, in order, and its PDF.
    QVector<report::PageModel> output;
    QStringList pdfs;

    // Empty when all went as it must after the fault: no further document reached the output,
    // the watched rows are as they were, and exactly one message, an error, was shown (the
    // connection's loss, for a terminated backend; the generic sentence naming the routine,
    // for a renamed one).
    QString failures() const
    {
        QStringList f;
        if (!m_setupError.isEmpty())
            f << m_setupError;
        if (!m_fired)
            f << QStringLiteral("the fault never fired");
        if (output.size() > m_outputFrom)
            f << QStringLiteral("%1 document(s) reached the output after the fault")
                     .arg(output.size() - m_outputFrom);
        const QStringList rows = readRows();
        for (int i = 0; i < m_queries.size(); ++i)
            if (rows.value(i) != m_rowsAtFault.value(i))
                f << QStringLiteral("rows changed: %1: %2 -> %3")
                         .arg(m_queries.at(i), m_rowsAtFault.value(i), rows.value(i));
        QStringList said;
        for (int i = m_messagesFrom; i < m_dialogs->shown.size(); ++i)
            said << m_dialogs->shown.at(i).kind + QLatin1Char(':') + m_dialogs->shown.at(i).text;
        const bool one = said.size() == 1 && said.first().startsWith(QLatin1String("error:"));
        // A renamed routine reads as the generic sentence, the server's text naming it after.
        const QString name = m_routine.section(QLatin1Char('.'), -1).toLower() + QLatin1Char('(');
        const bool right = m_kind == Kind::Terminate
            ? one && said.first().endsWith(data::connectionLostText())
            : one && said.first().startsWith(QLatin1String("error:") + data::failedOperationText(QString()) + QLatin1Char('\n'))
                && said.first().contains(name) && said.first().endsWith(QLatin1String(" does not exist"));
        if (!one || !right)
            f << QStringLiteral("messages: ") + said.join(QLatin1String(" | "));
        return f.join(QLatin1String("; "));
    }

    // What a PDF holds as text (pdftotext, layout kept).
    static QString pdfText(const QString &file)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    // The scripted dialogs, telling the helper what is said before it is answered.
    using Said = WatchedDialogs;

    // A print job of a batch: every document added reaches the output.
    struct Job : report::PrintJob
    {
        explicit Job(DocumentFault *f) : m_fault(f) { }
        bool add(const report::PageModel &m) override
        {
            if (m.readFailed)
                return false;
            m_fault->take(m);
            return true;
        }
        bool finish() override { return true; }
        DocumentFault *m_fault;
    };

    void take(const report::PageModel &m)
    {
        output.append(m);
        const QString file = m_dir.filePath(QStringLiteral("belge%1.pdf").arg(output.size()));
        if (report::exportPdf(m, file))
            pdfs.append(file);
    }

    QStringList readRows() const
    {
        QStringList rows;
        for (const QString &sql : m_queries)
            rows << TestDb::scalar(sql).toString();
        return rows;
    }

    void fire()
    {
        m_fired = true;
        m_rowsAtFault = readRows();
        m_messagesFrom = int(m_dialogs->shown.size());
        m_outputFrom = int(output.size());
        if (m_kind == Kind::Terminate) {
            if (m_pid <= 0 || !TestDb::endBackend(m_pid))
                m_setupError = QStringLiteral("the backend was not terminated");
            return;
        }
        if (!rename(QString(), QStringLiteral("_yok")))
            m_setupError = QStringLiteral("the routine %1 was not renamed").arg(m_routine);
    }

    // Every routine of that name, whatever its arguments, from name + from to name + to.
    bool rename(const QString &from, const QString &to) const
    {
        const QStringList parts = m_routine.toLower().split(QLatin1Char('.'));
        if (parts.size() != 2)
            return false;
        const QString schema = parts.at(0), name = parts.at(1);
        return TestDb::exec(QStringLiteral(
                   "DO $$ DECLARE f record; BEGIN FOR f IN SELECT p.oid::regprocedure AS sig"
                   " FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                   " WHERE n.nspname = '%1' AND p.proname = '%2' LOOP"
                   " EXECUTE format('ALTER FUNCTION %s RENAME TO %I', f.sig, '%3'); END LOOP;"
                   " END $$")
                                .arg(schema, name + from, name + to))
            && TestDb::scalar(QStringLiteral("SELECT count(*) FROM pg_proc p JOIN pg_namespace n"
                                             " ON n.oid = p.pronamespace WHERE n.nspname = '%1'"
                                             " AND p.proname = '%2'")
                                  .arg(schema, name + to)).toInt() > 0;
    }

    Kind m_kind;
    QString m_routine;
    int m_pid = 0;
    Said *m_dialogs = nullptr;
    QObject m_context;
    QTemporaryDir m_dir;
    QString m_onText;
    QStringList m_queries;
    QStringList m_rowsAtFault;
    QString m_setupError;
    bool m_fired = false;
    int m_messagesFrom = 0;
    int m_outputFrom = 0;
};

} // namespace testsupport
