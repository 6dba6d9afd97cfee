#include "erlang/RicercheErlang.h"

#include "erlang/DecimaliEsatti.h"
#include "ricerca/RicercaMonotona.h"

#include <algorithm>
#include <cmath>

namespace vantrelo {
namespace {

// Beyond it a search for lines or agents gives up: no accepted load needs so many.
constexpr std::int64_t massimoLinee = std::int64_t{1} << 53;

// A search may try a value twice (an end of its bracket, again as the estimate's end): it is
// shown once, as a reader follows the values tried.
void annota(std::vector<PassoRicerca>& passi, double provato, double valore) {
    const bool nuovo = std::none_of(passi.begin(), passi.end(), [&](const PassoRicerca& passo) {
        return passo.provato == provato;
    });
    if (nuovo) {
        passi.push_back({provato, valore});
    }
}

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

// The largest double in [lo, hi) meeting `prova`, given lo < hi, that lo meets it and hi does
// not: the one before the first double that fails it. From a close estimate, the steps of
// PrimoVeroDa cost twice the bits of its error, not 64; from an end of the bracket, a bisection.
template <class Prova>
double ultimoRealeDa(double stima, double lo, double hi, const Prova& prova) {
    const auto fallisce = [&](std::uint64_t bit) { return !prova(DaBit(bit)); };
    const std::uint64_t bitLo = InBit(lo);
    const std::uint64_t bitHi = InBit(hi);
    const std::uint64_t bit = InBit(std::clamp(stima, lo, hi));
    if (bit == bitLo || bit == bitHi) {
        return DaBit(PrimoVeroTra(bitLo, bitHi, fallisce) - 1);
    }
    return DaBit(PrimoVeroDa<std::uint64_t>(bitLo, bit, bitHi, 1, fallisce) - 1);
}

// A close estimate of the root of a continuous increasing f, given f(lo) <= 0 < f(hi): the
// Illinois form of regula falsi, to about 1e-13 relative or until the secant falls on an end; a
// bisection step where it cannot be drawn (f infinite at an end).
template <class Funzione>
double stimaRadice(double lo, double flo, double hi, double fhi, Funzione f) {
    int lato = 0;
    for (int i = 0; i < 100 && hi - lo > 1e-13 * hi; ++i) {
        double x = lo - flo * ((hi - lo) / (fhi - flo));
        if (!std::isfinite(x)) {
            x = lo + (hi - lo) / 2.0;
        } else if (x <= lo || x >= hi) {
            return std::clamp(x, lo, hi); // the root within a rounding of an end
        }
        const double fx = f(x);
        if (fx <= 0.0) {
            lo = x;
            flo = fx;
            fhi = lato == -1 ? fhi / 2.0 : fhi;
            lato = -1;
        } else {
            hi = x;
            fhi = fx;
            flo = lato == 1 ? flo / 2.0 : flo;
            lato = 1;
        }
    }
    return lo;
}

std::int64_t passoIniziale(double traffico) {
    return std::max<std::int64_t>(1, std::llround(std::sqrt(traffico)));
}

// The value an Erlang C target compares, and whether it meets it.
double valoreObiettivo(const AttesaErlang& attesa, const ObiettivoAttesa& obiettivo) {
    if (obiettivo.tipo == TipoObiettivo::livelloServizio) {
        return CalcolaLivelloServizio(attesa, obiettivo.durataMedia, obiettivo.soglia).livello;
    }
    const auto asa = CalcolaTempiAttesa(attesa, obiettivo.durataMedia).attesaMedia;
    return asa ? *asa : HUGE_VAL;
}
bool soddisfa(const AttesaErlang& attesa, const ObiettivoAttesa& obiettivo, double valore) {
    if (!attesa.stabile) {
        return false;
    }
    return obiettivo.tipo == TipoObiettivo::livelloServizio ? valore >= obiettivo.livello
                                                            : valore <= obiettivo.soglia;
}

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
    const auto prova = [&](std::int64_t n) {
        const double b = ProbabilitaBlocco(static_cast<double>(n), traffico);
        annota(esito.passi, static_cast<double>(n), b);
        return b <= bloccoMassimo;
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
// for thousands of answers and none of their steps.
double trafficoMassimoB(double linee, double bloccoMassimo, std::vector<PassoRicerca>* passi) {
    const auto bloccoAnnotato = [&](double a) {
        const double b = ProbabilitaBlocco(linee, a);
        if (passi != nullptr) {
            annota(*passi, a, b);
        }
        return b;
    };
    const auto prova = [&](double a) { return bloccoAnnotato(a) <= bloccoMassimo; };
    if (!(bloccoMassimo > 0.0)) {
        return 0.0;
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
    const double logMassimo = std::log(bloccoMassimo);
    const auto scarto = [&](double a) { return std::log(bloccoAnnotato(a)) - logMassimo; };
    const double stima = lo > 0.0 ? stimaRadice(lo, scarto(lo), hi, scarto(hi), scarto) : lo;
    return ultimoRealeDa(stima, lo, hi, prova);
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

std::optional<AgentiNecessari> CercaAgentiErlangC(double traffico,
                                                  const ObiettivoAttesa& obiettivo) {
    if (traffico > 0.0 && (irraggiungibile(obiettivo) || (obiettivo.occupazioneMassima &&
                                                          *obiettivo.occupazioneMassima <= 0.0))) {
        return std::nullopt;
    }
    AgentiNecessari esito;
    const auto prova = [&](std::int64_t n) {
        const AttesaErlang attesa = CalcolaAttesaErlang(n, traffico);
        const double valore = valoreObiettivo(attesa, obiettivo);
        annota(esito.passi, static_cast<double>(n), valore);
        return soddisfa(attesa, obiettivo, valore);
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
            MinimoMultiplo(DecimaleBreve(*obiettivo.occupazioneMassima), DecimaleBreve(traffico));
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

std::optional<TrafficoServito> CercaTrafficoErlangC(std::int64_t agenti,
                                                    const ObiettivoAttesa& obiettivo) {
    if (irraggiungibile(obiettivo)) {
        return std::nullopt;
    }
    TrafficoServito esito;
    const auto prova = [&](double a) {
        const AttesaErlang attesa = CalcolaAttesaErlang(agenti, a);
        const double valore = valoreObiettivo(attesa, obiettivo);
        annota(esito.passi, a, valore);
        return soddisfa(attesa, obiettivo, valore);
    };
    // A = 0 meets any target that can be met; A = N is not stable. The estimate is on a
    // quantity continuous up to A = N: P - SL, or C AHT - T (N - A) for ASA <= T.
    const auto n = static_cast<double>(agenti);
    const auto scarto = [&](double a) {
        const AttesaErlang attesa = CalcolaAttesaErlang(agenti, a);
        const double valore = valoreObiettivo(attesa, obiettivo);
        annota(esito.passi, a, valore);
        return obiettivo.tipo == TipoObiettivo::livelloServizio
                   ? obiettivo.livello - valore
                   : attesa.probabilitaAttesa * obiettivo.durataMedia - obiettivo.soglia * (n - a);
    };
    const double inizio = obiettivo.tipo == TipoObiettivo::livelloServizio ? obiettivo.livello - 1.0
                                                                           : -obiettivo.soglia * n;
    const double fine = obiettivo.tipo == TipoObiettivo::livelloServizio ? obiettivo.livello
                                                                         : obiettivo.durataMedia;
    const double stima = stimaRadice(0.0, inizio, n, fine, scarto);
    esito.traffico = ultimoRealeDa(stima, 0.0, n, prova);
    esito.attesa = CalcolaAttesaErlang(agenti, esito.traffico);
    esito.livello = CalcolaLivelloServizio(esito.attesa, obiettivo.durataMedia, obiettivo.soglia);
    esito.tempi = CalcolaTempiAttesa(esito.attesa, obiettivo.durataMedia);
    return esito;
}

} // namespace vantrelo
