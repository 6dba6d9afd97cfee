/*
 * Answers the erlang-a subcommand in one of three ways: the measures for a given traffic and
 * number of agents, the fewest agents that meet the targets, or the most traffic they allow.
 * domandaDi chooses from the options present, leggiRichiesta reads their values, and one of the
 * rispostaMisure, rispostaOperatori and rispostaTraffico functions calculates. Each builds the
 * readable steps and the JSON result side by side, and chiudiRisposta joins them. The later
 * functions dereference optional values unchecked, relying on the choice domandaDi has made.
 */
#include "sottocomandi/abbandoni/ComandoErlangA.h"

#include "abbandoni/ErlangA.h"
#include "abbandoni/RicercheErlangA.h"
#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"
#include "sottocomandi/abbandoni/LetturaErlangA.h"
#include "sottocomandi/erlang/GrandezzeErlang.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/righe/ColonneAllineate.h"
#include "uscita/righe/PassiRicerca.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// `misure` has traffic and agents, `operatori` has traffic and targets and looks for the agents,
// `traffico` has agents and targets and looks for the traffic.
enum class Domanda { misure, operatori, traffico };

// The question the options ask, from which of them are given, before any value is read.
Domanda domandaDi(const OpzioniSottocomando& opzioni) {
    if (!opzioni.valori.empty()) {
        throw ErroreUsoSottocomando(
            "'" + opzioni.valori.front() +
            "' non e' il valore di un'opzione: erlang-a prende i suoi dati dalle opzioni, per "
            "esempio --traffico 10 --operatori 14 --durata-media 180s --pazienza 60s");
    }
    const bool traffico = TrafficoDato(opzioni);
    // Duration and patience are needed by all three questions. leggiRichiesta dereferences both
    // without a check, so these two refusals must come before it.
    if (!opzioni.data(Opzione::durataMedia)) {
        throw ErroreUsoSottocomando("erlang-a vuole sempre --durata-media DURATA, la durata "
                                    "media di una chiamata (AHT)");
    }
    if (!opzioni.data(Opzione::pazienza)) {
        throw ErroreUsoSottocomando(
            "erlang-a vuole sempre --pazienza DURATA, il tempo medio che una chiamata attende "
            "prima di riagganciare (si stima come E[W] / P(Ab), l'attesa media sul totale "
            "delle chiamate diviso la frazione che riaggancia)");
    }
    ControllaObiettiviErlangA(opzioni);
    const bool operatori = opzioni.data(Opzione::operatori);
    const bool obiettivo = HaObiettivoErlangA(opzioni);
    Domanda domanda = Domanda::misure;
    // Exactly two of traffic, agents and targets must be given; the third is what is asked.
    // --traffico 10 --operatori 14 gives `misure`; with --asa added all three are present, no
    // branch matches and the line is refused, as it is with fewer than two.
    if (traffico && operatori && !obiettivo) {
        domanda = Domanda::misure;
    } else if (traffico && !operatori && obiettivo) {
        domanda = Domanda::operatori;
    } else if (!traffico && operatori && obiettivo) {
        domanda = Domanda::traffico;
    } else {
        throw ErroreUsoSottocomando(
            "servono il traffico (--traffico, o --arrivi) e --operatori per le misure; il "
            "traffico e uno o piu' obiettivi (--livello, --asa, --abbandono-max, "
            "--occupazione-max) per gli operatori; --operatori e gli obiettivi per il traffico; "
            "sempre con --durata-media e --pazienza");
    }
    return domanda;
}

// What was asked of erlang-a, read.
struct Richiesta {
    TrafficoOfferto offerto;
    double pazienza = 0.0;
    std::optional<std::int64_t> operatori;
    std::optional<double> soglia; // T, of --soglia or of --livello
    ObiettiviErlangA obiettivi;
    std::optional<double> riduzione;
};

