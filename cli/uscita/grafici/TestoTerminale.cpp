#include "uscita/grafici/TestoTerminale.h"

#include <algorithm>
#include <sstream>

namespace vantrelo {
namespace {

// A relation's sign ("<", "=", "<=") reads as the start of what follows it, not as the end
// of a line.
bool eSegno(const std::string& parola) {
    return parola.find_first_not_of("<>=") == std::string::npos;
}

// The text's words, with a sign joined to the word after it and a "%" to the number before.
std::vector<std::string> paroleUnite(const std::string& testo) {
    std::vector<std::string> parole;
    std::string segni;
    std::istringstream flusso(testo);
    for (std::string parola; flusso >> parola;) {
        if (eSegno(parola)) {
            segni += parola + " ";
        } else if (parola == "%" && segni.empty() && !parole.empty()) {
            parole.back() += " %";
        } else {
            parole.push_back(segni + parola);
            segni.clear();
        }
    }
    if (!segni.empty()) {
        segni.pop_back();
        parole.push_back(segni);
    }
    return parole;
}

} // namespace

// Characters of a UTF-8 text, each one column wide here (letters, the blocks).
std::size_t ColonneDi(std::string_view testo) {
    return static_cast<std::size_t>(std::count_if(testo.begin(), testo.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The bytes of the first `colonne` characters of a UTF-8 text: a cut there splits none.
std::size_t ByteDi(std::string_view testo, std::size_t colonne) {
    std::size_t fine = 0;
    for (std::size_t contate = 0; fine < testo.size(); ++fine) {
        if ((static_cast<unsigned char>(testo[fine]) & 0xC0) != 0x80 && contate++ == colonne) {
            break;
        }
    }
    return fine;
}

// The text in lines of at most `colonne` characters, broken between words; a word longer
// than a line is broken inside, between characters.
std::vector<std::string> ACapo(const std::string& testo, std::size_t colonne) {
    std::vector<std::string> righe;
    std::string riga;
    for (std::string& parola : paroleUnite(testo)) {
        if (!riga.empty() && ColonneDi(riga) + 1 + ColonneDi(parola) <= colonne) {
            riga += " " + parola;
            continue;
        }
        if (!riga.empty()) {
            righe.push_back(riga);
        }
        while (ColonneDi(parola) > colonne) {
            const std::size_t taglio = ByteDi(parola, colonne);
            righe.push_back(parola.substr(0, taglio));
            parola.erase(0, taglio);
        }
        riga = parola;
    }
    if (!riga.empty() || righe.empty()) {
        righe.push_back(riga);
    }
    return righe;
}

std::string Ripeti(std::string_view pezzo, std::size_t volte) {
    std::string testo;
    for (std::size_t i = 0; i < volte; ++i) {
        testo += pezzo;
    }
    return testo;
}

} // namespace vantrelo
