/*
 * Answers four questions on a Poisson count of arrivals: an event's probability, a table, the
 * smallest capacity for a risk and the largest load for one. Each command checks how many values
 * it got before indexing them, then converts them, computes, and fills a RispostaSottocomando,
 * whose righe are the text and whose documento is the JSON. Except in the table, the JSON's
 * passaggi are copied from righe, so the text must be finished first. The commands' own checks
 * throw before a response is begun.
 */
#include "sottocomandi/ComandiPoisson.h"

#include "poisson/DistribuzionePoisson.h"
#include "comune/Errori.h"
#include "poisson/EventoPoisson.h"
#include "sottocomandi/GrandezzeTraffico.h"
#include "poisson/NumeriDecimali.h"
#include "poisson/TabellaPoisson.h"
#include "sottocomandi/LetturaValori.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace vantrelo {
namespace {

// Terms shown at each end of a long sum.
constexpr std::int64_t terminiAiLati = 5;
// Search steps shown at each end of a long search.
constexpr std::size_t passiAiLati = 4;
// A table longer than this would be no use to read and a burden to hold.
constexpr std::int64_t righeMassime = 10'000'000;

// Wants exactly numero values: one too many is refused like one too few. Its callers then index
// valori without a further check.
void richiediValori(const OpzioniSottocomando& opzioni, std::size_t numero,
                    const std::string& nomi) {
    if (opzioni.valori.size() != numero) {
        throw ErroreUsoSottocomando("servono " + std::to_string(numero) + " valori, " + nomi +
                                    "; ne sono stati dati " +
                                    std::to_string(opzioni.valori.size()));
    }
}

// Reads the first two values unchecked, so the caller must have made sure that they are there.
GrandezzeTraffico grandezze(const OpzioniSottocomando& opzioni) {
    return LeggiGrandezze(opzioni.valori[0], opzioni.valori[1], DatoMinuti(opzioni));
}

std::string termine(const DistribuzionePoisson& d, std::int64_t i) {
    return "P(N = " + std::to_string(i) + ")\t" + UgualeProbabilita(d.probabilita(i));
}

// The terms of the event, those a reader can follow: all of a short sum, the first and the
// last few of a long one, the first few of an endless one.
std::vector<std::string> righeTermini(const DistribuzionePoisson& d, const EventoPoisson& e) {
    std::vector<std::string> righe;
    const std::int64_t primo = e.primo();
    const auto ultimo = e.ultimo();
    // An endless event has no ultimo and shows five terms from primo: 3 to 7 when primo is 3. For
    // the others, min stops a short event at its own end.
    const std::int64_t fineInizio =
        ultimo ? std::min(*ultimo, primo + terminiAiLati - 1) : primo + terminiAiLati - 1;
    // Eleven terms still count as short, since the line of dots would stand for just one. An empty
    // event, with ultimo below primo, is short too, and the loop then adds nothing.
    const bool tutti = ultimo && *ultimo - primo + 1 <= 2 * terminiAiLati + 1;
    for (std::int64_t i = primo; i <= (tutti ? *ultimo : fineInizio); ++i) {
        righe.emplace_back(termine(d, i));
    }
    if (!ultimo) {
        righe.emplace_back("... e infiniti altri termini, sommati nella coda superiore");
    } else if (!tutti) {
        // From 0 to 11 there are 12 terms: 0 to 4 are written, 12 - 10 = 2 are omitted and 7 to 11
        // follow. At least 12 terms reach this branch, so the two ends cannot overlap.
        const std::int64_t omessi = *ultimo - primo + 1 - 2 * terminiAiLati;
        righe.emplace_back("... " + std::to_string(omessi) + " termini omessi ...");
        for (std::int64_t i = *ultimo - terminiAiLati + 1; i <= *ultimo; ++i) {
            righe.emplace_back(termine(d, i));
        }
    }
    return righe;
}

DocumentoJson inizioDocumento(const char* sottocomando) {
    DocumentoJson documento;
    documento["esito"] = "risultato";
    documento["sottocomando"] = sottocomando;
    return documento;
}

// provato is a double even when a count is sought, hence the cast when intero is set. The verdict
// compares the unrounded coda, so it holds even where the printed digits look the same as RISCHIO;
// a tail equal to RISCHIO passes.
std::string rigaPasso(const char* nome, const PassoRicerca& passo, double rischio,
                      const std::string& coda, bool intero) {
    return std::string(nome) + " = " +
           (intero ? std::to_string(static_cast<std::int64_t>(passo.provato))
                   : ScriviEsatto(passo.provato)) +
           "\t" + coda + " " +
           (intero ? UgualeProbabilita(passo.coda) : "= " + ScriviEsatto(passo.coda)) +
           (passo.coda <= rischio ? " <= RISCHIO" : " > RISCHIO");
}

} // namespace

