/*
 * Builds and reads a tree of XML elements: requests are put together with add and written by
 * write, and answers are parsed by read and then looked up with child, all and childText.
 * Namespaces pass down the tree, so write carries the parent's namespace and declares a default
 * namespace only where a child's differs.
 */
#include "Element.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {
const QString xsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
}

Element::Element(const QString &name_, const QString &ns_, const QString &text_)
    : name(name_), ns(ns_), text(text_)
{
}

Element &Element::add(const QString &childName, const QString &childText)
{
    // The new child takes this element's namespace, so write gives it no declaration of its own.
    // The returned reference points into the vector, and a later add on this element can
    // invalidate it.
    children.emplace_back(childName, ns, childText);
    return children.back();
}

Element &Element::add(Element child)
{
    children.push_back(std::move(child));
    return children.back();
}

const Element *Element::child(QStringView childName) const
{
    for (const Element &c : children) {
        // Matching uses the local name only and ignores the namespace; the first match in document
        // order wins.
        if (c.name == childName)
            return &c;
    }
    return nullptr;
}

std::vector<const Element *> Element::all(QStringView childName) const
{
    std::vector<const Element *> out;
    for (const Element &c : children) {
        if (c.name == childName)
            out.push_back(&c);
    }
    return out;
}

QString Element::childText(QStringView childName) const
{
    const Element *c = child(childName);
    return c && !c->nil ? c->text : QString();
}

void Element::write(QXmlStreamWriter &w, const QString &parentNs) const
{
    w.writeStartElement(name);
    if (ns != parentNs && !ns.isEmpty())
        w.writeDefaultNamespace(ns);
    // An empty ns inherits the parent's. For example, a parent in "urn:a" with a child of empty ns
    // writes no xmlns for the child, and the child's own children are compared against "urn:a".
    const QString &own = ns.isEmpty() ? parentNs : ns;
    if (nil)
        w.writeAttribute(xsiNs, QStringLiteral("nil"), QStringLiteral("true"));
    if (!text.isEmpty())
        w.writeCharacters(text);
    for (const Element &c : children)
        c.write(w, own);
    w.writeEndElement();
}

Element Element::read(QXmlStreamReader &r)
{
    Element e(r.name().toString(), r.namespaceUri().toString());
    const QStringView nilValue = r.attributes().value(xsiNs, QStringLiteral("nil"));
    e.nil = nilValue == QLatin1String("true") || nilValue == QLatin1String("1");
    // Character pieces are joined, so text split around a child comes back as one string. Each
    // nested EndElement is consumed by the recursive read, so the first one seen here is this
    // element's own. If input ends or fails first, the partial element is returned and the caller
    // must check the reader's error.
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            e.children.push_back(read(r));
            break;
        case QXmlStreamReader::Characters:
            e.text += r.text();
            break;
        case QXmlStreamReader::EndElement:
            return e;
        default:
            break;
        }
    }
    return e;
}

} // namespace soap