Richiesta leggiRichiesta(const OpzioniSottocomando& opzioni) {
    Richiesta r;
    // Comes first, because the patience and the targets below use the duration it reads.
    r.offerto = LeggiTrafficoOfferto(opzioni);
    r.pazienza = LeggiPazienza(*opzioni.valore(Opzione::pazienza), *r.offerto.durataSecondi);
    r.obiettivi = LeggiObiettiviErlangA(opzioni);
    // The searches receive only the targets, so these carry the duration and the patience with
    // them. They are set after the assignment above, which replaces the whole object.
    r.obiettivi.durataMedia = *r.offerto.durataSecondi;
    r.obiettivi.pazienza = r.pazienza;
    if (const auto& operatori = opzioni.valore(Opzione::operatori)) {
        r.operatori = LeggiOperatori(*operatori);
    }
    if (const auto& soglia = opzioni.valore(Opzione::soglia)) {
        r.soglia = LeggiDurata(*soglia, NomeOpzione(Opzione::soglia));
    }
    if (const auto& livello = opzioni.valore(Opzione::livello)) {
        // --livello carries its own T. Being read after --soglia, it is the one kept if both reach
        // this point.
        r.soglia = LeggiLivelloServizio(*livello).secondi;
    }
    if (const auto& riduzione = opzioni.valore(Opzione::riduzione)) {
        r.riduzione = LeggiRiduzione(*riduzione);
    }
    return r;
}

// Lists the data as understood, before any result. A quantity added here needs its key in
// jsonRichiesta as well, or the two forms of the answer drift apart.
std::vector<std::string> righeRichiesta(const Richiesta& r) {
    std::vector<std::string> righe = RigheTraffico(r.offerto);
    righe.emplace_back("pazienza media\t= " + ScriviSecondi(r.pazienza));
    if (r.operatori) {
        righe.emplace_back("N\t= " + std::to_string(*r.operatori) + " operatori");
    }
    if (r.soglia) {
        righe.emplace_back("T\t= " + ScriviSecondi(*r.soglia));
    }
    RigheObiettiviErlangA(r.obiettivi, righe);
    if (r.riduzione) {
        righe.emplace_back("riduzione S\t= " + ScriviValore(*r.riduzione));
    }
    return righe;
}

// Quantities that were not given leave no key, rather than a null one.
DocumentoJson jsonRichiesta(const Richiesta& r) {
    DocumentoJson grandezze = JsonTraffico(r.offerto);
    grandezze["pazienza_secondi"] = r.pazienza;
    if (r.operatori) {
        grandezze["operatori"] = *r.operatori;
    }
    if (r.soglia) {
        grandezze["soglia_secondi"] = *r.soglia;
    }
    JsonObiettiviErlangA(r.obiettivi, grandezze);
    if (r.riduzione) {
        grandezze["riduzione"] = *r.riduzione;
    }
    return grandezze;
}

// A probability whose ten digits would round to 1: "1 - q" with its complement's digits (or
// "1 - < 2.2250738585072014e-308" where the complement is below the normal doubles), so that
// no value below 1 is written as an exact 1.
std::string scriviConComplemento(double valore, double complemento, bool esatta) {
    // The complement has to arrive as a number of its own: subtracting a value this close to 1
    // from 1 would give back mostly rounding error.
    if (!esatta && ScriviSignificative(valore) == "1") {
        return "1 - " + ScriviProbabilita(complemento, esatta);
    }
    return ScriviProbabilita(valore, esatta);
}

std::string ugualeConComplemento(double valore, double complemento, bool esatta) {
    const std::string testo = scriviConComplemento(valore, complemento, esatta);
    // A text such as "< 2.2250738585072014e-308" already carries its relation, so it gets no
    // equals sign.
    return testo.front() == '<' ? testo : "= " + testo;
}

// The occupancy is below 1 at any load, but where A is far above N its ten digits, or its
// double, round to 1: said, not written as an exact 1.
bool occupazioneArrotondata(const MisureErlangA& m) {
    return ScriviSignificative(m.occupazione) == "1";
}

