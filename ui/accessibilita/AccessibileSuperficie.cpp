#include "accessibilita/AccessibileSuperficie.h"

#include <QAbstractScrollArea>

namespace vantrelo {
namespace {

QAccessibleInterface* creaAccessibile(const QString& /*classe*/, QObject* oggetto) {
    // A plain widget only: a surface of its own kind keeps the interface Qt gives it.
    if (oggetto->metaObject() != &QWidget::staticMetaObject) {
        return nullptr;
    }
    auto* area = qobject_cast<QAbstractScrollArea*>(oggetto->parent());
    if (area == nullptr || area->viewport() != oggetto) {
        return nullptr;
    }
    return new AccessibileSuperficie(area->viewport());
}

} // namespace

AccessibileSuperficie::AccessibileSuperficie(QWidget* superficie)
    : QAccessibleWidget(superficie, QAccessible::Client) {}

void AccessibileSuperficie::installa() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(creaAccessibile);
}

QAccessible::State AccessibileSuperficie::state() const {
    QAccessible::State stato = QAccessibleWidget::state();
    if (widget()->focusProxy() != nullptr) {
        stato.focused = false;
    }
    return stato;
}

} // namespace vantrelo
