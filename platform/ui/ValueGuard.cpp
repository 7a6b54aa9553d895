#include "ValueGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QProxyStyle>

namespace ui {

namespace {

const char *const SpinEdit = "spinEdit";
// A combo box's count of rows until a window sets its own (Qt's default), and the suite's.
const int QtListRows = 10;
const int ListRows = 8;

// Drop-down lists open below their box with at most maxVisibleItems rows; the styles that
// open a non-editable box's list over it as high as its items (Fusion among them) ignore the
// count.
class DropDownStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

bool holdsFocus(const QWidget *w)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// A number box, not a date box.
bool isNumberBox(const QObject *o)
{
    return qobject_cast<const QAbstractSpinBox *>(o) && !qobject_cast<const QDateTimeEdit *>(o);
}

bool isStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
        || key == Qt::Key_PageDown;
}

class Guard : public QObject
{
public:
    explicit Guard(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("ValueGuard"));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            polish(watched);
            return false;
        case QEvent::Wheel:
            return wheel(watched, event);
        case QEvent::KeyPress:
            return key(watched, static_cast<QKeyEvent *>(event));
        default:
            return false;
        }
    }

private:
    static void polish(QObject *watched)
    {
        if (auto *box = qobject_cast<QAbstractSpinBox *>(watched)) {
            if (box->focusPolicy() == Qt::WheelFocus)
                box->setFocusPolicy(Qt::StrongFocus);
            if (isNumberBox(box) && !isSpinEdit(box))
                box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        } else if (auto *combo = qobject_cast<QComboBox *>(watched)) {
            if (combo->focusPolicy() == Qt::WheelFocus)
                combo->setFocusPolicy(Qt::StrongFocus);
            if (combo->maxVisibleItems() == QtListRows)
                combo->setMaxVisibleItems(ListRows);
        }
    }

    // Ignored and kept from the box, the wheel goes on to the widgets that hold it.
    static bool wheel(QObject *watched, QEvent *event)
    {
        if (!qobject_cast<QAbstractSpinBox *>(watched) && !qobject_cast<QComboBox *>(watched))
            return false;
        const auto *box = static_cast<QWidget *>(watched);
        if (isNumberBox(box) && isSpinEdit(box) && holdsFocus(box))
            return false;
        event->ignore();
        return true;
    }

    static bool key(QObject *watched, QKeyEvent *event)
    {
        if (!isStepKey(event->key()) || !isNumberBox(watched)
            || isSpinEdit(static_cast<QWidget *>(watched)))
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void installValueGuard(QApplication &app)
{
    if (app.findChild<QObject *>(QStringLiteral("ValueGuard"), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new Guard(&app));
    if (!dynamic_cast<DropDownStyle *>(QApplication::style()))
        QApplication::setStyle(new DropDownStyle(QApplication::style()->name()));
}

bool isSpinEdit(const QWidget *box)
{
    return box->property(SpinEdit).toBool();
}

} // namespace ui
