#include "calcolo/Calcolo.h"

#include "calcolo/Aritmetica.h"
#include "calcolo/LetturaNumeri.h"
#include "calcolo/ScritturaNumeri.h"
#include "comune/Errori.h"

#include <cstdint>
#include <string>

namespace vantrelo {
namespace {

// A rate or interval below zero would give "probabilities" far outside 0 to 100 %, shown as
// if they were a result: such a value is refused as soon as it is read.
double leggiNonNegativo(const std::string& testo, const ImpostazioniFormato& impostazioni) {
    const ValoreFisso valore = LeggiReale(testo, impostazioni);
    if (valore.decimillesimi < 0) {
        throw ErroreConversione("'" + testo +
                                "' non e' un valore ammesso: deve essere positivo o zero");
    }
    // A division, not a multiplication by 0.0001: the last bits differ.
    return Divisione(static_cast<double>(valore.decimillesimi), 10000.0);
}

struct Grandezze {
    double minutiTraArrivi = 0.0; // A
    double lambda = 0.0;
    double intervalloMinuti = 0.0; // x
    double intervalloOre = 0.0;    // t
};

// Everything is read, and the rate divided, before the first line is written, so a rejected
// input leaves the caller's lines as they were.
Grandezze leggiGrandezze(const RichiestaCalcolo& richiesta,
                         const ImpostazioniFormato& impostazioni) {
    Grandezze g;
    const double valore = leggiNonNegativo(richiesta.arrivi, impostazioni);
    if (richiesta.dato == 0) {
        g.minutiTraArrivi = valore;
        g.lambda = Divisione(60.0, valore);
    } else {
        g.lambda = valore;
        g.minutiTraArrivi = Divisione(60.0, valore);
    }
    g.intervalloMinuti = leggiNonNegativo(richiesta.probabilita, impostazioni);
    g.intervalloOre = Divisione(g.intervalloMinuti, 60.0);
    return g;
}

// P(i) = e^(-m) * m^i / i!, each operation in this order so that the last bits are the same
// on every run. The factorial comes first: for i = 171 its overflow is the fault raised.
double termine(const Grandezze& g, std::int32_t i, double& fattoriale) {
    // i! carried on from (i - 1)!: the very multiplications of Fattoriale(i), in the same
    // order, so the same value, without redoing 0..i-1 for every term.
    if (i > 0) {
        fattoriale = Prodotto(fattoriale, static_cast<double>(i));
    }
    const double u = Prodotto(Sottrazione(0.0, g.lambda), g.intervalloOre);
    const double e = Esponenziale(u);
    const double potenza =
        PotenzaIntera(Prodotto(g.lambda, g.intervalloOre), static_cast<double>(i));
    return Divisione(Prodotto(e, potenza), fattoriale);
}

void scriviGrandezze(const Grandezze& g, RighePassaggi& passaggi,
                     const ImpostazioniFormato& impostazioni) {
    passaggi.aggiungi("arrivi\t= " + ScriviReale(g.minutiTraArrivi, impostazioni));
    passaggi.aggiungi("lambda\t= " + ScriviReale(g.lambda, impostazioni));
    passaggi.aggiungi("x\t= " + ScriviReale(g.intervalloMinuti, impostazioni));
    passaggi.aggiungi("t\t= " + ScriviReale(g.intervalloOre, impostazioni));
    passaggi.aggiungi("");
}

// "More than k" subtracts the terms 0..k from 1; "fewer than k" adds the terms 0..k-1.
double sommaTermini(const Grandezze& g, std::int32_t k, bool maggiori, RighePassaggi& passaggi,
                    const ImpostazioniFormato& impostazioni) {
    double s = maggiori ? 1.0 : 0.0;
    double fattoriale = 1.0;
    // 64 bits, so that the bound k + 1 of the largest k does not overflow.
    const std::int64_t fine = maggiori ? std::int64_t{k} + 1 : std::int64_t{k};
    for (std::int64_t i = 0; i < fine; ++i) {
        const auto indice = static_cast<std::int32_t>(i);
        const double p = termine(g, indice, fattoriale);
        passaggi.aggiungi("P(k = " + std::to_string(indice) +
                          ")\t= " + ScriviReale(p, impostazioni));
        s = maggiori ? Sottrazione(s, p) : Somma(s, p);
    }
    return s;
}

} // namespace

EsitoCalcolo Calcola(const RichiestaCalcolo& richiesta, RighePassaggi& passaggi,
                     const ImpostazioniFormato& impostazioni) {
    if (richiesta.arrivi.empty() || richiesta.probabilita.empty() || richiesta.numero.empty()) {
        return EsitoCalcolo{true, ""};
    }
    const Grandezze g = leggiGrandezze(richiesta, impostazioni);
    const std::int32_t k = LeggiIntero(richiesta.numero);

    passaggi.svuota();
    scriviGrandezze(g, passaggi, impostazioni);
    const double s = sommaTermini(g, k, richiesta.scelta == 0, passaggi, impostazioni);
    passaggi.aggiungi("");
    const std::int64_t q = ArrotondaAIntero64(Prodotto(s, 1000000.0));
    passaggi.aggiungi("Probabilita' = " + ScriviPercentuale(ValoreFisso{q}, impostazioni) + " %");
    return EsitoCalcolo{false, ScriviReale(Prodotto(s, 100.0), impostazioni)};
}

double Fattoriale(std::int32_t n) {
    double risultato = 1.0;
    for (std::int32_t j = 1; j <= n; ++j) {
        risultato = Prodotto(risultato, static_cast<double>(j));
    }
    return risultato;
}

} // namespace vantrelo
