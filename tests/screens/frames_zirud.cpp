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
    screens::FrameSurvey survey(QStringLiteral("Zirud"));
    if (!survey.logOn(&form1, form1.Ses))
        return 2;
    survey.recordMain(&form1);
    survey.openMenuItems(&form1, { QStringLiteral("Çıkış") });
    survey.openTheRest();
    return survey.print() ? 0 : 1;
}
