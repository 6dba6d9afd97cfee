#pragma once

#include <cstdint>

namespace vantrelo {

// A value with exactly four decimals, held as a count of ten-thousandths.
struct ValoreFisso {
    std::int64_t decimillesimi = 0;

    // One double division, never a multiplication by 0.0001: the last bits differ.
    double reale() const { return static_cast<double>(decimillesimi) / 10000.0; }

    friend bool operator==(ValoreFisso, ValoreFisso) = default;
};

} // namespace vantrelo
