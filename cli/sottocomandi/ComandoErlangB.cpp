/*
 * Answers the Erlang B question that the given options imply: from two of traffic, lines and
 * blocking it finds the third, or it tabulates the traffic that a range of line counts can bear.
 * domandaDi picks the question from which options are present, and the later unchecked
 * dereferences of option values rest on its checks. One answer function then calls the numeric
 * core and fills the reply; outside the table, the text lines come first and the JSON document
 * takes its steps from them. Faults of form raise ErroreUsoSottocomando, values without an answer
 * ErroreConversione.
 */
#include "sottocomandi/ComandoErlangB.h"

#include "comune/Errori.h"
#include "erlang/ErlangB.h"
#include "erlang/RicercheErlang.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/NumeriDecimali.h"
#include "sottocomandi/GrandezzeErlang.h"
#include "sottocomandi/GrandezzeTraffico.h"
#include "sottocomandi/LetturaErlang.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// Names the quantity to be found, not the ones given: blocco means that traffic and lines are
// known. tabella stands apart, as it works on ranges instead of single values.
enum class Domanda { blocco, linee, traffico, tabella };

// The question the options ask, from which of them are given, before any value is read.
Domanda domandaDi(const OpzioniSottocomando& opzioni) {
    if (!opzioni.valori.empty()) {
        throw ErroreUsoSottocomando("'" + opzioni.valori.front() +
                                    "' non e' il valore di un'opzione: erlang-b prende i suoi "
                                    "dati dalle opzioni, per esempio --traffico 5 --linee 10");
    }
    const bool traffico = TrafficoDato(opzioni);
    const bool linee = Data(opzioni, "--linee");
    const bool blocco = Data(opzioni, "--blocco");
    if (Data(opzioni, "--tabella")) {
        // The table runs over its own grid of lines and blocking levels, so a single value of any
        // of these would have no place in it.
        if (traffico || linee || blocco || Data(opzioni, "--durata-media")) {
            throw ErroreUsoSottocomando("--tabella non vuole --traffico, --arrivi, "
                                        "--durata-media, --linee o --blocco: le righe vanno da "
                                        "--linee-da a --linee-a, le colonne sono --blocchi");
        }
        if (opzioni.csv && opzioni.json) {
            throw ErroreUsoSottocomando("--csv e --json insieme: serve una forma sola");
        }
        return Domanda::tabella;
    }
    // Reached only without --tabella: an option that merely shapes the table is refused here
    // instead of being silently ignored.
    for (const char* soloTabella : {"--linee-da", "--linee-a", "--blocchi"}) {
        if (Data(opzioni, soloTabella)) {
            throw ErroreUsoSottocomando(std::string(soloTabella) + " vale solo con --tabella");
        }
    }
    if (opzioni.csv) {
        throw ErroreUsoSottocomando("--csv vale solo con --tabella");
    }
    // Two known quantities fix the third; fewer leave it open, and all three could contradict each
    // other. With --traffico 5 --linee 10 the count is 2 and the blocking is what is missing.
    const int dati = (traffico ? 1 : 0) + (linee ? 1 : 0) + (blocco ? 1 : 0);
    if (dati != 2) {
        throw ErroreUsoSottocomando(
            "servono due dei tre dati, ne sono stati dati " + std::to_string(dati) +
            ": il traffico (--traffico, o --arrivi con --durata-media) e --linee danno il "
            "blocco; il traffico e --blocco le linee; --linee e --blocco il traffico");
    }
    // Exactly two data are present from here on. Without blocco they must be traffic and lines;
    // with it, the presence of linee tells that the traffic is unknown.
    if (!blocco) {
        return Domanda::blocco;
    }
    return linee ? Domanda::traffico : Domanda::linee;
}

std::string lineeTesto(double linee) {
    return ScriviValore(linee);
}

