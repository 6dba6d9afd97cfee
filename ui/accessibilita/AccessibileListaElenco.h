#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;
class QComboBox;

namespace vantrelo {

// What assistive technologies learn of a drop-down's popup list and of its entries. Qt's own
// interface has the current entry say it is focused and on screen whenever it is current,
// even while the list is closed and hidden: a reader asking what has the focus could then get
// a hidden entry instead of the control the user is on. Here an entry is on screen only while
// its list is, and focused only while the list holds the keyboard focus; the list then leaves
// the focus to that entry. The current entry stays selected, open or closed, as before.
class AccessibileListaElenco final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibileListaElenco(QAbstractItemView* vista);
    ~AccessibileListaElenco() override;
    AccessibileListaElenco(const AccessibileListaElenco&) = delete;
    AccessibileListaElenco& operator=(const AccessibileListaElenco&) = delete;

    // The drop-down whose popup list the view is, or null for any other view.
    static QComboBox* elencoDi(const QObject* vista);

    QAccessibleInterface* parent() const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* figlio) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType tipo) override;

    // One column, one row for each entry.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int riga, int colonna) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int /*colonna*/) const override { return {}; }
    QString rowDescription(int /*riga*/) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int /*colonna*/) const override { return false; }
    bool isRowSelected(int riga) const override;
    bool selectRow(int riga) override;
    bool selectColumn(int /*colonna*/) override { return false; }
    bool unselectRow(int /*riga*/) override { return false; }
    bool unselectColumn(int /*colonna*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* evento) override;

private:
    QAbstractItemView* vista() const;
    void dimenticaVoci();

    // The entries' interfaces, made when first asked for and owned by Qt's registry.
    mutable QHash<int, QAccessible::Id> voci_;
};

} // namespace vantrelo
