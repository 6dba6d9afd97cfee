/*
 * Sorts the words given to a subcommand into plain values and options, checking each option
 * against the table righeOpzioni for the command at hand. LeggiOpzioniSottocomando walks the words
 * from left to right and stops at the first fault, which it returns rather than throws. The result
 * holds raw texts, in an array indexed by the option's identifier. DatoMinuti, RifiutaCsvConJson
 * and RifiutaVirgolaSenzaCsv work later on that result and throw instead. ChiedeJson looks at the
 * words themselves, so it can answer even when the reading has failed.
 */
#include "lettura/LetturaOpzioni.h"

#include "comune/Errori.h"
#include "lettura/ParolaVicina.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vantrelo {
namespace {

bool stessaParola(std::string_view a, std::string_view b) {
    // Only the first text is lowered, so b must be passed in lower case. This form of std::equal
    // compares the lengths too, and the cast keeps a negative char away from std::tolower, where
    // it would be undefined.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == y;
    });
}

// "-3", "-.5", and "-inf" or "-nan", which no option is called: a number, to be refused as the
// bad number it is rather than as an unknown option.
bool valoreNegativo(std::string_view parola) {
    // The length test is what allows resto[0] to be read below.
    if (parola.size() < 2 || parola[0] != '-') {
        return false;
    }
    const std::string_view resto = parola.substr(1);
    return (resto[0] >= '0' && resto[0] <= '9') || resto[0] == '.' || stessaParola(resto, "inf") ||
           stessaParola(resto, "infinity") || stessaParola(resto, "nan");
}

bool eOpzione(std::string_view parola) {
    // A lone "-" fails the size test and stays a value, while "--" passes and is handled by the
    // loop of LeggiOpzioniSottocomando.
    return parola.size() > 1 && parola[0] == '-' && !valoreNegativo(parola);
}

// An option that exists for another command but not for this one gives nullptr, and so is reported
// as unknown. The pointer refers to the table's own entry, not to a copy.
const RigaOpzione* trovaOpzione(std::string_view nome, Comando comando) {
    for (const auto& riga : righeOpzioni) {
        if (riga.nome == nome && riga.comandi.contiene(comando)) {
            return &riga;
        }
    }
    return nullptr;
}

// A word after an option that wants a value, but is itself an option: --traffico followed by
// --linee 10 lacks the traffic, rather than giving --linee as it. Any word of two hyphens, and the
// short options this command takes; "-inf" and "-" stay values, with their own messages.
bool sembraOpzione(std::string_view parola, Comando comando) {
    return parola.starts_with("--") ||
           (eOpzione(parola) &&
            trovaOpzione(parola.substr(0, parola.find('=')), comando) != nullptr);
}

ErroreUsoSottocomando valoreMancante(const RigaOpzione& riga) {
    std::string motivo = "manca il valore di " + std::string(riga.nome);
    if (!riga.spiegazione.empty()) {
        motivo += " (";
        motivo += riga.spiegazione;
        motivo += ")";
    }
    motivo += ": va scritto subito dopo l'opzione";
    return ErroreUsoSottocomando(motivo);
}

bool eAiuto(Opzione opzione) {
    return opzione == Opzione::aiuto || opzione == Opzione::aiutoBreve;
}

// False if it was already given; the help may be asked for any number of times.
bool assegna(OpzioniSottocomando& letto, Opzione opzione, const std::string& valore) {
    // The enumerator is used directly as the index, here and in valore(), so its number must stay
    // below numeroOpzioni.
    auto& dato = letto.date[static_cast<std::size_t>(opzione)];
    if (dato && !eAiuto(opzione)) {
        return false;
    }
    // A flag stores an empty string rather than no value: that is how data() knows it was given. A
    // repeated help request just overwrites the earlier one.
    dato = valore;
    return true;
}

} // namespace

bool OpzioniSottocomando::data(Opzione opzione) const {
    return valore(opzione).has_value();
}

const std::optional<std::string>& OpzioniSottocomando::valore(Opzione opzione) const {
    return date[static_cast<std::size_t>(opzione)];
}

bool OpzioniSottocomando::aiuto() const {
    return data(Opzione::aiuto) || data(Opzione::aiutoBreve);
}

