/*
 * Turns the typed words of a subcommand into the traffic quantities and the event, or throws with
 * a message naming the value at fault. A wrong count or an unknown form raises
 * ErroreUsoSottocomando, while a value that cannot be accepted raises ErroreConversione. The
 * traffic comes either from the first two values or from --media, and InizioDopoTraffico tells
 * where the rest begin. The functions that read by index rely on the caller having checked the
 * count first.
 */
#include "sottocomandi/poisson/LetturaValori.h"

#include "comune/Errori.h"
#include "lettura/LetturaNumero.h"
#include "lettura/LetturaPienaPrecisione.h"
#include "lettura/ParolaVicina.h"
#include "poisson/DistribuzionePoisson.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace vantrelo {
namespace {

// Tries the parse and drops the result. Only ErroreConversione means "not a number"; another
// exception passes through.
bool unNumero(const std::string& testo) {
    try {
        LeggiPienaPrecisione(testo, "");
        return true;
    } catch (const ErroreConversione&) {
        return false;
    }
}

// -0 reads as 0: a zero interval or rate has no sign to show.
double senzaSegnoDelloZero(double valore) {
    // In IEEE arithmetic -0.0 + 0.0 is +0.0, and other values come out unchanged. The sum looks
    // idle but must stay.
    return valore + 0.0;
}

// A negative value is refused with the rule that holds there: where 0 is refused too (with a
// message of its own, later), the rule named is "greater than zero".
double leggiNonNegativo(std::string_view testo, std::string_view nome, bool zeroAmmesso = true) {
    const double valore = LeggiNumero(testo, nome);
    // -0.0 < 0.0 is false, so a typed -0 gets past this and loses its sign at the return.
    if (valore < 0.0) {
        throw ErroreConversione(Citato(nome, testo) +
                                (zeroAmmesso
                                     ? " non e' ammesso: deve essere positivo o zero"
                                     : " non e' ammesso: serve un valore maggiore di zero"));
    }
    return senzaSegnoDelloZero(valore);
}

void controllaMedia(double media, const std::string& come) {
    // The negated <= also refuses a NaN, which media > mediaMassima would let through.
    if (!(media <= DistribuzionePoisson::mediaMassima)) {
        throw ErroreConversione(come + ScriviValore(media) +
                                " arrivi attesi nell'intervallo: il massimo ammesso e' " +
                                ScriviValore(DistribuzionePoisson::mediaMassima));
    }
}

// A quantity computed from the typed values, which a double must hold with its digits: finite,
// and not below the smallest normal double unless it is an exact 0 (`nullaEsatta`).
void controllaNelDouble(double valore, bool nullaEsatta, const std::string& quale,
                        const std::string& daCosa) {
    // Must precede the next test: isnormal is false for infinity too, which would then be reported
    // as too small.
    if (std::isinf(valore)) {
        throw ErroreConversione(quale + " supera il massimo di un double (" +
                                ScriviEsatto(DBL_MAX) + ") con " + daCosa);
    }
    // A zero passes only if the caller says it is exact. One reached by underflow is refused, as
    // is a subnormal: 1e-307 minutes / 60 is about 1.7e-309.
    if (!std::isnormal(valore) && !(valore == 0.0 && nullaEsatta)) {
        throw ErroreConversione(quale + " e' sotto il minimo normale di un double (" +
                                ScriviEsatto(DBL_MIN) + ") con " + daCosa +
                                ": non avrebbe le sue cifre");
    }
}

std::string valoriDati(std::size_t numero) {
    return numero == 1 ? "ne e' stato dato 1" : "ne sono stati dati " + std::to_string(numero);
}

} // namespace

