#pragma once

#include "poisson/RicerchePoisson.h"

#include <string>
#include <vector>

namespace vantrelo {

// How the steps of one search are written, in every subcommand alike:
//   "k = 12\tP(N > k) = 0.01 > RISCHIO", "A = 8.1\tB = 0.0100000001 > B massimo",
//   "N = 14\tSL(T) = 0.81 (raggiunto)".
struct FormaPassi {
    std::string nome;     // what is tried: "k", "N", "m", "A"
    bool intero = true;   // whole numbers, compared to ten digits; else reals, to their last digit,
                          // as a search on a real ends between neighbouring doubles
    std::string misura;   // what is compared: "P(N > k)", "B", "SL(T)", "ASA"
    bool secondi = false; // the compared value is a time: " s" after it
    bool esatta = false;  // values known exactly (no arrivals expected): a 0 is written 0
};

// One step: `provato` tried, `valore` compared, then what that means ("> RISCHIO", with the
// blank before it).
std::string RigaPasso(const FormaPassi& forma, double provato, double valore,
                      const std::string& verdetto);

// The steps of a long search: its first and its last few, with a line for those left out.
std::vector<std::string> PassiAccorciati(const std::vector<std::string>& passi);

// The tail a search compares, named for `k` ("7", "k"): "P(N > 7)", or "P(N <= 7)" on the
// lower side.
std::string CodaConfrontata(const ConfrontoRischio& confronto, const std::string& k);

// What a compared tail is against the risk: " <= RISCHIO", " > RISCHIO", or on the lower side
// " >= 1 - RISCHIO", " < 1 - RISCHIO".
std::string Verdetto(const ConfrontoRischio& confronto, double coda);

// The condition the search looks for, as a reader checks it.
std::string CondizioneRicerca(const ConfrontoRischio& confronto, const std::string& k);

} // namespace vantrelo
