// Annexer's entry point: the application title, the one window, the event loop.
#include "main.h"

#include "AppInit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("Annexer"));
    QApplication::setApplicationName(QStringLiteral("Annexer"));
    annexer::TForm1 form1;
    form1.show();
    return app.exec();
}