std::size_t InizioDopoTraffico(const OpzioniSottocomando& opzioni, std::size_t altriMinimi) {
    if (!opzioni.valore(Opzione::media)) {
        return 2;
    }
    if (opzioni.valore(Opzione::dato)) {
        throw ErroreUsoSottocomando(
            "--media e --dato non vanno insieme: --media M da' gli arrivi "
            "attesi nell'intervallo, senza ARRIVI da leggere; togli --dato");
    }
    const auto& v = opzioni.valori;
    // The size test comes first, so that v[0] and v[1] exist. With `altriMinimi` 2, "3 10 = 5" has
    // four values and starts with two numbers, so it is refused here, while "tra 3 8" is too short
    // and starts with a form.
    if (v.size() >= altriMinimi + 2 && !LeggiFormaEvento(v[0]) && unNumero(v[0]) &&
        unNumero(v[1])) {
        throw ErroreUsoSottocomando("con --media M non si danno ARRIVI e INTERVALLO ('" + v[0] +
                                    "' '" + v[1] +
                                    "'): --media li sostituisce; togli l'uno o "
                                    "gli altri");
    }
    return 0;
}

void RichiediValoriDopoTraffico(const OpzioniSottocomando& opzioni, std::size_t altri,
                                const std::string& nomiAltri) {
    const std::size_t inizio = InizioDopoTraffico(opzioni, altri);
    if (opzioni.valori.size() == inizio + altri) {
        return;
    }
    const std::string dati = valoriDati(opzioni.valori.size());
    // Without this case the general message below would ask for 0 values and name none.
    if (inizio == 0 && altri == 0) {
        throw ErroreUsoSottocomando("con --media M non servono valori; " + dati);
    }
    // The std::string in the middle is what makes the + valid: two plain literals cannot be added.
    const std::string nomi = (inizio == 0 ? "" : "ARRIVI INTERVALLO") +
                             std::string(inizio == 0 || altri == 0 ? "" : " ") + nomiAltri;
    const std::size_t numero = inizio + altri;
    throw ErroreUsoSottocomando(
        std::string(inizio == 0 ? "con --media M " : "") +
        (numero == 1 ? "serve 1 valore, " : "servono " + std::to_string(numero) + " valori, ") +
        nomi + "; " + dati);
}

// valori[da] must exist, which the caller has to check; the values after it are counted here.
EventoPoisson LeggiEvento(const std::vector<std::string>& valori, std::size_t da) {
    if (valori[da].empty()) {
        throw ErroreConversione("FORMA: manca il valore (e' vuoto); serve =, <, <=, >, >=, tra o "
                                "uguali, minori, al-piu, maggiori, almeno");
    }
    const auto forma = LeggiFormaEvento(valori[da]);
    if (!forma) {
        const std::string messaggio = "FORMA non valida: '" + valori[da] +
                                      "' (serve =, <, <=, >, >=, tra o uguali, minori, al-piu, "
                                      "maggiori, almeno)";
        // The words, not the signs: a sign is not mistyped into another by a slip of the hand.
        const auto vicina =
            ParolaVicina(valori[da], {"tra", "uguali", "minori", "al-piu", "maggiori", "almeno"});
        if (!vicina) {
            throw ErroreUsoSottocomando(messaggio);
        }
        // The second argument pairs the word as typed with the nearest known one.
        throw ErroreUsoSottocomando(messaggio, {valori[da], std::string(*vicina)});
    }
    // With da = 2, tra wants 5 values in all and the other forms 4. The exact count is what allows
    // the reads at da + 1 and da + 2 below.
    const std::size_t attesi = da + (*forma == FormaEvento::tra ? 3 : 2);
    if (valori.size() != attesi) {
        throw ErroreUsoSottocomando(std::string(*forma == FormaEvento::tra
                                                    ? "la forma tra vuole K e K2"
                                                    : "questa forma vuole un solo K") +
                                    "; i valori dati sono " + std::to_string(valori.size()));
    }
    EventoPoisson evento;
    evento.forma = *forma;
    evento.k = LeggiNumeroArrivi(valori[da + 1], "K", DistribuzionePoisson::massimoK - 1);
    if (*forma == FormaEvento::tra) {
        evento.k2 = LeggiNumeroArrivi(valori[da + 2], "K2", DistribuzionePoisson::massimoK - 1);
        // K2 equal to K is accepted and leaves a single count in the event.
        if (evento.k2 < evento.k) {
            throw ErroreConversione("K2 (" + valori[da + 2] + ") deve essere almeno K (" +
                                    valori[da + 1] + ")");
        }
    }
    return evento;
}

