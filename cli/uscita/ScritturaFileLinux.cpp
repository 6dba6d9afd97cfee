#include "uscita/ScritturaFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrelo {
namespace {

// Every byte, through short writes and interrupted calls.
int scriviTutto(int descrittore, const std::string& contenuto) {
    const char* dati = contenuto.data();
    std::size_t resto = contenuto.size();
    while (resto > 0) {
        const ssize_t scritti = ::write(descrittore, dati, resto);
        if (scritti < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        dati += scritti;
        resto -= static_cast<std::size_t>(scritti);
    }
    return 0;
}

// The owner, the group and the mode of the file replaced. The owner and group change only where
// this user may give them (root, or a group of its own); first, as a change of owner clears the
// set-id bits that the mode then restores.
int comeIlModello(int descrittore, const std::filesystem::path& modello) {
    struct stat stato {};
    if (::stat(modello.c_str(), &stato) != 0) {
        return 0; // a new file: the mode open gives it, under the umask
    }
    if (::fchown(descrittore, stato.st_uid, stato.st_gid) != 0) {
        // kept as this user's own
    }
    return ::fchmod(descrittore, stato.st_mode & 07777) == 0 ? 0 : errno;
}

} // namespace

int ScriviFileNuovo(const std::filesystem::path& nuovo, const std::filesystem::path& modello,
                    const std::string& contenuto) {
    const int descrittore = ::open(nuovo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descrittore < 0) {
        return errno;
    }
    int esito = comeIlModello(descrittore, modello);
    if (esito == 0) {
        esito = scriviTutto(descrittore, contenuto);
    }
    if (esito == 0 && ::fsync(descrittore) != 0) {
        esito = errno;
    }
    if (::close(descrittore) != 0 && esito == 0) {
        esito = errno;
    }
    return esito;
}

int SostituisciFile(const std::filesystem::path& da, const std::filesystem::path& a) {
    return ::rename(da.c_str(), a.c_str()) == 0 ? 0 : errno;
}

} // namespace vantrelo
