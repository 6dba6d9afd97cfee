// ScriviReale and ScriviPercentuale for any double and any count: the rule's shape, the digits of
// a slow digit-by-digit form below 10^17, and reading the text back.
//
// Input: one byte, whose two low bits choose the separator and whose bit 2 asks for text; then
// either the double and the count as 8 raw bytes each, or both as text ("0.0625 199148").

#include "FormeScritte.h"
#include "ScritturaRiferimento.h"
#include "Separatore.h"
#include "Verifica.h"
#include "calcolo/ScritturaNumeri.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

// Takes every double, NaN and infinities included. The checks go from coarse to strict: the shape,
// the sign, the distance of the text read back, and last the exact text where the reference gives
// one.
void verificaScriviReale(double valore, const Separatore& separatore) {
    const std::string testo = ScriviReale(valore, ImpostazioniCon(separatore));
    // The bits are needed because std::to_string stops at six decimals: 5e-324 and 0.0 would both
    // show as 0.000000.
    const auto descrizione = [&](const std::string& difetto) {
        return "ScriviReale(bit " + std::to_string(std::bit_cast<std::uint64_t>(valore)) + " = " +
               std::to_string(valore) + ", separatore " + Visibile(separatore.utf8) +
               ") = " + Visibile(testo) + ": " + difetto;
    };
    if (std::isnan(valore)) {
        Verifica(testo == "NAN", [&] { return descrizione("atteso NAN"); });
        return;
    }
    // Infinities must leave here, since further down they would count as at least 1e17 and be held
    // to the general form.
    if (std::isinf(valore)) {
        Verifica(testo == (valore < 0 ? "-INF" : "INF"), [&] { return descrizione("atteso INF"); });
        return;
    }

    // The checks below dereference forma, so the one for its presence has to come first.
    const auto forma = LeggiFormaReale(testo, separatore.utf8);
    Verifica(forma.has_value(), [&] { return descrizione("forma non valida"); });
    const double magnitudine = std::fabs(valore);
    // The limit binds both ways: 1e17 itself must take the general form, and the double just
    // before it, 99999999999999984, must not.
    Verifica(forma->generale == (magnitudine >= 1e17),
             [&] { return descrizione("forma generale sbagliata per la grandezza"); });
    // The sign follows the rounded text, not the value: -0.0004 gives ".000" without a minus,
    // while -0.0005 gives "-.001" with one. Texts of zeros alone are therefore exempt from the
    // signbit comparison that follows.
    Verifica(!(forma->tuttiZeri && forma->negativo),
             [&] { return descrizione("segno su un testo di soli zeri"); });
    Verifica(forma->tuttiZeri || forma->negativo == std::signbit(valore),
             [&] { return descrizione("segno diverso dal valore"); });

    const long double letto = std::strtold(forma->conPunto.c_str(), nullptr);
    const long double scarto = std::fabs(letto - static_cast<long double>(valore));
    // Half a unit of the third decimal, reached by 0.0625 written as ".063". The extra 1e-9
    // absorbs the error of a double near a tie, as doubles below 1e6 lie less than 1.2e-10 apart.
    // From 1e6 up to 1e17 the distance is not judged here, only the text against the reference.
    if (magnitudine < 1e6) {
        Verifica(scarto <= 0.0005L + 1e-9L, [&] { return descrizione("riletto troppo lontano"); });
    }
    // The tolerance is relative: at 1e17 the text may be off by 1000.
    if (forma->generale) {
        Verifica(forma->esponente >= 17 && scarto <= 1e-14L * magnitudine,
                 [&] { return descrizione("forma generale lontana dal valore"); });
    }
    if (const auto atteso = ScriviRealeRiferimento(valore, separatore.utf8)) {
        Verifica(testo == *atteso, [&] { return descrizione("atteso " + Visibile(*atteso)); });
    }
}

// The count is in ten-thousandths of a percent, so 199148 stands for 19.9148. Being an integer, it
// must come back exactly, with no tolerance.
void verificaScriviPercentuale(std::int64_t conteggio, const Separatore& separatore) {
    const std::string testo =
        ScriviPercentuale(ValoreFisso{conteggio}, ImpostazioniCon(separatore));
    const auto descrizione = [&](const std::string& difetto) {
        return "ScriviPercentuale(" + std::to_string(conteggio) + ", separatore " +
               Visibile(separatore.utf8) + ") = " + Visibile(testo) + ": " + difetto;
    };
    const auto riletto = RileggiPercentuale(testo, separatore.utf8);
    Verifica(riletto.has_value(), [&] { return descrizione("forma non valida"); });
    Verifica(*riletto == conteggio,
             [&] { return descrizione("non si rilegge come il conteggio"); });
    const auto atteso = ScriviPercentualeRiferimento(conteggio, separatore.utf8);
    Verifica(testo == atteso, [&] { return descrizione("atteso " + Visibile(atteso)); });
}

