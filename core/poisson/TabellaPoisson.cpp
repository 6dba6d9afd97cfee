#include "poisson/TabellaPoisson.h"

#include "poisson/RicerchePoisson.h"
#include "poisson/SommaCompensata.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vantrelo {
namespace {

// Rows computed together: the tails run down a block from the library's value at its end.
constexpr std::int64_t righeBlocco = 1024;
// Rows between two terms taken from the library: each product rounds by at most one unit in
// the last place, so the terms stay within 256 * 2.2e-16 = 6e-14 of their value.
constexpr std::int64_t righeAncora = 256;
// Below this a tail carried by sums would lose its digits among the subnormal doubles.
constexpr double codaMinimaSommata = 1e-290;
// The lower tail where the table starts when not told.
constexpr double codaInizio = 1e-12;

// The first k of da..a that meets `condizione`, false and then true as k grows; a + 1 if none
// does. A bisection, since the library's values are dear.
template <class Condizione>
std::int64_t primoCon(std::int64_t da, std::int64_t a, Condizione condizione) {
    if (da > a || condizione(da)) {
        return da;
    }
    if (!condizione(a)) {
        return a + 1;
    }
    std::int64_t lo = da; // not met
    std::int64_t hi = a;  // met
    while (hi - lo > 1) {
        const std::int64_t mezzo = lo + (hi - lo) / 2;
        (condizione(mezzo) ? hi : lo) = mezzo;
    }
    return hi;
}

// The rows of inizio..fine, all of whose terms the library can tell from 0.
class Percorso {
public:
    Percorso(const DistribuzionePoisson& d, std::int64_t inizio, std::int64_t fine)
        : d_(d), inizio_(inizio), fine_(fine),
          primaNormale_(
              primoCon(inizio, fine, [&](std::int64_t k) { return d.cumulata(k) >= DBL_MIN; })),
          cumulata_(d.cumulata(inizio)), blocco_(static_cast<std::size_t>(righeBlocco)) {}

    bool percorri(const std::function<bool(const RigaTabella&)>& riga) {
        for (std::int64_t s = inizio_; s <= fine_; s += righeBlocco) {
            const std::int64_t e = std::min(fine_, s + righeBlocco - 1);
            const auto righe = static_cast<std::size_t>(e - s + 1);
            for (std::size_t i = 0; i < righe; ++i) {
                const std::int64_t k = s + static_cast<std::int64_t>(i);
                blocco_[i] = {k, termine(k), cumulata(k), 0.0};
            }
            code(righe);
            for (std::size_t i = 0; i < righe; ++i) {
                if (!riga(blocco_[i])) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    // P(N = k) from P(N = k - 1), or from the library: every righeAncora rows, and among the
    // subnormal doubles, where a product keeps few digits.
    double termine(std::int64_t k) {
        if (k > 0 && k >= primaNormale_ && k - ancora_ < righeAncora) {
            const double seguente = termine_ * (d_.media() / static_cast<double>(k));
            if (seguente >= DBL_MIN) {
                return termine_ = seguente;
            }
        }
        ancora_ = k;
        return termine_ = d_.probabilita(k);
    }

    double cumulata(std::int64_t k) {
        // Subnormal sums keep few digits: at the first normal row, the library's value.
        if (k == primaNormale_) {
            cumulata_ = SommaCompensata<double>(d_.cumulata(k));
        } else if (k > inizio_) {
            cumulata_.aggiungi(termine_);
        }
        return std::min(cumulata_.valore(), 1.0);
    }

    // Down the block from the library's tail at its last row. Like the cumulative values, a sum
    // that reaches 1 may round an ulp above it: no probability is shown above 1.
    void code(std::size_t righe) {
        SommaCompensata<double> coda(d_.coda(blocco_[righe - 1].k));
        for (std::size_t i = righe; i-- > 0;) {
            if (coda.valore() < codaMinimaSommata) {
                coda = SommaCompensata<double>(d_.coda(blocco_[i].k));
            }
            blocco_[i].coda = std::min(coda.valore(), 1.0);
            coda.aggiungi(blocco_[i].probabilita);
        }
    }

    const DistribuzionePoisson& d_;
    std::int64_t inizio_;
    std::int64_t fine_;
    std::int64_t primaNormale_;
    SommaCompensata<double> cumulata_;
    double termine_ = 0.0; // the last term computed
    std::int64_t ancora_ = -1;
    std::vector<RigaTabella> blocco_;
};

} // namespace

std::int64_t InizioTabellaPredefinito(const DistribuzionePoisson& distribuzione) {
    // At the mean the lower tail is near 1/2: the search ends there at the latest.
    const auto media = static_cast<std::int64_t>(std::ceil(distribuzione.media()));
    return primoCon(0, media,
                    [&](std::int64_t k) { return distribuzione.cumulata(k) >= codaInizio; });
}

std::int64_t FineTabellaPredefinita(const DistribuzionePoisson& distribuzione) {
    return CercaCapacita(distribuzione, std::nextafter(1e-12, 0.0)).k;
}

void PercorriTabella(const DistribuzionePoisson& distribuzione, std::int64_t da, std::int64_t a,
                     const std::function<bool(const RigaTabella&)>& riga) {
    const double media = distribuzione.media();
    if (media == 0.0) {
        for (std::int64_t k = da; k <= a && riga({k, k == 0 ? 1.0 : 0.0, 1.0, 0.0}); ++k) {
        }
        return;
    }
    // Below the first lower tail the library tells from 0, each term and lower tail is below
    // it too; past the first upper tail it rounds to 0 (beyond the mean), each later term and
    // tail is below that one.
    const std::int64_t inizio =
        primoCon(da, a, [&](std::int64_t k) { return distribuzione.cumulata(k) > 0.0; });
    const std::int64_t codaNulla = primoCon(inizio, a, [&](std::int64_t k) {
        return static_cast<double>(k) >= media && distribuzione.coda(k) == 0.0;
    });
    const std::int64_t fine = std::min(a, codaNulla);
    for (std::int64_t k = da; k < inizio && k <= a; ++k) {
        if (!riga({k, 0.0, 0.0, 1.0})) {
            return;
        }
    }
    if (inizio <= fine && !Percorso(distribuzione, inizio, fine).percorri(riga)) {
        return;
    }
    for (std::int64_t k = std::max(fine + 1, inizio); k <= a && riga({k, 0.0, 1.0, 0.0}); ++k) {
    }
}

std::vector<RigaTabella> Tabella(const DistribuzionePoisson& distribuzione, std::int64_t da,
                                 std::int64_t a) {
    std::vector<RigaTabella> righe;
    righe.reserve(static_cast<std::size_t>(a - da + 1));
    PercorriTabella(distribuzione, da, a, [&](const RigaTabella& riga) {
        righe.push_back(riga);
        return true;
    });
    return righe;
}

} // namespace vantrelo
