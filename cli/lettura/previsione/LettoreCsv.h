#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// The records of a CSV text as spreadsheets write them (RFC 4180): fields between separators,
// a field in double quotes holding separators, line ends and "" for a quote. The separator is
// ',', ';' or a tab, whichever the first line holds most of (outside quotes; ';' before a tab
// before ',' on a tie): that line is the header, unless it is Excel's "sep=;", which names
// the separator. Read as well: UTF-8 with or without its BOM,
// CRLF, LF or a lone CR at the ends of lines, blanks around a field (not inside quotes).
// Records with nothing in them (blank lines, a row of bare separators) are skipped.

// A fault of the text: where it is and what is wrong, for the caller to name the column.
class ErroreCsv : public std::runtime_error {
public:
    ErroreCsv(std::size_t riga, std::size_t campo, const std::string& descrizione)
        : std::runtime_error(descrizione), riga_(riga), campo_(campo) {}
    std::size_t riga() const { return riga_; }   // from 1
    std::size_t campo() const { return campo_; } // from 0
private:
    std::size_t riga_;
    std::size_t campo_;
};

struct RecordCsv {
    std::size_t riga = 0; // the line on which the record starts, from 1
    std::vector<std::string> campi;
};

class LettoreCsv {
public:
    // Raises ErroreCsv for a text in UTF-16 (which its BOM tells).
    explicit LettoreCsv(std::string_view testo);
    char separatore() const { return separatore_; }
    // The next record with anything in it, into `record` (whose storage is reused); false at
    // the end. Raises ErroreCsv for a quote never closed, text after a closing quote, a NUL
    // byte or a field that is not UTF-8.
    bool prossimo(RecordCsv& record);

private:
    std::string_view testo_;
    std::size_t posizione_ = 0;
    std::size_t riga_ = 1;
    char separatore_ = ',';

    // Reads one field from posizione_ into `campo`; true when a line end or the text's end
    // follows it (the record ends).
    bool campo(std::string& campo, std::size_t indice, std::size_t rigaRecord);
    bool fineRiga(); // consumes a line end at posizione_, if any
};

} // namespace vantrelo
