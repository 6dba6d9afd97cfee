/*
 * Answers questions on a queue with waiting: its measures for a given traffic and number of
 * agents, the fewest agents that meet a target, or the most traffic that still meets it. The
 * question is chosen from the options present, and then all values are read into one Richiesta
 * that the later steps share. Whether computed directly or taken from a search, the results end up
 * in one Misure, which feeds both the text lines and the JSON fields. Small helpers hold the
 * wording and the comparison of each kind of target, so the two searches report their steps alike.
 */
#include "sottocomandi/erlang/ComandoErlangC.h"

#include "comune/Errori.h"
#include "comune/SottoMinimoNormale.h"
#include "erlang/ErlangC.h"
#include "erlang/RicercheErlang.h"
#include "lettura/LetturaDurate.h"
#include "lettura/LetturaNumero.h"
#include "poisson/DistribuzionePoisson.h"
#include "sottocomandi/erlang/GrandezzeErlang.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "sottocomandi/erlang/ObiettivoErlang.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/righe/ColonneAllineate.h"
#include "uscita/righe/PassiRicerca.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// A value names what is sought, so operatori is the question in which no number of agents was
// given.
enum class Domanda { attesa, operatori, traffico };

// The question the options ask, from which of them are given, before any value is read.
Domanda domandaDi(const OpzioniSottocomando& opzioni) {
    if (!opzioni.valori.empty()) {
        throw ErroreUsoSottocomando("'" + opzioni.valori.front() +
                                    "' non e' il valore di un'opzione: erlang-c prende i suoi "
                                    "dati dalle opzioni, per esempio --traffico 10 --operatori 14");
    }
    const bool traffico = TrafficoDato(opzioni);
    const bool operatori = opzioni.data(Opzione::operatori);
    const bool livello = opzioni.data(Opzione::livello);
    const bool asa = opzioni.data(Opzione::asa);
    const bool durata = opzioni.data(Opzione::durataMedia);
    ControllaObiettivo(opzioni);
    const bool obiettivo = livello || asa;
    // Later code relies on this: leggiRichiesta dereferences the holding time whenever there is a
    // target, and would find it empty.
    if (obiettivo && !durata) {
        throw ErroreUsoSottocomando(
            std::string(livello ? NomeOpzione(Opzione::livello) : NomeOpzione(Opzione::asa)) +
            " vuole anche --durata-media DURATA, la durata media di una "
            "chiamata (AHT): le attese si misurano su di essa");
    }
    if (opzioni.data(Opzione::soglia) && !durata) {
        throw ErroreUsoSottocomando("--soglia vuole anche --durata-media DURATA, la durata media "
                                    "di una chiamata (AHT)");
    }
    Domanda domanda = Domanda::attesa;
    // Traffic, agents and target can be present in eight ways, and the three with exactly two of
    // them are questions. --traffico 10 --operatori 14 asks for the wait; adding --asa to those
    // leaves nothing to find and lands in the error, as does giving only one.
    if (traffico && operatori && !obiettivo) {
        domanda = Domanda::attesa;
    } else if (traffico && !operatori && obiettivo) {
        domanda = Domanda::operatori;
    } else if (!traffico && operatori && obiettivo) {
        domanda = Domanda::traffico;
    } else {
        throw ErroreUsoSottocomando(
            "servono il traffico (--traffico, o --arrivi con --durata-media) e --operatori "
            "per l'attesa; il traffico, --durata-media e un obiettivo (--livello o --asa) per "
            "gli operatori; --operatori, --durata-media e un obiettivo per il traffico");
    }
    // An occupancy limit is one more lower bound on the number of agents, so it has a meaning only
    // while that number is open.
    if (domanda != Domanda::operatori && opzioni.data(Opzione::occupazioneMax)) {
        throw ErroreUsoSottocomando("--occupazione-max vale quando si cercano gli operatori: con "
                                    "il traffico, --durata-media e un obiettivo");
    }
    return domanda;
}

