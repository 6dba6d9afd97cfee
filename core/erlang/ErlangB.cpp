#include "erlang/ErlangB.h"

#include "comune/PoliticaBoost.h"

#include <boost/math/special_functions/expint.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/powm1.hpp>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace vantrelo {
namespace {

// Up to this many lines the recursion costs less than the two incomplete gammas, and its
// rounding errors (one or two an step, not amplified) stay below 1e-14.
constexpr double lineeRicorrenza = 64.0;

// Below this many lines Γ(N, A) is E1(A) = Γ(0, A) to a double's last place: they differ by
// about N ln A of it, under 1e-17 for every A a double holds; A^N is 1.
constexpr double lineeTrascurabili = 1e-20;
// Below this traffic e^(-A) and E1(A) are normal doubles.
constexpr double trafficoEsponenziale = 700.0;
// Below this traffic the lower incomplete gamma γ(N, A) is A^N / N to a double's last place:
// the series' next term is N A / (N + 1) of it.
constexpr double trafficoTrascurabile = 1e-17;

struct Valore {
    double blocco;
    MetodoBlocco metodo;
    // A B(N - 1, A), where B came from it (below one line).
    std::optional<double> caricoPrecedente = std::nullopt;
};

bool intero(double x) {
    return std::floor(x) == x;
}

// 1/B = 1 + (n / A) / B_(n-1): every term positive, so each step rounds once or twice and the
// earlier errors shrink. Far below the mean 1/B overflows to inf: B is then 0, below the normal
// doubles in any case.
double bloccoRicorrenza(double linee, double traffico) {
    double inverso = 1.0;
    for (double n = 1.0; n <= linee; n += 1.0) {
        inverso = 1.0 + n / traffico * inverso;
    }
    return 1.0 / inverso;
}

// 1/B = Γ(N + 1, A) e^A / A^N = A / (A - N - 1 (-N) / (A - N + 2 - 2 (1 - N) / (A - N + 4 -
// ...))), Legendre's continued fraction for the upper incomplete gamma of order a = N + 1, by
// Lentz's method, with scarto = A - N. It converges quickly for A > N, where both terms of the
// ratio may underflow and B is near 1.
double bloccoFrazione(double ordine, double scarto, double traffico) {
    constexpr double minuscolo = 1e-300;
    double c = 1.0 / minuscolo;
    double d = 1.0 / scarto;
    double h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - ordine);
        const double b = scarto + 2.0 * i;
        d = an * d + b;
        if (std::fabs(d) < minuscolo) {
            d = minuscolo;
        }
        c = b + an / c;
        if (std::fabs(c) < minuscolo) {
            c = minuscolo;
        }
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) <= DBL_EPSILON) {
            break;
        }
    }
    return 1.0 / (traffico * h);
}

// Below one erlang and past 200 lines both terms are exact doubles: A^N e^(-A) / Γ(N + 1) is
// under 1 / 200!, which rounds to 0, and Q(N + 1, A) rounds to 1. Boost's gamma_q would raise
// there for A under about 1e-5 and N above about 1750 (its tgamma overflows).
constexpr double lineeTerminiEsatti = 200.0;

struct Termini {
    double termine;  // A^N e^(-A) / Γ(N + 1)
    double cumulata; // Q(N + 1, A)
};

// The two terms of order a: A^(a - 1) e^(-A) / Γ(a) and Q(a, A).
Termini terminiOrdine(double ordine, double traffico) {
    return {boost::math::gamma_p_derivative(ordine, traffico, PoliticaBoost()),
            boost::math::gamma_q(ordine, traffico, PoliticaBoost())};
}

Termini termini(double linee, double traffico) {
    if (traffico <= 1.0 && linee >= lineeTerminiEsatti) {
        return {0.0, 1.0};
    }
    return terminiOrdine(linee + 1.0, traffico);
}

// B from the two terms while the smaller, termine, is a normal double; else from the
// continued fraction above the mean, and below it the ratio (then below the normal doubles).
Valore valoreBlocco(double linee, double traffico, const Termini& t) {
    if (t.termine >= DBL_MIN || traffico <= linee) {
        return {t.termine / t.cumulata, MetodoBlocco::rapporto};
    }
    return {bloccoFrazione(linee + 1.0, traffico - linee, traffico),
            MetodoBlocco::frazioneContinua};
}

