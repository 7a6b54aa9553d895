#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TForm8;
}

namespace data {
class DataSet;
class Session;
}

namespace shell {
class TSecClient;
}

namespace zirud {

class HoverLabels;

// "Ders Havuzu": creates course pools and puts active courses of the open year with relative
// evaluation into them or takes them out.
class TForm8 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> O1;
    std::unique_ptr<data::DataSet> O2;
    std::unique_ptr<data::DataSet> O3HavuzAc;
    std::unique_ptr<data::DataSet> EklenenHavuzlar;
    std::unique_ptr<data::DataSet> HavuzDersleri;
    std::unique_ptr<data::DataSet> HavuzaAtilanDersler;
    std::unique_ptr<data::DataSet> HavuzdanCikanlar;
    std::unique_ptr<data::DataSet> SubedeVarmi;
    std::unique_ptr<data::DataSet> SubedeDersVarmi;
    std::unique_ptr<data::DataSet> HavuzVarmi;

    void setSession(data::Session *session);
    // Done by the course window before showing: the lists for the logon user (upper-case),
    // and the course's faculty number into the hidden label.
    void prepare(const QString &userName, const QString &fakNo);

    void SpeedButton1Click();
    void Sp4Click();
    void Sp2Click();
    void Sp3Click();

    bool yeniHavuzModu() const { return m_yeniHavuz; }
    QString Label5() const;

private:
    void readHavuzDersleri(const QVariant &havuzNo);
    void readEklenenHavuzlar(const QVariant &keep = QVariant());
    void readO1();

    const std::unique_ptr<Ui::TForm8> ui;
    HoverLabels *m_hover;
    QString m_userName;
    bool m_yeniHavuz = false;
    bool m_okuma = false;
};

} // namespace zirud
