#pragma once

#include "comune/SottoMinimoNormale.h"

#include <cstdint>

namespace vantrelo {

// How a probability was found, for the steps that show it.
enum class MetodoProbabilita {
    nessunValore,       // an event no N can meet: 0
    termine,            // the term P(N = k)
    cumulata,           // P(N <= k), the regularised upper incomplete gamma
    coda,               // P(N > k), the regularised lower incomplete gamma
    sommaTermini,       // a short range: its terms added, each the library's
    sommaRicorrenza,    // a range whose two tails are close: its terms by TerminiPoisson, added
    differenzaCode,     // P(N > k1 - 1) - P(N > k2), beyond the mean
    differenzaCumulate, // P(N <= k2) - P(N <= k1 - 1), up to the mean
};

struct ProbabilitaCalcolata {
    double valore = 0.0;
    MetodoProbabilita metodo = MetodoProbabilita::nessunValore;
};

// The number N of arrivals in an interval when m are expected: a Poisson distribution of mean
// m. Every value comes from Boost.Math; an upper tail is computed as such, never as 1 - P.
// A value below the smallest normal double may be 0 or lose digits: SottoMinimoNormale() says
// when a value is to be reported as such rather than shown.
class DistribuzionePoisson {
public:
    // The largest mean and k accepted: beyond them Boost's series may not converge.
    static constexpr double mediaMassima = 1e9;
    static constexpr std::int64_t massimoK = std::int64_t{1} << 53;

    // 0 <= media <= mediaMassima, checked by the caller (the program's own messages).
    explicit DistribuzionePoisson(double media);

    double media() const { return media_; }
    double probabilita(std::int64_t k) const; // P(N = k)
    // The same term before its rounding to double: a normal long double where the double is
    // subnormal, for the recursions that carry the terms on from it.
    long double probabilitaEstesa(std::int64_t k) const;
    double cumulata(std::int64_t k) const; // P(N <= k); 0 for k < 0
    double coda(std::int64_t k) const;     // P(N > k); 1 for k < 0
    // The same two tails before their rounding to double, for a search that extends them to
    // the neighbouring means.
    long double cumulataEstesa(std::int64_t k) const;
    long double codaEstesa(std::int64_t k) const;
    // P(k1 <= N <= k2), with no subtraction of two values near each other: a short range term
    // by term, a long one as the difference of its two tails on the side away from the mean
    // where they are far apart, else its terms summed one from the other; with the way taken.
    ProbabilitaCalcolata compresaCalcolata(std::int64_t k1, std::int64_t k2) const;
    double compresa(std::int64_t k1, std::int64_t k2) const {
        return compresaCalcolata(k1, k2).valore;
    }

private:
    double media_;
};

} // namespace vantrelo
