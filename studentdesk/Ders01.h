#pragma once

#include "Form.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "PackageCaller.h"
#include "Session.h"

class QLabel;
class QMenu;

namespace Ui {
class TDers;
}

namespace data {
class DataSet;
class FieldBinder;
class GridLink;
class Session;
}

namespace shell {
class TPrgSecurity;
class TSecClient;
}

namespace studentdesk {

// "Ders": the course record window. The clerk types a student number; the window checks the
// student and the user's right to see him, then shows his header, photo, registrations with
// grades and locks, contact data, web lock, notes and honour certificate, and opens the
// student's other windows.
class TDers : public ui::Form
{
    Q_OBJECT
public:
    explicit TDers(QWidget *parent = nullptr);
    ~TDers() override;

    // Rights client; the opener writes the main window's rights component into it.
    shell::TSecClient *Sc;
    // The main window's session; when unset, the rights component's session panel's.
    void setSession(data::Session *session) { m_session = session; }
    data::Session *session() const;
    shell::TPrgSecurity *Sec() const;

    // Datasets (all on the main session after FormShow).
    std::unique_ptr<data::DataSet> Ogr;
    std::unique_ptr<data::DataSet> Fot;
    std::unique_ptr<data::DataSet> diploma;
    std::unique_ptr<data::DataSet> OgrDers;
    std::unique_ptr<data::DataSet> YadamDers;
    std::unique_ptr<data::DataSet> Hrf;
    std::unique_ptr<data::DataSet> dersdurumtip;
    std::unique_ptr<data::DataSet> universiteler;
    std::unique_ptr<data::DataSet> KomDet;
    std::unique_ptr<data::DataSet> Hzr;
    std::unique_ptr<data::DataSet> Sube;
    std::unique_ptr<data::DataSet> OzelNot;
    std::unique_ptr<data::DataSet> Yonuryil;
    data::PackageCaller Pack;

    int HarfModu = 0;
    int OgrHarfTipi = 0;
    bool FotoGoster = false;
    bool NotRenkli = false;

    // What the other windows read.
    // The loaded student's OGRNO; empty when no student is loaded (or he may not be seen).
    QString loadedOgrNo() const;
    bool hasStudent() const { return !loadedOgrNo().isEmpty(); }
    QString onoText() const;
    void setOnoText(const QString &text); // the student search writes its choice here
    data::DataSet *shownList() const;     // YadamDers in the restricted view, else OgrDers
    QString panelText(int panel) const;

    // Windows built elsewhere; the program wires them. Each finds what it needs through the
    // accessors above.
    std::function<void()> openKarar;        // Bt9, board decisions
    std::function<void(bool secondUniversity, bool showUniversities)> openDiploma; // Bt8
    std::function<void()> openFees;         // Bt10
    std::function<void()> openFreezes;      // but14
    std::function<void()> openMasterRecord; // but15
    std::function<void()> openSummerSchool; // YazokuluEkle1
    std::function<void()> openDersKayit;    // DersEkle1
    std::function<bool()> openSearch;       // SpeedButton9; true when a number was chosen
    std::function<void(const QString &button)> printDocument; // the Tb2 document buttons

    // Operations.
    void FormShow();
    void OgrenciKontrol(const QString &ogrno);
    void ButtonPassive(bool enabled);
    void FotQuery();

    // Handlers.
    void OnoKeyPress();
    void SpeedButton9Click();
    void SpeedButton8Click();
    void CheckBox1Click();
    void FtClick();
    void b1DblClick();
    void NotWindowClick();
    void NotEkrRowChanged();
    void NotEkrDblClick();
    void Bt11Click();
    void Bt12Click();
    void Bt13Click();
    void DersSil1Click();
    void DersEkle1Click();
    void YazokuluEkle1Click();
    void HesMAkClick();
    void SpBtn1Click();
    void HonourRefresh();
    void Bt9Click();
    void Bt8Click();
    void Bt10Click();
    void but14Click();
    void but15Click();
    void DocumentClick(const QString &button);

    Ui::TDers *form() const { return ui.get(); }
    QMenu *PopupMenu1() const { return m_popup; }
    QWidget *KomDetEkr() const;
    QWidget *HzrEkr() const;
    QWidget *SnvTar() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupDataSets();
    void linkPhoto(bool on);
    void prepareLists(const QString &ogrno);
    void bindShownList(data::DataSet *list);
    void showGradeColumn();
    void loadLetters();
    void lockDown(bool on);
    void applyLockedRights();
    void fillSube();
    void updateStudentActions();
    void closeStudent();
    void clearHeader();
    void lockSwitch(const char *markField, int which);
    void refreshShown();
    void showToolWindow(QWidget *tool);

    const std::unique_ptr<Ui::TDers> ui;
    QPointer<data::Session> m_session;
    data::DataSet *m_shown = nullptr;
    QList<QPointer<QObject>> m_listBinders;
    QPointer<data::GridLink> m_gridLink;
    QMenu *m_popup = nullptr;
    QLabel *m_panels[3] = {};
    QString m_photoFile; // the file dialog's current file name
    bool m_lockedDown = false;
    QList<QWidget *> m_placedTools; // tool windows placed at their first showing
    // The loaded student passed the right check: until then nothing follows his rows.
    bool m_confirmed = false;
};

} // namespace studentdesk
