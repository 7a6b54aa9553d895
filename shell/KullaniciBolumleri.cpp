/*
 * Sets a dataset up as the read-only department list for one user, and reopens it with that user's
 * number bound to :USRN.
 */
#include "KullaniciBolumleri.h"

#include "DataSet.h"
#include "PrgSecurity.h"

namespace shell {

namespace {

const QString BolSql = QStringLiteral(
    "Select E.*,F.* from BelvokOgr.Zirud E,BelvokOgr.Fakulte F "
    "Where BolumSiraNo In "
    "( Select BolumSiraNo From BelvokOgr.KullaniciFak "
    "Where UserNo=:USRN "
    ") "
    "And E.Fakno=F.FakNo "
    "Order By E.FakNo,BolumNo");

} // namespace

void kullaniciBolumleriKur(data::DataSet &bol)
{
    bol.setSql(BolSql);
    bol.setReadOnly(true);
    bol.setDisplayLabel(QStringLiteral("FAKNO"), QStringLiteral("Fak"));
    bol.setDisplayLabel(QStringLiteral("BOLUMNO"), QStringLiteral("Böl"));
    bol.setDisplayLabel(QStringLiteral("BOLUMADI"), QStringLiteral("Bölüm ADI"));
}

bool kullaniciBolumleriAc(data::DataSet &bol, const TPrgSecurity *sec)
{
    // Closed first so the reopen reads with the new USRN value; without a security component the
    // query runs for user 0.
    bol.close();
    bol.setVariable(QStringLiteral("USRN"), sec ? sec->UserNo() : 0);
    return bol.open();
}

} // namespace shell
