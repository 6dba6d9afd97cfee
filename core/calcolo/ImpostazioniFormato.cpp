/*
 * Holds the shared format settings and encodes a separator character as UTF-8.
 */
#include "calcolo/ImpostazioniFormato.h"

namespace vantrelo {

ImpostazioniFormato& ImpostazioniCorrenti() {
    // Created at the first call and handed out by reference, so a change made through it is seen
    // by every later reader; nothing here synchronises threads.
    static ImpostazioniFormato impostazioni;
    return impostazioni;
}

std::string SeparatoreInUtf8(char32_t separatore) {
    const auto c = static_cast<unsigned long>(separatore);
    std::string testo;
    if (c < 0x80) {
        testo += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00A0, the no-break space, becomes the bytes C2 A0.
        testo += static_cast<char>(0xC0 | (c >> 6));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        testo += static_cast<char>(0xE0 | (c >> 12));
        testo += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        testo += static_cast<char>(0xF0 | (c >> 18));
        testo += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        testo += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    }
    return testo;
}

} // namespace vantrelo
