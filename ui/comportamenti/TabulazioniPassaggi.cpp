#include "comportamenti/TabulazioniPassaggi.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace vantrelo {
namespace {

// The highest k a step line can show: 171! overflows before its line is written.
constexpr int ultimoK = 170;

} // namespace

TabulazioniPassaggi::TabulazioniPassaggi(QPlainTextEdit& memo) : QObject(&memo), memo_(&memo) {
    memo.installEventFilter(this);
    aggiorna();
}

qreal TabulazioniPassaggi::distanza(const QFont& carattere) {
    const QFontMetricsF metriche(carattere);
    qreal larghezza = 0;
    for (const char* nome : {"arrivi", "lambda", "x", "t"}) {
        larghezza = std::max(larghezza, metriche.horizontalAdvance(QString::fromLatin1(nome)));
    }
    // Every k is measured, since digits need not share one width in every font.
    for (int k = 0; k <= ultimoK; ++k) {
        larghezza =
            std::max(larghezza, metriche.horizontalAdvance(QStringLiteral("P(k = %1)").arg(k)));
    }
    return std::ceil(larghezza + metriche.horizontalAdvance(u' '));
}

bool TabulazioniPassaggi::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == memo_ && evento->type() == QEvent::FontChange) {
        aggiorna();
    }
    return QObject::eventFilter(oggetto, evento);
}

void TabulazioniPassaggi::aggiorna() {
    memo_->setTabStopDistance(distanza(memo_->font()));
}

} // namespace vantrelo
