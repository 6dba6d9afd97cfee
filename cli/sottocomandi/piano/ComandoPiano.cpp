/*
 * Turns a forecast of calls per interval into a staffing plan and renders it as text, CSV or JSON,
 * with a chart on request. ComandoPiano drives the work in a fixed order: the form of the options,
 * their values, the forecast, the model, the calculation, then the output. A patience, from an
 * option or a column, selects Erlang A instead of Erlang C, so without the option the choice is
 * settled only once the file has been read. Forecast rows and plan rows share one index, and
 * faults leave as exceptions whose text names the option or the line.
 */
#include "sottocomandi/piano/ComandoPiano.h"

#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"
#include "lettura/LetturaFile.h"
#include "lettura/LetturaNumero.h"
#include "lettura/previsione/LetturaPrevisione.h"
#include "piano/ErrorePiano.h"
#include "piano/ModelloErlangA.h"
#include "piano/ModelloErlangC.h"
#include "piano/PianoOperatori.h"
#include "sottocomandi/abbandoni/LetturaErlangA.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "sottocomandi/erlang/ObiettivoErlang.h"
#include "sottocomandi/piano/TabellaPiano.h"
#include "uscita/ScritturaFile.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/grafici/GraficoPiano.h"
#include "uscita/righe/ColonneAllineate.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// The checks of form, before any value or file is read.
void controllaForma(const OpzioniSottocomando& opzioni) {
    // The dash for standard input counts as a FILE too. Once this has passed, valori.front() is
    // valid for the rest of the command.
    if (opzioni.valori.size() != 1) {
        throw ErroreUsoSottocomando(
            "serve un FILE, la previsione in CSV (o - per lo standard input); " +
            (opzioni.valori.empty()
                 ? std::string("non ne e' stato dato nessuno")
                 : "ne sono stati dati " + std::to_string(opzioni.valori.size())));
    }
    RifiutaCsvConJson(opzioni);
    if (opzioni.data(Opzione::virgola) && !opzioni.data(Opzione::csv)) {
        throw ErroreUsoSottocomando("--virgola vale con --csv: da' il punto e virgola e la "
                                    "virgola decimale alle righe CSV");
    }
    if (opzioni.data(Opzione::terminale) && opzioni.data(Opzione::csv)) {
        throw ErroreUsoSottocomando("--terminale con --csv: il grafico a blocchi non sta fra le "
                                    "righe CSV; il grafico va in --grafico FILE.svg");
    }
    // Opzione::file is the target of -o, not the forecast, which is the one entry of valori.
    // Without this check -o piano.svg would put text, CSV or JSON under a chart's name.
    if (const auto& file = opzioni.valore(Opzione::file); file && file->ends_with(".svg")) {
        throw ErroreUsoSottocomando("-o scrive la risposta (testo, CSV o JSON): il grafico va in "
                                    "--grafico " +
                                    *file);
    }
}

// The targets' checks of Erlang C: one target, --livello P/T or --asa T, and none of Erlang A's.
void controllaObiettivoErlangC(const OpzioniSottocomando& opzioni) {
    // Tested first, so that --abbandono-max 5% alone gets the message about the patience it lacks
    // rather than the one below about a missing target.
    for (const Opzione opzione : {Opzione::abbandonoMax, Opzione::livelloSu}) {
        if (opzioni.data(opzione)) {
            throw ErroreUsoSottocomando(
                std::string(NomeOpzione(opzione)) +
                " vale per il modello con abbandono (Erlang A), che chiede la pazienza dei "
                "chiamanti: --pazienza DURATA o una colonna pazienza");
        }
    }
    ControllaObiettivo(opzioni);
    if (!opzioni.data(Opzione::livello) && !opzioni.data(Opzione::asa)) {
        throw ErroreUsoSottocomando("serve un obiettivo per ogni intervallo: --livello P/T (per "
                                    "esempio 80/20) oppure --asa T (per esempio 20s)");
    }
}

