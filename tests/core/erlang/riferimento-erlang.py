#!/usr/bin/env python3
"""Writes the reference table of Erlang B and Erlang C, computed with mpmath at 60 significant
digits: one C++ initialiser a line, {question, N, A, AHT, T, target, value, below}, where
`below` marks a value under the smallest normal double (its digits are not checked). The
direct values cover A from 1e-6 to 1e6 and N from 0 to 1e6, real N included; the searches
answer with the whole N, or the traffic to be held to 1e-9. Most searches are kept away from a
tie; righe_bordi puts each whole-N search at its edge instead, the target the double nearest
the value at a whole N, and righe_casi_noti has targets near 1. Each input is the double it is
written as, as vantrelo-calc reads it. Kept beside it as RiferimentoErlang.inc; after a change,
run
    python3 tests/core/erlang/riferimento-erlang.py tests/core/erlang/RiferimentoErlang.inc
(a few minutes). Uso: riferimento-erlang.py FILE"""
import sys

import mpmath as mp

mp.mp.dps = 60
MINIMO_NORMALE = mp.mpf(2) ** -1022
PRECISIONE = mp.mpf("1e-66")
TRAFFICI = [1e-6, 1e-3, 0.1, 1.0, 3.0, 10.0, 50.5, 100.0, 1e3, 1e4, 1e5, 1e6]


def inverso_blocco(n, a):
    """1/B(N, A) = Γ(N + 1, A) e^A / A^N for real N >= 0 and A > 0."""
    n, a = mp.mpf(n), mp.mpf(a)
    if n == 0:
        return mp.mpf(1)
    if a < n + 1:
        # Γ(N + 1, A) = Γ(N + 1) - γ(N + 1, A), with γ(N + 1, A) e^A / A^N = A Σ A^k / ((N + 1)
        # ... (N + 1 + k)): A below N + 1, the difference keeps at least half its value.
        termine, somma, k = 1 / (n + 1), mp.mpf(0), 0
        while termine > somma * PRECISIONE:
            somma += termine
            k += 1
            termine *= a / (n + 1 + k)
        return mp.exp(mp.loggamma(n + 1) + a - n * mp.log(a)) - a * somma
    # Legendre's continued fraction for Γ(N + 1, A), by Lentz's method.
    piccolo = mp.mpf("1e-200")
    b = a - n
    c, d = 1 / piccolo, 1 / b
    h, i = d, 1
    while True:
        an = -i * (i - n - 1)
        b += 2
        d = an * d + b
        d = piccolo if d == 0 else d
        c = b + an / c
        c = piccolo if c == 0 else c
        d = 1 / d
        delta = d * c
        h *= delta
        i += 1
        if abs(delta - 1) < PRECISIONE:
            return a * h


def blocco(n, a):
    if a == 0:
        return mp.mpf(1) if n == 0 else mp.mpf(0)
    return 1 / inverso_blocco(n, a)


def attesa(n, a):
    """C(N, A) for whole N > A."""
    n, a = mp.mpf(n), mp.mpf(a)
    b = blocco(n, a)
    return n * b / (n - a * (1 - b))


def livello(n, a, durata, soglia):
    return 1 - attesa(n, a) * mp.exp(-(mp.mpf(n) - a) * soglia / durata)


def asa(n, a, durata):
    return attesa(n, a) * durata / (mp.mpf(n) - a)


def primo_intero(da, soddisfa):
    """The smallest whole n >= da meeting a monotone condition."""
    passo, lo = 1, da - 1
    hi = da
    while not soddisfa(hi):
        lo, hi = hi, hi + passo
        passo *= 2
    while hi - lo > 1:
        mezzo = (lo + hi) // 2
        lo, hi = (lo, mezzo) if soddisfa(mezzo) else (mezzo, hi)
    return hi