// B(N, A) and what it comes from, as a reader checks it.
void righeBlocco(const BloccoErlang& b, std::vector<std::string>& righe) {
    // The two limits need no quotient: B is 1 without lines and 0 without traffic. The lines are
    // tested first, so zero lines read as B = 1 even when the traffic is zero too. There are no
    // terms to show, hence the early return.
    if (b.metodo == MetodoBlocco::esatto) {
        righe.emplace_back(b.linee == 0.0 ? "B\t= 1: senza linee ogni chiamata va persa"
                                          : "B\t= 0: senza traffico nessuna chiamata va persa");
        return;
    }
    // For whole N the numerator and denominator are Poisson probabilities. A fractional N, such as
    // 2.5, has no such reading, so the same quotient is written with the Gamma function instead.
    const bool intero = std::floor(b.linee) == b.linee;
    const std::string termine = intero ? "P(X = N)" : "A^N e^-A / Gamma(N + 1)";
    const std::string cumulata = intero ? "P(X <= N)" : "Q(N + 1, A)";
    righe.emplace_back("X\t= arrivi di Poisson di media A");
    righe.emplace_back(termine + "\t" + UgualeProbabilita(b.termine));
    righe.emplace_back(cumulata + (intero ? "" : " = Gamma(N + 1, A) / Gamma(N + 1)") + "\t" +
                       UgualeProbabilita(b.cumulata));
    // Below the smallest normal double a value loses digits or becomes 0, and the quotient could
    // no longer be checked from the printed terms. The logarithms keep that check possible, and
    // both are shown even if only one term is that small.
    if (SottoMinimoNormale(b.termine) || SottoMinimoNormale(b.cumulata)) {
        righe.emplace_back("ln " + termine + "\t= " + ScriviSignificative(b.logTermine));
        righe.emplace_back("ln " + cumulata + "\t= " + ScriviSignificative(b.logCumulata));
    }
    switch (b.metodo) {
    case MetodoBlocco::ricorrenza:
        righe.emplace_back("Calcolo\t= ricorrenza B(n) = A B(n - 1) / (n + A B(n - 1)), da "
                           "B(0) = 1");
        break;
    case MetodoBlocco::frazioneContinua:
        righe.emplace_back("Calcolo\t= frazione continua di 1/B = Gamma(N + 1, A) e^A / A^N "
                           "(i due termini sono sotto il minimo double normale)");
        break;
    default:
        break;
    }
    righe.emplace_back("B = " + termine + " / " + cumulata + "\t" +
                       UgualeProbabilita(b.blocco, b.esatto));
}

// The two figures add up to A: 5 Erlang with B = 0.2 split into 4 carried and 1 lost. Both are
// taken from the core's result, not recomputed from B here.
void righeTrafficoSmaltito(const BloccoErlang& b, std::vector<std::string>& righe) {
    righe.emplace_back("traffico smaltito = A(1 - B)\t= " + ScriviValore(b.smaltito) + " Erlang");
    righe.emplace_back("traffico perso = A B\t= " + ScriviValore(b.perso) + " Erlang");
}

void jsonBlocco(const BloccoErlang& b, DocumentoJson& documento) {
    documento["blocco"] = b.blocco;
    // An exact B is a true 0 or 1, not the remains of an underflow, so the flag is set to false
    // directly instead of passing the value to SegnaSottoMinimoNormale.
    if (!b.esatto) {
        SegnaSottoMinimoNormale(documento, {b.blocco});
    } else {
        documento["sotto_minimo_normale"] = false;
    }
}

// Traffic and lines are both given, so a single call to the core yields every figure shown.
// offerto.erlang is dereferenced without a test, because domandaDi chooses this question only when
// traffic was given.
RispostaSottocomando rispostaBlocco(const TrafficoOfferto& offerto, double linee) {
    const BloccoErlang b = CalcolaBloccoErlang(linee, *offerto.erlang);
    RispostaSottocomando risposta;
    auto& righe = risposta.righe;
    righe = RigheTraffico(offerto);
    righe.emplace_back("N\t= " + lineeTesto(linee) + " linee");
    righe.emplace_back("");
    righeBlocco(b, righe);
    righeTrafficoSmaltito(b, righe);
    // Occupancy is a share per line and means nothing for N = 0, so text and document both omit it
    // in that case.
    const bool conOccupazione = linee > 0.0;
    const double occupazione = b.occupazione;
    if (conOccupazione) {
        righe.emplace_back("occupazione = A(1 - B) / N\t= " + ScriviValore(occupazione));
    }
    righe.emplace_back("");
    righe.emplace_back("Blocco [%]: " + ScriviProbabilitaPercento(b.blocco, b.esatto));

    auto& documento = risposta.documento;
    documento = DocumentoSottocomando("erlang-b");
    documento["grandezze"] = JsonTraffico(offerto);
    documento["grandezze"]["linee"] = linee;
    documento["passaggi"] = PassaggiDi(righe);
    documento["traffico"] = *offerto.erlang;
    documento["linee"] = linee;
    jsonBlocco(b, documento);
    documento["traffico_smaltito"] = b.smaltito;
    documento["traffico_perso"] = b.perso;
    if (conOccupazione) {
        documento["occupazione"] = occupazione;
    }
    return risposta;
}

