// Dazevud's entry point: create the windows once, the main window first, and run.
#include "Windows.h"
#include "main.h"

#include "AppInit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("Dazevud"));
    dazevud::TForm1 form1;
    dazevud::createWindows(form1);
    form1.show();
    return app.exec();
}
