/*
 * Checks and reads the traffic, line, agent, blocking, occupancy and shrinkage options, turning
 * text into numbers within their ranges. TrafficoDato comes first and judges only which options
 * stand together; LeggiTrafficoOfferto relies on it and then reads the values, working out A from
 * the arrivals when no traffic was typed. The other readers are independent of each other: each
 * takes one text, parses it with LeggiNumero and throws ErroreConversione when the value is out of
 * range. RifiutaOltreMassimo holds a computed answer to the same massimoErlang limit as typed
 * input.
 */
#include "sottocomandi/erlang/LetturaErlang.h"

#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"
#include "lettura/LetturaNumero.h"
#include "lettura/LetturaOpzioni.h"
#include "lettura/Opzioni.h"
#include "sottocomandi/erlang/TrafficoDigitato.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace vantrelo {
namespace {

std::string massimo() {
    return ScriviSignificative(massimoErlang);
}

// The rate of --arrivi as --dato says: arrivals per hour, or minutes between two.
double arriviOra(std::string_view testo, bool datoMinuti) {
    const double valore = LeggiNumero(testo, NomeOpzione(Opzione::arrivi));
    if (valore < 0.0) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::arrivi), testo) +
                                " non e' ammesso: deve essere positivo o zero");
    }
    if (!datoMinuti) {
        return valore;
    }
    // Zero is refused only for minutes, where it would be the divisor below.
    if (valore == 0.0) {
        throw ErroreConversione("--arrivi: 0 minuti fra due arrivi vorrebbe dire infiniti "
                                "arrivi; serve un valore maggiore di zero");
    }
    return 60.0 / valore;
}

} // namespace

// The order of the checks decides which message the user sees when several rules are broken: the
// double traffic first, then --dato, then the missing holding time.
bool TrafficoDato(const OpzioniSottocomando& opzioni) {
    const bool traffico = opzioni.data(Opzione::traffico);
    const bool arrivi = opzioni.data(Opzione::arrivi);
    if (traffico && arrivi) {
        throw ErroreUsoSottocomando("il traffico si da' una volta sola: --traffico A, oppure "
                                    "--arrivi ARRIVI con --durata-media DURATA");
    }
    if (opzioni.valore(Opzione::dato)) {
        DatoMinuti(opzioni); // its word, even where it is not used
        if (!arrivi) {
            throw ErroreUsoSottocomando("--dato vale solo con --arrivi: dice come leggere gli "
                                        "arrivi, e il traffico qui non ne viene");
        }
    }
    // Only --arrivi needs the holding time; with --traffico it may be absent, and durataSecondi
    // then stays empty.
    if (arrivi && !opzioni.data(Opzione::durataMedia)) {
        throw ErroreUsoSottocomando("--arrivi vuole anche --durata-media DURATA: il traffico e' "
                                    "A = lambda * durata media in ore");
    }
    return traffico || arrivi;
}

// Call TrafficoDato first: the arrivals branch dereferences the holding time without testing it,
// and that check is what guarantees it is there. With neither --traffico nor --arrivi, erlang
// stays empty and at most the holding time is filled in.
TrafficoOfferto LeggiTrafficoOfferto(const OpzioniSottocomando& opzioni) {
    TrafficoOfferto offerto;
    if (const auto& durata = opzioni.valore(Opzione::durataMedia)) {
        offerto.durataSecondi = LeggiDurata(*durata, NomeOpzione(Opzione::durataMedia));
        // The holding time is a divisor in ArriviDelTraffico, so 0 is stopped here even when A is
        // typed directly.
        if (*offerto.durataSecondi == 0.0) {
            throw ErroreConversione(Citato(NomeOpzione(Opzione::durataMedia), *durata) +
                                    " non e' ammesso: una chiamata di durata 0 non occupa "
                                    "nessuno; serve una durata maggiore di zero");
        }
    }
    if (const auto& traffico = opzioni.valore(Opzione::traffico)) {
        offerto.erlang = LeggiTraffico(*traffico);
    } else if (const auto& arrivi = opzioni.valore(Opzione::arrivi)) {
        const double lambda = arriviOra(*arrivi, DatoMinuti(opzioni));
        // Seconds over 3600 give hours: 30 arrivals an hour of 180 s each make 30 * 180 / 3600 =
        // 1.5 Erlang.
        const double erlang = lambda * *offerto.durataSecondi / 3600.0;
        // The range is tested on the product, as neither factor has an upper limit here. Written
        // as a negated condition, it also turns away a NaN, and an infinite lambda from a tiny
        // number of minutes fails the upper bound.
        if (!(erlang > 0.0 && erlang <= massimoErlang)) {
            throw ErroreConversione("A = lambda * durata media = " + ScriviValore(erlang) +
                                    " Erlang: serve un traffico maggiore di 0 e al massimo " +
                                    massimo());
        }
        offerto.erlang = erlang;
        offerto.arriviOra = lambda;
        // No division by zero: the check above leaves only an erlang above 0, which needs a lambda
        // above 0.
        offerto.minutiTraArrivi = 60.0 / lambda;
        // Built from the typed texts rather than from lambda, whose division and rounding would
        // already have lost the exact value.
        offerto.erlangDigitato =
            TrafficoDigitato(*arrivi, DatoMinuti(opzioni), *opzioni.valore(Opzione::durataMedia));
    }
    return offerto;
}

