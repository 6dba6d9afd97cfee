#!/usr/bin/env python3
"""Writes the reference table of Erlang A (M/M/N+M), computed with mpmath at 60 significant
digits: one C++ initialiser a line, {question, N, A, AHT, patience, T, target, value, below},
where `below` marks a value under the smallest normal double (its digits are not checked).

Each value comes from the model's definition: the stationary distribution of the number in
the system, summed term by term (the queue's terms y^j / ((x + 1) ... (x + j)), the answered
caller's chance x / (x + i + 1) and wait, and the chance of being answered within T as an
incomplete beta, the (i + 1)-th of x + i + 1 exponential clocks). Where the queue has more
terms than are summed here (a long patience near or above the load: billions of terms at
worst), the values come from the integrals of the incomplete gamma that the sums equal, by
mpmath's quadrature on the variable t of γ(x + 1, y) = ∫_0^y t^x e^(-t) dt; the two ways are
checked against each other first, where both can be taken. Each input is the double it is
written as.

The searches are taken on these values: the whole N for a set of targets, kept where no
target is within 1e-11 of its value at N or N - 1, and targets put within 3e-12 of a value at
a whole N, on the side a decision takes; the traffic for N agents as a root to 1e-30.

Kept beside it as RiferimentoErlangA.inc; after a change, run
    python3 tests/core/abbandoni/riferimento-erlang-a.py tests/core/abbandoni/RiferimentoErlangA.inc
(about ten minutes). Uso: riferimento-erlang-a.py FILE"""
import importlib.util
import os
import sys

import mpmath as mp

# The searches' helpers of the Erlang B and C table, in the erlang room beside this one.
_spec = importlib.util.spec_from_file_location(
    "riferimento_erlang", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                       "erlang", "riferimento-erlang.py"))
erlang_bc = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(erlang_bc)

mp.mp.dps = 60
MINIMO_NORMALE = mp.mpf(2) ** -1022
PRECISIONE = mp.mpf("1e-70")
# Beyond these many terms of the queue the sums are left to the integrals.
TERMINI_MASSIMI = 20000


def blocco(n, a):
    """Erlang B for whole N by its recursion, 1/B_n = 1 + (n / A) / B_(n-1), exact at 60 digits
    (N additions of positive terms)."""
    if a == 0:
        return mp.mpf(0)
    inverso = mp.mpf(1)
    for k in range(1, n + 1):
        inverso = 1 + k / a * inverso
    return 1 / inverso


class Modello:
    """The inputs, as mpmath numbers: x = N μ / θ, y = λ / θ."""

    def __init__(self, n, a, durata, pazienza):
        self.n = n
        self.a = mp.mpf(a)
        self.durata = mp.mpf(durata)
        self.pazienza = mp.mpf(pazienza)
        rapporto = self.pazienza / self.durata
        self.x = n * rapporto
        self.y = self.a * rapporto
        self.e = blocco(n, self.a)


def termini_coda(m):
    """The number of queue terms the sums need, or None beyond TERMINI_MASSIMI: they rise
    while y > x + j and then fall faster than geometrically."""
    cima = max(0, int(m.y - m.x))
    larghezza = 40 * mp.sqrt(m.y + 1) + 200 * (m.x + 1) / max(m.x + 1 - m.y, mp.sqrt(m.x + 1))
    stima = cima + int(larghezza) + 50
    return stima if stima <= TERMINI_MASSIMI else None


