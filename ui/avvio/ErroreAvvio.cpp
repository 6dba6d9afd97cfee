/*
 * Turns the exception being handled into the text of a box and an exit code.
 * MostraErroreApplicazione receives only the address: class and message come from the C++
 * runtime's current exception, so it and messaggioCorrente depend on an active catch block.
 * TestoErroreApplicazione only formats its arguments.
 */
#include "avvio/ErroreAvvio.h"

#include "piattaforma/RiquadroMessaggio.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

namespace vantrelo {
namespace {

QString nomeClasse(const std::type_info* tipo) {
    if (tipo == nullptr) {
        return QStringLiteral("?");
    }
    int stato = 0;
    const std::unique_ptr<char, decltype(&std::free)> leggibile(
        abi::__cxa_demangle(tipo->name(), nullptr, nullptr, &stato), &std::free);
    return QString::fromLatin1(stato == 0 && leggibile ? leggibile.get() : tipo->name());
}

QString messaggioCorrente() {
    try {
        // Rethrows the exception the caller is handling to read its message; with none active,
        // this would end in std::terminate.
        throw;
    } catch (const std::exception& errore) {
        return QString::fromStdString(errore.what());
    } catch (...) {
        return {};
    }
}

} // namespace

QString TestoErroreApplicazione(const QString& classe, const QString& modulo,
                                std::uintptr_t indirizzo, const QString& messaggio) {
    QString seconda = messaggio;
    if (!seconda.isEmpty() && !seconda.endsWith(u'.')) {
        seconda += u'.';
    }
    // Sixteen digits, zero-padded: 0x4a2f gives 0000000000004A2F.
    const QString cifre =
        QStringLiteral("%1").arg(static_cast<qulonglong>(indirizzo), 16, 16, QLatin1Char('0'));
    // One arg() call fills all four places at once, so a "%1" inside the message stays as text.
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
        .arg(classe, modulo, cifre.toUpper(), seconda);
}

int MostraErroreApplicazione(std::uintptr_t indirizzo) noexcept {
    try {
        const QString testo =
            TestoErroreApplicazione(nomeClasse(abi::__cxa_current_exception_type()),
                                    QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                    indirizzo, messaggioCorrente());
        MostraRiquadro(QStringLiteral("Application Error"), testo, IconaRiquadro::errore, nullptr);
    } catch (...) { // NOLINT(bugprone-empty-catch): the exit code is all that is left to give
    }
    return 1;
}

} // namespace vantrelo
