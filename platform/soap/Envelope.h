#pragma once

#include "Element.h"

#include <QByteArray>
#include <QString>
#include <exception>
#include <vector>

// SOAP 1.1 envelopes (document/literal) and what can go wrong with a call. A request's Body
// holds the operation element with its arguments in the service's namespace; an answer's
// Body holds "<operation>Response" with "<operation>Result" inside, or a Fault.
namespace soap {

QString envelopeNamespace();

// Why a call failed.
struct Failure
{
    enum Kind {
        None,
        Unreachable,     // no connection, refused, name not found, connection lost
        Timeout,         // no complete answer within the client's time limit
        Certificate,     // the server's certificate could not be verified
        HttpStatus,      // an HTTP error status without a SOAP Fault
        Fault,           // a SOAP Fault
        Malformed,       // not well-formed XML, or not a SOAP envelope
        MissingResponse, // no "<operation>Response" in the Body
        MissingResult,   // no "<operation>Result" in the response
        TooLarge,        // the answer passed the client's size limit (reading stopped there)
    };
    Kind kind = None;
    int httpStatus = 0;
    QString detail; // the technical reason (network error text, XML error, element name)
    // What went wrong with the connection or the certificate, in Turkish words; the clerk
    // reads this, never the network layer's own (English) text in `detail`.
    QString reason;
    qint64 sizeLimit = 0; // the limit a TooLarge answer passed, in bytes
    QString faultCode;
    QString faultString;

    bool failed() const { return kind != None; }
    // The cause in words a clerk can read (Turkish), without the operation's name.
    QString cause() const;
    static QString kindName(Kind kind); // for test output and logs of the stub
};

// A failed call, raised by the throwing form of Client::call and by the service proxies.
class Error : public std::exception
{
public:
    Error(const QString &operation, const Failure &failure);
    QString operation;
    Failure failure;
    const char *what() const noexcept override;

private:
    QByteArray m_what;
};

// <Envelope><Body><operation xmlns="ns">arguments</operation></Body></Envelope>
QByteArray requestEnvelope(const QString &ns, const QString &operation,
                           const std::vector<Element> &arguments);
// An answer whose Body holds `content` (the "<operation>Response" element).
QByteArray responseEnvelope(const Element &content);
QByteArray faultEnvelope(const QString &faultCode, const QString &faultString);

// Reads an answer: the "<operation>Result" element (its namespace checked on the response
// element), or the failure. A nil result is returned as such; the caller decides.
bool readResponse(const QByteArray &body, const QString &ns, const QString &operation,
                  Element *result, Failure *failure);
// Reads a request (for servers): the operation element inside the Body.
bool readRequest(const QByteArray &body, Element *operation, QString *error);

} // namespace soap
