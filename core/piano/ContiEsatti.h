#pragma once

#include <vector>

namespace vantrelo {

// The plan's arithmetic rounded once: a day's totals add thousands of intervals, and the
// traffic of each is a product and a quotient of what the planner wrote. Each result is the
// double nearest the exact value of its inputs (ties aside: within 2^-52 of an ulp from a tie,
// the rounding may go either way), so that no digit printed depends on the order of the sums.

// a b / c, for finite a, b >= 0 and c > 0 below 1e150 (the products of the plan are far
// inside): the exact product by Dekker's splitting, the quotient corrected by its remainder.
double ProdottoDiviso(double a, double b, double c);

// A sum of doubles held exactly, as non-overlapping partial sums (Shewchuk), and rounded once
// when read: Python's math.fsum. For finite terms whose sum stays finite.
class SommaEsatta {
public:
    void aggiungi(double termine);
    // a b, exactly (Dekker's product: both parts are added).
    void aggiungiProdotto(double a, double b);
    double valore() const;

private:
    std::vector<double> parziali_;
};

} // namespace vantrelo
