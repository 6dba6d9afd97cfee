/*
 * Replaces a file through MoveFileExW, returning GetLastError in the system category, which
 * interprets Windows codes, or an empty error code.
 */
#include "piattaforma/SostituzioneFile.h"

#include <windows.h>

namespace vantrelo {

std::error_code SostituisciFile(const std::filesystem::path& nuovo,
                                const std::filesystem::path& vecchio) {
    if (MoveFileExW(nuovo.c_str(), vecchio.c_str(), MOVEFILE_REPLACE_EXISTING) == 0) {
        return {static_cast<int>(GetLastError()), std::system_category()};
    }
    return {};
}

} // namespace vantrelo