def radice(f, lo, hi):
    """The root of a monotone f between lo > 0 and hi, where f changes sign: a bisection on
    the logarithm, then the secant, to 1e-80."""
    flo = f(lo)
    for _ in range(200):
        mezzo = mp.sqrt(lo * hi)
        fm = f(mezzo)
        if (fm > 0) == (flo > 0):
            lo, flo = mezzo, fm
        else:
            hi = mezzo
        if hi / lo - 1 < mp.mpf("1e-12"):
            break
    return mp.findroot(f, (lo, hi), solver="anderson", tol=mp.mpf("1e-80"))


def sotto(f, hi):
    """A positive x below hi with f(x) <= 0, halving from hi."""
    x = hi / 2
    while f(x) > 0:
        x /= 2
    return x


def margine(valore, obiettivo):
    """Whether a compared value is far enough from its target for a double to tell the side."""
    return abs(valore / obiettivo - 1) > mp.mpf("1e-11")


def numero(x):
    return repr(float(x))


def riga(domanda, n, a, durata, soglia, obiettivo, valore):
    sotto = valore < MINIMO_NORMALE
    testo = "0.0" if sotto else mp.nstr(valore, 20, min_fixed=1, max_fixed=0)
    campi = [numero(n), numero(a), numero(durata), numero(soglia), numero(obiettivo)]
    return (f"{{Domanda::{domanda}, {', '.join(campi)}, {testo}, "
            f"{'true' if sotto else 'false'}}},")


def dove_blocco(a, soglia):
    """The whole N past A where B(N, A) falls under `soglia`."""
    return primo_intero(max(1, int(a)), lambda n: blocco(n, a) < soglia)


def dove_termine_normale(a):
    """The smallest whole N below A with P(X = N) at least the smallest normal double."""
    termine = lambda n: mp.exp(-a + n * mp.log(a) - mp.loggamma(n + 1))
    lo, hi = 0, int(a)
    while hi - lo > 1:
        mezzo = (lo + hi) // 2
        lo, hi = (lo, mezzo) if termine(mezzo) >= MINIMO_NORMALE else (mezzo, hi)
    return hi


def valori_n(a):
    aa = mp.mpf(a)
    sigma = mp.sqrt(aa)
    ns = {0, 1, 2, 5, 10, 64, 65, 100, int(a), int(a) + 1, int(2 * a) + 1, int(10 * a) + 100}
    for z in (1, 3, 10):
        ns.add(int(aa + z * sigma))
        ns.add(int(aa - z * sigma))
    # Down to the smallest normal double and past it; A far above N.
    for soglia in (mp.mpf("1e-30"), mp.mpf("1e-300"), MINIMO_NORMALE):
        ns.add(dove_blocco(aa, soglia) - 1)
        ns.add(dove_blocco(aa, soglia))
    ns.add(max(0, int(a / 100)))
    # Below A, where P(X = N) leaves the normal doubles: B changes from the ratio of the two
    # terms to the continued fraction there.
    if a >= 1000:
        n = dove_termine_normale(aa)
        ns.update({n - 1, n, n + 1})
    ns = sorted(n for n in ns if 0 <= n <= 1e6)
    # Real N: a fraction past some of the whole ones.
    reali = {0.5, 0.25, 2.5, 10.3, a + 0.7, a / 3 + 0.125, a * 1.5 + 0.375}
    return ns + sorted(n for n in reali if 0 < n <= 1e6 and n != int(n))


def righe_blocco():
    righe = []
    for a in TRAFFICI:
        for n in valori_n(a):
            righe.append(riga("blocco", n, a, 0, 0, 0, blocco(mp.mpf(n), mp.mpf(a))))
    # Both terms underflowing; far below one erlang with many lines; the published value.
    for n, a in ((10, 2000), (1, 1e6), (100, 1e6), (0.5, 1e5), (1000, 1e6), (10, 5),
                 (1e5, 1e-6), (1e6, 1e-3), (2000.5, 1e-8), (199, 1.0), (200, 1.0), (250, 1.5)):
        righe.append(riga("blocco", n, a, 0, 0, 0, blocco(mp.mpf(n), mp.mpf(a))))
    return righe


