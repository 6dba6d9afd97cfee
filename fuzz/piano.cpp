// The planner's forecast, as LeggiPrevisione reads a file and CalcolaPiano answers it with
// Erlang C at 80/20 and 30 % shrinkage; each input is read twice, with no options and with
// --durata-media 180s and --intervallo 15min, which take the other paths (empty cells, one
// row, overlaps).
//   - Only ErroreConversione leaves the reader, and its message names the line ("riga N",
//     N within the text's lines) or says what the whole file lacks.
//   - A forecast read has 1 to a million rows on growing lines, starts strictly increasing at
//     least an interval apart, calls finite and >= 0, handling times finite and > 0.
//   - Every interval's agents are a whole number >= 0: 0 exactly without calls, more than the
//     traffic with any; service level and occupancy in [0, 1]; the totals add up, their peak
//     is the first of the most agents.
//   - With a patience on its rows, the same plan with Erlang A (80/20 and at most 5 % hanging
//     up): agents >= 1 with calls and 0 without, abandonment within the target, the totals'
//     abandonment in [0, 1].
//   - vantrelo-calc piano --json reading it from standard input writes exactly one JSON
//     object on one line, with a status among those its help lists (0, 1 and 2), and every
//     interval's "operatori" a whole number >= 0; so does the same with --pazienza 60s and
//     --abbandono-max 5% (Erlang A).
// Input: the file's bytes, as they are.

#include "Verifica.h"
#include "comune/Errori.h"
#include "erlang/RicercheErlang.h"
#include "lettura/previsione/LetturaPrevisione.h"
#include "piano/ErrorePiano.h"
#include "piano/ModelloErlangA.h"
#include "piano/ModelloErlangC.h"
#include "piano/PianoOperatori.h"
#include "sottocomandi/EsecuzioneSottocomandi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

// The lines a text has, as the reader counts them: LF, CRLF and a lone CR each end one.
std::size_t righeDi(std::string_view testo) {
    std::size_t righe = 1;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\n' ||
            (testo[i] == '\r' && (i + 1 == testo.size() || testo[i + 1] != '\n'))) {
            ++righe;
        }
    }
    return righe;
}

void verificaMessaggio(std::string_view testo, std::string_view messaggio) {
    if (messaggio.starts_with("il file e' vuoto") || messaggio.starts_with("il file ha solo")) {
        return;
    }
    Verifica(messaggio.starts_with("riga "),
             [&] { return "un messaggio senza la riga: " + Visibile(messaggio); });
    std::size_t riga = 0;
    for (const char c : messaggio.substr(5)) {
        if (c < '0' || c > '9') {
            break;
        }
        riga = riga * 10 + static_cast<std::size_t>(c - '0');
    }
    Verifica(riga >= 1 && riga <= righeDi(testo), [&] {
        return "la riga " + std::to_string(riga) + " fuori dal testo: " + Visibile(messaggio);
    });
}

void verificaPrevisione(const Previsione& p) {
    Verifica(!p.righe.empty() && p.righe.size() <= righeMassimePrevisione,
             [] { return std::string("un numero di righe fuori dai limiti"); });
    Verifica(p.durataIntervallo > 0.0 && std::isfinite(p.durataIntervallo),
             [&] { return "un intervallo di " + std::to_string(p.durataIntervallo) + " s"; });
    for (std::size_t i = 0; i < p.righe.size(); ++i) {
        const RigaPrevisione& r = p.righe[i];
        Verifica(std::isfinite(r.chiamate) && r.chiamate >= 0.0 && std::isfinite(r.durataMedia) &&
                     r.durataMedia > 0.0 && !r.inizio.empty(),
                 [&] { return "una riga letta male, la " + std::to_string(r.riga); });
        if (i == 0) {
            continue;
        }
        const RigaPrevisione& prima = p.righe[i - 1];
        const auto distanza =
            static_cast<double>((r.giorno - prima.giorno) * 86400 + r.secondi - prima.secondi);
        Verifica(r.riga > prima.riga && distanza >= p.durataIntervallo, [&] {
            return "la riga " + std::to_string(r.riga) + " non viene dopo la " +
                   std::to_string(prima.riga) + " di almeno un intervallo";
        });
    }
}

