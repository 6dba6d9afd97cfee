/*
 * Turns the raw bytes of a version block into a tree of VoceVersione nodes that can be searched by
 * key. LeggiVersione hands the bytes to leggiVoce, which reads one node and calls itself for its
 * children. Keys and values are copied, so the tree does not depend on the input once it is built.
 */
#include "LetturaVersione.h"

#include <stdexcept>

namespace vantrelo::test {
namespace {

std::uint16_t parola(std::span<const std::uint8_t> byte, std::size_t posizione) {
    if (posizione + 2 > byte.size()) {
        throw std::runtime_error("blocco di versione troncato");
    }
    return static_cast<std::uint16_t>(byte[posizione] | (byte[posizione + 1] << 8));
}

std::size_t allineato(std::size_t posizione) {
    return (posizione + 3) & ~std::size_t{3};
}

// Every node: wLength, wValueLength, wType, the key up to its null, padding to 32 bits, the
// value (wValueLength words when text, bytes otherwise), padding, then the children.
VoceVersione leggiVoce(std::span<const std::uint8_t> byte) {
    const std::size_t lunghezza = parola(byte, 0);
    if (lunghezza < 6 || lunghezza > byte.size()) {
        throw std::runtime_error("lunghezza di blocco non valida");
    }
    // From here the end of the span is the end of this node, so a sibling that follows is not
    // taken for a child.
    byte = byte.first(lunghezza);
    const std::size_t lunghezzaValore = parola(byte, 2);
    VoceVersione voce;
    voce.testo = parola(byte, 4) == 1;
    std::size_t posizione = 6;
    for (char16_t carattere = 0; (carattere = parola(byte, posizione)) != 0; posizione += 2) {
        voce.chiave.push_back(carattere);
    }
    // Steps over the null, then pads: with the 15-character key VS_VERSION_INFO the null is at 36,
    // 38 rounds up to 40, and a 52-byte value ends at 92, where the children start.
    posizione = allineato(posizione + 2);
    const std::size_t byteValore = voce.testo ? 2 * lunghezzaValore : lunghezzaValore;
    if (posizione + byteValore > byte.size()) {
        throw std::runtime_error("valore oltre il blocco");
    }
    voce.valore.assign(byte.begin() + static_cast<std::ptrdiff_t>(posizione),
                       byte.begin() + static_cast<std::ptrdiff_t>(posizione + byteValore));
    posizione = allineato(posizione + byteValore);
    while (posizione < byte.size()) {
        VoceVersione figlio = leggiVoce(byte.subspan(posizione));
        // An accepted child is at least 6 bytes long, so the position moves forward and the loop
        // ends.
        posizione = allineato(posizione + parola(byte, posizione));
        voce.figli.push_back(std::move(figlio));
    }
    return voce;
}

} // namespace

std::u16string VoceVersione::valoreTesto() const {
    std::u16string testo;
    for (std::size_t i = 0; i + 1 < valore.size(); i += 2) {
        const auto carattere = static_cast<char16_t>(valore[i] | (valore[i + 1] << 8));
        if (carattere == 0) {
            break;
        }
        testo.push_back(carattere);
    }
    return testo;
}

// With duplicate keys the first in file order wins; the reference points into this node's own
// list.
const VoceVersione& VoceVersione::figlio(const std::u16string& chiaveCercata) const {
    for (const VoceVersione& voce : figli) {
        if (voce.chiave == chiaveCercata) {
            return voce;
        }
    }
    throw std::out_of_range("voce di versione mancante");
}

VoceVersione LeggiVersione(std::span<const std::uint8_t> byte) {
    return leggiVoce(byte);
}

} // namespace vantrelo::test
