/*
 * Creates the grading windows under the main window and registers the menu openers that set them
 * up and show them.
 */
#include "GradeWindows.h"

#include "DanAta02.h"
#include "DersKayitForm.h"
#include "SecClient.h"
#include "TekDers02.h"
#include "main.h"

namespace studentdesk {

GradeWindows registerGradeWindows(TForm1 &main)
{
    GradeWindows w;
    w.DersKayit = new TDersKayit(&main);
    w.Form3 = new TForm3(&main);
    w.Form4 = new TForm4(&main);

    TForm4 *form4 = w.Form4;
    const struct
    {
        const char *action;
        int tip;
    } exams[] = { { "TekDers", 1 }, { "StajNot", 2 }, { "EkSinav1", 3 }, { "EkSinav2", 4 }, { "EdoNot", 5 } };
    for (const auto &e : exams) {
        // Copying tip gives each lambda its own value. One TForm4 serves all five actions, so the
        // exam type is set again before every exec.
        const int tip = e.tip;
        main.setOpener(QLatin1String(e.action), [&main, form4, tip] {
            form4->Sc->setSecurity(main.Sec);
            form4->SinavTipi = tip;
            form4->exec();
        });
    }
    TForm3 *form3 = w.Form3;
    main.setOpener(QStringLiteral("DanismanAtama"), [&main, form3] {
        form3->Sc->setSecurity(main.Sec);
        form3->exec();
    });
    return w;
}

} // namespace studentdesk
