// LeggiPienaPrecisione and LeggiPienaPrecisioneOPercento against a reading written here: a text
// is taken when it has the documented form (a sign, digits with a point, an exponent; for a
// percentage then "%") and its value is a finite double that does not underflow to zero; the
// value is strtod's, in the C locale the fuzzer runs in; for a percentage, strtod's of the same
// digits with the point moved two places left. Only ErroreConversione leaves the readers, its
// message quoting the name and the text, and every accepted value written by ScriviEsatto
// reads back as the same double.
//
// Input: the text, whole.

#include "Verifica.h"
#include "comune/Errori.h"
#include "lettura/LetturaPienaPrecisione.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

constexpr std::string_view nome = "RISCHIO";

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// The text split by the form; nothing when it has another form.
struct Parti {
    std::string segno;
    std::string intera;
    std::string frazione;
    std::string esponente; // with its sign, without the e
};

std::optional<Parti> parti(std::string_view testo) {
    Parti p;
    std::size_t i = 0;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        p.segno = testo[i++];
    }
    while (i < testo.size() && cifra(testo[i])) {
        p.intera += testo[i++];
    }
    if (i < testo.size() && testo[i] == '.') {
        ++i;
        while (i < testo.size() && cifra(testo[i])) {
            p.frazione += testo[i++];
        }
    }
    if (p.intera.empty() && p.frazione.empty()) {
        return std::nullopt;
    }
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        ++i;
        if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
            p.esponente += testo[i++];
        }
        const std::size_t inizio = i;
        while (i < testo.size() && cifra(testo[i])) {
            p.esponente += testo[i++];
        }
        if (i == inizio) {
            return std::nullopt;
        }
    }
    if (i != testo.size()) {
        return std::nullopt;
    }
    return p;
}

// The value the reading must give, or nothing for a text to reject.
std::optional<double> atteso(const Parti& p) {
    const std::string testo =
        p.segno + p.intera + "." + p.frazione + (p.esponente.empty() ? "" : "e" + p.esponente);
    const double valore = std::strtod(testo.c_str(), nullptr);
    const bool soloZeri = (p.intera + p.frazione).find_first_not_of('0') == std::string::npos;
    if (std::isinf(valore) || (valore == 0.0 && !soloZeri)) {
        return std::nullopt;
    }
    return valore;
}

// A hundredth of the number by moving its point, not by touching its exponent.
Parti centesimo(Parti p) {
    const std::string intera = std::string(2, '0') + p.intera;
    p.frazione = intera.substr(intera.size() - 2) + p.frazione;
    p.intera = intera.substr(0, intera.size() - 2);
    return p;
}

struct Lettura {
    std::optional<double> valore;
    std::string messaggio;
};

template <typename Lettore> Lettura leggi(Lettore&& lettore, std::string_view testo) {
    try {
        return {lettore(testo, nome), ""};
    } catch (const ErroreConversione& errore) {
        return {std::nullopt, errore.what()};
    }
    // Any other exception leaves the target and ends the run as a crash.
}

std::string bit(double valore) {
    return ScriviEsatto(valore) + " (bit " + std::to_string(std::bit_cast<std::uint64_t>(valore)) +
           ")";
}

std::string esito(const std::optional<double>& valore) {
    return valore ? bit(*valore) : std::string("un rifiuto");
}

void verifica(std::string_view lettore, std::string_view testo, const Lettura& letta,
              const std::optional<double>& attesa) {
    const auto descrizione = [&] {
        return std::string(lettore) + "(" + Visibile(testo) + ") da' " + esito(letta.valore) +
               ", atteso " + esito(attesa);
    };
    Verifica(letta.valore.has_value() == attesa.has_value() &&
                 (!attesa || std::bit_cast<std::uint64_t>(*letta.valore) ==
                                 std::bit_cast<std::uint64_t>(*attesa)),
             descrizione);
    if (!letta.valore) {
        // The message names the value and quotes the text, so that the user can find it.
        const std::string citato = std::string(nome) + ": '" + std::string(testo) + "'";
        Verifica(letta.messaggio.starts_with(ComeMessaggio(citato)),
                 [&] { return descrizione() + ", con il messaggio " + Visibile(letta.messaggio); });
        return;
    }
    const double valore = *letta.valore;
    const std::string scritto = ScriviEsatto(valore);
    const Lettura riletta = leggi(LeggiPienaPrecisione, scritto);
    Verifica(riletta.valore && std::bit_cast<std::uint64_t>(*riletta.valore) ==
                                   std::bit_cast<std::uint64_t>(valore),
             [&] {
                 return descrizione() + ", ma ScriviEsatto scrive " + Visibile(scritto) +
                        ", che si rilegge come " + esito(riletta.valore);
             });
    // The shortest text is short: 17 significant digits, a sign, a point and an exponent.
    Verifica(scritto.size() <= 24,
             [&] { return descrizione() + ", ScriviEsatto troppo lungo " + Visibile(scritto); });
}

struct Caso {
    std::string_view testo;
    std::optional<double> valore;
    std::optional<double> percento; // for the text followed by "%"
};

// The reference's edges, worked out by hand: if it misreads these, its verdicts are worthless.
const auto casi = std::to_array<Caso>({
    {"1", 1.0, 0.01},
    {"+.5", 0.5, 0.005},
    {"-2.", -2.0, -0.02},
    {"0.07", 0.07, 0.0007},
    {"1e-6", 1e-6, 1e-8},
    {"-0", -0.0, -0.0},
    {"0e99999999999999999999", 0.0, 0.0},
    {"1e308", 1e308, 1e306},
    {"1.8e308", std::nullopt, 1.8e306},
    {"1e-323", 1e-323, std::nullopt},
    {"2e-324", std::nullopt, std::nullopt},
    {"1e99999999999999999999", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
    {"1e+", std::nullopt, std::nullopt},
    {" 1", std::nullopt, std::nullopt},
    {"1 ", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"0x1p3", std::nullopt, std::nullopt},
    {"1,5", std::nullopt, std::nullopt},
    {"++1", std::nullopt, std::nullopt},
});

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    for (const auto& caso : casi) {
        const auto p = parti(caso.testo);
        const auto valore = p ? atteso(*p) : std::nullopt;
        const auto percento = p ? atteso(centesimo(*p)) : std::nullopt;
        const auto uguali = [](const std::optional<double>& a, const std::optional<double>& b) {
            return a.has_value() == b.has_value() &&
                   (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
        };
        Verifica(uguali(valore, caso.valore) && uguali(percento, caso.percento), [&] {
            return "la lettura di riferimento sbaglia " + Visibile(caso.testo) + ": " +
                   esito(valore) + ", in percento " + esito(percento);
        });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    const auto p = parti(testo);
    const auto attesa = p ? atteso(*p) : std::nullopt;
    verifica("LeggiPienaPrecisione", testo, leggi(LeggiPienaPrecisione, testo), attesa);

    // Without a final "%" the percentage's reader is the plain one.
    std::optional<double> percentuale = attesa;
    if (testo.ends_with('%')) {
        const auto numero = parti(testo.substr(0, testo.size() - 1));
        percentuale = numero ? atteso(centesimo(*numero)) : std::nullopt;
    }
    verifica("LeggiPienaPrecisioneOPercento", testo, leggi(LeggiPienaPrecisioneOPercento, testo),
             percentuale);
    return 0;
}
