// Dazevud's windows under a window manager: see FrameSurvey.h. Each document type in turn,
// in the year that holds the demo diplomas and honour certificates.
#include "FrameSurvey.h"

#include "AppInit.h"
#include "Windows.h"
#include "main.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::initApplication(app, QStringLiteral("Dazevud"));
    dazevud::TForm1 form1;
    dazevud::createWindows(form1);
    screens::FrameSurvey survey(QStringLiteral("Dazevud"));
    form1.YLL()->setValue(qEnvironmentVariableIntValue("BELVOK_SURVEY_YEAR"));
    form1.tip()->setCurrentIndex(0);
    if (!survey.logOn(&form1, form1.Ses))
        return 2;
    survey.recordMain(&form1);
    survey.openMenuItems(&form1, { QStringLiteral("Çıkış") });
    form1.tip()->setCurrentIndex(2);
    survey.open(QStringLiteral("Onur"), [&form1] { form1.OnurBelgesiYazdr1Click(); });
    survey.openTheRest();
    return survey.print() ? 0 : 1;
}
