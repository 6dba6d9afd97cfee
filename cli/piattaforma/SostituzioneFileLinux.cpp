/*
 * Replaces a file through one std::rename call, returning errno in the generic category or an
 * empty error code.
 */
#include "piattaforma/SostituzioneFile.h"

#include <cerrno>
#include <cstdio>

namespace vantrelo {

std::error_code SostituisciFile(const std::filesystem::path& nuovo,
                                const std::filesystem::path& vecchio) {
    if (std::rename(nuovo.c_str(), vecchio.c_str()) != 0) {
        return {errno, std::generic_category()};
    }
    return {};
}

} // namespace vantrelo
