/*
 * Turns the option texts of a queue with impatient callers into checked values, and writes the
 * accepted targets back as text steps and as JSON. Faults of form raise ErroreUsoSottocomando and
 * refused values raise ErroreConversione, so a caller can tell the two apart.
 * ControllaObiettiviErlangA looks at which options are present and at the word of --livello-su; it
 * belongs before LeggiObiettiviErlangA, which parses the numbers and does not test the
 * combinations again. Targets not given stay unset in ObiettiviErlangA, and both writers rely on
 * that to skip them.
 */
#include "sottocomandi/abbandoni/LetturaErlangA.h"

#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"
#include "lettura/LetturaNumero.h"
#include "lettura/Opzioni.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <string>

namespace vantrelo {

double LeggiPazienza(std::string_view testo) {
    const double secondi = LeggiDurata(testo, NomeOpzione(Opzione::pazienza));
    // An exact comparison is enough: a written duration is either 0 or at least the smallest
    // normal double, so no tiny rounding residue has to be caught here.
    if (secondi == 0.0) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::pazienza), testo) +
                                " non e' ammesso: con pazienza 0 nessuno attende e tutte le "
                                "chiamate che trovano gli operatori occupati vanno perse (e' "
                                "erlang-b); serve una pazienza maggiore di zero");
    }
    return secondi;
}

bool PazienzaEntroIlRapporto(double pazienza, double durataMedia) {
    // The bound itself is accepted. A patience of 1e9 s over a handling time near 2.2e-308 s
    // overflows to infinity, which still compares as greater and gives false. durataMedia must be
    // above 0.
    return pazienza / durataMedia <= rapportoMassimoPazienza;
}

double LeggiPazienza(std::string_view testo, double durataMedia) {
    // The overload without the bound runs first, so a patience of 0 gets its own message and never
    // reaches the ratio test, which it would pass.
    const double secondi = LeggiPazienza(testo);
    if (!PazienzaEntroIlRapporto(secondi, durataMedia)) {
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
    // An absent option and the word "offerte" give the same answer, so callers cannot tell the
    // default from an explicit choice.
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

void ControllaObiettiviErlangA(const OpzioniSottocomando& opzioni) {
    const bool livello = opzioni.data(Opzione::livello);
    if (opzioni.data(Opzione::livelloSu) && !livello) {
        throw ErroreUsoSottocomando("--livello-su dice su quali chiamate si misura --livello P/T: "
                                    "senza --livello non serve");
    }
    // Called even when --livello-su is absent, which yields false. A wrong word raises here,
    // before the checks on --soglia and --abbandono-max.
    const bool suRisposte = LivelloSuRisposte(opzioni);
    if (livello && opzioni.data(Opzione::soglia)) {
        throw ErroreUsoSottocomando("--livello P/T ha gia' la sua soglia T: --soglia non serve");
    }
    // Callers who hang up leave the queue short: without a bound on them, a target on the
    // answered calls alone is met by letting them go.
    if ((opzioni.data(Opzione::asa) || suRisposte) && !opzioni.data(Opzione::abbandonoMax)) {
        // With both --asa and --livello-su risposte given, the message names --asa alone.
        throw ErroreUsoSottocomando(
            (opzioni.data(Opzione::asa)
                 ? std::string(NomeOpzione(Opzione::asa))
                 : std::string(NomeOpzione(Opzione::livelloSu)) + " risposte") +
            " misura solo le chiamate con risposta, e lo si raggiunge lasciando riagganciare "
            "chi attende (con A = 10, durata 180 s e pazienza 60 s, --asa 15s vale con 8 "
            "operatori mentre il 28 % riaggancia): serve anche --abbandono-max X");
    }
}

bool HaObiettivoErlangA(const OpzioniSottocomando& opzioni) {
    // --soglia and --livello-su do not count: they qualify a measure but set no bound that a
    // search could meet.
    return opzioni.data(Opzione::livello) || opzioni.data(Opzione::asa) ||
           opzioni.data(Opzione::abbandonoMax) || opzioni.data(Opzione::occupazioneMax);
}

ObiettiviErlangA LeggiObiettiviErlangA(const OpzioniSottocomando& opzioni) {
    ObiettiviErlangA o;
    if (const auto& livello = opzioni.valore(Opzione::livello)) {
        const ObiettivoLivello letto = LeggiLivelloServizio(*livello);
        // The quota is kept as a fraction: 80/20 gives 0.8 and 20 seconds. LivelloSuRisposte is
        // asked again because the form check returns nothing.
        o.livello = LivelloRichiesto{.quota = letto.frazione,
                                     .soglia = letto.secondi,
                                     .suRisposte = LivelloSuRisposte(opzioni)};
    }
    if (const auto& asa = opzioni.valore(Opzione::asa)) {
        o.asaMassima = LeggiDurata(*asa, NomeOpzione(Opzione::asa));
    }
    if (const auto& abbandono = opzioni.valore(Opzione::abbandonoMax)) {
        o.abbandonoMassimo = LeggiAbbandonoMassimo(*abbandono);
    }
    if (const auto& occupazione = opzioni.valore(Opzione::occupazioneMax)) {
        o.occupazioneMassima = LeggiOccupazioneMassima(*occupazione);
    }
    return o;
}

void RigheObiettiviErlangA(const ObiettiviErlangA& o, std::vector<std::string>& righe) {
    if (o.livello) {
        righe.emplace_back(
            "obiettivo\t= livello di servizio SL(T) >= " +
            ScriviSignificative(o.livello->quota * 100.0) + " % " +
            (o.livello->suRisposte ? "sulle chiamate con risposta" : "sulle chiamate offerte"));
    }
    if (o.asaMassima) {
        righe.emplace_back("obiettivo\t= ASA <= " + ScriviSecondi(*o.asaMassima) +
                           " (chiamate con risposta)");
    }
    if (o.abbandonoMassimo) {
        righe.emplace_back("obiettivo\t= abbandoni P(Ab) <= " + ScriviValore(*o.abbandonoMassimo));
    }
    if (o.occupazioneMassima) {
        righe.emplace_back("obiettivo\t= occupazione <= " + ScriviValore(*o.occupazioneMassima));
    }
}

void JsonObiettiviErlangA(const ObiettiviErlangA& o, DocumentoJson& grandezze) {
    if (o.livello) {
        // Here the quota stays a fraction, 0.8 where the text step says 80 %. "livello_su" is
        // written even when the option was left to its default.
        grandezze["livello_obiettivo"] = o.livello->quota;
        grandezze["livello_su"] = o.livello->suRisposte ? "risposte" : "offerte";
    }
    if (o.asaMassima) {
        grandezze["asa_obiettivo_secondi"] = *o.asaMassima;
    }
    if (o.abbandonoMassimo) {
        grandezze["abbandono_max"] = *o.abbandonoMassimo;
    }
    if (o.occupazioneMassima) {
        grandezze["occupazione_max"] = *o.occupazioneMassima;
    }
}

} // namespace vantrelo
