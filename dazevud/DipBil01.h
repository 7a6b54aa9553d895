#pragma once

#include "Form.h"

#include <QPointer>
#include <functional>
#include <memory>

class QTextEdit;

namespace Ui {
class TDipBil;
}

namespace data {
class DataSet;
class Navigator;
class Session;
}

namespace report {
class Report;
}

namespace shell {
class TSecClient;
}

namespace dazevud {

class BicimCubugu;
class TForm2;

// "Dazevud Formatları": the diploma and honour-certificate texts of the user's departments for
// the chosen type (Turkish A1, English A2) with the signature blocks edited in TForm2; each
// row is posted straight to BolumDiploma.
class TDipBil : public ui::Form
{
    Q_OBJECT
public:
    explicit TDipBil(QWidget *parent = nullptr);
    ~TDipBil() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Bol;
    const std::unique_ptr<data::DataSet> Dip;
    // The signature editor it opens.
    QPointer<TForm2> Form2;
    // The main window's type index at the moment of a post.
    std::function<int()> anaTip;

    void setSession(data::Session *session);
    QTextEdit *A1() const;
    QTextEdit *A2() const;
    data::Navigator *OracleNavigator1() const;
    BicimCubugu *bicim() const { return m_bicim; }
    report::Report &yzz() const;

    void FormShow();
    bool DipBeforePost();
    void DipNewRecord();
    void SpeedItem1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void imzaAc(const QString &baslik, const QString &alan, const QString &genislik);

    const std::unique_ptr<Ui::TDipBil> ui;
    BicimCubugu *m_bicim;
    std::unique_ptr<report::Report> m_yzz;
};

} // namespace dazevud
