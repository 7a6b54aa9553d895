/*
 * Builds a modal logon form (user, hidden password, editable alias combo) and drives a Session's
 * logon through it. execute fills the combo with the service file's aliases and starts from the
 * last typed user name and last connected alias, falling back to the session's own values. It then
 * loops: ask gets the three values, either from the form or from a prompter set in its place, and
 * execute copies them into the session and calls logon. The password is cleared from the form
 * after every prompt.
 */
#include "LogonDialog.h"

#include "Dialogs.h"
#include "Session.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace data {

LogonDialog::LogonDialog(QWidget *parent)
    : QDialog(parent)
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_alias(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Oturum Aç"));
    m_user->setObjectName(QStringLiteral("userEdit"));
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_alias->setObjectName(QStringLiteral("aliasCombo"));
    m_alias->setEditable(true);
    // NoInsert keeps typed text out of the list; ask reads the alias from currentText, so a typed
    // name still counts.
    m_alias->setInsertPolicy(QComboBox::NoInsert);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), m_user);
    form->addRow(QStringLiteral("Şifre"), m_password);
    form->addRow(QStringLiteral("Veritabanı"), m_alias);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

LogonDialog::~LogonDialog() = default;

bool LogonDialog::ask(QString &user, QString &password, QString &alias)
{
    // With a prompter set, the form is neither filled nor shown.
    if (m_prompter)
        return m_prompter(user, password, alias);
    m_user->setText(user);
    m_password->clear();
    m_alias->setCurrentText(alias);
    (user.isEmpty() ? m_user : m_password)->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    if (ok) {
        user = m_user->text().trimmed();
        password = m_password->text();
        alias = m_alias->currentText().trimmed();
    }
    // Cleared after accepted prompts too, so the password never stays in the widget between
    // attempts.
    m_password->clear();
    return ok;
}

bool LogonDialog::execute(Session &session)
{
    m_alias->clear();
    m_alias->addItems(ServiceFile::aliases());

    QString user = m_lastUser.isEmpty() ? session.logonUsername() : m_lastUser;
    QString alias = m_lastAlias.isEmpty() ? session.logonDatabase() : m_lastAlias;
    if (alias.isEmpty() && m_alias->count() > 0)
        alias = m_alias->itemText(0); // the first known database until the user picks another
    // The alias before anything is typed; it is restored when logon reports the typed alias as
    // unknown.
    const QString knownAlias = alias;
    // Runs m_retries + 1 times: retries 2 gives three prompts, and the default 0 gives one.
    for (int attempt = 0; attempt <= m_retries; ++attempt) {
        QString password;
        if (!ask(user, password, alias))
            return false;
        // Stored before logon, so a failed attempt still pre-fills the name next time.
        m_lastUser = user;
        session.setLogonUsername(user);
        session.setLogonPassword(password);
        session.setLogonDatabase(alias);
        if (session.logon()) {
            m_lastAlias = alias; // kept only once it has connected
            return true;
        }
        // What was typed into the alias box is offered again only when it named a database:
        // a password typed there by mistake is forgotten at once.
        if (session.lastLogonError() == Session::LogonError::UnknownAlias) {
            alias = knownAlias;
            session.setLogonDatabase(knownAlias);
        }
        // An empty error text shows no dialog, and the loop goes on to the next prompt.
        const QString text = session.lastErrorText();
        if (!text.isEmpty())
            ui::dialogs().error(text);
    }
    // Every attempt failed; the session keeps the last values tried.
    return false;
}

} // namespace data
