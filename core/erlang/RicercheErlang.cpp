#include "erlang/RicercheErlang.h"

#include "comune/PrecisioneEstesa.h"
#include "erlang/ConfrontoEsteso.h"
#include "erlang/DecimaliEsatti.h"
#include "ricerca/RicercaMonotona.h"
#include "ricerca/StimaRadice.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vantrelo {
namespace {

// Beyond it a search for lines or agents gives up: no accepted load needs so many.
constexpr std::int64_t massimoLinee = std::int64_t{1} << 53;

// The smallest whole n > lo meeting `prova`, which lo does not meet and which is monotone: steps
// of passo, 2 passo, 4 passo... from `partenza`, then a bisection. nullopt past massimoLinee.
template <class Prova>
std::optional<std::int64_t> primoIntero(std::int64_t lo, std::int64_t partenza, std::int64_t passo,
                                        const Prova& prova) {
    // Taken as met, never tried: a search that ends there found no answer.
    constexpr std::int64_t nessuna = massimoLinee + 1;
    const auto n = PrimoVeroDa<std::int64_t>(lo, partenza, nessuna, passo, prova);
    if (n == nessuna) {
        return std::nullopt;
    }
    return n;
}

std::int64_t passoIniziale(double traffico) {
    return std::max<std::int64_t>(1, std::llround(std::sqrt(traffico)));
}

// How far B, the service level or the ASA in doubles may be from the exact value, relative to
// the value compared: a few units in the last place where mpmath's tables check them (3e-15 at
// worst), with a wide margin; the service level's e^(-x) adds the rounding of x, x times an
// ulp. Within it a whole-N decision is settled at 113 bits (ConfrontoEsteso).
constexpr double erroreRelativo = 1e-12;
constexpr double erroreEsponente = 1e-15;

// Above this service level a search compares 1 - SL with 1 - P, exact: there SL has lost six
// bits or more that its complement keeps. Below it the two sides hold about the same digits,
// and SL is compared itself, as it always was (the last bit of a traffic found at 80 % stays).
constexpr double livelloComplemento = 0.99;

// How a search compares B with its target: on the side that keeps its digits. Above 1/2 B is
// flat in A (1 - N/A far above the load) and its rounding hides the change from one double to
// the next, or reverses it; 1 - B = N / (N + A B(N - 1)) follows every double, and is compared
// with 1 - bloccoMassimo, exact.
struct ConfrontoBlocco {
    explicit ConfrontoBlocco(double bloccoMassimo)
        : complemento(bloccoMassimo > 0.5),
          soglia(complemento ? 1.0 - bloccoMassimo : bloccoMassimo) {}

    // B(N, A), or 1 - B, for N > 0 and A > 0; `blocco`, B itself when already at hand.
    double confrontato(double linee, double traffico, double blocco) const {
        return complemento ? linee / (linee + traffico * ProbabilitaBlocco(linee - 1.0, traffico))
                           : blocco;
    }
    bool entro(double confrontato) const {
        return complemento ? confrontato >= soglia : confrontato <= soglia;
    }
    // Increasing in A, <= 0 where the target is met: for an estimate of the root.
    double scarto(double confrontato) const {
        return complemento ? std::log(soglia) - std::log(confrontato)
                           : std::log(confrontato) - std::log(soglia);
    }

    bool complemento = false;
    double soglia = 0.0; // bloccoMassimo, or 1 - bloccoMassimo
};

// How an Erlang C search reads its target at (N, A): the service level on the side that keeps
// its digits (near 1, 1 - SL = C e^(-x) against 1 - P), or the ASA.
struct ConfrontoAttesa {
    explicit ConfrontoAttesa(const ObiettivoAttesa& obiettivo)
        : obiettivo(obiettivo), complemento(obiettivo.tipo == TipoObiettivo::livelloServizio &&
                                            obiettivo.livello > livelloComplemento),
          soglia(obiettivo.tipo == TipoObiettivo::attesaMedia ? obiettivo.soglia
                 : complemento                                ? 1.0 - obiettivo.livello
                                                              : obiettivo.livello) {}