std::string scriviOccupazione(const MisureErlangA& m) {
    return occupazioneArrotondata(m) ? "1 (arrotondata: resta sotto 1)"
                                     : ScriviValore(m.occupazione);
}

// A value that may not fit a double (J, pi_N far from the mean): its logarithm instead.
std::string ugualeOLogaritmo(double valore, double logaritmo) {
    // DBL_MIN is the smallest normal double. Infinity, zero and the subnormals, which have lost
    // digits, all go to the logarithm: with a logarithm of 800 the value is near 10^347, past the
    // largest double of about 1.8 * 10^308, and is written as a power of e.
    if (std::isfinite(valore) && valore >= DBL_MIN) {
        return "= " + ScriviValore(valore);
    }
    return "= e^" + ScriviValore(logaritmo);
}

// JSON has no infinity or NaN, so such a time becomes null.
DocumentoJson tempoJson(double secondi) {
    return std::isfinite(secondi) ? DocumentoJson(secondi) : DocumentoJson(nullptr);
}

// The rows follow the derivation, each formula using quantities from the rows above it, but the
// numbers are taken from `m` and not worked out again here. For 14 agents, 10 Erlang, calls of 180
// s and a patience of 60 s, x = 14 * 60 / 180 = 4.67 and y = 10 * 60 / 180 = 3.33.
void righeMisure(const MisureErlangA& m, std::vector<std::string>& righe) {
    const bool e = m.esatta;
    righe.emplace_back("x = N * pazienza / durata\t= " + ScriviValore(m.x));
    righe.emplace_back("y = A * pazienza / durata\t= " + ScriviValore(m.y));
    righe.emplace_back("E = B(N, A)\t" + UgualeProbabilita(m.blocco.blocco, m.blocco.esatto) +
                       " (Erlang B)");
    righe.emplace_back("J(x, y) = 1 + somma y^j / ((x + 1) ... (x + j))\t" +
                       ugualeOLogaritmo(m.funzioneJ, m.logFunzioneJ));
    righe.emplace_back("pi_N = E / (1 + (J - 1) E)\t" +
                       (e ? UgualeProbabilita(m.probabilitaN, e)
                          : ugualeOLogaritmo(m.probabilitaN, m.logProbabilitaN)));
    righe.emplace_back("P(W > 0) = J pi_N\t" +
                       ugualeConComplemento(m.attesa, m.complementoAttesa, e));
    righe.emplace_back("P(Ab) = (1 - 1/rho + 1/(rho J)) P(W > 0), rho = A / N\t" +
                       ugualeConComplemento(m.abbandono, m.complementoAbbandono, e));
    righe.emplace_back("E[W] = P(Ab) * pazienza\t= " + ScriviSecondi(m.attesaMedia));
    righe.emplace_back("ASA = E[W; risposta] / (1 - P(Ab))\t= " + ScriviSecondi(m.asa));
    righe.emplace_back("attesa di chi attende = E[W] / P(W > 0)\t= " +
                       ScriviSecondi(m.attesaRitardati));
    righe.emplace_back("traffico smaltito = A (1 - P(Ab))\t= " + ScriviValore(m.smaltito) +
                       " Erlang");
    righe.emplace_back("occupazione = A (1 - P(Ab)) / N\t= " + scriviOccupazione(m));
    if (m.livello) {
        const LivelloServizioA& l = *m.livello;
        righe.emplace_back("SL(T) = 1 - P(W > 0) + pi_N x e^y y^(-x-1) [gamma(x+1, y) - "
                           "gamma(x+1, y e^(-T/pazienza))]\t" +
                           ugualeConComplemento(l.livello, l.complemento, e));
        righe.emplace_back("SL(T) sulle risposte = SL(T) / (1 - P(Ab))\t" +
                           ugualeConComplemento(l.livelloRisposte, l.complementoRisposte, e));
    }
}

