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
// a test's look with each message or question they record.
namespace testsupport {

class WatchedDialogs : public ui::ScriptedDialogs
{
public:
    // Called with each text once it is recorded, while the box would be up.
    std::function<void(const QString &text)> look;

    void information(const QString &text, const QString &title) override
    {
        ScriptedDialogs::information(text, title);
        seen(text);
    }
    void warning(const QString &text, const QString &title) override
    {
        ScriptedDialogs::warning(text, title);
        seen(text);
    }
    void error(const QString &text, const QString &title) override
    {
        ScriptedDialogs::error(text, title);
        seen(text);
    }
    bool question(const QString &text, const QString &title) override
    {
        const bool yes = ScriptedDialogs::question(text, title);
        seen(text);
        return yes;
    }

private:
    void seen(const QString &text)
    {
        if (look)
            look(text);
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
