#pragma once

namespace vantrelo {

// Erlang A's sums over the callers who wait, written as integrals of one function. With
// x = N pazienza / AHT and y = A pazienza / AHT, the queue's stationary terms are
// y^j / ((x + 1) ... (x + j)), and each sum over them is an integral over s >= 0 of
//     e^ψ(s),   ψ(s) = -(x + 1) s + y (1 - e^(-s)),
// times a weight (v = e^(-s) turns them into the integrals over [0, 1] of the incomplete
// gamma): ∫ e^ψ = (J - 1) / y, ∫ (1 - e^(-s)) e^ψ the callers who hang up, ∫ s e^ψ the wait
// of those who are answered, and ∫ over s >= T / pazienza those still waiting at T. Every
// weight is positive: no sum is a difference of two near ones, at any load.
//
// ψ is concave: e^ψ rises to one peak and falls at least exponentially on both sides of it.
// Around its peak s0 (0 when y <= x + 1, log(y / (x + 1)) above), with s = s0 + δ,
//     ψ(s0 + δ) - ψ(s0) = -h(δ),   h(δ) = pendenza δ + curvatura (e^(-δ) - 1 + δ),
// written so that no digits cancel where the parameters reach 1e11 and δ 1e-6.

// h's coefficients, and the height of the peak.
struct FormaCoda {
    double picco = 0.0;     // s0 >= 0
    double pendenza = 0.0;  // x + 1 - y e^(-s0) >= 0: x + 1 - y at s0 = 0, 0 at an inner peak
    double curvatura = 0.0; // y e^(-s0) >= 0
    double altezza = 0.0;   // ψ(s0) - ψ(0) = h(-s0) >= 0: e^ψ's peak over its value at s = 0
};

// The form for x = N pazienza / AHT and y = A pazienza / AHT, given as N, A and their factor
// pazienza / AHT so that x + 1 - y is taken as (N - A) pazienza / AHT + 1, without the
// cancellation of two near products. agenti > 0, traffico >= 0, rapporto > 0, all finite.
FormaCoda CalcolaFormaCoda(double agenti, double traffico, double rapporto);

// The three integrals over s in [da, a) (a may be +inf), each as e^(-scala) times the field,
// and e^ψ taken relative to its peak: for example ∫ e^(ψ(s) - ψ(s0)) ds = e^(-scala) base.
// scala >= 0 is h at the interval's highest point, so that the fields keep their digits
// where e^(-scala) is far below the smallest double.
struct IntegraliCoda {
    double scala = 0.0;
    double base = 0.0;      // ∫ e^(ψ - ψ(s0) + scala) ds
    double abbandoni = 0.0; // ∫ (1 - e^(-s)) e^(...) ds
    double tempo = 0.0;     // ∫ s e^(...) ds
    // The relative error of the fields, estimated on the safe side: the Kronrod-Gauss
    // differences of the panels (the error of the 10-point rule, far above that of the 21-point
    // sum given) and a bound on the tails cut beyond them, over the field's value; the largest
    // of the three.
    double errore = 0.0;
};

// 0 <= da < a, with a = +inf allowed.
IntegraliCoda IntegraCoda(const FormaCoda& forma, double da, double a);

// e^(-δ) - 1 + δ with its digits for every δ (it is δ²/2 for small δ).
double ScartoEsponenziale(double delta);

} // namespace vantrelo
