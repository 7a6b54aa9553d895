#pragma once

#include "Form.h"
#include <QString>
#include <memory>
#include <optional>

namespace Ui {
class TForm4;
}

namespace data {
class DataSet;
class PackageCaller;
}

namespace shell {
class TSecClient;
}

namespace studentdesk {

// What each kind of special exam (SinavTipi 1-5) grades: the score field, its column heading
// and the grading function.
struct SinavTipiBilgisi
{
    QString alan;
    QString baslik;
    QString fonksiyon;
    bool stajKontrolu = false; // only internship courses (types 19, 5, 6)
};
std::optional<SinavTipiBilgisi> sinavTipiBilgisi(int sinavTipi);
bool stajDersiMi(int dersTipi);

// A grading function's result c: c <= 100 has no letter (-1) and c is the status; otherwise the
// letter is c div 100 and the status c mod 100.
struct NotKodu
{
    int harf;
    int durum;
};
NotKodu notKodunuCoz(int c);

// "Sınav not giris": grades of one special exam for the students of one course and year who
// still need it. The main window sets SinavTipi before showing it.
class TForm4 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    int SinavTipi = 1;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Ders;
    const std::unique_ptr<data::DataSet> Drs;
    const std::unique_ptr<data::PackageCaller> Pac;

    void FormShow();
    void SpeedButton1Click(); // load
    void DNKeyPress();        // Enter in DN
    void SpeedButton8Click();
    bool DrsBeforePost(data::DataSet &ds);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void arrangeGrid();

    QString m_scoreField;

    const std::unique_ptr<Ui::TForm4> ui;
};

} // namespace studentdesk
