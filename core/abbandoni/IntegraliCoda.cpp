#include "abbandoni/IntegraliCoda.h"

#include <algorithm>
#include <array>
#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <limits>
#include <vector>

namespace vantrelo {
namespace {

// Boost's 21-point Kronrod rule and the 10-point Gauss rule within it, on [-1, 1].
using Kronrod = boost::math::quadrature::gauss_kronrod<double, 21>;
using Gauss = boost::math::quadrature::gauss<double, 10>;

// The panels end where h has risen by these heights from the interval's highest point: widths
// of about 1.5 standard deviations where e^(-h) is Gaussian, of up to 18 where it falls as an
// exponential, each well within what 21 points integrate to 1e-16. Past the last, e^(-50)
// of the peak, the tail is bounded and left out.
constexpr std::array<double, 6> livelli = {1.5, 5.0, 11.0, 20.0, 32.0, 50.0};

// A panel's Kronrod-Gauss difference may be at most this share of a field's value; above it
// the panel is halved. The Kronrod sum itself is then correct to far more digits. The
// halvings stop at a bound, as a safeguard: the estimate then says what is left.
constexpr double tolleranza = 1e-14;
constexpr int dimezzamentiMassimi = 12;
constexpr std::size_t pannelliMassimi = 256;

// 1/k! for k = 2 ... 17, the series of e^(-δ) - 1 + δ.
constexpr auto inversiFattoriali = [] {
    std::array<double, 16> inversi{};
    double fattoriale = 1.0;
    for (std::size_t k = 2; k <= 17; ++k) {
        fattoriale *= static_cast<double>(k);
        inversi[k - 2] = 1.0 / fattoriale;
    }
    return inversi;
}();

struct Campi {
    double base = 0.0;
    double abbandoni = 0.0;
    double tempo = 0.0;
};

Campi operator+(Campi a, const Campi& b) {
    a.base += b.base;
    a.abbandoni += b.abbandoni;
    a.tempo += b.tempo;
    return a;
}

Campi operator*(double k, Campi a) {
    a.base *= k;
    a.abbandoni *= k;
    a.tempo *= k;
    return a;
}

class Esponente {
public:
    explicit Esponente(const FormaCoda& forma) : forma_(forma) {}

    double h(double delta) const {
        return forma_.pendenza * delta + forma_.curvatura * ScartoEsponenziale(delta);
    }
    double derivata(double delta) const {
        return forma_.pendenza - forma_.curvatura * std::expm1(-delta);
    }

    // The δ on `lato` (+1 right, -1 left) of 0 where h, monotone there, reaches `quota` > 0:
    // Newton's steps on a convex function, from where its quadratic part alone would reach
    // it, which is on the far side of the root or sends the first step there.
    double dove(double quota, int lato) const {
        const double b = lato * forma_.pendenza;
        double delta = lato * 2.0 * quota / (b + std::sqrt(b * b + 2.0 * forma_.curvatura * quota));
        for (int i = 0; i < 60; ++i) {
            const double passo = (h(delta) - quota) / derivata(delta);
            if (!std::isfinite(passo)) {
                break;
            }
            delta -= passo;
            if (std::fabs(passo) <= 1e-10 * std::fabs(delta)) {
                break;
            }
        }
        return delta;
    }

