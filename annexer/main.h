#pragma once

#include "EkKurallari.h"

#include <QStringList>
#include <memory>

#include "Form.h"

namespace Ui {
class TForm1;
}

namespace data {
class DataSet;
class LogonDialog;
class Session;
}

namespace report {
class PrintJob;
class Report;
struct PageModel;
}

namespace shell {
class VersionCheck;
}

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace annexer {

// Annexer's only window, "Dazevud Ek Belgesi": logs on with the password scheme on a plain
// session (no session panel, no rights), checks the program's version and prints the diploma
// supplement of one student (preview) or of every diploma of a date (printer).
class TForm1 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QLabel *versiyon() const;
    QLineEdit *Edit1() const;
    QToolButton *SpeedButton3() const;
    QToolButton *SpeedButton4() const;
    QPlainTextEdit *Memo1() const;
    QCheckBox *CheckBox1() const;
    QCheckBox *CheckBox2() const;
    QToolButton *SpeedButton6() const;
    QToolButton *SpeedButton7() const;
    QDateEdit *zaman() const;
    QLabel *Label4() const;

    data::Session *OracleSession1() const { return m_session.get(); }
    data::LogonDialog *ol() const { return m_ol; }
    report::Report &ppReport() { return *m_report; }
    data::DataSet &o1() { return *m_o1; }
    data::DataSet &o2() { return *m_o2; }
    data::DataSet &o3() { return *m_o3; }
    data::DataSet &o5() { return *m_o5; }
    data::DataSet &tcezakontrol() { return *m_tcezakontrol; }
    data::DataSet &Toplu_yaz() { return *m_topluYaz; }
    shell::VersionCheck &versionCheck() { return *m_versionCheck; }
    int tusSayisi() const { return m_tusSayisi; }

    void FormCreate();
    void FormShow();
    void SpeedButton3Click(); // logon and version check
    void SpeedButton4Click(); // "Dublex"
    void SpeedButton6Click(); // "TOPLU DUBLEX"
    void SpeedButton7Click(); // "Mesajı Temizle"
    // Returns false when the key is not to reach the note.
    bool Memo1KeyPress();
    // Hazir: printed (or ready); DiplomaYok: the student has no diploma, nothing printed;
    // Hata: a database or printer error, which ends a batch.
    enum class Sonuc { Hazir, DiplomaYok, Hata };
    // Prepares and prints one student of the batch on the batch's print job.
    Sonuc EkDublexYazdir(const QString &ogrno, report::PrintJob &job);
    int eksikDers() const { return m_eksikDers; } // courses the last batch student left out

    // Sets the layout and its datasets for one student; the single print and the batch differ
    // only in their wording, their note field and their output.
    enum class Yol { Tekli, Toplu };
    Sonuc hazirla(const QString &ogrno, Yol yol);
    report::PageModel sayfalar();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ac(data::DataSet &ds, const QString &sql);
    void bolumMetinleri(bool sabit);
    void notlar(Yol yol);
    void kaynaklar();

    const std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<data::Session> m_session;
    data::LogonDialog *m_ol;
    std::unique_ptr<data::DataSet> m_ver, m_verprog, m_o1, m_o2, m_o3, m_o5, m_tcezakontrol,
        m_topluYaz;
    std::unique_ptr<report::Report> m_report;
    std::unique_ptr<shell::VersionCheck> m_versionCheck;
    EkAyarlari m_ayarlar;
    QStringList m_kaynakAdlari; // the source names as the layout holds them
    int m_tusSayisi = 0;
    int m_cezaSayisi = 0;
    int m_eksikDers = 0;
    bool m_shown = false;
};

} // namespace annexer
