#!/usr/bin/env python3
"""The same three questions as bench/core/DistribuzionePoissonBench.cpp, answered by SciPy,
for the comparison in the README: capacita (m = 1e6, RISCHIO = 1e-9) with poisson.isf,
carico (K = 1e5, RISCHIO = 0.01) with the inverse of the incomplete gamma, and the default
table at m = 1e4 with pmf, cdf and sf. Prints the median CPU time of each, in microseconds,
as Google Benchmark's cpu_time; with --json one object, the times under the benchmarks' names,
for bench/confronto-scipy.
Uso: bench/scipy-poisson.py [--json] (needs python3-scipy)"""
import json
import statistics
import sys
import time
import timeit

import numpy as np
import scipy
from scipy.special import gammaincinv
from scipy.stats import poisson


def mediana(funzione, volte):
    tempi = timeit.repeat(funzione, number=volte, repeat=7, timer=time.process_time)
    return statistics.median(tempi) / volte * 1e6


def main():
    if sys.argv[1:] not in ([], ["--json"]):
        sys.exit("uso: bench/scipy-poisson.py [--json]")
    k = np.arange(0, 10712)
    casi = {
        "CapacitaUnMilione": ("capacita m=1e6 rischio=1e-9 (poisson.isf)",
                              lambda: poisson.isf(1e-9, 1e6), 200),
        "CaricoCentomila": ("carico K=1e5 rischio=0.01 (gammaincinv)",
                            lambda: gammaincinv(1e5 + 1, 0.01), 5000),
        "TabellaDiecimila": ("tabella m=1e4, 10712 righe (pmf, cdf, sf)",
                             lambda: (poisson.pmf(k, 1e4), poisson.cdf(k, 1e4),
                                      poisson.sf(k, 1e4)), 20),
    }
    tempi = {nome: mediana(funzione, volte) for nome, (_, funzione, volte) in casi.items()}
    if sys.argv[1:] == ["--json"]:
        print(json.dumps({"scipy": scipy.__version__,
                          "tempi_us": tempi}))
        return
    print(f"capacita: k = {poisson.isf(1e-9, 1e6):.0f}; "
          f"carico: m = {gammaincinv(1e5 + 1, 0.01):.17g}")
    for nome, (descrizione, _, _) in casi.items():
        print(f"{descrizione}: {tempi[nome]:.4g} us")


if __name__ == "__main__":
    main()