// What was asked of erlang-c, read.
struct Richiesta {
    TrafficoOfferto offerto;
    // Empty when the agents are what is sought.
    std::optional<std::int64_t> operatori;
    std::optional<double> soglia; // T, of --soglia or of --livello
    // Empty when the wait is asked, set for both searches.
    std::optional<ObiettivoAttesa> obiettivo;
    // Goes into the staffing lines added after the result; the queue measures do not depend on it.
    std::optional<double> riduzione;
};

Richiesta leggiRichiesta(const OpzioniSottocomando& opzioni) {
    Richiesta r;
    r.offerto = LeggiTrafficoOfferto(opzioni);
    if (const auto& operatori = opzioni.valore(Opzione::operatori)) {
        r.operatori = LeggiOperatori(*operatori);
    }
    ObiettivoLetto letto = LeggiObiettivo(opzioni);
    r.soglia = letto.soglia;
    r.obiettivo = letto.obiettivo;
    r.riduzione = letto.riduzione;
    // The searches receive the target alone, so the holding time is copied into it from the
    // offered traffic. domandaDi has already made sure that one was given.
    if (r.obiettivo) {
        r.obiettivo->durataMedia = *r.offerto.durataSecondi;
    }
    return r;
}

// The members are filled by position. soglia and riduzione are both optional doubles, so swapping
// them would still compile and print one as the other. Unlike what LeggiObiettivo returned, the
// target passed on here already carries the holding time.
ObiettivoLetto obiettivoDi(const Richiesta& r) {
    return {r.soglia, r.obiettivo, r.riduzione};
}

// Text twin of jsonRichiesta: an input added to one belongs in the other, or the two outputs will
// disagree on what was asked.
std::vector<std::string> righeRichiesta(const Richiesta& r) {
    std::vector<std::string> righe = RigheTraffico(r.offerto);
    if (r.operatori) {
        righe.emplace_back("N\t= " + std::to_string(*r.operatori) + " operatori");
    }
    RigheObiettivo(obiettivoDi(r), righe);
    return righe;
}

DocumentoJson jsonRichiesta(const Richiesta& r) {
    DocumentoJson grandezze = JsonTraffico(r.offerto);
    if (r.operatori) {
        grandezze["operatori"] = *r.operatori;
    }
    JsonObiettivo(obiettivoDi(r), grandezze);
    return grandezze;
}

// A time or null: JSON has no infinity, and an unstable queue has no mean wait.
DocumentoJson tempoJson(const std::optional<double>& secondi) {
    return secondi ? DocumentoJson(*secondi) : DocumentoJson(nullptr);
}

// The metrics at N agents for A, in lines and in the answer's JSON fields.
struct Misure {
    AttesaErlang attesa;
    std::optional<TempiAttesa> tempi;       // with a holding time
    std::optional<LivelloServizio> livello; // with a threshold as well
};

// The measures a search already computed at its answer: the agents found or the traffic.
template <class Trovato> Misure misureTrovate(const Trovato& trovato, const Richiesta& r) {
    Misure m;
    m.attesa = trovato.attesa;
    m.tempi = trovato.tempi;
    // With --asa alone there is no threshold T, so the level is left empty and no line or field
    // for it is written.
    if (r.soglia) {
        m.livello = trovato.livello;
    }
    return m;
}

// The chance of waiting comes first because the times and the service level are both derived from
// it. The level also needs a holding time, hence the nesting; domandaDi refuses a threshold
// without one.
Misure misure(std::int64_t operatori, double traffico, const Richiesta& r) {
    Misure m;
    m.attesa = CalcolaAttesaErlang(operatori, traffico);
    if (r.offerto.durataSecondi) {
        m.tempi = CalcolaTempiAttesa(m.attesa, *r.offerto.durataSecondi);
        if (r.soglia) {
            m.livello = CalcolaLivelloServizio(m.attesa, *r.offerto.durataSecondi, *r.soglia);
        }
    }
    return m;
}

