#include "uscita/ScritturaFile.h"

#include "piattaforma/SostituzioneFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace vantrelo {
namespace {

namespace fs = std::filesystem;

// The system's own texts for errno are English outside an Italian locale: these are named
// here, the rest by number.
std::string motivoDiSistema(int numero) {
    switch (numero) {
    case EACCES:
    case EPERM:
        return "permesso negato: scegli una cartella in cui puoi scrivere";
    case EROFS:
        return "il file system e' in sola lettura";
    case ENOSPC:
        return "il disco e' pieno";
    case ENAMETOOLONG:
        return "il nome e' troppo lungo";
    case EISDIR:
        return "e' una cartella: scrivi il nome di un file dentro di essa";
    case ENOENT:
    case ENOTDIR:
        return "in quella cartella non si puo' creare un file";
    case 0:
        return "la scrittura non e' riuscita";
    default:
        return "errore del sistema numero " + std::to_string(numero);
    }
}

// The path as the command line gave it, UTF-8 on every system (a plain string would be read
// in Windows' ANSI code page).
fs::path percorsoUtf8(const std::string& testo) {
    return {std::u8string(testo.begin(), testo.end())};
}

// The folder part of a path, cut from the text itself so that the message quotes the user's
// own bytes.
std::string cartellaDi(const std::string& percorso) {
    const auto barra = percorso.find_last_of("/\\");
    if (barra == std::string::npos) {
        return {};
    }
    return barra == 0 ? percorso.substr(0, 1) : percorso.substr(0, barra);
}

// What can be told before trying, in the words of the reader's mistake.
std::string motivoDelPercorso(const std::string& percorso) {
    std::error_code errore;
    if (fs::is_directory(percorsoUtf8(percorso), errore)) {
        const bool conBarra = percorso.back() == '/' || percorso.back() == '\\';
        return "e' una cartella: scrivi il nome di un file dentro di essa, per esempio '" +
               percorso + (conBarra ? "" : "/") + "grafico.svg'";
    }
    const std::string cartella = cartellaDi(percorso);
    if (cartella.empty()) {
        return {};
    }
    if (!fs::exists(percorsoUtf8(cartella), errore)) {
        return "la cartella '" + cartella + "' non esiste: creala o scegline un'altra";
    }
    if (!fs::is_directory(percorsoUtf8(cartella), errore)) {
        return "la cartella '" + cartella + "' e' un file, non una cartella";
    }
    return {};
}

void scriviDiretto(const fs::path& file, const std::string& contenuto, const std::string& citato) {
    errno = 0;
    std::ofstream flusso(file, std::ios::binary | std::ios::trunc);
    flusso << contenuto;
    flusso.close();
    if (!flusso) {
        throw ErroreFileSottocomando(citato + motivoDiSistema(errno));
    }
}

// Eight hex digits, so that two runs writing the same file do not share a temporary one.
std::string suffissoCasuale() {
    std::random_device caso;
    std::array<char, 9> testo{};
    std::snprintf(testo.data(), testo.size(), "%08x", static_cast<unsigned>(caso()));
    return testo.data();
}

} // namespace

void ScriviFileSottocomando(const std::string& percorso, const std::string& contenuto) {
    const std::string citato = "impossibile scrivere il file '" + percorso + "': ";
    if (percorso.empty()) {
        throw ErroreFileSottocomando("-o: manca il nome del file (e' vuoto); serve FILE.svg, "
                                     "o - per stdout");
    }
    // Windows converts the UTF-8 to UTF-16, and refuses bytes that are not UTF-8.
    fs::path file;
    std::string motivo;
    try {
        file = percorsoUtf8(percorso);
        motivo = motivoDelPercorso(percorso);
    } catch (const std::system_error&) { // filesystem_error, or the library's own
        motivo = "il nome non e' testo UTF-8 valido";
    }
    if (!motivo.empty()) {
        throw ErroreFileSottocomando(citato + motivo);
    }
    // A device or a pipe (/dev/stdout, a FIFO) is written as it is; a file, new or old, is
    // written beside itself and renamed into place only when complete, so that a failure
    // leaves it as it was.
    std::error_code stato;
    const auto tipo = fs::status(file, stato).type();
    if (tipo != fs::file_type::not_found && tipo != fs::file_type::regular) {
        scriviDiretto(file, contenuto, citato);
        return;
    }
    fs::path temporaneo = file;
    temporaneo += ".tmp-" + suffissoCasuale();
    try {
        scriviDiretto(temporaneo, contenuto, citato);
    } catch (const ErroreFileSottocomando&) {
        fs::remove(temporaneo, stato);
        throw;
    }
    if (const auto errore = SostituisciFile(temporaneo, file)) {
        fs::remove(temporaneo, stato);
        throw ErroreFileSottocomando(citato + "la sostituzione del file non e' riuscita (" +
                                     errore.message() + ")");
    }
}

} // namespace vantrelo
