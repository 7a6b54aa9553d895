#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

class QMenu;

namespace Ui {
class TBdsders;
}

namespace data {
class DataSet;
class PackageCaller;
class Session;
}

namespace shell {
class TSecClient;
}

namespace studentdesk {

class BdsGrid;
class THavLs;

// "Bağıl Değerlendirme Sistemi" per section: a section's grades, its evaluation values, the
// course, section and grade locks, and "BDS Uygula", which has the database evaluate the
// section and then locks everything.
class TBdsders : public ui::Form
{
    Q_OBJECT
public:
    explicit TBdsders(QWidget *parent = nullptr);
    ~TBdsders() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Der;
    const std::unique_ptr<data::DataSet> Ders;
    const std::unique_ptr<data::DataSet> Sube;
    const std::unique_ptr<data::PackageCaller> Pac;

    // The switch: grid in edit mode and "BDS Uygula" enabled, or list mode and disabled.
    void setSwitch(bool on);
    bool switchOn() const;

    void FormShow();
    void DrsBClick(); // load
    void DKodKeyPress();
    void K1Click();
    void K2Click();
    void K3Click();
    void K4Click();
    void BDSBUTClick();
    void SpeedButton1Click(); // pool courses
    void SpeedButton8Click();

    BdsGrid *grid() const { return m_grid; }
    QMenu *PopupMenu1() const { return m_popup; }
    THavLs *havLs() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void enablingRule();
    void setLed(const char *which, int kilit);

    const std::unique_ptr<Ui::TBdsders> ui;
    BdsGrid *m_grid = nullptr;
    QMenu *m_popup = nullptr;
    QPointer<THavLs> m_havLs;
};

} // namespace studentdesk
