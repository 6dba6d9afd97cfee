#include "comportamenti/AdattaAlloSchermo.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vantrelo {

std::optional<QRect> GeometriaCheEntra(QSize richiesta, QSize minimo, QMargins cornice,
                                       QRect disponibile) {
    const QRect area = disponibile.marginsRemoved(cornice);
    if (area.width() >= richiesta.width() && area.height() >= richiesta.height()) {
        return std::nullopt;
    }
    const QSize dimensione = richiesta.boundedTo(area.size()).expandedTo(minimo);
    const QPoint angolo(area.left() + std::max(0, (area.width() - dimensione.width()) / 2),
                        area.top() + std::max(0, (area.height() - dimensione.height()) / 2));
    return QRect(angolo, dimensione);
}

AdattaAlloSchermo::AdattaAlloSchermo(QWidget& finestra) : QObject(&finestra), finestra_(finestra) {
    finestra_.installEventFilter(this);
}

bool AdattaAlloSchermo::eventFilter(QObject* oggetto, QEvent* evento) {
    // The platform window exists by the show event and is not on screen yet, so the fitted
    // size is the one it opens at. Where the frame is known only once the window is on
    // screen (X11), it counts as none, and the window manager keeps the frame in the area.
    if (oggetto == &finestra_ && evento->type() == QEvent::Show && !evento->spontaneous()) {
        finestra_.removeEventFilter(this);
        const QWindow* finestraNativa = finestra_.windowHandle();
        const QScreen* schermo = finestra_.screen();
        if (finestraNativa != nullptr && schermo != nullptr) {
            if (const auto geometria = GeometriaCheEntra(
                    finestra_.size(),
                    finestra_.minimumSize().expandedTo(finestra_.minimumSizeHint()),
                    finestraNativa->frameMargins(), schermo->availableGeometry())) {
                finestra_.setGeometry(*geometria);
            }
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

} // namespace vantrelo
