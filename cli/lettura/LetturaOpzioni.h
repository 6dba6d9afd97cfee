#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrelo {

// The options a subcommand takes beside --json, --dato and --help.
struct OpzioniAmmesse {
    bool intervalloTabella = false; // --da, --a, --csv, --virgola
    bool grafico = false;           // -o, --terminale
    bool media = false;             // --media, in place of ARRIVI INTERVALLO
    bool erlang = false;            // --traffico, --arrivi, --durata-media
    bool erlangB = false;           // --linee, --blocco, --tabella, --linee-da, --linee-a, ...
    bool erlangC = false;           // --operatori, --soglia, --livello, --asa, ...
};

// The words after a subcommand's name, sorted out; the values are still texts.
struct OpzioniSottocomando {
    std::vector<std::string> valori;
    bool json = false;
    bool aiuto = false;
    bool csv = false;
    bool virgola = false;
    bool terminale = false;
    std::optional<std::string> dato;
    std::optional<std::string> da;
    std::optional<std::string> a;
    std::optional<std::string> file;
    std::optional<std::string> media;
    // The options of erlang-b and erlang-c by name ("--linee"), a flag with an empty value.
    std::map<std::string, std::string, std::less<>> perNome;
};

// A fault of the command line's form, in Italian: exit status 2. Raised by a subcommand
// that finds it late (a form that wants one more value), returned by the reading below.
class ErroreUsoSottocomando : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A word that starts with "-" and goes on with a digit or a point is a (negative) value, so
// that it gets the message of a value rather than of an unknown option. "--" ends options.
std::variant<OpzioniSottocomando, ErroreUsoSottocomando>
LeggiOpzioniSottocomando(const std::vector<std::string>& parole, OpzioniAmmesse ammesse);

// The options a subcommand takes, as its usage names them: "--json, --dato, --help, -h".
std::string ElencoOpzioni(OpzioniAmmesse ammesse);

// --dato minuti (true) or lambda (false, also when absent); ErroreUsoSottocomando for another
// word, ErroreConversione for an empty one.
bool DatoMinuti(const OpzioniSottocomando& opzioni);

// Whether --json is among the options, for the form of an error found before the end.
bool ChiedeJson(const std::vector<std::string>& parole);

} // namespace vantrelo
