#pragma once

#include "Form.h"
#include "Session.h"
#include "PackageCaller.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <memory>

class QComboBox;

namespace Ui {
class Tform2;
}

namespace data {
class DataSet;
class Navigator;
class Session;
}

namespace shell {
class TPrgSecurity;
class TSecClient;
class TSecDataSet;
}

namespace studentdesk {

class TForm9;

// "Öğrenci Bilgileri": the master row of one student, created for a new number when the user
// may register students of its department; beside it the national high-school record, the
// preparatory-class details, the announcements, the re-sending to the national service and the
// start of Kedrun. Every load refreshes the rejection list (TForm9).
class Tform2 : public ui::Form
{
    Q_OBJECT
public:
    explicit Tform2(QWidget *parent = nullptr);
    ~Tform2() override;

    shell::TSecClient *Sc;
    void setSession(data::Session *session) { m_session = session; }
    data::Session *session() const;
    shell::TPrgSecurity *Sec() const;
    int userNo() const;

    std::unique_ptr<shell::TSecDataSet> ogr;
    // Lists.
    std::unique_ptr<data::DataSet> kayned;
    std::unique_ptr<data::DataSet> durum;
    std::unique_ptr<data::DataSet> danisman;
    std::unique_ptr<data::DataSet> lisekol;
    std::unique_ptr<data::DataSet> okul;
    std::unique_ptr<data::DataSet> il;
    std::unique_ptr<data::DataSet> ilce;
    std::unique_ptr<data::DataSet> ulke;
    std::unique_ptr<data::DataSet> puantur;
    std::unique_ptr<data::DataSet> omezkod;
    std::unique_ptr<data::DataSet> engeltur;
    std::unique_ptr<data::DataSet> OGRTUR;
    std::unique_ptr<data::DataSet> SINIF;
    std::unique_ptr<data::DataSet> Kangrup;
    std::unique_ptr<data::DataSet> ogretimdili;
    std::unique_ptr<data::DataSet> DONEMI;
    std::unique_ptr<data::DataSet> BASARIDRM;
    std::unique_ptr<data::DataSet> MUAFNEDENI;
    // Other datasets.
    std::unique_ptr<data::DataSet> bolum;
    std::unique_ptr<data::DataSet> Tuikbul;
    std::unique_ptr<data::DataSet> HazirlikBilgileri;
    std::unique_ptr<data::DataSet> Duyuru;
    std::unique_ptr<data::DataSet> lisebil;
    data::PackageCaller Pack;

    // The rejection list refreshed at every load and closed with this window.
    QPointer<TForm9> Form9;

    // Window state kept between events.
    QString identityAtLoad() const { return m_identityAtLoad; }
    int classAtLoad() const { return m_classAtLoad; }

    QString edit1Text() const;
    void setEdit1Text(const QString &text);
    // The loaded row's OGRNO; empty when no row is shown.
    QString loadedOgrNo() const;

    // Loads.
    void FormShow();      // the show-time load
    void Edit1KeyPress(); // the Enter load
    // Refreshes the rejection list for a number (characters 3-4 choose the university).
    void refreshRejections(const QString &ogrno);

    // Handlers.
    void SpeedButton1Click(); // Kedrun, query mode
    void SpeedButton2Click(); // exit
    void SpeedButton3Click(); // re-send to the national service
    void SpeedButton4Click(); // Kedrun, identity mode
    void BitBtn1Click();      // save the preparatory tab
    void LMDDBSpeedButton4Click(); // post the student row
    void DBLookupComboBox2CloseUp();
    void DBLookupComboBox24CloseUp();
    void DBLookupComboBox15CloseUp();
    void DBLookupComboBox22CloseUp();
    void DBRadioGroup1Exit();

    Ui::Tform2 *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupDataSets();
    void bindControls();
    bool hasRow() const;
    void reopen(data::DataSet *ds, const QString &variable, const QVariant &value);
    void openNumberSets(const QString &ogrno);
    void showMailLabel(const QString &ogrno);
    void showSchoolRecord(const QString &ogrno);
    void reopenSchools(const QVariant &provinceCode);
    void fillAnnouncements();
    void acceptRow(bool showFound);
    void updateNavButtons();
    void followPreparatory();
    void refuseRow(const QString &message);
    void hideRow();
    void clearHeader();
    void startNewRow(const QString &ogrno);
    void showLostRightDate();
    void followLookups();
    QVariant chosenEntry(data::DataSet *list, const QString &key, const QString &field) const;
    void enableSave();
    bool beforeOgrPost();
    void startKedrun(bool identityMode);

    const std::unique_ptr<Ui::Tform2> ui;
    QPointer<data::Session> m_session;
    QString m_identityAtLoad;
    int m_classAtLoad = 99;
    QHash<QComboBox *, QVariant> m_followed; // province lists: value last shown
    data::Navigator *m_ogrNav = nullptr;     // what the five record buttons do
};

} // namespace studentdesk
