/*
 * Gathers the offered traffic as decimal factors and divisors taken from the typed text, and
 * leaves the product and the quotient undone so that no rounding happens here.
 */
#include "sottocomandi/erlang/TrafficoDigitato.h"

#include "lettura/LetturaDurate.h"
#include "lettura/LetturaNumero.h"
#include "lettura/Opzioni.h"

#include <cstdint>

namespace vantrelo {
namespace {

Decimale decimaleScritto(std::string_view testo, std::string_view nome) {
    if (const auto letto = LeggiDecimale(testo)) {
        return *letto;
    }
    return DecimaleBreve(LeggiNumero(testo, nome));
}

} // namespace

QuozienteDecimali TrafficoDigitato(std::string_view arrivi, bool datoMinuti,
                                   std::string_view durata) {
    QuozienteDecimali a;
    const Decimale x = decimaleScritto(arrivi, NomeOpzione(Opzione::arrivi));
    if (datoMinuti) {
        // For 2 minutes between arrivals and 180s the factors are 60, 180 and 1, the divisors 2
        // and 3600: 10800 / 7200 = 1.5 erlangs.
        a.fattori.push_back({60, 0});
        a.divisori.push_back(x);
    } else {
        a.fattori.push_back(x);
    }
    const DurataScritta d = ScomponiDurata(durata);
    a.fattori.push_back(decimaleScritto(d.numero, NomeOpzione(Opzione::durataMedia)));
    a.fattori.push_back({static_cast<std::int64_t>(d.secondiUnita), 0});
    a.divisori.push_back({3600, 0});
    return a;
}

} // namespace vantrelo