RispostaSottocomando ComandoProbabilita(const OpzioniSottocomando& opzioni) {
    // Two values for the traffic and at least FORMA and K for the event; a K2 is not checked for
    // here.
    if (opzioni.valori.size() < 4) {
        throw ErroreUsoSottocomando("servono ARRIVI INTERVALLO FORMA K (e K2 per tra); ne sono "
                                    "stati dati " +
                                    std::to_string(opzioni.valori.size()));
    }
    const EventoPoisson evento = LeggiEvento(opzioni.valori, 2);
    const GrandezzeTraffico g = grandezze(opzioni);
    const DistribuzionePoisson d(g.media);
    const double p = Probabilita(d, evento);
    // An event no N can meet has probability 0 exactly, not a value too small to show.
    const auto ultimo = evento.ultimo();
    // Either the event's range is empty, or the mean is 0: N is then surely 0, and an event
    // without 0, such as N > 0, cannot happen.
    const bool nulla =
        (ultimo && *ultimo < evento.primo()) || (g.media == 0.0 && !evento.contiene(0));

    RispostaSottocomando risposta;
    auto& righe = risposta.righe;
    righe = RigheGrandezze(g);
    righe.emplace_back("");
    righe.emplace_back("Evento\t= " + evento.simbolo() + " (" + evento.descrizione() + ")");
    for (auto& riga : righeTermini(d, evento)) {
        righe.emplace_back(std::move(riga));
    }
    righe.emplace_back("Calcolo\t= " + evento.metodo());
    righe.emplace_back("");
    righe.emplace_back("P(" + evento.simbolo() + ")\t" + (nulla ? "= 0" : UgualeProbabilita(p)));
    righe.emplace_back("Probabilita' [%]: " + (nulla ? "0" : ScriviProbabilitaPercento(p)));

    auto& documento = risposta.documento;
    documento = inizioDocumento("probabilita");
    documento["grandezze"] = JsonGrandezze(g);
    documento["evento"] = evento.simbolo();
    // Leaves out the last line, the percentage, so it must come after the last line is added.
    documento["passaggi"] = std::vector<std::string>(righe.begin(), righe.end() - 1);
    documento["probabilita"] = p;
    // An exact 0 has lost no digits, so nulla keeps it from being marked.
    documento["sotto_minimo_normale"] = !nulla && sottoMinimoNormale(p);
    return risposta;
}

