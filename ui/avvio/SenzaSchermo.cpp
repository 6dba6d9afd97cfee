#include "avvio/SenzaSchermo.h"

#include <cstdio>
#include <cstdlib>

namespace vantrelo {
namespace {

// Qt's message handler is a plain function without context: this is how it finds the one
// watch that is running, for the few moments the application object takes to be created.
AvvisoSenzaSchermo* attivo = nullptr;

QString primaRiga(const QString& testo) {
    return testo.section(u'\n', 0, 0).trimmed();
}

} // namespace

QString TestoSenzaSchermo() {
    return QStringLiteral("Vantrelo: non c'è uno schermo su cui aprire la finestra; per fare i "
                          "calcoli da terminale usa vantrelo-calc (vantrelo-calc --help).");
}

AvvisoSenzaSchermo::AvvisoSenzaSchermo() : precedente_(qInstallMessageHandler(&ricevi)) {
    attivo = this;
}

AvvisoSenzaSchermo::~AvvisoSenzaSchermo() {
    qInstallMessageHandler(precedente_);
    attivo = nullptr;
    for (const Trattenuto& t : trattenuti_) {
        const QByteArray categoria = t.categoria.toUtf8();
        const QMessageLogContext contesto(nullptr, 0, nullptr, categoria.constData());
        if (precedente_ != nullptr) {
            precedente_(t.tipo, contesto, t.messaggio);
        }
    }
}

void AvvisoSenzaSchermo::ricevi(QtMsgType tipo, const QMessageLogContext& contesto,
                                const QString& messaggio) {
    if (attivo == nullptr) {
        return;
    }
    if (tipo != QtFatalMsg) {
        attivo->trattenuti_.append({tipo, QString::fromUtf8(contesto.category), messaggio});
        return;
    }
    // Only the platform's creation can fail this early: no screen to show anything on.
    // Qt's own words on the cause, as it said them before giving up, on one line.
    QStringList diagnosi;
    for (const Trattenuto& t : std::as_const(attivo->trattenuti_)) {
        diagnosi.append(primaRiga(t.messaggio));
    }
    diagnosi.removeAll(QString());
    if (diagnosi.isEmpty()) {
        diagnosi.append(primaRiga(messaggio));
    }
    std::fprintf(stderr, "%s\n%s\n", TestoSenzaSchermo().toLocal8Bit().constData(),
                 diagnosi.join(QStringLiteral("; ")).toLocal8Bit().constData());
    std::fflush(stderr);
    // Qt would abort once this returns; nothing of the application exists yet to end.
    std::_Exit(1);
}

} // namespace vantrelo