def per_somme(m, soglia):
    """The measures from the definition: sums over i, the calls ahead of an arriving caller who
    finds all N agents busy (π_(N+i) = π_N t_i). The caller with i ahead is answered with
    probability x / (x + i + 1), after a wait of mean (1/θ) Σ_(k <= i) 1 / (x + k + 1); the
    wait is the (i + 1)-th ring of x + i + 1 exponential clocks of rate θ, so it exceeds T when
    at most i of them have rung by T: C_i = Σ_(k <= i) nb_k, with nb_k the negative binomial
    terms C(x + k, k) p^k (1 - p)^(x + 1), p = 1 - e^(-θT)."""
    x, y = m.x, m.y
    sveglie = Sveglie(x, soglia / m.pazienza) if soglia is not None else None
    # t_i, the queue's terms; w_i = t_i x / (x + i + 1), answered after waiting behind i.
    t, i, massimo = mp.mpf(1), 0, mp.mpf(1)
    termini, risposte = [], []
    coda_media, attesa_risposte, h, oltre = mp.mpf(0), mp.mpf(0), mp.mpf(0), mp.mpf(0)
    while True:
        termini.append(t)
        massimo = max(massimo, t)
        coda_media += i * t
        h += 1 / (x + i + 1)
        w = t * x / (x + i + 1)
        risposte.append(w)
        attesa_risposte += w * h
        if sveglie:
            oltre += w * sveglie.cumulata(i)
        i += 1
        t = t * y / (x + i)
        finito = t < massimo * PRECISIONE and y < x + i
        if sveglie and finito:
            finito = t * sveglie.cumulata(i) < oltre * PRECISIONE
        if finito:
            break
    j_totale = mp.fsum(termini)
    pi_n = m.e / (1 + (j_totale - 1) * m.e)
    misure = {
        "J": j_totale,
        "attesa": pi_n * j_totale,
        "complementoAttesa": (1 - m.e) / (1 + (j_totale - 1) * m.e),
        "abbandono": pi_n * coda_media / y if y > 0 else mp.mpf(0),
        "risposteInCoda": pi_n * mp.fsum(risposte),
        "asaSomma": pi_n * attesa_risposte * m.pazienza,
    }
    if sveglie:
        # Within T: Σ w_i (1 - C_i), the tails 1 - C_i summed from the last one down, each a
        # sum of positive terms.
        resto = sveglie.oltre(len(risposte) - 1)
        entro = mp.mpf(0)
        for k in range(len(risposte) - 1, -1, -1):
            entro += risposte[k] * resto
            resto += sveglie.termine(k)
        misure["entroSoglia"] = pi_n * entro
        misure["oltreSoglia"] = pi_n * oltre
    return misure


class Sveglie:
    """The negative binomial terms nb_k of the clocks that have rung by T, their sums C_i, and
    the tail 1 - C_i."""

    def __init__(self, x, theta_t):
        self.x = x
        self.p = -mp.expm1(-theta_t)
        self.termini = [mp.exp(-theta_t * (x + 1))]
        self.cumulate = [self.termini[0]]

    def termine(self, k):
        while len(self.termini) <= k:
            j = len(self.termini)
            self.termini.append(self.termini[-1] * self.p * (self.x + j) / j)
            self.cumulate.append(self.cumulate[-1] + self.termini[-1])
        return self.termini[k]

    def cumulata(self, k):
        self.termine(k)
        return self.cumulate[k]

    def oltre(self, k):
        """1 - C_k: as 1 minus the sum while C_k is below 1/2, else as the sum of the terms past
        k, which fall at least geometrically past the mean."""
        if self.p == 0:
            return mp.mpf(0)
        if self.cumulata(k) < 0.5:
            return 1 - self.cumulata(k)
        somma, j = mp.mpf(0), k + 1
        while True:
            termine = self.termine(j)
            somma += termine
            if termine < somma * PRECISIONE:
                return somma
            j += 1


def misure(m, soglia):
    """The values the table holds, from the sums or from the integrals."""
    if termini_coda(m) is not None:
        s = per_somme(m, soglia)
    else:
        s = per_integrali(m, soglia)
    return completa(m, s)


def completa(m, s):
    risposte = s["complementoAttesa"] + s["risposteInCoda"]
    valori = {
        "attesa": s["attesa"],
        "complementoAttesa": s["complementoAttesa"],
        "abbandono": s["abbandono"],
        "complementoAbbandono": risposte,
        "attesaMedia": s["abbandono"] * m.pazienza,
        "asa": s["asaSomma"] / risposte,
        "attesaRitardati": s["abbandono"] * m.pazienza / s["attesa"] if s["attesa"] > 0 else 0,
        "occupazione": m.a * risposte / m.n,
    }
    if "oltreSoglia" in s:
        oltre = s["oltreSoglia"]
        valori["complementoLivello"] = s["abbandono"] + oltre
        entro = s["entroSoglia"]
        valori["livello"] = s["complementoAttesa"] + entro
        valori["complementoRisposte"] = oltre / risposte
        valori["livelloRisposte"] = valori["livello"] / risposte
    return valori