// The targets' checks of Erlang A, as erlang-a's: any set of targets.
void controllaObiettiviErlangA(const OpzioniSottocomando& opzioni) {
    // The callee with the capital C is the check that comes with erlang-a's option reading, not a
    // recursive call. This wrapper adds the demand for at least one target, without which there
    // would be no minimum number of operators to look for.
    ControllaObiettiviErlangA(opzioni);
    if (!HaObiettivoErlangA(opzioni)) {
        throw ErroreUsoSottocomando(
            "serve un obiettivo per ogni intervallo: --livello P/T, --asa T (con "
            "--abbandono-max), --abbandono-max X o --occupazione-max X");
    }
}

// Each row's patience above zero and within erlang-a's bound over its handling time.
void controllaPazienze(const Previsione& previsione) {
    for (const auto& riga : previsione.righe) {
        // The patience is dereferenced without a test, so this may run only on a forecast whose
        // rows all carry one; leggiConModello calls it after finding the model to be Erlang A. The
        // first bad row ends the loop, and riga.riga is its line in the file, not its index.
        const double pazienza = *riga.pazienza;
        if (pazienza == 0.0 || !PazienzaEntroIlRapporto(pazienza, riga.durataMedia)) {
            throw ErroreConversione(
                "riga " + std::to_string(riga.riga) + ", colonna pazienza: " +
                (pazienza == 0.0
                     ? std::string("con pazienza 0 nessuno attende (e' erlang-b); "
                                   "serve una pazienza maggiore di zero")
                     : "piu' di " + ScriviSignificative(rapportoMassimoPazienza) +
                           " volte la durata media di " + ScriviSecondi(riga.durataMedia) +
                           "; serve una pazienza minore"));
        }
    }
}

// A duration of an option that must be above zero.
double durataPositiva(const std::string& testo, Opzione opzione, std::string_view perche) {
    const double secondi = LeggiDurata(testo, NomeOpzione(opzione));
    // Zero is zero in every unit, so 0s and 0min both stop here. The caller's perche completes the
    // message with the reason, which differs from option to option.
    if (secondi == 0.0) {
        throw ErroreConversione(Citato(NomeOpzione(opzione), testo) +
                                " non e' ammesso: " + std::string(perche));
    }
    return secondi;
}

// Collects what the reading of the forecast needs from the options, leaving a field unset when its
// option is absent. Interval and handling time are kept twice, as the decimals typed and as
// seconds in a double, and the two must be set together or they would describe different
// durations. It runs before the targets are checked, so --intervallo 0min is told before a missing
// --livello.
RegolePrevisione regoleDi(const OpzioniSottocomando& opzioni) {
    RegolePrevisione regole;
    if (const auto& intervallo = opzioni.valore(Opzione::intervallo)) {
        regole.durataIntervalloDigitata = DurataDigitata(*intervallo);
        regole.durataIntervallo =
            durataPositiva(*intervallo, Opzione::intervallo,
                           "un intervallo dura piu' di zero, per esempio 15min o 30min");
    }
    if (const auto& durata = opzioni.valore(Opzione::durataMedia)) {
        regole.durataMediaDigitata = DurataDigitata(*durata);
        regole.durataMedia = durataPositiva(
            *durata, Opzione::durataMedia,
            "una chiamata di durata 0 non occupa nessuno; serve una durata maggiore di zero");
    }
    if (const auto& pazienza = opzioni.valore(Opzione::pazienza)) {
        regole.pazienza = LeggiPazienza(*pazienza);
    }
    return regole;
}

std::string scriviIntervallo(double secondi) {
    return secondi >= 60.0 &&
                   secondi / 60.0 == static_cast<double>(static_cast<std::int64_t>(secondi / 60.0))
               ? ScriviSignificative(secondi / 60.0) + " min"
               : ScriviSecondi(secondi);
}

