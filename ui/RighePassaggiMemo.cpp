#include "RighePassaggiMemo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace vantrelo {

RighePassaggiMemo::RighePassaggiMemo(QPlainTextEdit& memo)
    : memo_(&memo), vuoto_(memo.document()->isEmpty()) {}

void RighePassaggiMemo::svuota() {
    memo_->clear();
    vuoto_ = true;
}

// A document always holds one block, so the first line goes into it rather than after it;
// counting on the document's own emptiness would lose a leading empty line.
void RighePassaggiMemo::aggiungi(const std::string& riga) {
    QTextCursor cursore(memo_->document());
    cursore.movePosition(QTextCursor::End);
    if (!vuoto_) {
        cursore.insertBlock();
    }
    cursore.insertText(QString::fromStdString(riga));
    vuoto_ = false;
}

} // namespace vantrelo