# Below one line, down to the subnormal doubles, where B rounds to 1: N - 1 and N + 1 keep
# little or nothing of N.
POCHE_LINEE = ([(n, a) for n in (1e-320, 1e-20, 1e-17, 5e-17, 1e-8, 0.5)
                for a in (1e-6, 0.01, 3.0, 1000.0)] +
               [(1e-300, 1e-6), (1e-17, 1e6), (1e-8, 1e-10), (1e-3, 0.5), (0.1, 50.5),
                (0.75, 1e-3)])


def complemento(n, a):
    """1 - B(N, A) = N Γ(N, A) / Γ(N + 1, A), from Γ(N + 1, A) = N Γ(N, A) + A^N e^-A: as such,
    not as 1 - B, which at 60 digits keeps nothing of it for N = 1e-320."""
    n, a = mp.mpf(n), mp.mpf(a)
    return n * mp.gammainc(n, a) / mp.gammainc(n + 1, a)


def righe_poche_linee():
    """B, the carried traffic A(1 - B) and the occupancy A(1 - B) / N."""
    righe = []
    for n, a in POCHE_LINEE:
        nn, aa = mp.mpf(n), mp.mpf(a)
        smaltito = aa * complemento(nn, aa)
        righe.append(riga("blocco", n, a, 0, 0, 0, blocco(nn, aa)))
        righe.append(riga("smaltito", n, a, 0, 0, 0, smaltito))
        righe.append(riga("occupazione", n, a, 0, 0, 0, smaltito / nn))
    return righe


CASI_C = [  # (A, AHT, T)
    (1e-3, 180, 20), (0.5, 60, 10), (3.0, 240, 30), (10.0, 180, 20), (50.5, 300, 15),
    (100.0, 180, 20), (1e3, 200, 10), (1e4, 180, 20), (1e5, 180, 20), (1e6, 120, 30),
]


def righe_attesa():
    righe = []
    for a, durata, soglia in CASI_C:
        aa = mp.mpf(a)
        sigma = mp.sqrt(aa)
        ns = {int(a) + 1, int(a) + 2, int(aa + sigma) + 1, int(aa + 3 * sigma) + 1,
              int(aa + 10 * sigma) + 1, 2 * int(a) + 1}
        for n in sorted(ns):
            righe.append(riga("attesa", n, a, 0, 0, 0, attesa(n, aa)))
            righe.append(riga("livello", n, a, durata, soglia, 0,
                              livello(n, aa, mp.mpf(durata), mp.mpf(soglia))))
            righe.append(riga("asa", n, a, durata, 0, 0, asa(n, aa, mp.mpf(durata))))
    return righe


def righe_linee():
    righe = []
    for a in TRAFFICI:
        aa = mp.mpf(a)
        for obiettivo in (0.5, 0.1, 0.02, 0.01, 0.001, 1e-6, 1e-30, 1e-300):
            o = mp.mpf(obiettivo)
            n = primo_intero(1, lambda k: blocco(k, aa) <= o)
            if margine(blocco(n, aa), o) and margine(blocco(n - 1, aa), o):
                righe.append(riga("linee", 0, a, 0, 0, obiettivo, n))
    return righe


def righe_traffico_b():
    righe = []
    for n in (1, 2, 5, 10, 15, 100, 1000, 0.5, 7.5, 12345.678, 1e5, 1e6):
        for obiettivo in (0.5, 0.1, 0.01, 0.001, 1e-6, 1e-30, 1e-300):
            o, nn = mp.mpf(obiettivo), mp.mpf(n)
            hi = nn + 1
            while blocco(nn, hi) <= o:
                hi *= 2
            f = lambda x: blocco(nn, x) - o
            a = radice(f, sotto(f, hi), hi)
            righe.append(riga("trafficoB", n, 0, 0, 0, obiettivo, a))
    return righe


