#include "sottocomandi/piano/ComandoPiano.h"

#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"
#include "lettura/LetturaFile.h"
#include "lettura/LetturaNumero.h"
#include "lettura/previsione/LetturaPrevisione.h"
#include "piano/ErrorePiano.h"
#include "piano/ModelloErlangC.h"
#include "piano/PianoOperatori.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "sottocomandi/erlang/ObiettivoErlang.h"
#include "sottocomandi/piano/TabellaPiano.h"
#include "uscita/ScritturaFile.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/grafici/GraficoPiano.h"
#include "uscita/righe/ColonneAllineate.h"

#include <string>
#include <vector>

namespace vantrelo {
namespace {

// The checks of form, before any value or file is read.
void controllaForma(const OpzioniSottocomando& opzioni) {
    if (opzioni.valori.size() != 1) {
        throw ErroreUsoSottocomando(
            "serve un FILE, la previsione in CSV (o - per lo standard input); " +
            (opzioni.valori.empty()
                 ? std::string("non ne e' stato dato nessuno")
                 : "ne sono stati dati " + std::to_string(opzioni.valori.size())));
    }
    ControllaObiettivo(opzioni);
    if (!opzioni.data(Opzione::livello) && !opzioni.data(Opzione::asa)) {
        throw ErroreUsoSottocomando("serve un obiettivo per ogni intervallo: --livello P/T (per "
                                    "esempio 80/20) oppure --asa T (per esempio 20s)");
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
    if (const auto& file = opzioni.valore(Opzione::file); file && file->ends_with(".svg")) {
        throw ErroreUsoSottocomando("-o scrive la risposta (testo, CSV o JSON): il grafico va in "
                                    "--grafico " +
                                    *file);
    }
}

// A duration of an option that must be above zero.
double durataPositiva(const std::string& testo, Opzione opzione, std::string_view perche) {
    const double secondi = LeggiDurata(testo, NomeOpzione(opzione));
    if (secondi == 0.0) {
        throw ErroreConversione(Citato(NomeOpzione(opzione), testo) +
                                " non e' ammesso: " + std::string(perche));
    }
    return secondi;
}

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
    return regole;
}

std::string scriviIntervallo(double secondi) {
    return secondi >= 60.0 &&
                   secondi / 60.0 == static_cast<double>(static_cast<std::int64_t>(secondi / 60.0))
               ? ScriviSignificative(secondi / 60.0) + " min"
               : ScriviSecondi(secondi);
}

std::vector<std::string> passaggiDi(const Previsione& p, const ObiettivoLetto& letto,
                                    const std::string& file) {
    std::vector<std::string> righe{"modello\t= Erlang C, per ogni intervallo il minimo N > A"};
    RigheObiettivo(letto, righe);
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
                            const ObiettivoLetto& letto) {
    const RigaPrevisione& riga = previsione.righe[errore.intervallo()];
    const std::string dove = "riga " + std::to_string(riga.riga) + " ('" + riga.inizio + "'): ";
    if (errore.motivo() == MotivoErrorePiano::personaleOltre) {
        return dove + "con --riduzione " + ScriviEsatto(*letto.riduzione) +
               " gli operatori in turno sarebbero piu' di quanti se ne possano contare; serve "
               "una riduzione minore";
    }
    return dove + NessunaRispostaErlangC(*letto.obiettivo,
                                         TrafficoIntervallo(riga.chiamate, riga.durataMedia,
                                                            previsione.durataIntervallo));
}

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

} // namespace

RispostaSottocomando ComandoPiano(const OpzioniSottocomando& opzioni, std::istream& ingresso,
                                  std::size_t colonne) {
    controllaForma(opzioni);
    const ObiettivoLetto letto = LeggiObiettivo(opzioni);
    const RegolePrevisione regole = regoleDi(opzioni);
    const std::string& file = opzioni.valori.front();
    const Previsione previsione = LeggiPrevisione(LeggiTestoFile(file, ingresso), regole);
    for (const auto& riga : previsione.righe) {
        if (riga.pazienza) {
            throw ErroreConversione("riga " + std::to_string(riga.riga) +
                                    ", colonna pazienza: la pazienza chiede il modello con "
                                    "abbandono (Erlang A), che piano non calcola ancora; per "
                                    "Erlang C togli la colonna o lasciala vuota");
        }
    }
    const ModelloErlangC modello(
        *letto.obiettivo, opzioni.data(Opzione::asa) ? letto.soglia : std::optional<double>());
    Piano piano;
    try {
        piano = CalcolaPiano(RichiestaDi(previsione, letto.riduzione), modello);
    } catch (const ErrorePiano& errore) {
        throw ErroreConversione(messaggioErrore(errore, previsione, letto));
    }
    const FormaPiano forma{letto.soglia.has_value(), letto.riduzione.has_value()};

    DocumentoJson grandezze;
    grandezze["file"] = file;
    JsonObiettivo(letto, grandezze);
    grandezze["durata_intervallo_secondi"] = previsione.durataIntervallo;
    RispostaSottocomando risposta =
        ApriRisposta("piano", std::move(grandezze), passaggiDi(previsione, letto, file));
    auto& documento = risposta.documento;
    documento["modello"] = modello.nome();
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
        "Erlang C, " +
            std::string(letto.obiettivo->tipo == TipoObiettivo::livelloServizio
                            ? ScriviSignificative(letto.obiettivo->livello * 100.0) + "/" +
                                  ScriviSignificative(letto.obiettivo->soglia)
                            : "ASA al piu' " + ScriviSecondi(letto.obiettivo->soglia)) +
            "; " + std::to_string(previsione.righe.size()) + " intervalli di " +
            scriviIntervallo(previsione.durataIntervallo),
        previsione.durataIntervallo};
    std::vector<std::string> terminale;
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
        righe.clear();
    }
    // -o takes the answer in the form asked for; stdout is left empty, as by sort -o.
    if (const auto& uscitaFile = opzioni.valore(Opzione::file); uscitaFile && *uscitaFile != "-") {
        ScriviFileSottocomando(*uscitaFile, testo);
        testo.clear();
    }
    risposta.scrivi = [testo = std::move(testo)](std::ostream& uscita) { uscita << testo; };
    return risposta;
}

} // namespace vantrelo
