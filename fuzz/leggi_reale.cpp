// LeggiReale against a slow reading that works on the digits as text: the same texts accepted,
// the same count for each, the same message for each rejected text.

#include "LetturaRiferimento.h"
#include "Separatore.h"
#include "Verifica.h"
#include "calcolo/LetturaNumeri.h"
#include "comune/Errori.h"

#include <array>
#include <cstdint>
#include <string>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

// One worked row: a text, the verdict the reference reading must give, and the count of
// ten-thousandths it stands for, so that "2.5" goes with 25000.
struct Caso {
    std::string_view testo;
    Giudizio giudizio;
    // Compared for accepted texts and ignored for rejected ones. In a row marked libero it is the
    // exact count, or -1 when the exact reading must itself be refused.
    std::int64_t valore;
    std::string_view separatore = ".";
};

constexpr auto si = Giudizio::accettato;
constexpr auto no = Giudizio::rifiutato;
constexpr auto libero = Giudizio::libero;

// The examples the reading is defined by, and the cases worked out from its digit gathering.
const auto casi = std::to_array<Caso>({
    {"2.5", si, 25000},
    {"  -3.25 ", si, -32500},
    {".5", si, 5000},
    {"5.", si, 50000},
    {"007", si, 70000},
    {"1.23456", si, 12345},
    {"-1.23459", si, -12345},
    {"1.5e3", si, 15000000},
    {"15E-1", si, 15000},
    {"1e-5", si, 0},
    {"1e", si, 10000},
    {"1E+", si, 10000},
    {".", si, 0},
    {"e", si, 0},
    {"-.", si, 0},
    {"- ", si, 0},
    {"1.000", si, 10000},
    {"-0", si, 0},
    {"922337203685477.5807", si, 9223372036854775807},
    {"-922337203685477.5807", si, -9223372036854775807},
    {"922337203685477.58079", si, 9223372036854775807},
    {"92233720368547758.07e-2", si, 9223372036854775807},
    {"922337203685477.58089", si, 9223372036854775800},
    {"-92233720368547.758089e1", si, -9223372036854775800},
    {"922337203685477.581", no, 0},
    {"922337203685477.5808", si, 9223372036854775800},
    {"922337203685477.58089e1", no, 0},
    {"1000000000000000", no, 0},
    {"9223372036854775808e-4", libero, -1},
    {"99999999999999999999e-10", libero, 99999999999999},
    {"-00099999999999999999999.5e-10", libero, -99999999999999},
    {"9223372036854775807e-0", no, 0},
    {"9223372036854775808", no, 0},
    {"1e0000000001", libero, 100000},
    {"1e-00000000000000000000000000000000001", libero, 1000},
    {"1e99999999999999999999999", libero, -1},
    {"1e000000001", si, 100000},
    {"", no, 0},
    {"   ", no, 0},
    {"1,5", no, 0},
    {"1 000", no, 0},
    {"\t5", no, 0},
    {"- 5", no, 0},
    {"+", no, 0},
    {"-", no, 0},
    {"0x10", no, 0},
    {"1.5.", no, 0},
    {"1e5e", no, 0},
    {"1,5", si, 15000, ","},
    {"1.5", no, 0, ","},
    {"2\xD9\xAB"
     "5",
     si, 25000, "\xD9\xAB"},
    {"2\xD9", no, 0, "\xD9\xAB"},
});

} // namespace

// libFuzzer calls this once, before the first input. It tests the reference reading alone against
// the table, so that a later disagreement can be laid to LeggiReale and not to the yardstick.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    for (const auto& caso : casi) {
        const auto attesa = LeggiRealeRiferimento(caso.testo, caso.separatore);
        // For a text left to the implementer the value is that of reading it exactly, -1 when
        // that lies above the limit.
        const bool valoreGiusto =
            caso.giudizio == Giudizio::accettato
                ? attesa.valore == caso.valore
                : caso.giudizio == Giudizio::rifiutato ||
                      (attesa.esattoAccettato ? attesa.valore == caso.valore : caso.valore == -1);
        // For a libero row the verdict is not enough: "99999999999999999999e-10" must give
        // 99999999999999, the decimals past the fourth being cut, while
        // "1e99999999999999999999999" must come back with esattoAccettato false.
        Verifica(attesa.giudizio == caso.giudizio && valoreGiusto,
                 [&] { return "la lettura di riferimento sbaglia " + Visibile(caso.testo); });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    // The same bytes supply both the separator and the text, so the fuzzer varies the two
    // together.
    const auto ingresso = SeparaIngresso(dati, dimensione);
    const Separatore& separatore = ingresso.separatore;
    const std::string_view testo = ingresso.resto;
    const auto impostazioni = ImpostazioniCon(separatore);

    bool accettato = false;
    // Stays 0 when LeggiReale throws, and the last comparison below relies on that.
    std::int64_t conteggio = 0;
    try {
        // accettato is set only once the call has returned. An exception of another type than
        // ErroreConversione is not caught here and so ends the run as a crash.
        conteggio = LeggiReale(testo, impostazioni).decimillesimi;
        accettato = true;
    } catch (const ErroreConversione& errore) {
        // The whole text stands between the quotes, blanks included. The expected wording goes
        // through ComeMessaggio before it is compared, while the report shows it as it was before
        // that step.
        const std::string atteso =
            "'" + std::string(testo) + "' is not a valid floating point value";
        Verifica(errore.what() == ComeMessaggio(atteso), [&] {
            return "messaggio " + Visibile(errore.what()) + " invece di " + Visibile(atteso);
        });
    }

    const auto attesa = LeggiRealeRiferimento(testo, separatore.utf8);
    // The parameter si hides the constant of the same name inside this lambda.
    const auto esito = [](bool si, std::int64_t valore) {
        return si ? "il conteggio " + std::to_string(valore) : std::string("un rifiuto");
    };
    const auto descrizione = [&] {
        return "LeggiReale(" + Visibile(testo) + ", separatore " + Visibile(separatore.utf8) +
               ") da' " + esito(accettato, conteggio);
    };
    // A libero text passes when LeggiReale rejects it or gives exactly the reference's count:
    // "1e0000000001" may be refused or read as 100000, but not as 10000.
    if (attesa.giudizio == Giudizio::libero) {
        // The implementer may reject such a text or read its exact value, and nothing else.
        Verifica(!accettato || (attesa.esattoAccettato && conteggio == attesa.valore), [&] {
            return descrizione() + ", ma il valore esatto da' " +
                   esito(attesa.esattoAccettato, attesa.valore);
        });
        // Leaving here matters: the strict check below would take libero for a rejection, since it
        // only asks whether the verdict is accettato.
        return 0;
    }
    const bool attesoAccettato = attesa.giudizio == Giudizio::accettato;
    // One condition serves both outcomes. When both sides reject, conteggio is still 0, so the
    // reference has to report 0 for a rejected text as well.
    Verifica(accettato == attesoAccettato && conteggio == attesa.valore, [&] {
        return descrizione() + ", il riferimento " + esito(attesoAccettato, attesa.valore);
    });
    return 0;
}
