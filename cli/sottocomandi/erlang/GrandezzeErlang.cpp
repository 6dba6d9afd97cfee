/*
 * Turns the offered traffic, and what is worked out from it, into tab-separated step lines and
 * matching JSON fields. RigheTraffico and JsonTraffico write only the optional values that are
 * present. For a traffic that was found rather than given, ArriviDelTraffico must run first,
 * because it refuses a rate too large to write, and AggiungiArrivi then writes its result.
 * AggiungiTurno adds the staff on shift to the same lines and JSON, and to the closing answer as
 * well.
 */
#include "sottocomandi/erlang/GrandezzeErlang.h"

#include "comune/Errori.h"
#include "erlang/Organico.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <cmath>

namespace vantrelo {

std::vector<std::string> RigheTraffico(const TrafficoOfferto& offerto) {
    std::vector<std::string> righe;
    // arriviOra stands for both arrival figures: minutiTraArrivi is read without a check of its
    // own, so whoever fills a TrafficoOfferto must set the two together, as LeggiTrafficoOfferto
    // does.
    if (offerto.arriviOra) {
        righe.emplace_back("arrivi\t= " + ScriviValore(*offerto.minutiTraArrivi));
        righe.emplace_back("lambda\t= " + ScriviValore(*offerto.arriviOra));
    }
    if (offerto.durataSecondi) {
        righe.emplace_back("durata media\t= " + ScriviSecondi(*offerto.durataSecondi));
    }
    // The label tells where A came from: the formula when there are arrivals, a bare A when the
    // traffic was typed.
    if (offerto.erlang) {
        righe.emplace_back(
            (offerto.arriviOra ? "A = lambda * durata / 3600\t= " : std::string("A\t= ")) +
            ScriviValore(*offerto.erlang) + " Erlang");
    }
    return righe;
}

DocumentoJson JsonTraffico(const TrafficoOfferto& offerto) {
    DocumentoJson documento = DocumentoJson::object();
    if (offerto.erlang) {
        documento["traffico"] = *offerto.erlang;
    }
    if (offerto.arriviOra) {
        documento["arrivi_ora"] = *offerto.arriviOra;
        documento["minuti_tra_arrivi"] = *offerto.minutiTraArrivi;
    }
    if (offerto.durataSecondi) {
        documento["durata_media_secondi"] = *offerto.durataSecondi;
    }
    return documento;
}

// Both arguments must be above zero, since each ends up in a divisor. For example, 2 Erlang at 180
// s a call give 2 * 3600 / 180 = 40 arrivals an hour, and 60 / 40 = 1.5 minutes between two.
ArriviTrovati ArriviDelTraffico(double traffico, double durataSecondi) {
    ArriviTrovati arrivi;
    arrivi.arriviOra = traffico * 3600.0 / durataSecondi;
    // A holding time of a few hundred powers of ten below a second gives more arrivals than a
    // double holds: no figure to show.
    if (!std::isfinite(arrivi.arriviOra)) {
        throw ErroreConversione("--durata-media: con " + ScriviSecondi(durataSecondi) + " e " +
                                ScriviValore(traffico) +
                                " Erlang gli arrivi all'ora sarebbero piu' di quanti se ne "
                                "possano scrivere; serve una durata media piu' lunga");
    }
    arrivi.minutiTraArrivi = 60.0 / arrivi.arriviOra;
    return arrivi;
}

void AggiungiArrivi(const ArriviTrovati& arrivi, std::vector<std::string>& righe,
                    DocumentoJson& documento) {
    righe.emplace_back("lambda = A * 3600 / durata\t= " + ScriviValore(arrivi.arriviOra) +
                       " arrivi all'ora");
    righe.emplace_back("arrivi = 60 / lambda\t= " + ScriviValore(arrivi.minutiTraArrivi) +
                       " minuti");
    documento["arrivi_ora"] = arrivi.arriviOra;
    documento["minuti_tra_arrivi"] = arrivi.minutiTraArrivi;
}

void AggiungiTurno(const std::optional<double>& riduzione, std::int64_t operatori,
                   std::vector<std::string>& righe, DocumentoJson& documento, std::string& ultima) {
    if (!riduzione) {
        return;
    }
    // S < 1, so some staff is enough, but near 1 it may be more than an int64 counts.
    const auto personale = PersonaleConAssenze(operatori, *riduzione);
    if (!personale) {
        throw ErroreConversione("--riduzione: con S = " + ScriviEsatto(*riduzione) + " e " +
                                std::to_string(operatori) +
                                " operatori, gli operatori in turno sarebbero piu' di quanti se "
                                "ne possano contare; serve una riduzione minore");
    }
    const std::int64_t inTurno = *personale;
    righe.emplace_back("operatori in turno = minimo M con M (1 - S) >= N\t= " +
                       std::to_string(inTurno));
    documento["operatori_in_turno"] = inTurno;
    // Appended, not assigned: the caller must have written the answer for N into ultima before
    // this call.
    ultima += " (" + std::to_string(inTurno) + " in turno)";
}

} // namespace vantrelo
