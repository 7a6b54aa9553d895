#pragma once

#include "DersBelge.h"
#include "Output.h"
#include "PageModel.h"
#include "Session.h"
#include "Template.h"
#include "TestDb.h"
#include "TransNot01.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QtDebug>

#include <memory>

// StudentDesk's printing frame as the document tests drive it: a clerk's session, a working
// folder holding the certificates' template files as the build installs them, and every
// previewed document kept instead of shown.
struct DocumentPrinter
{
    QTemporaryDir dir;
    data::Session session;
    QWidget owner;
    std::unique_ptr<studentdesk::TDersBelge> belge;
    QVector<report::PageModel> shown;

    // On a new test database; `fixtureSql`, when given, runs before the clerk logs on.
    bool setUp(const QString &fixtureSql = QString())
    {
        using testsupport::TestDb;
        if (!dir.isValid() || !QDir::setCurrent(dir.path()) || TestDb::create().isEmpty())
            return false;
        if (!fixtureSql.isEmpty() && !TestDb::exec(fixtureSql))
            return false;
        // The course record window shows only students of the clerk's departments, and the
        // document log takes only those: the clerk handles every department here.
        if (!TestDb::exec(QStringLiteral("INSERT INTO belvokogr.kullanicifak SELECT 2, z.bolumsirano "
                                         "FROM belvokogr.zirud z ON CONFLICT DO NOTHING")))
            return false;
        if (!TestDb::logon(session, QStringLiteral("tmemur"), QStringLiteral("9598925bbbaad"))) {
            qWarning().noquote() << session.lastErrorText();
            return false;
        }
        for (const auto &[src, dst] : {std::pair{"ogrbel.xml", "ogrbel.rtm"}, {"ogrbeling.xml", "ogrbeling.Rtm"}}) {
            QFile f(QString::fromLatin1(dst));
            if (!f.open(QIODevice::WriteOnly) || f.write(report::builtInLayout(QString::fromLatin1(src))) < 0)
                return false;
        }
        report::setPreviewHandler([this](const report::PageModel &m, QWidget *) { shown.append(m); });
        belge = std::make_unique<studentdesk::TDersBelge>(&owner);
        return true;
    }

    void tearDown()
    {
        belge.reset();
        report::setPreviewHandler(nullptr);
    }

    // Prints one document; the note form gets `note` when the document asks for one.
    void print(const QString &button, const QString &ogrno, const QString &note = QString(),
               bool fotoVar = false)
    {
        shown.clear();
        studentdesk::TTrNT *form = belge->TrNT();
        QTimer::singleShot(0, form, [form, note] {
            if (!form->isVisible())
                return;
            form->TrnNot1()->setPlainText(note);
            form->ToolbarButton971()->click();
        });
        studentdesk::TDersBelge::Context c;
        c.session = &session;
        c.ogrno = ogrno;
        c.onoText = ogrno;
        c.fotoVar = fotoVar;
        belge->print(button, c);
        QCoreApplication::processEvents();
    }
};
