#pragma once

#include "LoopbackServer.h"
#include "kedrunOgr7.h"
#include "service3.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <optional>

// A stand-in for the university's two web services (the student service "kedrunOgr" and the
// identity-register service "Service") on 127.0.0.1, answering from fixed people by identity
// number, including numbers that fail in each way a real service can. Tests run it in the
// test program; the demo runs it as the program "kedrunstub".
namespace kedrun {

struct StubPerson
{
    enum class Answer { Normal, Fault, Http500, Silent, BadXml, NoResult, Endless };
    QString tcNo;
    QString what; // what the number shows, for people reading the demo's list
    Answer answer = Answer::Normal;
    ArrayOfOgrdetay enrolments;
    ArrayOfMezundetay graduations;
    std::optional<askerlikSorgu> asal;   // none: an answer with an empty tcKimlikNo
    std::optional<Kimlik> kimlik;        // none: not in the register (empty Tckimlikno)
    personeladres adres;
};

// The people the stub knows, in the order the demo lists them.
const QList<StubPerson> &stubPeople();
const StubPerson *stubPerson(const QString &tcNo);

class KedrunStub : public QObject
{
    Q_OBJECT
public:
    // The university namespace the stub expects (a setting of the client).
    static QString defaultUniversityNamespace();

    explicit KedrunStub(QObject *parent = nullptr);
    ~KedrunStub() override;

    // Listens on 127.0.0.1 (ports 0: free ones); with a certificate and key over TLS.
    bool listen(quint16 studentPort = 0, quint16 registerPort = 0);
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key,
                   quint16 studentPort = 0, quint16 registerPort = 0);
    QString errorString() const { return m_error; }

    void setUniversityNamespace(const QString &ns) { m_ns = ns; }
    QString universityNamespace() const { return m_ns; }
    QString studentServiceBase() const;
    QString registerServiceBase() const;
    soap::LoopbackServer &studentServer() { return m_student; }
    soap::LoopbackServer &registerServer() { return m_register; }

    // Every operation called, with its arguments by element name.
    struct Call
    {
        QString operation;
        QMap<QString, QString> arguments;
        QStringList order; // argument element names as sent
    };
    QList<Call> calls;
    int callCount(const QString &operation) const;
    std::optional<Call> lastCall(const QString &operation) const;

private:
    soap::LoopbackServer::Response student(const soap::LoopbackServer::Request &req);
    soap::LoopbackServer::Response registry(const soap::LoopbackServer::Request &req);
    bool accept(const soap::LoopbackServer::Request &req, const QByteArray &path,
                const QString &ns, const QString &actionSeparator, soap::Element *op,
                soap::LoopbackServer::Response *refusal);

    soap::LoopbackServer m_student;
    soap::LoopbackServer m_register;
    QString m_ns;
    QString m_error;
};

} // namespace kedrun
