#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QFontComboBox;
class QSpinBox;
class QTextCharFormat;
class QTextEdit;

// The format bar of the text and signature editors: font, size, bold, italic, underline and
// paragraph alignment of the current text (the selection, or with none the editor's text to
// come). The alignment buttons keep their alignment apart from their rights tags.
namespace dazevud {

struct BicimDugmeleri
{
    QFontComboBox *FontName = nullptr;
    QSpinBox *FontSize = nullptr;
    QAbstractButton *BoldBtn = nullptr;
    QAbstractButton *ItalicBtn = nullptr;
    QAbstractButton *UnderlineBtn = nullptr;
    QAbstractButton *LeftBtn = nullptr;
    QAbstractButton *CenterBtn = nullptr;
    QAbstractButton *RightBtn = nullptr;

    // The buttons of an editor's form, which carry these names.
    template<class Form>
    static BicimDugmeleri of(const Form &ui)
    {
        return {ui.FontName,     ui.FontSize, ui.BoldBtn,   ui.ItalicBtn,
                ui.UnderlineBtn, ui.LeftBtn,  ui.CenterBtn, ui.RightBtn};
    }
};

// Paragraph alignment by the codes of the alignment buttons: 0 left, 1 right, 2 centre.
int hizalamaKodu(Qt::Alignment alignment);
Qt::Alignment hizalama(int kod);

class BicimCubugu : public QObject
{
    Q_OBJECT
public:
    BicimCubugu(const BicimDugmeleri &dugmeler, QTextEdit *editor, QObject *parent);

    // The editor the bar acts on.
    QTextEdit *editor() const;
    // While the bar shows the current text's format its own events do nothing.
    bool guncelleniyor() const { return m_guncelleniyor; }

    void FontNameChange();
    void FontSizeChange();
    void BoldBtnClick();
    void ItalicBtnClick();
    void UnderlineBtnClick();
    void AlignButtonClick(QAbstractButton *button);
    // Shows the current text's format on the bar (every caret move of the signature editor).
    void SelectionChange();
    // The editors' copy button: the whole text to the clipboard, the caret kept.
    void tumunuKopyala();

private:
    void uygula(const QTextCharFormat &format);

    BicimDugmeleri d;
    QPointer<QTextEdit> m_editor;
    bool m_guncelleniyor = false;
};

} // namespace dazevud
