/*
 * Answers accessibility queries about a drop-down's popup list by presenting it as a table of one
 * column, with a row for each entry. Entry interfaces are made on demand by child(), through which
 * the cell, position, focus and selection queries pass, and their ids are kept by row until the
 * model changes or the list's interface is destroyed. An entry holds just its drop-down and row
 * number, and reads text, place and state afresh at each query. Selecting a row goes the other
 * way, by changing the drop-down's current index.
 */
#include "accessibilita/AccessibileListaElenco.h"

#include "controlli/Controlli.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>

namespace vantrelo {
namespace {

// One entry of a drop-down's popup list: its text as the name, selected while current.
class VoceAccessibile final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    VoceAccessibile(QComboBox* elenco, int riga) : elenco_(elenco), riga_(riga) {}

    // A client may hold an entry longer than the drop-down or the row exists. The QPointer turns
    // null when the drop-down is destroyed, and the row is checked against the present count, so
    // row 4 stops being valid once four entries remain. The methods that reach the view test this
    // first.
    bool isValid() const override {
        return elenco_ != nullptr && riga_ < elenco_->count() && indice().isValid();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? vista()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(vista()) : nullptr;
    }
    QAccessibleInterface* child(int /*indice*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*figlio*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text quale) const override {
        return quale == QAccessible::Name && isValid() ? elenco_->itemText(riga_) : QString();
    }
    void setText(QAccessible::Text /*quale*/, const QString& /*testo*/) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // visualRect is in viewport coordinates, while accessibility rectangles are in screen
        // coordinates.
        const QRect area = vista()->visualRect(indice());
        return {vista()->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State stato;
        if (!isValid()) {
            stato.invalid = true;
            return stato;
        }
        const Qt::ItemFlags proprieta = indice().flags();
        stato.selectable = proprieta.testFlag(Qt::ItemIsSelectable);
        stato.focusable = stato.selectable;
        stato.disabled = !proprieta.testFlag(Qt::ItemIsEnabled);
        stato.selected = isSelected();
        const QWidget* superficie = vista()->viewport();
        // Being current is not enough to be on screen: the view must be visible and the entry must
        // overlap its viewport, so a row scrolled out of an open list is invisible and cannot be
        // focused either.
        const bool aVista =
            vista()->isVisible() &&
            QRect(superficie->mapToGlobal(QPoint()), superficie->size()).intersects(rect());
        stato.invisible = !aVista;
        stato.focused =
            aVista && vista()->hasFocus() && vista()->selectionModel()->currentIndex() == indice();
        return stato;
    }

    // tableCellInterface() gets its answer from here; without this cast isRowSelected() would have
    // no cell to ask.
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && vista()->selectionModel()->isSelected(indice());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return riga_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QAbstractItemView* vista() const { return elenco_->view(); }
    QModelIndex indice() const {
        // Built at each call, since a stored QModelIndex could go stale when the model changes.
        // The model column and root index are the drop-down's own, so the index matches the entry
        // it displays.
        return elenco_->model()->index(riga_, elenco_->modelColumn(), elenco_->rootModelIndex());
    }

    QPointer<QComboBox> elenco_;
    int riga_;
};

} // namespace

AccessibileListaElenco::AccessibileListaElenco(QAbstractItemView* vista)
    : QAccessibleWidget(vista, QAccessible::List) {}

AccessibileListaElenco::~AccessibileListaElenco() {
    dimenticaVoci();
}

// Climbs the parents to the nearest ElencoATendina and then compares its view, because another
// item view could sit somewhere beneath a drop-down without being its popup list.
QComboBox* AccessibileListaElenco::elencoDi(const QObject* vista) {
    if (qobject_cast<const QAbstractItemView*>(vista) == nullptr) {
        return nullptr;
    }
    // The list lives in the drop-down's popup window, a child of the drop-down.
    for (QObject* sopra = vista->parent(); sopra != nullptr; sopra = sopra->parent()) {
        if (auto* elenco = qobject_cast<ElencoATendina*>(sopra)) {
            return elenco->view() == vista ? elenco : nullptr;
        }
    }
    return nullptr;
}

QAbstractItemView* AccessibileListaElenco::vista() const {
    return static_cast<QAbstractItemView*>(widget());
}