// The model and its targets as read: Erlang C's one, or Erlang A's set.
struct ModelloLetto {
    // Filled for both models. With Erlang A the code here takes only soglia and riduzione from it;
    // obiettivo is dereferenced on the Erlang C paths alone.
    ObiettivoLetto letto;
    // Its presence is what tells the two models apart in the functions below, so it must be set
    // exactly when the forecast carries patience.
    std::optional<ObiettiviErlangA> erlangA;
    std::optional<double> pazienza; // --pazienza, for the rows without their own
};

// Builds the lines that come before the table. The tab parts a label from its value. The forecast
// must hold at least one row, because the first and last line numbers are read from front() and
// back().
std::vector<std::string> passaggiDi(const Previsione& p, const ModelloLetto& m,
                                    const std::string& file) {
    std::vector<std::string> righe;
    if (m.erlangA) {
        righe.emplace_back("modello\t= Erlang A (chi attende puo' riagganciare), per ogni "
                           "intervallo il minimo N >= 1 che raggiunge ogni obiettivo");
        righe.emplace_back("pazienza media\t= " +
                           (m.pazienza ? ScriviSecondi(*m.pazienza) + " (--pazienza)"
                                       : std::string("dalla colonna pazienza")));
        // For Erlang A the threshold and the shrinkage come from letto while the targets come from
        // their own set, so the lines are put together here piece by piece; for Erlang C one call
        // to RigheObiettivo covers the target.
        if (m.letto.soglia) {
            righe.emplace_back("T\t= " + ScriviSecondi(*m.letto.soglia));
        }
        RigheObiettiviErlangA(*m.erlangA, righe);
        if (m.letto.riduzione) {
            righe.emplace_back("riduzione S\t= " + ScriviValore(*m.letto.riduzione));
        }
    } else {
        righe.emplace_back("modello\t= Erlang C, per ogni intervallo il minimo N > A");
        RigheObiettivo(m.letto, righe);
    }
    righe.emplace_back(
        "intervallo\t= " + scriviIntervallo(p.durataIntervallo) +
        (p.intervalloDalleRighe ? " (la distanza minima fra due inizi)" : " (--intervallo)"));
    righe.emplace_back("intervalli letti\t= " + std::to_string(p.righe.size()) + ", righe " +
                       std::to_string(p.righe.front().riga) + "-" +
                       std::to_string(p.righe.back().riga) + " di " +
                       (file == "-" ? std::string("standard input") : "'" + file + "'"));
    righe.emplace_back("traffico A = chiamate * durata media / intervallo");
    return righe;
}

// An interval the model cannot answer, named by its line.
std::string messaggioErrore(const ErrorePiano& errore, const Previsione& previsione,
                            const ModelloLetto& m) {
    const ObiettivoLetto& letto = m.letto;
    // The error carries an index into the plan, which is the same index in the forecast; the
    // reader is shown the file's line number and the start as written there.
    const RigaPrevisione& riga = previsione.righe[errore.intervallo()];
    const std::string dove = "riga " + std::to_string(riga.riga) + " ('" + riga.inizio + "'): ";
    // This motive dereferences riduzione, so it may be raised only when a shrinkage was given. It
    // concerns the division by 1 - S, which grows without bound as S nears 1: at S = 0.99, 19
    // operators already need 1900 on shift.
    if (errore.motivo() == MotivoErrorePiano::personaleOltre) {
        return dove + "con --riduzione " + ScriviEsatto(*letto.riduzione) +
               " gli operatori in turno sarebbero piu' di quanti se ne possano contare; serve "
               "una riduzione minore";
    }
    const double traffico =
        TrafficoIntervallo(riga.chiamate, riga.durataMedia, previsione.durataIntervallo);
    if (m.erlangA) {
        const auto& asa = m.erlangA->asaMassima;
        // A mean wait of zero gets a message of its own because adding operators can never reach
        // it: with finite staff some call may still find all of them busy.
        if (asa && *asa <= 0.0) {
            return dove + "--asa: un'attesa media di " + ScriviSecondi(*asa) +
                   " non si raggiunge con nessun numero di operatori: qualche chiamata attende "
                   "sempre; serve un'ASA maggiore di zero";
        }
        return dove + "nessun numero di operatori raggiunge gli obiettivi con " +
               ScriviValore(traffico) + " Erlang (Erlang A)";
    }
    return dove + NessunaRispostaErlangC(*letto.obiettivo, traffico);
}

