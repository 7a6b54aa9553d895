// StudentDesk's windows under a window manager: see FrameSurvey.h.
#include "FrameSurvey.h"

#include "AppInit.h"
#include "Unit8.h"
#include "Windows.h"
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("StudentDesk"));
    studentdesk::TForm1 form1;
    studentdesk::TForm8 form8(&form1);
    form1.Form8 = &form8;
    studentdesk::createWindows(form1);
    return screens::FrameSurvey(QStringLiteral("StudentDesk")).run(&form1, form1.Ses);
}
