/*
 * Swaps a box's palette Base brush for its Window brush while the box is read-only. It keeps the
 * active and inactive editing brushes as properties on the box and puts them back when the box
 * turns editable. An application-wide watcher calls show for every read-only change and every
 * polish of a line, spin, text or plain-text edit. The stored property doubles as the mark that
 * the box looks read-only, so repeated events change nothing.
 */
#include "ReadOnlyLook.h"

#include "AppWatcher.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

// The editing background a box had before it became read-only.
const char *const EditingBase = "belvokEditingBase";
const char *const EditingBaseInactive = "belvokEditingBaseInactive";

bool isReadOnly(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->isReadOnly();
    if (const auto *e = qobject_cast<const QAbstractSpinBox *>(w))
        return e->isReadOnly();
    if (const auto *e = qobject_cast<const QTextEdit *>(w))
        return e->isReadOnly();
    if (const auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return e->isReadOnly();
    return false;
}

bool isBox(const QObject *o)
{
    return qobject_cast<const QLineEdit *>(o) || qobject_cast<const QAbstractSpinBox *>(o)
        || qobject_cast<const QTextEdit *>(o) || qobject_cast<const QPlainTextEdit *>(o);
}

void show(QWidget *box)
{
    const bool marked = box->property(EditingBase).isValid();
    const bool readOnly = isReadOnly(box);
    // Mark and state agree, so a second polish or a repeated change does nothing, and the stored
    // editing brushes are never overwritten by the window colour.
    if (readOnly == marked)
        return;
    QPalette p = box->palette();
    if (readOnly) {
        box->setProperty(EditingBase, p.brush(QPalette::Active, QPalette::Base));
        box->setProperty(EditingBaseInactive, p.brush(QPalette::Inactive, QPalette::Base));
        // Only the active and inactive groups change; the disabled group keeps its own Base.
        for (const auto group : { QPalette::Active, QPalette::Inactive })
            p.setBrush(group, QPalette::Base, p.brush(group, QPalette::Window));
    } else {
        p.setBrush(QPalette::Active, QPalette::Base, box->property(EditingBase).value<QBrush>());
        p.setBrush(QPalette::Inactive, QPalette::Base,
                   box->property(EditingBaseInactive).value<QBrush>());
        // Clearing the properties also clears the mark that looksReadOnly reads.
        box->setProperty(EditingBase, QVariant());
        box->setProperty(EditingBaseInactive, QVariant());
    }
    box->setPalette(p);
}

} // namespace

void installReadOnlyLook(QApplication &app)
{
    // Boxes made read-only before they were shown are seen at their polish.
    watchApplication(app, QStringLiteral("ReadOnlyLook"), [](QObject *watched, QEvent *event) {
        if ((event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::Polish)
            && isBox(watched))
            show(static_cast<QWidget *>(watched));
    });
}

// The mark is set just while show has the Window brush in place of the editing one.
bool looksReadOnly(const QWidget *box)
{
    return box->property(EditingBase).isValid();
}

} // namespace ui
