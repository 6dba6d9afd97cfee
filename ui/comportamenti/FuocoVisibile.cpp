#include "comportamenti/FuocoVisibile.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vantrelo {

FuocoVisibile::FuocoVisibile(QWidget& finestra) : QObject(&finestra), finestra_(finestra) {
    finestra_.installEventFilter(this);
    // A press lands on the control under the pointer, not on the window.
    qApp->installEventFilter(this);
}

bool FuocoVisibile::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress && oggetto->isWidgetType() &&
        static_cast<QWidget*>(oggetto)->window() == &finestra_) {
        mostraSegno(false);
    } else if (oggetto == &finestra_ && evento->type() == QEvent::Show && !evento->spontaneous()) {
        // Qt starts every shown window without the mark; the window that opens this one is
        // still the active one.
        const QWidget* apre = QApplication::activeWindow();
        if (apre != nullptr && apre != &finestra_ &&
            apre->testAttribute(Qt::WA_KeyboardFocusChange)) {
            mostraSegno(true);
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

void FuocoVisibile::mostraSegno(bool mostra) {
    if (finestra_.testAttribute(Qt::WA_KeyboardFocusChange) == mostra) {
        return;
    }
    finestra_.setAttribute(Qt::WA_KeyboardFocusChange, mostra);
    if (QWidget* fuoco = finestra_.focusWidget()) {
        fuoco->update();
    }
}

} // namespace vantrelo
