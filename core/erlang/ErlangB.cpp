#include "erlang/ErlangB.h"

#include "comune/PoliticaBoost.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cfloat>
#include <cmath>
#include <limits>

namespace vantrelo {
namespace {

// Up to this many lines the recursion costs less than the two incomplete gammas, and its
// rounding errors (one or two an step, not amplified) stay below 1e-14.
constexpr double lineeRicorrenza = 64.0;

struct Valore {
    double blocco;
    MetodoBlocco metodo;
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
// ...))), Legendre's continued fraction for the upper incomplete gamma, by Lentz's method. It
// converges quickly for A > N, where both terms of the ratio may underflow and B is near 1.
double bloccoFrazione(double linee, double traffico) {
    constexpr double minuscolo = 1e-300;
    const double a = linee + 1.0;
    const double scarto = traffico - linee;
    double c = 1.0 / minuscolo;
    double d = 1.0 / scarto;
    double h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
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

Termini termini(double linee, double traffico) {
    if (traffico <= 1.0 && linee >= lineeTerminiEsatti) {
        return {0.0, 1.0};
    }
    return {boost::math::gamma_p_derivative(linee + 1.0, traffico, PoliticaBoost()),
            boost::math::gamma_q(linee + 1.0, traffico, PoliticaBoost())};
}

// B from the two terms while the smaller, termine, is a normal double; else from the
// continued fraction above the mean, and below it the ratio (then below the normal doubles).
Valore valoreBlocco(double linee, double traffico, const Termini& t) {
    if (t.termine >= DBL_MIN || traffico <= linee) {
        return {t.termine / t.cumulata, MetodoBlocco::rapporto};
    }
    return {bloccoFrazione(linee, traffico), MetodoBlocco::frazioneContinua};
}

// B by the cheapest way that keeps its digits; `t`, the two terms when already at hand.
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
    return valoreBlocco(linee, traffico, t != nullptr ? *t : termini(linee, traffico));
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
    esito.complemento = esito.blocco > 0.5 && !esito.esatto
                            ? linee / (linee + traffico * ProbabilitaBlocco(linee - 1.0, traffico))
                            : 1.0 - esito.blocco;
    esito.smaltito = traffico * esito.complemento;
    esito.perso = traffico * esito.blocco;
    return esito;
}

} // namespace vantrelo
