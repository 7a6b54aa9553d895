/*
 * Rows for a data-driven logon test: three failed logons, each with the password typed, the alias,
 * the expected Session::LogonError as an int and the first line the clerk reads.
 */
#pragma once

#include "Session.h"
#include "TestDb.h"

#include <QTest>

namespace testsupport {

// The failed logons every logon scheme meets, with the first line of what the clerk reads.
inline void addFailedLogonRows()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("said");
    QTest::newRow("wrong password") << "Yanlis" << "TEST"
                                    << int(data::Session::LogonError::WrongPassword)
                                    << "Kullanıcı adı ya da şifre yanlış.";
    QTest::newRow("unknown alias") << "Dogru.1" << "YOK"
                                   << int(data::Session::LogonError::UnknownAlias)
                                   << "Veritabanı adı çözümlenemedi.";
    // The alias names a loopback port that is bound but never listening, so the connection is
    // refused and the error is Other.
    QTest::newRow("server unreachable") << "Dogru.1" << TestDb::unreachableAlias()
                                        << int(data::Session::LogonError::Other)
                                        << "Veritabanı sunucusuna ulaşılamadı.";
}

} // namespace testsupport
