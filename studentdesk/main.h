#pragma once

#include "ShellMainWindow.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TForm1;
}

namespace studentdesk {

class TForm8;

// StudentDesk's main window: the session panel, the rights component and the menu that
// opens the desk's windows.
class TForm1 : public shell::ShellMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's rights catalogue (line n = right n).
    static QStringList rightsCatalogue();

    // The windows the program creates at start-up and hands to the main window.
    QPointer<TForm8> Form8;

    QAction *OgrenciMenu() const;

protected:
    shell::ChangePasswordForm *passwordForm() const override;

private:
    const std::unique_ptr<Ui::TForm1> ui;
};

} // namespace studentdesk