def integrale_t(m, peso, da, a):
    """∫_da^a t^x e^(-t) peso(t) dt over e^(M), M = the log of the integrand's peak on the
    interval, by mpmath's quadrature with breakpoints every few widths of the peak."""
    x = m.x
    cima = min(max(x, da), a)
    logf = lambda t: x * mp.log(t) - t
    alto = logf(cima)
    # The integrand falls by e^(-200) within about 20 widths of the peak (√x), or 200 scales
    # of its slope at an end.
    pendenza = abs(x / cima - 1) if cima > 0 else mp.inf
    larghezza = min(mp.sqrt(x + 1), 1 / pendenza if pendenza > 0 else mp.inf)
    punti = {da, a, cima}
    for k in (1, 2, 4, 8, 16, 32, 64, 128, 256):
        for lato in (-1, 1):
            t = cima + lato * k * larghezza
            if da < t < a:
                punti.add(t)
    punti = sorted(punti)
    f = lambda t: mp.exp(logf(t) - alto) * peso(t) if t > 0 else mp.mpf(0)
    return mp.quad(f, punti), alto


def per_integrali(m, soglia):
    """The same measures from the incomplete gamma's integrals:
        J - 1 = y^(-x) e^y γ(x + 1, y) / ... ; P(Ab) / π_N = (1/y) Σ j t_j = e^y y^(-x-1)
        ∫_0^y t^x e^(-t) (1 + y - t) dt; E[W; answered] = π_N x e^y y^(-x-1) θ^(-1)
        ∫_0^y t^x e^(-t) log(y / t) dt; answered among the waiting within T: the integral of
        t^x e^(-t) over [y e^(-θT), y]."""
    x, y = m.x, m.y
    scala = y - (x + 1) * mp.log(y)  # e^y y^(-x-1)
    uno, alto = integrale_t(m, lambda t: 1, 0, y)
    coda, _ = integrale_t(m, lambda t: 1 + y - t, 0, y)
    tempo, _ = integrale_t(m, lambda t: mp.log(y / t), 0, y)
    fattore = lambda v: mp.exp(scala + alto) * v
    j_meno_uno = y * fattore(uno)
    pi_n = m.e / (1 + j_meno_uno * m.e)
    s = {
        "J": 1 + j_meno_uno,
        "attesa": pi_n * (1 + j_meno_uno),
        "complementoAttesa": (1 - m.e) / (1 + j_meno_uno * m.e),
        "abbandono": pi_n * fattore(coda),
        "risposteInCoda": pi_n * x * fattore(uno),
        "asaSomma": pi_n * x * fattore(tempo) * m.pazienza,
    }
    if soglia is not None:
        taglio = y * mp.exp(-mp.mpf(soglia) / m.pazienza)
        dopo, alto_dopo = integrale_t(m, lambda t: 1, 0, taglio)
        entro, alto_entro = integrale_t(m, lambda t: 1, taglio, y)
        s["oltreSoglia"] = pi_n * x * mp.exp(scala + alto_dopo) * dopo
        s["entroSoglia"] = pi_n * x * mp.exp(scala + alto_entro) * entro
    return s


def controlla():
    """The sums and the integrals agree where both can be taken, on every measure."""
    for n, a, durata, pazienza, soglia in (
            (14, 10, 180, 60, 20), (8, 10, 180, 60, 15), (3, 10, 300, 600, 30),
            (120, 100, 180, 1000, 20), (50, 100, 60, 30, 5), (1, 1e-3, 3600, 1, 0),
            (5, 20, 10, 200, 60), (50, 100, 180, 3000, 20), (400, 390, 60, 6000, 2)):
        m = Modello(n, a, durata, pazienza)
        uno = completa(m, per_somme(m, soglia))
        due = completa(m, per_integrali(m, soglia))
        for chiave in uno:
            assert abs(uno[chiave] / due[chiave] - 1) < mp.mpf("1e-40"), (n, a, chiave,
                                                                           uno[chiave],
                                                                           due[chiave])


