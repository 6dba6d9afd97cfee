/*
 * Turns the texts of the command line into checked numbers, works out the quantities that depend
 * on them, and writes these as lines or as JSON. The rate can be given as arrivals per hour or as
 * minutes between arrivals; both are filled in whichever was given, and the expected count follows
 * from the rate and the interval. The limit on that count is checked here, before a distribution
 * is built from it.
 */
#include "sottocomandi/GrandezzeTraffico.h"

#include "comune/Errori.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/NumeriDecimali.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace vantrelo {
namespace {

double leggiNonNegativo(std::string_view testo, std::string_view nome) {
    const double valore = LeggiPienaPrecisione(testo, nome);
    if (valore < 0.0) {
        throw ErroreConversione(std::string(nome) + ": '" + std::string(testo) +
                                "' non e' ammesso: deve essere positivo o zero");
    }
    return valore;
}

} // namespace

// The empty result is kept apart from false: it means a word that is neither of the two, and the
// caller turns it into a usage error.
std::optional<bool> LeggiDatoMinuti(const std::optional<std::string>& dato) {
    if (!dato || *dato == "lambda") {
        return false;
    }
    if (*dato == "minuti") {
        return true;
    }
    return std::nullopt;
}

GrandezzeTraffico LeggiGrandezze(std::string_view arrivi, std::string_view intervallo,
                                 bool datoMinuti) {
    GrandezzeTraffico g;
    const double valore = leggiNonNegativo(arrivi, "ARRIVI");
    if (datoMinuti) {
        if (valore == 0.0) {
            throw ErroreConversione("ARRIVI: 0 minuti fra due arrivi vorrebbe dire infiniti "
                                    "arrivi; serve un valore maggiore di zero");
        }
        g.minutiTraArrivi = valore;
        // 60 minutes over the gap: an arrival every 10 minutes is 6 an hour.
        g.lambda = 60.0 / valore;
    } else {
        g.lambda = valore;
        // A rate of zero is allowed, unlike a gap of zero, and is written as an infinite gap
        // rather than divided by.
        g.minutiTraArrivi = valore == 0.0 ? std::numeric_limits<double>::infinity() : 60.0 / valore;
    }
    g.minuti = LeggiIntervallo(intervallo);
    g.ore = g.minuti / 60.0;
    // With 6 an hour and 30 minutes, t is 0.5 and m is 3.
    g.media = g.lambda * g.ore;
    // Written as a negation so that NaN is refused too: a gap so small that the rate becomes
    // infinite, times an interval of zero, gives NaN.
    if (!(g.media <= DistribuzionePoisson::mediaMassima)) {
        throw ErroreConversione("m = lambda * t = " + ScriviValore(g.media) +
                                " arrivi attesi nell'intervallo: il massimo ammesso e' " +
                                ScriviValore(DistribuzionePoisson::mediaMassima));
    }
    return g;
}

double LeggiIntervallo(std::string_view testo) {
    return leggiNonNegativo(testo, "INTERVALLO");
}

std::int64_t LeggiNumeroArrivi(std::string_view testo, std::string_view nome,
                               std::int64_t massimo) {
    const double valore = LeggiPienaPrecisione(testo, nome);
    // The value is judged, not its spelling: 1e3 passes as 1000, while 2.5 differs from its floor,
    // 2, and is refused. The range must be checked before the cast below, which is undefined for a
    // double that the integer cannot hold.
    if (valore < 0.0 || valore != std::floor(valore) || valore > static_cast<double>(massimo)) {
        throw ErroreConversione(std::string(nome) + ": '" + std::string(testo) +
                                "' non e' ammesso: serve un numero intero da 0 a " +
                                std::to_string(massimo));
    }
    return static_cast<std::int64_t>(valore);
}

double LeggiRischio(std::string_view testo) {
    const double valore = LeggiPienaPrecisione(testo, "RISCHIO");
    // Below the normal doubles no tail can be told from its neighbours.
    if (!(valore >= DBL_MIN && valore < 1.0)) {
        throw ErroreConversione("RISCHIO: '" + std::string(testo) +
                                "' non e' ammesso: serve una probabilita' maggiore di 0 e "
                                "minore di 1 (per esempio 0.01), almeno " +
                                ScriviSignificative(DBL_MIN, 17));
    }
    return valore;
}

std::string ScriviValore(double valore) {
    return std::isinf(valore) ? "infinito" : ScriviSignificative(valore);
}

std::vector<std::string> RigheGrandezze(const GrandezzeTraffico& g) {
    return {"arrivi\t= " + ScriviValore(g.minutiTraArrivi), "lambda\t= " + ScriviValore(g.lambda),
            "x\t= " + ScriviValore(g.minuti), "t\t= " + ScriviValore(g.ore),
            "m\t= " + ScriviValore(g.media)};
}

DocumentoJson JsonGrandezze(const GrandezzeTraffico& g) {
    DocumentoJson documento;
    // JSON has no infinity: no arrivals at all have no time between them.
    documento["minuti_tra_arrivi"] =
        std::isinf(g.minutiTraArrivi) ? DocumentoJson(nullptr) : DocumentoJson(g.minutiTraArrivi);
    documento["lambda"] = g.lambda;
    documento["minuti"] = g.minuti;
    documento["ore"] = g.ore;
    documento["m"] = g.media;
    return documento;
}

} // namespace vantrelo
