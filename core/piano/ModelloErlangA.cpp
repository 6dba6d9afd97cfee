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
    // The measures at the answer carry the level of the target; --soglia beside other targets
    // asks it at its own T.
    const MisureErlangA misure = !obiettivi.livello && sogliaLivello_
                                     ? CalcolaErlangA(trovati->misure.dati, sogliaLivello_)
                                     : trovati->misure;
    RispostaIntervallo risposta;
    risposta.operatori = trovati->agenti;
    if (misure.livello) {
        risposta.livelloServizio =
            livelloSuRisposte() ? misure.livello->livelloRisposte : misure.livello->livello;
    }
    risposta.attesaMedia = misure.asa;
    risposta.occupazione = misure.occupazione;
    risposta.abbandono = misure.abbandono;
    risposta.quotaRisposte = misure.complementoAbbandono;
    return risposta;
}

} // namespace vantrelo
