/*
 * Finds the smallest k that arrivals exceed with probability at most RISCHIO, and tells the search
 * step by step. The values are read into a mean, CercaCapacita does the search, and the rest turns
 * its record into lines and JSON. The search may compare the upper tail with RISCHIO or the lower
 * tail with 1 - RISCHIO; `confronto` says which, and the labels and verdicts all take it from
 * there.
 */
#include "sottocomandi/poisson/ComandoCapacita.h"

#include "comune/SottoMinimoNormale.h"
#include "lettura/LetturaNumero.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/RicerchePoisson.h"
#include "sottocomandi/poisson/GrandezzeTraffico.h"
#include "sottocomandi/poisson/LetturaValori.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/righe/PassiRicerca.h"

#include <string>
#include <vector>

namespace vantrelo {

RispostaSottocomando ComandoCapacita(const OpzioniSottocomando& opzioni) {
    // Comes before the values are read: back() below needs a list that is not empty, and takes
    // RISCHIO as the last value, with or without ARRIVI INTERVALLO before it.
    RichiediValoriDopoTraffico(opzioni, 1, "RISCHIO");
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const double rischio = LeggiRischio(opzioni.valori.back());
    const DistribuzionePoisson d(g.media);
    // With m = 3 and RISCHIO 0.01, P(N > 7) is about 0.0119 and P(N > 8) about 0.0038, so k is 8.
    const Capacita capacita = CercaCapacita(d, rischio);

    std::vector<std::string> passaggi = RigheGrandezze(g);
    passaggi.emplace_back("RISCHIO\t= " + ScriviEsatto(rischio));
    const ConfrontoRischio& confronto = capacita.confronto;
    if (confronto.inferiore) {
        passaggi.emplace_back("1 - RISCHIO\t= " + ScriviEsatto(confronto.soglia));
    }
    passaggi.emplace_back("");
    passaggi.emplace_back("Stima iniziale k (Cornish-Fisher)\t= " +
                          std::to_string(capacita.stimaIniziale));
    passaggi.emplace_back("Ricerca del minimo k con " + CondizioneRicerca(confronto, "k") +
                          " (dalla stima, passi di 1, 2, 4..., poi bisezione sulla coda esatta):");
    // With no arrivals expected every tail is exact: 0 above k = 0.
    const bool esatta = g.media == 0.0;
    // `esatta` goes with every probability written below, to tell a true 0 from a value too small
    // for a double.
    const FormaPassi forma{
        .nome = "k", .misura = CodaConfrontata(confronto, "k"), .esatta = esatta};
    for (const auto& passo : capacita.passi) {
        passaggi.emplace_back(
            RigaPasso(forma, passo.provato, passo.valore, Verdetto(confronto, passo.valore)));
    }
    passaggi.emplace_back("");
    const std::string k = std::to_string(capacita.k);
    passaggi.emplace_back(CodaConfrontata(confronto, k) + "\t" +
                          UgualeProbabilita(capacita.confrontata, esatta) +
                          Verdetto(confronto, capacita.confrontata));
    // Shows that k is the minimum, by the comparison at k - 1. With k = 0 there is no smaller
    // value to show.
    if (capacita.k > 0) {
        passaggi.emplace_back(CodaConfrontata(confronto, std::to_string(capacita.k - 1)) + "\t" +
                              UgualeProbabilita(capacita.precedente, esatta) +
                              Verdetto(confronto, capacita.precedente));
    }
    // The search compared the lower tail, whose complement keeps none of the upper tail's
    // digits for a small mean: P(N > k) is computed as such, and written to its last digit
    // (ten digits would round it to 1 near 1, to 1e-12 at m = 1e-12).
    const double coda = confronto.inferiore ? d.coda(capacita.k) : capacita.coda;
    // Needed only after a lower tail comparison; otherwise the line for k above has already given
    // P(N > k).
    if (confronto.inferiore) {
        passaggi.emplace_back("P(N > " + k + ")\t" +
                              (SottoMinimoNormale(coda) ? UgualeProbabilita(coda, esatta)
                                                        : "= " + ScriviEsatto(coda)));
    }

    RispostaSottocomando risposta = ApriRisposta("capacita", JsonGrandezze(g), passaggi);
    risposta.righe.emplace_back("Capacita': " + k);
    auto& documento = risposta.documento;
    documento["rischio"] = rischio;
    documento["k"] = capacita.k;
    documento["coda"] = coda;
    SegnaSottoMinimoNormale(documento, {{coda, esatta}});
    return risposta;
}

} // namespace vantrelo