    struct Lettura {
        double mostrato = 0.0;    // SL or ASA, as the steps show it (+inf: no mean wait)
        double confrontato = 0.0; // SL, 1 - SL or ASA
        double esponente = 0.0;   // x of the service level, for its error
    };
    Lettura leggi(const AttesaErlang& attesa) const {
        if (obiettivo.tipo == TipoObiettivo::livelloServizio) {
            const LivelloServizio livello =
                CalcolaLivelloServizio(attesa, obiettivo.durataMedia, obiettivo.soglia);
            return {livello.livello, complemento ? livello.complemento : livello.livello,
                    livello.esponente};
        }
        const auto asa = CalcolaTempiAttesa(attesa, obiettivo.durataMedia).attesaMedia;
        return {asa ? *asa : HUGE_VAL, asa ? *asa : HUGE_VAL, 0.0};
    }
    // Whether the value read meets the target, as a double tells.
    bool entro(const AttesaErlang& attesa, double confrontato) const {
        if (!attesa.stabile) {
            return false;
        }
        if (obiettivo.tipo == TipoObiettivo::attesaMedia || complemento) {
            return confrontato <= soglia;
        }
        return confrontato >= soglia;
    }
    // The same, exact: where the double is within its error of the target, at 113 bits.
    bool entroEsatto(const AttesaErlang& attesa, const Lettura& lettura) const {
        const double errore = erroreRelativo + erroreEsponente * lettura.esponente;
        if (!attesa.stabile || attesa.traffico == 0.0 ||
            !Indeciso(lettura.confrontato, soglia, errore)) {
            return entro(attesa, lettura.confrontato);
        }
        if (obiettivo.tipo == TipoObiettivo::livelloServizio) {
            return ConfrontaLivelloEsteso(attesa.agenti, attesa.traffico, obiettivo.durataMedia,
                                          obiettivo.soglia, obiettivo.livello) >= 0;
        }
        return ConfrontaAttesaEsteso(attesa.agenti, attesa.traffico, obiettivo.durataMedia,
                                     obiettivo.soglia) <= 0;
    }
    // Increasing in A and continuous up to A = N, <= 0 where the target is met: P - SL (as
    // (1 - SL) - (1 - P) near 1), or C AHT - T (N - A) for ASA <= T.
    double scarto(const AttesaErlang& attesa, double confrontato) const {
        if (obiettivo.tipo == TipoObiettivo::attesaMedia) {
            return attesa.probabilitaAttesa * obiettivo.durataMedia -
                   obiettivo.soglia * (static_cast<double>(attesa.agenti) - attesa.traffico);
        }
        return complemento ? confrontato - soglia : soglia - confrontato;
    }

    ObiettivoAttesa obiettivo;
    bool complemento = false;
    double soglia = 0.0; // P, 1 - P or the ASA's T
};

// Whether only A = 0 meets the target: every call served at once, or no wait at all.
bool irraggiungibile(const ObiettivoAttesa& obiettivo) {
    return obiettivo.tipo == TipoObiettivo::livelloServizio ? obiettivo.livello >= 1.0
                                                            : obiettivo.soglia <= 0.0;
}

} // namespace

std::optional<LineeNecessarie> CercaLineeErlangB(double traffico, double bloccoMassimo) {
    if (bloccoMassimo < 0.0 || (bloccoMassimo == 0.0 && traffico > 0.0)) {
        return std::nullopt;
    }
    LineeNecessarie esito;
    const ConfrontoBlocco confronto(bloccoMassimo);
    // Exact at each whole N: within the error of the double, at 113 bits.
    const auto prova = [&](std::int64_t n) {
        const auto linee = static_cast<double>(n);
        const double b = ProbabilitaBlocco(linee, traffico);
        AnnotaPasso(esito.passi, linee, b);
        if (traffico == 0.0) {
            return true;
        }
        const double c = confronto.confrontato(linee, traffico, b);
        if (b >= DBL_MIN && Indeciso(c, confronto.soglia, erroreRelativo)) {
            return ConfrontaBloccoEsteso(n, traffico, bloccoMassimo) <= 0;
        }
        return confronto.entro(c);
    };
    // B(0, A) = 1: at least one line unless the target allows every call to be lost.
    std::int64_t linee = 0;
    if (bloccoMassimo < 1.0) {
        const auto partenza = std::max<std::int64_t>(1, static_cast<std::int64_t>(traffico));
        const auto trovate = primoIntero(0, partenza, passoIniziale(traffico), prova);
        if (!trovate) {
            return std::nullopt;
        }
        linee = *trovate;
    }
    esito.linee = linee;
    esito.blocco = CalcolaBloccoErlang(static_cast<double>(linee), traffico);
    esito.bloccoPrecedente =
        linee > 0 ? ProbabilitaBlocco(static_cast<double>(linee - 1), traffico) : 1.0;
    return esito;
}

