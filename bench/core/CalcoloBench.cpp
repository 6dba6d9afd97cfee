#include "calcolo/Calcolo.h"
#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/LetturaNumeri.h"
#include "calcolo/RighePassaggi.h"
#include "calcolo/ScritturaNumeri.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <string_view>

namespace vantrelo {
namespace {

// Typical entries: a whole number, decimals, the sign, surrounding blanks, an exponent,
// more than four decimals and the largest value accepted.
constexpr std::array<std::string_view, 7> testiReali{
    "6", "30.5", "-0.25", "  12.75  ", "1.5E3", "3.14159265", "922337203685477.5807"};

struct ValoreDaScrivere {
    double valore;
    const char* nome;
};

// Values the step lines show: a term, a quantity, a percentage, zero, a value with seven
// integer digits and one written with an exponent.
constexpr std::array<ValoreDaScrivere, 6> valoriReali{{{0.0497870683678639, "P(0) = e^-3"},
                                                       {6.0, "6"},
                                                       {19.914827347145583, "19.9148..."},
                                                       {0.0, "0"},
                                                       {1234567.5, "1234567.5"},
                                                       {1.5e20, "1.5e20"}}};

} // namespace

// The benchmarks are visible functions: Google Benchmark names each after its function, and
// bench/confronto-scipy picks them by those names.

// The longest calculation that completes: λ = 6, x = 30, more than k = 170, 171 terms
// (178 lines). The lines are kept, as the window's memo keeps them.
void Calcola171Termini(benchmark::State& stato) {
    const RichiestaCalcolo richiesta{"6", "30", "170", 1, 0};
    const ImpostazioniFormato impostazioni;
    for (auto _ : stato) {
        RighePassaggiInMemoria passaggi;
        EsitoCalcolo esito = Calcola(richiesta, passaggi, impostazioni);
        benchmark::DoNotOptimize(esito);
        if (passaggi.righe().size() != 178) {
            stato.SkipWithError("the calculation did not write its 178 lines");
            break;
        }
    }
}
BENCHMARK(Calcola171Termini)->Unit(benchmark::kMicrosecond);

void LeggiRealeTipico(benchmark::State& stato) {
    const auto testo = testiReali.at(static_cast<std::size_t>(stato.range(0)));
    const ImpostazioniFormato impostazioni;
    stato.SetLabel(std::string(testo));
    for (auto _ : stato) {
        benchmark::DoNotOptimize(LeggiReale(testo, impostazioni));
    }
}
BENCHMARK(LeggiRealeTipico)->DenseRange(0, testiReali.size() - 1);

void ScriviRealeTipico(benchmark::State& stato) {
    const auto [valore, nome] = valoriReali.at(static_cast<std::size_t>(stato.range(0)));
    const ImpostazioniFormato impostazioni;
    stato.SetLabel(nome);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(ScriviReale(valore, impostazioni));
    }
}
BENCHMARK(ScriviRealeTipico)->DenseRange(0, valoriReali.size() - 1);

} // namespace vantrelo