struct CasoReale {
    double valore;
    std::string_view testo;
};

// The examples the display form is defined by, below 10^17.
const auto casiReali = std::to_array<CasoReale>({
    {0.0, ".000"},
    {-0.0, ".000"},
    {0.3679, ".368"},
    {-0.3679, "-.368"},
    {0.05, ".050"},
    {0.00015, ".000"},
    {-0.0004, ".000"},
    {-0.0005, "-.001"},
    {0.0625, ".063"},
    {1.0005, "1.001"},
    {0.9995, "1.000"},
    {99.9995, "100.000"},
    {2.5, "2.500"},
    {60.0 / 7, "8.571"},
    {12345.6789, "12345.679"},
    {1234567.5, "1234567.500"},
    {1e16, "10000000000000000.000"},
    {5e-324, ".000"},
});

struct CasoPercentuale {
    std::int64_t conteggio;
    std::string_view testo;
};

// Unlike the reals, these keep the zero before the point and drop trailing zeros. INT64_MIN is the
// edge where the magnitude does not fit in an int64_t, so plain negation would overflow.
const auto casiPercentuali = std::to_array<CasoPercentuale>({
    {199148, "19.9148"},
    {576810, "57.681"},
    {500000, "50"},
    {1000000, "100"},
    {0, "0"},
    {1500, "0.15"},
    {2, "0.0002"},
    {-1, "-0.0001"},
    {INT64_MIN, "-922337203685477.5808"},
});

} // namespace

// libFuzzer calls this once before the inputs. It tests the reference forms, not ScriviReale or
// ScriviPercentuale, because the targets' verdicts rest on them.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    for (const auto& caso : casiReali) {
        // The left side is an optional, so a reference that returns nothing fails here too.
        Verifica(ScriviRealeRiferimento(caso.valore, ".") == std::string(caso.testo),
                 [&] { return "la forma di riferimento sbaglia " + std::to_string(caso.valore); });
    }
    Verifica(!ScriviRealeRiferimento(1e17, ".").has_value(),
             [] { return "la forma di riferimento scrive 10^17"; });
    for (const auto& caso : casiPercentuali) {
        Verifica(ScriviPercentualeRiferimento(caso.conteggio, ".") == caso.testo, [&] {
            return "la percentuale di riferimento sbaglia " + std::to_string(caso.conteggio);
        });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    // Without a first byte there is no selector, and dimensione - 1 below would wrap around.
    if (dimensione == 0) {
        return 0;
    }
    // The mask gives 0 to 3, so separatori must hold at least four entries. A first byte of 5
    // picks entry 1 and the text form.
    const Separatore& separatore = separatori[dati[0] & 3U];
    double valore = 0.0;
    std::int64_t conteggio = 0;
    if ((dati[0] & 4U) != 0) {
        // The copy adds the final NUL that strtod and strtoll need, as the fuzzer's bytes have
        // none.
        const std::string testo(reinterpret_cast<const char*>(dati + 1), dimensione - 1);
        char* fine = nullptr;
        // strtod leaves fine just after the number and strtoll goes on from there, skipping
        // blanks. With no number fine stays at the start, so "abc" gives 0 and 0; a count too
        // large is clamped to the int64_t limits.
        valore = std::strtod(testo.c_str(), &fine);
        conteggio = std::strtoll(fine, nullptr, 10);
    } else {
        // Zeros fill what a short input lacks: with 8 bytes after the first, the count is 0. Bytes
        // beyond the sixteenth are ignored.
        unsigned char byte[16] = {};
        std::memcpy(byte, dati + 1, std::min<std::size_t>(dimensione - 1, sizeof byte));
        std::memcpy(&valore, byte, sizeof valore);
        std::memcpy(&conteggio, byte + 8, sizeof conteggio);
    }
    verificaScriviReale(valore, separatore);
    verificaScriviPercentuale(conteggio, separatore);
    return 0;
}