namespace {

// The search of CercaTrafficoErlangB, its steps recorded into `passi` when given: a table asks
// for thousands of answers and none of their steps. From `stima`, when given, a value within
// a few doubles of the answer: only the bits around it are tried.
double trafficoMassimoB(double linee, double bloccoMassimo, std::vector<PassoRicerca>* passi,
                        std::optional<double> stima = std::nullopt) {
    const ConfrontoBlocco confronto(bloccoMassimo);
    const auto confrontato = [&](double a) {
        const double b =
            passi != nullptr || !confronto.complemento ? ProbabilitaBlocco(linee, a) : 0.0;
        if (passi != nullptr) {
            AnnotaPasso(*passi, a, b);
        }
        return confronto.confrontato(linee, a, b);
    };
    const auto prova = [&](double a) { return confronto.entro(confrontato(a)); };
    if (!(bloccoMassimo > 0.0)) {
        return 0.0;
    }
    if (stima) {
        return UltimoRealeDa(*stima, 0.0, HUGE_VAL, prova);
    }
    // A bracket by doubling or halving from A = N, an estimate on log B (near linear in
    // log A), then the bits around it.
    double lo = 0.0;
    double hi = std::max(linee, 1.0);
    if (prova(hi)) {
        do {
            lo = hi;
            hi *= 2.0;
        } while (prova(hi));
    } else {
        for (double t = hi / 2.0; t > 0.0; t /= 2.0) {
            if (prova(t)) {
                lo = t;
                break;
            }
            hi = t;
        }
    }
    const auto scarto = [&](double a) { return confronto.scarto(confrontato(a)); };
    const double inizio = lo > 0.0 ? StimaRadice(lo, scarto(lo), hi, scarto(hi), scarto) : lo;
    return UltimoRealeDa(inizio, lo, hi, prova);
}

bool senzaTrafficoMassimo(double linee, double bloccoMassimo) {
    return linee == 0.0 || bloccoMassimo >= 1.0;
}

} // namespace

std::optional<TrafficoSostenibile> CercaTrafficoErlangB(double linee, double bloccoMassimo) {
    if (senzaTrafficoMassimo(linee, bloccoMassimo)) {
        return std::nullopt;
    }
    TrafficoSostenibile esito;
    esito.traffico = trafficoMassimoB(linee, bloccoMassimo, &esito.passi);
    esito.blocco = CalcolaBloccoErlang(linee, esito.traffico);
    return esito;
}

std::optional<double> TrafficoMassimoErlangB(double linee, double bloccoMassimo) {
    if (senzaTrafficoMassimo(linee, bloccoMassimo)) {
        return std::nullopt;
    }
    return trafficoMassimoB(linee, bloccoMassimo, nullptr);
}

std::optional<std::vector<double>> ColonnaTrafficoErlangB(std::int64_t lineeDa, std::int64_t lineeA,
                                                          double bloccoMassimo) {
    if (senzaTrafficoMassimo(static_cast<double>(lineeDa), bloccoMassimo)) {
        return std::nullopt;
    }
    std::vector<double> colonna;
    colonna.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, lineeA - lineeDa + 1)));
    for (std::int64_t n = lineeDa; n <= lineeA; ++n) {
        const auto k = colonna.size();
        // A(N) is smooth in N: the line through the two cells before lands within a double or
        // two of the next. The first two cells, and any after a 0, search from the start.
        std::optional<double> stima;
        if (k >= 2 && colonna[k - 2] > 0.0) {
            stima = 2.0 * colonna[k - 1] - colonna[k - 2];
        }
        colonna.push_back(trafficoMassimoB(static_cast<double>(n), bloccoMassimo, nullptr, stima));
    }
    return colonna;
}

