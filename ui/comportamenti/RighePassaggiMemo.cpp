#include "comportamenti/RighePassaggiMemo.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace vantrelo {

RighePassaggiMemo::RighePassaggiMemo(QPlainTextEdit& memo)
    : memo_(&memo), vuoto_(memo.document()->isEmpty()) {}

RighePassaggiMemo::~RighePassaggiMemo() {
    if (inModifica_) {
        cursore_.endEditBlock();
    }
}

void RighePassaggiMemo::svuota() {
    if (inModifica_) {
        cursore_.endEditBlock();
        inModifica_ = false;
    }
    memo_->clear();
    vuoto_ = true;
}

// A document always holds one block, so the first line goes into it rather than after it;
// counting on the document's own emptiness would lose a leading empty line.
void RighePassaggiMemo::aggiungi(const std::string& riga) {
    if (!inModifica_) {
        cursore_ = QTextCursor(memo_->document());
        cursore_.movePosition(QTextCursor::End);
        cursore_.beginEditBlock();
        inModifica_ = true;
    }
    if (!vuoto_) {
        cursore_.insertBlock();
    }
    cursore_.insertText(QString::fromStdString(riga));
    vuoto_ = false;
}

} // namespace vantrelo
