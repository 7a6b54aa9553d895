// Kedrun's entry point. StudentDesk starts it with the student's arguments (no shell) and
// hands it the database account's password in the environment, never on the command line.
#include "KedrunRules.h"
#include "Unit5.h"

#include "AppInit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Taken first, before any thread runs that might read the environment meanwhile.
    const QString password = kedrun::takeAccountPassword();
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("Kedrun"));
    kedrun::TForm1 form1;
    QObject::connect(&form1, &kedrun::TForm1::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form1.FormCreate(app.arguments().mid(1), password);
    if (form1.isEnding())
        return 0;
    form1.show();
    return app.exec();
}
