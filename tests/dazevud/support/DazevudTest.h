#pragma once

#include "Output.h"
#include "PageModel.h"
#include "Template.h"

#include <QFile>
#include <QTextDocument>
#include <QVector>
#include <functional>

// What Dazevud's window tests share: every preview and print is recorded instead of shown,
// and the template files a print loads are written into the test's working folder.
namespace dazevudtest {

struct Cikti
{
    QVector<report::PageModel> onizlenen; // previews
    QVector<report::PageModel> yazdirilan; // prints
    QVector<bool> diyalog;                 // the print dialog flag of each print
    // Called while a preview or print is shown (the window's state at that moment).
    std::function<void()> sirada;
};

class CiktiKaydi
{
public:
    explicit CiktiKaydi(Cikti &c)
    {
        report::setPreviewHandler([&c](const report::PageModel &m, QWidget *) {
            c.onizlenen.append(m);
            if (c.sirada)
                c.sirada();
        });
        report::setPrintHandler([&c](const report::PageModel &m, bool dialog, QWidget *) {
            c.yazdirilan.append(m);
            c.diyalog.append(dialog);
            if (c.sirada)
                c.sirada();
            return true;
        });
    }
    ~CiktiKaydi()
    {
        report::setPreviewHandler(nullptr);
        report::setPrintHandler(nullptr);
    }
};

inline bool sablonYaz(const QString &yerlesik, const QString &dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && f.write(report::builtInLayout(yerlesik)) > 0;
}

// The text an item shows (rich text read as a reader sees it).
inline QString metin(const report::PageModel &m, const QString &item, int page = 0)
{
    if (page >= m.pages.size())
        return QString();
    const report::PageItem *i = m.pages.at(page).find(item);
    if (!i)
        return QString();
    if (i->kind != report::ItemKind::RichText)
        return i->text;
    QTextDocument doc;
    doc.setHtml(i->text);
    return doc.toPlainText();
}

inline const report::PageItem *oge(const report::PageModel &m, const QString &item, int page = 0)
{
    return page < m.pages.size() ? m.pages.at(page).find(item) : nullptr;
}

} // namespace dazevudtest
