#pragma once

#include "erlang/DecimaliEsatti.h"
#include "lettura/LetturaOpzioni.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vantrelo {

// The largest traffic, in Erlang, and the most lines or agents that erlang-b and erlang-c take.
inline constexpr double massimoErlang = 1e7;

// The offered traffic as it was given: --traffico A, or --arrivi ARRIVI with --durata-media,
// A = lambda * the holding time in hours; and the holding time, given either way.
struct TrafficoOfferto {
    std::optional<double> erlang;          // A
    std::optional<double> durataSecondi;   // --durata-media
    std::optional<double> arriviOra;       // lambda, when A came from the arrivals
    std::optional<double> minutiTraArrivi; // 60 / lambda, the same
    // A from the arrivals as typed, exactly: 510 an hour for 8.3 min is 510 * 8.3 * 60 / 3600,
    // 70.55 erlangs, where `erlang` is its double. For a target that is a share of a count.
    std::optional<QuozienteDecimali> erlangDigitato;
};

// Whether the traffic is given (--traffico or --arrivi), for the rule of two of three before
// any value is read. Raises ErroreUsoSottocomando for --traffico and --arrivi together and
// for --arrivi without --durata-media, and for --dato outside its words or without --arrivi.
bool TrafficoDato(const OpzioniSottocomando& opzioni);

// Reads what TrafficoDato found, and --durata-media: ErroreConversione for a value out of range.
TrafficoOfferto LeggiTrafficoOfferto(const OpzioniSottocomando& opzioni);

// Each raises ErroreConversione with an Italian message naming the option.
double LeggiTraffico(std::string_view testo);        // > 0, up to massimoErlang
double LeggiLinee(std::string_view testo);           // real >= 0, up to massimoErlang
std::int64_t LeggiOperatori(std::string_view testo); // whole >= 1, up to massimoErlang
double LeggiBlocco(std::string_view testo, std::string_view nome); // in (0, 1), or "1%"
std::vector<double> LeggiBlocchi(std::string_view testo);          // "0.01,0.02,5%"
// A fraction in (0, 1], or "90%": --occupazione-max.
double LeggiOccupazioneMassima(std::string_view testo);
// A fraction in [0, 1), or "30%": --riduzione, the shrinkage.
double LeggiRiduzione(std::string_view testo);

} // namespace vantrelo