MISURE = ["attesa", "complementoAttesa", "abbandono", "complementoAbbandono", "attesaMedia",
          "asa", "attesaRitardati", "occupazione"]
LIVELLI = ["livello", "complementoLivello", "livelloRisposte", "complementoRisposte"]


def numero(x):
    return repr(float(x))


def riga(domanda, n, a, durata, pazienza, soglia, obiettivo, valore):
    sotto = valore < MINIMO_NORMALE
    testo = "0.0" if sotto else mp.nstr(valore, 20, min_fixed=1, max_fixed=0)
    campi = [numero(n), numero(a), numero(durata), numero(pazienza), numero(soglia),
             numero(obiettivo)]
    return (f"{{Domanda::{domanda}, {', '.join(campi)}, {testo}, "
            f"{'true' if sotto else 'false'}}},")


def righe_misure(n, a, durata, pazienza, soglia):
    m = Modello(n, a, durata, pazienza)
    v = misure(m, soglia)
    righe = [riga(nome, n, a, durata, pazienza, soglia, 0, v[nome]) for nome in MISURE]
    righe += [riga(nome, n, a, durata, pazienza, soglia, 0, v[nome]) for nome in LIVELLI]
    return righe


TRAFFICI = [1e-3, 0.1, 1.0, 10.0, 100.0, 1e3, 1e4, 1e5]
CARICHI = [5, 2, 1.1, 1, 0.9, 0.5, 0.1]  # ρ = A / N
TEMPI = [(10, 1), (180, 60), (180, 180), (3600, 1), (10, 1e7), (180, 1e4), (3600, 1e7)]


def casi_griglia():
    casi = []
    for a in TRAFFICI:
        ns = sorted({min(100000, max(1, round(a / rho))) for rho in CARICHI})
        for n in ns:
            tempi = TEMPI if a <= 100 else TEMPI[1:2] + TEMPI[3:5] + TEMPI[6:]
            for durata, pazienza in tempi:
                casi.append((n, a, durata, pazienza, 20.0))
    return casi


# The hard places, each named by why it is there.
CASI_DIFFICILI = [
    # P(Ab)'s form 1 - 1/ρ + 1/(ρ J) cancels as the patience grows with ρ < 1.
    (14, 10, 180, 1e4, 20), (14, 10, 180, 1e5, 20), (14, 10, 180, 1e7, 20),
    (10500, 1e4, 180, 1e7, 20), (100000, 99990, 10, 1e7, 20),
    # The SL's difference of two incomplete gammas with θT small, and T at its ends.
    (14, 10, 180, 1e7, 1), (14, 10, 180, 1e7, 0), (14, 10, 180, 60, 3600), (14, 10, 180, 1, 3600),
    (120, 100, 180, 1e6, 0.5),
    # ρ >= 1: a queue of billions of terms, y^x and e^y far beyond a double.
    (2000, 1e4, 10, 1e7, 20), (2000, 1e4, 10, 1e7, 3600), (2000, 1e4, 10, 1e7, 0),
    (100000, 100000, 10, 1e7, 20), (100000, 1e5, 10, 1e7, 3600), (20000, 1e5, 10, 1e7, 20),
    (1, 1e5, 10, 1e7, 20), (99000, 1e5, 180, 600, 20),
    # Very short patience, y far above x; very long, x far above y.
    (1, 1e5, 3600, 1, 0), (50000, 1e5, 3600, 1, 1), (20000, 1e5, 3600, 1, 20),
    (100000, 1e-3, 10, 1e7, 20), (1, 1e-3, 10, 1e7, 3600), (1, 1e-3, 3600, 1, 3600),
    # Below the smallest normal double: A far below N.
    (300, 1e-3, 180, 60, 20), (100000, 1e3, 180, 60, 20),
]


