#!/usr/bin/env python3
"""Writes the reference table of the Poisson distribution's accuracy test, computed with
mpmath at 60 significant digits: one C++ initialiser a line, {m, question, k, k2, value,
below}, where `below` marks a value under the smallest normal double (its digits are not
checked). Its output is kept beside it as RiferimentoPoisson.inc; after a change, run
    python3 tests/core/poisson/riferimento-poisson.py tests/core/poisson/RiferimentoPoisson.inc
(about a minute). Uso: riferimento-poisson.py FILE"""
import sys

import mpmath as mp

mp.mp.dps = 60
MINIMO_NORMALE = mp.mpf(2) ** -1022
MEDIE = [1e-6, 1e-3, 0.1, 1.0, 3.0, 10.0, 50.5, 100.0, 1e3, 1e4, 1e5, 1e6]
# Far from the largest mean, on both sides, where a table's terms leave the normal doubles and
# its smaller tail falls below 1e-290 (about 998819457 and 1001152000): the rows around there.
LONTANI = {1e9: [998800000, 998812000, 998815000, 998819456, 998819457, 998819458, 998830000,
                 1001100000, 1001150000, 1001160000, 1001170000, 1001183000, 1001185000,
                 1001186000, 1001190000, 1001200000]}
# Long ranges far from a large mean: two tails within a few percent of each other, then further
# apart, past an eighth; one across the mean, one of terms below the smallest normal double.
INTERVALLI = [(1e9, 1000379473, 1000379537), (856008000.0, 856482948, 856483013),
              (1e9, 999620463, 999620527), (1e9, 1000379473, 1000381000),
              (1e9, 1000379473, 1000384000), (1e9, 1000379473, 1000390000),
              (1e9, 999999950, 1000000050), (1e9, 1001182000, 1001183000)]


def termine(m, k):
    if k < 0:
        return mp.mpf(0)
    return mp.exp(-m + k * mp.log(m) - mp.loggamma(k + 1))


def serie(primo, rapporto):
    """primo * (1 + r(0) + r(0) r(1) + ...), all terms positive, up to 1e-70 of the sum."""
    somma, fattore, j = mp.mpf(1), mp.mpf(1), 0
    while True:
        r = rapporto(j)
        if r <= 0:
            break
        fattore *= r
        somma += fattore
        j += 1
        if fattore < somma * mp.mpf("1e-70"):
            break
    return primo * somma


# The smaller tail is summed term by term (mpmath's incomplete gamma does not converge near
# the mean of a large m); the other one is 1 minus it, exact enough at 60 digits since it is
# then at least about 1/2.
def coda_piccola(m, k):
    """(P(N <= k), P(N > k)) with the one on the side away from the mean summed."""
    if k < m:
        sotto = serie(termine(m, k), lambda j: (k - j) / m)
        return sotto, 1 - sotto
    sopra = serie(termine(m, k + 1), lambda j: m / (k + 2 + j))
    return 1 - sopra, sopra


def cumulata(m, k):
    return coda_piccola(m, k)[0] if k >= 0 else mp.mpf(0)


def coda(m, k):
    return coda_piccola(m, k)[1] if k >= 0 else mp.mpf(1)


def compresa(m, k1, k2):
    if k2 - k1 < 200:
        return mp.fsum(termine(m, i) for i in range(k1, k2 + 1))
    # Each difference is of two tails on the same side of the mean, both summed directly.
    if k2 < m:
        return cumulata(m, k2) - cumulata(m, k1 - 1)
    if k1 > m:
        return coda(m, k1 - 1) - coda(m, k2)
    return 1 - cumulata(m, k1 - 1) - coda(m, k2)


def dove_termine(m, soglia, sopra):
    """The k beyond the mode (above it or below it) where P(N = k) falls under `soglia`."""
    moda = int(mp.floor(m))
    passo, k = 1, moda
    dentro = lambda j: j >= 0 and termine(m, j) >= soglia
    while dentro(k + passo if sopra else k - passo):
        k = k + passo if sopra else k - passo
        passo *= 2
    while passo > 1:
        passo //= 2
        if dentro(k + passo if sopra else k - passo):
            k = k + passo if sopra else k - passo
    return k + 1 if sopra else k - 1


def valori_k(m):
    mm = mp.mpf(m)
    sigma = mp.sqrt(mm)
    ks = {0, 1, 2, int(mp.floor(mm)), int(mp.ceil(mm)), int(10 * m + 100), int(2 * m + 1)}
    for z in (1, 3, 10):
        ks.add(int(mp.floor(mm + z * sigma)))
        ks.add(int(mp.floor(mm - z * sigma)))
    # Far tails: about 1e-30, 1e-100, 1e-300 and just below the smallest normal double.
    for soglia in (mp.mpf("1e-30"), mp.mpf("1e-100"), mp.mpf("1e-300"), mp.mpf("1e-310")):
        ks.add(dove_termine(mm, soglia, True))
        ks.add(dove_termine(mm, soglia, False))
    return sorted(k for k in ks if 0 <= k <= 10 * m + 100)


def riga(m, domanda, k, k2, valore):
    sotto = valore < MINIMO_NORMALE
    testo = "0.0" if sotto else mp.nstr(valore, 20, min_fixed=1, max_fixed=0)
    return f"{{{m!r}, Domanda::{domanda}, {k}, {k2}, {testo}, {'true' if sotto else 'false'}}},"


def main():
    righe = []
    for m in MEDIE:
        mm = mp.mpf(m)
        ks = valori_k(m)
        for k in ks:
            righe.append(riga(m, "termine", k, k, termine(mm, k)))
            righe.append(riga(m, "cumulata", k, k, cumulata(mm, k)))
            righe.append(riga(m, "coda", k, k, coda(mm, k)))
            # tra with K = K2, a short range and a long one.
            for larghezza in (0, 10, 1000):
                righe.append(riga(m, "compresa", k, k + larghezza,
                                  compresa(mm, k, k + larghezza)))
        sigma = int(mp.ceil(mp.sqrt(mm)))
        da, a = max(0, int(mp.floor(mm)) - 2 * sigma), int(mp.floor(mm)) + 2 * sigma
        righe.append(riga(m, "compresa", da, a, compresa(mm, da, a)))
    for m, ks in LONTANI.items():
        mm = mp.mpf(m)
        for k in ks:
            righe.append(riga(m, "termine", k, k, termine(mm, k)))
            righe.append(riga(m, "cumulata", k, k, cumulata(mm, k)))
            righe.append(riga(m, "coda", k, k, coda(mm, k)))
    # Each term by itself, the definition: at most some ten thousand.
    for m, k1, k2 in INTERVALLI:
        valore = mp.fsum(termine(mp.mpf(m), i) for i in range(k1, k2 + 1))
        righe.append(riga(m, "compresa", k1, k2, valore))
    with open(sys.argv[1], "w", encoding="utf-8") as file:
        file.write(
            "// Generated by tests/core/poisson/riferimento-poisson.py (mpmath); do not edit.\n"
        )
        file.write("\n".join(righe) + "\n")


if __name__ == "__main__":
    main()