// Places each interval by its distance in seconds from the first start, so closed hours keep their
// width and midnight does not turn the axis back. From 23:30 (84600) to 00:00 of the next day the
// distance is 86400 + 0 - 84600 = 1800. Both row lists are read with the same index, and the
// forecast must not be empty.
std::vector<IntervalloGrafico> intervalliGrafico(const Previsione& previsione, const Piano& piano) {
    std::vector<IntervalloGrafico> intervalli;
    const RigaPrevisione& primo = previsione.righe.front();
    for (std::size_t i = 0; i < piano.righe.size(); ++i) {
        const RigaPrevisione& r = previsione.righe[i];
        intervalli.push_back(
            {r.inizio,
             static_cast<double>((r.giorno - primo.giorno) * 86400 + r.secondi - primo.secondi),
             piano.righe[i].operatori, piano.righe[i].operatoriInTurno, r.chiamate});
    }
    return intervalli;
}

// The chart's caption: the model and its targets, briefly.
std::string obiettiviInBreve(const ModelloLetto& m) {
    if (!m.erlangA) {
        // One field serves two meanings: soglia is the T of P/T for a service level, but the mean
        // wait itself for an ASA target. The level is a fraction, so 0.8 with 20 is written 80/20.
        const ObiettivoAttesa& o = *m.letto.obiettivo;
        return "Erlang C, " +
               (o.tipo == TipoObiettivo::livelloServizio
                    ? ScriviSignificative(o.livello * 100.0) + "/" + ScriviSignificative(o.soglia)
                    : "ASA al piu' " + ScriviSecondi(o.soglia));
    }
    const ObiettiviErlangA& o = *m.erlangA;
    std::string testo = "Erlang A";
    if (o.livello) {
        testo += ", " + ScriviSignificative(o.livello->quota * 100.0) + "/" +
                 ScriviSignificative(o.livello->soglia) +
                 (o.livello->suRisposte ? " sulle risposte" : "");
    }
    if (o.asaMassima) {
        testo += ", ASA al piu' " + ScriviSecondi(*o.asaMassima);
    }
    if (o.abbandonoMassimo) {
        testo += ", abbandoni al piu' " + ScriviSignificative(*o.abbandonoMassimo * 100.0) + " %";
    }
    if (o.occupazioneMassima) {
        testo +=
            ", occupazione al piu' " + ScriviSignificative(*o.occupazioneMassima * 100.0) + " %";
    }
    return testo;
}

// The file as read: with the checks of form of Erlang C deferred when no --pazienza says
// the model, since a patience column may still make it Erlang A; an unreadable file is then
// second to a fault of form of Erlang C, and first to one of Erlang A's options.
struct PrevisioneLetta {
    Previsione previsione;
    bool erlangA = false;
};

