#include "erlang/ErlangC.h"

#include <algorithm>
#include <cmath>

namespace vantrelo {

AttesaErlang CalcolaAttesaErlang(std::int64_t agenti, double traffico) {
    AttesaErlang esito;
    esito.agenti = agenti;
    esito.traffico = traffico;
    const auto n = static_cast<double>(agenti);
    esito.occupazione = traffico / n;
    esito.stabile = traffico < n;
    esito.blocco = CalcolaBloccoErlang(n, traffico);
    if (!esito.stabile) {
        esito.esatta = true;
        return esito;
    }
    // N - A (1 - B) as (N - A) + A B: two positive terms, N - A exact for A >= N / 2.
    const double scarto = n - traffico;
    const double denominatore = scarto + traffico * esito.blocco.blocco;
    esito.probabilitaAttesa = n * esito.blocco.blocco / denominatore;
    esito.complementoAttesa = scarto * esito.blocco.complemento / denominatore;
    esito.esatta = traffico == 0.0;
    return esito;
}

TempiAttesa CalcolaTempiAttesa(const AttesaErlang& attesa, double durataMedia) {
    TempiAttesa tempi;
    if (!attesa.stabile) {
        return tempi;
    }
    const double differite = durataMedia / (static_cast<double>(attesa.agenti) - attesa.traffico);
    tempi.attesaDifferite = differite;
    tempi.attesaMedia = attesa.probabilitaAttesa * differite;
    return tempi;
}

LivelloServizio CalcolaLivelloServizio(const AttesaErlang& attesa, double durataMedia,
                                       double soglia) {
    LivelloServizio esito;
    if (!attesa.stabile) {
        return esito;
    }
    esito.esponente = (static_cast<double>(attesa.agenti) - attesa.traffico) * soglia / durataMedia;
    esito.fattore = std::exp(-esito.esponente);
    // 1 - C e^(-x) = (1 - C) + C (1 - e^(-x)): no subtraction of two values near each other.
    // The sum of the two shares may round one bit above 1, which SL never is.
    esito.livello = std::min(1.0, attesa.complementoAttesa +
                                      attesa.probabilitaAttesa * -std::expm1(-esito.esponente));
    esito.complemento = attesa.probabilitaAttesa * esito.fattore;
    return esito;
}

} // namespace vantrelo
