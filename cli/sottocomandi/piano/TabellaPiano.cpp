/*
 * Renders a computed plan, together with the forecast it came from, as table cells, CSV, JSON and
 * lines of totals. CellePiano lays out the rows for both the text table and CsvPiano, which differ
 * in digits and in the mark for an empty value, while TestoJsonPiano splices its own objects into
 * an already serialised document. FormaPiano decides the optional columns, and its flags also
 * vouch that the optional values read behind them are present. Row i of the plan belongs to row i
 * of the forecast.
 */
#include "sottocomandi/piano/TabellaPiano.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

namespace vantrelo {
namespace {

// The flag parts the two readers of a cell: the CSV gets the exact form for further calculation,
// the text table the shorter one. The function below does the same for probabilities.
std::string numero(double valore, bool tutteLeCifre) {
    return tutteLeCifre ? ScriviEsatto(valore) : ScriviValore(valore);
}

std::string probabilita(double valore, bool tutteLeCifre) {
    return tutteLeCifre ? ScriviEsatto(valore) : ScriviProbabilita(valore);
}

DocumentoJson opzionale(const std::optional<double>& valore) {
    return valore ? DocumentoJson(*valore) : DocumentoJson(nullptr);
}

// A CSV field: in quotes when it holds the separator, a quote or a line end.
std::string campoCsv(const std::string& testo, char separatore) {
    // The separator in use is part of the search, so 14,58 stays bare when fields are parted by
    // semicolons but would need quotes when they are parted by commas. Quotes inside are doubled:
    // a"b becomes "a""b".
    if (testo.find_first_of(std::string{separatore, '"', '\n', '\r'}) == std::string::npos) {
        return testo;
    }
    std::string citato = "\"";
    for (const char c : testo) {
        citato += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return citato + "\"";
}

// Appends one block of totals and serves both the whole plan and a single day. An average that is
// empty for want of calls is written as a dash with the reason, never as 0. The peak's index
// counts from the start of the whole forecast, even in a day's block.
void righeTotaliDi(const TotaliPiano& t, const Previsione& previsione, const FormaPiano& forma,
                   std::vector<std::string>& righe) {
    righe.emplace_back("chiamate\t= " + ScriviValore(t.chiamate));
    righe.emplace_back("ore operatore = somma di operatori * intervallo\t= " +
                       ScriviValore(t.oreOperatore) + " h");
    if (forma.conTurno) {
        righe.emplace_back("ore in turno\t= " + ScriviValore(*t.oreInTurno) + " h");
    }
    if (forma.conLivello) {
        righe.emplace_back(std::string(forma.livelloSuRisposte
                                           ? "livello di servizio, pesato sulle chiamate con "
                                             "risposta\t= "
                                           : "livello di servizio, pesato sulle chiamate\t= ") +
                           (t.livelloServizio ? ScriviProbabilita(*t.livelloServizio)
                                              : std::string("- (nessuna chiamata)")));
    }
    righe.emplace_back(
        "ASA, pesata sulle chiamate con risposta\t= " +
        (t.attesaMedia ? ScriviSecondi(*t.attesaMedia) : std::string("- (nessuna chiamata)")));
    if (forma.conAbbandono) {
        righe.emplace_back(
            "abbandoni, pesati sulle chiamate\t= " +
            (t.abbandono ? ScriviProbabilita(*t.abbandono) : std::string("- (nessuna chiamata)")));
    }
    righe.emplace_back("picco\t= " + std::to_string(t.piccoOperatori) + " operatori" +
                       (t.piccoIntervallo
                            ? ", dalle " + previsione.righe[*t.piccoIntervallo].inizio + " (riga " +
                                  std::to_string(previsione.righe[*t.piccoIntervallo].riga) + ")"
                            : std::string()));
}

} // namespace

std::string ScriviGiorno(std::int64_t giorno) {
    // The number counts days from 1970-01-01, the epoch of sys_days: 0 gives 1970-01-01 and 31
    // gives 1970-02-01. A date with a four-digit year takes 10 characters and the terminator, well
    // within the 16 of the buffer, and snprintf would cut a longer one rather than write past the
    // end.
    const std::chrono::year_month_day data{std::chrono::sys_days(std::chrono::days(giorno))};
    std::array<char, 16> testo{};
    std::snprintf(testo.data(), testo.size(), "%04d-%02u-%02u", static_cast<int>(data.year()),
                  static_cast<unsigned>(data.month()), static_cast<unsigned>(data.day()));
    return testo.data();
}

std::vector<std::vector<std::string>> CellePiano(const Previsione& previsione, const Piano& piano,
                                                 const FormaPiano& forma, bool tutteLeCifre) {
    std::vector<std::vector<std::string>> celle;
    // This reference points into celle, so it may be used only until the next emplace_back, which
    // can move the rows. The heading is therefore finished before the loop adds the first
    // interval.
    auto& intestazione = celle.emplace_back();
    intestazione = {"inizio", "chiamate", "traffico", "operatori"};
    if (forma.conTurno) {
        intestazione.emplace_back("operatori_in_turno");
    }
    if (forma.conLivello) {
        intestazione.emplace_back("livello_servizio");
    }
    intestazione.emplace_back("asa_secondi");
    intestazione.emplace_back("occupazione");
    if (forma.conAbbandono) {
        intestazione.emplace_back("abbandono");
    }
    // In CSV a missing value is an empty field, which a spreadsheet does not take for a number; in
    // the text table a dash keeps the column visible.
    const std::string vuota = tutteLeCifre ? "" : "-";
    for (std::size_t i = 0; i < piano.righe.size(); ++i) {
        const RigaPrevisione& letta = previsione.righe[i];
        const RigaPiano& riga = piano.righe[i];
        auto& cella = celle.emplace_back();
        cella = {letta.inizio, ScriviEsatto(letta.chiamate), numero(riga.traffico, tutteLeCifre),
                 std::to_string(riga.operatori)};
        // The optional cells are added under the same conditions and in the same order as their
        // headings above. A condition changed in one place only would shift the later values under
        // the wrong names.
        if (forma.conTurno) {
            cella.push_back(std::to_string(*riga.operatoriInTurno));
        }
        // The response is empty for an interval without calls, whose columns then get the empty
        // mark. When it is present, the service level and the abandonment are dereferenced on the
        // word of the form's flags.
        const auto& r = riga.risposta;
        if (forma.conLivello) {
            cella.push_back(r ? probabilita(*r->livelloServizio, tutteLeCifre) : vuota);
        }
        cella.push_back(r ? numero(r->attesaMedia, tutteLeCifre) : vuota);
        cella.push_back(r ? numero(r->occupazione, tutteLeCifre) : vuota);
        if (forma.conAbbandono) {
            cella.push_back(r ? probabilita(*r->abbandono, tutteLeCifre) : vuota);
        }
    }
    return celle;
}

std::string CsvPiano(const Previsione& previsione, const Piano& piano, const FormaPiano& forma,
                     bool virgola) {
    // The decimal comma and the semicolon go together: with a comma as separator too, each
    // fractional number would have to be quoted.
    const char separatore = virgola ? ';' : ',';
    std::string testo;
    const auto celle = CellePiano(previsione, piano, forma, true);
    for (std::size_t r = 0; r < celle.size(); ++r) {
        for (std::size_t c = 0; c < celle[r].size(); ++c) {
            std::string campo = celle[r][c];
            // The numbers' point, not the start's text, becomes the comma.
            if (virgola && r > 0 && c > 0) {
                std::ranges::replace(campo, '.', ',');
            }
            if (c > 0) {
                testo += separatore;
            }
            testo += campoCsv(campo, separatore);
        }
        testo += '\n';
    }
    return testo;
}

// Serialises the document once with a null in place of the intervals, then writes the rows into
// that spot one at a time, so the JSON tree of all the rows never exists in memory. For example
// "intervalli":null,"totali" becomes "intervalli":[{...},{...}],"totali".
std::string TestoJsonPiano(const DocumentoJson& documento, const Previsione& previsione,
                           const Piano& piano, const FormaPiano& forma) {
    const std::string busta = TestoJson(documento);
    // No string of the document holds this text: its quotes would be escaped there.
    constexpr std::string_view segnaposto = "\"intervalli\":null";
    // The document must carry intervalli as null, as ComandoPiano sets it, and TestoJson must put
    // no space after the colon; otherwise the search finds nothing and there is no place to splice
    // at.
    const auto posto = busta.find(segnaposto);
    std::string testo = busta.substr(0, posto) + "\"intervalli\":[";
    for (std::size_t i = 0; i < piano.righe.size(); ++i) {
        const RigaPiano& riga = piano.righe[i];
        const auto& r = riga.risposta;
        DocumentoJson voce;
        voce["inizio"] = previsione.righe[i].inizio;
        voce["chiamate"] = previsione.righe[i].chiamate;
        voce["traffico"] = riga.traffico;
        voce["operatori"] = riga.operatori;
        if (forma.conTurno) {
            voce["operatori_in_turno"] = *riga.operatoriInTurno;
        }
        if (forma.conLivello) {
            // Two things can leave a null here: no response for the interval, or a response
            // without this value.
            voce["livello_servizio"] = r ? opzionale(r->livelloServizio) : DocumentoJson(nullptr);
        }
        voce["asa_secondi"] = r ? DocumentoJson(r->attesaMedia) : DocumentoJson(nullptr);
        voce["occupazione"] = r ? DocumentoJson(r->occupazione) : DocumentoJson(nullptr);
        if (forma.conAbbandono) {
            voce["abbandono"] = r ? opzionale(r->abbandono) : DocumentoJson(nullptr);
        }
        if (i > 0) {
            testo += ',';
        }
        testo += TestoJson(voce);
    }
    return testo + "]" + busta.substr(posto + segnaposto.size());
}

// Builds the object for the whole plan and for each day alike. Averages with no calls behind them
// become null, so the keys stay the same whatever the data, and the peak's start is looked up by
// its index in the whole forecast.
DocumentoJson JsonTotali(const TotaliPiano& t, const Previsione& previsione,
                         const FormaPiano& forma) {
    DocumentoJson totali;
    if (previsione.conDate) {
        totali["giorno"] = ScriviGiorno(t.giorno);
    }
    totali["chiamate"] = t.chiamate;
    totali["ore_operatore"] = t.oreOperatore;
    if (forma.conTurno) {
        totali["ore_in_turno"] = *t.oreInTurno;
    }
    if (forma.conLivello) {
        totali["livello_servizio"] = opzionale(t.livelloServizio);
    }
    totali["asa_secondi"] = opzionale(t.attesaMedia);
    if (forma.conAbbandono) {
        totali["abbandono"] = opzionale(t.abbandono);
    }
    totali["picco_operatori"] = t.piccoOperatori;
    totali["picco_inizio"] = t.piccoIntervallo
                                 ? DocumentoJson(previsione.righe[*t.piccoIntervallo].inizio)
                                 : DocumentoJson(nullptr);
    return totali;
}

// The totals of the whole plan come first; with dates, each day follows as a block of the same
// lines, set off by a blank line and headed by its date.
std::vector<std::string> RigheTotali(const Previsione& previsione, const Piano& piano,
                                     const FormaPiano& forma) {
    std::vector<std::string> righe{"Totali:"};
    righeTotaliDi(piano.totali, previsione, forma, righe);
    if (previsione.conDate) {
        for (const auto& giorno : piano.giorni) {
            righe.emplace_back("");
            righe.emplace_back("Giorno " + ScriviGiorno(giorno.giorno) + ":");
            righeTotaliDi(giorno, previsione, forma, righe);
        }
    }
    return righe;
}

} // namespace vantrelo
