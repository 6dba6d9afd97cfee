#include "sottocomandi/poisson/ComandoProbabilita.h"

#include "poisson/DistribuzionePoisson.h"
#include "poisson/EventoPoisson.h"
#include "sottocomandi/poisson/GrandezzeTraffico.h"
#include "sottocomandi/poisson/LetturaValori.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// Terms shown at each end of a long sum.
constexpr std::int64_t terminiAiLati = 5;

// With no arrivals expected every term is exact: 1 for N = 0, 0 for the others.
std::string termine(const DistribuzionePoisson& d, std::int64_t i) {
    return "P(N = " + std::to_string(i) + ")\t" +
           UgualeProbabilita(d.probabilita(i), d.media() == 0.0);
}

// The terms of the event, those a reader can follow: all of a short sum, the first and the
// last few of a long one, the first few of an endless one.
std::vector<std::string> righeTermini(const DistribuzionePoisson& d, const EventoPoisson& e) {
    std::vector<std::string> righe;
    const std::int64_t primo = e.primo();
    const auto ultimo = e.ultimo();
    const std::int64_t fineInizio =
        ultimo ? std::min(*ultimo, primo + terminiAiLati - 1) : primo + terminiAiLati - 1;
    const bool tutti = ultimo && *ultimo - primo + 1 <= 2 * terminiAiLati + 1;
    for (std::int64_t i = primo; i <= (tutti ? *ultimo : fineInizio); ++i) {
        righe.emplace_back(termine(d, i));
    }
    if (!ultimo) {
        righe.emplace_back("... e infiniti altri termini, sommati nella coda superiore");
    } else if (!tutti) {
        const std::int64_t omessi = *ultimo - primo + 1 - 2 * terminiAiLati;
        righe.emplace_back("... " + std::to_string(omessi) + " termini omessi ...");
        for (std::int64_t i = *ultimo - terminiAiLati + 1; i <= *ultimo; ++i) {
            righe.emplace_back(termine(d, i));
        }
    }
    return righe;
}

} // namespace

RispostaSottocomando ComandoProbabilita(const OpzioniSottocomando& opzioni) {
    const std::size_t inizio = InizioDopoTraffico(opzioni, 2);
    if (opzioni.valori.size() < inizio + 2) {
        throw ErroreUsoSottocomando(std::string(inizio == 0 ? "con --media M servono FORMA K"
                                                            : "servono ARRIVI INTERVALLO FORMA K") +
                                    " (e K2 per tra); ne sono stati dati " +
                                    std::to_string(opzioni.valori.size()));
    }
    const EventoPoisson evento = LeggiEvento(opzioni.valori, inizio);
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const DistribuzionePoisson d(g.media);
    const auto [p, metodo] = CalcolaProbabilita(d, evento);
    // An event no N can meet has probability 0 exactly, not a value too small to show.
    const auto ultimo = evento.ultimo();
    const bool nulla =
        (ultimo && *ultimo < evento.primo()) || (g.media == 0.0 && !evento.contiene(0));

    std::vector<std::string> passaggi = RigheGrandezze(g);
    passaggi.emplace_back("");
    passaggi.emplace_back("Evento\t= " + evento.simbolo() + " (" + evento.descrizione() + ")");
    for (auto& riga : righeTermini(d, evento)) {
        passaggi.emplace_back(std::move(riga));
    }
    passaggi.emplace_back("Calcolo\t= " + evento.metodo(metodo));
    passaggi.emplace_back("");
    passaggi.emplace_back("P(" + evento.simbolo() + ")\t" + (nulla ? "= 0" : UgualeProbabilita(p)));

    RispostaSottocomando risposta = ApriRisposta("probabilita", JsonGrandezze(g), passaggi);
    risposta.righe.emplace_back("Probabilita' [%]: " +
                                (nulla ? "0" : ScriviProbabilitaPercento(p)));
    auto& documento = risposta.documento;
    documento["evento"] = evento.simbolo();
    documento["probabilita"] = p;
    SegnaSottoMinimoNormale(documento, {{p, nulla}});
    return risposta;
}

} // namespace vantrelo