// c = A B(N - 1, A) = A^N e^(-A) / Γ(N, A) for N > 0 and A > 0, whence B(N) = c / (N + c) and
// 1 - B(N) = N / (N + c), all terms positive.
double caricoPrecedente(double linee, double traffico) {
    if (linee >= 1.0) {
        return traffico * ProbabilitaBlocco(linee - 1.0, traffico);
    }
    // Below one line N - 1 keeps only part of N's digits (below about 5.6e-17 it is -1, taken
    // for whole lines): B(N - 1, A) from the order N itself.
    if (linee < lineeTrascurabili && traffico < trafficoEsponenziale) {
        return std::exp(-traffico) / boost::math::expint(1, traffico, PoliticaBoost());
    }
    // Far below one erlang A^(N - 1) may overflow, and Γ(N, A) = (Γ(N + 1) - A^N) / N, the two
    // far apart: c = N A^N / ((Γ(N + 1) - 1) - (A^N - 1)), as Boost's small-x method has it.
    if (traffico < trafficoTrascurabile) {
        return linee * std::pow(traffico, linee) /
               (boost::math::tgamma1pm1(linee, PoliticaBoost()) -
                boost::math::powm1(traffico, linee, PoliticaBoost()));
    }
    const Termini t = terminiOrdine(linee, traffico);
    if (t.termine >= DBL_MIN && t.cumulata >= DBL_MIN) {
        return traffico * (t.termine / t.cumulata);
    }
    return traffico * bloccoFrazione(linee, traffico - linee + 1.0, traffico);
}

// B by the cheapest way that keeps its digits; `t`, the two terms when already at hand. No
// rounding takes it above 1.
Valore valoreBlocco(double linee, double traffico, const Termini* t = nullptr) {
    if (linee == 0.0) {
        return {1.0, MetodoBlocco::esatto};
    }
    if (traffico == 0.0) {
        return {0.0, MetodoBlocco::esatto};
    }
    if (linee <= lineeRicorrenza && intero(linee)) {
        return {bloccoRicorrenza(linee, traffico), MetodoBlocco::ricorrenza};
    }
    Valore valore = valoreBlocco(linee, traffico, t != nullptr ? *t : termini(linee, traffico));
    // Below one line N + 1 keeps only part of N's digits, and B loses up to (1 - B) / N of a
    // unit for each unit lost (all of them near 1): B = c / (N + c), with N as it is.
    if (linee < 1.0) {
        valore.caricoPrecedente = caricoPrecedente(linee, traffico);
        valore.blocco = *valore.caricoPrecedente / (linee + *valore.caricoPrecedente);
    }
    valore.blocco = std::min(valore.blocco, 1.0);
    return valore;
}

} // namespace

double ProbabilitaBlocco(double linee, double traffico) {
    return valoreBlocco(linee, traffico).blocco;
}

BloccoErlang CalcolaBloccoErlang(double linee, double traffico) {
    BloccoErlang esito;
    esito.linee = linee;
    esito.traffico = traffico;
    if (traffico == 0.0) {
        esito.termine = linee == 0.0 ? 1.0 : 0.0;
        esito.cumulata = 1.0;
        esito.logTermine = linee == 0.0 ? 0.0 : -std::numeric_limits<double>::infinity();
        esito.logCumulata = 0.0;
    } else {
        const Termini t = termini(linee, traffico);
        esito.termine = t.termine;
        esito.cumulata = t.cumulata;
        esito.logTermine = linee * std::log(traffico) - traffico -
                           boost::math::lgamma(linee + 1.0, PoliticaBoost());
    }
    const Termini t{esito.termine, esito.cumulata};
    const Valore valore = valoreBlocco(linee, traffico, &t);
    esito.blocco = valore.blocco;
    esito.metodo = valore.metodo;
    esito.esatto = valore.metodo == MetodoBlocco::esatto;
    if (traffico > 0.0) {
        esito.logCumulata = esito.cumulata >= DBL_MIN || esito.blocco < DBL_MIN
                                ? std::log(esito.cumulata)
                                : esito.logTermine - std::log(esito.blocco);
    }
    // Near 1, 1 - B would cancel: 1 - B(N) = N / (N + A B(N - 1)), all terms positive.
    const bool vicinoAUno = esito.blocco > 0.5 && !esito.esatto;
    const double carico = !vicinoAUno               ? 0.0
                          : valore.caricoPrecedente ? *valore.caricoPrecedente
                                                    : caricoPrecedente(linee, traffico);
    esito.complemento = vicinoAUno ? linee / (linee + carico) : 1.0 - esito.blocco;
    esito.smaltito = traffico * esito.complemento;
    esito.perso = traffico * esito.blocco;
    // A carried traffic below the normal doubles (N or A tiny) has lost digits: the occupancy
    // then comes from A / (N + c), or A / N (1 - B), none of them subnormal.
    if (linee > 0.0) {
        const double occupazione = esito.smaltito >= DBL_MIN ? esito.smaltito / linee
                                   : vicinoAUno              ? traffico / (linee + carico)
                                                             : traffico / linee * esito.complemento;
        esito.occupazione = std::min(occupazione, 1.0);
    }
    return esito;
}

} // namespace vantrelo
