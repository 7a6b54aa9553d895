// Zezud's windows under a window manager: see FrameSurvey.h.
#include "FrameSurvey.h"

#include "AppInit.h"
#include "BolMes.h"
#include "UnvMes.h"
#include "Unit2.h"
#include "fakmes.h"
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("Zezud"));
    zezud::TForm1 form1;
    zezud::TUnvMes unvMes(form1.Ses, form1.Sec, &form1);
    zezud::Tfakmes fakmes(form1.Ses, form1.Sec, &form1);
    zezud::TBolMes bolMes(form1.Ses, form1.Sec, &form1);
    zezud::TForm2 form2(&form1);
    form1.setWindows(&unvMes, &fakmes, &bolMes, &form2);
    return screens::FrameSurvey(QStringLiteral("Zezud")).run(&form1, form1.Ses);
}
