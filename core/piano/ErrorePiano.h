#pragma once

#include <cstddef>
#include <stdexcept>

namespace vantrelo {

enum class MotivoErrorePiano {
    obiettivoIrraggiungibile, // no number of agents meets the targets
    personaleOltre,           // the staff after shrinkage is beyond what an int64 counts
};

// An interval of a plan that has no answer: which one and why. The command line turns it
// into a message naming the line of the file.
class ErrorePiano : public std::runtime_error {
public:
    ErrorePiano(MotivoErrorePiano motivo, std::size_t intervallo);
    MotivoErrorePiano motivo() const { return motivo_; }
    std::size_t intervallo() const { return intervallo_; }

private:
    MotivoErrorePiano motivo_;
    std::size_t intervallo_;
};

} // namespace vantrelo