RispostaSottocomando ComandoTabella(const OpzioniSottocomando& opzioni) {
    richiediValori(opzioni, 2, "ARRIVI INTERVALLO");
    const GrandezzeTraffico g = grandezze(opzioni);
    const DistribuzionePoisson d(g.media);
    const std::int64_t massimo = DistribuzionePoisson::kMassimo - 1;
    const std::int64_t da = opzioni.da ? LeggiNumeroArrivi(*opzioni.da, "--da", massimo) : 0;
    // Without --a the table ends at the default or at --da, whichever is higher: --da 50 with a
    // default end of 20 gives the one row 50, not an error.
    const std::int64_t a = opzioni.a ? LeggiNumeroArrivi(*opzioni.a, "--a", massimo)
                                     : std::max(da, FineTabellaPredefinita(d));
    if (a < da) {
        throw ErroreConversione("--a (" + std::to_string(a) + ") deve essere almeno --da (" +
                                std::to_string(da) + ")");
    }
    // Both ends count: 0 to 9,999,999 is ten million rows and passes, 0 to 10,000,000 does not.
    // The test must precede Tabella, which builds the rows.
    if (a - da >= righeMassime) {
        throw ErroreConversione("la tabella avrebbe " + std::to_string(a - da + 1) +
                                " righe: al massimo " + std::to_string(righeMassime));
    }
    const std::vector<RigaTabella> tabella = Tabella(d, da, a);

    RispostaSottocomando risposta;
    // A long table is only built in the form asked for: the other would double its time.
    if (opzioni.json) {
        // json wins when csv is set as well, and righe stays empty.
        auto& documento = risposta.documento;
        documento = inizioDocumento("tabella");
        documento["grandezze"] = JsonGrandezze(g);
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
    // The traffic lines are left out here, so that nothing but the header and the rows is in the
    // CSV.
    if (opzioni.csv) {
        righe.emplace_back("k,p,cumulata,coda");
        for (const auto& riga : tabella) {
            righe.emplace_back(std::to_string(riga.k) + "," + ScriviEsatto(riga.probabilita) + "," +
                               ScriviEsatto(riga.cumulata) + "," + ScriviEsatto(riga.coda));
        }
        return risposta;
    }
    std::vector<std::array<std::string, 4>> celle{{"k", "P(N = k)", "P(N <= k)", "P(N > k)"}};
    for (const auto& riga : tabella) {
        celle.push_back({std::to_string(riga.k), ScriviProbabilita(riga.probabilita),
                         ScriviProbabilita(riga.cumulata), ScriviProbabilita(riga.coda)});
    }
    // The headings are the first row of celle, so they count in the widths too.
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
            // Aligns to the right, with two spaces between columns: past the first column, 3
            // characters in a width of 8 get 5 + 2 = 7 spaces. The subtraction cannot wrap, as the
            // width is the largest size in its column.
            testo += std::string(larghezze[c] - riga[c].size() + (c == 0 ? 0 : 2), ' ') + riga[c];
        }
        righe.emplace_back(std::move(testo));
    }
    return risposta;
}

RispostaSottocomando ComandoCapacita(const OpzioniSottocomando& opzioni) {
    richiediValori(opzioni, 3, "ARRIVI INTERVALLO RISCHIO");
    const GrandezzeTraffico g = grandezze(opzioni);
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
        righe.emplace_back(rigaPasso("k", passo, rischio, "P(N > k)", true));
    }
    righe.emplace_back("");
    const std::string k = std::to_string(capacita.k);
    righe.emplace_back("P(N > " + k + ")\t" + UgualeProbabilita(capacita.coda) + " <= RISCHIO");
    // The tail at k - 1 shows that k is the smallest: with m = 2 and RISCHIO 0.05, P(N > 5) is
    // about 0.017 and P(N > 4) about 0.053, so k is 5. At k = 0 there is no smaller count to show.
    if (capacita.k > 0) {
        righe.emplace_back("P(N > " + std::to_string(capacita.k - 1) +
                           ")\t= " + ScriviProbabilita(d.coda(capacita.k - 1)) + " > RISCHIO");
    }
    righe.emplace_back("Capacita': " + k);

    auto& documento = risposta.documento;
    documento = inizioDocumento("capacita");
    documento["grandezze"] = JsonGrandezze(g);
    documento["rischio"] = rischio;
    documento["passaggi"] = std::vector<std::string>(righe.begin(), righe.end() - 1);
    documento["k"] = capacita.k;
    documento["coda"] = capacita.coda;
    return risposta;
}

