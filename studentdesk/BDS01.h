#pragma once

#include "Form.h"

#include <QString>
#include <memory>

class QMenu;

namespace Ui {
class TBds;
}

namespace data {
class DataSet;
class PackageCaller;
}

namespace shell {
class TSecClient;
}

namespace studentdesk {

class BdsGrid;

// "Bağıl Değerlendirme Sistemi" per student: a section's grades after relative evaluation;
// a corrected student is re-evaluated by the database on his own and his grade locked again
// when the clerk leaves his row.
class TBds : public ui::Form
{
    Q_OBJECT
public:
    explicit TBds(QWidget *parent = nullptr);
    ~TBds() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Der;
    const std::unique_ptr<data::DataSet> Sube;
    const std::unique_ptr<data::PackageCaller> Pac;

    // The posted-row flag and the student it stands for.
    bool postedRow() const { return m_posted; }
    QString postedOgrNo() const { return m_postedOgrNo; }

    void FormShow();
    void DrsBClick();               // load
    void DKodKeyPress();            // Enter in DKod
    void KilitA1Click();            // grade lock of the current row
    void YenidenDeerlendir1Click(); // re-evaluate the current row
    void SpeedButton8Click();
    void DerRowChanged();           // the correction of the row just left

    BdsGrid *grid() const { return m_grid; }
    QMenu *PopupMenu1() const { return m_popup; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool finishCorrection();
    bool correct(const QString &ogrno);

    const std::unique_ptr<Ui::TBds> ui;
    BdsGrid *m_grid = nullptr;
    QMenu *m_popup = nullptr;
    bool m_posted = false;
    QString m_postedOgrNo;
};

} // namespace studentdesk
