#include "erlang/ErlangB.h"
#include "erlang/ErlangC.h"
#include "erlang/Organico.h"
#include "erlang/RicercheErlang.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace vantrelo {
namespace {

// Every question of vantrelo-calc erlang-b and erlang-c at A = 1e5 erlangs.
constexpr double traffico = 1e5;
const ObiettivoAttesa ottantaVenti{TipoObiettivo::livelloServizio, 0.8, 20, 180, {}};
const ObiettivoAttesa asaVenti{TipoObiettivo::attesaMedia, 0.0, 20, 180, {}};

// B alone, as the searches evaluate it: N at the load, N real, A twice N (continued fraction).
void BloccoDiretto(benchmark::State& stato) {
    const double linee = static_cast<double>(stato.range(0)) / 2.0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(ProbabilitaBlocco(linee, traffico));
    }
}
BENCHMARK(BloccoDiretto)->Arg(200000)->Arg(200001)->Arg(100000)->Unit(benchmark::kMicrosecond);

// B with the terms the steps show, 1 - B included.
void BloccoConPassaggi(benchmark::State& stato) {
    const double linee = static_cast<double>(stato.range(0)) / 2.0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CalcolaBloccoErlang(linee, traffico));
    }
}
BENCHMARK(BloccoConPassaggi)->Arg(200000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void LineePerUnoPerCento(benchmark::State& stato) {
    for (auto _ : stato) {
        const auto esito = CercaLineeErlangB(traffico, 0.01);
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(LineePerUnoPerCento)->Unit(benchmark::kMicrosecond);

void TrafficoBPerUnoPerCento(benchmark::State& stato) {
    for (auto _ : stato) {
        const auto esito = CercaTrafficoErlangB(traffico, 0.01);
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(TrafficoBPerUnoPerCento)->Unit(benchmark::kMicrosecond);

// The same search as a cell of erlang-b --tabella, without its steps.
void TrafficoBSenzaPassi(benchmark::State& stato) {
    for (auto _ : stato) {
        benchmark::DoNotOptimize(TrafficoMassimoErlangB(traffico, 0.01));
    }
}
BENCHMARK(TrafficoBSenzaPassi)->Unit(benchmark::kMicrosecond);

// C, the service level and the ASA with 100 300 agents.
void AttesaDiretta(benchmark::State& stato) {
    for (auto _ : stato) {
        const AttesaErlang attesa = CalcolaAttesaErlang(100300, traffico);
        benchmark::DoNotOptimize(CalcolaLivelloServizio(attesa, 180, 20));
        benchmark::DoNotOptimize(CalcolaTempiAttesa(attesa, 180));
    }
}
BENCHMARK(AttesaDiretta)->Unit(benchmark::kMicrosecond);

void AgentiOttantaVenti(benchmark::State& stato) {
    for (auto _ : stato) {
        const auto esito = CercaAgentiErlangC(traffico, ottantaVenti);
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(AgentiOttantaVenti)->Unit(benchmark::kMicrosecond);

void AgentiAsaVenti(benchmark::State& stato) {
    for (auto _ : stato) {
        const auto esito = CercaAgentiErlangC(traffico, asaVenti);
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(AgentiAsaVenti)->Unit(benchmark::kMicrosecond);

void TrafficoOttantaVenti(benchmark::State& stato) {
    for (auto _ : stato) {
        const auto esito = CercaTrafficoErlangC(100300, ottantaVenti);
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(TrafficoOttantaVenti)->Unit(benchmark::kMicrosecond);

void TrafficoAsaVenti(benchmark::State& stato) {
    for (auto _ : stato) {
        const auto esito = CercaTrafficoErlangC(100300, asaVenti);
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(TrafficoAsaVenti)->Unit(benchmark::kMicrosecond);

void PersonaleTrentaPerCento(benchmark::State& stato) {
    for (auto _ : stato) {
        benchmark::DoNotOptimize(PersonaleConAssenze(100300, 0.3));
    }
}
BENCHMARK(PersonaleTrentaPerCento);

} // namespace

// erlang-b --tabella --linee-da 9995001 --linee-a 10000000 --blocchi 0.001: 5,000 cells, each a
// whole search as the table asked them one by one, and as one column from the neighbours'
// answers.
constexpr std::int64_t lineeDaTabella = 9995001;
constexpr std::int64_t lineeATabella = 10000000;

void TabellaDieciMilioniPerCella(benchmark::State& stato) {
    for (auto _ : stato) {
        for (std::int64_t n = lineeDaTabella; n <= lineeATabella; ++n) {
            benchmark::DoNotOptimize(TrafficoMassimoErlangB(static_cast<double>(n), 0.001));
        }
    }
}
BENCHMARK(TabellaDieciMilioniPerCella)->Unit(benchmark::kMillisecond)->Iterations(1);

void TabellaDieciMilioniInColonna(benchmark::State& stato) {
    for (auto _ : stato) {
        benchmark::DoNotOptimize(ColonnaTrafficoErlangB(lineeDaTabella, lineeATabella, 0.001));
    }
}
BENCHMARK(TabellaDieciMilioniInColonna)->Unit(benchmark::kMillisecond);

} // namespace vantrelo
