#include "piano/ModelloErlangA.h"

namespace vantrelo {

std::optional<RispostaIntervallo> ModelloErlangA::rispondi(const DomandaIntervallo& domanda) const {
    ObiettiviErlangA obiettivi = obiettivi_;
    obiettivi.durataMedia = domanda.durataMedia;
    obiettivi.pazienza = domanda.pazienza.value_or(0.0);
    const auto trovati =
        CercaSulTraffico(domanda, [&](double traffico, const QuozienteDecimali* digitato) {
            return digitato ? CercaAgentiErlangA(traffico, obiettivi, *digitato)
                            : CercaAgentiErlangA(traffico, obiettivi);
        });
    if (!trovati) {
        return std::nullopt;
    }
    // The measures are erlang-a's at the answer, which carry the level of a level target;
    // --soglia beside other targets asks the level at its own T, and only that is taken from
    // a second evaluation (its integrals may differ from the first in the last bit).
    const MisureErlangA& misure = trovati->misure;
    std::optional<LivelloServizioA> livello = misure.livello;
    if (!obiettivi.livello && sogliaLivello_) {
        livello = CalcolaErlangA(misure.dati, sogliaLivello_).livello;
    }
    RispostaIntervallo risposta;
    risposta.operatori = trovati->agenti;
    if (livello) {
        risposta.livelloServizio =
            livelloSuRisposte() ? livello->livelloRisposte : livello->livello;
    }
    risposta.attesaMedia = misure.asa;
    risposta.occupazione = misure.occupazione;
    risposta.abbandono = misure.abbandono;
    risposta.quotaRisposte = misure.complementoAbbandono;
    return risposta;
}

} // namespace vantrelo
