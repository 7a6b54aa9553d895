#pragma once

#include "Belgeler.h"
#include "Form.h"
#include "MetinDoldur.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTableView;

namespace Ui {
class TDpYz;
}

namespace data {
class DataSet;
class GridLink;
class PackageCaller;
class Session;
}

namespace report {
class LayoutEditor;
class Report;
struct PageModel;
}

namespace shell {
class TSecClient;
}

namespace dazevud {

class SatirPipeline;

// The list query of the diploma printing window for a document type: 0 diplomas, 1 minor-
// programme diplomas; any other type keeps `current`.
QString diplomaListesiSql(int tip, const QString &current);

// "Dazevud Yazdırma" / "Hatalı Dazevud Yazdırma": the diplomas of a graduation year, printed
// singly or as a batch on diploma paper and recorded; samples; the delivery list of the list
// or of one issue date; the designer on the diploma and delivery-list layouts. The caption is
// the mode.
class TDpYz : public ui::Form
{
    Q_OBJECT
public:
    explicit TDpYz(QWidget *parent = nullptr);
    ~TDpYz() override;

    static QString yazdirmaBasligi();      // print mode
    static QString hataliYazdirmaBasligi(); // reprint mode

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Dip;
    const std::unique_ptr<data::DataSet> DipHz;
    const std::unique_ptr<data::DataSet> Otarih;
    const std::unique_ptr<data::DataSet> VERSAY;
    const std::unique_ptr<data::PackageCaller> Pag;
    // The pop-up menu of the window and its list.
    QMenu *PopupMenu1;
    QAction *E;
    QAction *P;
    QAction *PDialog;
    QAction *Ortt;
    QAction *Sb;

    // The main window's type index, year and user number, read when they are needed.
    std::function<int()> anaTip;
    std::function<int()> anaYil;
    std::function<int()> kullaniciNo;

    // Every data set and the routine caller on the main window's session.
    void setSession(data::Session *session);
    bool hataliMod() const;

    // The documents: the diploma (from "diploma2003.rtm" before each print), the delivery
    // list and the sample.
    report::Report &Rep() const;
    report::Report &Rep1() const;
    report::Report &Rep2() const;
    report::LayoutEditor *Rep01() const { return m_designer; }
    QTableView *liste() const;
    data::DataSet *listeKaynagi() const;
    // Where the window capture goes (the per-user data folder).
    static QString ekranGoruntusuDosyasi();

    // The fill of the current row, as a print does it (also sets the titles and sagbak).
    QByteArray DiplomaDoldur();
    QByteArray DiplomaDoldur2();
    DiplomaSatiri satir() const;

    void FormShow();
    void DipAfterScroll();
    void EClick();
    void PClick();
    void PDialogClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void EkranGoruntusuAl();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool sablonYukle();
    bool satirGecerli();
    // False when the department's text row could not be read.
    bool diplomaHazirla();
    // The row's department for the clerk.
    QString bolum() const;
    // False, the clerk told, when a named text or signature of the laid-out document does not
    // fit; sonuc says what becomes of the document then.
    bool sigiyor(const report::Report &r, const report::PageModel &model, const QStringList &metinler,
                 const QString &sonuc);
    // The diploma is held back when its texts or signatures do not fit, unless tut is false (a
    // sample: the clerk is told and it is made all the same).
    Cikis cikis(report::Report &report, bool diyalog, const QString &sigmazsa, bool tut = true);
    // Records the current row's diploma as printed; a failure after it went out names it.
    bool kaydet(Cikis cikti);
    void kaynakAyarla(data::DataSet *kaynak);

    const std::unique_ptr<Ui::TDpYz> ui;
    std::unique_ptr<report::Report> m_rep;
    std::unique_ptr<report::Report> m_rep1;
    std::unique_ptr<report::Report> m_rep2;
    std::shared_ptr<SatirPipeline> m_dipSatiri;
    std::shared_ptr<SatirPipeline> m_dipHzSatiri;
    QPointer<data::DataSet> m_kaynak;
    data::GridLink *m_link = nullptr;
    report::LayoutEditor *m_designer = nullptr;
    bool m_tutanakDuzenleniyor = false;
    QString m_ingilizceBaslik; // ppLabel29 as the loaded template has it
    BasilipKaydedilmeyenler m_basilan;
};

} // namespace dazevud