// The ASA, C * durata / (N - A): where C is flagged below the smallest normal double, so is
// it, as a bound from C's.
std::string scriviAsa(const Misure& m) {
    const AttesaErlang& a = m.attesa;
    // The mean wait is dereferenced, so the queue must be stable. righeMisure returns early for an
    // unstable one, and tabellaIntorno skips the rows where N does not exceed A.
    if (a.esatta || !SottoMinimoNormale(a.probabilitaAttesa)) {
        return ScriviSecondi(*m.tempi->attesaMedia);
    }
    // C is below DBL_MIN and durata / (N - A) is the wait of those who wait, so their product is
    // below DBL_MIN times that wait. With 300 seconds and N - A = 4 the bound is DBL_MIN * 75
    // seconds.
    return "< " + ScriviSignificative(DBL_MIN, 17) + " * " +
           ScriviSecondi(*m.tempi->attesaDifferite);
}

void righeMisure(const Misure& m, std::vector<std::string>& righe) {
    const AttesaErlang& a = m.attesa;
    // Leaves before the lines that dereference the mean times, which have no value here. A equal
    // to N already counts as unstable: 10 Erlang on 10 agents end up in this branch.
    if (!a.stabile) {
        righe.emplace_back("A >= N: la coda cresce senza fine; ogni chiamata attende e l'attesa "
                           "media non ha limite");
        righe.emplace_back("C\t= 1");
        righe.emplace_back("occupazione = A / N\t= " + ScriviValore(a.occupazione));
        if (m.livello) {
            righe.emplace_back("livello di servizio SL(T)\t= 0");
        }
        return;
    }
    const BloccoErlang& b = a.blocco;
    // C is built on the Erlang B value for the same N and A. For N = 2 and A = 1, B is 0.2 and C =
    // 2 * 0.2 / (2 - 1 * 0.8) = 1/3, with an occupancy of 0.5.
    righe.emplace_back("B(N, A)\t" + UgualeProbabilita(b.blocco, b.esatto) + " (Erlang B)");
    righe.emplace_back("C = N B / (N - A (1 - B))\t" +
                       UgualeProbabilita(a.probabilitaAttesa, a.esatta));
    righe.emplace_back("occupazione = A / N\t= " + ScriviValore(a.occupazione));
    if (m.tempi) {
        // scriviAsa gives either a value or a bound that opens with its own '<', so the equals
        // sign is added only before a value.
        const std::string asa = scriviAsa(m);
        righe.emplace_back(std::string("ASA = C * durata / (N - A)\t") +
                           (asa.front() == '<' ? "" : "= ") + asa);
        righe.emplace_back("attesa di chi attende = durata / (N - A)\t= " +
                           ScriviSecondi(*m.tempi->attesaDifferite));
    }
    // Carrying on with N = 2 and A = 1, a T equal to the holding time gives x = 1 and SL = 1 -
    // e^-1 / 3, about 0.877.
    if (m.livello) {
        righe.emplace_back("x = (N - A) T / durata\t= " + ScriviValore(m.livello->esponente));
        righe.emplace_back("livello di servizio SL(T) = 1 - C e^-x\t" +
                           UgualeProbabilita(m.livello->livello));
    }
}

// There is no early return for an unstable queue, unlike in righeMisure: the same fields are
// written, with null for the times that have no value, so a reader of the JSON finds the same keys
// in both cases.
void jsonMisure(const Misure& m, DocumentoJson& documento) {
    const AttesaErlang& a = m.attesa;
    documento["stabile"] = a.stabile;
    documento["attesa"] = a.probabilitaAttesa;
    documento["occupazione"] = a.occupazione;
    if (m.tempi) {
        documento["asa_secondi"] = tempoJson(m.tempi->attesaMedia);
        documento["attesa_ritardati_secondi"] = tempoJson(m.tempi->attesaDifferite);
    }
    if (m.livello) {
        documento["livello_servizio"] = m.livello->livello;
    }
    // Exact values (C = 1 and SL = 0 of an unstable queue, C = 0 without traffic) are not
    // flagged; the service level is 1 - C e^-x, of the digits of C, and counts only when asked.
    const ProbabilitaDaSegnare attesa{a.probabilitaAttesa, a.esatta};
    if (m.livello) {
        SegnaSottoMinimoNormale(documento, {attesa, {m.livello->livello, a.esatta}});
    } else {
        SegnaSottoMinimoNormale(documento, {attesa});
    }
}

