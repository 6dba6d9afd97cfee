#include "abbandoni/ErlangA.h"

#include "abbandoni/IntegraliCoda.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrelo {
namespace {

// The integrals over all s, and over s below and from θT when a threshold is given, of e^ψ
// relative to its peak, e^(ψ - ψ(s0)).
struct Parti {
    double base = 0.0;        // ∫ e^(ψ - ψ(s0)) over all s
    double abbandoni = 0.0;   // ∫ (1 - e^(-s)) e^(...)
    double tempo = 0.0;       // ∫ s e^(...)
    double primaSoglia = 0.0; // ∫ over s < θT of e^(...)
    double dopoSoglia = 0.0;  // ∫ over s >= θT
    double errore = 0.0;
};

// A share computed as a ratio of positive sums may round one bit above 1.
double quota(double numeratore, double denominatore) {
    return std::min(1.0, numeratore / denominatore);
}

double valore(double campo, double scala) {
    return campo * std::exp(-scala);
}

Parti parti(const FormaCoda& forma, std::optional<double> sogliaRelativa) {
    constexpr double infinito = std::numeric_limits<double>::infinity();
    Parti p;
    if (!sogliaRelativa || *sogliaRelativa <= 0.0) {
        const IntegraliCoda tutto = IntegraCoda(forma, 0.0, infinito);
        p.base = valore(tutto.base, tutto.scala);
        p.abbandoni = valore(tutto.abbandoni, tutto.scala);
        p.tempo = valore(tutto.tempo, tutto.scala);
        p.dopoSoglia = p.base;
        p.errore = tutto.errore;
        return p;
    }
    // Each side of θT has its own digits: the share answered within T may be tiny, and so
    // may the share still waiting at T.
    const IntegraliCoda prima = IntegraCoda(forma, 0.0, *sogliaRelativa);
    const IntegraliCoda dopo = IntegraCoda(forma, *sogliaRelativa, infinito);
    p.primaSoglia = valore(prima.base, prima.scala);
    p.dopoSoglia = valore(dopo.base, dopo.scala);
    p.base = p.primaSoglia + p.dopoSoglia;
    p.abbandoni = valore(prima.abbandoni, prima.scala) + valore(dopo.abbandoni, dopo.scala);
    p.tempo = valore(prima.tempo, prima.scala) + valore(dopo.tempo, dopo.scala);
    p.errore = std::max(prima.errore, dopo.errore);
    return p;
}

} // namespace

MisureErlangA CalcolaErlangA(const DatiErlangA& dati, std::optional<double> soglia) {
    MisureErlangA m;
    m.dati = dati;
    const auto n = static_cast<double>(dati.agenti);
    const double a = dati.traffico;
    const double rapporto = dati.pazienza / dati.durataMedia;
    m.x = n * rapporto;
    m.y = a * rapporto;
    m.blocco = CalcolaBloccoErlang(n, a);
    m.esatta = a == 0.0;
    const FormaCoda forma = CalcolaFormaCoda(n, a, rapporto);
    std::optional<double> sogliaRelativa;
    if (soglia) {
        sogliaRelativa = *soglia / dati.pazienza;
    }
    const Parti p = parti(forma, sogliaRelativa);
    m.erroreIntegrali = p.errore;

    // With e* = e^(-ψ(s0)) (ψ(0) = 0) and the integrals Ĩ relative to the peak:
    //   J = (e* + y Ĩ) / e*,   π_N = E e* / (e* + y E Ĩ),
    // and every measure a ratio of sums of positive terms.
    const double e = m.blocco.blocco;
    const double complementoE = m.blocco.complemento;
    const double stella = std::exp(-forma.altezza);
    const double attese = stella + m.y * p.base;           // J e*
    const double denominatore = stella + m.y * e * p.base; // (1 + (J - 1) E) e*
    const double abbandoni = p.base + m.y * p.abbandoni;   // (θ/λ) E[(Q - N)+] / π_N, over e*
    const double risposteSubito = complementoE * stella;   // (1 - E) e*
    const double risposte = risposteSubito + e * m.x * p.base; // (1 - P(Ab)) (...)

    m.logFunzioneJ = std::log(attese) + forma.altezza;
    m.funzioneJ = forma.altezza == 0.0 ? attese : attese * std::exp(forma.altezza);
    m.probabilitaN = quota(e * stella, denominatore);
    m.logProbabilitaN = std::log(e) - std::log(denominatore) - forma.altezza;
    m.attesa = quota(e * attese, denominatore);
    m.complementoAttesa = quota(risposteSubito, denominatore);
    m.abbandono = quota(e * abbandoni, denominatore);
    m.complementoAbbandono = quota(risposte, denominatore);
    m.attesaMedia = dati.pazienza * m.abbandono;
    m.asa = risposte > 0.0 ? dati.pazienza * m.x * e * p.tempo / risposte : 0.0;
    m.attesaRitardati = dati.pazienza * abbandoni / attese;
    m.smaltito = a * m.complementoAbbandono;
    m.occupazione = std::min(1.0, m.smaltito / n);
    if (soglia) {
        LivelloServizioA l;
        l.soglia = *soglia;
        const double entro = risposteSubito + e * m.x * p.primaSoglia;
        const double oltre = e * m.x * p.dopoSoglia;
        l.livello = quota(entro, denominatore);
        l.complemento = quota(e * abbandoni + oltre, denominatore);
        l.livelloRisposte = quota(entro, risposte);
        l.complementoRisposte = quota(oltre, risposte);
        m.livello = l;
    }
    return m;
}

} // namespace vantrelo
