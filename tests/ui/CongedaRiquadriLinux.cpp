/*
 * Reads and dismisses modal boxes where they are Qt's own. A 5 ms timer on the UI thread keeps
 * firing inside a box's nested event loop, and each tick looks at the active modal widget: a
 * QMessageBox is recorded and its first button clicked, while any other modal window is closed
 * unrecorded. Everything happens on one thread, so the list needs no lock.
 */
#include "CongedaRiquadri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace vantrelo::test {
namespace {

IconaVista iconaVista(QMessageBox::Icon icona) {
    switch (icona) {
    case QMessageBox::NoIcon:
        return IconaVista::nessuna;
    case QMessageBox::Critical:
        return IconaVista::errore;
    default:
        return IconaVista::altra;
    }
}

} // namespace

struct CongedaRiquadri::Stato {
    QTimer orologio;
    QList<Riquadro> visti;

    void controlla() {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale == nullptr) {
            return;
        }
        auto* riquadro = qobject_cast<QMessageBox*>(modale);
        if (riquadro == nullptr) {
            modale->close();
            return;
        }
        Riquadro visto{riquadro->windowTitle(),
                       riquadro->text(),
                       iconaVista(riquadro->icon()),
                       {},
                       riquadro->parentWidget()};
        for (QAbstractButton* pulsante : riquadro->buttons()) {
            visto.pulsanti.append(pulsante->text());
        }
        // Recorded before the click, because the click ends the box and lets the code that opened
        // it go on, perhaps straight to visti().
        visti.append(visto);
        riquadro->buttons().constFirst()->click();
    }
};

CongedaRiquadri::CongedaRiquadri() : stato_(std::make_unique<Stato>()) {
    stato_->orologio.setInterval(5);
    QObject::connect(&stato_->orologio, &QTimer::timeout, [this] { stato_->controlla(); });
    stato_->orologio.start();
}

CongedaRiquadri::~CongedaRiquadri() = default;

QList<Riquadro> CongedaRiquadri::visti() const {
    return stato_->visti;
}

QWidget* CongedaRiquadri::proprietarioAtteso(QWidget* finestra) {
    return finestra;
}

} // namespace vantrelo::test
