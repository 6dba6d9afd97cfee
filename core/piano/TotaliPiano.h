#pragma once

#include "piano/ContiEsatti.h"
#include "piano/ModelloIntervallo.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vantrelo {

// The totals of a plan, of the whole or of one day. Every sum is exact and rounded once; a
// weighted mean is the quotient of two such sums.
struct TotaliPiano {
    std::int64_t giorno = 0; // the day's key, as the intervals give it
    std::size_t primo = 0;   // the first and the last interval summed, by index
    std::size_t ultimo = 0;
    double chiamate = 0.0;            // the calls forecast
    double oreOperatore = 0.0;        // sum of agents times the interval's length, in hours
    std::optional<double> oreInTurno; // the same of the scheduled staff, with a shrinkage
    // Weighted by the calls of each interval (by the answered calls when the model says so);
    // nullopt without calls, or when the targets name no service level.
    std::optional<double> livelloServizio;
    std::optional<double> attesaMedia; // ASA, weighted by the answered calls; nullopt without
    std::optional<double> abbandono;   // weighted by the calls, for a model of abandonment
    std::int64_t piccoOperatori = 0;   // the most agents (not scheduled staff) of an interval
    std::optional<std::size_t> piccoIntervallo; // the first interval that needs them; nullopt
                                                // when none needs any
};

// The totals as the intervals come, in order.
class SommaTotali {
public:
    SommaTotali(std::int64_t giorno, std::size_t primo, double durataIntervallo, bool conRiduzione,
                bool livelloSuRisposte);
    // An interval: its calls, its agents, its staff in shift (with a shrinkage) and the model's
    // answer (nullopt for an interval without calls).
    void aggiungi(std::size_t indice, double chiamate, std::int64_t operatori, std::int64_t inTurno,
                  const std::optional<RispostaIntervallo>& risposta);
    TotaliPiano totali() const;

private:
    TotaliPiano totali_;
    double durataIntervallo_;
    bool conRiduzione_;
    bool livelloSuRisposte_;
    std::int64_t operatori_ = 0;
    std::int64_t inTurno_ = 0;
    bool conLivello_ = false;
    bool conAbbandono_ = false;
    SommaEsatta chiamate_;
    SommaEsatta pesiLivello_;
    SommaEsatta livello_;
    SommaEsatta risposte_;
    SommaEsatta attesa_;
    SommaEsatta abbandono_;
};

} // namespace vantrelo
