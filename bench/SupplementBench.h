#pragma once
// Shared parts of the diploma supplement benchmarks: generated graduates of one diploma date,
// Annexer's window logged on, its batch path into one PDF, and the same statements run by
// hand with QSqlQuery and the same pages drawn straight onto a QPdfWriter.

#include "Bench.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "LogonDialog.h"
#include "PageModel.h"
#include "PrintJob.h"
#include "Session.h"
#include "TestDb.h"
#include "main.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

namespace supplementbench {

using testsupport::TestDb;

// Department 101, which the user sees; 40 courses over 8 terms of the years 2027-2030.
inline const QString User = QStringLiteral("tyonetici");
inline const QString TypedPassword = QStringLiteral("Yonetici.1");

inline bool createCourses()
{
    return TestDb::exec(QStringLiteral(
        "INSERT INTO belvokogr.tders (yil, dersno, bolumsirano, adi, name, teorik, pratik, ects,"
        " donem, kilit, fakno, bolno, derstipi)"
        " SELECT 2026 + (t + 1) / 2, '0387' || t || lpad(c::text, 2, '0'), 101, 'Ders ' || t || c,"
        "  'Course Title Number ' || t || '.' || c, 2 + c % 3, CASE WHEN c = 3 THEN 2 ELSE 0 END,"
        "  4 + c % 4, t, 1, 3, 1, CASE WHEN c = 5 AND t > 4 THEN 8 ELSE 0 END"
        " FROM generate_series(1, 8) t, generate_series(1, 5) c"));
}

// `count` graduates of department 101 with diplomas of `date`, numbers 30 03 01 sss (first
// sequence number `first`), every course passed with a letter.
inline bool createGraduates(int first, int count, const QDate &date)
{
    const QString range = QStringLiteral("generate_series(%1, %2)").arg(first).arg(first + count - 1);
    return TestDb::exec(QStringLiteral(
        "INSERT INTO belvokogr.togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar,"
        " arsiv, dstat, sinif, ogrtip, dogumyeri, dogtar, kayitsilmetarihi)"
        " SELECT '260301' || lpad(g::text, 4, '0'), 3, 101, 'ŞÜKRÜ AHMET ' || g, 'ÇAĞLAYAN', 1,"
        "  '2026-09-15', 1, 2, 4, 1, 'İZMİR', date '2008-01-01' + g, %2 - 10 FROM %1 g;"
        "INSERT INTO belvokogr.dazevud (ogrno, fakno, bolumsirano, diplomano, dogumyeri, diptarihi)"
        " SELECT '260301' || lpad(g::text, 4, '0'), 3, 101, '2030-0301-' || g, 'İZMİR', %2 FROM %1 g;")
                             .arg(range, QStringLiteral("date '%1'").arg(date.toString(Qt::ISODate))))
        && TestDb::exec(QStringLiteral(
            "INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu,"
            " gn, harf, kilit, derstipi)"
            " SELECT '260301' || lpad(g::text, 4, '0'), t.dersno, t.yil, 1, 1, 2, 90, 1 + (g + t.donem) % 5,"
            "  1, t.derstipi FROM %1 g, belvokogr.tders t WHERE t.dersno LIKE '0387%'")
                            .arg(range))
        && TestDb::exec(QStringLiteral("ANALYZE belvokogr.togrenci; ANALYZE belvokogr.dazevud;"
                                       " ANALYZE belvokogr.tderskaydi; ANALYZE belvokogr.tders"));
}

// Annexer's window, logged on as the user.
inline bool logon(annexer::TForm1 &f)
{
    f.ol()->setPrompter([](QString &u, QString &p, QString &a) {
        u = User;
        p = TypedPassword;
        a = TestDb::alias();
        return true;
    });
    f.show();
    f.SpeedButton3Click();
    return f.OracleSession1()->isConnected();
}

// The batch of `date` ("TOPLU DUBLEX") into one PDF; the page models printed are kept.
inline bool engineBatch(annexer::TForm1 &f, const QDate &date, const QString &pdf,
                        QVector<report::PageModel> *models, int *pages)
{
    struct Job : report::PrintJob
    {
        std::unique_ptr<report::PrintJob> pdf;
        QVector<report::PageModel> *models = nullptr;
        int pages = 0;
        bool add(const report::PageModel &m) override
        {
            pages += int(m.pages.size());
            if (models)
                models->append(m);
            return pdf->add(m);
        }
        bool finish() override { return pdf->finish(); }
    };
    Job *seen = nullptr;
    report::setPrintJobHandler([&](const report::PageModel &setup, bool, QWidget *) {
        auto job = std::make_unique<Job>();
        job->pdf = report::startPdfJob(pdf, setup);
        job->models = models;
        seen = job.get();
        return job->pdf ? std::unique_ptr<report::PrintJob>(std::move(job)) : nullptr;
    });
    ui::ScriptedDialogsScope dialogs;
    f.zaman()->setDate(date);
    f.SpeedButton6Click();
    *pages = seen ? seen->pages : 0;
    report::setPrintJobHandler(nullptr);
    return seen != nullptr && dialogs->texts().size() == 1;
}

// The window's statements for the batch, taken from its datasets after a batch.
struct Statements
{
    QString list, penalties, abroad, student, courses, programme;
};

inline Statements statements(annexer::TForm1 &f)
{
    return {f.Toplu_yaz().sql(), f.tcezakontrol().sql(), f.o5().sql(), f.o2().sql(),
            f.o1().sql(), f.o3().sql()};
}

// A prepared QSqlQuery run with its values; every row is read.
struct Prepared
{
    QSqlQuery q;
    Prepared(QSqlDatabase db, const QString &sql)
        : q(db)
    {
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            std::fprintf(stderr, "prepare: %s\n", qPrintable(q.lastError().text()));
    }
    int run(const QVariantMap &values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            q.bindValue(u':' + it.key(), it.value());
        if (!q.exec()) {
            std::fprintf(stderr, "exec: %s\n", qPrintable(q.lastError().text()));
            return -1;
        }
        int rows = 0;
        const int columns = q.record().count();
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                q.value(c);
            ++rows;
        }
        return rows;
    }
};

