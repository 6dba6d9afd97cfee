/*
 * Reads the waiting target from the options and writes it out as step lines and JSON.
 * ControllaObiettivo must run before LeggiObiettivo, which would otherwise let one target silently
 * replace another. The resulting ObiettivoLetto feeds both RigheObiettivo and JsonObiettivo, so
 * text and JSON show the same values. When a search finds no number of agents,
 * NessunaRispostaErlangC picks the option to blame.
 */
#include "sottocomandi/erlang/ObiettivoErlang.h"

#include "lettura/LetturaDurate.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "uscita/ScritturaPienaPrecisione.h"

namespace vantrelo {

// --asa together with --soglia is let through: the target is then the mean wait, and T remains a
// separate threshold.
void ControllaObiettivo(const OpzioniSottocomando& opzioni) {
    const bool livello = opzioni.data(Opzione::livello);
    if (livello && opzioni.data(Opzione::asa)) {
        throw ErroreUsoSottocomando("un obiettivo solo: --livello P/T oppure --asa T");
    }
    if (livello && opzioni.data(Opzione::soglia)) {
        throw ErroreUsoSottocomando("--livello P/T ha gia' la sua soglia T: --soglia non serve");
    }
}

ObiettivoLetto LeggiObiettivo(const OpzioniSottocomando& opzioni) {
    ObiettivoLetto r;
    // Two thresholds are kept: r.soglia is the T that gets shown, while obiettivo->soglia is the
    // limit the target sets. They are equal for --livello but unrelated for --asa, where r.soglia
    // stays empty unless --soglia is given.
    if (const auto& soglia = opzioni.valore(Opzione::soglia)) {
        r.soglia = LeggiDurata(*soglia, NomeOpzione(Opzione::soglia));
    }
    if (const auto& livello = opzioni.valore(Opzione::livello)) {
        const ObiettivoLivello letto = LeggiLivelloServizio(*livello);
        r.soglia = letto.secondi;
        // tipo is not set in this branch, so it keeps the default of ObiettivoAttesa; only --asa
        // assigns it.
        r.obiettivo.emplace();
        r.obiettivo->livello = letto.frazione;
        r.obiettivo->soglia = letto.secondi;
    }
    if (const auto& asa = opzioni.valore(Opzione::asa)) {
        r.obiettivo.emplace();
        r.obiettivo->tipo = TipoObiettivo::attesaMedia;
        r.obiettivo->soglia = LeggiDurata(*asa, NomeOpzione(Opzione::asa));
    }
    // The occupancy limit is a field of the target, so it is read only when there is one. The
    // shrinkage below does not depend on a target and is read either way.
    if (r.obiettivo) {
        if (const auto& occupazione = opzioni.valore(Opzione::occupazioneMax)) {
            r.obiettivo->occupazioneMassima = LeggiOccupazioneMassima(*occupazione);
        }
    }
    if (const auto& riduzione = opzioni.valore(Opzione::riduzione)) {
        r.riduzione = LeggiRiduzione(*riduzione);
    }
    return r;
}

void RigheObiettivo(const ObiettivoLetto& r, std::vector<std::string>& righe) {
    if (r.soglia) {
        righe.emplace_back("T\t= " + ScriviSecondi(*r.soglia));
    }
    if (r.obiettivo) {
        // The level is held as a fraction and shown in percent, so 0.8 is written as 80 %, while
        // JsonObiettivo keeps 0.8.
        righe.emplace_back(r.obiettivo->tipo == TipoObiettivo::livelloServizio
                               ? "obiettivo\t= livello di servizio SL(T) >= " +
                                     ScriviSignificative(r.obiettivo->livello * 100.0) + " %"
                               : "obiettivo\t= ASA <= " + ScriviSecondi(r.obiettivo->soglia));
        if (r.obiettivo->occupazioneMassima) {
            righe.emplace_back("occupazione massima\t= " +
                               ScriviValore(*r.obiettivo->occupazioneMassima));
        }
    }
    if (r.riduzione) {
        righe.emplace_back("riduzione S\t= " + ScriviValore(*r.riduzione));
    }
}

void JsonObiettivo(const ObiettivoLetto& r, DocumentoJson& grandezze) {
    if (r.soglia) {
        grandezze["soglia_secondi"] = *r.soglia;
    }
    if (r.obiettivo) {
        // The key depends on the kind of target, so only one of the two appears. For a service
        // level the seconds are already in soglia_secondi, since LeggiObiettivo copies T there.
        if (r.obiettivo->tipo == TipoObiettivo::livelloServizio) {
            grandezze["livello_obiettivo"] = r.obiettivo->livello;
        } else {
            grandezze["asa_obiettivo_secondi"] = r.obiettivo->soglia;
        }
        if (r.obiettivo->occupazioneMassima) {
            grandezze["occupazione_max"] = *r.obiettivo->occupazioneMassima;
        }
    }
    if (r.riduzione) {
        grandezze["riduzione"] = *r.riduzione;
    }
}

// Meant for after a search has failed: it does no search itself, and only explains the failure
// from the target's own values.
std::string NessunaRispostaErlangC(const ObiettivoAttesa& obiettivo, double traffico) {
    // A mean wait of 0 or a level of 1 is out of reach for any finite number of agents, whatever
    // the occupancy limit. This is settled first, so that --asa 0 with a limit of 0.85 blames
    // --asa and not the limit.
    const bool obiettivoImpossibile = obiettivo.tipo == TipoObiettivo::attesaMedia
                                          ? obiettivo.soglia <= 0.0
                                          : obiettivo.livello >= 1.0;
    // A target that can be met leaves the occupancy: A / occupazione beyond what N can count.
    if (!obiettivoImpossibile && obiettivo.occupazioneMassima) {
        return "--occupazione-max: un'occupazione massima di " +
               ScriviValore(*obiettivo.occupazioneMassima) + " con " + ScriviValore(traffico) +
               " Erlang vorrebbe piu' operatori di quanti se ne possano contare; l'obiettivo "
               "si raggiunge, serve un'occupazione massima maggiore";
    }
    return obiettivo.tipo == TipoObiettivo::attesaMedia
               ? "--asa: un'attesa media di " + ScriviSecondi(obiettivo.soglia) +
                     " non si raggiunge con nessun numero di operatori: qualche chiamata "
                     "attende sempre; serve un'ASA maggiore di zero"
               : std::string("--livello: nessun numero di operatori raggiunge l'obiettivo");
}

} // namespace vantrelo
