#pragma once

#include "lettura/Opzioni.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vantrelo {

// The words after a subcommand's name, sorted out; the values are still texts.
struct OpzioniSottocomando {
    std::vector<std::string> valori;
    // What was given of each option, by its identifier; a flag has an empty text.
    std::array<std::optional<std::string>, numeroOpzioni> date;

    [[nodiscard]] bool data(Opzione opzione) const;
    [[nodiscard]] const std::optional<std::string>& valore(Opzione opzione) const;
    // --help or -h.
    [[nodiscard]] bool aiuto() const;
};

// A fault of the command line's form, in Italian: exit status 2. Raised by a subcommand
// that finds it late (a form that wants one more value), returned by the reading below.
class ErroreUsoSottocomando : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // A word of the line that is a known one mistyped ("maggiore" for "maggiori"): the
    // subcommand may suggest the line with it replaced, once it knows that line is sound.
    struct Sostituzione {
        std::string sbagliata;
        std::string giusta;
    };
    ErroreUsoSottocomando(const std::string& messaggio, Sostituzione sostituzione)
        : std::runtime_error(messaggio), sostituzione_(std::move(sostituzione)) {}
    [[nodiscard]] const std::optional<Sostituzione>& sostituzione() const { return sostituzione_; }

private:
    std::optional<Sostituzione> sostituzione_;
};

// The options that `comando` takes, as righeOpzioni says. A word that starts with "-" and goes
// on with a digit or a point is a (negative) value, so that it gets the message of a value
// rather than of an unknown option. "--" ends options.
std::variant<OpzioniSottocomando, ErroreUsoSottocomando>
LeggiOpzioniSottocomando(const std::vector<std::string>& parole, Comando comando);

// The options `comando` takes, as its usage names them: "--json, --dato, --help, -h".
std::string ElencoOpzioni(Comando comando);

// --dato minuti (true) or lambda (false, also when absent); ErroreUsoSottocomando for another
// word, ErroreConversione for an empty one.
bool DatoMinuti(const OpzioniSottocomando& opzioni);

// --csv with --json, wherever a subcommand takes both: one answer has one form. Raises
// ErroreUsoSottocomando; each subcommand calls it where its own checks of form reach that
// choice, so that the first fault named stays the same.
void RifiutaCsvConJson(const OpzioniSottocomando& opzioni);

// --virgola without --csv: it says how to write a CSV. Raises ErroreUsoSottocomando.
void RifiutaVirgolaSenzaCsv(const OpzioniSottocomando& opzioni);

// Whether --json is among the options, for the form of an error found before the end.
bool ChiedeJson(const std::vector<std::string>& parole);

} // namespace vantrelo
