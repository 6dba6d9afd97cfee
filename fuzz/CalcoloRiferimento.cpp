/*
 * Works out what a calculation must show, independently of the system's own arithmetic.
 * CalcolaRiferimento reads the three input texts in a fixed order and stops at the first it cannot
 * use; then it writes the step lines and adds or subtracts Poisson terms one at a time. The
 * arithmetic helpers throw Guasto at a result that is not finite, and CalcolaRiferimento turns it
 * into an arithmetic error that keeps the lines written so far.
 */
#include "CalcoloRiferimento.h"

#include "LetturaRiferimento.h"
#include "calcolo/ScritturaNumeri.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vantrelo::fuzz {

namespace {

// An arithmetic fault of the reference, carrying the message the system must show.
struct Guasto {
    std::string messaggio;
};

const std::string traboccamento = "Floating point overflow";

// Every operand here is finite, so a fault can only be a result that left the double range.
double controllato(double risultato) {
    if (std::isinf(risultato)) {
        throw Guasto{traboccamento};
    }
    if (std::isnan(risultato)) {
        throw Guasto{"Invalid floating point operation"};
    }
    return risultato;
}

// A zero or subnormal u gives exactly 1, a u below minimo gives 0 without a fault, and a u above
// massimo is an overflow. The limits are written as bits so that no decimal conversion can shift
// them.
double esponenziale(double u) {
    const auto minimo = std::bit_cast<double>(0xc0874910d52d3051ULL);
    const auto massimo = std::bit_cast<double>(0x40862e42fefa39efULL);
    if (std::fabs(u) < std::numeric_limits<double>::min()) {
        return 1.0;
    }
    if (u < minimo) {
        return 0.0;
    }
    if (u > massimo) {
        throw Guasto{traboccamento};
    }
    return std::exp(u);
}

// Power by repeated squaring, for a whole exponent from 0 up. Exponent 0 is tested before base 0,
// so 0^0 is 1, as the term for i = 0 needs when t is 0. For exponent 6, 6 halves to 3 and base^2
// is multiplied in; then 2 halves to 1 and base^4 completes base^6.
double potenza(double base, double esponente) {
    if (esponente == 0.0) {
        return 1.0;
    }
    if (base == 0.0) {
        return 0.0;
    }
    double risultato = 1.0;
    double fattore = base;
    auto resto = static_cast<std::int64_t>(esponente);
    while (resto > 0) {
        while (resto % 2 == 0) {
            resto /= 2;
            fattore = controllato(fattore * fattore);
        }
        --resto;
        risultato = controllato(risultato * fattore);
    }
    return risultato;
}

// The real of an accepted, non-negative reading; empty when the calculation stops at it.
struct Lettura {
    bool libera = false;
    bool rifiutata = false;
    std::string messaggio;
    double reale = 0.0;
};

Lettura leggiNonNegativo(const std::string& testo, std::string_view separatore) {
    const auto attesa = LeggiRealeRiferimento(testo, separatore);
    if (attesa.giudizio == Giudizio::libero) {
        return {.libera = true};
    }
    if (attesa.giudizio == Giudizio::rifiutato) {
        return {.rifiutata = true,
                .messaggio = "'" + testo + "' is not a valid floating point value"};
    }
    // The sign is judged on the count of ten-thousandths, so a negative text cut to 0, such as
    // -0.00001, is accepted as zero.
    if (attesa.valore < 0) {
        return {.rifiutata = true,
                .messaggio =
                    "'" + testo + "' non e' un valore ammesso: deve essere positivo o zero"};
    }
    return {.reale = static_cast<double>(attesa.valore) / 10000.0};
}

} // namespace

// 170! is the last that fits a double; from n = 171 on this throws, which also bounds the loop for
// a huge n.
double FattorialeRiferimento(std::int32_t n) {
    double risultato = 1.0;
    for (std::int32_t fattore = 1; fattore <= n; ++fattore) {
        risultato = controllato(risultato * static_cast<double>(fattore));
    }
    return risultato;
}

