#include "uscita/ScritturaFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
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
    case EFBIG:
        return "il file supererebbe la dimensione massima consentita";
    case ELOOP:
        return "troppi collegamenti simbolici di seguito (forse un ciclo)";
    case EIO:
        return "errore di lettura o scrittura del disco";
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

// Links followed before giving up, as Linux does (its MAXSYMLINKS).
constexpr int massimoCollegamenti = 40;
// Names tried for the temporary file before giving up: each is new with near certainty.
constexpr int tentativiNome = 16;

// The file a path finally names: a symbolic link is followed, link after link, so that its
// target is replaced and the link stays. Nothing where the links do not end.
std::optional<fs::path> destinazioneDi(fs::path file) {
    std::error_code errore;
    for (int salti = 0; fs::is_symlink(fs::symlink_status(file, errore)); ++salti) {
        const fs::path dove = fs::read_symlink(file, errore);
        if (errore || salti == massimoCollegamenti) {
            return std::nullopt;
        }
        file = dove.is_absolute() ? dove : file.parent_path() / dove;
    }
    return file;
}

// The old way, for what is not a regular file: a device or a pipe takes the bytes in place.
int scriviSulPosto(const fs::path& file, const std::string& contenuto) {
    errno = 0;
    std::ofstream flusso(file, std::ios::binary | std::ios::trunc);
    flusso << contenuto;
    flusso.close();
    return flusso ? 0 : (errno != 0 ? errno : EIO);
}

// A hidden file beside the target, under a name no other writer will take: the rename that
// puts it in place stays within one file system.
fs::path nomeTemporaneo(const fs::path& destinazione, std::mt19937_64& casuale) {
    constexpr char cifre[] = "0123456789abcdef";
    std::string nome = ".vantrelo-";
    for (std::uint64_t numero = casuale(), i = 0; i < 16; ++i, numero >>= 4) {
        nome += cifre[numero & 15];
    }
    return destinazione.parent_path() / (nome + ".tmp");
}

// Writes the new file beside the target and puts it in its place; on any failure the temporary
// file goes and the target is as it was. 0, or the errno number.
int scriviESostituisci(const fs::path& destinazione, const std::string& contenuto) {
    std::mt19937_64 casuale(std::random_device{}());
    for (int tentativo = 0; tentativo < tentativiNome; ++tentativo) {
        const fs::path temporaneo = nomeTemporaneo(destinazione, casuale);
        int esito = ScriviFileNuovo(temporaneo, destinazione, contenuto);
        if (esito == EEXIST) {
            continue;
        }
        if (esito == 0) {
            esito = SostituisciFile(temporaneo, destinazione);
        }
        if (esito != 0) {
            std::error_code ignorato;
            fs::remove(temporaneo, ignorato);
        }
        return esito;
    }
    return EEXIST;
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
    std::error_code errore;
    const fs::file_status stato = fs::status(file, errore);
    if (fs::exists(stato) && !fs::is_regular_file(stato)) {
        if (const int esito = scriviSulPosto(file, contenuto); esito != 0) {
            throw ErroreFileSottocomando(citato + motivoDiSistema(esito));
        }
        return;
    }
    const std::optional<fs::path> destinazione = destinazioneDi(file);
    if (!destinazione) {
        throw ErroreFileSottocomando(citato + motivoDiSistema(ELOOP));
    }
    if (const int esito = scriviESostituisci(*destinazione, contenuto); esito != 0) {
        throw ErroreFileSottocomando(citato + motivoDiSistema(esito));
    }
}

} // namespace vantrelo
