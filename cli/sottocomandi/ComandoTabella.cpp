/*
 * Tabulates, over a range of k, the probability of k arrivals, the cumulative probability and the
 * tail. The traffic fixes the distribution, and the options, or a default drawn from that
 * distribution, fix the range, which is checked before any row is computed. The rows are then
 * written in a single form: JSON if asked for, else CSV, else aligned text.
 */
#include "sottocomandi/ComandoTabella.h"

#include "comune/Errori.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/NumeriDecimali.h"
#include "poisson/TabellaPoisson.h"
#include "sottocomandi/LetturaValori.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// A table longer than this would be no use to read and a burden to hold.
constexpr std::int64_t righeMassime = 10'000'000;

} // namespace

RispostaSottocomando ComandoTabella(const OpzioniSottocomando& opzioni) {
    RichiediValoriDopoTraffico(opzioni, 0, "");
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const DistribuzionePoisson d(g.media);
    const std::int64_t massimo = DistribuzionePoisson::massimoK - 1;
    const std::int64_t da = opzioni.da ? LeggiNumeroArrivi(*opzioni.da, "--da", massimo) : 0;
    // The default end is raised to da when the start lies beyond it: if the default were 30, --da
    // 500 alone would give the single row 500 instead of an error.
    const std::int64_t a = opzioni.a ? LeggiNumeroArrivi(*opzioni.a, "--a", massimo)
                                     : std::max(da, FineTabellaPredefinita(d));
    if (a < da) {
        throw ErroreConversione("--a (" + std::to_string(a) + ") deve essere almeno --da (" +
                                std::to_string(da) + ")");
    }
    // The difference is one less than the number of rows, so >= lets exactly righeMassime through:
    // 0 to 9999999 passes, 0 to 10000000 does not.
    if (a - da >= righeMassime) {
        throw ErroreConversione("la tabella avrebbe " + std::to_string(a - da + 1) +
                                " righe: al massimo " + std::to_string(righeMassime));
    }
    const std::vector<RigaTabella> tabella = Tabella(d, da, a);

    RispostaSottocomando risposta;
    // A long table is only built in the form asked for: the other would double its time.
    if (opzioni.json) {
        auto& documento = risposta.documento;
        documento = DocumentoSottocomando("tabella");
        documento["grandezze"] = JsonGrandezze(g);
        // Lets a reader of the JSON spot probabilities below the smallest normal double, which
        // carry fewer significant digits.
        documento["minimo_normale"] = DBL_MIN;
        auto& righeJson = documento["righe"] = DocumentoJson::array();
        for (const auto& riga : tabella) {
            righeJson.push_back({{"k", riga.k},
                                 {"p", riga.probabilita},
                                 {"cumulata", riga.cumulata},
                                 {"coda", riga.coda}});
        }
        return risposta;
    }

    auto& righe = risposta.righe;
    // The traffic lines are left out here, so that the header is the first line and the output
    // stays plain CSV.
    if (opzioni.csv) {
        righe.emplace_back("k,p,cumulata,coda");
        for (const auto& riga : tabella) {
            righe.emplace_back(std::to_string(riga.k) + "," + ScriviEsatto(riga.probabilita) + "," +
                               ScriviEsatto(riga.cumulata) + "," + ScriviEsatto(riga.coda));
        }
        return risposta;
    }
    // The heading goes in as the first row, so the widths below allow for it too.
    std::vector<std::array<std::string, 4>> celle{{"k", "P(N = k)", "P(N <= k)", "P(N > k)"}};
    for (const auto& riga : tabella) {
        celle.push_back({std::to_string(riga.k), ScriviProbabilita(riga.probabilita),
                         ScriviProbabilita(riga.cumulata), ScriviProbabilita(riga.coda)});
    }
    std::array<std::size_t, 4> larghezze{};
    for (const auto& riga : celle) {
        for (std::size_t c = 0; c < riga.size(); ++c) {
            larghezze[c] = std::max(larghezze[c], riga[c].size());
        }
    }
    righe = RigheGrandezze(g);
    righe.emplace_back("");
    for (const auto& riga : celle) {
        std::string testo;
        for (std::size_t c = 0; c < riga.size(); ++c) {
            // Left padding aligns the cells on the right; every column but the first also gets two
            // spaces of separation.
            testo += std::string(larghezze[c] - riga[c].size() + (c == 0 ? 0 : 2), ' ') + riga[c];
        }
        righe.emplace_back(std::move(testo));
    }
    return risposta;
}

} // namespace vantrelo
