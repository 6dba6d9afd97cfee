#include "piano/ModelloErlangC.h"

namespace vantrelo {

std::optional<RispostaIntervallo> ModelloErlangC::rispondi(const DomandaIntervallo& domanda) const {
    ObiettivoAttesa obiettivo = obiettivo_;
    obiettivo.durataMedia = domanda.durataMedia;
    // The occupancy on the traffic as typed; where its exact quotient is beyond what the
    // comparison holds, on the double's shortest decimal, as for a traffic typed as such.
    auto trovati =
        CercaSulTraffico(domanda, [&](double traffico, const QuozienteDecimali* digitato) {
            return digitato ? CercaAgentiErlangC(traffico, obiettivo, *digitato)
                            : CercaAgentiErlangC(traffico, obiettivo);
        });
    if (!trovati && domanda.trafficoDigitato) {
        trovati = CercaAgentiErlangC(domanda.traffico, obiettivo);
    }
    if (!trovati) {
        return std::nullopt;
    }
    RispostaIntervallo risposta;
    risposta.operatori = trovati->agenti;
    if (obiettivo.tipo == TipoObiettivo::livelloServizio) {
        risposta.livelloServizio = trovati->livello.livello;
    } else if (sogliaLivello_) {
        risposta.livelloServizio =
            CalcolaLivelloServizio(trovati->attesa, domanda.durataMedia, *sogliaLivello_).livello;
    }
    // N > A: the queue is stable, and its mean wait is known.
    risposta.attesaMedia = trovati->tempi.attesaMedia.value_or(0.0);
    risposta.occupazione = trovati->attesa.occupazione;
    return risposta;
}

} // namespace vantrelo