    // The weights at δ, times e^(-h(δ)).
    Campi campi(double delta) const {
        const double f = std::exp(-h(delta));
        const double s = forma_.picco + delta;
        return {f, -std::expm1(-s) * f, s * f};
    }

private:
    FormaCoda forma_;
};

struct Pannello {
    double da = 0.0;
    double a = 0.0;
    Campi kronrod;
    Campi gauss;
    int dimezzamenti = 0;
};

// Boost's two rules on one panel, the function evaluated once for the three weights.
void integraPannello(const Esponente& esponente, Pannello& p) {
    const double centro = (p.da + p.a) / 2.0;
    const double raggio = (p.a - p.da) / 2.0;
    const auto& nodi = Kronrod::abscissa();
    const auto& pesi = Kronrod::weights();
    const auto& pesiGauss = Gauss::weights();
    Campi k = pesi[0] * esponente.campi(centro);
    Campi g;
    for (std::size_t i = 1; i < nodi.size(); ++i) {
        const Campi coppia =
            esponente.campi(centro + raggio * nodi[i]) + esponente.campi(centro - raggio * nodi[i]);
        k = k + pesi[i] * coppia;
        // The Gauss nodes are the odd ones of the 21 (10 points: no node at the centre).
        if (i % 2 == 1) {
            g = g + pesiGauss[i / 2] * coppia;
        }
    }
    p.kronrod = raggio * k;
    p.gauss = raggio * g;
}

double scarto(double a, double b, double totale) {
    return totale > 0.0 ? std::fabs(a - b) / totale : 0.0;
}

double scartoPannello(const Pannello& p, const Campi& totale) {
    return std::max({scarto(p.kronrod.base, p.gauss.base, totale.base),
                     scarto(p.kronrod.abbandoni, p.gauss.abbandoni, totale.abbandoni),
                     scarto(p.kronrod.tempo, p.gauss.tempo, totale.tempo)});
}

Campi somma(const std::vector<Pannello>& pannelli) {
    Campi totale;
    for (const Pannello& p : pannelli) {
        totale = totale + p.kronrod;
    }
    return totale;
}

// The edges of the panels from 0, the interval's highest point, towards `limite` on `lato`;
// `tagliato` when the last level is reached before it, the rest being a tail left out.
void bordi(const Esponente& esponente, double limite, int lato, std::vector<double>& punti,
           bool& tagliato) {
    tagliato = false;
    for (const double livello : livelli) {
        const double punto = esponente.dove(livello, lato);
        if (!std::isfinite(punto) || lato * (punto - limite) >= 0.0) {
            return;
        }
        punti.push_back(punto);
    }
    tagliato = true;
}

// The tail beyond a cut at δ on `lato`, bounded by the exponential that touches e^(-h) there
// (e^(-h) is log-concave): ∫ e^(-h) <= e^(-h(δ)) / |h'(δ)|, and ∫ s e^(-h) <= e^(-h(δ))
// (s / |h'| + 1 / h'²) on the right, s e^(-h(δ)) / |h'| on the left, where s falls. The
// weight 1 - e^(-s) is below both 1 and s.
Campi coda(const Esponente& esponente, const FormaCoda& forma, double delta, int lato) {
    const double f = std::exp(-esponente.h(delta));
    const double pendenza = std::fabs(esponente.derivata(delta));
    const double s = forma.picco + delta;
    const double base = f / pendenza;
    if (lato > 0) {
        const double tempo = f * (s / pendenza + 1.0 / (pendenza * pendenza));
        return {base, std::min(base, tempo), tempo};
    }
    return {base, base * -std::expm1(-s), base * s};
}

} // namespace

double ScartoEsponenziale(double delta) {
    if (std::fabs(delta) >= 0.5) {
        return std::expm1(-delta) + delta;
    }
    // δ² (1/2! - δ (1/3! - δ (1/4! - ...))): to 1/17!, the rest under 1e-17 of it at |δ| = 1/2.
    double serie = 0.0;
    for (std::size_t i = inversiFattoriali.size(); i-- > 0;) {
        serie = inversiFattoriali[i] - delta * serie;
    }
    return delta * delta * serie;
}

FormaCoda CalcolaFormaCoda(double agenti, double traffico, double rapporto) {
    const double x = agenti * rapporto;
    const double y = traffico * rapporto;
    FormaCoda forma;
    const double eccesso = (traffico - agenti) * rapporto - 1.0; // y - (x + 1)
    if (eccesso <= 0.0) {
        forma.pendenza = -eccesso;
        forma.curvatura = y;
        return forma;
    }
    // The peak within, s0 = log(y / (x + 1)), and h = (x + 1) (e^(-δ) - 1 + δ) with no linear
    // term: the exact peak of a y within a rounding of the given one.
    forma.picco = std::log1p(eccesso / (x + 1.0));
    forma.curvatura = x + 1.0;
    forma.altezza = forma.curvatura * ScartoEsponenziale(-forma.picco);
    return forma;
}

IntegraliCoda IntegraCoda(const FormaCoda& forma, double da, double a) {
    // The interval's highest point, the nearest to the peak, and h written around it: at δ0,
    //     h(δ0 + u) - h(δ0) = h'(δ0) u + curvatura e^(-δ0) (e^(-u) - 1 + u),
    // the same form, so that the nodes are placed to the full precision of u however far
    // from the peak the interval lies, and s = the point's s + u.
    const double cima = std::clamp(0.0, da - forma.picco, a - forma.picco);
    const Esponente globale(forma);
    FormaCoda locale = forma;
    if (cima != 0.0) {
        locale.picco = cima > 0.0 ? da : a;
        locale.pendenza = globale.derivata(cima);
        locale.curvatura = forma.curvatura * std::exp(-cima);
    }
    const Esponente esponente(locale);
    IntegraliCoda esito;
    esito.scala = globale.h(cima);
    const double sinistra = da - locale.picco;
    const double destra = a - locale.picco;
    std::vector<double> punti;
    bool tagliatoSinistra = false;
    bool tagliatoDestra = false;
    if (sinistra < 0.0) {
        bordi(esponente, sinistra, -1, punti, tagliatoSinistra);
        if (!tagliatoSinistra) {
            punti.push_back(sinistra);
        }
        std::reverse(punti.begin(), punti.end());
    }
    punti.push_back(0.0);
    if (0.0 < destra) {
        bordi(esponente, destra, 1, punti, tagliatoDestra);
        if (!tagliatoDestra) {
            punti.push_back(destra);
        }
    }
    std::vector<Pannello> pannelli;
    for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
        if (punti[i + 1] > punti[i]) {
            Pannello p;
            p.da = punti[i];
            p.a = punti[i + 1];
            integraPannello(esponente, p);
            pannelli.push_back(p);
        }
    }
    // Halve the panels whose difference is too large a share of the sum, until none is.
    for (bool dimezzato = true; dimezzato;) {
        dimezzato = false;
        const Campi totale = somma(pannelli);
        for (std::size_t i = 0; i < pannelli.size(); ++i) {
            if (pannelli[i].dimezzamenti < dimezzamentiMassimi &&
                pannelli.size() < pannelliMassimi &&
                scartoPannello(pannelli[i], totale) > tolleranza) {
                Pannello destro = pannelli[i];
                const double mezzo = (destro.da + destro.a) / 2.0;
                pannelli[i].a = mezzo;
                destro.da = mezzo;
                ++pannelli[i].dimezzamenti;
                ++destro.dimezzamenti;
                integraPannello(esponente, pannelli[i]);
                integraPannello(esponente, destro);
                pannelli.push_back(destro);
                dimezzato = true;
            }
        }
    }
    const Campi totale = somma(pannelli);
    Campi errore;
    for (const Pannello& p : pannelli) {
        errore.base += std::fabs(p.kronrod.base - p.gauss.base);
        errore.abbandoni += std::fabs(p.kronrod.abbandoni - p.gauss.abbandoni);
        errore.tempo += std::fabs(p.kronrod.tempo - p.gauss.tempo);
    }
    if (tagliatoSinistra) {
        errore = errore + coda(esponente, locale, punti.front(), -1);
    }
    if (tagliatoDestra) {
        errore = errore + coda(esponente, locale, punti.back(), 1);
    }
    esito.base = totale.base;
    esito.abbandoni = totale.abbandoni;
    esito.tempo = totale.tempo;
    esito.errore = std::max({scarto(errore.base, 0.0, totale.base),
                             scarto(errore.abbandoni, 0.0, totale.abbandoni),
                             scarto(errore.tempo, 0.0, totale.tempo)});
    return esito;
}

} // namespace vantrelo
