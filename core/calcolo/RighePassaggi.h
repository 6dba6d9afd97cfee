#pragma once

#include <string>
#include <vector>

namespace vantrelo {

// The step lines of a calculation, owned and shown by the caller. The calculation only
// clears and appends; each appended line must be visible to the caller at once.
class RighePassaggi {
public:
    virtual ~RighePassaggi() = default;
    virtual void svuota() = 0;
    virtual void aggiungi(const std::string& riga) = 0;

protected:
    RighePassaggi() = default;
    RighePassaggi(const RighePassaggi&) = default;
    RighePassaggi& operator=(const RighePassaggi&) = default;
};

// Step lines kept in memory, for callers without a memo of their own.
class RighePassaggiInMemoria final : public RighePassaggi {
public:
    void svuota() override { righe_.clear(); }
    void aggiungi(const std::string& riga) override { righe_.push_back(riga); }
    const std::vector<std::string>& righe() const { return righe_; }

private:
    std::vector<std::string> righe_;
};

} // namespace vantrelo
