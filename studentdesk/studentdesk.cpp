// StudentDesk's entry point: create the windows once, the main window first, and run.
#include "Belge101.h"
#include "Unit8.h"
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    studentdesk::TForm1 form1;
    studentdesk::TForm8 form8(&form1);
    form1.Form8 = &form8;
    studentdesk::registerBelge1(form1);
    form1.show();
    return app.exec();
}