std::variant<OpzioniSottocomando, ErroreUsoSottocomando>
LeggiOpzioniSottocomando(const std::vector<std::string>& parole, Comando comando) {
    OpzioniSottocomando letto;
    bool soloValori = false;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        const std::string& parola = parole[i];
        // The flag is tested first, so that after "--" even a word such as "--json" is kept as a
        // value.
        if (soloValori || !eOpzione(parola)) {
            letto.valori.push_back(parola);
            continue;
        }
        if (parola == "--") {
            soloValori = true;
            continue;
        }
        // Without '=' the position is npos and substr takes the whole word; "--dato=minuti" gives
        // the name "--dato" here and the value "minuti" below.
        const auto uguale = parola.find('=');
        const std::string nome = parola.substr(0, uguale);
        const RigaOpzione* riga = trovaOpzione(nome, comando);
        if (riga == nullptr) {
            return ErroreUsoSottocomando("opzione sconosciuta: " + parola +
                                         " (le opzioni ammesse qui sono " + ElencoOpzioni(comando) +
                                         ")");
        }
        std::string valore;
        if (riga->valore != TipoValore::nessuno) {
            if (uguale != std::string::npos) {
                // What follows the first '=' is taken without a look at its form, so a value
                // starting with "--" can be given this way though not as a separate word.
                // "--dato=" yields an empty text, left for the reader of that value to refuse.
                valore = parola.substr(uguale + 1);
            } else if (i + 1 < parole.size() && !sembraOpzione(parole[i + 1], comando)) {
                // Advancing i consumes the next word, so the loop does not read it again as a
                // value of its own.
                valore = parole[++i];
            } else {
                return valoreMancante(*riga);
            }
        } else if (uguale != std::string::npos) {
            std::string motivo = nome + " non accetta un valore: si scrive ";
            motivo += nome;
            motivo += " da solo";
            return ErroreUsoSottocomando(motivo);
        }
        if (!assegna(letto, riga->opzione, valore)) {
            return ErroreUsoSottocomando("opzione ripetuta: " + nome + " (va data una volta sola)");
        }
    }
    return letto;
}

std::string ElencoOpzioni(Comando comando) {
    std::string elenco;
    for (const auto& riga : righeOpzioni) {
        if (riga.comandi.contiene(comando)) {
            elenco += (elenco.empty() ? "" : ", ") + std::string(riga.nome);
        }
    }
    return elenco;
}

bool DatoMinuti(const OpzioniSottocomando& opzioni) {
    const auto& dato = opzioni.valore(Opzione::dato);
    // An empty value, as "--dato=" leaves, counts as missing and raises a different exception type
    // from a wrong word.
    if (dato && dato->empty()) {
        throw ErroreConversione(std::string(NomeOpzione(Opzione::dato)) +
                                ": manca il valore (e' vuoto); serve minuti o lambda");
    }
    if (!dato || *dato == "lambda") {
        return false;
    }
    if (*dato == "minuti") {
        return true;
    }
    const std::string messaggio = "valore non valido per " +
                                  std::string(NomeOpzione(Opzione::dato)) + ": '" + *dato +
                                  "' (serve \"minuti\" o \"lambda\")";
    // When ParolaVicina offers one of the two words, the exception carries it along with the word
    // typed, so that the catcher can propose a corrected line; otherwise the message goes alone.
    if (const auto vicina = ParolaVicina(*dato, {"minuti", "lambda"})) {
        throw ErroreUsoSottocomando(messaggio, {*dato, std::string(*vicina)});
    }
    throw ErroreUsoSottocomando(messaggio);
}

void RifiutaCsvConJson(const OpzioniSottocomando& opzioni) {
    if (opzioni.data(Opzione::csv) && opzioni.data(Opzione::json)) {
        throw ErroreUsoSottocomando(std::string(NomeOpzione(Opzione::csv)) + " e " +
                                    std::string(NomeOpzione(Opzione::json)) +
                                    " non vanno insieme: scegliere un formato");
    }
}

void RifiutaVirgolaSenzaCsv(const OpzioniSottocomando& opzioni) {
    if (opzioni.data(Opzione::virgola) && !opzioni.data(Opzione::csv)) {
        throw ErroreUsoSottocomando(std::string(NomeOpzione(Opzione::virgola)) + " vale solo con " +
                                    std::string(NomeOpzione(Opzione::csv)));
    }
}

bool ChiedeJson(const std::vector<std::string>& parole) {
    for (const auto& parola : parole) {
        // Words after "--" are values to LeggiOpzioniSottocomando as well, so a "--json" found
        // there does not ask for JSON.
        if (parola == "--") {
            return false;
        }
        if (parola == NomeOpzione(Opzione::json)) {
            return true;
        }
    }
    return false;
}

} // namespace vantrelo
