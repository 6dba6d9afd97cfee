#include "comportamenti/AdattaAlloSchermo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace vantrelo {
namespace {

// How often, and how many times, the frame is looked for after the first exposure.
constexpr int intervalloSguardi = 100;
constexpr int sguardi = 30;

// The window's own frame where the platform knows it already; before the window is first on
// screen X11 reports none, and a window of the same application already on screen has the
// same window manager's frame.
QMargins corniceAttesa(const QWindow& finestra) {
    if (const QMargins propria = finestra.frameMargins(); !propria.isNull()) {
        return propria;
    }
    for (const QWindow* altra : QGuiApplication::topLevelWindows()) {
        if (altra != &finestra && altra->isExposed() && altra->type() == Qt::Window) {
            if (const QMargins margini = altra->frameMargins(); !margini.isNull()) {
                return margini;
            }
        }
    }
    return {};
}

// The frame in logical pixels, rounded outwards: at a fractional scale a frame of 5 pixels
// reads as 3 logical ones, and a fit to it would leave a pixel off the screen.
QMargins perEccesso(QMargins margini, qreal scala) {
    if (scala == std::floor(scala)) {
        return margini;
    }
    const auto lato = [](int margine) { return margine > 0 ? margine + 1 : margine; };
    return {lato(margini.left()), lato(margini.top()), lato(margini.right()),
            lato(margini.bottom())};
}

int entro(int inizio, int lunghezza, int primo, int ultimo) {
    return std::max(primo, std::min(inizio, ultimo - lunghezza + 1));
}

} // namespace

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

std::optional<QRect> GeometriaCorretta(QRect cornice, QMargins margini, QSize minimo,
                                       QRect disponibile) {
    if (disponibile.contains(cornice)) {
        return std::nullopt;
    }
    const QRect cliente = cornice.marginsRemoved(margini);
    if (const auto adattata = GeometriaCheEntra(cliente.size(), minimo, margini, disponibile)) {
        return adattata;
    }
    const QPoint angolo(
        entro(cornice.left(), cornice.width(), disponibile.left(), disponibile.right()),
        entro(cornice.top(), cornice.height(), disponibile.top(), disponibile.bottom()));
    return cliente.translated(angolo - cornice.topLeft());
}

AdattaAlloSchermo::AdattaAlloSchermo(QWidget& finestra) : QObject(&finestra), finestra_(finestra) {
    finestra_.installEventFilter(this);
    sguardo_.setInterval(intervalloSguardi);
    connect(&sguardo_, &QTimer::timeout, this, &AdattaAlloSchermo::correggi);
}

QSize AdattaAlloSchermo::minimo() const {
    return finestra_.minimumSize().expandedTo(finestra_.minimumSizeHint());
}

bool AdattaAlloSchermo::eventFilter(QObject* oggetto, QEvent* evento) {
    // The platform window exists by the show event and is not on screen yet, so the fitted
    // size is the one it opens at.
    if (oggetto == &finestra_ && evento->type() == QEvent::Show && !evento->spontaneous()) {
        finestra_.removeEventFilter(this);
        adatta();
    } else if (evento->type() == QEvent::Expose && oggetto == finestra_.windowHandle() &&
               finestra_.windowHandle()->isExposed()) {
        oggetto->removeEventFilter(this);
        // The window manager's frame and placing arrive around the exposure, on a loaded
        // system well after it: looked at for three seconds.
        sguardiRestanti_ = sguardi;
        sguardo_.start();
        QTimer::singleShot(0, this, &AdattaAlloSchermo::correggi);
    }
    return QObject::eventFilter(oggetto, evento);
}

void AdattaAlloSchermo::adatta() {
    QWindow* finestraNativa = finestra_.windowHandle();
    const QScreen* schermo = finestra_.screen();
    if (finestraNativa == nullptr || schermo == nullptr) {
        return;
    }
    finestraNativa->installEventFilter(this);
    const QMargins cornice =
        perEccesso(corniceAttesa(*finestraNativa), finestraNativa->devicePixelRatio());
    if (const auto geometria =
            GeometriaCheEntra(finestra_.size(), minimo(), cornice, schermo->availableGeometry())) {
        finestra_.setGeometry(*geometria);
    }
}

void AdattaAlloSchermo::correggi() {
    const QWindow* finestraNativa = finestra_.windowHandle();
    const QScreen* schermo = finestra_.screen();
    if (finestraNativa == nullptr || schermo == nullptr || !finestra_.isVisible() ||
        --sguardiRestanti_ <= 0) {
        sguardo_.stop();
        return;
    }
    // Until the window manager's frame is known, it reads as none, and the window was fitted
    // to that already. Once known, the frame is kept on screen for the rest of the looks: a
    // window manager still placing the window may undo a first correction.
    const QMargins margini = finestraNativa->frameMargins();
    // The platform window's frame: the widget's copy of it is not refreshed when the window
    // manager's frame arrives without a move.
    if (margini.isNull() ||
        schermo->availableGeometry().contains(finestraNativa->frameGeometry())) {
        return;
    }
    const QMargins cornice = perEccesso(margini, finestraNativa->devicePixelRatio());
    if (const auto geometria = GeometriaCorretta(finestra_.geometry().marginsAdded(cornice),
                                                 cornice, minimo(), schermo->availableGeometry())) {
        finestra_.setGeometry(*geometria);
    }
}

} // namespace vantrelo