OBIETTIVI_C = [  # (AHT, T, SL) and (AHT, ASA)
    (180, 20, 0.8), (300, 15, 0.9), (60, 0, 0.5), (240, 60, 0.999), (180, 20, 0.2),
]
ASA_C = [(180, 20), (300, 5), (60, 0.5), (240, 120)]


def righe_agenti():
    righe = []
    for a in (1e-3, 0.5, 3.0, 10.0, 50.5, 100.0, 1e3, 1e4, 1e5):
        aa = mp.mpf(a)
        for durata, soglia, obiettivo in OBIETTIVI_C:
            d, s, o = mp.mpf(durata), mp.mpf(soglia), mp.mpf(obiettivo)
            n = primo_intero(int(a) + 1, lambda k: livello(k, aa, d, s) >= o)
            if margine(livello(n, aa, d, s), o) and (
                    n - 1 <= a or margine(livello(n - 1, aa, d, s), o)):
                righe.append(riga("agentiLivello", 0, a, durata, soglia, obiettivo, n))
        for durata, soglia in ASA_C:
            d, s = mp.mpf(durata), mp.mpf(soglia)
            n = primo_intero(int(a) + 1, lambda k: asa(k, aa, d) <= s)
            if margine(asa(n, aa, d), s) and (n - 1 <= a or margine(asa(n - 1, aa, d), s)):
                righe.append(riga("agentiAsa", 0, a, durata, soglia, 0, n))
    return righe


def righe_traffico_c():
    righe = []
    for n in (1, 2, 5, 14, 100, 1000, 10000, 100000):
        nn = mp.mpf(n)
        for durata, soglia, obiettivo in OBIETTIVI_C:
            d, s, o = mp.mpf(durata), mp.mpf(soglia), mp.mpf(obiettivo)
            f = lambda x: o - livello(nn, x, d, s)
            a = radice(f, sotto(f, nn), nn * (1 - mp.mpf("1e-40")))
            righe.append(riga("trafficoLivello", n, 0, durata, soglia, obiettivo, a))
        for durata, soglia in ASA_C:
            d, s = mp.mpf(durata), mp.mpf(soglia)
            f = lambda x: asa(nn, x, d) - s
            a = radice(f, sotto(f, nn), nn * (1 - mp.mpf("1e-40")))
            righe.append(riga("trafficoAsa", n, 0, durata, soglia, 0, a))
    return righe


def righe_casi_noti():
    """Targets near 1, where only 1 - B or 1 - SL keeps its digits, and a staffing decided on
    a service level 1e-16 below its target."""
    righe = []
    for n, obiettivo in ((10, 0.99999999999999), (10, 0.999999999), (1, 0.999999)):
        o, nn = mp.mpf(obiettivo), mp.mpf(n)
        f = lambda x: blocco(nn, x) - o
        hi = nn + 1
        while f(hi) <= 0:
            hi *= 2
        righe.append(riga("trafficoB", n, 0, 0, 0, obiettivo, radice(f, sotto(f, hi), hi)))
    for a, obiettivo in ((9999999, 0.999999), (1e6, 0.99), (100, 0.9)):
        aa, o = mp.mpf(a), mp.mpf(obiettivo)
        righe.append(riga("linee", 0, a, 0, 0, obiettivo,
                          primo_intero(1, lambda k: blocco(k, aa) <= o)))
    for n, durata, soglia, obiettivo in ((14, 180, 0, 0.999999999999), (1, 180, 20, 0.999999999999),
                                         (14, 180, 0, 0.99999999), (5, 60, 10, 0.9999999999)):
        nn, d, s, o = mp.mpf(n), mp.mpf(durata), mp.mpf(soglia), mp.mpf(obiettivo)
        f = lambda x: o - livello(nn, x, d, s)
        a = radice(f, sotto(f, nn), nn * (1 - mp.mpf("1e-40")))
        righe.append(riga("trafficoLivello", n, 0, durata, soglia, obiettivo, a))
    a = 50.838164934933561
    aa = mp.mpf(a)
    n = primo_intero(int(a) + 1, lambda k: livello(k, aa, 180, 0) >= mp.mpf(0.9999))
    righe.append(riga("agentiLivello", 0, a, 180, 0, 0.9999, n))
    return righe


