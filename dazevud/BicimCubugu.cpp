/*
 * Ties a set of format widgets to one QTextEdit. A change on the bar builds a QTextCharFormat that
 * carries only the changed property and merges it into the editor's current format.
 * SelectionChange goes the other way: it reads the current format and alignment back into the
 * widgets. While it runs, m_guncelleniyor is set, so the signals its own setValue and setEditText
 * calls raise do not write back to the editor. The three alignment buttons sit in one exclusive
 * group, and each holds its code in a dynamic property that hizalama maps to a Qt alignment.
 */
#include "BicimCubugu.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontComboBox>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTextEdit>

namespace dazevud {

namespace {
// Name of the dynamic property that holds each alignment button's code (0, 1 or 2);
// AlignButtonClick reads it back from whichever button was clicked.
const char *const hizalamaOzelligi = "hizalama";
}

// Right is tested before centre, so AlignRight|AlignHCenter gives 1. AlignLeft, AlignJustify or no
// horizontal flag all give 0.
int hizalamaKodu(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return 1;
    if (alignment & Qt::AlignHCenter)
        return 2;
    return 0;
}

// The inverse of hizalamaKodu. Any code other than 1 or 2, such as 5 or -1, gives left.
Qt::Alignment hizalama(int kod)
{
    switch (kod) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

BicimCubugu::BicimCubugu(const BicimDugmeleri &dugmeler, QTextEdit *editor, QObject *parent)
    : QObject(parent)
    , d(dugmeler)
    , m_editor(editor)
{
    d.LeftBtn->setProperty(hizalamaOzelligi, 0);
    d.RightBtn->setProperty(hizalamaOzelligi, 1);
    d.CenterBtn->setProperty(hizalamaOzelligi, 2);
    // The exclusive group unchecks the other two buttons, so SelectionChange only has to check the
    // button that matches.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QAbstractButton *b : {d.LeftBtn, d.CenterBtn, d.RightBtn}) {
        b->setCheckable(true);
        group->addButton(b);
    }
    d.CenterBtn->setChecked(true);
    // The starting font and size are set before the connects below, so they fill the bar without
    // changing the editor's text.
    d.FontName->setEditText(QStringLiteral("Weidemann Bk BT"));
    d.FontSize->setValue(8);

    connect(d.FontName, &QFontComboBox::currentFontChanged, this, &BicimCubugu::FontNameChange);
    connect(d.FontSize, &QSpinBox::valueChanged, this, &BicimCubugu::FontSizeChange);
    connect(d.BoldBtn, &QAbstractButton::clicked, this, &BicimCubugu::BoldBtnClick);
    connect(d.ItalicBtn, &QAbstractButton::clicked, this, &BicimCubugu::ItalicBtnClick);
    connect(d.UnderlineBtn, &QAbstractButton::clicked, this, &BicimCubugu::UnderlineBtnClick);
    connect(group, &QButtonGroup::buttonClicked, this, &BicimCubugu::AlignButtonClick);
}

QTextEdit *BicimCubugu::editor() const
{
    return m_editor;
}

void BicimCubugu::tumunuKopyala()
{
    if (!m_editor)
        return;
    // selectAll moves the caret and selection; restoring the saved cursor puts both back after the
    // copy.
    const QTextCursor kept = m_editor->textCursor();
    m_editor->selectAll();
    m_editor->copy();
    m_editor->setTextCursor(kept);
}

void BicimCubugu::uygula(const QTextCharFormat &format)
{
    if (!m_editor)
        return;
    // A merge sets only the properties the format carries, so a bold-only format leaves font and
    // size alone. It acts on the selection, or with none on the text typed next; setFocus returns
    // the caret to the editor.
    m_editor->mergeCurrentCharFormat(format);
    m_editor->setFocus();
}

void BicimCubugu::FontNameChange()
{
    if (m_guncelleniyor)
        return;
    const QString name = d.FontName->currentText();
    if (name.isEmpty())
        return;
    QTextCharFormat f;
    f.setFontFamilies({name});
    uygula(f);
}

void BicimCubugu::FontSizeChange()
{
    // A size of 0 or below is never applied.
    if (m_guncelleniyor || d.FontSize->value() <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(d.FontSize->value());
    uygula(f);
}

void BicimCubugu::BoldBtnClick()
{
    if (m_guncelleniyor)
        return;
    QTextCharFormat f;
    // isChecked is read after the click has toggled the button, so it already holds the new state.
    f.setFontWeight(d.BoldBtn->isChecked() ? QFont::Bold : QFont::Normal);
    uygula(f);
}

void BicimCubugu::ItalicBtnClick()
{
    if (m_guncelleniyor)
        return;
    QTextCharFormat f;
    f.setFontItalic(d.ItalicBtn->isChecked());
    uygula(f);
}

void BicimCubugu::UnderlineBtnClick()
{
    if (m_guncelleniyor)
        return;
    QTextCharFormat f;
    f.setFontUnderline(d.UnderlineBtn->isChecked());
    uygula(f);
}

void BicimCubugu::AlignButtonClick(QAbstractButton *button)
{
    if (m_guncelleniyor || !m_editor)
        return;
    m_editor->setAlignment(hizalama(button->property(hizalamaOzelligi).toInt()));
    m_editor->setFocus();
}

void BicimCubugu::SelectionChange()
{
    if (!m_editor)
        return;
    // The rollback sets m_guncelleniyor back to false on every way out, including the early
    // branches below.
    QScopedValueRollback<bool> guard(m_guncelleniyor, true);
    const QTextCharFormat f = m_editor->currentCharFormat();
    // DemiBold and heavier weights show as bold.
    d.BoldBtn->setChecked(f.fontWeight() >= QFont::DemiBold);
    d.ItalicBtn->setChecked(f.fontItalic());
    d.UnderlineBtn->setChecked(f.fontUnderline());
    // A point size of 0 means the format sets none, so the spin box keeps its value.
    if (f.fontPointSize() > 0)
        d.FontSize->setValue(qRound(f.fontPointSize()));
    const QString family = f.fontFamilies().toStringList().value(0);
    if (!family.isEmpty())
        d.FontName->setEditText(family);
    switch (hizalamaKodu(m_editor->alignment())) {
    case 1:
        d.RightBtn->setChecked(true);
        break;
    case 2:
        d.CenterBtn->setChecked(true);
        break;
    default:
        d.LeftBtn->setChecked(true);
        break;
    }
}

} // namespace dazevud
