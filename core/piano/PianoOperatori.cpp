/*
 * Turns the intervals into rows, in the same order, and adds each row to two running sums, its
 * day's and the whole plan's. An interval with calls becomes a question to the model, whose answer
 * gives the agents. The first interval without an answer throws, so no partial plan is returned.
 */
#include "piano/PianoOperatori.h"

#include "erlang/Organico.h"
#include "piano/ContiEsatti.h"
#include "piano/ErrorePiano.h"

namespace vantrelo {
namespace {

RigaPiano rigaDi(const IntervalloPiano& intervallo, std::size_t indice,
                 const RichiestaPiano& richiesta, const ModelloIntervallo& modello) {
    RigaPiano riga;
    if (intervallo.chiamate > 0.0) {
        DomandaIntervallo domanda;
        domanda.chiamate = intervallo.chiamate;
        domanda.durataMedia = intervallo.durataMedia;
        domanda.pazienza = intervallo.pazienza;
        domanda.trafficoDigitato = intervallo.trafficoDigitato;
        domanda.traffico = TrafficoIntervallo(intervallo.chiamate, intervallo.durataMedia,
                                              richiesta.durataIntervallo);
        riga.traffico = domanda.traffico;
        riga.risposta = modello.rispondi(domanda);
        if (!riga.risposta) {
            throw ErrorePiano(MotivoErrorePiano::obiettivoIrraggiungibile, indice);
        }
        riga.operatori = riga.risposta->operatori;
    }
    // Outside the branch above, so a row without calls goes through the shrinkage too, with the
    // operatori it started with.
    if (richiesta.riduzione) {
        riga.operatoriInTurno = PersonaleConAssenze(riga.operatori, *richiesta.riduzione);
        if (!riga.operatoriInTurno) {
            throw ErrorePiano(MotivoErrorePiano::personaleOltre, indice);
        }
    }
    return riga;
}

} // namespace

// 510 calls of 498 s in 3600 s give 253980 / 3600, the double for 70.55.
double TrafficoIntervallo(double chiamate, double durataMedia, double durataIntervallo) {
    return ProdottoDiviso(chiamate, durataMedia, durataIntervallo);
}

Piano CalcolaPiano(const RichiestaPiano& richiesta, const ModelloIntervallo& modello) {
    Piano piano;
    const auto& intervalli = richiesta.intervalli;
    piano.righe.reserve(intervalli.size());
    const bool conRiduzione = richiesta.riduzione.has_value();
    const auto somma = [&](std::int64_t giorno, std::size_t primo) {
        return SommaTotali(giorno, primo, richiesta.durataIntervallo, conRiduzione,
                           modello.livelloSuRisposte());
    };
    SommaTotali tutto = somma(intervalli.empty() ? 0 : intervalli.front().giorno, 0);
    std::optional<SommaTotali> giorno;
    for (std::size_t i = 0; i < intervalli.size(); ++i) {
        const IntervalloPiano& intervallo = intervalli[i];
        // A day ends where giorno changes between neighbours: days 1, 1, 2 open sums at 0 and 2,
        // and a day coming back later would get a second entry. At i = 0 the empty giorno keeps i
        // - 1 from being read.
        if (!giorno || intervallo.giorno != intervalli[i - 1].giorno) {
            if (giorno) {
                piano.giorni.push_back(giorno->totali());
            }
            giorno = somma(intervallo.giorno, i);
        }
        const RigaPiano& riga = piano.righe.emplace_back(rigaDi(intervallo, i, richiesta, modello));
        const std::int64_t inTurno = riga.operatoriInTurno.value_or(0);
        tutto.aggiungi(i, intervallo.chiamate, riga.operatori, inTurno, riga.risposta);
        giorno->aggiungi(i, intervallo.chiamate, riga.operatori, inTurno, riga.risposta);
    }
    // The loop closes a day only on meeting the next, so the last is closed here; without
    // intervals there is none to close.
    if (giorno) {
        piano.giorni.push_back(giorno->totali());
    }
    piano.totali = tutto.totali();
    return piano;
}

} // namespace vantrelo