def righe_bordi():
    """Whole-N decisions at their edge: each target the double nearest the value at a whole N,
    within 1e-16 of it, so that only an exact comparison gives mpmath's answer."""
    righe = []
    for a, n in ((0.5, 3), (3.0, 9), (10.0, 18), (50.5, 70), (100.0, 117), (1e3, 1040),
                 (1e4, 10100), (1e5, 100300), (1e6, 1000700), (2000.0, 10), (1e6, 100),
                 (9999999.0, 10), (25.0, 20), (1e3, 990), (10.0, 5), (1e5, 99800)):
        aa = mp.mpf(a)
        obiettivo = float(blocco(mp.mpf(n), aa))
        o = mp.mpf(obiettivo)
        righe.append(riga("linee", 0, a, 0, 0, obiettivo,
                          primo_intero(1, lambda k: blocco(k, aa) <= o)))
    for a, n, durata, soglia in ((0.5, 2, 60, 10), (3.0, 6, 240, 30), (10.0, 14, 180, 20),
                                 (10.0, 13, 180, 20), (50.5, 60, 300, 15), (100.0, 110, 180, 20),
                                 (1e3, 1030, 200, 10), (1e4, 10080, 180, 20),
                                 (1e5, 100200, 180, 20), (50.5, 52, 60, 0), (3.0, 8, 240, 60),
                                 (1e3, 1100, 180, 20), (100.0, 104, 180, 5)):
        aa, d, s = mp.mpf(a), mp.mpf(durata), mp.mpf(soglia)
        obiettivo = float(livello(n, aa, d, s))
        o = mp.mpf(obiettivo)
        righe.append(riga("agentiLivello", 0, a, durata, soglia, obiettivo,
                          primo_intero(int(a) + 1, lambda k: livello(k, aa, d, s) >= o)))
        tempo = float(asa(n, aa, d))
        t = mp.mpf(tempo)
        righe.append(riga("agentiAsa", 0, a, durata, tempo, 0,
                          primo_intero(int(a) + 1, lambda k: asa(k, aa, d) <= t)))
    return righe


def controlla():
    """The two ways of 1/B agree with each other and with mpmath's own incomplete gamma, and 1 - B
    with its own formula."""
    for n, a in ((10, 5), (2.5, 3), (30.25, 31.5), (200, 180), (7, 40)):
        n, a = mp.mpf(n), mp.mpf(a)
        diretto = a**n * mp.exp(-a) / mp.gammainc(n + 1, a)
        assert abs(blocco(n, a) / diretto - 1) < mp.mpf("1e-50"), (n, a)
    for n, a in ((0.5, 3), (2.5, 3), (1e-3, 0.5), (30.25, 31.5)):
        n, a = mp.mpf(n), mp.mpf(a)
        assert abs(complemento(n, a) / (1 - blocco(n, a)) - 1) < mp.mpf("1e-50"), (n, a)
    assert blocco(10, 5) == mp.mpf(390625) / 21247437 or abs(
        blocco(10, 5) * 21247437 / 390625 - 1) < mp.mpf("1e-55")


def main():
    controlla()
    righe = (righe_blocco() + righe_attesa() + righe_linee() + righe_traffico_b() +
             righe_agenti() + righe_traffico_c() + righe_casi_noti() + righe_bordi() +
             righe_poche_linee())
    with open(sys.argv[1], "w", encoding="utf-8") as file:
        file.write(
            "// Generated by tests/core/erlang/riferimento-erlang.py (mpmath); do not edit.\n"
        )
        file.write("\n".join(righe) + "\n")


if __name__ == "__main__":
    main()
