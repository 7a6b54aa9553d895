#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace data {
class Session;
}
namespace report {
class Report;
}
namespace shell {
class TPrgSecurity;
}

namespace studentdesk {

class TTrNT;

// The document buttons of the course record window: prints the office's documents for the
// student the window has loaded, previews them and logs each issued document.
class TDersBelge : public QObject
{
    Q_OBJECT
public:
    struct Context
    {
        data::Session *session = nullptr;
        shell::TPrgSecurity *sec = nullptr;
        QString ogrno;     // the loaded master row's OGRNO
        QString onoText;   // the text of the number box
        int harfModu = 0;  // 1: the department grades by letters
        bool fotoVar = false; // the window's photo dataset Fot holds a row ("foto.jpg" is written)
    };

    explicit TDersBelge(QWidget *owner);
    ~TDersBelge() override;

    // buttonName: "Bt3", "but31", "Bt4", "Bt5", "Bt6", "Bt14", "Bt7", "Bt15" or "Bt16".
    void print(const QString &buttonName, const Context &context);

    // The note form, created once and reused by every document.
    TTrNT *TrNT() const;
    // A document's report by its name ("Rep1", "Rep4", "reptiping", "meztrans"); nullptr if unknown.
    report::Report *rapor(const QString &name) const;

private:
    struct Impl;
    QWidget *m_owner;
    const std::unique_ptr<Impl> d;
};

} // namespace studentdesk
