/*
 * Tests TSecClient, which applies a 64-position rights string from a TPrgSecurity to the tagged
 * children of a form. Each test builds a throwaway QWidget form and adds children carrying a "tag"
 * property. It links a rights component with setSecurity, calls setActive(true), and then checks
 * the enabled, hidden and read-only state of the children. The tagRule rows pin down the encoding:
 * the hundreds digit picks enable, show or read-only, and the rest picks the right. Other tests
 * cover children without the affected property, clients with no rights component, session lookup,
 * and re-application when MessageHub posts a message.
 */
#include "DataSet.h"
#include "MessageHub.h"
#include "Security.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace shell;

namespace {
// Builds a 64-character rights string of '0' and sets position n-1 to '1' for each right n, so
// rights are 1-based and n must lie in 1..64; for example, {4, 6} gives "0001010" followed by 57
// '0'.
QString rightsWith(std::initializer_list<int> granted)
{
    QString r(64, QLatin1Char('0'));
    for (int n : granted)
        r[n - 1] = QLatin1Char('1');
    return r;
}

// Creates a child of form as T, names it, and stores tag in the dynamic "tag" property that
// TSecClient reads; the form owns the object and deletes it at the end of the test.
template <typename T> T *tagged(QWidget *form, const char *name, int tag)
{
    auto *o = new T(form);
    o->setObjectName(QLatin1String(name));
    o->setProperty("tag", tag);
    return o;
}
} // namespace

