#include "sottocomandi/poisson/ComandoCapacita.h"

#include "lettura/LetturaNumero.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/RicerchePoisson.h"
#include "sottocomandi/poisson/LetturaValori.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/righe/PassiRicerca.h"

#include <string>
#include <vector>

namespace vantrelo {

RispostaSottocomando ComandoCapacita(const OpzioniSottocomando& opzioni) {
    RichiediValoriDopoTraffico(opzioni, 1, "RISCHIO");
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const double rischio = LeggiRischio(opzioni.valori.back());
    const DistribuzionePoisson d(g.media);
    const Capacita capacita = CercaCapacita(d, rischio);

    RispostaSottocomando risposta;
    auto& righe = risposta.righe;
    righe = RigheGrandezze(g);
    righe.emplace_back("RISCHIO\t= " + ScriviEsatto(rischio));
    const ConfrontoRischio& confronto = capacita.confronto;
    if (confronto.inferiore) {
        righe.emplace_back("1 - RISCHIO\t= " + ScriviEsatto(confronto.soglia));
    }
    righe.emplace_back("");
    righe.emplace_back("Stima iniziale k (Cornish-Fisher)\t= " +
                       std::to_string(capacita.stimaIniziale));
    righe.emplace_back("Ricerca del minimo k con " + CondizioneRicerca(confronto, "k") +
                       " (dalla stima, passi di 1, 2, 4..., poi bisezione sulla coda esatta):");
    // With no arrivals expected every tail is exact: 0 above k = 0.
    const bool esatta = g.media == 0.0;
    const std::string codaK = CodaConfrontata(confronto, "k");
    for (const auto& passo : capacita.passi) {
        righe.emplace_back(RigaPassoRicerca("k", passo, confronto, codaK, true, esatta));
    }
    righe.emplace_back("");
    const std::string k = std::to_string(capacita.k);
    righe.emplace_back(CodaConfrontata(confronto, k) + "\t" +
                       UgualeProbabilita(capacita.confrontata, esatta) +
                       Verdetto(confronto, capacita.confrontata));
    if (capacita.k > 0) {
        righe.emplace_back(CodaConfrontata(confronto, std::to_string(capacita.k - 1)) + "\t" +
                           UgualeProbabilita(capacita.precedente, esatta) +
                           Verdetto(confronto, capacita.precedente));
    }
    // Near 1, ten digits would round the upper tail to 1: it is written to its last digit.
    if (confronto.inferiore) {
        righe.emplace_back("P(N > " + k + ") = 1 - P(N <= " + k + ")\t" + "= " +
                           ScriviEsatto(capacita.coda));
    }
    righe.emplace_back("Capacita': " + k);

    auto& documento = risposta.documento;
    documento = DocumentoSottocomando("capacita");
    documento["grandezze"] = JsonGrandezze(g);
    documento["passaggi"] = std::vector<std::string>(righe.begin(), righe.end() - 1);
    documento["rischio"] = rischio;
    documento["k"] = capacita.k;
    documento["coda"] = capacita.coda;
    if (esatta) {
        documento["sotto_minimo_normale"] = false;
    } else {
        SegnaSottoMinimoNormale(documento, {capacita.coda});
    }
    return risposta;
}

} // namespace vantrelo
