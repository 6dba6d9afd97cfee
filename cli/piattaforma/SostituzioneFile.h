#pragma once

#include <filesystem>
#include <system_error>

namespace vantrelo {

// Puts the file `nuovo` in the place of `vecchio` at once, replacing it if it is there: a
// reader sees the old file or the new one, never a part. `nuovo` is in the same folder, so
// that no copy across file systems is needed. On Linux rename(2); on Windows MoveFileExW with
// MOVEFILE_REPLACE_EXISTING, as the C runtime's rename refuses an existing file.
std::error_code SostituisciFile(const std::filesystem::path& nuovo,
                                const std::filesystem::path& vecchio);

} // namespace vantrelo
