#include "lettura/LetturaOpzioni.h"

#include "comune/Errori.h"

#include <array>
#include <utility>

namespace vantrelo {
namespace {

bool valoreNegativo(std::string_view parola) {
    return parola.size() > 1 && parola[0] == '-' &&
           ((parola[1] >= '0' && parola[1] <= '9') || parola[1] == '.');
}

bool eOpzione(std::string_view parola) {
    return parola.size() > 1 && parola[0] == '-' && !valoreNegativo(parola);
}

struct Opzione {
    std::string_view nome;
    bool conValore;
    bool OpzioniAmmesse::*richiede; // null: every subcommand takes it
    std::string_view valore;        // what its value is, for the message of a missing one
};

constexpr std::array<Opzione, 27> opzioni{{
    {"--json", false, nullptr, {}},
    {"--dato", true, nullptr, "minuti o lambda"},
    {"--help", false, nullptr, {}},
    {"-h", false, nullptr, {}},
    {"--media", true, &OpzioniAmmesse::media, "M, gli arrivi attesi nell'intervallo"},
    {"--da", true, &OpzioniAmmesse::intervalloTabella, "A, il primo k"},
    {"--a", true, &OpzioniAmmesse::intervalloTabella, "B, l'ultimo k"},
    {"--csv", false, &OpzioniAmmesse::intervalloTabella, {}},
    {"--virgola", false, &OpzioniAmmesse::intervalloTabella, {}},
    {"-o", true, &OpzioniAmmesse::grafico, "FILE.svg, o - per stdout"},
    {"--terminale", false, &OpzioniAmmesse::grafico, {}},
    {"--traffico", true, &OpzioniAmmesse::erlang, "A, il traffico offerto in Erlang"},
    {"--arrivi", true, &OpzioniAmmesse::erlang, "ARRIVI, come dice --dato"},
    {"--durata-media", true, &OpzioniAmmesse::erlang, "una durata con l'unita', per esempio 180s"},
    {"--linee", true, &OpzioniAmmesse::erlangB, "N, le linee"},
    {"--blocco", true, &OpzioniAmmesse::erlangB, "B, una probabilita' (0.01 o 1%)"},
    {"--tabella", false, &OpzioniAmmesse::erlangB, {}},
    {"--linee-da", true, &OpzioniAmmesse::erlangB, "la prima riga della tabella"},
    {"--linee-a", true, &OpzioniAmmesse::erlangB, "l'ultima riga della tabella"},
    {"--blocchi", true, &OpzioniAmmesse::erlangB, "i livelli di blocco, separati da virgole"},
    {"--csv", false, &OpzioniAmmesse::erlangB, {}},
    {"--operatori", true, &OpzioniAmmesse::erlangC, "N, gli operatori"},
    {"--soglia", true, &OpzioniAmmesse::erlangC, "T, una durata con l'unita', per esempio 20s"},
    {"--livello", true, &OpzioniAmmesse::erlangC, "P/T, per esempio 80/20"},
    {"--asa", true, &OpzioniAmmesse::erlangC, "una durata con l'unita', per esempio 30s"},
    {"--occupazione-max", true, &OpzioniAmmesse::erlangC, "X, in (0, 1] o in percento"},
    {"--riduzione", true, &OpzioniAmmesse::erlangC, "S, in [0, 1) o in percento"},
}};

bool ammessa(const Opzione& opzione, OpzioniAmmesse ammesse) {
    return opzione.richiede == nullptr || ammesse.*opzione.richiede;
}

const Opzione* trovaOpzione(std::string_view nome, OpzioniAmmesse ammesse) {
    for (const auto& opzione : opzioni) {
        if (opzione.nome == nome && ammessa(opzione, ammesse)) {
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
    const auto bandiera = [](bool& campo) { return !std::exchange(campo, true); };
    if (nome == "--json") {
        return bandiera(letto.json);
    }
    if (nome == "--help" || nome == "-h") {
        letto.aiuto = true;
        return true;
    }
    if (nome == "--csv") {
        return bandiera(letto.csv);
    }
    if (nome == "--virgola") {
        return bandiera(letto.virgola);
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
    if (nome == "--media") {
        return una(letto.media, valore);
    }
    if (nome == "-o") {
        return una(letto.file, valore);
    }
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
        const std::string nome = parola.substr(0, uguale);
        const Opzione* opzione = trovaOpzione(nome, ammesse);
        if (opzione == nullptr) {
            return ErroreUsoSottocomando("opzione sconosciuta: " + parola +
                                         " (le opzioni ammesse qui sono " + ElencoOpzioni(ammesse) +
                                         ")");
        }
        std::string valore;
        if (opzione->conValore) {
            if (uguale != std::string::npos) {
                valore = parola.substr(uguale + 1);
            } else if (i + 1 < parole.size()) {
                valore = parole[++i];
            } else {
                std::string motivo = "manca il valore di " + nome;
                if (!opzione->valore.empty()) {
                    motivo += " (";
                    motivo += opzione->valore;
                    motivo += ")";
                }
                motivo += ": va scritto subito dopo l'opzione";
                return ErroreUsoSottocomando(motivo);
            }
        } else if (uguale != std::string::npos) {
            std::string motivo = nome + " non accetta un valore: si scrive ";
            motivo += nome;
            motivo += " da solo";
            return ErroreUsoSottocomando(motivo);
        }
        if (!assegna(letto, opzione->nome, valore)) {
            return ErroreUsoSottocomando("opzione ripetuta: " + nome + " (va data una volta sola)");
        }
    }
    return letto;
}

std::string ElencoOpzioni(OpzioniAmmesse ammesse) {
    std::string elenco;
    for (const auto& opzione : opzioni) {
        if (ammessa(opzione, ammesse)) {
            elenco += (elenco.empty() ? "" : ", ") + std::string(opzione.nome);
        }
    }
    return elenco;
}

bool DatoMinuti(const OpzioniSottocomando& opzioni) {
    if (opzioni.dato && opzioni.dato->empty()) {
        throw ErroreConversione("--dato: manca il valore (e' vuoto); serve minuti o lambda");
    }
    if (!opzioni.dato || *opzioni.dato == "lambda") {
        return false;
    }
    if (*opzioni.dato == "minuti") {
        return true;
    }
    throw ErroreUsoSottocomando("valore non valido per --dato: '" + *opzioni.dato +
                                "' (serve \"minuti\" o \"lambda\")");
}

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
