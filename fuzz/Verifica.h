#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vantrelo::fuzz {

// A text with every byte outside printable ASCII shown as \xNN, so that a report can be read.
inline std::string Visibile(std::string_view testo) {
    static constexpr char cifre[] = "0123456789abcdef";
    std::string uscita = "\"";
    for (const char c : testo) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            uscita += c;
        } else {
            uscita += "\\x";
            uscita += cifre[byte >> 4];
            uscita += cifre[byte & 0xF];
        }
    }
    return uscita + "\"";
}

// An error's message as what() hands it out: a C string, so a text with a NUL character in it
// shows only what comes before the NUL.
inline std::string_view ComeMessaggio(std::string_view messaggio) {
    return messaggio.substr(0, messaggio.find('\0'));
}

// Stops the run on a broken property; libFuzzer then keeps the input as an artefact.
[[noreturn]] inline void Fallisci(const std::string& descrizione) {
    std::fprintf(stderr, "\n*** VERIFICA FALLITA: %s\n", descrizione.c_str());
    std::fflush(stderr);
    std::abort();
}

// The description is built only on failure: the checks run millions of times.
template <typename Descrizione> void Verifica(bool condizione, Descrizione&& descrizione) {
    if (!condizione) {
        Fallisci(descrizione());
    }
}

} // namespace vantrelo::fuzz