std::string rigaPasso(const char* nome, const PassoRicerca& passo, double bloccoMassimo,
                      bool intero) {
    return std::string(nome) + " = " +
           (intero ? std::to_string(static_cast<std::int64_t>(passo.provato))
                   : ScriviEsatto(passo.provato)) +
           "\tB " + (intero ? UgualeProbabilita(passo.valore) : "= " + ScriviEsatto(passo.valore)) +
           (passo.valore <= bloccoMassimo ? " <= B massimo" : " > B massimo");
}

RispostaSottocomando rispostaLinee(const TrafficoOfferto& offerto, double bloccoMassimo) {
    const auto trovate = CercaLineeErlangB(*offerto.erlang, bloccoMassimo);
    if (!trovate) {
        throw ErroreConversione("nessun numero di linee ha un blocco al piu' " +
                                ScriviEsatto(bloccoMassimo));
    }
    RispostaSottocomando risposta;
    auto& righe = risposta.righe;
    righe = RigheTraffico(offerto);
    righe.emplace_back("B massimo\t= " + ScriviEsatto(bloccoMassimo));
    righe.emplace_back("");
    righe.emplace_back("Ricerca del minimo N intero con B(N, A) <= B massimo:");
    for (const auto& passo : trovate->passi) {
        righe.emplace_back(rigaPasso("N", passo, bloccoMassimo, true));
    }
    righe.emplace_back("");
    const std::int64_t n = trovate->linee;
    righe.emplace_back("B(" + std::to_string(n) + ", A)\t" +
                       UgualeProbabilita(trovate->blocco.blocco, trovate->blocco.esatto) +
                       " <= B massimo");
    // The predecessor shows that N really is the minimum, and N = 0 has none. With A = 5 and a
    // limit of 0.01, B(10, A) is about 0.0184 and B(11, A) about 0.0083, so the answer is 11 and
    // both lines appear.
    if (n > 0) {
        righe.emplace_back("B(" + std::to_string(n - 1) + ", A)\t" +
                           UgualeProbabilita(trovate->bloccoPrecedente) + " > B massimo");
    }
    righe.emplace_back("Linee: " + std::to_string(n));

    auto& documento = risposta.documento;
    documento = DocumentoSottocomando("erlang-b");
    documento["grandezze"] = JsonTraffico(offerto);
    documento["grandezze"]["blocco_massimo"] = bloccoMassimo;
    documento["passaggi"] = PassaggiDi(righe);
    documento["traffico"] = *offerto.erlang;
    documento["linee"] = n;
    jsonBlocco(trovate->blocco, documento);
    return risposta;
}

// The inverse question: blocking grows with traffic, so for a given N there is a largest A within
// the limit. offerto holds no traffic here, at most the mean duration that lets the result be told
// as arrivals too.
RispostaSottocomando rispostaTraffico(const TrafficoOfferto& offerto, double linee,
                                      double bloccoMassimo) {
    const auto trovato = CercaTrafficoErlangB(linee, bloccoMassimo);
    if (!trovato) {
        throw ErroreConversione("--linee: con " + lineeTesto(linee) +
                                " linee ogni chiamata va persa (B = 1): nessun traffico ha un "
                                "blocco al piu' " +
                                ScriviEsatto(bloccoMassimo));
    }
    // The largest A is below the least positive double (the core rounds it to 0): no traffic
    // to show, and none to turn into arrivals.
    if (trovato->traffico == 0.0) {
        throw ErroreConversione("--linee: con " + lineeTesto(linee) +
                                " linee nessun traffico positivo ha un blocco al piu' " +
                                ScriviEsatto(bloccoMassimo) +
                                ": il massimo sta sotto il piu' piccolo double positivo "
                                "(4.9e-324 Erlang); servono piu' linee o un blocco massimo piu' "
                                "alto");
    }
    RispostaSottocomando risposta;
    auto& righe = risposta.righe;
    righe = RigheTraffico(offerto);
    righe.emplace_back("N\t= " + lineeTesto(linee) + " linee");
    righe.emplace_back("B massimo\t= " + ScriviEsatto(bloccoMassimo));
    righe.emplace_back("");
    righe.emplace_back("Ricerca del massimo A con B(N, A) <= B massimo (stima per regula falsi, "
                       "poi i double vicini):");
    // The steps are gathered apart from righe so that RigheAccorciate can shorten the list as a
    // whole before it joins the answer.
    std::vector<std::string> passi;
    for (const auto& passo : trovato->passi) {
        passi.push_back(rigaPasso("A", passo, bloccoMassimo, false));
    }
    for (auto& riga : RigheAccorciate(passi, passiAiLati, passiAiLati, "passi")) {
        righe.emplace_back(std::move(riga));
    }
    righe.emplace_back("");
    righe.emplace_back("A massimo\t= " + ScriviEsatto(trovato->traffico) + " Erlang");
    righe.emplace_back("B(N, A)\t= " + ScriviEsatto(trovato->blocco.blocco) + " <= B massimo");
    auto& documento = risposta.documento;
    documento = DocumentoSottocomando("erlang-b");
    documento["grandezze"] = JsonTraffico(offerto);
    documento["grandezze"]["linee"] = linee;
    documento["grandezze"]["blocco_massimo"] = bloccoMassimo;
    // Held apart until the update at the end: the arrivals are worked out while the text is still
    // being written, but their keys are merged only after the traffic, lines and blocking.
    DocumentoJson risultato = DocumentoJson::object();
    std::string ultima = "Traffico massimo: " + ScriviValore(trovato->traffico) + " Erlang";
    // Traffic is the arrival rate times the mean duration, so a known duration turns it back into
    // arrivals: 10 Erlang at 180 seconds each are 200 an hour. Without a duration the answer stays
    // in Erlang.
    if (offerto.durataSecondi) {
        const ArriviTrovati arrivi = ArriviDelTraffico(trovato->traffico, *offerto.durataSecondi);
        AggiungiArrivi(arrivi, righe, risultato);
        ultima += " (" + ScriviValore(arrivi.arriviOra) + " arrivi all'ora)";
    }
    righe.emplace_back(ultima);
    documento["passaggi"] = PassaggiDi(righe);
    documento["traffico"] = trovato->traffico;
    documento["linee"] = linee;
    jsonBlocco(trovato->blocco, documento);
    documento.update(risultato);
    return risposta;
}