def righe_dirette():
    righe = []
    for caso in casi_griglia() + CASI_DIFFICILI:
        righe += righe_misure(*caso)
    return righe


def confronto(tipo, m, obiettivo, soglia):
    """The value a target compares, on the side a double keeps the digits of (a share above
    1/2 by its complement), and the target on that side; the test is valore <= limite."""
    v = misure(m, soglia)
    if tipo == "livello" or tipo == "livelloRisposte":
        nome = "complementoLivello" if tipo == "livello" else "complementoRisposte"
        if obiettivo > 0.5:
            return v[nome], 1 - mp.mpf(obiettivo)
        return -v[tipo], -mp.mpf(obiettivo)
    if tipo == "asa":
        return v["asa"], mp.mpf(soglia)
    return v["abbandono"], mp.mpf(obiettivo)


class Ricerca:
    """A set of targets, all to hold, for N agents and a traffic A."""

    def __init__(self, durata, pazienza, obiettivi):
        self.durata, self.pazienza, self.obiettivi = durata, pazienza, obiettivi

    def confronti(self, n, a):
        m = Modello(n, a, self.durata, self.pazienza)
        return [confronto(tipo, m, obiettivo, soglia) for tipo, obiettivo, soglia in
                self.obiettivi]

    def soddisfa(self, n, a):
        return all(valore <= limite for valore, limite in self.confronti(n, a))

    def lontana(self, n, a, margine):
        """No target within `margine` of its limit, relative."""
        return all(abs(valore / limite - 1) > margine for valore, limite in self.confronti(n, a))


def primo_da(partenza, soddisfa):
    """The smallest whole n >= 1 meeting a monotone condition, from near it."""
    if soddisfa(partenza):
        vero, passo = partenza, 1
        while vero - passo >= 1 and soddisfa(vero - passo):
            vero -= passo
            passo *= 2
        falso = max(0, vero - passo)
    else:
        falso, passo = partenza, 1
        while not soddisfa(falso + passo):
            falso += passo
            passo *= 2
        vero = falso + passo
    while vero - falso > 1:
        mezzo = (falso + vero) // 2
        falso, vero = (falso, mezzo) if soddisfa(mezzo) else (mezzo, vero)
    return vero


MARGINE = mp.mpf("1e-11")
# (AHT, patience) and the targets: (question, [(kind, target, T)]).
TEMPI_RICERCHE = [(180, 60), (300, 600), (180, 1e4)]
OBIETTIVI_AGENTI = [
    ("agentiLivello", [("livello", 0.8, 20)]),
    ("agentiLivello", [("livello", 0.95, 60)]),
    ("agentiLivello", [("livello", 0.5, 0)]),
    ("agentiLivello", [("livello", 0.9999, 0)]),
    ("agentiLivelloRisposte", [("livelloRisposte", 0.9, 20), ("abbandono", 0.05, None)]),
    ("agentiAsa", [("asa", None, 15), ("abbandono", 0.05, None)]),
    ("agentiAsa", [("asa", None, 60), ("abbandono", 0.05, None)]),
    ("agentiAbbandono", [("abbandono", 0.05, None)]),
    ("agentiAbbandono", [("abbandono", 0.01, None)]),
    ("agentiAbbandono", [("abbandono", 1e-6, None)]),
]


def riga_ricerca(domanda, n, a, durata, pazienza, obiettivi, valore):
    livello = [o for o in obiettivi if o[0] in ("livello", "livelloRisposte", "asa")]
    soglia = livello[0][2] if livello else 0
    obiettivo = next((o[1] for o in obiettivi if o[1] is not None), 0)
    return riga(domanda, n, a, durata, pazienza, soglia, obiettivo, valore)


def righe_agenti():
    righe = []
    for a in (1.0, 10.0, 100.0, 1e3, 1e4):
        for durata, pazienza in TEMPI_RICERCHE:
            for domanda, obiettivi in OBIETTIVI_AGENTI:
                r = Ricerca(durata, pazienza, obiettivi)
                n = primo_da(max(1, int(a)), lambda k: r.soddisfa(k, a))
                if r.lontana(n, a, MARGINE) and (n == 1 or r.lontana(n - 1, a, MARGINE)):
                    righe.append(riga_ricerca(domanda, 0, a, durata, pazienza, obiettivi, n))
    return righe + righe_confini()


