#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// probabilita, tabella, capacita, carico, grafico, erlang-b, erlang-c: the questions beyond the
// windows' form. The command line names one as its first word; any other is the windows' form,
// unchanged.
bool EUnSottocomando(std::string_view parola);

// `parole`: the subcommand's name and what follows it. Writes the answer, or the error, and
// returns the exit status: 0, 1 for a value out of range, 2 for a fault of form.
int EseguiSottocomando(const std::vector<std::string>& parole, std::ostream& uscita,
                       std::ostream& errori, std::size_t colonneTerminale);

} // namespace vantrelo
