#pragma once

#include "Form.h"
#include "Session.h"
#include "PackageCaller.h"
#include "ReportModel.h"

#include <QPointer>
#include <memory>

class QLabel;

namespace Ui {
class TYenKay;
}

namespace data {
class DataSet;
class Session;
}

namespace report {
class LayoutEditor;
}

namespace shell {
class TPrgSecurity;
class TSecClient;
}

namespace studentdesk {

class TLsBl;
class TLsKL;
class TUlke;
class Tililce;

// "Yeni KAYIT": registers a student placed by the national placement centre. The clerk finds
// the placement row by student or placement number; the window checks that the student may be
// registered, shows whether a preparatory class applies and the tuition fee, lets the clerk
// complete the row, and has the database create the student's record (and print his
// certificate).
class TYenKay : public ui::Form
{
    Q_OBJECT
public:
    explicit TYenKay(QWidget *parent = nullptr);
    ~TYenKay() override;

    shell::TSecClient *Sc;
    void setSession(data::Session *session) { m_session = session; }
    data::Session *session() const;

    std::unique_ptr<data::DataSet> Osym;
    std::unique_ptr<data::DataSet> Fot;
    std::unique_ptr<data::DataSet> YatayKontrol;
    std::unique_ptr<data::DataSet> Bn;
    std::unique_ptr<data::DataSet> Kangrup;
    std::unique_ptr<data::DataSet> Ogr;
    data::PackageCaller Pag;
    // The student certificate, a layout held by the window; the designer edits it for the run.
    report::Report Rep1;
    report::LayoutEditor *Bel1Dzn = nullptr;

    // The pick lists the name labels open (the program creates them).
    QPointer<TUlke> Ulke;
    QPointer<Tililce> Ililce;
    QPointer<TLsBl> LsBl;
    QPointer<TLsKL> LsKL;

    void FormShow();
    void SpeedButton3Click(); // search by placement number
    void SpeedButton4Click(); // search by student number
    void GenelKontrol();
    void KayitClick();
    void SpeedButton2Click(); // register and print
    void SpeedButton1Click(); // the certificate's designer
    void SpeedButton11Click();
    void SpeedButton5Click(); // photo on
    void ftClick();           // photo off
    void SpeedButton6Click(); // Kedrun, query mode
    void SpeedButton7Click(); // Kedrun, identity mode
    void LabelDblClick(QLabel *label);

    // The certificate of Ogr's row laid out with the window's layout (for tests and printing).
    bool prepareCertificate(QString *error);
    // The fields the certificate's layout may name.
    static QStringList certificateFields();

    Ui::TYenKay *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasRow() const;
    void search(const QString &ogrno, const QString &osymno);
    void refuse(const QString &message, bool rightConfirmed = true);
    void showPhoto();
    void setFeeLabel();
    bool register_();
    void startKedrun(bool identityMode);

    const std::unique_ptr<Ui::TYenKay> ui;
    QPointer<data::Session> m_session;
    bool m_designerUsed = false;
};

} // namespace studentdesk