class tst_SecClient : public QObject
{
    Q_OBJECT

private slots:
    // Each tag is mode*100 + right. Tag 5 is mode 0 (enable) with right 5, tag 105 is mode 1
    // (show), and tag 205 is mode 2 (read-only). A right of 0 (tag 100), a right of 65 (tag 165),
    // mode 3 (tag 305), tag 0 and a negative tag must all leave the starting state as it is.
    void tagRule_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("readOnly");
        // Starting state: enabled, visible (not hidden), editable.
        QTest::newRow("enabled, granted") << 5 << true << true << true << false;
        // A missing right only turns off the one property that its mode controls; the other two
        // keep their starting values.
        QTest::newRow("enabled, missing") << 5 << false << false << true << false;
        QTest::newRow("visible, granted") << 105 << true << true << true << false;
        QTest::newRow("visible, missing") << 105 << false << true << false << false;
        QTest::newRow("read-only, granted") << 205 << true << true << true << false;
        QTest::newRow("read-only, missing") << 205 << false << true << true << true;
        QTest::newRow("tag 100 untouched") << 100 << false << true << true << false;
        QTest::newRow("tag 300 untouched") << 300 << false << true << true << false;
        QTest::newRow("tag 165 untouched") << 165 << false << true << true << false;
        QTest::newRow("mode 3 untouched") << 305 << false << true << true << false;
        QTest::newRow("tag 0 untouched") << 0 << false << true << true << false;
        QTest::newRow("negative untouched") << -5 << false << true << true << false;
    }
    // Runs one tagRule row, with a QLineEdit and a QAction carrying the same tag, so both widgets
    // and actions are covered.
    void tagRule()
    {
        QFETCH(int, tag);
        QFETCH(bool, granted);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, readOnly);

        QWidget form;
        auto *edit = tagged<QLineEdit>(&form, "edit", tag);
        auto *action = tagged<QAction>(&form, "action", tag);
        TPrgSecurity sec;
        // The refused case grants only the neighbouring rights 4 and 6, so an off-by-one index
        // into the string would wrongly grant right 5.
        sec.setUserHak(granted ? rightsWith({ 5 }) : rightsWith({ 4, 6 }));
        TSecClient sc(&form);
        sc.setSecurity(&sec);
        sc.setActive(true);
        // setActive(true) applies the rights at once, yet Active() must read false straight
        // afterwards.
        QVERIFY(!sc.Active());

        QCOMPARE(edit->isEnabled(), enabled);
        QCOMPARE(!edit->isHidden(), visible);
        QCOMPARE(edit->isReadOnly(), readOnly);
        QCOMPARE(action->isEnabled(), enabled && visible); // a hidden action is also disabled
        QCOMPARE(action->isVisible(), visible);
    }

    // Children that lack the property a mode controls, or that are not widgets at all, must be
    // skipped without side effects.
    void componentsWithoutTheProperty()
    {
        QWidget form;
        // Mode 2 with right 3, which is not granted, but a QCheckBox has no readOnly property, so
        // it must stay enabled and shown.
        auto *check = tagged<QCheckBox>(&form, "check", 203); // no read-only property
        // A non-widget child with a small tag, which would mean mode 0 and right 3; it must come
        // through with its tag property still set.
        auto *ds = new data::DataSet(&form);
        ds->setProperty("tag", 3);
        // Mode 1 with right 56, which is granted below, so the label stays shown.
        auto *label = tagged<QLabel>(&form, "label", 156);
        TPrgSecurity sec;
        sec.setUserHak(rightsWith({ 56 }));
        TSecClient sc(&form);
        sc.setSecurity(&sec);
        sc.setActive(true);
        QVERIFY(check->isEnabled());
        QVERIFY(!check->isHidden());
        QVERIFY(!label->isHidden());
        QVERIFY(ds->property("tag").isValid());
    }

    // With no rights component linked, appliedRights() is all '0', so every tagged rule refuses.
    void noSecurityGrantsNothing()
    {
        QWidget form;
        // Tag 1 is mode 0 with right 1, so the button is disabled.
        auto *button = tagged<QPushButton>(&form, "button", 1);
        // Tag 164 is mode 1 with right 64, the last position, so the action is hidden.
        auto *action = tagged<QAction>(&form, "action", 164);
        TSecClient sc(&form);
        sc.setActive(true);
        QCOMPARE(sc.appliedRights(), QString(64, QLatin1Char('0')));
        QVERIFY(!button->isEnabled());
        QVERIFY(!action->isVisible());
    }

    // session() follows the chain from client to rights component to session panel and returns
    // null while any link is missing.
    void sessionOfTheRightsComponent()
    {
        QWidget form;
        TSecClient sc(&form);
        QCOMPARE(sc.session(), nullptr);
        TPrgSecurity sec;
        sc.setSecurity(&sec);
        QCOMPARE(sc.session(), nullptr); // a rights component without a session panel
        TSesControl panel;
        sec.setSession(&panel);
        QCOMPARE(sc.session(), panel.Session());
    }

    // Two clients share one message hub. Only the client with a rights component picks up changed
    // rights, and only once the posted message is delivered.
    void rightsMessageReachesEveryClient()
    {
        QWidget form1;
        QWidget form2;
        auto *b1 = tagged<QPushButton>(&form1, "b1", 7);
        auto *b2 = tagged<QPushButton>(&form2, "b2", 8);
        TPrgSecurity sec;
        TSecClient sc1(&form1);
        TSecClient sc2(&form2); // never handed a rights component: grants nothing
        sc1.setSecurity(&sec);
        sc1.setActive(true); // before logon: 64 '0'
        QVERIFY(!b1->isEnabled());
        sec.setUserHak(rightsWith({ 7, 8 }));

        // sendPostedEvents below delivers the message to both clients, and sc2 still grants
        // nothing although rights 7 and 8 are now set.
        sys::MessageHub::instance().post();
        QVERIFY(!b1->isEnabled()); // posted: applied once the event loop runs
        QCoreApplication::sendPostedEvents();
        QVERIFY(b1->isEnabled());
        QVERIFY(!b2->isEnabled());

        // Rights withdrawn by a refresh take effect on the next message.
        sec.setUserHak(rightsWith({ 8 }));
        sys::MessageHub::instance().post();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!b1->isEnabled());
    }
};

QTEST_MAIN(tst_SecClient)
#include "tst_secclient.moc"
