#include "calcolo/LetturaNumeri.h"

#include "comune/Errori.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace vantrelo {
namespace {

// The magnitude a digit may still enter: below it any digit, at it only 0 to 7, so the
// magnitude never exceeds 9 223 372 036 854 775 807.
constexpr std::uint64_t limiteMagnitudine = 922'337'203'685'477'580ULL;

// Far beyond any exponent that can matter: the magnitude reaches 0 or the limit long before.
constexpr std::int64_t limiteEsponente = 1'000'000'000;

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

int valoreEsadecimale(char c) {
    if (cifra(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A position in the text being read, with the few questions the readings ask of it.
class Cursore {
public:
    explicit Cursore(std::string_view testo) : testo_(testo) {}

    bool finito() const { return pos_ >= testo_.size(); }
    char corrente() const { return testo_[pos_]; }
    bool e(char c) const { return !finito() && corrente() == c; }
    bool cifraQui() const { return !finito() && cifra(corrente()); }
    bool iniziaCon(std::string_view prefisso) const {
        return testo_.substr(pos_).starts_with(prefisso);
    }
    void avanza(std::size_t quanti = 1) { pos_ += quanti; }

    void saltaSpazi() {
        while (e(' ')) {
            avanza();
        }
    }

    // Steps over a + or -; true when it was a -.
    bool segno() {
        if (e('-')) {
            avanza();
            return true;
        }
        if (e('+')) {
            avanza();
        }
        return false;
    }

private:
    std::string_view testo_;
    std::size_t pos_ = 0;
};

[[noreturn]] void realeNonValido(std::string_view testo) {
    throw ErroreConversione("'" + std::string(testo) + "' is not a valid floating point value");
}

[[noreturn]] void interoNonValido(std::string_view testo) {
    throw ErroreConversione("'" + std::string(testo) + "' is not a valid integer value");
}

// Gathers one run of digits into the magnitude. Returns how many digits entered it and sets
// `scartate` when some were stepped over.
int raccogliCifre(Cursore& cursore, std::uint64_t& m, bool& scartate) {
    int entrate = 0;
    bool pieno = false;
    while (cursore.cifraQui()) {
        const auto d = static_cast<std::uint64_t>(cursore.corrente() - '0');
        pieno = pieno || m > limiteMagnitudine || (m == limiteMagnitudine && d > 7);
        if (pieno) {
            scartate = true;
        } else {
            m = m * 10 + d;
            ++entrate;
        }
        cursore.avanza();
    }
    return entrate;
}

struct Esponente {
    std::int64_t valore = 0;
    std::size_t cifre = 0;
};

// The exponent's digits, held at the saturation bound so that no length of text overflows.
Esponente esponente(Cursore& cursore) {
    const bool negativo = cursore.segno();
    Esponente x;
    while (cursore.cifraQui()) {
        if (x.valore < limiteEsponente) {
            x.valore = x.valore * 10 + (cursore.corrente() - '0');
        }
        ++x.cifre;
        cursore.avanza();
    }
    if (negativo) {
        x.valore = -x.valore;
    }
    return x;
}

// Brings the magnitude to ten-thousandths; false when it would pass the limit.
bool scala(std::uint64_t& m, std::int64_t k) {
    for (; k > 0 && m != 0; --k) {
        if (m > limiteMagnitudine) {
            return false;
        }
        m *= 10;
    }
    for (; k < 0 && m != 0; ++k) {
        m /= 10;
    }
    return true;
}

} // namespace

ValoreFisso LeggiReale(std::string_view testo, const ImpostazioniFormato& impostazioni) {
    const std::string separatore = SeparatoreInUtf8(impostazioni.separatoreDecimale);
    Cursore cursore(testo);
    cursore.saltaSpazi();
    if (cursore.finito()) {
        realeNonValido(testo);
    }
    const bool negativo = cursore.segno();
    if (cursore.finito()) {
        realeNonValido(testo);
    }
    std::uint64_t m = 0;
    bool interaScartata = false;
    raccogliCifre(cursore, m, interaScartata);
    int decimali = 0;
    bool frazioneScartata = false;
    if (cursore.iniziaCon(separatore)) {
        cursore.avanza(separatore.size());
        decimali = raccogliCifre(cursore, m, frazioneScartata);
    }
    Esponente x;
    if (cursore.e('E') || cursore.e('e')) {
        cursore.avanza();
        x = esponente(cursore);
    }
    cursore.saltaSpazi();
    const std::int64_t k = x.valore - decimali + 4;
    // An exponent of ten or more digits is read for its exact value, so the fraction digits
    // stepped over count too. They exist only once m has reached the limit: with any scaling
    // up left, they carry the count past it.
    const bool esattoOltreIlLimite = x.cifre >= 10 && frazioneScartata && k > 0;
    // Integer digits stepped over are lost value, whatever the exponent: reject.
    if (!cursore.finito() || interaScartata || esattoOltreIlLimite || !scala(m, k)) {
        realeNonValido(testo);
    }
    const auto conteggio = static_cast<std::int64_t>(m);
    return ValoreFisso{negativo ? -conteggio : conteggio};
}

std::int32_t LeggiIntero(std::string_view testo) {
    Cursore cursore(testo);
    cursore.saltaSpazi();
    const bool negativo = cursore.segno();
    const bool esadecimale = cursore.iniziaCon("0x") || cursore.iniziaCon("0X") || cursore.e('$') ||
                             cursore.e('x') || cursore.e('X');
    if (esadecimale) {
        cursore.avanza(cursore.e('0') ? 2 : 1);
    }
    bool letta = false;
    std::int32_t risultato = 0;
    if (esadecimale) {
        // Held in 32 unsigned bits: the eighth digit may carry into the sign bit.
        std::uint32_t v = 0;
        while (!cursore.finito() && valoreEsadecimale(cursore.corrente()) >= 0 &&
               v <= 0x0FFF'FFFFU) {
            v = v * 16 + static_cast<std::uint32_t>(valoreEsadecimale(cursore.corrente()));
            letta = true;
            cursore.avanza();
        }
        if (negativo) {
            v = 0U - v;
        }
        risultato = static_cast<std::int32_t>(v);
    } else {
        // Saturated just past the range, so any length of digits is checked without overflow.
        constexpr std::int64_t oltre = 2'147'483'649;
        std::int64_t v = 0;
        while (cursore.cifraQui()) {
            v = std::min(v * 10 + (cursore.corrente() - '0'), oltre);
            letta = true;
            cursore.avanza();
        }
        if (negativo) {
            v = -v;
        }
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max()) {
            interoNonValido(testo);
        }
        risultato = static_cast<std::int32_t>(v);
    }
    if (!letta || !cursore.finito()) {
        interoNonValido(testo);
    }
    return risultato;
}

} // namespace vantrelo
