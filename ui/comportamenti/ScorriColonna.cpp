/*
 * Filters the window's key presses, turns the page and document-end keys into slider actions and
 * triggers them on the area's vertical scroll bar.
 */
#include "comportamenti/ScorriColonna.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <optional>

namespace vantrelo {
namespace {

// matches() follows the platform's own bindings, so no key is fixed here; an empty result means
// the key is not for scrolling.
std::optional<QAbstractSlider::SliderAction> azione(const QKeyEvent& tasto) {
    if (tasto.matches(QKeySequence::MoveToNextPage)) {
        return QAbstractSlider::SliderPageStepAdd;
    }
    if (tasto.matches(QKeySequence::MoveToPreviousPage)) {
        return QAbstractSlider::SliderPageStepSub;
    }
    if (tasto.matches(QKeySequence::MoveToEndOfDocument)) {
        return QAbstractSlider::SliderToMaximum;
    }
    if (tasto.matches(QKeySequence::MoveToStartOfDocument)) {
        return QAbstractSlider::SliderToMinimum;
    }
    return std::nullopt;
}

} // namespace

ScorriColonna::ScorriColonna(QScrollArea& area, QWidget& finestra)
    : QObject(&area), area_(area), finestra_(finestra) {
    // A key reaches the window only when the focused control and those around it let it go.
    finestra_.installEventFilter(this);
}

bool ScorriColonna::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == &finestra_ && evento->type() == QEvent::KeyPress) {
        if (const auto scorrimento = azione(*static_cast<QKeyEvent*>(evento))) {
            area_.verticalScrollBar()->triggerAction(*scorrimento);
            // Consumes the key even when the bar already stands at its end and nothing moves;
            // other keys go on to the window.
            return true;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

} // namespace vantrelo
