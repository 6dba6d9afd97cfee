#include "erlang/ConfrontoEsteso.h"

#include "comune/PoliticaBoost.h"
#include "comune/PrecisioneEstesa.h"

#include <boost/math/special_functions/gamma.hpp>

namespace vantrelo {
namespace {

// 1/B(N, A) = sum over j = 0..N of N (N - 1) ... (N - j + 1) / A^j, every term positive. From
// A = N on the terms only fall, and the sum ends once they no longer count (a few thousand terms
// at ten million lines); below A = N they would first grow to N!/A^N: there the ratio of the two
// incomplete gammas, which keeps its digits below the load.
Esteso inversoBlocco(std::int64_t linee, const Esteso& traffico) {
    const Esteso n(linee);
    if (traffico < n) {
        const Esteso termine = boost::math::gamma_p_derivative(n + 1, traffico, PoliticaBoost());
        return boost::math::gamma_q(n + 1, traffico, PoliticaBoost()) / termine;
    }
    const Esteso trascurabile = std::numeric_limits<Esteso>::epsilon() / 16;
    Esteso somma = 1;
    Esteso termine = 1;
    for (std::int64_t j = 0; j < linee && termine > trascurabile * somma; ++j) {
        termine *= Esteso(linee - j) / traffico;
        somma += termine;
    }
    return somma;
}

// C(N, A) = N B / (N - A + A B), for A < N.
Esteso attesa(std::int64_t agenti, const Esteso& traffico) {
    const Esteso n(agenti);
    const Esteso blocco = 1 / inversoBlocco(agenti, traffico);
    return n * blocco / (n - traffico + traffico * blocco);
}

} // namespace

int ConfrontaBloccoEsteso(std::int64_t linee, double traffico, double bloccoMassimo) {
    return Segno(1 / inversoBlocco(linee, Esteso(traffico)) - Esteso(bloccoMassimo));
}

int ConfrontaLivelloEsteso(std::int64_t agenti, double traffico, double durataMedia, double soglia,
                           double livello) {
    const Esteso a(traffico);
    const Esteso x = (Esteso(agenti) - a) * Esteso(soglia) / Esteso(durataMedia);
    return Segno(1 - attesa(agenti, a) * exp(-x) - Esteso(livello));
}

int ConfrontaAttesaEsteso(std::int64_t agenti, double traffico, double durataMedia, double soglia) {
    const Esteso a(traffico);
    return Segno(attesa(agenti, a) * Esteso(durataMedia) / (Esteso(agenti) - a) - Esteso(soglia));
}

} // namespace vantrelo