// The table's rows and columns, as given or by default.
struct FormaTabella {
    // Unless options say otherwise, the table has 50 rows and five levels from 0.1 % to 5 %, that
    // is 250 cells, well within the limit set in formaTabella.
    std::int64_t da = 1;
    std::int64_t a = 50;
    std::vector<double> blocchi{0.001, 0.005, 0.01, 0.02, 0.05};
};

FormaTabella formaTabella(const OpzioniSottocomando& opzioni) {
    // Each cell is a search to the last bit, up to half a millisecond at 1e7 lines: a larger
    // table would keep a reader waiting for seconds.
    constexpr std::int64_t celleMassime = 5'000;
    const auto massimo = static_cast<std::int64_t>(massimoErlang);
    FormaTabella forma;
    if (const auto da = Valore(opzioni, "--linee-da")) {
        forma.da = LeggiNumeroArrivi(*da, "--linee-da", massimo);
    }
    if (const auto a = Valore(opzioni, "--linee-a")) {
        forma.a = LeggiNumeroArrivi(*a, "--linee-a", massimo);
    } else {
        // A start beyond the default end pulls the end along: --linee-da 80 alone gives the single
        // row 80 instead of failing the order check below.
        forma.a = std::max(forma.a, forma.da);
    }
    // Testing the start is enough, since the next check makes the end at least as large.
    // rispostaTabella relies on this when it dereferences the core's result for every row.
    if (forma.da < 1) {
        throw ErroreConversione("--linee-da: con 0 linee ogni chiamata va persa e nessun traffico "
                                "e' smaltito; la tabella parte da 1 linea");
    }
    if (forma.a < forma.da) {
        throw ErroreConversione("--linee-a (" + std::to_string(forma.a) +
                                ") deve essere almeno --linee-da (" + std::to_string(forma.da) +
                                ")");
    }
    if (const auto blocchi = Valore(opzioni, "--blocchi")) {
        forma.blocchi = LeggiBlocchi(*blocchi);
    }
    const std::int64_t righe = forma.a - forma.da + 1;
    const auto livelli = static_cast<std::int64_t>(forma.blocchi.size());
    // The division gives the same verdict as comparing the product with the limit: five levels
    // allow 1000 rows and refuse 1001, three allow 1666. It needs at least one level, as livelli
    // is the divisor.
    if (righe > celleMassime / livelli) {
        throw ErroreConversione("la tabella avrebbe " + std::to_string(righe) + " righe per " +
                                std::to_string(livelli) + " livelli: al massimo " +
                                std::to_string(celleMassime) + " valori (righe per livelli)");
    }
    return forma;
}

