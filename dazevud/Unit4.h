#pragma once

#include "Belgeler.h"
#include "Form.h"
#include "MetinDoldur.h"

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTableView;

namespace Ui {
class TOnurYAz;
}

namespace data {
class DataSet;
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

// The honour list: unprinted certificates of the current honour period for the year :DY,
// high honour first.
QString onurListesiSql();

// "Onur/Yüksek Onur Belgesi Yazdırma": the honour and high-honour certificates of the current
// period, printed singly or as a batch on pre-printed paper (the clerk is asked to change the
// paper between the two kinds) and marked as printed.
class TOnurYAz : public ui::Form
{
    Q_OBJECT
public:
    explicit TOnurYAz(QWidget *parent = nullptr);
    ~TOnurYAz() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Dip;
    const std::unique_ptr<data::DataSet> DipHz;
    const std::unique_ptr<data::PackageCaller> Pag;
    // The pop-up menu the window carries unattached.
    QMenu *PopupMenu1;

    void setSession(data::Session *session);
    report::Report &Rep() const;
    report::LayoutEditor *Rep01() const { return m_designer; }
    QTableView *liste() const;

    QByteArray OnurBelgesiDoldur();
    OnurSatiri satir() const;

    void FormCreate();
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool sablonYukle();
    // False when the department's text row could not be read.
    bool belgeHazirla();
    // False, the clerk told, when the filled text does not fit the laid-out certificate.
    bool sigiyor(const report::PageModel &model, const QString &sonuc);
    // Marks the current row's certificate as printed; a failure after it went out names it.
    bool isaretle(Cikis cikti);

    const std::unique_ptr<Ui::TOnurYAz> ui;
    std::unique_ptr<report::Report> m_rep;
    std::shared_ptr<SatirPipeline> m_dipHzSatiri;
    std::shared_ptr<SatirPipeline> m_dipSatiri;
    report::LayoutEditor *m_designer = nullptr;
    BasilipKaydedilmeyenler m_basilan;
};

} // namespace dazevud
