#include "lettura/LetturaFile.h"

#include "uscita/ScritturaFile.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vantrelo {
namespace {

namespace fs = std::filesystem;

std::string motivoDiSistema(int numero) {
    switch (numero) {
    case EACCES:
    case EPERM:
        return "permesso negato: chi esegue vantrelo-calc non puo' leggerlo";
    case ENOENT:
    case ENOTDIR:
        return "non esiste: controlla il nome e la cartella";
    case EISDIR:
        return "e' una cartella: scrivi il nome di un file dentro di essa";
    case 0:
        return "la lettura non e' riuscita";
    default:
        return "errore del sistema numero " + std::to_string(numero);
    }
}

// "256 MB", or the bytes of a limit that is not a whole number of MB.
std::string scriviByte(std::size_t byte) {
    constexpr std::size_t mega = std::size_t{1} << 20;
    return byte % mega == 0 ? std::to_string(byte / mega) + " MB" : std::to_string(byte) + " byte";
}

// Reads `flusso` to its end, refusing what goes past the limit before it is all in memory.
std::string tuttoIl(std::istream& flusso, std::size_t byteMassimi, const std::string& citato) {
    std::string testo;
    std::array<char, 1 << 16> blocco{};
    while (flusso) {
        flusso.read(blocco.data(), blocco.size());
        const auto letti = static_cast<std::size_t>(flusso.gcount());
        if (testo.size() + letti > byteMassimi) {
            throw ErroreFileSottocomando(citato + "e' piu' lungo di " + scriviByte(byteMassimi) +
                                         ", il massimo che si legge");
        }
        testo.append(blocco.data(), letti);
    }
    if (flusso.bad()) {
        throw ErroreFileSottocomando(citato + motivoDiSistema(errno));
    }
    return testo;
}

} // namespace

std::string LeggiTestoFile(const std::string& percorso, std::istream& ingresso,
                           std::size_t byteMassimi) {
    if (percorso == "-") {
        return tuttoIl(ingresso, byteMassimi, "impossibile leggere lo standard input: ");
    }
    const std::string citato = "impossibile leggere il file '" + percorso + "': ";
    if (percorso.empty()) {
        throw ErroreFileSottocomando("manca il nome del file (e' vuoto); serve FILE.csv, o - per "
                                     "lo standard input");
    }
    fs::path file;
    try {
        // Windows converts the UTF-8 to UTF-16, and refuses bytes that are not UTF-8.
        file = fs::path(std::u8string(percorso.begin(), percorso.end()));
    } catch (const std::system_error&) {
        throw ErroreFileSottocomando(citato + "il nome non e' testo UTF-8 valido");
    }
    // What can be told before trying, alike on every system.
    std::error_code errore;
    if (fs::is_directory(file, errore)) {
        throw ErroreFileSottocomando(citato + motivoDiSistema(EISDIR));
    }
    if (!fs::exists(file, errore) && !errore) {
        throw ErroreFileSottocomando(citato + motivoDiSistema(ENOENT));
    }
    errno = 0;
    std::ifstream flusso(file, std::ios::binary);
    if (!flusso) {
        throw ErroreFileSottocomando(citato + motivoDiSistema(errno));
    }
    return tuttoIl(flusso, byteMassimi, citato);
}

} // namespace vantrelo
