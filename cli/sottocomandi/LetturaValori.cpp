/*
 * Gives a meaning to the values that the option reader left as texts, for the commands that share
 * them. A wrong count or an unknown word is raised as a fault of form, a bad number as a fault of
 * value, and the two lead to different exit statuses. Commands check the count first, since the
 * functions here index the list directly.
 */
#include "sottocomandi/LetturaValori.h"

#include "comune/Errori.h"
#include "sottocomandi/GrandezzeTraffico.h"

namespace vantrelo {

bool DatoMinuti(const OpzioniSottocomando& opzioni) {
    const auto minuti = LeggiDatoMinuti(opzioni.dato);
    if (!minuti) {
        throw ErroreUsoSottocomando("valore non valido per --dato: '" + *opzioni.dato +
                                    "' (serve \"minuti\" o \"lambda\")");
    }
    return *minuti;
}

// `valori[da]` must exist: the count is checked only after FORMA is read, because FORMA decides
// how many values must follow.
EventoPoisson LeggiEvento(const std::vector<std::string>& valori, std::size_t da) {
    const auto forma = LeggiFormaEvento(valori[da]);
    if (!forma) {
        throw ErroreUsoSottocomando("FORMA non valida: '" + valori[da] +
                                    "' (serve =, <, <=, >, >=, tra o uguali, minori, al-piu, "
                                    "maggiori, almeno)");
    }
    // With `da` at 2, "tra" wants 5 values in all and the other forms 4. The check also makes the
    // indexes below valid.
    const std::size_t attesi = da + (*forma == FormaEvento::tra ? 3 : 2);
    if (valori.size() != attesi) {
        throw ErroreUsoSottocomando(std::string(*forma == FormaEvento::tra
                                                    ? "la forma tra vuole K e K2"
                                                    : "questa forma vuole un solo K") +
                                    "; i valori dati sono " + std::to_string(valori.size()));
    }
    EventoPoisson evento;
    evento.forma = *forma;
    evento.k = LeggiNumeroArrivi(valori[da + 1], "K", DistribuzionePoisson::massimoK - 1);
    if (*forma == FormaEvento::tra) {
        evento.k2 = LeggiNumeroArrivi(valori[da + 2], "K2", DistribuzionePoisson::massimoK - 1);
        // K2 equal to K is allowed and leaves a single count.
        if (evento.k2 < evento.k) {
            throw ErroreConversione("K2 (" + valori[da + 2] + ") deve essere almeno K (" +
                                    valori[da + 1] + ")");
        }
    }
    return evento;
}

void RichiediValori(const OpzioniSottocomando& opzioni, std::size_t numero,
                    const std::string& nomi) {
    if (opzioni.valori.size() != numero) {
        throw ErroreUsoSottocomando("servono " + std::to_string(numero) + " valori, " + nomi +
                                    "; ne sono stati dati " +
                                    std::to_string(opzioni.valori.size()));
    }
}

// Needs at least two values. --dato is read before the call, so a wrong word there is reported
// ahead of a wrong number.
GrandezzeTraffico GrandezzeDi(const OpzioniSottocomando& opzioni) {
    return LeggiGrandezze(opzioni.valori[0], opzioni.valori[1], DatoMinuti(opzioni));
}

} // namespace vantrelo