// Settles the model and which fault is told first. With --pazienza the targets of Erlang A are
// checked before the file is opened. With neither --pazienza nor an option of Erlang A, the check
// of Erlang C runs at once but its fault is kept, then dropped if a patience column turns up and
// thrown otherwise. With only Erlang A's options, nothing is checked until the file has been read.
PrevisioneLetta leggiConModello(const OpzioniSottocomando& opzioni, std::istream& ingresso,
                                const RegolePrevisione& regole) {
    const bool conPazienza = opzioni.data(Opzione::pazienza);
    // Erlang A's own options ask for the patience the file may hold: its faults, such as a
    // patience on some rows only, come first.
    const bool opzioniErlangA =
        opzioni.data(Opzione::abbandonoMax) || opzioni.data(Opzione::livelloSu);
    std::exception_ptr erroreErlangC;
    if (conPazienza) {
        controllaObiettiviErlangA(opzioni);
    } else if (!opzioniErlangA) {
        try {
            controllaObiettivoErlangC(opzioni);
        } catch (const ErroreUsoSottocomando&) {
            // Only a fault of use is held back; another kind of exception leaves at once. The
            // pointer keeps the original exception, so the later rethrow loses neither its type
            // nor its message.
            erroreErlangC = std::current_exception();
        }
    }
    PrevisioneLetta letta;
    try {
        letta.previsione =
            LeggiPrevisione(LeggiTestoFile(opzioni.valori.front(), ingresso), regole);
    } catch (...) {
        if (erroreErlangC) {
            std::rethrow_exception(erroreErlangC);
        }
        throw;
    }
    // The reader takes a patience on every row or on none.
    letta.erlangA = letta.previsione.righe.front().pazienza.has_value();
    // With --pazienza these checks have already passed before the reading, so they run here only
    // when the column alone made the model Erlang A. A fault kept from the check of Erlang C is
    // dropped on this path.
    if (letta.erlangA && !conPazienza) {
        controllaObiettiviErlangA(opzioni);
    } else if (erroreErlangC) {
        std::rethrow_exception(erroreErlangC);
    } else if (!letta.erlangA && opzioniErlangA) {
        // This call is certain to throw: one of Erlang A's two options is present, and the loop at
        // its start refuses both. The effect is the message that asks for a patience.
        controllaObiettivoErlangC(opzioni);
    }
    // Comes after the checks of the targets, so a wrong set of options is told before a bad value
    // in some row.
    if (letta.erlangA) {
        controllaPazienze(letta.previsione);
    }
    return letta;
}

} // namespace