def righe_confini():
    """Targets within 3e-12 of the value at a whole N, above and below it, on the side the
    decision takes: N or N + 1, exactly, from the double nearest the target."""
    righe = []
    for a, durata, pazienza, n, tipo, soglia in (
            (10.0, 180, 60, 16, "livello", 20), (10.0, 180, 60, 20, "livello", 20),
            (100.0, 180, 600, 118, "livello", 20), (50.0, 300, 600, 45, "abbandono", None),
            (1e3, 180, 60, 1030, "abbandono", None)):
        m = Modello(n, a, durata, pazienza)
        v = misure(m, soglia)
        for k in (-3, 3):
            if tipo == "livello":
                obiettivo = float(1 - v["complementoLivello"] * (1 + k * mp.mpf("1e-12")))
                domanda, obiettivi = "agentiLivello", [("livello", obiettivo, soglia)]
            else:
                obiettivo = float(v["abbandono"] * (1 + k * mp.mpf("1e-12")))
                domanda, obiettivi = "agentiAbbandono", [("abbandono", obiettivo, None)]
            r = Ricerca(durata, pazienza, obiettivi)
            risposta = primo_da(n, lambda j: r.soddisfa(j, a))
            assert risposta in (n, n + 1) and r.lontana(risposta, a, mp.mpf("1e-13"))
            righe.append(riga_ricerca(domanda, 0, a, durata, pazienza, obiettivi, risposta))
    return righe


OBIETTIVI_TRAFFICO = [
    ("trafficoLivello", ("livello", 0.8, 20)),
    ("trafficoLivello", ("livello", 0.95, 60)),
    # Near 1: compared as 1 - SL against 1 - P, where the digits are.
    ("trafficoLivello", ("livello", 0.999999999999, 0)),
    ("trafficoAsa", ("asa", None, 15)),
    ("trafficoAsa", ("asa", None, 120)),
    ("trafficoAbbandono", ("abbandono", 0.05, None)),
    ("trafficoAbbandono", ("abbandono", 1e-6, None)),
]


def righe_traffico():
    righe = []
    for n in (1, 5, 14, 100, 1000):
        for durata, pazienza in TEMPI_RICERCHE:
            for domanda, obiettivo in OBIETTIVI_TRAFFICO:
                r = Ricerca(durata, pazienza, [obiettivo])
                f = lambda a: (lambda c: c[0] - c[1])(r.confronti(n, a)[0])
                hi = mp.mpf(n)
                while f(hi) <= 0:
                    hi *= 2
                a = erlang_bc.radice(f, erlang_bc.sotto(f, hi), hi)
                righe.append(riga_ricerca(domanda, n, 0, durata, pazienza, [obiettivo], a))
    return righe


def controlla_identita():
    """Patience = AHT: the number in the system is Poisson(A)."""
    for n, a in ((5, 3.0), (20, 25.0), (1, 0.5)):
        m = Modello(n, a, 180, 180)
        v = misure(m, None)
        coda = 1 - mp.fsum(mp.exp(-m.a) * m.a**k / mp.factorial(k) for k in range(n))
        media = mp.nsum(lambda k: (k - n) * mp.exp(-m.a) * m.a**k / mp.factorial(k),
                        [n, mp.inf])
        assert abs(v["attesa"] / coda - 1) < mp.mpf("1e-40")
        assert abs(v["abbandono"] / (media / m.a) - 1) < mp.mpf("1e-40")


def main():
    controlla()
    controlla_identita()
    righe = righe_dirette() + righe_agenti() + righe_traffico()
    with open(sys.argv[1], "w", encoding="utf-8") as file:
        file.write(
            "// Generated by tests/core/abbandoni/riferimento-erlang-a.py (mpmath); do not edit.\n")
        file.write("\n".join(righe) + "\n")


if __name__ == "__main__":
    main()
