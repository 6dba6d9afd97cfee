#pragma once

#include "calcolo/RighePassaggi.h"

#include <QTextCursor>

class QPlainTextEdit;

namespace vantrelo {

// The step lines as the lines of a memo: each appended line is in the memo's document at
// once. The memo is not scrolled and keeps its focus. The lines written between clearing
// and the adapter's end form one edit, so the memo lays itself out once rather than once per
// line; the adapter lives for one click, and ends the edit however the calculation ends.
class RighePassaggiMemo final : public RighePassaggi {
public:
    explicit RighePassaggiMemo(QPlainTextEdit& memo);
    ~RighePassaggiMemo() override;
    RighePassaggiMemo(const RighePassaggiMemo&) = delete;
    RighePassaggiMemo& operator=(const RighePassaggiMemo&) = delete;

    void svuota() override;
    void aggiungi(const std::string& riga) override;

private:
    QPlainTextEdit* memo_;
    QTextCursor cursore_;
    bool vuoto_;
    bool inModifica_ = false;
};

} // namespace vantrelo
