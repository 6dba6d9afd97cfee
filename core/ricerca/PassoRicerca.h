#pragma once

namespace vantrelo {

// One step of a search on an exact value, as its lines show it: what was tried (a k, a number
// of lines or agents, a mean or a traffic) and the value compared there (a tail, B, a service
// level or an ASA, as the question says).
struct PassoRicerca {
    double provato = 0.0;
    double valore = 0.0;
};

} // namespace vantrelo
