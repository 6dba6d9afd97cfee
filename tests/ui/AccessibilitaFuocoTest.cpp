// What assistive technologies learn of the focus over the main window's whole tree: one
// object at a time says it has it, and nothing inside a hidden list says it is on screen.
#include "SupportoTest.h"
#include "controlli/Controlli.h"
#include "finestre/MenuGE.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vantrelo;

namespace {

struct Nodo {
    QAccessibleInterface* interfaccia;
    // Whether the node, or one of the nodes above it, is a list whose widget is hidden.
    bool inListaNascosta;
};

// A readable name for a node in failure messages: its object's name, or its role and text.
QString descrivi(QAccessibleInterface* interfaccia) {
    const QObject* oggetto = interfaccia->object();
    const QString nome = oggetto != nullptr && !oggetto->objectName().isEmpty()
                             ? oggetto->objectName()
                             : interfaccia->text(QAccessible::Name);
    return QStringLiteral("%1 (ruolo %2)").arg(nome).arg(int(interfaccia->role()));
}

// Every node under the root, the root included, following child() as a reader does.
QList<Nodo> albero(QAccessibleInterface* radice) {
    const auto nodo = [](QAccessibleInterface* interfaccia, bool sottoListaNascosta) {
        const auto* vista = qobject_cast<const QAbstractItemView*>(interfaccia->object());
        return Nodo{interfaccia, sottoListaNascosta || (vista != nullptr && !vista->isVisible())};
    };
    QList<Nodo> nodi;
    QList<Nodo> daVisitare{nodo(radice, false)};
    while (!daVisitare.isEmpty()) {
        const Nodo visitato = daVisitare.takeLast();
        nodi.append(visitato);
        // A bound against a cycle in the tree, far above the window's few dozen objects.
        if (nodi.size() > 2000) {
            qWarning("the accessibility tree does not end");
            break;
        }
        for (int i = 0; i < visitato.interfaccia->childCount(); ++i) {
            if (QAccessibleInterface* figlio = visitato.interfaccia->child(i)) {
                daVisitare.append(nodo(figlio, visitato.inListaNascosta));
            }
        }
    }
    return nodi;
}

} // namespace

class AccessibilitaFuocoTest final : public test::ProvaConFinestre {
    Q_OBJECT

    QWidget* controllo(const QString& nome) const { return finestra_->findChild<QWidget*>(nome); }

    QList<Nodo> alberoFinestra() const {
        return albero(QAccessible::queryAccessibleInterface(finestra_));
    }

    static QStringList conFuoco(const QList<Nodo>& nodi) {
        QStringList nomi;
        for (const Nodo& nodo : nodi) {
            if (nodo.interfaccia->state().focused) {
                nomi.append(descrivi(nodo.interfaccia));
            }
        }
        return nomi;
    }

    static QStringList visibiliInListeNascoste(const QList<Nodo>& nodi) {
        QStringList nomi;
        for (const Nodo& nodo : nodi) {
            if (nodo.inListaNascosta && !nodo.interfaccia->state().invisible) {
                nomi.append(descrivi(nodo.interfaccia));
            }
        }
        return nomi;
    }

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    void unSoloFuoco_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("voceDato");
        QTest::addColumn<int>("voceScelta");
        // Every control the Tab key reaches, with the drop-downs at either entry.
        const QStringList controlli{"arrivi_TXT", "dato",         "scelta",     "probabilita_TXT",
                                    "numero_TXT", "Passaggi_TXT", "Chiudi_BTN", "Informazioni_BTN",
                                    "Calcola_BTN"};
        for (const QString& nome : controlli) {
            for (const int voce : {0, 1}) {
                QTest::addRow("%s, voci %d", qPrintable(nome), voce) << nome << voce << 1 - voce;
            }
        }
    }

    // Whichever control has the keyboard focus is the one object that reports it.
    void unSoloFuoco() {
        QFETCH(QString, nome);
        QFETCH(int, voceDato);
        QFETCH(int, voceScelta);
        finestra_->dato->setCurrentIndex(voceDato);
        finestra_->scelta->setCurrentIndex(voceScelta);
        QWidget* atteso = controllo(nome);
        QVERIFY(atteso != nullptr);
        atteso->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), atteso);

        const QList<Nodo> nodi = alberoFinestra();
        const QStringList fuoco = conFuoco(nodi);
        QVERIFY2(fuoco.size() == 1, qPrintable(fuoco.join(QStringLiteral(", "))));
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(atteso);
        QCOMPARE(fuoco.constFirst(), descrivi(interfaccia));
        QVERIFY(interfaccia->state().focused);
    }

    // The closed drop-downs' lists and their entries are neither focused nor on screen.
    void listeChiuse() {
        const QList<Nodo> nodi = alberoFinestra();
        int nascosti = 0;
        for (const Nodo& nodo : nodi) {
            nascosti += nodo.inListaNascosta ? 1 : 0;
        }
        // Both lists and their two entries each: the tree reaches them at all.
        QCOMPARE(nascosti, 6);
        const QStringList visibili = visibiliInListeNascoste(nodi);
        QVERIFY2(visibili.isEmpty(), qPrintable(visibili.join(QStringLiteral(", "))));
        for (const Nodo& nodo : nodi) {
            if (nodo.inListaNascosta) {
                QVERIFY2(!nodo.interfaccia->state().focused,
                         qPrintable(descrivi(nodo.interfaccia)));
            }
        }
    }

    // With a list open, its current entry is the one focused object, and it is on screen.
    void elencoAperto_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("voce");
        for (const char* nome : {"dato", "scelta"}) {
            for (const int voce : {0, 1}) {
                QTest::addRow("%s, voce %d", nome, voce) << QString::fromLatin1(nome) << voce;
            }
        }
    }

    void elencoAperto() {
        QFETCH(QString, nome);
        QFETCH(int, voce);
        auto* elenco = finestra_->findChild<ElencoATendina*>(nome);
        QVERIFY(elenco != nullptr);
        elenco->setCurrentIndex(voce);
        elenco->setFocus(Qt::TabFocusReason);
        elenco->showPopup();
        QTRY_VERIFY(elenco->view()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), elenco->view());

        const QStringList fuoco = conFuoco(alberoFinestra());
        QVERIFY2(fuoco.size() == 1, qPrintable(fuoco.join(QStringLiteral(", "))));
        QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(elenco)->child(0);
        QVERIFY(lista != nullptr);
        QAccessibleInterface* corrente = lista->child(voce);
        QVERIFY(corrente != nullptr);
        QCOMPARE(corrente->text(QAccessible::Name), elenco->itemText(voce));
        QVERIFY(corrente->state().focused);
        QVERIFY(corrente->state().selected);
        QVERIFY(!corrente->state().invisible);
        elenco->hidePopup();
        QTRY_VERIFY(!elenco->view()->isVisible());
        QVERIFY(conFuoco(alberoFinestra()).size() == 1);
    }
};

VANTRELO_TEST_MAIN(AccessibilitaFuocoTest)
#include "AccessibilitaFuocoTest.moc"
