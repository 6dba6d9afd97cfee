/*
 * Presents a drop-down to assistive technologies as a combo box whose value is the current entry
 * and whose single child is its popup list. The factory installed here picks the interface for
 * both objects, and the actions open or close the popup.
 */
#include "accessibilita/AccessibileElenco.h"

#include "accessibilita/AccessibileListaElenco.h"
#include "controlli/Controlli.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace vantrelo {
namespace {

QAccessibleInterface* creaAccessibile(const QString& /*classe*/, QObject* oggetto) {
    if (auto* elenco = qobject_cast<ElencoATendina*>(oggetto)) {
        return new AccessibileElenco(elenco);
    }
    if (AccessibileListaElenco::elencoDi(oggetto) != nullptr) {
        return new AccessibileListaElenco(static_cast<QAbstractItemView*>(oggetto));
    }
    // Null leaves the object to the other factories and to Qt's own interfaces.
    return nullptr;
}

} // namespace

AccessibileElenco::AccessibileElenco(QComboBox* elenco)
    : QAccessibleWidget(elenco, QAccessible::ComboBox) {}

void AccessibileElenco::installa() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(creaAccessibile);
}

QComboBox* AccessibileElenco::elenco() const {
    // The constructor accepts nothing but a QComboBox, so the static cast holds.
    return static_cast<QComboBox*>(widget());
}

QString AccessibileElenco::text(QAccessible::Text quale) const {
    if (quale == QAccessible::Value) {
        return elenco()->currentText();
    }
    return QAccessibleWidget::text(quale);
}

int AccessibileElenco::childCount() const {
    return 1;
}

QAccessibleInterface* AccessibileElenco::child(int indice) const {
    return indice == 0 ? QAccessible::queryAccessibleInterface(elenco()->view()) : nullptr;
}

int AccessibileElenco::indexOfChild(const QAccessibleInterface* figlio) const {
    return figlio != nullptr && figlio->object() == elenco()->view() ? 0 : -1;
}

QAccessibleInterface* AccessibileElenco::childAt(int /*x*/, int /*y*/) const {
    // The list sits in a popup window of its own, so a point on the drop-down does not lead to it.
    return nullptr;
}

QStringList AccessibileElenco::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibileElenco::doAction(const QString& azione) {
    // Both actions toggle: the same request closes a popup that is open.
    if (azione != showMenuAction() && azione != pressAction()) {
        QAccessibleWidget::doAction(azione);
    } else if (elenco()->view()->isVisible()) {
        elenco()->hidePopup();
    } else {
        elenco()->showPopup();
    }
}

} // namespace vantrelo
