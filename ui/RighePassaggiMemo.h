#pragma once

#include "RighePassaggi.h"

class QPlainTextEdit;

namespace vantrelo {

// The step lines as the lines of a memo: each appended line is in the memo at once. The
// memo is not scrolled and keeps its focus.
class RighePassaggiMemo final : public RighePassaggi {
public:
    explicit RighePassaggiMemo(QPlainTextEdit& memo);

    void svuota() override;
    void aggiungi(const std::string& riga) override;

private:
    QPlainTextEdit* memo_;
    bool vuoto_;
};

} // namespace vantrelo
