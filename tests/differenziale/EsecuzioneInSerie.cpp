// Runs a program once per line of a list of cases and writes down what each run gave, so
// that two builds of vantrelo-calc can be compared byte for byte (scripts/differenziale-windows).
// A case is one line of arguments separated by the unit separator (0x1F); each result is one
// line: the exit status, stdout and stderr, separated by 0x1F, with '\r' and '\n' written as
// "\r" and "\n" so that the line stays one line.
#include "EsecuzioneProgramma.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr char separatore = '\x1f';

std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> risultato(1);
    for (const char carattere : riga) {
        if (carattere == separatore) {
            risultato.emplace_back();
        } else {
            risultato.back().push_back(carattere);
        }
    }
    return risultato;
}

std::string suUnaRiga(const std::string& testo) {
    std::string risultato;
    for (const char carattere : testo) {
        if (carattere == '\n') {
            risultato += "\\n";
        } else if (carattere == '\r') {
            risultato += "\\r";
        } else {
            risultato.push_back(carattere);
        }
    }
    return risultato;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Uso: esecuzione-in-serie PROGRAMMA CASI RISULTATI\n";
        return 2;
    }
    try {
        std::ifstream casi(argv[2], std::ios::binary);
        std::ofstream risultati(argv[3], std::ios::binary);
        if (!casi || !risultati) {
            std::cerr << "esecuzione-in-serie: impossibile aprire i file\n";
            return 1;
        }
        for (std::string riga; std::getline(casi, riga);) {
            const auto esito = vantrelo::test::EseguiProgramma(argv[1], campi(riga));
            risultati << esito.stato << separatore << suUnaRiga(esito.uscita) << separatore
                      << suUnaRiga(esito.errori) << '\n';
        }
        return risultati.flush() ? 0 : 1;
    } catch (const std::exception& errore) {
        std::cerr << "esecuzione-in-serie: " << errore.what() << '\n';
        return 1;
    }
}
