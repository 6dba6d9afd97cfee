#include "poisson/DistribuzionePoisson.h"
#include "poisson/RicerchePoisson.h"
#include "poisson/TabellaPoisson.h"

#include <benchmark/benchmark.h>

namespace vantrelo {

// The benchmarks are visible functions: Google Benchmark names each after its function, and
// bench/confronto-scipy picks them by those names.

// vantrelo-calc capacita with m = 1e6 and RISCHIO = 1e-9: the search on the exact tail, from the
// Cornish-Fisher estimate.
void CapacitaUnMilione(benchmark::State& stato) {
    const DistribuzionePoisson distribuzione(1e6);
    for (auto _ : stato) {
        const Capacita esito = CercaCapacita(distribuzione, 1e-9);
        benchmark::DoNotOptimize(esito.k);
        if (esito.k != 1006004) {
            stato.SkipWithError("capacita: k inatteso");
            break;
        }
    }
}
BENCHMARK(CapacitaUnMilione)->Unit(benchmark::kMicrosecond);

// vantrelo-calc carico with K = 1e5 and RISCHIO = 0.01: the largest mean, to the last bit, from
// the inverse of the incomplete gamma.
void CaricoCentomila(benchmark::State& stato) {
    for (auto _ : stato) {
        const Carico esito = CercaCarico(100000, 0.01);
        benchmark::DoNotOptimize(esito.media);
        if (esito.media != 99266.81148518997) {
            stato.SkipWithError("carico: m inatteso");
            break;
        }
    }
}
BENCHMARK(CaricoCentomila)->Unit(benchmark::kMicrosecond);

// vantrelo-calc tabella at m = 1e4 from 0 (--da 0) to the first tail below 1e-12: the 10712
// rows SciPy computes in bench/scipy-poisson.py, rather than the 1407 from the default start, so
// that the two times compare like with like.
void TabellaDiecimila(benchmark::State& stato) {
    const DistribuzionePoisson distribuzione(1e4);
    for (auto _ : stato) {
        const auto righe = Tabella(distribuzione, 0, FineTabellaPredefinita(distribuzione));
        benchmark::DoNotOptimize(righe.data());
        stato.counters["righe"] = static_cast<double>(righe.size());
    }
}
BENCHMARK(TabellaDiecimila)->Unit(benchmark::kMicrosecond);

// vantrelo-calc tabella --media 1e9 --da 1001100000 --a 1001200000: 100001 rows 35 to 38 sigma
// above the mean, where the terms leave the normal doubles and the tails fall below 1e-290.
// The table's own work, without the writing of its rows, beside the same number of rows about
// the mean below.
void TabellaCodaLontana(benchmark::State& stato) {
    const DistribuzionePoisson distribuzione(1e9);
    for (auto _ : stato) {
        PercorriTabella(distribuzione, 1001100000, 1001200000, [](const RigaTabella& riga) {
            benchmark::DoNotOptimize(riga.coda);
            return true;
        });
    }
    stato.SetItemsProcessed(stato.iterations() * 100001);
}
BENCHMARK(TabellaCodaLontana)->Unit(benchmark::kMillisecond);

void TabellaAttornoAllaMedia(benchmark::State& stato) {
    const DistribuzionePoisson distribuzione(1e9);
    for (auto _ : stato) {
        PercorriTabella(distribuzione, 999950000, 1000050000, [](const RigaTabella& riga) {
            benchmark::DoNotOptimize(riga.coda);
            return true;
        });
    }
    stato.SetItemsProcessed(stato.iterations() * 100001);
}
BENCHMARK(TabellaAttornoAllaMedia)->Unit(benchmark::kMillisecond);

} // namespace vantrelo
