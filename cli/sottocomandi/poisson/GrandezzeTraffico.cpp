#include "sottocomandi/poisson/GrandezzeTraffico.h"

#include "comune/Errori.h"
#include "lettura/LetturaPienaPrecisione.h"
#include "poisson/DistribuzionePoisson.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace vantrelo {
namespace {

bool parolaNonFinita(std::string_view testo) {
    if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) {
        testo.remove_prefix(1);
    }
    std::string minuscolo;
    for (const char c : testo) {
        minuscolo += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return minuscolo == "inf" || minuscolo == "infinity" || minuscolo == "infinito" ||
           minuscolo == "nan";
}

// Minus signs a word processor or a web page puts where the hyphen-minus belongs.
bool menoTipografico(std::string_view testo) {
    return testo.find("\u2212") != std::string_view::npos ||
           testo.find("\u2013") != std::string_view::npos;
}

// An empty value is a missing one; the example is of the kind the value takes.
void rifiutaVuoto(std::string_view testo, std::string_view nome, std::string_view esempio) {
    if (testo.empty()) {
        throw ErroreConversione(std::string(nome) + ": manca il valore (e' vuoto); serve " +
                                std::string(esempio));
    }
}

// -0 reads as 0: a zero interval or rate has no sign to show.
double senzaSegnoDelloZero(double valore) {
    return valore + 0.0;
}

// A negative value is refused with the rule that holds there: where 0 is refused too (with a
// message of its own, later), the rule named is "greater than zero".
double leggiNonNegativo(std::string_view testo, std::string_view nome, bool zeroAmmesso = true) {
    const double valore = LeggiNumero(testo, nome);
    if (valore < 0.0) {
        throw ErroreConversione(Citato(nome, testo) +
                                (zeroAmmesso
                                     ? " non e' ammesso: deve essere positivo o zero"
                                     : " non e' ammesso: serve un valore maggiore di zero"));
    }
    return senzaSegnoDelloZero(valore);
}

void controllaMedia(double media, const std::string& come) {
    if (!(media <= DistribuzionePoisson::mediaMassima)) {
        throw ErroreConversione(come + ScriviValore(media) +
                                " arrivi attesi nell'intervallo: il massimo ammesso e' " +
                                ScriviValore(DistribuzionePoisson::mediaMassima));
    }
}

} // namespace

std::string Citato(std::string_view nome, std::string_view testo) {
    return std::string(nome) + ": '" + std::string(testo) + "'";
}

double LeggiNumero(std::string_view testo, std::string_view nome, bool percento) {
    rifiutaVuoto(testo, nome, "un numero, per esempio 6 o 0.5");
    if (parolaNonFinita(testo)) {
        throw ErroreConversione(Citato(nome, testo) +
                                " non e' ammesso: serve un numero finito, scritto in cifre (per "
                                "esempio 6 o 1e3)");
    }
    if (menoTipografico(testo)) {
        throw ErroreConversione(Citato(nome, testo) +
                                " ha un segno meno tipografico (\u2212 o \u2013): si scrive con "
                                "il trattino -, e comunque un valore negativo non e' ammesso");
    }
    return percento ? LeggiPienaPrecisioneOPercento(testo, nome)
                    : LeggiPienaPrecisione(testo, nome);
}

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
    const double valore = leggiNonNegativo(arrivi, "ARRIVI", !datoMinuti);
    if (datoMinuti) {
        if (valore == 0.0) {
            throw ErroreConversione("ARRIVI: 0 minuti fra due arrivi vorrebbe dire infiniti "
                                    "arrivi; serve un valore maggiore di zero");
        }
        g.minutiTraArrivi = valore;
        g.lambda = 60.0 / valore;
    } else {
        g.lambda = valore;
        g.minutiTraArrivi = valore == 0.0 ? std::numeric_limits<double>::infinity() : 60.0 / valore;
    }
    g.minuti = LeggiIntervallo(intervallo);
    g.ore = g.minuti / 60.0;
    g.media = g.lambda * g.ore;
    controllaMedia(g.media, "m = lambda * t = ");
    return g;
}

GrandezzeTraffico LeggiMedia(std::string_view media) {
    GrandezzeTraffico g;
    g.soloMedia = true;
    g.media = leggiNonNegativo(media, "--media");
    controllaMedia(g.media, "--media: m = ");
    return g;
}

double LeggiIntervallo(std::string_view testo, bool maggioreDiZero) {
    return leggiNonNegativo(testo, "INTERVALLO", !maggioreDiZero);
}

std::int64_t LeggiNumeroArrivi(std::string_view testo, std::string_view nome,
                               std::int64_t massimo) {
    rifiutaVuoto(testo, nome,
                 "un numero intero da 0 a " + std::to_string(massimo) + ", per esempio 2 o 30");
    const double valore = LeggiNumero(testo, nome);
    if (valore < 0.0 || valore != std::floor(valore) || valore > static_cast<double>(massimo)) {
        throw ErroreConversione(std::string(nome) + ": '" + std::string(testo) +
                                "' non e' ammesso: serve un numero intero da 0 a " +
                                std::to_string(massimo));
    }
    return static_cast<std::int64_t>(valore);
}

double LeggiRischio(std::string_view testo) {
    rifiutaVuoto(testo, "RISCHIO", "una probabilita' fra 0 e 1 esclusi, per esempio 0.01 o 1%");
    const double valore = LeggiNumero(testo, "RISCHIO", true);
    // Below the normal doubles no tail can be told from its neighbours.
    if (!(valore >= DBL_MIN && valore < 1.0)) {
        throw ErroreConversione("RISCHIO: '" + std::string(testo) +
                                "' non e' ammesso: serve una probabilita' maggiore di 0 e "
                                "minore di 1 (per esempio 0.01 o 1%), almeno " +
                                ScriviSignificative(DBL_MIN, 17));
    }
    return valore;
}

std::string ScriviValore(double valore) {
    return std::isinf(valore) ? "infinito" : ScriviSignificative(valore);
}

std::vector<std::string> RigheGrandezze(const GrandezzeTraffico& g) {
    if (g.soloMedia) {
        return {"m\t= " + ScriviValore(g.media)};
    }
    return {"arrivi\t= " + ScriviValore(g.minutiTraArrivi), "lambda\t= " + ScriviValore(g.lambda),
            "x\t= " + ScriviValore(g.minuti), "t\t= " + ScriviValore(g.ore),
            "m\t= " + ScriviValore(g.media)};
}

DocumentoJson JsonGrandezze(const GrandezzeTraffico& g) {
    DocumentoJson documento;
    if (g.soloMedia) {
        // Given m alone: the rate and the interval it comes from are not known.
        for (const char* ignota : {"minuti_tra_arrivi", "lambda", "minuti", "ore"}) {
            documento[ignota] = nullptr;
        }
        documento["m"] = g.media;
        return documento;
    }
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
