#pragma once

#include "Form.h"

#include <QPointer>
#include <memory>

class QTextEdit;

namespace Ui {
class TForm2;
}

namespace data {
class DataSet;
class DoubleSpinBoxBinder;
class RichTextBinder;
}

namespace dazevud {

class BicimCubugu;
class OndalikKutu;

// "Dazevud İmza": one signature block of the text row and its printed width. The button that
// opens it chooses the fields; the row is posted with the texts window's navigator.
class TForm2 : public ui::Form
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    QTextEdit *a2() const;
    OndalikKutu *Yr() const;
    BicimCubugu *bicim() const { return m_bicim; }

    // Binds the editor and the width box to the fields of the row.
    void bagla(data::DataSet *dip, const QString &imzaAlani, const QString &genislikAlani);

    void SelectionChange();
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton5Click();

private:
    const std::unique_ptr<Ui::TForm2> ui;
    BicimCubugu *m_bicim;
    QPointer<data::RichTextBinder> m_imza;
    QPointer<data::DoubleSpinBoxBinder> m_genislik;
};

} // namespace dazevud
