#include "abbandoni/ErlangA.h"
#include "abbandoni/RicercheErlangA.h"

#include <benchmark/benchmark.h>

namespace vantrelo {

// The three questions of vantrelo-calc erlang-a, at A = 1e4 and 1e5 erlangs (the first
// argument, in erlangs), AHT 180 s. Benchmarks are visible functions, named as such.

namespace {

// A planner's targets: SL 80/20 over the offered calls, at most 5 % hanging up, occupancy at
// most 85 %, with a 60 s patience.
ObiettiviErlangA obiettiviPianificatore() {
    ObiettiviErlangA o;
    o.durataMedia = 180;
    o.pazienza = 60;
    o.livello = LivelloRichiesto{0.8, 20, false};
    o.abbandonoMassimo = 0.05;
    o.occupazioneMassima = 0.85;
    return o;
}

// The ASA of the answered calls at most 15 s beside the abandonment, as the question needs.
ObiettiviErlangA obiettiviAsa() {
    ObiettiviErlangA o;
    o.durataMedia = 180;
    o.pazienza = 60;
    o.asaMassima = 15;
    o.abbandonoMassimo = 0.05;
    return o;
}

} // namespace

// The measures of question 1 with the SL at 20 s: N just above the load (A + 1 %), with a
// 60 s patience and with a patience of 1e7 s (x and y near 1e8 and 1e9), and N at 80 % of the
// load, callers hanging up to keep the queue finite.
void MisureErlangAConSoglia(benchmark::State& stato) {
    const auto traffico = static_cast<double>(stato.range(0));
    const auto agenti =
        static_cast<std::int64_t>(traffico * static_cast<double>(stato.range(1)) / 100.0);
    const auto pazienza = static_cast<double>(stato.range(2));
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CalcolaErlangA({agenti, traffico, 180, pazienza}, 20.0));
    }
}
BENCHMARK(MisureErlangAConSoglia)
    ->Args({10000, 101, 60})
    ->Args({10000, 101, 10000000})
    ->Args({10000, 80, 60})
    ->Args({100000, 101, 60})
    ->Args({100000, 101, 10000000})
    ->Args({100000, 80, 60})
    ->Unit(benchmark::kMicrosecond);

// The queue of billions of terms: A = 1e4, N = 2000, AHT 10 s, patience 1e7 s.
void MisureErlangAMiliardiDiTermini(benchmark::State& stato) {
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CalcolaErlangA({2000, 1e4, 10, 1e7}, 20.0));
    }
}
BENCHMARK(MisureErlangAMiliardiDiTermini)->Unit(benchmark::kMicrosecond);

void AgentiErlangAPianificatore(benchmark::State& stato) {
    const auto traffico = static_cast<double>(stato.range(0));
    const ObiettiviErlangA o = obiettiviPianificatore();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CercaAgentiErlangA(traffico, o));
    }
}
BENCHMARK(AgentiErlangAPianificatore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void AgentiErlangAAsa(benchmark::State& stato) {
    const auto traffico = static_cast<double>(stato.range(0));
    const ObiettiviErlangA o = obiettiviAsa();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CercaAgentiErlangA(traffico, o));
    }
}
BENCHMARK(AgentiErlangAAsa)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The traffic that the agents found above for the load carry, meeting the same targets.
void TrafficoErlangAPianificatore(benchmark::State& stato) {
    const ObiettiviErlangA o = obiettiviPianificatore();
    const auto agenti = CercaAgentiErlangA(static_cast<double>(stato.range(0)), o)->agenti;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CercaTrafficoErlangA(agenti, o));
    }
}
BENCHMARK(TrafficoErlangAPianificatore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void TrafficoErlangAAsa(benchmark::State& stato) {
    const ObiettiviErlangA o = obiettiviAsa();
    const auto agenti = CercaAgentiErlangA(static_cast<double>(stato.range(0)), o)->agenti;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CercaTrafficoErlangA(agenti, o));
    }
}
BENCHMARK(TrafficoErlangAAsa)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace vantrelo
