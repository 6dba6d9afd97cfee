/*
 * Finds the largest mean m for which more than K arrivals have probability at most RISCHIO, then
 * turns it into a rate. CercaCarico works on K and RISCHIO alone; the interval enters only
 * afterwards, to give lambda = m / t and the minutes between arrivals. As in the search for k,
 * `confronto` says which tail was compared and shapes the labels. --dato changes only the closing
 * sentence, while the JSON has both forms of the load.
 */
#include "sottocomandi/poisson/ComandoCarico.h"

#include "comune/Errori.h"
#include "lettura/LetturaNumero.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/RicerchePoisson.h"
#include "sottocomandi/poisson/GrandezzeTraffico.h"
#include "sottocomandi/poisson/LetturaValori.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/righe/PassiRicerca.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrelo {

RispostaSottocomando ComandoCarico(const OpzioniSottocomando& opzioni) {
    // The count is checked before anything indexes `valori`.
    RichiediValori(opzioni, 3, "INTERVALLO K RISCHIO");
    const bool minuti = DatoMinuti(opzioni);
    const double intervallo = LeggiIntervallo(opzioni.valori[0], true);
    // With t = 0, m = lambda * t is 0 for every lambda, so no largest load exists and m / ore
    // would divide by zero.
    if (intervallo == 0.0) {
        throw ErroreConversione("INTERVALLO: in un intervallo di 0 minuti non arriva nessuno a "
                                "ogni carico; serve un valore maggiore di zero");
    }
    const std::int64_t k = LeggiNumeroArrivi(opzioni.valori[1], "K", massimoKCarico);
    const double rischio = LeggiRischio(opzioni.valori[2]);
    // For 30 minutes, K = 8 and RISCHIO 0.01: ore is 0.5, m about 3.507, lambda about 7.015 an
    // hour, or an arrival every 8.55 minutes.
    const double ore = intervallo / 60.0;
    const Carico carico = CercaCarico(k, rischio);
    const double lambda = carico.media / ore;
    // An interval above zero can still be so short that m / ore overflows to infinity, for example
    // m = 3.5 over 1e-308 hours.
    if (!std::isfinite(lambda)) {
        throw ErroreConversione("INTERVALLO: '" + opzioni.valori[0] +
                                "' minuti e' troppo breve: il carico non sarebbe finito");
    }
    const double minutiTraArrivi = 60.0 / lambda;

    const ConfrontoRischio& confronto = carico.confronto;
    // This is the label of the compared tail, not its value.
    const std::string coda = CodaConfrontata(confronto, std::to_string(k));
    std::vector<std::string> passaggi{"x\t= " + ScriviValore(intervallo),
                                      "t\t= " + ScriviValore(ore), "K\t= " + std::to_string(k),
                                      "RISCHIO\t= " + ScriviEsatto(rischio)};
    if (confronto.inferiore) {
        passaggi.emplace_back("1 - RISCHIO\t= " + ScriviEsatto(confronto.soglia));
    }
    passaggi.emplace_back("");
    // P(N <= K) equals the incomplete gamma Q(K + 1, m) and P(N > K) equals P(K + 1, m), so the
    // function inverted depends on the tail compared.
    passaggi.emplace_back(std::string("Stima iniziale m = inversa di ") +
                          (confronto.inferiore ? "Q" : "P") +
                          "(K + 1, m)\t= " + ScriviEsatto(carico.stimaIniziale));
    passaggi.emplace_back("Ricerca del massimo m con " +
                          CondizioneRicerca(confronto, std::to_string(k)) +
                          " (dalla stima, passi di 1, 2, 4... double vicini, poi bisezione):");
    // m is a real number, unlike the k of capacita, hence `intero` false.
    const FormaPassi forma{.nome = "m", .intero = false, .misura = coda};
    std::vector<std::string> passi;
    // The steps are gathered in a list of their own because PassiAccorciati has to see them
    // together, without the lines before them.
    for (const auto& passo : carico.passi) {
        passi.push_back(
            RigaPasso(forma, passo.provato, passo.valore, Verdetto(confronto, passo.valore)));
    }
    for (auto& riga : PassiAccorciati(passi)) {
        passaggi.emplace_back(std::move(riga));
    }
    passaggi.emplace_back("");
    passaggi.emplace_back("m massimo\t= " + ScriviEsatto(carico.media));
    passaggi.emplace_back(coda + "\t= " + ScriviEsatto(carico.confrontata) +
                          Verdetto(confronto, carico.confrontata));
    passaggi.emplace_back("lambda = m / t\t= " + ScriviValore(lambda));
    passaggi.emplace_back("arrivi = 60 / lambda\t= " + ScriviValore(minutiTraArrivi));

    // Filled by hand, since lambda and m are results here and not values read from the options.
    GrandezzeTraffico g;
    g.minutiTraArrivi = minutiTraArrivi;
    g.lambda = lambda;
    g.minuti = intervallo;
    g.ore = ore;
    g.media = carico.media;
    RispostaSottocomando risposta = ApriRisposta("carico", JsonGrandezze(g), passaggi);
    risposta.righe.emplace_back(
        minuti ? "Carico massimo: un arrivo ogni " + ScriviValore(minutiTraArrivi) + " minuti (" +
                     ScriviValore(lambda) + " arrivi all'ora)"
               : "Carico massimo: " + ScriviValore(lambda) + " arrivi all'ora (un arrivo ogni " +
                     ScriviValore(minutiTraArrivi) + " minuti)");
    auto& documento = risposta.documento;
    documento["minuti"] = intervallo;
    documento["ore"] = ore;
    documento["k"] = k;
    documento["rischio"] = rischio;
    documento["m"] = carico.media;
    // Not `confrontata`, which is the lower tail when `confronto.inferiore` is set.
    documento["coda"] = carico.coda;
    SegnaSottoMinimoNormale(documento, {{carico.coda}});
    documento["lambda"] = lambda;
    documento["minuti_tra_arrivi"] = minutiTraArrivi;
    return risposta;
}

} // namespace vantrelo