CalcoloAtteso CalcolaRiferimento(const RichiestaCalcolo& richiesta,
                                 const ImpostazioniFormato& impostazioni,
                                 std::string_view separatore) {
    CalcoloAtteso atteso;
    if (richiesta.arrivi.empty() || richiesta.probabilita.empty() || richiesta.numero.empty()) {
        atteso.esito = Esito::mancanti;
        return atteso;
    }
    const auto fermaLettura = [&](const Lettura& lettura) {
        atteso.esito = lettura.libera ? Esito::libero : Esito::erroreConversione;
        atteso.messaggio = lettura.messaggio;
        return atteso;
    };

    const auto entrata = leggiNonNegativo(richiesta.arrivi, separatore);
    if (entrata.libera || entrata.rifiutata) {
        return fermaLettura(entrata);
    }
    // Zero stops here, before the other texts are read, because either choice of dato divides 60
    // by it.
    if (entrata.reale == 0.0) {
        atteso.esito = Esito::erroreAritmetico;
        atteso.messaggio = "Floating point division by zero";
        return atteso;
    }
    // With the text 4, dato 0 gives a = 4 and lambda = 15; any other dato swaps the two.
    const double a = richiesta.dato == 0 ? entrata.reale : 60.0 / entrata.reale;
    const double lambda = richiesta.dato == 0 ? 60.0 / entrata.reale : entrata.reale;

    const auto intervallo = leggiNonNegativo(richiesta.probabilita, separatore);
    if (intervallo.libera || intervallo.rifiutata) {
        return fermaLettura(intervallo);
    }
    const double x = intervallo.reale;
    const double t = x / 60.0;

    const auto numero = LeggiInteroRiferimento(richiesta.numero);
    if (numero.giudizio != Giudizio::accettato) {
        atteso.esito = Esito::erroreConversione;
        atteso.messaggio = "'" + richiesta.numero + "' is not a valid integer value";
        return atteso;
    }
    const std::int64_t k = numero.valore;

    // The three texts have been read by now; an earlier return leaves svuotato false and righe
    // empty.
    atteso.svuotato = true;
    auto& righe = atteso.righe;
    righe.push_back("arrivi\t= " + ScriviReale(a, impostazioni));
    righe.push_back("lambda\t= " + ScriviReale(lambda, impostazioni));
    righe.push_back("x\t= " + ScriviReale(x, impostazioni));
    righe.push_back("t\t= " + ScriviReale(t, impostazioni));
    righe.emplace_back();
    try {
        // For scelta 0 the sum starts at 1 and loses the terms 0..k, leaving P(N > k); otherwise
        // the terms 0..k-1 add up to P(N < k). With k = 2 that is three terms or two; a negative k
        // has none.
        const bool maggiori = richiesta.scelta == 0;
        double s = maggiori ? 1.0 : 0.0;
        const std::int64_t termini = maggiori ? k + 1 : k;
        for (std::int64_t i = 0; i < termini; ++i) {
            // The factorial throws at i = 171, so the loop goes no further however large k is.
            const double f = FattorialeRiferimento(static_cast<std::int32_t>(i));
            const double u = controllato((0.0 - lambda) * t);
            const double e = esponenziale(u);
            const double p = potenza(controllato(lambda * t), static_cast<double>(i));
            const double termine = controllato(controllato(e * p) / f);
            righe.push_back("P(k = " + std::to_string(i) +
                            ")\t= " + ScriviReale(termine, impostazioni));
            s = controllato(maggiori ? s - termine : s + termine);
        }
        righe.emplace_back();
        // The percentage is written from a whole count of its ten-thousandths: s = 0.25 becomes
        // 250000, for 25 %.
        const double prodotto = controllato(s * 1000000.0);
        const double arrotondato = std::nearbyint(prodotto);
        // 2^63 is exact; every double below it in magnitude fits a signed 64-bit count.
        if (!(arrotondato >= -9223372036854775808.0 && arrotondato < 9223372036854775808.0)) {
            throw Guasto{"Invalid floating point operation"};
        }
        righe.push_back(
            "Probabilita' = " +
            ScriviPercentuale(ValoreFisso{static_cast<std::int64_t>(arrotondato)}, impostazioni) +
            " %");
        // Taken from s itself, not from the rounded count.
        atteso.risultato = ScriviReale(controllato(s * 100.0), impostazioni);
        atteso.esito = Esito::risultato;
    } catch (const Guasto& guasto) {
        atteso.esito = Esito::erroreAritmetico;
        atteso.messaggio = guasto.messaggio;
    }
    return atteso;
}

} // namespace vantrelo::fuzz