// The batch by hand, each statement prepared where it is run, as the window opens its
// datasets: the list, then per student the five statements, and the pages drawn straight onto
// one QPdfWriter.
inline bool directBatch(QSqlDatabase db, const Statements &s, const QDate &date, const QString &user,
                        const QVector<report::PageModel> &models, const QString &pdf)
{
    // The list is read whole first: a forward-only result streams, and the statements below
    // share its connection.
    QStringList numbers;
    {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(s.list);
        rows.bindValue(QStringLiteral(":us"), user);
        rows.bindValue(QStringLiteral(":tar"), date);
        if (!rows.exec())
            return false;
        while (rows.next())
            numbers.append(rows.value(QStringLiteral("ogrno")).toString());
    }
    OpenPdf out(pdf, QPageSize::A3, QPageLayout::Landscape);
    int n = 0;
    auto run = [&db](const QString &sql, const QVariantMap &values) {
        return Prepared(db, sql).run(values);
    };
    for (const QString &ogrno : std::as_const(numbers)) {
        if (run(s.penalties, {{QStringLiteral("OGNO"), ogrno}}) < 0
            || run(s.abroad, {{QStringLiteral("ogr1"), ogrno}}) < 0
            || run(s.student, {{QStringLiteral("ogr"), ogrno}}) != 1
            || run(s.courses, {{QStringLiteral("ogr"), ogrno}}) < 0
            || run(s.programme, {{QStringLiteral("fk"), 3}, {QStringLiteral("bl"), 1},
                                 {QStringLiteral("ogr"), ogrno}}) != 1)
            return false;
        if (n < models.size())
            out.drawTexts(models.at(n), true);
        ++n;
    }
    return n == models.size();
}

} // namespace supplementbench