// For answers found by a search, which can pass the limit although every input was within it. The
// limit itself is accepted: 10000000 passes and 10000001 is refused.
void RifiutaOltreMassimo(std::int64_t trovati, std::string_view cosa, std::string_view opzione) {
    if (static_cast<double>(trovati) <= massimoErlang) {
        return;
    }
    throw ErroreConversione("la risposta sarebbe " + std::to_string(trovati) + " " +
                            std::string(cosa) + ", oltre il massimo di " + massimo() + " " +
                            std::string(cosa) + " (lo stesso di " + std::string(opzione) +
                            "): nessuna risposta oltre quel limite");
}

double LeggiTraffico(std::string_view testo) {
    const double valore = LeggiNumero(testo, NomeOpzione(Opzione::traffico));
    if (!(valore > 0.0 && valore <= massimoErlang)) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::traffico), testo) +
                                " non e' ammesso: serve un traffico in Erlang maggiore di 0 e "
                                "al massimo " +
                                massimo());
    }
    return valore;
}

double LeggiLinee(std::string_view testo) {
    const double valore = LeggiNumero(testo, NomeOpzione(Opzione::linee));
    if (!(valore >= 0.0 && valore <= massimoErlang)) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::linee), testo) +
                                " non e' ammesso: serve un numero di linee da 0 a " + massimo() +
                                " (anche non intero)");
    }
    return valore + 0.0; // -0 becomes 0
}

std::int64_t LeggiOperatori(std::string_view testo) {
    const double valore = LeggiNumero(testo, NomeOpzione(Opzione::operatori));
    // Comparing with the floor rejects fractions, so 12.5 fails against 12. What passes is whole
    // and at most 1e7, so the cast below is exact.
    if (!(valore >= 1.0 && valore <= massimoErlang && valore == std::floor(valore))) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::operatori), testo) +
                                " non e' ammesso: serve un numero intero di operatori da 1 a " +
                                massimo());
    }
    return static_cast<std::int64_t>(valore);
}

// The caller passes the option's name, so that one reader serves several options and the message
// still names the right one.
double LeggiBlocco(std::string_view testo, std::string_view nome) {
    const double valore = LeggiNumero(testo, nome, true);
    // A text just under 1, such as 0.99999999999999999999, reads as the double 1, so text and
    // value are both handed over before the range test.
    RifiutaUnoArrotondato(testo, nome, valore);
    // Below the normal doubles no blocking can be told from its neighbours.
    if (!(valore >= DBL_MIN && valore < 1.0)) {
        throw ErroreConversione(Citato(nome, testo) +
                                " non e' ammesso: serve una probabilita' maggiore di 0 e minore "
                                "di 1 (per esempio 0.01 o 1%), almeno " +
                                ScriviSignificative(DBL_MIN, 17));
    }
    return valore;
}

std::vector<double> LeggiBlocchi(std::string_view testo) {
    // More columns than this would not fit a line to read.
    constexpr std::size_t livelliMassimi = 20;
    std::vector<double> blocchi;
    std::size_t inizio = 0;
    while (true) {
        const auto virgola = testo.find(',', inizio);
        // On the last piece virgola is npos, and the huge count left after subtracting inizio is
        // cut by substr to the end of the text. "0.01,5%" gives two pieces, and a trailing comma
        // hands LeggiBlocco an empty one.
        blocchi.push_back(
            LeggiBlocco(testo.substr(inizio, virgola - inizio), NomeOpzione(Opzione::blocchi)));
        // Tested after the push, so 20 levels pass and the 21st is read before the list is
        // refused; a bad value in it is reported first.
        if (blocchi.size() > livelliMassimi) {
            throw ErroreConversione(Citato(NomeOpzione(Opzione::blocchi), testo) +
                                    " ha troppi livelli: al massimo " +
                                    std::to_string(livelliMassimi));
        }
        if (virgola == std::string_view::npos) {
            return blocchi;
        }
        inizio = virgola + 1;
    }
}

double LeggiOccupazioneMassima(std::string_view testo) {
    const double valore = LeggiNumero(testo, NomeOpzione(Opzione::occupazioneMax), true);
    // Unlike a blocking or a shrinkage, exactly 1 is allowed, so a text that rounds to 1 needs no
    // separate refusal.
    if (!(valore > 0.0 && valore <= 1.0)) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::occupazioneMax), testo) +
                                " non e' ammesso: serve una frazione maggiore di 0 e al massimo "
                                "1 (per esempio 0.85 o 85%)");
    }
    return valore;
}

double LeggiRiduzione(std::string_view testo) {
    const double valore = LeggiNumero(testo, NomeOpzione(Opzione::riduzione), true);
    RifiutaUnoArrotondato(testo, NomeOpzione(Opzione::riduzione), valore);
    // S must stay below 1 because 1 - S is the share of staff at work, and at 0 no staff would be
    // enough.
    if (!(valore >= 0.0 && valore < 1.0)) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::riduzione), testo) +
                                " non e' ammesso: serve una frazione da 0 a 1 escluso (per "
                                "esempio 0.3 o 30%)");
    }
    return valore + 0.0; // -0 becomes 0
}

} // namespace vantrelo