// Probabilities go out as plain doubles, and the times through tempoJson because they may not be
// finite.
void jsonMisure(const MisureErlangA& m, DocumentoJson& documento) {
    documento["attesa"] = m.attesa;
    documento["abbandono"] = m.abbandono;
    documento["attesa_media_secondi"] = tempoJson(m.attesaMedia);
    documento["asa_secondi"] = tempoJson(m.asa);
    documento["attesa_ritardati_secondi"] = tempoJson(m.attesaRitardati);
    documento["occupazione"] = m.occupazione;
    // Lets a reader of the JSON tell an occupancy rounded to 1 from a true 1, which the number
    // alone cannot show.
    documento["occupazione_arrotondata"] = occupazioneArrotondata(m);
    documento["traffico_smaltito"] = m.smaltito;
    const ProbabilitaDaSegnare attesa{m.attesa, m.esatta};
    const ProbabilitaDaSegnare abbandono{m.abbandono, m.esatta};
    // The two lists differ by the service levels, which can be read only when `livello` is filled.
    if (m.livello) {
        documento["livello_servizio"] = m.livello->livello;
        documento["livello_servizio_risposte"] = m.livello->livelloRisposte;
        SegnaSottoMinimoNormale(documento, {attesa,
                                            abbandono,
                                            {m.livello->livello, m.esatta},
                                            {m.livello->livelloRisposte, m.esatta}});
    } else {
        SegnaSottoMinimoNormale(documento, {attesa, abbandono});
    }
}

// The measures of a direct question and the rows of tabellaIntorno both come through here, so they
// share one duration, patience and threshold.
MisureErlangA misure(std::int64_t operatori, double traffico, const Richiesta& r) {
    return CalcolaErlangA({.agenti = operatori,
                           .traffico = traffico,
                           .durataMedia = *r.offerto.durataSecondi,
                           .pazienza = r.pazienza},
                          r.soglia);
}

// The agents' or the traffic's limit: a whole answer beyond it is not one this tool counts.
void entroIlMassimo(std::int64_t agenti) {
    // The limit itself is still accepted. The comparison is made in double, the type in which the
    // limit is printed below.
    if (static_cast<double>(agenti) > massimoErlang) {
        throw ErroreConversione("servirebbero " + std::to_string(agenti) +
                                " operatori, oltre il massimo di " +
                                ScriviSignificative(massimoErlang) + " che erlang-a conta");
    }
}

// Everything must be finished before this call: steps and result are moved in, and `ultima` is set
// apart by a blank line as the closing line of the text.
RispostaSottocomando chiudiRisposta(const Richiesta& r, std::vector<std::string> passaggi,
                                    DocumentoJson risultato, const std::string& ultima) {
    RispostaSottocomando risposta = ApriRisposta("erlang-a", jsonRichiesta(r), passaggi);
    risposta.righe.emplace_back("");
    risposta.righe.emplace_back(ultima);
    risposta.documento.update(risultato);
    return risposta;
}

RispostaSottocomando rispostaMisure(const Richiesta& r) {
    // Both dereferences hold because domandaDi picks `misure` only when traffic and agents were
    // given.
    const MisureErlangA m = misure(*r.operatori, *r.offerto.erlang, r);
    std::vector<std::string> passaggi = righeRichiesta(r);
    passaggi.emplace_back("");
    righeMisure(m, passaggi);
    DocumentoJson risultato = DocumentoJson::object();
    risultato["traffico"] = *r.offerto.erlang;
    risultato["operatori"] = *r.operatori;
    jsonMisure(m, risultato);
    std::string ultima =
        "Probabilita' di attesa [%]: " + ScriviProbabilitaPercento(m.attesa, m.esatta) +
        "; abbandoni [%]: " + ScriviProbabilitaPercento(m.abbandono, m.esatta);
    // Called while the steps, the result and the closing line can still be changed, so it has to
    // stay ahead of chiudiRisposta.
    AggiungiTurno(r.riduzione, *r.operatori, passaggi, risultato, ultima);
    return chiudiRisposta(r, std::move(passaggi), std::move(risultato), ultima);
}

