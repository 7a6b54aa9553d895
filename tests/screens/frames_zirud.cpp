// Zirud's windows under a window manager: see FrameSurvey.h.
#include "FrameSurvey.h"

#include "AppInit.h"
#include "Windows.h"
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("Zirud"));
    zirud::TForm1 form1;
    zirud::createWindows(form1);
    return screens::FrameSurvey(QStringLiteral("Zirud")).run(&form1, form1.Ses);
}
