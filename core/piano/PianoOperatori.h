#pragma once

#include "piano/ModelloIntervallo.h"
#include "piano/TotaliPiano.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrelo {

// A staffing plan: a day, or many, of intervals of one length, each with its calls forecast
// and its handling time, and for each the agents that a model finds for its traffic.

struct IntervalloPiano {
    std::int64_t giorno = 0;        // the day it belongs to; the same for consecutive intervals
    double chiamate = 0.0;          // >= 0, finite
    double durataMedia = 0.0;       // AHT in seconds, > 0
    std::optional<double> pazienza; // in seconds, for a model of abandonment
    // Its traffic as typed, when the reader knows the digits: chiamate AHT / length.
    std::optional<QuozienteDecimali> trafficoDigitato{};
};

struct RichiestaPiano {
    std::vector<IntervalloPiano> intervalli;
    double durataIntervallo = 0.0;   // in seconds, > 0
    std::optional<double> riduzione; // the shrinkage S, in [0, 1)
};

struct RigaPiano {
    double traffico = 0.0;      // A = chiamate AHT / the interval's length
    std::int64_t operatori = 0; // 0 for an interval without calls, at least 1 with any
    std::optional<std::int64_t> operatoriInTurno; // with a shrinkage
    // The model's answer; nullopt without calls, where the service level, the ASA and the
    // occupancy have no value.
    std::optional<RispostaIntervallo> risposta;
};

struct Piano {
    std::vector<RigaPiano> righe;
    TotaliPiano totali;
    std::vector<TotaliPiano> giorni; // one per run of intervals of the same day, in order
};

// A = chiamate AHT / durataIntervallo, rounded once.
double TrafficoIntervallo(double chiamate, double durataMedia, double durataIntervallo);

// Raises ErrorePiano, naming the interval, when the model has no answer for one or its staff
// in shift cannot be counted.
Piano CalcolaPiano(const RichiestaPiano& richiesta, const ModelloIntervallo& modello);

} // namespace vantrelo