// How the steps of one target's search are written: what it compares and against what.
struct FormaObiettivo {
    std::string misura;
    std::string condizione;
    std::string perChi; // "per il livello di servizio"
    bool secondi = false;
};

FormaObiettivo formaObiettivo(TipoObiettivoA tipo, const ObiettiviErlangA& o) {
    switch (tipo) {
    case TipoObiettivoA::livello:
        // The level is dereferenced on the strength of `tipo` alone: a search of this type exists
        // only where that target was set.
        return {o.livello->suRisposte ? "SL(T) risposte" : "SL(T)", "SL(T) >= obiettivo",
                "per il livello di servizio", false};
    case TipoObiettivoA::asa:
        return {"ASA", "ASA <= obiettivo", "per l'ASA", true};
    case TipoObiettivoA::abbandono:
        return {"P(Ab)", "P(Ab) <= abbandoni massimi", "per gli abbandoni", false};
    default:
        // Any type without a case of its own gets the occupancy's words, so a new target needs a
        // case above.
        return {"occupazione", "occupazione <= massima", "per l'occupazione massima", false};
    }
}

// One target's search, step by step: a value tried meets the target when it is on the side of
// that target's own answer, as the search decided it (every measure is monotone).
void righeRicerca(const RicercaObiettivoA& ricerca, const ObiettiviErlangA& o, bool agenti,
                  std::vector<std::string>& righe) {
    const FormaObiettivo f = formaObiettivo(ricerca.tipo, o);
    righe.emplace_back(agenti ? "Ricerca del minimo N con " + f.condizione + ":"
                              : "Ricerca del massimo A con " + f.condizione +
                                    " (stima, poi i double vicini):");
    const FormaPassi forma{
        .nome = agenti ? "N" : "A", .intero = agenti, .misura = f.misura, .secondi = f.secondi};
    std::vector<std::string> passi;
    for (const auto& passo : ricerca.passi) {
        // More agents help every target and more traffic harms it, hence the opposite comparisons.
        // With an answer of 14 agents, a step at 13 is "non raggiunto" and those at 14 and 15 are
        // "raggiunto". Using the position avoids a second comparison of the measure, which
        // rounding could make disagree with the search.
        const bool raggiunto =
            agenti ? passo.provato >= ricerca.risposta : passo.provato <= ricerca.risposta;
        passi.push_back(RigaPasso(forma, passo.provato, passo.valore,
                                  raggiunto ? " (raggiunto)" : " (non raggiunto)"));
    }
    for (auto& riga : PassiAccorciati(passi)) {
        righe.push_back(std::move(riga));
    }
    if (agenti) {
        // `risposta` is a double for both kinds of search; for agents it holds a whole number, and
        // the cast writes it without decimals.
        righe.emplace_back(f.perChi +
                           "\t= " + std::to_string(static_cast<std::int64_t>(ricerca.risposta)) +
                           " operatori");
    } else if (ricerca.oltreLimite) {
        // This target alone does not limit the traffic up to the greatest value tried. Another
        // target still may, so it is a line among the steps here and an error only in
        // rispostaTraffico.
        righe.emplace_back(f.perChi + "\t= vale ancora con A = " +
                           ScriviSignificative(trafficoMassimoErlangA) + " Erlang");
    } else {
        righe.emplace_back(f.perChi + "\t= " + ScriviEsatto(ricerca.risposta) + " Erlang");
    }
    righe.emplace_back("");
}

