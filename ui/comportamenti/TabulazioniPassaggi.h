#pragma once

#include <QObject>

class QFont;
class QPlainTextEdit;

namespace vantrelo {

// Keeps the memo's tab stops one space past the widest name a step line can have, from
// "arrivi" to "P(k = 170)", so that every "=" after a tab stands in one column whatever
// font the memo is given; the lines' text is left as written.
class TabulazioniPassaggi final : public QObject {
    Q_OBJECT
public:
    // Sets the memo's tab stops now and again whenever its font changes; owned by the memo.
    explicit TabulazioniPassaggi(QPlainTextEdit& memo);

    // The distance between tab stops that puts the column of "=" just past every name.
    static qreal distanza(const QFont& carattere);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void aggiorna();

    QPlainTextEdit* memo_;
};

} // namespace vantrelo
