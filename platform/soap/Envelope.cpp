/*
 * Writes SOAP 1.1 request, response and fault messages and reads them back into Element trees. It
 * also turns a failed call into Turkish text for the user. Every writer goes through envelope,
 * which wraps a body callback in Envelope and Body. Every reader goes through readEnvelope and
 * body before it looks at the operation's elements. readResponse fills a Failure whose kind picks
 * the text that cause builds and that Error carries in what().
 */
#include "Envelope.h"

#include <QXmlStreamReader>
#include <functional>
#include <QXmlStreamWriter>

namespace soap {

namespace {
const QString envNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString xsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString xsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// The callback writes only the Body's content; the two end calls after it close Body and then
// Envelope.
QByteArray envelope(const std::function<void(QXmlStreamWriter &)> &body)
{
    QByteArray out;
    out.reserve(1024);
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(envNs, QStringLiteral("soap"));
    w.writeNamespace(xsiNs, QStringLiteral("xsi"));
    w.writeNamespace(xsdNs, QStringLiteral("xsd"));
    w.writeStartElement(envNs, QStringLiteral("Envelope"));
    w.writeStartElement(envNs, QStringLiteral("Body"));
    body(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Why the XML could not be read, in Turkish (the reader's own texts are English).
QString xmlReason(const QXmlStreamReader &r)
{
    QString why;
    switch (r.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        why = QStringLiteral("yanıt yarıda kesilmiş");
        break;
    case QXmlStreamReader::NotWellFormedError:
        why = QStringLiteral("XML biçimi bozuk");
        break;
    case QXmlStreamReader::UnexpectedElementError:
        why = QStringLiteral("beklenmeyen öğe");
        break;
    default:
        why = QStringLiteral("XML okunamadı");
        break;
    }
    return QStringLiteral("%1, satır %2").arg(why).arg(r.lineNumber());
}

// Parses a whole message into its Envelope element; false with the reason when it is not
// well-formed or not a SOAP 1.1 envelope.
bool readEnvelope(const QByteArray &bytes, Element *env, QString *error)
{
    QXmlStreamReader r(bytes);
    // Skips the prolog, comments and whitespace up to the first start element, which must be the
    // envelope.
    while (!r.atEnd() && r.readNext() != QXmlStreamReader::StartElement) { }
    // With no error but no start element either, the input held no element and is reported as an
    // empty answer.
    if (r.hasError() || !r.isStartElement()) {
        *error = r.hasError() ? xmlReason(r) : QStringLiteral("boş yanıt");
        return false;
    }
    if (r.name() != QLatin1String("Envelope") || r.namespaceUri() != envNs) {
        *error = QStringLiteral("SOAP zarfı değil: <%1>").arg(r.name());
        return false;
    }
    *env = Element::read(r);
    // Reads on to the end so that broken XML after the envelope is still reported as an error.
    while (!r.atEnd())
        r.readNext();
    if (r.hasError()) {
        *error = xmlReason(r);
        return false;
    }
    return true;
}

// A size as a clerk reads it: whole megabytes or kilobytes where they are whole.
QString sizeText(qint64 bytes)
{
    constexpr qint64 kb = 1024;
    // A size is shown in the largest unit that divides it evenly: 2097152 gives "2 MB", 3072 gives
    // "3 KB", and 1536 stays in bytes.
    if (bytes >= kb * kb && bytes % (kb * kb) == 0)
        return QStringLiteral("%1 MB").arg(bytes / (kb * kb));
    if (bytes >= kb && bytes % kb == 0)
        return QStringLiteral("%1 KB").arg(bytes / kb);
    return QStringLiteral("%1 bayt").arg(bytes);
}

const Element *body(const Element &env)
{
    // Only a direct child of the envelope in the envelope namespace counts, so a Header before the
    // Body is passed over.
    for (const Element &c : env.children) {
        if (c.name == QLatin1String("Body") && c.ns == envNs)
            return &c;
    }
    return nullptr;
}
} // namespace

QString envelopeNamespace()
{
    return envNs;
}

QString Failure::cause() const
{
    switch (kind) {
    case None:
        return QString();
    case Unreachable:
        return reason.isEmpty() ? QStringLiteral("servise ulaşılamadı")
                                : QStringLiteral("servise ulaşılamadı (%1)").arg(reason);
    case Timeout:
        return QStringLiteral("servis zamanında yanıt vermedi");
    case Certificate:
        return reason.isEmpty()
            ? QStringLiteral("sunucunun sertifikası doğrulanamadı")
            : QStringLiteral("sunucunun sertifikası doğrulanamadı (%1)").arg(reason);
    case HttpStatus:
        return QStringLiteral("servis HTTP %1 hatası döndürdü").arg(httpStatus);
    case Fault:
        // Falls back to the fault code when the service gave no fault string.
        return faultString.isEmpty() ? QStringLiteral("servis hata bildirdi (%1)").arg(faultCode)
                                     : QStringLiteral("servis hata bildirdi: %1").arg(faultString);
    case Malformed:
        return QStringLiteral("servisin yanıtı okunamadı (%1)").arg(detail);
    // Both kinds share one text; detail holds the name of the missing element.
    case MissingResponse:
    case MissingResult:
        return QStringLiteral("servisin yanıtında %1 öğesi yok").arg(detail);
    case TooLarge:
        return QStringLiteral("servisin yanıtı %1 sınırını aştığı için okunmadı")
            .arg(sizeText(sizeLimit));
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

QString Failure::kindName(Kind kind)
{
    switch (kind) {
    case None: return QStringLiteral("none");
    case Unreachable: return QStringLiteral("unreachable");
    case Timeout: return QStringLiteral("timeout");
    case Certificate: return QStringLiteral("certificate");
    case HttpStatus: return QStringLiteral("http-status");
    case Fault: return QStringLiteral("fault");
    case Malformed: return QStringLiteral("malformed");
    case MissingResponse: return QStringLiteral("missing-response");
    case MissingResult: return QStringLiteral("missing-result");
    case TooLarge: return QStringLiteral("too-large");
    }
    return QString();
}

// The message is built once here so the pointer that what() returns stays valid as long as the
// exception lives. For example, operation "Login" with a Timeout gives "Login: " followed by the
// timeout text, encoded as UTF-8.
Error::Error(const QString &operation_, const Failure &failure_)
    : operation(operation_), failure(failure_)
    , m_what((operation_ + QStringLiteral(": ") + failure_.cause()).toUtf8())
{
}

const char *Error::what() const noexcept
{
    return m_what.constData();
}

QByteArray requestEnvelope(const QString &ns, const QString &operation,
                           const std::vector<Element> &arguments)
{
    return envelope([&](QXmlStreamWriter &w) {
        // The operation element is unqualified and declares the service namespace as its default.
        // Arguments are written with ns as their parent namespace, so those in ns or with an empty
        // ns add no declaration.
        w.writeStartElement(operation);
        w.writeDefaultNamespace(ns);
        for (const Element &a : arguments)
            a.write(w, ns);
        w.writeEndElement();
    });
}

QByteArray responseEnvelope(const Element &content)
{
    // Body is the parent here, so content in any other namespace declares its own default
    // namespace.
    return envelope([&](QXmlStreamWriter &w) { content.write(w, envNs); });
}

QByteArray faultEnvelope(const QString &faultCode, const QString &faultString)
{
    return envelope([&](QXmlStreamWriter &w) {
        w.writeStartElement(envNs, QStringLiteral("Fault"));
        // faultcode and faultstring are written in no namespace; readResponse finds them by local
        // name alone.
        w.writeTextElement(QStringLiteral("faultcode"), faultCode);
        w.writeTextElement(QStringLiteral("faultstring"), faultString);
        w.writeEndElement();
    });
}

// The failure is reset first so fields from an earlier failed call do not carry into this one.
bool readResponse(const QByteArray &bytes, const QString &ns, const QString &operation,
                  Element *result, Failure *failure)
{
    *failure = Failure();
    Element env;
    QString error;
    if (!readEnvelope(bytes, &env, &error)) {
        failure->kind = Failure::Malformed;
        failure->detail = error;
        return false;
    }
    const Element *b = body(env);
    if (!b) {
        failure->kind = Failure::Malformed;
        failure->detail = QStringLiteral("Body öğesi yok");
        return false;
    }
    // A Fault anywhere among the Body's children takes precedence over a response element.
    for (const Element &c : b->children) {
        if (c.name == QLatin1String("Fault") && c.ns == envNs) {
            failure->kind = Failure::Fault;
            failure->faultCode = c.childText(u"faultcode");
            failure->faultString = c.childText(u"faultstring");
            return false;
        }
    }
    // For operation "GetUser" the Body must hold "GetUserResponse" in ns, with "GetUserResult"
    // inside it; the result's own namespace is not compared.
    const QString responseName = operation + QStringLiteral("Response");
    const Element *response = b->child(responseName);
    if (!response || response->ns != ns) {
        failure->kind = Failure::MissingResponse;
        failure->detail = responseName;
        return false;
    }
    const QString resultName = operation + QStringLiteral("Result");
    const Element *r = response->child(resultName);
    if (!r) {
        failure->kind = Failure::MissingResult;
        failure->detail = resultName;
        return false;
    }
    *result = *r;
    return true;
}

bool readRequest(const QByteArray &bytes, Element *operation, QString *error)
{
    Element env;
    if (!readEnvelope(bytes, &env, error))
        return false;
    const Element *b = body(env);
    // The first Body child is taken as the operation, whatever its name or namespace.
    if (!b || b->children.empty()) {
        *error = QStringLiteral("Body öğesi boş");
        return false;
    }
    *operation = b->children.front();
    return true;
}

} // namespace soap
