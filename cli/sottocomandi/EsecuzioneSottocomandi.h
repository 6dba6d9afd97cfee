#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// probabilita, tabella, capacita, carico, grafico, erlang-b, erlang-c, piano: the questions beyond
// the windows' form. The command line names one as its first word; any other is the windows' form,
// unchanged.
bool EUnSottocomando(std::string_view parola);

// For a word at `posto` of the command line `parole` that is a subcommand's name mistyped
// ("tabela", "capacità"): "forse volevi: vantrelo-calc tabella 6 30?", the line with the
// nearest name first and the other words as they were.
std::optional<std::string> SuggerimentoSottocomando(const std::vector<std::string>& parole,
                                                    std::size_t posto);

// The help words, aliases beside the subcommands rather than among them: "help" or "aiuto"
// alone write `aiutoGenerale`; "help NOME", "aiuto NOME", "--help NOME" and "-h NOME" write
// NOME's help; "help X" for another X is a usage fault (2) naming the subcommands, with the
// nearest. std::nullopt for any other line, which is left to the windows' form.
std::optional<int> EseguiParoleDiAiuto(const std::vector<std::string>& parole,
                                       const std::string& aiutoGenerale, std::ostream& uscita,
                                       std::ostream& errori);

// The top-level help's section naming every subcommand, a line each.
std::string SezioneSottocomandi();

// A subcommand's name found at `posto`, after options, instead of first: a usage fault of
// that subcommand (status 2), naming it and the line as it should be, in JSON if asked.
int RiferisciSottocomandoFuoriPosto(const std::vector<std::string>& parole, std::size_t posto,
                                    std::ostream& uscita, std::ostream& errori);

// `parole`: the subcommand's name and what follows it; `ingresso` what "-" reads as a file.
// Writes the answer, or the error, and returns the exit status: 0, 1 for a value out of
// range, 2 for a fault of form.
int EseguiSottocomando(const std::vector<std::string>& parole, std::istream& ingresso,
                       std::ostream& uscita, std::ostream& errori, std::size_t colonneTerminale);

} // namespace vantrelo
