/*
 * Cuts a CSV text held in memory into records, moving one position forward through it and never
 * back. The constructor settles the encoding and the separator; then each call of prossimo has
 * campo read fields until one ends its record, and campo leaves the line end to fineRiga. The line
 * count kept on the way serves the messages, so whatever consumes a line end must add to it. The
 * reader holds only a view: the text must outlive it.
 */
#include "lettura/previsione/LettoreCsv.h"

#include <algorithm>
#include <array>

namespace vantrelo {
namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

// A tab is a blank only where it does not separate; otherwise trimming would swallow the empty
// fields of a tab-separated text.
bool spazio(char c, char separatore) {
    return c == ' ' || (c == '\t' && separatore != '\t');
}

// The separator, from the first line that holds anything: the most frequent of the three
// outside quotes.
char separatoreDi(std::string_view testo) {
    std::array<std::size_t, 3> conti{};
    constexpr std::array<char, 3> candidati{';', '\t', ','};
    bool fraVirgolette = false;
    bool vuota = true;
    for (const char c : testo) {
        if (c == '"') {
            // A doubled quote inside a field flips this twice, and so leaves it as it was.
            fraVirgolette = !fraVirgolette;
        } else if (!fraVirgolette && (c == '\n' || c == '\r')) {
            // Blank lines before the header are passed over; the first line with something in it
            // ends the count.
            if (!vuota) {
                break;
            }
        } else if (!fraVirgolette) {
            const auto* trovato = std::ranges::find(candidati, c);
            if (trovato != candidati.end()) {
                ++conti[static_cast<std::size_t>(trovato - candidati.begin())];
            }
        }
        vuota = vuota && (c == '\n' || c == '\r' || c == ' ');
    }
    // max_element gives the first of equals, so the order of `candidati` is the order of
    // preference on a tie.
    const auto* massimo = std::ranges::max_element(conti);
    // None of the three was found: a single column, for which any separator would do.
    return *massimo == 0 ? ',' : candidati[static_cast<std::size_t>(massimo - conti.begin())];
}

// The length of the UTF-8 sequence at the start of `testo`, or 0 when it is not one (overlong
// forms, surrogates and values beyond U+10FFFF included).
std::size_t sequenzaUtf8(std::string_view testo) {
    // `testo` must not be empty: its first byte is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(testo[i]); };
    const unsigned char primo = byte(0);
    if (primo < 0x80) {
        return 1;
    }
    std::size_t lunghezza = 0;
    // The range of the second byte, narrower after four of the first bytes: this is what shuts out
    // overlong forms (E0, F0), surrogates (ED) and values beyond U+10FFFF (F4).
    unsigned char minimo = 0x80;
    unsigned char massimo = 0xBF;
    if (primo >= 0xC2 && primo <= 0xDF) {
        lunghezza = 2;
    } else if (primo >= 0xE0 && primo <= 0xEF) {
        lunghezza = 3;
        minimo = primo == 0xE0 ? 0xA0 : 0x80;
        massimo = primo == 0xED ? 0x9F : 0xBF;
    } else if (primo >= 0xF0 && primo <= 0xF4) {
        lunghezza = 4;
        minimo = primo == 0xF0 ? 0x90 : 0x80;
        massimo = primo == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Here fall the continuation bytes, C0 and C1, which could only start an overlong form,
        // and F5 and above.
        return 0;
    }
    // The length comes first, so that no byte past the end is read.
    if (testo.size() < lunghezza || byte(1) < minimo || byte(1) > massimo) {
        return 0;
    }
    for (std::size_t i = 2; i < lunghezza; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return lunghezza;
}

// A field's bytes: no NUL, and UTF-8 throughout. Separators, quotes and line ends are ASCII,
// which no UTF-8 sequence holds, so a field can be checked after the record is cut.
void controllaTesto(std::string_view campo, std::size_t riga, std::size_t indice) {
    for (std::size_t i = 0; i < campo.size();) {
        const auto byte = static_cast<unsigned char>(campo[i]);
        if (byte != 0 && byte < 0x80) {
            ++i;
            continue;
        }
        if (byte == 0) {
            throw ErroreCsv(riga, indice,
                            "il file contiene un byte NUL: non e' un file di testo CSV");
        }
        const std::size_t lunghezza = sequenzaUtf8(campo.substr(i));
        if (lunghezza == 0) {
            throw ErroreCsv(riga, indice,
                            "il file non e' in UTF-8: salvalo come \"CSV UTF-8\" (il foglio di "
                            "calcolo lo offre fra i formati)");
        }
        i += lunghezza;
    }
}

} // namespace

LettoreCsv::LettoreCsv(std::string_view testo) : testo_(testo) {
    // The bytes FE and FF never occur in UTF-8, so either pair at the start can only be UTF-16's
    // mark.
    if (testo_.starts_with("\xFF\xFE") || testo_.starts_with("\xFE\xFF")) {
        throw ErroreCsv(1, 0,
                        R"(il file e' in UTF-16 ("Testo Unicode"): salvalo come "CSV UTF-8")");
    }
    // Before the look for "sep=", which would not be found behind these three bytes.
    if (testo_.starts_with(bom)) {
        testo_.remove_prefix(bom.size());
    }
    // Excel's first line "sep=;" names the separator, and is no record.
    const auto fine = testo_.find_first_of("\r\n");
    const std::string_view prima = testo_.substr(0, fine);
    // Five characters exactly: "sep=" and one of the three separators. A longer line is an
    // ordinary header.
    if (prima.size() == 5 && (prima.starts_with("sep=") || prima.starts_with("SEP=")) &&
        std::string_view(";,\t").find(prima[4]) != std::string_view::npos) {
        separatore_ = prima[4];
        posizione_ = prima.size();
        fineRiga();
        return;
    }
    separatore_ = separatoreDi(testo_);
}

// CRLF is taken as one line end and counted once; a lone CR or LF counts as one too.
bool LettoreCsv::fineRiga() {
    if (posizione_ >= testo_.size()) {
        return false;
    }
    if (testo_[posizione_] == '\r') {
        ++posizione_;
        if (posizione_ < testo_.size() && testo_[posizione_] == '\n') {
            ++posizione_;
        }
        ++riga_;
        return true;
    }
    if (testo_[posizione_] == '\n') {
        ++posizione_;
        ++riga_;
        return true;
    }
    return false;
}

bool LettoreCsv::campo(std::string& campo, std::size_t indice, std::size_t rigaRecord) {
    campo.clear();
    // The blanks go before the look for a quote, so that one after "; " still opens a quoted
    // field.
    while (posizione_ < testo_.size() && spazio(testo_[posizione_], separatore_)) {
        ++posizione_;
    }
    if (posizione_ < testo_.size() && testo_[posizione_] == '"') {
        // riga_ moves on with the line ends inside the quotes; a quote never closed is reported
        // where it was opened.
        const std::size_t rigaApertura = riga_;
        ++posizione_;
        while (true) {
            if (posizione_ >= testo_.size()) {
                throw ErroreCsv(rigaApertura, indice,
                                "le virgolette aperte qui non si chiudono fino alla fine del "
                                "file");
            }
            const char c = testo_[posizione_++];
            if (c == '"') {
                if (posizione_ < testo_.size() && testo_[posizione_] == '"') {
                    campo += '"';
                    ++posizione_;
                    continue;
                }
                break;
            }
            // A line end inside quotes is the field's, but it still counts as a line.
            if (c == '\n' ||
                (c == '\r' && (posizione_ >= testo_.size() || testo_[posizione_] != '\n'))) {
                // Of a CRLF only the LF is counted here, so the pair makes one line.
                ++riga_;
            }
            campo += c;
        }
        while (posizione_ < testo_.size() && spazio(testo_[posizione_], separatore_)) {
            ++posizione_;
        }
        if (posizione_ < testo_.size() && testo_[posizione_] != separatore_ &&
            testo_[posizione_] != '\n' && testo_[posizione_] != '\r') {
            throw ErroreCsv(riga_, indice,
                            "dopo le virgolette che chiudono il campo viene altro testo: un "
                            "campo fra virgolette finisce con esse (una virgoletta dentro il "
                            "campo si scrive \"\")");
        }
    } else {
        // A quote that is not the first character is plain text here: 5" stays 5".
        const std::size_t inizio = posizione_;
        while (posizione_ < testo_.size() && testo_[posizione_] != separatore_ &&
               testo_[posizione_] != '\n' && testo_[posizione_] != '\r') {
            ++posizione_;
        }
        std::size_t fine = posizione_;
        while (fine > inizio && spazio(testo_[fine - 1], separatore_)) {
            --fine;
        }
        campo.assign(testo_.substr(inizio, fine - inizio));
    }
    // A fault of the bytes is reported on the record's first line, even when a quoted field has
    // run over several.
    controllaTesto(campo, rigaRecord, indice);
    // A separator promises another field, even at the text's end: "a;" has two, the second empty.
    if (posizione_ < testo_.size() && testo_[posizione_] == separatore_) {
        ++posizione_;
        return false;
    }
    fineRiga();
    return true;
}

bool LettoreCsv::prossimo(RecordCsv& record) {
    // Each turn consumes at least one byte, so the loop ends. The inner loop does not look at the
    // position, or the empty field after a last separator would be lost.
    while (posizione_ < testo_.size()) {
        // Taken before the fields, since reading them moves riga_ to the next line.
        record.riga = riga_;
        std::size_t usati = 0;
        bool fine = false;
        while (!fine) {
            if (usati == record.campi.size()) {
                record.campi.emplace_back();
            }
            fine = campo(record.campi[usati], usati, record.riga);
            ++usati;
        }
        // Drops the fields left from a longer record before this one.
        record.campi.resize(usati);
        // An empty record is passed over, but its lines have been counted, so later line numbers
        // still match the file.
        if (std::ranges::any_of(record.campi, [](const std::string& c) { return !c.empty(); })) {
            return true;
        }
    }
    return false;
}

} // namespace vantrelo
