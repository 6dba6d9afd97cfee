/*
 * Picks the first and last k of the table, builds the writer for the format asked, and hands back
 * a response that holds only a callback. No row is computed before the callback runs, so faults in
 * the options, values and limits are thrown before it can write anything. The limits come from
 * --da and --a or, for either one left out, from the distribution itself. The count of values must
 * be checked before GrandezzeDi, which reads the first two by index.
 */
#include "sottocomandi/poisson/ComandoTabella.h"

#include "comune/Errori.h"
#include "lettura/LetturaNumero.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/TabellaPoisson.h"
#include "sottocomandi/poisson/GrandezzeTraffico.h"
#include "sottocomandi/poisson/LetturaValori.h"
#include "uscita/tabelle/ScrittoreTabellaCsv.h"
#include "uscita/tabelle/ScrittoreTabellaJson.h"
#include "uscita/tabelle/ScrittoreTabellaTesto.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// Rows stream, so memory sets no bound; past ten million rows (about 900 MB of text) a table
// is of no use to read, and more likely a slip of --a.
constexpr std::int64_t righeMassime = 10'000'000;

// These two texts only describe the default limits, which InizioTabellaPredefinito and
// FineTabellaPredefinita work out. A threshold changed there must be changed here too, or the
// explanations and the error below will be wrong.
const std::string condizioneInizio = "il primo k con P(N <= k) >= 1e-12";
const std::string condizioneFine = "il primo k con P(N > k) < 1e-12";

struct Estremi {
    std::int64_t da = 0;
    std::int64_t a = 0;
    std::vector<std::string> righe; // where the table starts and ends, and why
};

std::string rigaK(const std::string& nome, std::int64_t k, const std::string& perche) {
    return nome + "\t= k = " + std::to_string(k) + ", " + perche;
}

// On return da <= a holds, so the table has at least one row.
Estremi estremi(const OpzioniSottocomando& opzioni, const DistribuzionePoisson& d) {
    const std::int64_t massimo = DistribuzionePoisson::massimoK - 1;
    Estremi e;
    if (opzioni.valore(Opzione::da)) {
        e.da = LeggiNumeroArrivi(*opzioni.valore(Opzione::da), NomeOpzione(Opzione::da), massimo);
        e.righe.push_back(rigaK("Prima riga", e.da, "da --da"));
    } else {
        e.da = InizioTabellaPredefinito(d);
        e.righe.push_back(rigaK("Prima riga", e.da, condizioneInizio));
    }
    if (opzioni.valore(Opzione::a)) {
        e.a = LeggiNumeroArrivi(*opzioni.valore(Opzione::a), NomeOpzione(Opzione::a), massimo);
        // Must come before the general test. With a default start of 40 and --a 10, that one would
        // blame a --da nobody typed.
        if (e.a < e.da && !opzioni.valore(Opzione::da)) {
            throw ErroreConversione("--a (" + std::to_string(e.a) + ") viene prima di " +
                                    std::to_string(e.da) + ", " + condizioneInizio +
                                    ", dove la tabella parte senza --da: per quelle righe dare "
                                    "anche --da");
        }
        if (e.a < e.da) {
            throw ErroreConversione("--a (" + std::to_string(e.a) + ") deve essere almeno --da (" +
                                    std::to_string(e.da) + ")");
        }
        e.righe.push_back(rigaK("Ultima riga", e.a, "da --a"));
        return e;
    }
    const std::int64_t fine = FineTabellaPredefinita(d);
    // A --da past the default end still gives one row: --da 50 with a default end of 20 makes the
    // table 50..50, and the line says why.
    e.a = std::max(e.da, fine);
    e.righe.push_back(
        e.a == fine ? rigaK("Ultima riga", e.a, condizioneFine)
                    : rigaK("Ultima riga", e.a,
                            "come --da (" + condizioneFine + " e' " + std::to_string(fine) + ")"));
    return e;
}

// Whether a row of da..a can hold a value below the smallest normal double: the terms rise
// and then fall, the lower tails rise and the upper ones fall, so the ends tell. With a margin,
// since the table's own values may differ from the library's in the last digits.
bool sottoMinimoPossibile(const DistribuzionePoisson& d, std::int64_t da, std::int64_t a) {
    // Well above the smallest normal double, about 2.2e-308, so the answer errs towards true.
    constexpr double margine = 1e-300;
    // With mean 0 the zeros are exact, not values too small to show, so they do not count.
    return d.media() > 0.0 &&
           std::min({d.probabilita(da), d.probabilita(a), d.cumulata(da), d.coda(a)}) < margine;
}

} // namespace

RispostaSottocomando ComandoTabella(const OpzioniSottocomando& opzioni) {
    RifiutaCsvConJson(opzioni);
    if (opzioni.data(Opzione::virgola) && !opzioni.data(Opzione::csv)) {
        throw ErroreUsoSottocomando("--virgola vale solo con --csv");
    }
    RichiediValoriDopoTraffico(opzioni, 0, "");
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const DistribuzionePoisson d(g.media);
    const Estremi e = estremi(opzioni, d);
    // The rows are a - da + 1, hence >=: 0..9999999 is exactly ten million and passes, 0..10000000
    // is refused.
    if (e.a - e.da >= righeMassime) {
        throw ErroreConversione("la tabella avrebbe " + std::to_string(e.a - e.da + 1) +
                                " righe, piu' di " + std::to_string(righeMassime) +
                                ": restringerla con --da e --a");
    }
    const bool esatte = g.media == 0.0;

    std::vector<std::string> passaggi = RigheGrandezze(g);
    passaggi.insert(passaggi.end(), e.righe.begin(), e.righe.end());
    passaggi.push_back("Righe\t= " + std::to_string(e.a - e.da + 1));

    // Shared because the callback captures it and must keep the writer alive after this function
    // has returned.
    std::shared_ptr<ScrittoreTabella> scrittore;
    if (opzioni.data(Opzione::json)) {
        DocumentoJson testa = DocumentoSottocomando("tabella", JsonGrandezze(g), passaggi);
        testa["da"] = e.da;
        testa["a"] = e.a;
        testa["righe"] = DocumentoJson::array();
        scrittore = std::make_shared<ScrittoreTabellaJson>(std::move(testa), esatte);
    } else if (opzioni.data(Opzione::csv)) {
        scrittore = std::make_shared<ScrittoreTabellaCsv>(opzioni.data(Opzione::virgola));
    } else {
        // The steps are moved away here, so nothing after this may read `passaggi`. The CSV writer
        // is not given them at all.
        scrittore = std::make_shared<ScrittoreTabellaTesto>(
            std::move(passaggi), e.a, sottoMinimoPossibile(d, e.da, e.a), esatte);
    }

    RispostaSottocomando risposta;
    // Everything is captured by value, since the locals are gone when this runs. The writer is the
    // same object at each call.
    risposta.scrivi = [scrittore, d, da = e.da, a = e.a](std::ostream& uscita) {
        scrittore->apri(uscita);
        PercorriTabella(d, da, a, [&](const RigaTabella& riga) {
            scrittore->scriviRiga(uscita, riga);
            // Hands the stream's state back after each row, so that PercorriTabella learns of a
            // failed write at once.
            return static_cast<bool>(uscita);
        });
        scrittore->chiudi(uscita);
    };
    return risposta;
}

} // namespace vantrelo
