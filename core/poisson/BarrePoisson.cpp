#include "poisson/BarrePoisson.h"

#include "poisson/RicerchePoisson.h"

#include <algorithm>

namespace vantrelo {
namespace {

constexpr double sogliaVisibile = 1e-6;

struct Estremi {
    std::int64_t da = 0;
    std::int64_t a = 0;
};

Estremi estremiVisibili(const DistribuzionePoisson& d, const std::optional<EventoPoisson>& e) {
    Estremi estremi{CercaCapacita(d, 1.0 - sogliaVisibile).k, CercaCapacita(d, sogliaVisibile).k};
    // A few bars near 0 are not worth hiding.
    if (estremi.da <= 5) {
        estremi.da = 0;
    }
    estremi.a = std::max(estremi.a, estremi.da + 5);
    if (!e) {
        return estremi;
    }
    // The event's ends are shown when that does not crush the rest of the chart.
    const std::int64_t larghezza = estremi.a - estremi.da;
    const auto include = [&](std::int64_t k) {
        if (k > estremi.a && k - estremi.da <= 3 * larghezza + 10) {
            estremi.a = k + 1;
        } else if (k < estremi.da && estremi.a - k <= 3 * larghezza + 10) {
            estremi.da = std::max<std::int64_t>(0, k - 1);
        }
    };
    include(e->primo());
    if (const auto ultimo = e->ultimo()) {
        include(*ultimo);
    }
    return estremi;
}

} // namespace

std::vector<Barra> BarrePoisson(const DistribuzionePoisson& distribuzione,
                                const std::optional<EventoPoisson>& evento, std::size_t massimo) {
    Estremi estremi = estremiVisibili(distribuzione, evento);
    const auto numero = static_cast<std::int64_t>(std::max<std::size_t>(massimo, 1));
    const std::int64_t valori = estremi.a - estremi.da + 1;
    std::int64_t larghezza = (valori + numero - 1) / numero;
    // Bars of width w start at multiples of w, so that their ends are round numbers; moving
    // the start down may call for one bar more than asked, and then for wider bars.
    const auto barreDa = [&](std::int64_t w) {
        return (estremi.a - (estremi.da - estremi.da % w)) / w + 1;
    };
    while (barreDa(larghezza) > numero) {
        ++larghezza;
    }
    estremi.da -= estremi.da % larghezza;

    std::vector<Barra> barre;
    for (std::int64_t da = estremi.da; da <= estremi.a; da += larghezza) {
        Barra barra{da, da + larghezza - 1, distribuzione.compresa(da, da + larghezza - 1), 0.0};
        const bool nessunArrivo = distribuzione.media() == 0.0;
        barra.probabilitaEsatta = nessunArrivo;
        barra.eventoEsatto = true;
        if (evento) {
            const std::int64_t primo = std::max(da, evento->primo());
            const std::int64_t ultimo = std::min(barra.a, evento->ultimo().value_or(barra.a));
            barra.probabilitaEvento = primo <= ultimo ? distribuzione.compresa(primo, ultimo) : 0.0;
            barra.eventoEsatto = primo > ultimo || nessunArrivo;
        }
        barre.push_back(barra);
    }
    return barre;
}

} // namespace vantrelo
