#!/usr/bin/env python3
"""The same three questions as bench/core/DistribuzionePoissonBench.cpp, answered by SciPy,
for the comparison in the README: capacita (m = 1e6, RISCHIO = 1e-9) with poisson.isf,
carico (K = 1e5, RISCHIO = 0.01) with the inverse of the incomplete gamma, and the default
table at m = 1e4 with pmf, cdf and sf. Prints the median time of each, in microseconds.
Uso: bench/scipy-poisson.py (needs python3-scipy)"""
import statistics
import timeit

import numpy as np
from scipy.special import gammaincinv
from scipy.stats import poisson


def mediana(funzione, volte):
    tempi = timeit.repeat(funzione, number=volte, repeat=7)
    return statistics.median(tempi) / volte * 1e6


def main():
    k = np.arange(0, 10712)
    casi = {
        "capacita m=1e6 rischio=1e-9 (poisson.isf)": (lambda: poisson.isf(1e-9, 1e6), 200),
        "carico K=1e5 rischio=0.01 (gammaincinv)": (lambda: gammaincinv(1e5 + 1, 0.01), 2000),
        "tabella m=1e4, 10712 righe (pmf, cdf, sf)":
            (lambda: (poisson.pmf(k, 1e4), poisson.cdf(k, 1e4), poisson.sf(k, 1e4)), 20),
    }
    print(f"capacita: k = {poisson.isf(1e-9, 1e6):.0f}; "
          f"carico: m = {gammaincinv(1e5 + 1, 0.01):.17g}")
    for nome, (funzione, volte) in casi.items():
        print(f"{nome}: {mediana(funzione, volte):.1f} us")


if __name__ == "__main__":
    main()
