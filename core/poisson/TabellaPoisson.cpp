#include "poisson/TabellaPoisson.h"

#include "poisson/RicerchePoisson.h"
#include "poisson/SommaCompensata.h"
#include "poisson/TerminiPoisson.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace vantrelo {
namespace {

// Rows computed together: the tails run down a block from the library's value at its end.
constexpr std::int64_t righeBlocco = 1024;
// Below this a tail carried by sums of doubles would lose its digits among the subnormal
// doubles: it is carried in long double there.
constexpr double codaMinimaSommata = 1e-290;
// A carried value stands for the library's in a choice between doubles and long doubles only
// this far from the threshold: the two differ by the library's own error, 1e-10 at m = 1e9.
// Nearer, the library's value decides, as it always has.
constexpr double margineLibreria = 1e-6;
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
          cumulata_(d.cumulata(inizio)), blocco_(static_cast<std::size_t>(righeBlocco)),
          estesi_(static_cast<std::size_t>(righeBlocco)) {}

    bool percorri(const std::function<bool(const RigaTabella&)>& riga) {
        for (std::int64_t s = inizio_; s <= fine_; s += righeBlocco) {
            const std::int64_t e = std::min(fine_, s + righeBlocco - 1);
            const auto righe = static_cast<std::size_t>(e - s + 1);
            for (std::size_t i = 0; i < righe; ++i) {
                const std::int64_t k = s + static_cast<std::int64_t>(i);
                blocco_[i] = {k, termine(k), cumulata(k), 0.0};
                estesi_[i] = termini_->termine();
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
    // P(N = k) from P(N = k - 1) by TerminiPoisson, which takes it again from the library every
    // passiAncora rows. While the terms are normal doubles the products are taken in double,
    // from the library's value at the same rows: the digits every table has shown. Among the
    // subnormal doubles, where a double product keeps few digits, the long double one is shown.
    double termine(std::int64_t k) {
        if (!termini_) {
            termini_.emplace(d_, k);
            return termine_ = static_cast<double>(termini_->termine());
        }
        bool doppio = termine_ >= DBL_MIN || termini_->dallaLibreria();
        // Rising into the normal doubles (below the mean), the first normal term is the product
        // of the library's subnormal value before it, as when each subnormal row was the
        // library's: the rows that follow keep their digits.
        const long double prossimo = termini_->termine() * static_cast<long double>(d_.media()) /
                                     static_cast<long double>(k);
        if (!doppio && prossimo >= DBL_MIN * (1.0 - margineLibreria)) {
            termini_->riprendi();
            termine_ = static_cast<double>(termini_->termine());
            doppio = true;
        }
        termini_->avanza();
        const auto esteso = static_cast<double>(termini_->termine());
        if (termini_->dallaLibreria() || !doppio) {
            return termine_ = esteso;
        }
        const double seguente = termine_ * (d_.media() / static_cast<double>(k));
        return termine_ = seguente >= DBL_MIN ? seguente : esteso;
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
    // that reaches 1 may round an ulp above it: no probability is shown above 1. Far from the
    // mean, below codaMinimaSommata, the tail is carried in long double from the library's
    // value before its rounding, by the long double terms; where it rises to the sums of
    // doubles they start from the library's tail of the row after, as they always have.
    void code(std::size_t righe) {
        const long double codaUltima = d_.codaEstesa(blocco_[righe - 1].k);
        SommaCompensata<double> coda(static_cast<double>(codaUltima));
        std::optional<SommaCompensata<long double>> lontana;
        if (coda.valore() < codaMinimaSommata) {
            lontana.emplace(codaUltima);
        }
        for (std::size_t i = righe; i-- > 0;) {
            if (lontana) {
                if (lontana->valore() < codaMinimaSommata * (1.0 - margineLibreria)) {
                    blocco_[i].coda = static_cast<double>(lontana->valore());
                    lontana->aggiungi(estesi_[i]);
                    continue;
                }
                lontana.reset();
                if (i + 1 < righe) {
                    coda = SommaCompensata<double>(d_.coda(blocco_[i + 1].k));
                    coda.aggiungi(blocco_[i + 1].probabilita);
                }
            }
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
    std::optional<TerminiPoisson> termini_;
    double termine_ = 0.0; // the last term shown
    std::vector<RigaTabella> blocco_;
    std::vector<long double> estesi_; // the block's terms in long double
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
