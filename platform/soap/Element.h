#pragma once

#include <QString>
#include <QStringView>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

// One XML element of a SOAP message with everything inside it: what a request is built from
// and what an answer is read into. Fields of records are looked up by local name; a missing
// element and one marked xsi:nil="true" both read as empty text.
namespace soap {

class Element
{
public:
    Element() = default;
    explicit Element(const QString &name, const QString &ns = QString(),
                     const QString &text = QString());

    QString name; // local name
    QString ns;   // namespace URI; empty: the parent's
    QString text; // character data directly inside
    bool nil = false;
    std::vector<Element> children;

    bool isNull() const { return name.isEmpty(); }

    // Appends a child element in this element's namespace and returns it.
    Element &add(const QString &childName, const QString &childText = QString());
    Element &add(Element child);

    const Element *child(QStringView childName) const;
    std::vector<const Element *> all(QStringView childName) const;
    // The text of the first child of that name; empty when it is missing or nil.
    QString childText(QStringView childName) const;

    // Writes the element; a namespace differing from the parent's becomes a default namespace
    // declaration.
    void write(QXmlStreamWriter &w, const QString &parentNs = QString()) const;
    // Reads the element the reader stands on (a start element) with all it holds; the reader
    // then stands on its end element.
    static Element read(QXmlStreamReader &r);
};

} // namespace soap
