#pragma once

#include <algorithm>
#include <vector>

namespace vantrelo {

// One step of a search on an exact value, as its lines show it: what was tried (a k, a number
// of lines or agents, a mean or a traffic) and the value compared there (a tail, B, a service
// level or an ASA, as the question says).
struct PassoRicerca {
    double provato = 0.0;
    double valore = 0.0;
};

// A search may try a value twice (an end of its bracket, again as the estimate's end): it is
// shown once, as a reader follows the values tried.
inline void AnnotaPasso(std::vector<PassoRicerca>& passi, double provato, double valore) {
    const bool nuovo = std::none_of(passi.begin(), passi.end(), [&](const PassoRicerca& passo) {
        return passo.provato == provato;
    });
    if (nuovo) {
        passi.push_back({provato, valore});
    }
}

} // namespace vantrelo