namespace {

// CercaAgentiErlangC with the traffic as the occupancy compares it.
std::optional<AgentiNecessari> cercaAgenti(double traffico, const ObiettivoAttesa& obiettivo,
                                           const QuozienteDecimali& trafficoEsatto) {
    if (traffico > 0.0 && (irraggiungibile(obiettivo) || (obiettivo.occupazioneMassima &&
                                                          *obiettivo.occupazioneMassima <= 0.0))) {
        return std::nullopt;
    }
    AgentiNecessari esito;
    const ConfrontoAttesa confronto(obiettivo);
    const auto prova = [&](std::int64_t n) {
        const AttesaErlang attesa = CalcolaAttesaErlang(n, traffico);
        const auto lettura = confronto.leggi(attesa);
        AnnotaPasso(esito.passi, static_cast<double>(n), lettura.mostrato);
        return confronto.entroEsatto(attesa, lettura);
    };
    // The smallest N > A: floor(A) is at most A, so never stable.
    const auto minimo = static_cast<std::int64_t>(std::floor(traffico));
    const auto perObiettivo = primoIntero(minimo, minimo + 1, passoIniziale(traffico), prova);
    if (!perObiettivo) {
        return std::nullopt;
    }
    esito.perObiettivo = *perObiettivo;
    std::int64_t agenti = esito.perObiettivo;
    if (obiettivo.occupazioneMassima) {
        const auto perOccupazione =
            MinimoMultiplo(DecimaleBreve(*obiettivo.occupazioneMassima), trafficoEsatto);
        if (!perOccupazione) {
            return std::nullopt;
        }
        esito.perOccupazione = std::max(*perOccupazione, minimo + 1);
        agenti = std::max(agenti, esito.perOccupazione);
    }
    esito.agenti = agenti;
    esito.attesa = CalcolaAttesaErlang(agenti, traffico);
    esito.livello = CalcolaLivelloServizio(esito.attesa, obiettivo.durataMedia, obiettivo.soglia);
    esito.tempi = CalcolaTempiAttesa(esito.attesa, obiettivo.durataMedia);
    return esito;
}

} // namespace

std::optional<AgentiNecessari> CercaAgentiErlangC(double traffico,
                                                  const ObiettivoAttesa& obiettivo) {
    return cercaAgenti(traffico, obiettivo, QuozienteDi(traffico));
}

std::optional<AgentiNecessari> CercaAgentiErlangC(double traffico, const ObiettivoAttesa& obiettivo,
                                                  const QuozienteDecimali& trafficoDigitato) {
    return cercaAgenti(traffico, obiettivo, trafficoDigitato);
}

std::optional<TrafficoServito> CercaTrafficoErlangC(std::int64_t agenti,
                                                    const ObiettivoAttesa& obiettivo) {
    if (irraggiungibile(obiettivo)) {
        return std::nullopt;
    }
    TrafficoServito esito;
    const ConfrontoAttesa confronto(obiettivo);
    const auto letta = [&](double a) {
        const AttesaErlang attesa = CalcolaAttesaErlang(agenti, a);
        const auto lettura = confronto.leggi(attesa);
        AnnotaPasso(esito.passi, a, lettura.mostrato);
        return std::pair{attesa, lettura};
    };
    // Exact, as the agents' search is: the traffic found is one that N agents carry.
    const auto prova = [&](double a) {
        const auto [attesa, lettura] = letta(a);
        return confronto.entroEsatto(attesa, lettura);
    };
    // A = 0 meets any target that can be met; A = N is not stable. The estimate is on a
    // quantity continuous up to A = N (ConfrontoAttesa::scarto): at A = 0 it is P - 1 or
    // -T N, at A = N it is P or AHT.
    const auto n = static_cast<double>(agenti);
    const auto scarto = [&](double a) {
        const auto [attesa, lettura] = letta(a);
        return confronto.scarto(attesa, lettura.confrontato);
    };
    const double inizio = obiettivo.tipo == TipoObiettivo::livelloServizio ? obiettivo.livello - 1.0
                                                                           : -obiettivo.soglia * n;
    const double fine = obiettivo.tipo == TipoObiettivo::livelloServizio ? obiettivo.livello
                                                                         : obiettivo.durataMedia;
    const double stima = StimaRadice(0.0, inizio, n, fine, scarto);
    esito.traffico = UltimoRealeDa(stima, 0.0, n, prova);
    esito.attesa = CalcolaAttesaErlang(agenti, esito.traffico);
    esito.livello = CalcolaLivelloServizio(esito.attesa, obiettivo.durataMedia, obiettivo.soglia);
    esito.tempi = CalcolaTempiAttesa(esito.attesa, obiettivo.durataMedia);
    return esito;
}

} // namespace vantrelo
