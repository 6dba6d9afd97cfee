#pragma once

#include "calcolo/RighePassaggi.h"

#include <ostream>

namespace vantrelo {

// Step lines written to a stream, each one flushed as soon as the calculation appends it,
// so that a reader sees the lines before a long or failing calculation ends. Clearing writes
// nothing: a stream cannot take back what it has shown.
class RighePassaggiSuFlusso final : public RighePassaggi {
public:
    explicit RighePassaggiSuFlusso(std::ostream& flusso) : flusso_(&flusso) {}
    void svuota() override {}
    void aggiungi(const std::string& riga) override;

private:
    std::ostream* flusso_;
};

} // namespace vantrelo
