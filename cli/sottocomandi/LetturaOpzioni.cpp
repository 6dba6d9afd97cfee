/*
 * Sorts the words after a subcommand's name into positional values, flags and option values, and
 * returns either the filled OpzioniSottocomando or the first usage fault met. Each word goes
 * through eOpzione, then trovaOpzione against the options this subcommand admits, then assegna,
 * which refuses repeats. Values are stored as text; their meaning is judged later. ChiedeJson is
 * separate and looks at raw words, so it also serves lines that fail to read.
 */
#include "sottocomandi/LetturaOpzioni.h"

#include <array>
#include <utility>

namespace vantrelo {
namespace {

// "-5" and "-.5" are values, so a negative number reaches the code that judges it instead of being
// called an unknown option.
bool valoreNegativo(std::string_view parola) {
    return parola.size() > 1 && parola[0] == '-' &&
           ((parola[1] >= '0' && parola[1] <= '9') || parola[1] == '.');
}

// A lone "-" is a value too; "--" does count as an option here, and the reading loop deals with
// it.
bool eOpzione(std::string_view parola) {
    return parola.size() > 1 && parola[0] == '-' && !valoreNegativo(parola);
}

struct Opzione {
    std::string_view nome;
    bool conValore;
    bool OpzioniAmmesse::*richiede; // null: every subcommand takes it
};

// --csv has two rows because two groups of subcommands take it; a row whose group is not admitted
// is passed over and the search goes on. A new option that takes no value also needs its own
// branch in assegna, which otherwise files it under perNome with an empty value.
constexpr std::array<Opzione, 25> opzioni{{
    {"--json", false, nullptr},
    {"--dato", true, nullptr},
    {"--help", false, nullptr},
    {"-h", false, nullptr},
    {"--da", true, &OpzioniAmmesse::intervalloTabella},
    {"--a", true, &OpzioniAmmesse::intervalloTabella},
    {"--csv", false, &OpzioniAmmesse::intervalloTabella},
    {"-o", true, &OpzioniAmmesse::grafico},
    {"--terminale", false, &OpzioniAmmesse::grafico},
    {"--traffico", true, &OpzioniAmmesse::erlang},
    {"--arrivi", true, &OpzioniAmmesse::erlang},
    {"--durata-media", true, &OpzioniAmmesse::erlang},
    {"--linee", true, &OpzioniAmmesse::erlangB},
    {"--blocco", true, &OpzioniAmmesse::erlangB},
    {"--tabella", false, &OpzioniAmmesse::erlangB},
    {"--linee-da", true, &OpzioniAmmesse::erlangB},
    {"--linee-a", true, &OpzioniAmmesse::erlangB},
    {"--blocchi", true, &OpzioniAmmesse::erlangB},
    {"--csv", false, &OpzioniAmmesse::erlangB},
    {"--operatori", true, &OpzioniAmmesse::erlangC},
    {"--soglia", true, &OpzioniAmmesse::erlangC},
    {"--livello", true, &OpzioniAmmesse::erlangC},
    {"--asa", true, &OpzioniAmmesse::erlangC},
    {"--occupazione-max", true, &OpzioniAmmesse::erlangC},
    {"--riduzione", true, &OpzioniAmmesse::erlangC},
}};

const Opzione* trovaOpzione(std::string_view nome, OpzioniAmmesse ammesse) {
    for (const auto& opzione : opzioni) {
        if (opzione.nome == nome && (opzione.richiede == nullptr || ammesse.*opzione.richiede)) {
            return &opzione;
        }
    }
    return nullptr;
}

// Where each option's value or flag goes; false if it was already given.
bool assegna(OpzioniSottocomando& letto, std::string_view nome, const std::string& valore) {
    const auto una = [](auto& campo, const auto& nuovo) {
        if (campo) {
            return false;
        }
        campo = nuovo;
        return true;
    };
    // exchange returns the old state, so the first use gives true and a repeat gives false.
    const auto bandiera = [](bool& campo) { return !std::exchange(campo, true); };
    if (nome == "--json") {
        return bandiera(letto.json);
    }
    if (nome == "--help" || nome == "-h") {
        // Repeating a request for help is no fault, unlike the other options.
        letto.aiuto = true;
        return true;
    }
    if (nome == "--csv") {
        return bandiera(letto.csv);
    }
    if (nome == "--terminale") {
        return bandiera(letto.terminale);
    }
    if (nome == "--dato") {
        return una(letto.dato, valore);
    }
    if (nome == "--da") {
        return una(letto.da, valore);
    }
    if (nome == "--a") {
        return una(letto.a, valore);
    }
    if (nome == "-o") {
        return una(letto.file, valore);
    }
    // emplace leaves an entry already there untouched and reports false, which marks the repeat.
    return letto.perNome.emplace(nome, valore).second;
}

} // namespace

std::variant<OpzioniSottocomando, ErroreUsoSottocomando>
LeggiOpzioniSottocomando(const std::vector<std::string>& parole, OpzioniAmmesse ammesse) {
    OpzioniSottocomando letto;
    bool soloValori = false;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        const std::string& parola = parole[i];
        if (soloValori || !eOpzione(parola)) {
            letto.valori.push_back(parola);
            continue;
        }
        if (parola == "--") {
            soloValori = true;
            continue;
        }
        const auto uguale = parola.find('=');
        // Without '=', `uguale` is npos and the whole word is the name. "--da=3" splits at 4 into
        // "--da" and "3".
        const std::string nome = parola.substr(0, uguale);
        const Opzione* opzione = trovaOpzione(nome, ammesse);
        if (opzione == nullptr) {
            return ErroreUsoSottocomando("opzione sconosciuta: " + parola);
        }
        std::string valore;
        if (opzione->conValore) {
            if (uguale != std::string::npos) {
                // "--da=" gives an empty value, which is accepted at this stage.
                valore = parola.substr(uguale + 1);
            } else if (i + 1 < parole.size()) {
                // The next word is taken whatever it looks like, even with a leading dash, and the
                // index moves past it so that it is not read again.
                valore = parole[++i];
            } else {
                return ErroreUsoSottocomando("manca il valore di " + nome);
            }
        } else if (uguale != std::string::npos) {
            return ErroreUsoSottocomando(nome + " non accetta un valore");
        }
        if (!assegna(letto, opzione->nome, valore)) {
            return ErroreUsoSottocomando("opzione ripetuta: " + nome + " (va data una volta sola)");
        }
    }
    return letto;
}

// Stops at "--", after which words are values and no longer options.
bool ChiedeJson(const std::vector<std::string>& parole) {
    for (const auto& parola : parole) {
        if (parola == "--") {
            return false;
        }
        if (parola == "--json") {
            return true;
        }
    }
    return false;
}

} // namespace vantrelo
