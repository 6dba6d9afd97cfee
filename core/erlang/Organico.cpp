#include "erlang/Organico.h"

#include "erlang/DecimaliEsatti.h"

namespace vantrelo {

std::optional<std::int64_t> PersonaleConAssenze(std::int64_t agenti, double assenze) {
    if (agenti <= 0) {
        return 0;
    }
    const Decimale s = DecimaleBreve(assenze);
    // 1 - s 10^e = (10^(-e) - s) 10^e, exact in integers. e > 0 is a share of at least 1; below
    // 10^-18 the share still needs one more agent, N S / (1 - S) being above 0 and below 1.
    if (s.cifre == 0) {
        return agenti;
    }
    if (s.esponente > 0) {
        return std::nullopt;
    }
    if (s.esponente < -18) {
        return agenti + 1;
    }
    std::int64_t uno = 1;
    for (int i = 0; i < -s.esponente; ++i) {
        uno *= 10;
    }
    if (s.cifre >= uno) {
        return std::nullopt;
    }
    return MinimoMultiplo(Decimale{uno - s.cifre, s.esponente}, Decimale{agenti, 0});
}

} // namespace vantrelo
