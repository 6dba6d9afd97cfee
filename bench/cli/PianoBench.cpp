#include "erlang/RicercheErlang.h"
#include "lettura/previsione/LetturaPrevisione.h"
#include "piano/ModelloErlangA.h"
#include "piano/ModelloErlangC.h"
#include "piano/PianoOperatori.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace vantrelo {
namespace {

// A forecast of 15-minute intervals as an Italian spreadsheet exports it (';', decimal
// commas, dates): a medium contact centre, up to about 150 calls a quarter of an hour at the
// morning peak, fewer at the weekend, nothing at night.
std::string previsione(int giorni) {
    std::string testo = "inizio;chiamate;durata_media_s\r\n";
    const auto primo = std::chrono::sys_days(std::chrono::year(2027) / 1 / 4);
    for (int g = 0; g < giorni; ++g) {
        const std::chrono::year_month_day giorno(primo + std::chrono::days(g));
        const double scala = g % 7 >= 5 ? 0.4 : 1.0 + 0.1 * (g % 7 == 0);
        for (int q = 0; q < 96; ++q) {
            const double ora = q / 4.0;
            const double chiamate =
                ora < 7.0 || ora >= 22.0
                    ? 0.0
                    : std::round(scala *
                                 (120.0 * std::exp(-(ora - 10.5) * (ora - 10.5) / 3.0) +
                                  90.0 * std::exp(-(ora - 15.0) * (ora - 15.0) / 5.0) + 8.0) *
                                 10.0) /
                          10.0;
            std::array<char, 64> riga{};
            std::snprintf(riga.data(), riga.size(), "%04d-%02u-%02u %02d:%02d;%.1f;%d\r\n",
                          static_cast<int>(giorno.year()), static_cast<unsigned>(giorno.month()),
                          static_cast<unsigned>(giorno.day()), q / 4, q % 4 * 15, chiamate,
                          170 + 5 * (q % 9));
            std::string scritta(riga.data());
            // The spreadsheet's decimal comma.
            scritta[scritta.find('.')] = ',';
            testo += scritta;
        }
    }
    return testo;
}

const ObiettivoAttesa ottantaVenti{TipoObiettivo::livelloServizio, 0.8, 20.0, 0.0, {}};

// Erlang A's question: 80/20 over the offered calls and at most 5 % hanging up, with callers
// who wait 60 s on average (--pazienza 60s for every row).
ObiettiviErlangA ottantaVentiAbbandoni() {
    ObiettiviErlangA obiettivi;
    obiettivi.livello = LivelloRichiesto{.quota = 0.8, .soglia = 20.0, .suRisposte = false};
    obiettivi.abbandonoMassimo = 0.05;
    return obiettivi;
}

RegolePrevisione conPazienza() {
    RegolePrevisione regole;
    regole.pazienza = 60.0;
    return regole;
}

} // namespace

// The reading alone: 672 rows for a week, 35,040 for a year.
void LetturaPrevisioneGiorni(benchmark::State& stato) {
    const std::string testo = previsione(static_cast<int>(stato.range(0)));
    for (auto _ : stato) {
        benchmark::DoNotOptimize(LeggiPrevisione(testo, {}));
    }
    stato.SetItemsProcessed(stato.iterations() * stato.range(0) * 96);
}
BENCHMARK(LetturaPrevisioneGiorni)->Arg(7)->Arg(365)->Unit(benchmark::kMillisecond);

// The plan alone, Erlang C at 80/20 with 30 % shrinkage.
void PianoErlangCGiorni(benchmark::State& stato) {
    const RichiestaPiano richiesta =
        RichiestaDi(LeggiPrevisione(previsione(static_cast<int>(stato.range(0))), {}), 0.3);
    const ModelloErlangC modello(ottantaVenti);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CalcolaPiano(richiesta, modello));
    }
    stato.SetItemsProcessed(stato.iterations() * stato.range(0) * 96);
}
BENCHMARK(PianoErlangCGiorni)->Arg(7)->Arg(365)->Unit(benchmark::kMillisecond);

// The file's text to the plan's totals, as vantrelo-calc piano does between reading the file
// and writing the answer.
void PrevisioneEPianoGiorni(benchmark::State& stato) {
    const std::string testo = previsione(static_cast<int>(stato.range(0)));
    const ModelloErlangC modello(ottantaVenti);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(
            CalcolaPiano(RichiestaDi(LeggiPrevisione(testo, {}), 0.3), modello));
    }
    stato.SetItemsProcessed(stato.iterations() * stato.range(0) * 96);
}
BENCHMARK(PrevisioneEPianoGiorni)->Arg(7)->Arg(365)->Unit(benchmark::kMillisecond);

// The same with Erlang A: the plan alone, and the file's text to the totals.
void PianoErlangAGiorni(benchmark::State& stato) {
    const RichiestaPiano richiesta = RichiestaDi(
        LeggiPrevisione(previsione(static_cast<int>(stato.range(0))), conPazienza()), 0.3);
    const ModelloErlangA modello(ottantaVentiAbbandoni());
    for (auto _ : stato) {
        benchmark::DoNotOptimize(CalcolaPiano(richiesta, modello));
    }
    stato.SetItemsProcessed(stato.iterations() * stato.range(0) * 96);
}
BENCHMARK(PianoErlangAGiorni)->Arg(7)->Unit(benchmark::kMillisecond);

void PrevisioneEPianoErlangAGiorni(benchmark::State& stato) {
    const std::string testo = previsione(static_cast<int>(stato.range(0)));
    const ModelloErlangA modello(ottantaVentiAbbandoni());
    for (auto _ : stato) {
        benchmark::DoNotOptimize(
            CalcolaPiano(RichiestaDi(LeggiPrevisione(testo, conPazienza()), 0.3), modello));
    }
    stato.SetItemsProcessed(stato.iterations() * stato.range(0) * 96);
}
BENCHMARK(PrevisioneEPianoErlangAGiorni)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace vantrelo
