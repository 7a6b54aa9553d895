/*
 * Lists the stored decision files of one student and opens any of them. openFor reruns the resim
 * query for a student number, and fill puts each record into one row of name, GÖSTER button, size
 * and date. Five rows come from the designer form. ensureRow adds more below them, and clearRows
 * deletes those extras again, including whenever the program hides the form. A row's button writes
 * that record's YK_KARARI bytes to a file in the current directory and opens it.
 */
#include "Unit10.h"
#include "ui_Unit10.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "ProcessLauncher.h"

#include <QDate>
#include <QDir>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>

namespace studentdesk {

namespace {

const char *const SqlResim = "select a.*,a.rowid from dorx1.yon_karar_pdf a "
                             "where a.ogrno=:OGNO";

// Rows found in the designer form; clearRows only hides and empties these and never deletes them.
constexpr int FixedRows = 5;

} // namespace

TForm10::TForm10(QWidget *parent)
    : ui::Form(parent), resim(std::make_unique<data::DataSet>()), ui(std::make_unique<Ui::TForm10>())
{
    ui->setupUi(this);
    resim->setObjectName(QStringLiteral("resim"));
    resim->setSql(QString::fromUtf8(SqlResim));
    resim->setReadOnly(true);
    for (int k = 1; k <= FixedRows; ++k) {
        Row r;
        r.name = findChild<QLabel *>(QStringLiteral("DosyaAdi%1").arg(k));
        r.show = findChild<QPushButton *>(QStringLiteral("Goster%1").arg(k));
        r.size = findChild<QLabel *>(QStringLiteral("DosyaBoyutu%1").arg(k));
        r.date = findChild<QLabel *>(QStringLiteral("Tarih%1").arg(k));
        // The first row has no separator above it, and row k's button shows record k - 1.
        r.separator = k > 1 ? findChild<QFrame *>(QStringLiteral("Bevel%1").arg(k)) : nullptr;
        connect(r.show, &QPushButton::clicked, this, [this, k] { GosterClick(k); });
        m_rows.append(r);
    }
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm10::SpeedButton1Click);
}

TForm10::~TForm10() = default;

void TForm10::openFor(data::Session *session, const QString &ogrno)
{
    resim->setSession(session);
    // Closed first so the new OGNO takes effect. fill runs even when the open fails, and then
    // leaves every row hidden.
    resim->close();
    resim->setVariable(QStringLiteral("OGNO"), ogrno);
    resim->open();
    fill();
}

int TForm10::execFor(data::Session *session, const QString &ogrno)
{
    openFor(session, ogrno);
    return exec();
}

TForm10::Row &TForm10::ensureRow(int k)
{
    // Rows are numbered from 1. Row n's separator goes at grid row 2n - 1 and its widgets at 2n.
    // The spacer is taken out and put back at 2n + 1 so it stays last: the sixth row uses grid
    // rows 11 and 12 and moves the spacer to 13.
    while (m_rows.size() < k) {
        const int n = int(m_rows.size()) + 1;
        // Rows beyond the fifth go below the others, before the closing spacer.
        auto *grid = ui->RowsLayout;
        grid->removeItem(ui->RowsSpacer);
        const int r = 2 * n;
        Row row;
        row.separator = new QFrame(ui->Rows);
        row.separator->setObjectName(QStringLiteral("Bevel%1").arg(n));
        row.separator->setFrameShape(QFrame::HLine);
        row.separator->setFrameShadow(QFrame::Sunken);
        row.name = new QLabel(ui->Rows);
        row.name->setObjectName(QStringLiteral("DosyaAdi%1").arg(n));
        row.show = new QPushButton(QStringLiteral("GÖSTER"), ui->Rows);
        row.show->setObjectName(QStringLiteral("Goster%1").arg(n));
        row.size = new QLabel(ui->Rows);
        row.size->setObjectName(QStringLiteral("DosyaBoyutu%1").arg(n));
        row.date = new QLabel(ui->Rows);
        row.date->setObjectName(QStringLiteral("Tarih%1").arg(n));
        grid->addWidget(row.separator, r - 1, 0, 1, 4);
        grid->addWidget(row.name, r, 0);
        grid->addWidget(row.show, r, 1);
        grid->addWidget(row.size, r, 2);
        grid->addWidget(row.date, r, 3);
        grid->addItem(ui->RowsSpacer, r + 1, 0, 1, 4);
        // New rows start hidden; fill shows them once it has put a record in.
        for (QWidget *w : { static_cast<QWidget *>(row.separator), static_cast<QWidget *>(row.name),
                            static_cast<QWidget *>(row.show), static_cast<QWidget *>(row.size),
                            static_cast<QWidget *>(row.date) })
            w->setVisible(false);
        connect(row.show, &QPushButton::clicked, this, [this, n] { GosterClick(n); });
        m_rows.append(row);
    }
    return m_rows[k - 1];
}

void TForm10::fill()
{
    clearRows();
    if (!resim->isActive())
        return;
    // Record i goes into row i + 1, and a null or invalid date leaves the date label empty.
    for (int i = 0; i < resim->recordCount(); ++i) {
        Row &r = ensureRow(i + 1);
        r.name->setText(resim->value(i, QStringLiteral("DOSYAADI")).toString());
        r.size->setText(resim->value(i, QStringLiteral("DOSYABOYUTU")).toString());
        const QDate d = resim->value(i, QStringLiteral("TARIH")).toDate();
        r.date->setText(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
        for (QWidget *w : { static_cast<QWidget *>(r.name), static_cast<QWidget *>(r.show),
                            static_cast<QWidget *>(r.size), static_cast<QWidget *>(r.date) })
            w->setVisible(true);
        if (r.separator)
            r.separator->setVisible(true);
    }
}

void TForm10::clearRows()
{
    // Extra rows are taken from the end and their widgets deleted, which also drops them from the
    // layout.
    for (int k = int(m_rows.size()); k > FixedRows; --k) {
        const Row r = m_rows.takeLast();
        for (QWidget *w : { static_cast<QWidget *>(r.separator), static_cast<QWidget *>(r.name),
                            static_cast<QWidget *>(r.show), static_cast<QWidget *>(r.size),
                            static_cast<QWidget *>(r.date) })
            delete w;
    }
    for (Row &r : m_rows) {
        for (QWidget *w : { static_cast<QWidget *>(r.name), static_cast<QWidget *>(r.show),
                            static_cast<QWidget *>(r.size), static_cast<QWidget *>(r.date) })
            w->setVisible(false);
        r.name->clear();
        r.size->clear();
        r.date->clear();
        if (r.separator)
            r.separator->setVisible(false);
    }
}

// Row k shows its own file, whatever other files of the student are called.
void TForm10::GosterClick(int k)
{
    // A button whose number is past the loaded records does nothing.
    if (!resim->isActive() || k < 1 || k > resim->recordCount())
        return;
    const QString path = QDir::current().absoluteFilePath(viewFileName());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no half-written file to open. Any failure shows the path and opens nothing.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(resim->value(k - 1, QStringLiteral("YK_KARARI")).toByteArray()) < 0 || !out.commit()) {
        ui::dialogs().error(QStringLiteral("Dosya yazılamadı: ") + path);
        return;
    }
    sys::ProcessLauncher::instance().openFile(path);
}

void TForm10::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

void TForm10::hideEvent(QHideEvent *event)
{
    ui::Form::hideEvent(event);
    // Spontaneous hides, such as minimising, keep the rows; closing the form drops the extra ones.
    if (!event->spontaneous())
        clearRows();
}

} // namespace studentdesk