// Needs both the agents and the traffic, which domandaDi guarantees for this question.
RispostaSottocomando rispostaAttesa(const Richiesta& r) {
    const Misure m = misure(*r.operatori, *r.offerto.erlang, r);
    std::vector<std::string> passaggi = righeRichiesta(r);
    passaggi.emplace_back("");
    righeMisure(m, passaggi);
    DocumentoJson risultato = DocumentoJson::object();
    // An unstable queue is reported as an answer and not raised as an error: the closing line says
    // that more than A agents are needed, and the JSON carries stabile as false.
    std::string ultima =
        m.attesa.stabile
            ? "Probabilita' di attesa [%]: " +
                  ScriviProbabilitaPercento(m.attesa.probabilitaAttesa, m.attesa.esatta)
            : "Coda instabile: A = " + ScriviValore(*r.offerto.erlang) + " Erlang per " +
                  std::to_string(*r.operatori) + " operatori, servono piu' di " +
                  ScriviValore(*r.offerto.erlang) + " operatori";
    // Is handed the steps, the JSON fields and the closing line to extend, so it has to run before
    // ApriRisposta takes the steps and before ultima is stored.
    AggiungiTurno(r.riduzione, *r.operatori, passaggi, risultato, ultima);
    RispostaSottocomando risposta = ApriRisposta("erlang-c", jsonRichiesta(r), passaggi);
    risposta.righe.emplace_back("");
    risposta.righe.emplace_back(ultima);
    auto& documento = risposta.documento;
    documento["traffico"] = *r.offerto.erlang;
    documento["operatori"] = *r.operatori;
    jsonMisure(m, documento);
    documento.update(risultato);
    return risposta;
}

// How a search on the agents (whole) or on the traffic shows its steps: the target's measure.
FormaPassi formaPassi(const ObiettivoAttesa& obiettivo, const char* nome, bool intero) {
    // Only the ASA is a time and is shown in seconds; SL(T) is a share without a unit.
    const bool asa = obiettivo.tipo == TipoObiettivo::attesaMedia;
    return {.nome = nome, .intero = intero, .misura = asa ? "ASA" : "SL(T)", .secondi = asa};
}

// The two targets pull in opposite directions: a service level must be at least its goal, a mean
// wait at most its limit, which soglia holds in that case. Equality meets both: with an ASA limit
// of 20 seconds, 20 passes and 20.1 does not.
bool raggiunto(const ObiettivoAttesa& obiettivo, double valore) {
    return obiettivo.tipo == TipoObiettivo::livelloServizio ? valore >= obiettivo.livello
                                                            : valore <= obiettivo.soglia;
}

// Must say in words what raggiunto tests, since it heads the list of steps that raggiunto judges.
std::string condizione(const ObiettivoAttesa& obiettivo) {
    return obiettivo.tipo == TipoObiettivo::livelloServizio ? "SL(T) >= obiettivo"
                                                            : "ASA <= obiettivo";
}

std::string verdetto(const ObiettivoAttesa& obiettivo, double valore) {
    return raggiunto(obiettivo, valore) ? " (raggiunto)" : " (non raggiunto)";
}