// Computes the whole grid first, a row for each number of lines and a column for each blocking
// level, then writes it in one form only. JSON fills the document and leaves righe empty; CSV and
// aligned text do the opposite.
RispostaSottocomando rispostaTabella(const OpzioniSottocomando& opzioni) {
    const FormaTabella forma = formaTabella(opzioni);
    std::vector<std::vector<double>> traffici;
    for (std::int64_t n = forma.da; n <= forma.a; ++n) {
        auto& riga = traffici.emplace_back();
        for (const double b : forma.blocchi) {
            // Dereferenced without a test: n starts at 1 or more, so there are always lines to
            // carry some traffic.
            riga.push_back(*TrafficoMassimoErlangB(static_cast<double>(n), b));
        }
    }
    RispostaSottocomando risposta;
    if (opzioni.json) {
        auto& documento = risposta.documento;
        documento = DocumentoSottocomando("erlang-b");
        documento["grandezze"] = {{"linee_da", forma.da}, {"linee_a", forma.a}};
        // The table has no worked steps, but the key stays, empty, so that the document keeps the
        // shape of the other erlang-b answers.
        documento["passaggi"] = DocumentoJson::array();
        documento["blocchi"] = forma.blocchi;
        auto& righeJson = documento["righe"] = DocumentoJson::array();
        for (std::size_t i = 0; i < traffici.size(); ++i) {
            righeJson.push_back(
                {{"linee", forma.da + static_cast<std::int64_t>(i)}, {"traffico", traffici[i]}});
        }
        return risposta;
    }
    auto& righe = risposta.righe;
    if (opzioni.csv) {
        std::string intestazione = "linee";
        for (const double b : forma.blocchi) {
            // Levels stay plain fractions here, for programs to read back; the aligned table below
            // shows them as percentages, 0.005 becoming 0.5 %.
            intestazione.append(",").append(ScriviEsatto(b));
        }
        righe.push_back(std::move(intestazione));
        for (std::size_t i = 0; i < traffici.size(); ++i) {
            std::string riga = std::to_string(forma.da + static_cast<std::int64_t>(i));
            for (const double a : traffici[i]) {
                riga.append(",").append(ScriviEsatto(a));
            }
            righe.push_back(std::move(riga));
        }
        return risposta;
    }
    std::vector<std::vector<std::string>> celle(1, {"linee"});
    for (const double b : forma.blocchi) {
        celle[0].push_back(ScriviSignificative(b * 100.0) + " %");
    }
    for (std::size_t i = 0; i < traffici.size(); ++i) {
        auto& riga = celle.emplace_back(1, std::to_string(forma.da + static_cast<std::int64_t>(i)));
        for (const double a : traffici[i]) {
            riga.push_back(ScriviSignificative(a, 6));
        }
    }
    // The heading is the first row of celle, so it counts towards the widths as well. size()
    // counts bytes, which match columns only while the cells hold plain ASCII.
    std::vector<std::size_t> larghezze(celle[0].size(), 0);
    for (const auto& riga : celle) {
        for (std::size_t c = 0; c < riga.size(); ++c) {
            larghezze[c] = std::max(larghezze[c], riga[c].size());
        }
    }
    righe.emplace_back("Traffico in Erlang che N linee reggono con il blocco in colonna:");
    for (const auto& riga : celle) {
        std::string testo;
        for (std::size_t c = 0; c < riga.size(); ++c) {
            // Pads on the left, so the numbers line up at their right edge. A 3-character cell in
            // a column 5 wide gets 2 spaces, plus 2 that part it from the previous column; the
            // first column has no such gap.
            testo += std::string(larghezze[c] - riga[c].size() + (c == 0 ? 0 : 2), ' ') + riga[c];
        }
        righe.push_back(std::move(testo));
    }
    return risposta;
}

} // namespace

RispostaSottocomando ComandoErlangB(const OpzioniSottocomando& opzioni) {
    const Domanda domanda = domandaDi(opzioni);
    if (domanda == Domanda::tabella) {
        return rispostaTabella(opzioni);
    }
    // Read even when the traffic is the unknown, because the mean duration may still be given. The
    // table has already returned, having no single traffic to read.
    const TrafficoOfferto offerto = LeggiTrafficoOfferto(opzioni);
    switch (domanda) {
    case Domanda::blocco:
        return rispostaBlocco(offerto, LeggiLinee(*Valore(opzioni, "--linee")));
    case Domanda::linee:
        return rispostaLinee(offerto, LeggiBlocco(*Valore(opzioni, "--blocco"), "--blocco"));
    // Only Domanda::traffico can arrive here, and domandaDi chooses it when both --linee and
    // --blocco are given, so both values exist.
    default:
        return rispostaTraffico(offerto, LeggiLinee(*Valore(opzioni, "--linee")),
                                LeggiBlocco(*Valore(opzioni, "--blocco"), "--blocco"));
    }
}

} // namespace vantrelo
