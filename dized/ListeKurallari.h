#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVector>

// Dized's rules that do not need a window.
namespace dized {

// A colour stored as Windows keeps it: 0x00BBGGRR.
QColor windowsColour(int bgr);

// The grade sheet's final column SON prints the letter text when the department grades by
// letters (NOTHARF 1), else the pass grade.
QString sonAlani(const QVariant &notHarf);

// The bulk print's pause: before each document the count goes up by one; past `say` it starts
// again from 0 and the clerk is asked whether to go on. So the first question comes after `say`
// documents and each later one after `say` + 1 more; with `say` 0 before every document.
class Duraklama
{
public:
    explicit Duraklama(int say) : m_say(say) { }
    // True when the question is due before the next document.
    bool sorulacak()
    {
        if (++m_i > m_say) {
            m_i = 0;
            return true;
        }
        return false;
    }

private:
    int m_say;
    int m_i = 0;
};

// The documents (counted from 1) before which the question comes in a run of `belgeSayisi`.
QVector<int> sorulanBelgeler(int say, int belgeSayisi);

} // namespace dized