// N - 2 ... N + 3 around the answer, those with a stable queue: what one agent more or less
// would change.
void tabellaIntorno(std::int64_t trovati, const Richiesta& r, std::vector<std::string>& righe) {
    const double traffico = *r.offerto.erlang;
    // The first row is the header, and the rows below must push their cells in the same order. The
    // SL(T) column depends on r.soglia here and on m.livello further down; the two agree because a
    // search always has a holding time.
    std::vector<std::vector<std::string>> celle{{"N", "C"}};
    if (r.soglia) {
        celle[0].emplace_back("SL(T)");
    }
    celle[0].emplace_back("ASA");
    celle[0].emplace_back("occupazione");
    // The lower end stops at 1: an answer of 14 is shown among 12 to 17, an answer of 2 among 1 to
    // 5.
    for (std::int64_t n = std::max<std::int64_t>(trovati - 2, 1); n <= trovati + 3; ++n) {
        // A queue with N at or below A has no mean wait for scriviAsa to read. With A = 13.2 and
        // 14 agents found, 12 and 13 are skipped and the rows start at 14.
        if (static_cast<double>(n) <= traffico) {
            continue;
        }
        const Misure m = misure(n, traffico, r);
        auto& riga = celle.emplace_back();
        riga.push_back(std::to_string(n));
        riga.push_back(ScriviProbabilita(m.attesa.probabilitaAttesa, m.attesa.esatta));
        if (m.livello) {
            riga.push_back(ScriviProbabilita(m.livello->livello));
        }
        riga.push_back(scriviAsa(m));
        riga.push_back(ScriviValore(m.attesa.occupazione));
    }
    for (auto& riga : ColonneAllineate(celle)) {
        righe.push_back(std::move(riga));
    }
}

// N given: only no traffic at all meets an ASA of 0, as some call always waits.
std::string nessunTraffico(const ObiettivoAttesa& obiettivo, std::int64_t operatori) {
    const std::string con = "con " + std::to_string(operatori) + " operatori";
    return obiettivo.tipo == TipoObiettivo::attesaMedia
               ? "--asa: " + con + " un'attesa media di " + ScriviSecondi(obiettivo.soglia) +
                     " si ha solo senza traffico: con un traffico maggiore di 0 qualche "
                     "chiamata attende sempre; serve un'ASA maggiore di zero"
               : "--livello: " + con + " nessun traffico maggiore di 0 raggiunge l'obiettivo";
}

RispostaSottocomando rispostaOperatori(const Richiesta& r) {
    const ObiettivoAttesa& obiettivo = *r.obiettivo;
    // erlangDigitato goes along to the search only when the traffic has it; the tables, the
    // measures and the JSON work from the double in erlang.
    const auto trovati =
        r.offerto.erlangDigitato
            ? CercaAgentiErlangC(*r.offerto.erlang, obiettivo, *r.offerto.erlangDigitato)
            : CercaAgentiErlangC(*r.offerto.erlang, obiettivo);
    if (!trovati) {
        throw ErroreConversione(NessunaRispostaErlangC(obiettivo, *r.offerto.erlang));
    }
    // Comes before the table around the answer, which would compute up to six more queues of about
    // that size.
    RifiutaOltreMassimo(trovati->agenti, "operatori", NomeOpzione(Opzione::operatori));
    std::vector<std::string> passaggi = righeRichiesta(r);
    passaggi.emplace_back("");
    passaggi.emplace_back("Ricerca del minimo N > A con " + condizione(obiettivo) + ":");
    const FormaPassi forma = formaPassi(obiettivo, "N", true);
    std::vector<std::string> passi;
    // The verdict on each step judges the target alone. The occupancy limit has its own count,
    // reported below.
    for (const auto& passo : trovati->passi) {
        passi.push_back(
            RigaPasso(forma, passo.provato, passo.valore, verdetto(obiettivo, passo.valore)));
    }
    for (auto& riga : PassiAccorciati(passi)) {
        passaggi.emplace_back(std::move(riga));
    }
    passaggi.emplace_back("per l'obiettivo\t= " + std::to_string(trovati->perObiettivo) +
                          " operatori");
    // The answer has to satisfy both counts. Occupancy is A / N, so 10 Erlang with a limit of 0.8
    // need N of at least 10 / 0.8 = 12.5, that is 13 agents, even if the target is met with fewer.
    if (obiettivo.occupazioneMassima) {
        passaggi.emplace_back("per l'occupazione massima\t= " +
                              std::to_string(trovati->perOccupazione) + " operatori");
    }
    passaggi.emplace_back("");
    tabellaIntorno(trovati->agenti, r, passaggi);
    passaggi.emplace_back("");
    const std::int64_t n = trovati->agenti;
    passaggi.emplace_back("N\t= " + std::to_string(n));
    const Misure m = misureTrovate(*trovati, r);
    righeMisure(m, passaggi);
    DocumentoJson risultato = DocumentoJson::object();
    std::string ultima = "Operatori: " + std::to_string(n);
    AggiungiTurno(r.riduzione, n, passaggi, risultato, ultima);
    RispostaSottocomando risposta = ApriRisposta("erlang-c", jsonRichiesta(r), passaggi);
    risposta.righe.emplace_back(ultima);
    auto& documento = risposta.documento;
    documento["traffico"] = *r.offerto.erlang;
    documento["operatori"] = n;
    jsonMisure(m, documento);
    documento.update(risultato);
    return risposta;
}

