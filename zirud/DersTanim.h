#pragma once

#include "Form.h"
#include "ReportModel.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TDerTan;
}

namespace data {
class DataSet;
class Session;
}

namespace report {
class LayoutEditor;
}

namespace shell {
class TPrgSecurity;
class TSecClient;
}

class QStatusBar;
class QTableView;

namespace zirud {

class CellDelegate;
class HoverLabels;
class PagedList;
class TForm6;
class TForm8;
class TKomi;
class TYeniDers;

// "Bölüm Ders Tanımları": a department's courses per year and their sections, with the
// course tool window, the course list and its layout, and the doors to the properties dialog,
// the rules, the pools and the committees.
class TDerTan : public ui::Form
{
    Q_OBJECT
public:
    explicit TDerTan(QWidget *parent = nullptr);
    ~TDerTan() override;

    shell::TSecClient *Sc;
    std::unique_ptr<data::DataSet> Bol;
    std::unique_ptr<data::DataSet> Ders;
    std::unique_ptr<data::DataSet> Sb;
    std::unique_ptr<data::DataSet> Hav;
    std::unique_ptr<data::DataSet> Kom;
    std::unique_ptr<data::DataSet> KomDet;
    PagedList *Per;

    // Set by the insert button, cleared by a double-click on the course grid; the properties
    // dialog reads it.
    bool YeniKayit = false;

    // The course list: built in until the designer opens "DersListe.Rtm".
    report::Report Rep;
    report::LayoutEditor *Rep01;

    // The windows this one opens, created at start-up.
    QPointer<TYeniDers> YeniDers;
    QPointer<TKomi> Komi;
    QPointer<TForm6> Form6;
    QPointer<TForm8> Form8;

    // The main window's session for every data set of the window.
    void setSession(data::Session *session);
    data::Session *session() const;
    shell::TPrgSecurity *Sec() const;

    void FormShow();
    void YLLChange();
    void YL1Click();
    void AcikYilKurali();
    void tsDBGrid2DblClick();
    void LMDDBSpeedButton3Click();
    void LMDDBSpeedButton10Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton1Click();
    void SpeedButton7Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void SpeedButton5Click();

    QWidget *Dt() const;
    QStatusBar *statusBar() const;
    bool designerOpened() const { return m_designerOpened; }
    // The cell the course grid's colour rule paints (invalid: the grid's own colour).
    QColor dersHucresi(int row, const QString &field) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupDataSets();
    void setupGrids();
    void bindToolWindow();
    bool granted(int right) const;
    void setCreditsEnabled(bool enabled);
    void Rep01Changed();

    const std::unique_ptr<Ui::TDerTan> ui;
    QPointer<data::Session> m_session;
    CellDelegate *m_dersCells;
    CellDelegate *m_subeCells;
    HoverLabels *m_hover;
    bool m_designerOpened = false;
    bool m_dtPlaced = false;
    int m_bolUser = -1;
};

} // namespace zirud
