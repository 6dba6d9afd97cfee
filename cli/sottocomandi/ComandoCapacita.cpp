/*
 * Answers the capacity question: reads the traffic and the accepted risk, has CercaCapacita look
 * for the smallest k whose tail P(N > k) stays within that risk, and reports it both as text lines
 * and as a JSON document. The text is built first, because the document's steps are copied from
 * it.
 */
#include "sottocomandi/ComandoCapacita.h"

#include "poisson/DistribuzionePoisson.h"
#include "poisson/NumeriDecimali.h"
#include "poisson/RicerchePoisson.h"
#include "sottocomandi/LetturaValori.h"
#include "sottocomandi/PassiRicerca.h"

#include <string>
#include <vector>

namespace vantrelo {

RispostaSottocomando ComandoCapacita(const OpzioniSottocomando& opzioni) {
    RichiediValori(opzioni, 3, "ARRIVI INTERVALLO RISCHIO");
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const double rischio = LeggiRischio(opzioni.valori[2]);
    const DistribuzionePoisson d(g.media);
    const Capacita capacita = CercaCapacita(d, rischio);

    RispostaSottocomando risposta;
    auto& righe = risposta.righe;
    righe = RigheGrandezze(g);
    righe.emplace_back("RISCHIO\t= " + ScriviEsatto(rischio));
    righe.emplace_back("");
    righe.emplace_back("Ricerca del minimo k con P(N > k) <= RISCHIO (passi raddoppiati, poi "
                       "bisezione sulla coda esatta):");
    for (const auto& passo : capacita.passi) {
        righe.emplace_back(RigaPassoRicerca("k", passo, rischio, "P(N > k)", true));
    }
    righe.emplace_back("");
    const std::string k = std::to_string(capacita.k);
    righe.emplace_back("P(N > " + k + ")\t" + UgualeProbabilita(capacita.coda) + " <= RISCHIO");
    // With k = 0 there is no smaller value to hold against the risk, so the line proving that k -
    // 1 fails is left out.
    if (capacita.k > 0) {
        righe.emplace_back("P(N > " + std::to_string(capacita.k - 1) +
                           ")\t= " + ScriviProbabilita(d.coda(capacita.k - 1)) + " > RISCHIO");
    }
    righe.emplace_back("Capacita': " + k);

    auto& documento = risposta.documento;
    documento = DocumentoSottocomando("capacita");
    documento["grandezze"] = JsonGrandezze(g);
    documento["rischio"] = rischio;
    // Leaves off the last line, which is the answer itself; that line must therefore stay the last
    // one added before this copy.
    documento["passaggi"] = std::vector<std::string>(righe.begin(), righe.end() - 1);
    documento["k"] = capacita.k;
    documento["coda"] = capacita.coda;
    return risposta;
}

} // namespace vantrelo
