#include "piano/ContiEsatti.h"

#include <cmath>
#include <utility>

namespace vantrelo {
namespace {

// x = alto + basso exactly, with alto the double nearest x (Knuth's TwoSum).
std::pair<double, double> sommaDueParti(double a, double b) {
    const double alto = a + b;
    const double bPrimo = alto - a;
    const double aPrimo = alto - bPrimo;
    return {alto, (a - aPrimo) + (b - bPrimo)};
}

// Veltkamp's split of a double into two halves of 26 bits each, whose products are exact.
std::pair<double, double> dimezza(double x) {
    constexpr double fattore = 134217729.0; // 2^27 + 1
    const double t = fattore * x;
    const double alto = t - (t - x);
    return {alto, x - alto};
}

// a b = alto + basso exactly (Dekker's TwoProduct): without a fused multiply-add, so that the
// result is the same on every system whatever its library does.
std::pair<double, double> prodottoDueParti(double a, double b) {
    const double alto = a * b;
    const auto [aAlto, aBasso] = dimezza(a);
    const auto [bAlto, bBasso] = dimezza(b);
    const double basso =
        ((aAlto * bAlto - alto) + aAlto * bBasso + aBasso * bAlto) + aBasso * bBasso;
    return {alto, basso};
}

} // namespace

double ProdottoDiviso(double a, double b, double c) {
    const auto [prodotto, erroreProdotto] = prodottoDueParti(a, b);
    const double quoziente = prodotto / c;
    // The remainder of a rounded quotient is a double: prodotto - quoziente c, exactly.
    const auto [alto, basso] = prodottoDueParti(quoziente, c);
    const double resto = (prodotto - alto) - basso;
    return quoziente + (resto + erroreProdotto) / c;
}

void SommaEsatta::aggiungi(double termine) {
    std::size_t tenuti = 0;
    for (double parziale : parziali_) {
        if (std::fabs(termine) < std::fabs(parziale)) {
            std::swap(termine, parziale);
        }
        const auto [alto, basso] = sommaDueParti(termine, parziale);
        if (basso != 0.0) {
            parziali_[tenuti++] = basso;
        }
        termine = alto;
    }
    parziali_.resize(tenuti);
    parziali_.push_back(termine);
}

void SommaEsatta::aggiungiProdotto(double a, double b) {
    const auto [alto, basso] = prodottoDueParti(a, b);
    aggiungi(alto);
    aggiungi(basso);
}

double SommaEsatta::valore() const {
    if (parziali_.empty()) {
        return 0.0;
    }
    // From the largest partial down, until a sum is inexact; then the half-way case is settled
    // by the sign of the partial below, as math.fsum does.
    auto i = parziali_.size() - 1;
    double alto = parziali_[i];
    double basso = 0.0;
    while (i > 0) {
        const double x = alto;
        const double y = parziali_[--i];
        alto = x + y;
        const double yr = alto - x;
        basso = y - yr;
        if (basso != 0.0) {
            break;
        }
    }
    if (i > 0 &&
        ((basso < 0.0 && parziali_[i - 1] < 0.0) || (basso > 0.0 && parziali_[i - 1] > 0.0))) {
        const double y = basso * 2.0;
        const double x = alto + y;
        if (y == x - alto) {
            alto = x;
        }
    }
    return alto;
}

} // namespace vantrelo
