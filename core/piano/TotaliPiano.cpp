/*
 * Accumulates the totals of a run of intervals and turns them into hours, weighted means and a
 * peak. Each call to aggiungi feeds exact running sums, and totali reads them without altering
 * them, so it can be asked for at any point. A mean is a sum of products divided by the sum of its
 * weights.
 */
#include "piano/TotaliPiano.h"

namespace vantrelo {
namespace {

constexpr double secondiOra = 3600.0;

// A weight sum of zero gives nullopt instead of a division by zero; the negated test also turns
// away a NaN.
std::optional<double> mediaPesata(const SommaEsatta& pesati, const SommaEsatta& pesi) {
    const double peso = pesi.valore();
    if (!(peso > 0.0)) {
        return std::nullopt;
    }
    return pesati.valore() / peso;
}

} // namespace

SommaTotali::SommaTotali(std::int64_t giorno, std::size_t primo, double durataIntervallo,
                         bool conRiduzione, bool livelloSuRisposte)
    : durataIntervallo_(durataIntervallo), conRiduzione_(conRiduzione),
      livelloSuRisposte_(livelloSuRisposte) {
    totali_.giorno = giorno;
    totali_.primo = primo;
    totali_.ultimo = primo;
}

void SommaTotali::aggiungi(std::size_t indice, double chiamate, std::int64_t operatori,
                           std::int64_t inTurno,
                           const std::optional<RispostaIntervallo>& risposta) {
    totali_.ultimo = indice;
    chiamate_.aggiungi(chiamate);
    operatori_ += operatori;
    inTurno_ += inTurno;
    // The strict comparison keeps the first of equal peaks, and leaves piccoIntervallo empty while
    // no interval needs an agent.
    if (operatori > totali_.piccoOperatori) {
        totali_.piccoOperatori = operatori;
        totali_.piccoIntervallo = indice;
    }
    if (!risposta) {
        return;
    }
    // The answered calls: all of them without abandonment.
    const double risposte =
        risposta->quotaRisposte == 1.0 ? chiamate : chiamate * risposta->quotaRisposte;
    risposte_.aggiungi(risposte);
    attesa_.aggiungiProdotto(risposte, risposta->attesaMedia);
    if (risposta->livelloServizio) {
        conLivello_ = true;
        const double peso = livelloSuRisposte_ ? risposte : chiamate;
        // These weights are summed apart, so that an interval without a service level does not
        // dilute the mean. With 100 calls and 0.9 of them answered, the weight is 90 or 100 by
        // livelloSuRisposte_.
        pesiLivello_.aggiungi(peso);
        livello_.aggiungiProdotto(peso, *risposta->livelloServizio);
    }
    if (risposta->abbandono) {
        conAbbandono_ = true;
        abbandono_.aggiungiProdotto(chiamate, *risposta->abbandono);
    }
}

TotaliPiano SommaTotali::totali() const {
    TotaliPiano t = totali_;
    t.chiamate = chiamate_.valore();
    // Whole sums of agents, exact as doubles up to 2^53: far beyond a million intervals of
    // ten million agents.
    t.oreOperatore = ProdottoDiviso(static_cast<double>(operatori_), durataIntervallo_, secondiOra);
    if (conRiduzione_) {
        t.oreInTurno = ProdottoDiviso(static_cast<double>(inTurno_), durataIntervallo_, secondiOra);
    }
    if (conLivello_) {
        t.livelloServizio = mediaPesata(livello_, pesiLivello_);
    }
    t.attesaMedia = mediaPesata(attesa_, risposte_);
    if (conAbbandono_) {
        t.abbandono = mediaPesata(abbandono_, chiamate_);
    }
    return t;
}

} // namespace vantrelo