// N - 2 ... N + 3 around the answer: what one agent more or less would change.
void tabellaIntorno(std::int64_t trovati, const Richiesta& r, std::vector<std::string>& righe) {
    std::vector<std::vector<std::string>> celle{{"N", "P(W > 0)", "P(Ab)"}};
    const auto& livello = r.obiettivi.livello;
    // The header takes its level column from `soglia` and the rows take theirs from `m.livello`;
    // the two must go together, or the cells after it shift by one.
    if (r.soglia) {
        celle[0].emplace_back(livello && livello->suRisposte ? "SL(T) risposte" : "SL(T)");
    }
    celle[0].emplace_back("ASA");
    celle[0].emplace_back("occupazione");
    // Starts no lower than one agent: an answer of 14 shows 12 to 17, an answer of 1 shows 1 to 4.
    for (std::int64_t n = std::max<std::int64_t>(trovati - 2, 1); n <= trovati + 3; ++n) {
        const MisureErlangA m = misure(n, *r.offerto.erlang, r);
        auto& riga = celle.emplace_back();
        riga.push_back(std::to_string(n));
        riga.push_back(scriviConComplemento(m.attesa, m.complementoAttesa, m.esatta));
        riga.push_back(scriviConComplemento(m.abbandono, m.complementoAbbandono, m.esatta));
        if (m.livello) {
            riga.push_back(
                livello && livello->suRisposte
                    ? scriviConComplemento(m.livello->livelloRisposte,
                                           m.livello->complementoRisposte, m.esatta)
                    : scriviConComplemento(m.livello->livello, m.livello->complemento, m.esatta));
        }
        riga.push_back(ScriviSecondi(m.asa));
        riga.push_back(occupazioneArrotondata(m) ? "1 (arr.)" : ScriviValore(m.occupazione));
    }
    for (auto& riga : ColonneAllineate(celle)) {
        righe.push_back(std::move(riga));
    }
}

// Why no answer meets the targets: the one that cannot be met.
std::string nessunaRisposta(const Richiesta& r, bool agenti) {
    const ObiettiviErlangA& o = r.obiettivi;
    if (o.asaMassima && *o.asaMassima <= 0.0) {
        return "--asa: un'attesa media di " + ScriviSecondi(*o.asaMassima) +
               (agenti ? " non si raggiunge con nessun numero di operatori"
                       : " non si raggiunge con nessun traffico maggiore di 0") +
               ": qualche chiamata attende sempre; serve un'ASA maggiore di zero";
    }
    // Asking for `agenti` also protects the traffic dereferenced below, which is not there when
    // the traffic is what is sought. In the same way the last message reads `operatori` only in
    // its other branch.
    if (o.occupazioneMassima && agenti) {
        return "--occupazione-max: un'occupazione massima di " +
               ScriviValore(*o.occupazioneMassima) + " con " + ScriviValore(*r.offerto.erlang) +
               " Erlang vorrebbe piu' operatori di quanti se ne possano contare; serve "
               "un'occupazione massima maggiore";
    }
    return agenti ? "nessun numero di operatori raggiunge gli obiettivi"
                  : "nessun traffico maggiore di 0 raggiunge gli obiettivi con " +
                        std::to_string(*r.operatori) + " operatori";
}

RispostaSottocomando rispostaOperatori(const Richiesta& r) {
    const double traffico = *r.offerto.erlang;
    // When the traffic was kept as typed, the search receives that too, beside its double.
    const auto trovati = r.offerto.erlangDigitato
                             ? CercaAgentiErlangA(traffico, r.obiettivi, *r.offerto.erlangDigitato)
                             : CercaAgentiErlangA(traffico, r.obiettivi);
    if (!trovati) {
        throw ErroreConversione(nessunaRisposta(r, true));
    }
    const std::int64_t n = trovati->agenti;
    // Placed before the table, which would otherwise calculate rows around a number of agents
    // beyond the limit.
    entroIlMassimo(n);
    std::vector<std::string> passaggi = righeRichiesta(r);
    passaggi.emplace_back("");
    // Each target is searched on its own and holds from its own minimum upwards, so all of them
    // hold from the largest: 12 agents for the level and 15 for the ASA give 15.
    for (const auto& ricerca : trovati->ricerche) {
        righeRicerca(ricerca, r.obiettivi, true, passaggi);
    }
    passaggi.emplace_back("ogni obiettivo vale dal massimo di questi\t= " + std::to_string(n) +
                          " operatori");
    passaggi.emplace_back("");
    tabellaIntorno(n, r, passaggi);
    passaggi.emplace_back("");
    passaggi.emplace_back("N\t= " + std::to_string(n));
    // Uses the measures the search returned for its answer, so text and JSON describe the same
    // calculation.
    righeMisure(trovati->misure, passaggi);
    DocumentoJson risultato = DocumentoJson::object();
    risultato["traffico"] = traffico;
    risultato["operatori"] = n;
    jsonMisure(trovati->misure, risultato);
    std::string ultima = "Operatori: " + std::to_string(n);
    AggiungiTurno(r.riduzione, n, passaggi, risultato, ultima);
    return chiudiRisposta(r, std::move(passaggi), std::move(risultato), ultima);
}