RispostaSottocomando ComandoCarico(const OpzioniSottocomando& opzioni) {
    richiediValori(opzioni, 3, "INTERVALLO K RISCHIO");
    const bool minuti = DatoMinuti(opzioni);
    const double intervallo = LeggiIntervallo(opzioni.valori[0]);
    // The hours divide the load below, so a zero interval has to stop here.
    if (intervallo == 0.0) {
        throw ErroreConversione("INTERVALLO: in un intervallo di 0 minuti non arriva nessuno a "
                                "ogni carico; serve un valore maggiore di zero");
    }
    const std::int64_t k = LeggiNumeroArrivi(opzioni.valori[1], "K", kCaricoMassimo);
    const double rischio = LeggiRischio(opzioni.valori[2]);
    const double ore = intervallo / 60.0;
    const Carico carico = CercaCarico(k, rischio);
    // 30 minutes are 0.5 hours, so m = 2 gives 4 arrivals an hour, or one every 15 minutes.
    const double lambda = carico.media / ore;
    // A tiny interval overflows the division: 1e-307 minutes with m = 2 would be more than 1e309
    // arrivals an hour. Hours that underflowed to 0 are caught as well.
    if (!std::isfinite(lambda)) {
        throw ErroreConversione("INTERVALLO: '" + opzioni.valori[0] +
                                "' minuti e' troppo breve: il carico non sarebbe finito");
    }
    const double minutiTraArrivi = 60.0 / lambda;

    RispostaSottocomando risposta;
    auto& righe = risposta.righe;
    const std::string coda = "P(N > " + std::to_string(k) + ")";
    righe = {"x\t= " + ScriviValore(intervallo), "t\t= " + ScriviValore(ore),
             "K\t= " + std::to_string(k), "RISCHIO\t= " + ScriviEsatto(rischio), ""};
    righe.emplace_back("Stima iniziale m = inversa di P(K + 1, m)\t= " +
                       ScriviEsatto(carico.stimaIniziale));
    righe.emplace_back("Ricerca del massimo m con " + coda +
                       " <= RISCHIO (bisezione fra i double vicini):");
    std::vector<std::string> passi;
    for (const auto& passo : carico.passi) {
        passi.push_back(rigaPasso("m", passo, rischio, coda, false));
    }
    // Only the ends of a long search are kept, in the JSON's passaggi too, since they are copied
    // from righe.
    for (auto& riga : RigheAccorciate(passi, passiAiLati, passiAiLati, "passi")) {
        righe.emplace_back(std::move(riga));
    }
    righe.emplace_back("");
    righe.emplace_back("m massimo\t= " + ScriviEsatto(carico.media));
    righe.emplace_back(coda + "\t= " + ScriviEsatto(carico.coda) + " <= RISCHIO");
    righe.emplace_back("lambda = m / t\t= " + ScriviValore(lambda));
    righe.emplace_back("arrivi = 60 / lambda\t= " + ScriviValore(minutiTraArrivi));
    // minuti changes only which unit leads; both numbers are the same either way.
    righe.emplace_back(minuti ? "Carico massimo: un arrivo ogni " + ScriviValore(minutiTraArrivi) +
                                    " minuti (" + ScriviValore(lambda) + " arrivi all'ora)"
                              : "Carico massimo: " + ScriviValore(lambda) +
                                    " arrivi all'ora (un arrivo ogni " +
                                    ScriviValore(minutiTraArrivi) + " minuti)");

    auto& documento = risposta.documento;
    documento = inizioDocumento("carico");
    documento["minuti"] = intervallo;
    documento["ore"] = ore;
    documento["k"] = k;
    documento["rischio"] = rischio;
    documento["passaggi"] = std::vector<std::string>(righe.begin(), righe.end() - 1);
    documento["m"] = carico.media;
    documento["coda"] = carico.coda;
    documento["lambda"] = lambda;
    documento["minuti_tra_arrivi"] = minutiTraArrivi;
    return risposta;
}

} // namespace vantrelo
