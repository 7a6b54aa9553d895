#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;

namespace data {

class Session;

// Asks for user name, password and database alias (the service file's aliases in the
// drop-down) and logs a session on, asking again after a failure while retries are left.
// The user name typed last and the alias that last connected are offered the next time; the
// password never is, and an alias that named no database is not kept.
class LogonDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int retries READ retries WRITE setRetries)
public:
    // Fills the three values (user name and alias pre-filled) and returns false on cancel.
    using Prompter = std::function<bool(QString &user, QString &password, QString &alias)>;

    explicit LogonDialog(QWidget *parent = nullptr);
    ~LogonDialog() override;

    int retries() const { return m_retries; }
    void setRetries(int retries) { m_retries = qMax(0, retries); }

    // Asks, fills the session's logon values and logs on; the session's error is shown after
    // each failure. Returns whether the session is connected.
    bool execute(Session &session);

    // Replaces the modal dialog (tests); nullptr restores it.
    void setPrompter(Prompter prompter) { m_prompter = std::move(prompter); }

    QString lastUserName() const { return m_lastUser; }
    QString lastAlias() const { return m_lastAlias; }

private:
    bool ask(QString &user, QString &password, QString &alias);

    QLineEdit *m_user;
    QLineEdit *m_password;
    QComboBox *m_alias;
    int m_retries = 0;
    Prompter m_prompter;
    QString m_lastUser;
    QString m_lastAlias;
};

} // namespace data