RispostaSottocomando rispostaTraffico(const Richiesta& r) {
    const auto trovato = CercaTrafficoErlangA(*r.operatori, r.obiettivi);
    if (!trovato) {
        throw ErroreConversione(nessunaRisposta(r, false));
    }
    // Here no target limits the traffic, so there is no maximum to report. It is raised as a value
    // fault, since the line itself is well formed.
    if (trovato->oltreLimite) {
        throw ErroreConversione(
            "con " + std::to_string(*r.operatori) + " operatori ogni obiettivo vale ancora con " +
            ScriviSignificative(trafficoMassimoErlangA) +
            " Erlang, il massimo traffico che erlang-a legge: gli obiettivi non limitano il "
            "traffico (l'occupazione di Erlang A resta sotto 1 a ogni carico); serve un "
            "obiettivo piu' stretto");
    }
    std::vector<std::string> passaggi = righeRichiesta(r);
    passaggi.emplace_back("");
    // Each target holds up to its own maximum, so the smallest decides: 9.5 Erlang for one and 8.2
    // for another give 8.2.
    for (const auto& ricerca : trovato->ricerche) {
        righeRicerca(ricerca, r.obiettivi, false, passaggi);
    }
    passaggi.emplace_back("ogni obiettivo vale fino al minimo di questi");
    passaggi.emplace_back("");
    // Written to the last digit, because the answer is the edge of what the targets allow and a
    // rounded figure could lie just past it; the closing line gives the shorter form.
    passaggi.emplace_back("A massimo\t= " + ScriviEsatto(trovato->traffico) + " Erlang");
    righeMisure(trovato->misure, passaggi);
    DocumentoJson risultato = DocumentoJson::object();
    risultato["traffico"] = trovato->traffico;
    // The traffic found is also given as arrivals, which follow from the mean duration: 10 Erlang
    // with calls of 180 s are 10 * 3600 / 180 = 200 an hour.
    const ArriviTrovati arrivi = ArriviDelTraffico(trovato->traffico, *r.offerto.durataSecondi);
    AggiungiArrivi(arrivi, passaggi, risultato);
    risultato["operatori"] = *r.operatori;
    jsonMisure(trovato->misure, risultato);
    std::string ultima = "Traffico massimo: " + ScriviValore(trovato->traffico) + " Erlang (" +
                         ScriviValore(arrivi.arriviOra) + " arrivi all'ora)";
    AggiungiTurno(r.riduzione, *r.operatori, passaggi, risultato, ultima);
    return chiudiRisposta(r, std::move(passaggi), std::move(risultato), ultima);
}

} // namespace

RispostaSottocomando ComandoErlangA(const OpzioniSottocomando& opzioni) {
    // The question is settled before any value is read, so a wrong combination of options is
    // reported as a usage fault ahead of any bad number among them.
    const Domanda domanda = domandaDi(opzioni);
    const Richiesta richiesta = leggiRichiesta(opzioni);
    switch (domanda) {
    case Domanda::misure:
        return rispostaMisure(richiesta);
    case Domanda::operatori:
        return rispostaOperatori(richiesta);
    // Stands for `traffico`, the one value left.
    default:
        return rispostaTraffico(richiesta);
    }
}

} // namespace vantrelo
