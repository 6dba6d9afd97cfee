#pragma once

#include "erlang/DecimaliEsatti.h"
#include "piano/PianoOperatori.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// A planner's forecast in CSV: a header row, then one row per interval.
//   inizio        required: the interval's start (InizioIntervallo.h), strictly increasing;
//   chiamate      required: the calls forecast, a number >= 0, fractional allowed;
//   durata_media  the handling time, with its unit in the header (durata_media_s, _min, _h)
//                 or in each value (180s), never both; an empty cell takes --durata-media;
//   pazienza      the callers' patience, written the same way; on every row or on none,
//                 unless --pazienza gives the rest.
// Header names are read whatever their case and surrounding blanks; other columns are
// ignored. With ';' or a tab as the separator, numbers may have the decimal comma.

// The most rows a plan holds, and the most calls an interval may forecast.
inline constexpr std::size_t righeMassimePrevisione = 1'000'000;
inline constexpr double chiamateMassime = 1e9;

// What the options give: each in seconds, > 0; the durations also as typed (DurataDigitata).
struct RegolePrevisione {
    std::optional<double> durataIntervallo; // --intervallo: without it, the smallest gap
    std::optional<double> durataMedia;      // --durata-media, for rows without their own
    std::optional<double> pazienza;         // --pazienza, the same
    std::optional<QuozienteDecimali> durataIntervalloDigitata{};
    std::optional<QuozienteDecimali> durataMediaDigitata{};
};

// A duration's exact value as typed, "8.3min" as 8.3 * 60 seconds, for the comparisons its
// double would round wrongly (8.3 * 60 is 498.00000000000006); nullopt when its number is not
// a plain decimal or its unit not s, min or h (the double then stands for itself).
std::optional<QuozienteDecimali> DurataDigitata(std::string_view testo);

struct RigaPrevisione {
    std::size_t riga = 0;     // the file's line, from 1
    std::string inizio;       // as it was written
    std::int64_t giorno = 0;  // days since 1970-01-01; 0 in a file without dates
    std::int64_t secondi = 0; // the start, from that day's midnight
    double chiamate = 0.0;
    double durataMedia = 0.0;       // in seconds, > 0: the row's or --durata-media
    std::optional<double> pazienza; // in seconds: the row's or --pazienza
    // The calls and the handling time as typed, when their digits are a plain decimal.
    std::optional<Decimale> chiamateDigitate;
    std::optional<QuozienteDecimali> durataDigitata;
};

struct Previsione {
    std::vector<RigaPrevisione> righe;                   // at least one
    double durataIntervallo = 0.0;                       // in seconds
    bool intervalloDalleRighe = false;                   // the smallest gap between two starts
    std::optional<QuozienteDecimali> intervalloDigitato; // its seconds as typed, or the gap
    bool conDate = false; // the starts have their dates: a plan of several days
    char separatore = ',';
    std::size_t rigaIntestazione = 1;
};

// Raises ErroreConversione with an Italian message that names the line and the column of the
// fault: "riga 17, colonna chiamate: '12,5x' non e' un numero ...".
Previsione LeggiPrevisione(std::string_view testo, const RegolePrevisione& regole);

// The plan's question for the core, one interval per row, with its traffic as typed where
// the digits of the calls, the handling time and the length are known.
RichiestaPiano RichiestaDi(const Previsione& previsione, std::optional<double> riduzione);

} // namespace vantrelo
