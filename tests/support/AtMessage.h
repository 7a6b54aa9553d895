#pragma once

#include "Dialogs.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <functional>

// What a window shows at the moment a message box comes up over it: the scripted dialogs call
// a test's look before they record each message.
namespace testsupport {

class WatchedDialogs : public ui::ScriptedDialogs
{
public:
    std::function<void(const QString &text)> look;

    void information(const QString &text, const QString &title) override
    {
        if (look)
            look(text);
        ScriptedDialogs::information(text, title);
    }
    void warning(const QString &text, const QString &title) override
    {
        if (look)
            look(text);
        ScriptedDialogs::warning(text, title);
    }
    void error(const QString &text, const QString &title) override
    {
        if (look)
            look(text);
        ScriptedDialogs::error(text, title);
    }
};

// Installs WatchedDialogs for a scope and restores the real dialogs afterwards.
class WatchedDialogsScope
{
public:
    WatchedDialogsScope()
    {
        auto d = std::make_unique<WatchedDialogs>();
        m_dialogs = d.get();
        ui::Dialogs::install(std::move(d));
    }
    ~WatchedDialogsScope() { ui::Dialogs::install(nullptr); }
    WatchedDialogs *operator->() { return m_dialogs; }

private:
    WatchedDialogs *m_dialogs;
};

// Every text the window's boxes, labels and grids hold, its tool windows' too.
inline QStringList shownTexts(const QWidget *window)
{
    QStringList out;
    for (const QLineEdit *e : window->findChildren<QLineEdit *>())
        out << e->text();
    for (const QPlainTextEdit *e : window->findChildren<QPlainTextEdit *>())
        out << e->toPlainText();
    for (const QTextEdit *e : window->findChildren<QTextEdit *>())
        out << e->toPlainText();
    for (const QLabel *l : window->findChildren<QLabel *>())
        out << l->text();
    for (const QComboBox *c : window->findChildren<QComboBox *>())
        out << c->currentText();
    for (const QTableView *grid : window->findChildren<QTableView *>()) {
        const QAbstractItemModel *m = grid->model();
        for (int r = 0; m && r < m->rowCount(); ++r) {
            for (int c = 0; c < m->columnCount(); ++c)
                out << m->index(r, c).data().toString();
        }
    }
    out.removeAll(QString());
    return out;
}

// The texts among them that hold any of the given values.
inline QStringList textsHolding(const QWidget *window, const QStringList &values)
{
    QStringList found;
    for (const QString &t : shownTexts(window)) {
        for (const QString &v : values) {
            if (t.contains(v))
                found << t;
        }
    }
    return found;
}

} // namespace testsupport
