/*
 * Scrolls an area vertically, when the application's focus moves, just far enough to show the
 * control that received it.
 */
#include "SeguiFuoco.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace vantrelo {

// With a view at 100 of height 200, a control at 280 of height 40 ends at 320, past 300, so the
// result is 320 - 200 = 120.
int InizioCheMostra(int inizioVista, int altezzaVista, int inizio, int altezza) {
    if (altezza >= altezzaVista || inizio < inizioVista) {
        return inizio;
    }
    if (inizio + altezza > inizioVista + altezzaVista) {
        return inizio + altezza - altezzaVista;
    }
    return inizioVista;
}

SeguiFuoco::SeguiFuoco(QScrollArea& area) : QObject(&area), area_(area) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*prima*/, QWidget* ora) { mostra(ora); });
}

void SeguiFuoco::mostra(QWidget* controllo) {
    QWidget* colonna = area_.widget();
    // The signal covers the whole application, and mapTo needs an ancestor.
    if (controllo == nullptr || colonna == nullptr || !colonna->isAncestorOf(controllo)) {
        return;
    }
    QScrollBar* barra = area_.verticalScrollBar();
    const int inizio = controllo->mapTo(colonna, QPoint(0, 0)).y();
    barra->setValue(
        InizioCheMostra(barra->value(), area_.viewport()->height(), inizio, controllo->height()));
}

} // namespace vantrelo
