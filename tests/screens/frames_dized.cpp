// Dized's windows under a window manager: see FrameSurvey.h.
#include "FrameSurvey.h"

#include "AppInit.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "bolNotBel01.h"
#include "main.h"
#include "sube.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("Dized"));
    dized::TForm1 Form1;
    dized::TBolNotBel BolNotBel(&Form1);
    dized::TForm2 Form2(&Form1);
    dized::TForm3 Form3(&Form1);
    dized::TForm4 Form4(&Form1);
    dized::TForm5 Form5(&Form1);
    dized::TForm6 Form6(&Form1);
    Form1.setWindows(&BolNotBel, &Form2, &Form3, &Form4, &Form5, &Form6);
    return screens::FrameSurvey(QStringLiteral("Dized")).run(&Form1, Form1.Ses);
}
