#include "sottocomandi/abbandoni/LetturaErlangA.h"

#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"
#include "lettura/LetturaNumero.h"
#include "lettura/Opzioni.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <string>

namespace vantrelo {

double LeggiPazienza(std::string_view testo, double durataMedia) {
    const double secondi = LeggiDurata(testo, NomeOpzione(Opzione::pazienza));
    if (secondi == 0.0) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::pazienza), testo) +
                                " non e' ammesso: con pazienza 0 nessuno attende e tutte le "
                                "chiamate che trovano gli operatori occupati vanno perse (e' "
                                "erlang-b); serve una pazienza maggiore di zero");
    }
    if (!(secondi / durataMedia <= rapportoMassimoPazienza)) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::pazienza), testo) +
                                " non e' ammesso: con una durata media di " +
                                ScriviSecondi(durataMedia) + " e' piu' di " +
                                ScriviSignificative(rapportoMassimoPazienza) +
                                " volte la durata media; serve una pazienza minore (con "
                                "pazienze cosi' lunghe nessuno riaggancia: e' erlang-c)");
    }
    return secondi;
}

bool LivelloSuRisposte(const OpzioniSottocomando& opzioni) {
    const auto& su = opzioni.valore(Opzione::livelloSu);
    if (!su || *su == "offerte") {
        return false;
    }
    if (*su == "risposte") {
        return true;
    }
    throw ErroreUsoSottocomando("valore non valido per " +
                                std::string(NomeOpzione(Opzione::livelloSu)) + ": '" + *su +
                                "' (serve \"offerte\" o \"risposte\")");
}

double LeggiAbbandonoMassimo(std::string_view testo) {
    return LeggiBlocco(testo, NomeOpzione(Opzione::abbandonoMax));
}

} // namespace vantrelo
