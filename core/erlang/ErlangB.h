#pragma once

#include "comune/SottoMinimoNormale.h"

namespace vantrelo {

// Erlang B: the share of calls lost when a traffic of A erlangs is offered to N lines and a
// call that finds them all busy is lost. With X Poisson of mean A,
//     B(N, A) = P(X = N) / P(X <= N),
// and for real N (the same ratio, continued in N)
//     B(N, A) = A^N e^(-A) / Γ(N + 1, A).
// The value keeps its digits at any load: where both terms underflow (A well above N) it comes
// from a continued fraction for 1/B, never from a ratio of two zeros. A B below the smallest
// normal double (A well below N) is 0 or has lost digits: SottoMinimoNormale(blocco) says when
// it is to be reported as such rather than shown. Below one line, where N + 1 and N - 1 keep
// only part of N's digits (none below about 1e-16), B and 1 - B come from
// c = A B(N - 1, A) = A^N e^(-A) / Γ(N, A) at the order N itself: B = c / (N + c).

// How B was obtained, for the lines that show the steps.
enum class MetodoBlocco {
    esatto,           // N = 0 (B = 1) or A = 0 (B = 0 for N > 0): no computation
    ricorrenza,       // whole N up to 64: B_n = A B_(n-1) / (n + A B_(n-1)), from B_0 = 1
    rapporto,         // termine / cumulata, both normal doubles
    frazioneContinua, // A > N with the terms underflowing: 1/B = Γ(N + 1, A) e^A / A^N
};

// B(N, A) with the quantities it comes from. Every field is a value, never NaN.
struct BloccoErlang {
    double linee = 0.0;    // N, whole or real, >= 0
    double traffico = 0.0; // A, erlangs offered, >= 0
    // A^N e^(-A) / Γ(N + 1): P(X = N) for whole N. May be below the smallest normal double.
    double termine = 0.0;
    // Γ(N + 1, A) / Γ(N + 1), the regularised upper incomplete gamma Q(N + 1, A): P(X <= N)
    // for whole N. May be below the smallest normal double (A well above N).
    double cumulata = 0.0;
    // Their natural logarithms, finite even where the values underflow (-inf only for A = 0).
    double logTermine = 0.0;
    double logCumulata = 0.0;
    double blocco = 0.0;      // B = termine / cumulata, in [0, 1]
    double complemento = 0.0; // 1 - B with its own digits: N / (N + A B(N - 1)) where B > 1/2
    double smaltito = 0.0;    // carried traffic A (1 - B), erlangs
    double perso = 0.0;       // lost traffic A B, erlangs
    // The carried traffic per line, A (1 - B) / N, in [0, 1] with its digits where A (1 - B) is
    // below the normal doubles (N or A tiny); 0 for N = 0.
    double occupazione = 0.0;
    MetodoBlocco metodo = MetodoBlocco::esatto;
    // The value is exact (N = 0 or A = 0): a 0 is to be written 0, not flagged.
    bool esatto = false;
};

// Preconditions, checked by the caller: linee >= 0 and traffico >= 0, both finite (the
// reference range is N <= 1e6 and 1e-6 <= A <= 1e6).
BloccoErlang CalcolaBloccoErlang(double linee, double traffico);

// B alone, as CalcolaBloccoErlang(linee, traffico).blocco, without the other quantities: what
// the searches evaluate.
double ProbabilitaBlocco(double linee, double traffico);

} // namespace vantrelo