RispostaSottocomando ComandoPiano(const OpzioniSottocomando& opzioni, std::istream& ingresso,
                                  std::size_t colonne) {
    controllaForma(opzioni);
    const RegolePrevisione regole = regoleDi(opzioni);
    const std::string& file = opzioni.valori.front();
    const PrevisioneLetta letta = leggiConModello(opzioni, ingresso, regole);
    const Previsione& previsione = letta.previsione;
    // LeggiObiettivo runs for Erlang A as well, since the threshold and the shrinkage are taken
    // from its result. The letto reference below points into m, so m has to stay in place while it
    // is used.
    ModelloLetto m{LeggiObiettivo(opzioni), std::nullopt, regole.pazienza};
    const ObiettivoLetto& letto = m.letto;
    std::unique_ptr<ModelloIntervallo> modello;
    if (letta.erlangA) {
        m.erlangA = LeggiObiettiviErlangA(opzioni);
        // The second argument is a T that is reported but not aimed at. When --livello is given
        // the target already brings its own T, so nothing is passed; the Erlang C branch does the
        // same by passing it only with --asa.
        modello = std::make_unique<ModelloErlangA>(
            *m.erlangA, m.erlangA->livello ? std::optional<double>() : letto.soglia);
    } else {
        modello = std::make_unique<ModelloErlangC>(
            *letto.obiettivo, opzioni.data(Opzione::asa) ? letto.soglia : std::optional<double>());
    }
    Piano piano;
    try {
        // The model knows only interval numbers, so the failure is turned here, where the forecast
        // is at hand, into a message that names the line.
        piano = CalcolaPiano(RichiestaDi(previsione, letto.riduzione), *modello);
    } catch (const ErrorePiano& errore) {
        throw ErroreConversione(messaggioErrore(errore, previsione, m));
    }
    // The values fill the fields by position: service level, staff on shift, abandonment, and
    // whether the level is measured on answered calls. All four are flags, so a swap would
    // compile, then show the wrong columns or read an optional that holds nothing.
    const FormaPiano forma{letto.soglia.has_value(), letto.riduzione.has_value(), letta.erlangA,
                           modello->livelloSuRisposte()};

    DocumentoJson grandezze;
    grandezze["file"] = file;
    if (m.erlangA) {
        if (m.pazienza) {
            grandezze["pazienza_secondi"] = *m.pazienza;
        }
        if (letto.soglia) {
            grandezze["soglia_secondi"] = *letto.soglia;
        }
        JsonObiettiviErlangA(*m.erlangA, grandezze);
        if (letto.riduzione) {
            grandezze["riduzione"] = *letto.riduzione;
        }
    } else {
        JsonObiettivo(letto, grandezze);
    }
    grandezze["durata_intervallo_secondi"] = previsione.durataIntervallo;
    RispostaSottocomando risposta =
        ApriRisposta("piano", std::move(grandezze), passaggiDi(previsione, m, file));
    auto& documento = risposta.documento;
    documento["modello"] = modello->nome();
    documento["intervallo_minuti"] = previsione.durataIntervallo / 60.0;
    documento["intervalli"] = nullptr; // written in place by TestoJsonPiano
    documento["totali"] = JsonTotali(piano.totali, previsione, forma);
    if (previsione.conDate) {
        DocumentoJson giorni = DocumentoJson::array();
        for (const auto& giorno : piano.giorni) {
            giorni.push_back(JsonTotali(giorno, previsione, forma));
        }
        documento["giorni"] = std::move(giorni);
    }

    const DidascaliaPiano didascalia{
        "Operatori per intervallo",
        obiettiviInBreve(m) + "; " + std::to_string(previsione.righe.size()) + " intervalli di " +
            scriviIntervallo(previsione.durataIntervallo),
        previsione.durataIntervallo};
    std::vector<std::string> terminale;
    // The charts are made before the answer is written out, because the JSON form must already
    // find grafico and terminale in the document when TestoJsonPiano serialises it.
    if (opzioni.data(Opzione::grafico) || opzioni.data(Opzione::terminale)) {
        const auto grafico = intervalliGrafico(previsione, piano);
        if (const auto& svg = opzioni.valore(Opzione::grafico)) {
            ScriviFileSottocomando(*svg, GraficoPianoSvg(grafico, didascalia));
            documento["grafico"] = *svg;
        }
        if (opzioni.data(Opzione::terminale)) {
            terminale = GraficoPianoTerminale(grafico, didascalia, colonne);
            documento["terminale"] = terminale;
        }
    }

    // Only the form asked for is written out: a year of intervals is held once.
    std::string testo;
    // The order of the branches does not matter for --csv with --json, as controllaForma has
    // turned that pair down. The block chart is appended only to plain text; JSON carries it
    // inside the document.
    if (opzioni.data(Opzione::csv)) {
        testo = CsvPiano(previsione, piano, forma, opzioni.data(Opzione::virgola));
    } else if (opzioni.data(Opzione::json)) {
        testo = TestoJsonPiano(documento, previsione, piano, forma) + "\n";
    } else {
        auto& righe = risposta.righe;
        righe.emplace_back("");
        for (auto& riga : ColonneAllineate(CellePiano(previsione, piano, forma, false))) {
            righe.push_back(std::move(riga));
        }
        righe.emplace_back("");
        for (auto& riga : RigheTotali(previsione, piano, forma)) {
            righe.push_back(std::move(riga));
        }
        if (!terminale.empty()) {
            righe.emplace_back("");
            righe.insert(righe.end(), terminale.begin(), terminale.end());
        }
        for (const auto& riga : righe) {
            testo += riga;
            testo += '\n';
        }
        // The lines now live in testo, so they are dropped here rather than kept a second time in
        // the answer.
        righe.clear();
    }
    // -o takes the answer in the form asked for; stdout is left empty, as by sort -o.
    if (const auto& uscitaFile = opzioni.valore(Opzione::file); uscitaFile && *uscitaFile != "-") {
        ScriviFileSottocomando(*uscitaFile, testo);
        testo.clear();
    }
    // The text is moved into the function object, which owns it and can write it after this call
    // has returned. The document in the answer still has null for intervalli; the rows exist only
    // in this text.
    risposta.scrivi = [testo = std::move(testo)](std::ostream& uscita) { uscita << testo; };
    return risposta;
}

} // namespace vantrelo
