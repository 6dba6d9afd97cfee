// What a screen reader learns of the two drop-downs: the name once, as the name, and the
// current entry as the value, following the choice; no description repeating the name.
#include "SupportoTest.h"
#include "controlli/Controlli.h"
#include "finestre/MenuGE.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vantrelo;

namespace {

QString testo(QWidget* controllo, QAccessible::Text quale) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia != nullptr ? interfaccia->text(quale) : QStringLiteral("<nessuna>");
}

// Every text the interface gives a reader, by kind.
QStringList testiLetti(QAccessibleInterface* interfaccia) {
    QStringList testi;
    for (const QAccessible::Text quale :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
        testi.append(interfaccia->text(quale));
    }
    return testi;
}

} // namespace

class AccessibilitaElenchiTest final : public test::ProvaConFinestre {
    Q_OBJECT

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    void elenchi_data() {
        QTest::addColumn<QString>("oggetto");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("voci");
        QTest::newRow("dato") << "dato"
                              << "Forma del dato"
                              << QStringList{"Arrivi [un ogni X minuti]", "Lambda"};
        QTest::newRow("scelta") << "scelta"
                                << "Confronto" << QStringList{"maggiori di", "minori di"};
    }

    void elenchi() {
        QFETCH(QString, oggetto);
        QFETCH(QString, nome);
        QFETCH(QStringList, voci);
        auto* elenco = finestra_->findChild<ElencoATendina*>(oggetto);
        QVERIFY(elenco != nullptr);
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(elenco);
        QVERIFY(interfaccia != nullptr);
        QCOMPARE(interfaccia->role(), QAccessible::ComboBox);

        for (int indice = 0; indice < voci.size(); ++indice) {
            elenco->setCurrentIndex(indice);
            QCOMPARE(interfaccia->text(QAccessible::Name), nome);
            QCOMPARE(interfaccia->text(QAccessible::Value), voci.at(indice));
            QVERIFY(interfaccia->text(QAccessible::Description).isEmpty());
            // The name once among all the texts a reader may speak.
            QCOMPARE(testiLetti(interfaccia).count(nome), 1);
            QCOMPARE(testiLetti(interfaccia).count(voci.at(indice)), 1);

            // The popup list, its one child, has the current entry as its selection.
            QCOMPARE(interfaccia->childCount(), 1);
            QAccessibleInterface* lista = interfaccia->child(0);
            QVERIFY(lista != nullptr);
            QCOMPARE(lista->object(), elenco->view());
            QCOMPARE(interfaccia->indexOfChild(lista), 0);
            QAccessibleTableInterface* tabella = lista->tableInterface();
            QVERIFY(tabella != nullptr);
            const QList<QAccessibleInterface*> scelte = tabella->selectedCells();
            QCOMPARE(scelte.size(), 1);
            QCOMPARE(scelte.constFirst()->text(QAccessible::Name), voci.at(indice));
        }
    }

    // The reader can open the list, as with Qt's own drop-downs.
    void apertura() {
        ElencoATendina* elenco = finestra_->scelta;
        QAccessibleActionInterface* azioni =
            QAccessible::queryAccessibleInterface(elenco)->actionInterface();
        QVERIFY(azioni != nullptr);
        QVERIFY(azioni->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        QVERIFY(azioni->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        azioni->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(elenco->view()->isVisible());
        azioni->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(!elenco->view()->isVisible());
        QCOMPARE(elenco->currentIndex(), finestra_->maggiori->indice());
    }

    // The other controls keep Qt's own interfaces and names.
    void altriControlli() {
        QCOMPARE(testo(finestra_->arrivi_TXT, QAccessible::Name),
                 QStringLiteral("Arrivi o lambda"));
        QCOMPARE(testo(finestra_->Calcola_BTN, QAccessible::Name), QStringLiteral("Calcola"));
        QCOMPARE(testo(finestra_->Passaggi_TXT, QAccessible::Name), QStringLiteral("Calcoli"));
    }
};

VANTRELO_TEST_MAIN(AccessibilitaElenchiTest)
#include "AccessibilitaElenchiTest.moc"
