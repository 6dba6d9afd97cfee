#include "uscita/ScritturaFile.h"

#include <algorithm>
#include <cerrno>
#include <windows.h>

namespace vantrelo {
namespace {

// Windows' codes as the errno numbers whose messages say the same.
int numeroErrno(DWORD codice) {
    switch (codice) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    default:
        return EIO;
    }
}

int ultimoErrore() {
    return numeroErrno(GetLastError());
}

// Every byte: WriteFile takes at most a DWORD's worth at a time.
int scriviTutto(HANDLE file, const std::string& contenuto) {
    const char* dati = contenuto.data();
    std::size_t resto = contenuto.size();
    while (resto > 0) {
        const auto parte = static_cast<DWORD>(std::min<std::size_t>(resto, 1U << 30));
        DWORD scritti = 0;
        if (!WriteFile(file, dati, parte, &scritti, nullptr)) {
            return ultimoErrore();
        }
        dati += scritti;
        resto -= scritti;
    }
    return 0;
}

} // namespace

// The new file takes the folder's inherited permissions, as any new file does; the replaced
// file's own are carried over by ReplaceFileW, in SostituisciFile.
int ScriviFileNuovo(const std::filesystem::path& nuovo, const std::filesystem::path& /*modello*/,
                    const std::string& contenuto) {
    const HANDLE file = CreateFileW(nuovo.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return ultimoErrore();
    }
    int esito = scriviTutto(file, contenuto);
    if (esito == 0 && !FlushFileBuffers(file)) {
        esito = ultimoErrore();
    }
    if (!CloseHandle(file) && esito == 0) {
        esito = ultimoErrore();
    }
    return esito;
}

// An existing file is replaced by ReplaceFileW, which keeps its permissions (its ACL) and
// attributes; a new name is taken by MoveFileExW, which would also overwrite a file that
// appeared meanwhile.
int SostituisciFile(const std::filesystem::path& da, const std::filesystem::path& a) {
    if (GetFileAttributesW(a.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return ReplaceFileW(a.c_str(), da.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                            nullptr, nullptr)
                   ? 0
                   : ultimoErrore();
    }
    return MoveFileExW(da.c_str(), a.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : ultimoErrore();
}

} // namespace vantrelo
