#pragma once

#include "poisson/DistribuzionePoisson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrelo {

enum class FormaEvento { uguali, minori, alPiu, maggiori, almeno, tra };

// A form as written on the command line: a symbol ("<=") or its Italian word ("al-piu").
std::optional<FormaEvento> LeggiFormaEvento(std::string_view testo);

// An event on N: N = k, N < k, N <= k, N > k, N >= k, or k <= N <= k2.
struct EventoPoisson {
    FormaEvento forma = FormaEvento::minori;
    std::int64_t k = 0;
    std::int64_t k2 = 0; // only for `tra`

    // The values of N it holds: primo..ultimo, with no end for the upper tails. Empty when
    // ultimo < primo (N < 0, or tra with k2 < k).
    std::int64_t primo() const;
    std::optional<std::int64_t> ultimo() const;
    bool contiene(std::int64_t n) const;

    std::string simbolo() const;     // "N < 2", "3 <= N <= 7"
    std::string descrizione() const; // "meno di 2 arrivi"
    // How its probability was computed, for the steps.
    std::string metodo(MetodoProbabilita usato) const;
};

// The event's probability and the way it was found.
ProbabilitaCalcolata CalcolaProbabilita(const DistribuzionePoisson& distribuzione,
                                        const EventoPoisson& evento);
inline double Probabilita(const DistribuzionePoisson& distribuzione, const EventoPoisson& evento) {
    return CalcolaProbabilita(distribuzione, evento).valore;
}

} // namespace vantrelo
