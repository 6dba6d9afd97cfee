#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace vantrelo {

// What assistive technologies learn of a drop-down: its own name as the name, and the
// current entry as the value. Qt's interface for drop-downs gives the current entry as the
// name on Linux and leaves the name to a label's relation, which these drop-downs lack;
// a reader then either misses the name or, with the name copied into the description,
// says it twice. The popup list stays the one child, as in Qt's interface, with an interface
// of its own (AccessibileListaElenco).
class AccessibileElenco final : public QAccessibleWidget {
public:
    explicit AccessibileElenco(QComboBox* elenco);

    // Makes every ElencoATendina, and its popup list, answer with these interfaces; installing
    // them again does nothing.
    static void installa();

    QString text(QAccessible::Text quale) const override;
    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* figlio) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString& azione) override;

private:
    QComboBox* elenco() const;
};

} // namespace vantrelo
