// The demo's stand-in for the two web services Kedrun calls: serves them on 127.0.0.1 until it
// is stopped, and prints the identity numbers it knows with what each one shows.
#include "KedrunStub.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stand-in for Kedrun's web services"));
    parser.addHelpOption();
    // Defaults to "0", and the text goes through toUInt, so a value that is not a number also ends
    // up as port 0.
    const QCommandLineOption studentPort(QStringLiteral("student-port"),
                                         QStringLiteral("Port of the student service."),
                                         QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption registerPort(QStringLiteral("register-port"),
                                          QStringLiteral("Port of the register service."),
                                          QStringLiteral("port"), QStringLiteral("0"));
    // Giving --cert switches the stub to TLS; --key is read only in that case.
    const QCommandLineOption cert(QStringLiteral("cert"),
                                  QStringLiteral("PEM certificate: serve over TLS."),
                                  QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("PEM key of the certificate."),
                                 QStringLiteral("file"));
    parser.addOptions({ studentPort, registerPort, cert, key });
    parser.process(app);

    QTextStream out(stdout);
    kedrun::KedrunStub stub;
    bool ok = false;
    if (parser.isSet(cert)) {
        // Without --key the key path is empty and opening it fails, so TLS needs both files or the
        // program exits with 1.
        QFile c(parser.value(cert)), k(parser.value(key));
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "kedrunstub: cannot read the certificate or key\n";
            return 1;
        }
        // The key is read as an elliptic-curve key in PEM form, the QSslKey default encoding.
        ok = stub.listenTls(QSslCertificate(c.readAll()), QSslKey(k.readAll(), QSsl::Ec),
                            quint16(parser.value(studentPort).toUInt()),
                            quint16(parser.value(registerPort).toUInt()));
    } else {
        ok = stub.listen(quint16(parser.value(studentPort).toUInt()),
                         quint16(parser.value(registerPort).toUInt()));
    }
    if (!ok) {
        QTextStream(stderr) << "kedrunstub: " << stub.errorString() << '\n';
        return 1;
    }
    // The service bases are asked of the stub only after listening succeeded, so they carry the
    // ports it is actually serving on.
    out << "Kedrun web-service stub\n"
        << "  student service:  " << stub.studentServiceBase() << "/kedrunOgr/kedrunOgr.asmx"
        << " (namespace " << stub.universityNamespace() << ")\n"
        << "  register service: " << stub.registerServiceBase() << "/service.asmx\n"
        << "Identity numbers the stub knows:\n";
    for (const kedrun::StubPerson &p : kedrun::stubPeople())
        out << "  " << p.tcNo << "  " << p.what << '\n';
    out.flush();
    // exec() returns only when the event loop quits; the stub's listeners do their work inside
    // this loop.
    return app.exec();
}