// Here r.offerto.erlang is empty and must not be read; the traffic comes from the search result.
// The agents and the target are both present, as domandaDi checked.
RispostaSottocomando rispostaTraffico(const Richiesta& r) {
    const ObiettivoAttesa& obiettivo = *r.obiettivo;
    const auto trovato = CercaTrafficoErlangC(*r.operatori, obiettivo);
    if (!trovato) {
        throw ErroreConversione(nessunTraffico(obiettivo, *r.operatori));
    }
    std::vector<std::string> passaggi = righeRichiesta(r);
    passaggi.emplace_back("");
    passaggi.emplace_back("Ricerca del massimo A con " + condizione(obiettivo) +
                          " (stima per regula falsi, poi i double vicini):");
    const FormaPassi forma = formaPassi(obiettivo, "A", false);
    std::vector<std::string> passi;
    for (const auto& passo : trovato->passi) {
        passi.push_back(
            RigaPasso(forma, passo.provato, passo.valore, verdetto(obiettivo, passo.valore)));
    }
    for (auto& riga : PassiAccorciati(passi)) {
        passaggi.emplace_back(std::move(riga));
    }
    passaggi.emplace_back("");
    // Given in full because the search settles between neighbouring doubles; a figure rounded
    // upwards could miss the target.
    passaggi.emplace_back("A massimo\t= " + ScriviEsatto(trovato->traffico) + " Erlang");
    const Misure m = misureTrovate(*trovato, r);
    righeMisure(m, passaggi);
    DocumentoJson risultato = DocumentoJson::object();
    // No test on the holding time is needed, unlike in erlang-b: a traffic question here always
    // has a target, and a target requires that option.
    const ArriviTrovati arrivi = ArriviDelTraffico(trovato->traffico, *r.offerto.durataSecondi);
    AggiungiArrivi(arrivi, passaggi, risultato);
    std::string ultima = "Traffico massimo: " + ScriviValore(trovato->traffico) + " Erlang (" +
                         ScriviValore(arrivi.arriviOra) + " arrivi all'ora)";
    // Follows the arrivals, so that its additions come after theirs in the steps and in the
    // closing line.
    AggiungiTurno(r.riduzione, *r.operatori, passaggi, risultato, ultima);
    RispostaSottocomando risposta = ApriRisposta("erlang-c", jsonRichiesta(r), passaggi);
    risposta.righe.emplace_back(ultima);
    auto& documento = risposta.documento;
    documento["traffico"] = trovato->traffico;
    documento["operatori"] = *r.operatori;
    jsonMisure(m, documento);
    documento.update(risultato);
    return risposta;
}

} // namespace

RispostaSottocomando ComandoErlangC(const OpzioniSottocomando& opzioni) {
    // Has to run before leggiRichiesta, which leans on its checks when it dereferences the holding
    // time.
    const Domanda domanda = domandaDi(opzioni);
    const Richiesta richiesta = leggiRichiesta(opzioni);
    switch (domanda) {
    case Domanda::attesa:
        return rispostaAttesa(richiesta);
    case Domanda::operatori:
        return rispostaOperatori(richiesta);
    // Stands for the traffic question, and as the default it makes every path return an answer.
    default:
        return rispostaTraffico(richiesta);
    }
}

} // namespace vantrelo
