#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantrelo::test {

// One node of a Windows version block (VS_VERSIONINFO and the blocks under it): its key,
// its value as the raw bytes, whether the value is text, and its children in file order.
struct VoceVersione {
    std::u16string chiave;
    std::vector<std::uint8_t> valore;
    bool testo = false;
    std::vector<VoceVersione> figli;

    // The value read as a null-terminated UTF-16 text.
    std::u16string valoreTesto() const;
    // The child with that key; throws std::out_of_range when there is none.
    const VoceVersione& figlio(const std::u16string& chiave) const;
};

// Reads a version resource as stored in the executable; throws std::runtime_error where a
// length runs past its block.
VoceVersione LeggiVersione(std::span<const std::uint8_t> byte);

} // namespace vantrelo::test