// Takes no account of --media: `numero` is the whole count, traffic included.
void RichiediValori(const OpzioniSottocomando& opzioni, std::size_t numero,
                    const std::string& nomi) {
    if (opzioni.valori.size() != numero) {
        throw ErroreUsoSottocomando("servono " + std::to_string(numero) + " valori, " + nomi +
                                    "; " + valoriDati(opzioni.valori.size()));
    }
}

// Without --media the first two values are read unchecked, so a count check such as
// RichiediValoriDopoTraffico must come first.
GrandezzeTraffico GrandezzeDi(const OpzioniSottocomando& opzioni) {
    if (opzioni.valore(Opzione::media)) {
        return LeggiMedia(*opzioni.valore(Opzione::media));
    }
    return LeggiGrandezze(opzioni.valori[0], opzioni.valori[1], DatoMinuti(opzioni));
}

// Both ways of giving the rate end in the same fields: 4 minutes between arrivals gives lambda 15,
// and with an interval of 30 minutes t is 0.5 and m is 7.5.
GrandezzeTraffico LeggiGrandezze(std::string_view arrivi, std::string_view intervallo,
                                 bool datoMinuti) {
    GrandezzeTraffico g;
    const double valore = leggiNonNegativo(arrivi, "ARRIVI", !datoMinuti);
    if (datoMinuti) {
        // Refused before the division, which would give an infinite lambda and a less helpful
        // message.
        if (valore == 0.0) {
            throw ErroreConversione("ARRIVI: 0 minuti fra due arrivi vorrebbe dire infiniti "
                                    "arrivi; serve un valore maggiore di zero");
        }
        g.minutiTraArrivi = valore;
        g.lambda = 60.0 / valore;
        // Catches a tiny ARRIVI: 60 / 1e-307 is beyond the largest double.
        controllaNelDouble(g.lambda, false, "lambda = 60 / ARRIVI, gli arrivi all'ora,",
                           "ARRIVI = " + std::string(arrivi) + " minuti fra due arrivi");
    } else {
        g.lambda = valore;
        // No arrivals give an infinite time between them on purpose: RigheGrandezze and
        // JsonGrandezze test for it. The check below is skipped for it, as it would refuse the
        // infinity.
        g.minutiTraArrivi = valore == 0.0 ? std::numeric_limits<double>::infinity() : 60.0 / valore;
        if (valore > 0.0) {
            controllaNelDouble(g.minutiTraArrivi, false, "60 / lambda, i minuti fra due arrivi,",
                               "lambda = " + std::string(arrivi) + " arrivi all'ora");
        }
    }
    g.minuti = LeggiIntervallo(intervallo);
    g.ore = g.minuti / 60.0;
    controllaNelDouble(g.ore, g.minuti == 0.0, "t = x / 60, l'intervallo in ore,",
                       "x = " + std::string(intervallo) + " minuti");
    g.media = g.lambda * g.ore;
    // m may be 0 only when a factor is. Two tiny factors such as 1e-200 and 1e-200 underflow to 0,
    // and that is refused.
    controllaNelDouble(g.media, g.lambda == 0.0 || g.ore == 0.0,
                       "m = lambda * t, gli arrivi attesi nell'intervallo,",
                       "lambda = " + ScriviValore(g.lambda) +
                           " arrivi all'ora e t = " + ScriviValore(g.ore) + " ore");
    controllaMedia(g.media, "m = lambda * t = ");
    return g;
}

// The other fields keep their 0.0, which means nothing here; `soloMedia` tells readers to ignore
// them.
GrandezzeTraffico LeggiMedia(std::string_view media) {
    GrandezzeTraffico g;
    g.soloMedia = true;
    g.media = leggiNonNegativo(media, NomeOpzione(Opzione::media));
    controllaMedia(g.media, "--media: m = ");
    return g;
}

// `maggioreDiZero` changes only the message for a negative value. A zero is still returned, so a
// caller that wants more than zero must refuse it itself.
double LeggiIntervallo(std::string_view testo, bool maggioreDiZero) {
    return leggiNonNegativo(testo, "INTERVALLO", !maggioreDiZero);
}

} // namespace vantrelo
