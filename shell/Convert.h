#pragma once

#include <QString>
#include <QStringList>

// Turns a rights mask (16 hex digits, right n = bit n-1) into a rights string (64 '0'/'1',
// character n = right n) and a rights catalogue into its mask.
namespace shell {

class TConvert
{
public:
    QString InHex() const { return m_inHex; }
    void setInHex(const QString &hex);
    QString InBin() const { return m_inBin; }
    void setInBin(const QString &bin);
    QString OutHex() const { return m_outHex; }
    QString OutBin() const { return m_outBin; }
    bool BinReverse() const { return m_binReverse; }
    void setBinReverse(bool value);
    bool HexReverse() const { return m_hexReverse; }
    void setHexReverse(bool value);

    // Catalogue lines (line i = right i+1) to the mask: a line that is empty or begins
    // with "-" is not offered. Lines past 64 are ignored.
    static QString catalogueToMask(const QStringList &catalogue);
    // The mask as a 64-character rights string (shorter masks count from their last digit;
    // the missing rights are '0').
    static QString maskToRights(const QString &mask);
    // Whether a rights string grants right n (1..64); positions outside it grant nothing.
    static bool grants(const QString &rights, int n);

private:
    QString m_inHex;
    QString m_inBin;
    QString m_outHex;
    QString m_outBin;
    bool m_binReverse = false;
    bool m_hexReverse = false;
};

} // namespace shell
