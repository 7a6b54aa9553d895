/*
 * Keeps one replaceable Dialogs object in a function-local static, created on first use as the
 * real Qt implementation. The real methods parent their boxes on the active window. Without a
 * QApplication, they send message texts to qWarning instead of showing a box. ScriptedDialogs
 * records each call and answers from queues consumed front first, and ScriptedDialogsScope swaps
 * one in for its lifetime.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {
// Holds the installed implementation; install() destroys the previous one, so a reference from
// instance() must not outlive an install.
std::unique_ptr<Dialogs> &current()
{
    static std::unique_ptr<Dialogs> d = std::make_unique<Dialogs>();
    return d;
}

QString &programName()
{
    static QString name;
    return name;
}

QString titleOr(const QString &title)
{
    return title.isEmpty() ? Dialogs::defaultTitle() : title;
}
} // namespace

QWidget *Dialogs::parentWidget()
{
    // Null when no window of the program is active; the box then opens as a top-level window.
    return QApplication::activeWindow();
}

// Without a widget application (command-line tools, benchmarks) messages go to stderr.
static bool noWidgets(const QString &text)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    qWarning("%s", qPrintable(text));
    return true;
}

void Dialogs::information(const QString &text, const QString &title)
{
    if (noWidgets(text))
        return;
    QMessageBox::information(parentWidget(), titleOr(title), text);
}

void Dialogs::warning(const QString &text, const QString &title)
{
    if (noWidgets(text))
        return;
    QMessageBox::warning(parentWidget(), titleOr(title), text);
}

void Dialogs::error(const QString &text, const QString &title)
{
    if (noWidgets(text))
        return;
    QMessageBox::critical(parentWidget(), titleOr(title), text);
}

bool Dialogs::question(const QString &text, const QString &title)
{
    // Without widgets the question counts as No.
    if (noWidgets(text))
        return false;
    // Enter answers Yes, as the office's confirmations always have.
    return QMessageBox::question(parentWidget(), titleOr(title), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

bool Dialogs::inputText(const QString &title, const QString &label, QString &value)
{
    bool ok = false;
    const QString v = QInputDialog::getText(parentWidget(), titleOr(title), label,
                                            QLineEdit::Normal, value, &ok);
    // On cancel `value` keeps what the caller passed, which was also the box's initial text.
    if (ok)
        value = v;
    return ok;
}

QString Dialogs::openFileName(const QString &title, const QString &filter, const QString &dir)
{
    // Returns an empty string when the user cancels; the title is passed as given, with no
    // fallback to defaultTitle().
    return QFileDialog::getOpenFileName(parentWidget(), title, dir, filter);
}

QString Dialogs::saveFileName(const QString &title, const QString &filter, const QString &dir)
{
    return QFileDialog::getSaveFileName(parentWidget(), title, dir, filter);
}

void Dialogs::setProgramName(const QString &name)
{
    programName() = name;
}

QString Dialogs::defaultTitle()
{
    // Example: before setProgramName, or after setting it to an empty name, the name set on
    // QCoreApplication is used.
    return programName().isEmpty() ? QCoreApplication::applicationName() : programName();
}

Dialogs &Dialogs::instance()
{
    return *current();
}

void Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    // Null installs a fresh real Dialogs rather than leaving the pointer empty, so instance()
    // always has an object to return.
    current() = dialogs ? std::move(dialogs) : std::make_unique<Dialogs>();
}

void ScriptedDialogs::information(const QString &text, const QString &title)
{
    shown.append({ QStringLiteral("information"), text, title });
}

void ScriptedDialogs::warning(const QString &text, const QString &title)
{
    shown.append({ QStringLiteral("warning"), text, title });
}

void ScriptedDialogs::error(const QString &text, const QString &title)
{
    shown.append({ QStringLiteral("error"), text, title });
}

bool ScriptedDialogs::question(const QString &text, const QString &title)
{
    shown.append({ QStringLiteral("question"), text, title });
    // Example: with answers {false}, the first question gets No and each later one gets
    // defaultAnswer.
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

bool ScriptedDialogs::inputText(const QString &title, const QString &label, QString &value)
{
    // The label is recorded as the text, so tests match input prompts by label.
    shown.append({ QStringLiteral("input"), label, title });
    if (inputs.isEmpty())
        return false;
    value = inputs.takeFirst();
    return true;
}

QString ScriptedDialogs::openFileName(const QString &title, const QString &, const QString &)
{
    shown.append({ QStringLiteral("open"), QString(), title });
    // Open and save share the fileNames queue; the filter and directory are not recorded.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString ScriptedDialogs::saveFileName(const QString &title, const QString &, const QString &)
{
    shown.append({ QStringLiteral("save"), QString(), title });
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto &s : shown)
        out.append(s.text);
    return out;
}

QString ScriptedDialogs::lastText() const
{
    return shown.isEmpty() ? QString() : shown.last().text;
}

ScriptedDialogsScope::ScriptedDialogsScope()
{
    auto d = std::make_unique<ScriptedDialogs>();
    // Kept as a raw pointer before ownership moves to install(); it stays valid until the next
    // install replaces the object.
    m_dialogs = d.get();
    Dialogs::install(std::move(d));
}

ScriptedDialogsScope::~ScriptedDialogsScope()
{
    Dialogs::install(nullptr);
}

} // namespace ui
