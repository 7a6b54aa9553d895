#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

// Every message box, Yes/No question, input box and file dialog of the suite goes through
// this seam. The program uses real dialogs; tests install ScriptedDialogs, which records the
// exact texts and answers from a script.
namespace ui {

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual void information(const QString &text, const QString &title = QString());
    virtual void warning(const QString &text, const QString &title = QString());
    virtual void error(const QString &text, const QString &title = QString());
    // Yes/No question; true for Yes.
    virtual bool question(const QString &text, const QString &title = QString());
    // Returns false when cancelled.
    virtual bool inputText(const QString &title, const QString &label, QString &value);
    virtual QString openFileName(const QString &title, const QString &filter = QString(),
                                 const QString &dir = QString());
    virtual QString saveFileName(const QString &title, const QString &filter = QString(),
                                 const QString &dir = QString());

    static Dialogs &instance();
    // Takes ownership; nullptr restores the real dialogs.
    static void install(std::unique_ptr<Dialogs> dialogs);

    // The title of a box shown without one of its own: the program's name as the office
    // knows it ("StudentDesk"), not the executable's file name.
    static void setProgramName(const QString &name);
    static QString defaultTitle();

protected:
    static QWidget *parentWidget();
};

inline Dialogs &dialogs() { return Dialogs::instance(); }

// Records every text shown and answers from queues (default: Yes, cancel, empty file name).
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString kind; // "information", "warning", "error", "question", "input", "open", "save"
        QString text;
        QString title;
    };
    QList<Shown> shown;
    QList<bool> answers;     // consumed by question()
    QStringList inputs;      // consumed by inputText(); an empty queue cancels
    QStringList fileNames;   // consumed by openFileName()/saveFileName()
    bool defaultAnswer = true;

    void information(const QString &text, const QString &title) override;
    void warning(const QString &text, const QString &title) override;
    void error(const QString &text, const QString &title) override;
    bool question(const QString &text, const QString &title) override;
    bool inputText(const QString &title, const QString &label, QString &value) override;
    QString openFileName(const QString &title, const QString &filter,
                         const QString &dir) override;
    QString saveFileName(const QString &title, const QString &filter,
                         const QString &dir) override;

    QStringList texts() const;          // every text shown, in order
    QString lastText() const;
    void clear() { shown.clear(); }
};

// Installs ScriptedDialogs for a scope (a test) and restores the real dialogs afterwards.
class ScriptedDialogsScope
{
public:
    ScriptedDialogsScope();
    ~ScriptedDialogsScope();
    ScriptedDialogs &operator*() { return *m_dialogs; }
    ScriptedDialogs *operator->() { return m_dialogs; }

private:
    ScriptedDialogs *m_dialogs;
};

} // namespace ui
