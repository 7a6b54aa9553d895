#pragma once

#include "Form.h"
#include "KedrunRules.h"
#include "KedrunSettings.h"

#include <QDate>
#include <QPointer>
#include <memory>

class QDateEdit;
class QLabel;
class QNetworkAccessManager;
class QTimer;

namespace Ui {
class TForm1;
}

namespace data {
class DataSet;
class PackageCaller;
class Query;
class Session;
}

namespace soap {
class Client;
class Error;
}

namespace kedrun {

// Kedrun's one window. StudentDesk starts the program for one student; the start-up
// (FormCreate) logs on with Kedrun's own account, checks the version, fills the five tabs
// from the student web service and the database, and in the identity mode copies identity
// and address data from the population register into the student's record and ends.
class TForm1 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    static QString versionLabel() { return QStringLiteral("1,66"); }
    static QString hideWindowPassword() { return QStringLiteral("385207"); }
    static QString accountName() { return QStringLiteral("KEDRX"); }

    // Service addresses, logins, time limit and extra CA; read from the settings when the
    // window is made, replaceable before FormCreate.
    ServiceSettings settings;

    // The start-up: the command line's arguments (argument 1 first) and the account password.
    void FormCreate(const QStringList &arguments, const QString &password);
    // The program ends (the window was closed, or the identity mode or an update ended it).
    bool isEnding() const { return m_ending; }

    // Window state shared by the tabs.
    const CommandLine &args() const { return m_args; }
    NamePair namePair() const { return m_pair; }
    struct Selection
    {
        QString ad, soyad, universite, fakulte, program, birimId;
        QDate kayitTarihi;
    };
    Selection selection() const { return m_sel; }

    // Handlers.
    void PageControl1Change(int index);
    void AdvStringGrid1ClickCell(int row);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ComboBox2Change(int index);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void Timer1Timer();
    // One tick of the status poll at the given time.
    void pollAt(const QTime &now);

    // The parts of the window by their names (tests and the program's wiring reach them here).
    template<typename T>
    T *control(const QString &name) const { return findChild<T *>(name); }
    data::Session *Session1 = nullptr;
    data::DataSet *ver = nullptr;
    data::DataSet *verprog = nullptr;
    data::Query *Kayitvarmi = nullptr;
    data::DataSet *veriler = nullptr;
    data::DataSet *Askerlik_Sorgula = nullptr;
    data::DataSet *TRNSACIKLA = nullptr;
    data::DataSet *YOKTRANS = nullptr;
    data::DataSet *KEDRUN_SORGULA = nullptr;
    data::DataSet *IZINLER = nullptr;
    soap::Client *webs = nullptr;
    soap::Client *webs2 = nullptr;
    soap::Client *webs3 = nullptr;
    soap::Client *WEBS_KIMLIK = nullptr;
    QTimer *Timer1 = nullptr;

signals:
    // The program should end now.
    void programEnded();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    bool versionCheck(bool *update);
    bool runUpdate();
    void configureClients();
    void OgrenciSorgula();
    void MezunSorgula();
    void BilgiYokKontrol();
    bool AskerlikBaslat();
    void AsalSorgula();
    void setMilitaryLocked(bool locked);
    void clearChoices();
    bool TranskriptBaslat();
    bool KimlikGuncelle();
    bool IzinlerBaslat();
    void webFailure(const QString &step, const soap::Error &error);
    void failure(const QString &text);
    QString withoutSecrets(QString text) const;
    void resetGrid(int which);

    const std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<data::PackageCaller> Pack;
    QNetworkAccessManager *m_network = nullptr;
    CommandLine m_args;
    QString m_password;
    NamePair m_pair;
    Selection m_sel;
    int m_studentRows = 0;
    int m_graduateRows = 0;
    bool m_ending = false;
    bool m_endRequested = false;
    bool m_polling = false;
    bool m_shownOnce = false;
};

// The text of a date field as it shows it ("dd.MM.yyyy"); empty when it holds no date.
QString dateEditText(const QDateEdit *edit);
// A field's value as the window shows it (dates day.month.year, numbers with a decimal comma).
QString fieldText(const QVariant &value);

} // namespace kedrun
