/*
 * A signature editor: a rich-text editor with a formatting bar, and a width box, both bound by
 * bagla to fields of a data set row. Cursor and selection changes keep the formatting bar's state
 * in step with the editor. The buttons copy everything, paste or close the window.
 */
#include "imza01.h"
#include "ui_imza01.h"

#include "BicimCubugu.h"
#include "Belgeler.h"
#include "Binders.h"
#include "OndalikKutu.h"
#include "RichTextBinder.h"

#include <QStyle>
#include <QTextEdit>

namespace dazevud {

TForm2::TForm2(QWidget *parent)
    : ui::Form(parent)
    , ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    yaziTipleriniKur();
    ui->a2->setFont(QFont(QStringLiteral("Weidemann Bk BT"), 10));
    // The formatting bar acts on a2 and takes its buttons from the form's generated widgets.
    m_bicim = new BicimCubugu(BicimDugmeleri::of(*ui), ui->a2, this);
    connect(ui->a2, &QTextEdit::cursorPositionChanged, this, &TForm2::SelectionChange);
    connect(ui->a2, &QTextEdit::selectionChanged, this, &TForm2::SelectionChange);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TForm2::SpeedButton4Click);
    connect(ui->SpeedButton5, &QToolButton::clicked, this, &TForm2::SpeedButton5Click);
    ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The signature is typed at once, as the editor keeps the focus after every format action.
    setFocusOnShow(ui->a2);
    resize(qMax(width(), sizeHint().width()), height());
}

TForm2::~TForm2() = default;

QTextEdit *TForm2::a2() const
{
    return ui->a2;
}

OndalikKutu *TForm2::Yr() const
{
    return ui->Yr;
}

void TForm2::bagla(data::DataSet *dip, const QString &imzaAlani, const QString &genislikAlani)
{
    // Rebinding deletes the previous binders first. The QPointer members read null once a binder
    // has been destroyed, so deleting them again does nothing.
    delete m_imza;
    delete m_genislik;
    m_imza = data::bindRichText(ui->a2, dip, imzaAlani);
    m_genislik = data::bindDoubleSpinBox(ui->Yr, dip, genislikAlani);
}

void TForm2::SelectionChange()
{
    m_bicim->SelectionChange();
}

void TForm2::SpeedButton5Click()
{
    m_bicim->tumunuKopyala();
}

void TForm2::SpeedButton4Click()
{
    ui->a2->paste();
}

void TForm2::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

} // namespace dazevud
