#include "comportamenti/SeguiFuoco.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace vantrelo {

int InizioCheMostra(int inizioVista, int altezzaVista, int inizio, int altezza) {
    if (altezza >= altezzaVista || inizio < inizioVista) {
        return inizio;
    }
    if (inizio + altezza > inizioVista + altezzaVista) {
        return inizio + altezza - altezzaVista;
    }
    return inizioVista;
}

SeguiFuoco::SeguiFuoco(QScrollArea& area) : QObject(&area) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*prima*/, QWidget* ora) { mostra(ora); });
}

void SeguiFuoco::mostra(QWidget* controllo) {
    // Looked up each time: while the window is destroyed the focus still moves, and the area
    // is no longer a scroll area by then.
    auto* area = qobject_cast<QScrollArea*>(parent());
    QWidget* colonna = area != nullptr ? area->widget() : nullptr;
    if (controllo == nullptr || colonna == nullptr || !colonna->isAncestorOf(controllo)) {
        return;
    }
    QScrollBar* barra = area->verticalScrollBar();
    const int inizio = controllo->mapTo(colonna, QPoint(0, 0)).y();
    barra->setValue(
        InizioCheMostra(barra->value(), area->viewport()->height(), inizio, controllo->height()));
}

} // namespace vantrelo
