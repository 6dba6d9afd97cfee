#pragma once

#include <cstdint>
#include <string_view>

namespace vantrelo {

// The start of an interval as a planner's tools write it: "HH:MM" or "HH:MM:SS" in a file of
// one day; "AAAA-MM-GG HH:MM", "AAAA-MM-GGTHH:MM" or the Italian spreadsheet's
// "GG/MM/AAAA HH:MM" (each with ":SS" too) in a file of several days. One or two digits for the
// hour, the day and the month; two for minutes and seconds.
struct InizioIntervallo {
    bool conData = false;
    std::int64_t giorno = 0;  // days since 1970-01-01; 0 without a date
    std::int64_t secondi = 0; // since the day's midnight, in [0, 86400)

    std::int64_t assoluto() const { return giorno * 86400 + secondi; }
};

// Raises ErroreConversione with an Italian message that quotes `testo` after `nome`, and says
// which forms there are, or which part is out of its range ("25:00", "2027-02-30 08:00").
InizioIntervallo LeggiInizio(std::string_view testo, std::string_view nome);

} // namespace vantrelo