void verificaPiano(const Previsione& previsione) {
    const ObiettivoAttesa ottantaVenti{TipoObiettivo::livelloServizio, 0.8, 20.0, 0.0, {}};
    Piano piano;
    try {
        piano = CalcolaPiano(RichiestaDi(previsione, 0.3), ModelloErlangC(ottantaVenti));
    } catch (const ErrorePiano&) {
        Fallisci("80/20 a ogni traffico ha una risposta");
    }
    std::int64_t picco = 0;
    std::optional<std::size_t> primoPicco;
    for (std::size_t i = 0; i < piano.righe.size(); ++i) {
        const RigaPiano& riga = piano.righe[i];
        const double chiamate = previsione.righe[i].chiamate;
        Verifica(riga.operatori >= 0 && (chiamate == 0.0) == (riga.operatori == 0) &&
                     (chiamate == 0.0 || static_cast<double>(riga.operatori) > riga.traffico) &&
                     riga.operatoriInTurno >= riga.operatori,
                 [&] {
                     return "alla riga " + std::to_string(previsione.righe[i].riga) + " " +
                            std::to_string(riga.operatori) + " operatori";
                 });
        if (riga.risposta) {
            const auto& r = *riga.risposta;
            Verifica(r.livelloServizio >= 0.8 && r.livelloServizio <= 1.0 && r.occupazione > 0.0 &&
                         r.occupazione < 1.0 && r.attesaMedia >= 0.0,
                     [&] { return "misure fuori dai limiti alla riga " + std::to_string(i); });
        }
        if (riga.operatori > picco) {
            picco = riga.operatori;
            primoPicco = i;
        }
    }
    const TotaliPiano& t = piano.totali;
    Verifica(t.piccoOperatori == picco && t.piccoIntervallo == primoPicco && t.chiamate >= 0.0 &&
                 std::isfinite(t.chiamate) && t.oreOperatore >= 0.0 &&
                 t.oreInTurno >= t.oreOperatore &&
                 (!t.livelloServizio || (*t.livelloServizio >= 0.0 && *t.livelloServizio <= 1.0)),
             [] { return std::string("i totali non tornano"); });
}

// Erlang A on the rows' patiences, where each is one erlang-a would take (above 0, at most
// 1e250 times the handling time, as piano checks them before asking).
void verificaPianoErlangA(const Previsione& previsione) {
    for (const auto& riga : previsione.righe) {
        if (!riga.pazienza || !(*riga.pazienza > 0.0) ||
            !(*riga.pazienza / riga.durataMedia <= 1e250)) {
            return;
        }
    }
    ObiettiviErlangA obiettivi;
    obiettivi.livello = LivelloRichiesto{.quota = 0.8, .soglia = 20.0, .suRisposte = false};
    obiettivi.abbandonoMassimo = 0.05;
    Piano piano;
    try {
        piano = CalcolaPiano(RichiestaDi(previsione, 0.3), ModelloErlangA(obiettivi));
    } catch (const ErrorePiano&) {
        // No N up to the search's limit may meet it at a traffic near 1e9 erlangs: allowed.
        return;
    }
    for (std::size_t i = 0; i < piano.righe.size(); ++i) {
        const RigaPiano& riga = piano.righe[i];
        const double chiamate = previsione.righe[i].chiamate;
        Verifica(
            (chiamate == 0.0) == (riga.operatori == 0) &&
                (!riga.risposta || (riga.risposta->abbandono && *riga.risposta->abbandono >= 0.0 &&
                                    *riga.risposta->abbandono <= 0.05)),
            [&] {
                return "Erlang A alla riga " + std::to_string(previsione.righe[i].riga) + ": " +
                       std::to_string(riga.operatori) + " operatori";
            });
    }
    const auto& abbandono = piano.totali.abbandono;
    Verifica(!abbandono || (*abbandono >= 0.0 && *abbandono <= 1.0),
             [] { return std::string("l'abbandono dei totali fuori da [0, 1]"); });
}

void leggi(std::string_view testo, const RegolePrevisione& regole) {
    std::optional<Previsione> previsione;
    try {
        previsione = LeggiPrevisione(testo, regole);
    } catch (const ErroreConversione& errore) {
        verificaMessaggio(testo, ComeMessaggio(errore.what()));
        return;
    }
    verificaPrevisione(*previsione);
    verificaPiano(*previsione);
    verificaPianoErlangA(*previsione);
}

// The command as main runs it, the forecast on standard input.
void comando(std::string_view testo, const std::vector<std::string>& parole) {
    std::istringstream ingresso{std::string(testo)};
    std::ostringstream uscita;
    std::ostringstream errori;
    const int stato = EseguiSottocomando(parole, ingresso, uscita, errori, 80);
    const std::string scritto = uscita.str();
    Verifica(stato == 0 || stato == 1 || stato == 2,
             [&] { return "stato " + std::to_string(stato); });
    Verifica(errori.str().empty() && !scritto.empty() && scritto.back() == '\n' &&
                 scritto.find('\n') == scritto.size() - 1,
             [&] { return "non un solo oggetto su una riga: " + Visibile(scritto); });
    const auto documento = nlohmann::json::parse(scritto, nullptr, false);
    Verifica(documento.is_object(), [&] { return "non JSON: " + Visibile(scritto); });
    if (stato != 0) {
        return;
    }
    for (const auto& intervallo : documento.at("intervalli")) {
        const auto& operatori = intervallo.at("operatori");
        Verifica(operatori.is_number_integer() && operatori.get<std::int64_t>() >= 0,
                 [&] { return "operatori " + operatori.dump(); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    leggi(testo, {});
    leggi(testo, {900.0, 180.0, std::nullopt});
    comando(testo, {"piano", "--json", "--livello", "80/20", "--riduzione", "30%", "-"});
    comando(testo, {"piano", "--json", "--livello", "80/20", "--abbandono-max", "5%", "--pazienza",
                    "60s", "-"});
    return 0;
}