// Deleting by id removes the entry from Qt's registry and destroys it, so pointers obtained
// earlier from child() are dangling after this call.
void AccessibileListaElenco::dimenticaVoci() {
    for (const QAccessible::Id id : std::as_const(voci_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    voci_.clear();
}

QAccessibleInterface* AccessibileListaElenco::parent() const {
    // The drop-down, whose one child the list is, rather than the popup window around it.
    return QAccessible::queryAccessibleInterface(elencoDi(vista()));
}

QAccessible::State AccessibileListaElenco::state() const {
    QAccessible::State stato = QAccessibleWidget::state();
    // An entry that has the focus takes it over from the list, so that two objects do not both
    // claim it.
    if (focusChild() != nullptr) {
        stato.focused = false;
    }
    return stato;
}

int AccessibileListaElenco::childCount() const {
    const QComboBox* elenco = elencoDi(vista());
    return elenco != nullptr ? elenco->count() : 0;
}

// Repeated requests for a row return the same object. The range check also covers a list without a
// drop-down, whose count is 0, so elencoDi() is not null when an entry is created.
QAccessibleInterface* AccessibileListaElenco::child(int indice) const {
    if (indice < 0 || indice >= childCount()) {
        return nullptr;
    }
    if (const auto trovata = voci_.constFind(indice); trovata != voci_.constEnd()) {
        return QAccessible::accessibleInterface(*trovata);
    }
    auto* voce = new VoceAccessibile(elencoDi(vista()), indice);
    // An entry has no QObject behind it, so it is registered by hand; the registry then owns it
    // and the id kept here is what dimenticaVoci() needs to delete it.
    voci_.insert(indice, QAccessible::registerAccessibleInterface(voce));
    return voce;
}

// Searches just the entries already made. That suffices, because an interface handed out by
// child() is in the table by then.
int AccessibileListaElenco::indexOfChild(const QAccessibleInterface* figlio) const {
    for (auto voce = voci_.constBegin(); voce != voci_.constEnd(); ++voce) {
        if (QAccessible::accessibleInterface(voce.value()) == figlio) {
            return voce.key();
        }
    }
    return -1;
}

QAccessibleInterface* AccessibileListaElenco::childAt(int x, int y) const {
    for (int riga = 0; riga < childCount(); ++riga) {
        QAccessibleInterface* voce = child(riga);
        // Entries outside the viewport still have a rectangle, so the comparison is purely
        // geometric. The scan creates the interface of each row it passes.
        if (voce->rect().contains(x, y)) {
            return voce;
        }
    }
    return nullptr;
}

QAccessibleInterface* AccessibileListaElenco::focusChild() const {
    const QModelIndex corrente = vista()->selectionModel()->currentIndex();
    QAccessibleInterface* voce = corrente.isValid() ? child(corrente.row()) : nullptr;
    // The entry's own state decides, so a closed list, or one without the keyboard focus, yields
    // null even though it has a current entry.
    return voce != nullptr && voce->state().focused ? voce : nullptr;
}

void* AccessibileListaElenco::interface_cast(QAccessible::InterfaceType tipo) {
    if (tipo == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

QAccessibleInterface* AccessibileListaElenco::cellAt(int riga, int colonna) const {
    return colonna == 0 ? child(riga) : nullptr;
}

// Rows come out in ascending order; selectedCells() and selectedCellCount() both build on this
// list, which keeps the three answers consistent.
QList<int> AccessibileListaElenco::selectedRows() const {
    QList<int> righe;
    for (int riga = 0; riga < childCount(); ++riga) {
        if (isRowSelected(riga)) {
            righe.append(riga);
        }
    }
    return righe;
}

int AccessibileListaElenco::selectedCellCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<QAccessibleInterface*> AccessibileListaElenco::selectedCells() const {
    QList<QAccessibleInterface*> voci;
    for (const int riga : selectedRows()) {
        voci.append(child(riga));
    }
    return voci;
}

bool AccessibileListaElenco::isRowSelected(int riga) const {
    QAccessibleInterface* voce = child(riga);
    // Out of range rows give a null child and so count as not selected.
    return voce != nullptr && voce->tableCellInterface()->isSelected();
}

bool AccessibileListaElenco::selectRow(int riga) {
    // Selecting an entry is choosing it: the list's selection is the drop-down's current entry.
    QComboBox* elenco = elencoDi(vista());
    // Checked here because setCurrentIndex would accept -1 and clear the current entry.
    if (elenco == nullptr || riga < 0 || riga >= elenco->count()) {
        return false;
    }
    elenco->setCurrentIndex(riga);
    return true;
}

void AccessibileListaElenco::modelChange(QAccessibleTableModelChangeEvent* /*evento*/) {
    // Drops all entries whatever the change was, since rows may have shifted and the ids are kept
    // by row number. The next child() call makes them again.
    dimenticaVoci();
}

} // namespace vantrelo
