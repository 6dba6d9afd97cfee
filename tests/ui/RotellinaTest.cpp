// The mouse wheel over the column: a drop-down without the keyboard focus lets it scroll
// the column and keeps its choice; a focused one steps through its entries.
#include "SupportoTest.h"
#include "controlli/Controlli.h"
#include "finestre/MenuGE.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

using namespace vantrelo;

namespace {

// One notch of a mouse wheel at a point of the window, delivered as the window system
// delivers it: to the window, which finds the control under the pointer; the application
// then gives the focus by the wheel's rule and hands the event on to the parents while it
// is ignored. Only an event from the window system travels so, and sendEvent would mark it
// as the program's own: hence the spontaneous mark and notify.
void ruota(QWidget* finestra, QPoint punto, int gradi) {
    QWheelEvent evento(punto, finestra->mapToGlobal(QPointF(punto)), QPoint(), QPoint(0, gradi * 8),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&evento);
    QCoreApplication::instance()->notify(finestra->windowHandle(), &evento);
}

QPoint centroNellaFinestra(const QWidget* controllo) {
    return controllo->mapTo(controllo->window(), controllo->rect().center());
}

} // namespace

class RotellinaTest final : public test::ProvaConFinestre {
    Q_OBJECT

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    void rotella_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("gradi");
        QTest::addColumn<bool>("conFuoco");
        QTest::addColumn<int>("sceltaDopo");
        // Each turn goes the way that would change the drop-down's choice.
        QTest::newRow("dato verso l'alto") << "dato" << 15 << false << 1;
        QTest::newRow("scelta verso il basso") << "scelta" << -15 << false << 0;
        QTest::newRow("dato verso l'alto, con il fuoco") << "dato" << 15 << true << 0;
        QTest::newRow("scelta verso il basso, con il fuoco") << "scelta" << -15 << true << 1;
    }

    void rotella() {
        QFETCH(QString, nome);
        QFETCH(int, gradi);
        QFETCH(bool, conFuoco);
        QFETCH(int, sceltaDopo);
        auto* elenco = finestra_->findChild<ElencoATendina*>(nome);
        QVERIFY(elenco != nullptr);
        QScrollBar* barra = finestra_->ScrollBox1->verticalScrollBar();
        // The drop-down in the middle of the view, with room to scroll either way.
        barra->setValue(elenco->y() + elenco->height() / 2 -
                        finestra_->ScrollBox1->viewport()->height() / 2);
        const int partenza = barra->value();
        QVERIFY(partenza > barra->minimum() && partenza < barra->maximum());
        QVERIFY(finestra_->ScrollBox1->viewport()->rect().contains(
            elenco->mapTo(finestra_->ScrollBox1->viewport(), elenco->rect().center())));
        QWidget* fuocoPrima = conFuoco ? static_cast<QWidget*>(elenco) : finestra_->arrivi_TXT;
        fuocoPrima->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), fuocoPrima);
        const int sceltaPrima = elenco->currentIndex();
        QVERIFY(sceltaPrima != sceltaDopo || !conFuoco);

        QCOMPARE(finestra_->childAt(centroNellaFinestra(elenco)), elenco);
        ruota(finestra_, centroNellaFinestra(elenco), gradi);

        QCOMPARE(elenco->currentIndex(), sceltaDopo);
        QCOMPARE(QApplication::focusWidget(), fuocoPrima);
        if (conFuoco) {
            QCOMPARE(barra->value(), partenza);
        } else {
            // Turning up reads back towards the top, turning down reads on.
            QVERIFY2(gradi > 0 ? barra->value() < partenza : barra->value() > partenza,
                     qPrintable(QStringLiteral("da %1 a %2").arg(partenza).arg(barra->value())));
        }
    }

    // A user reading on turns the wheel many times while the drop-downs slide under the
    // pointer: the column goes to its end and both choices stay.
    void letturaFinoInFondo() {
        TMenuGEN& f = *finestra_;
        QScrollBar* barra = f.ScrollBox1->verticalScrollBar();
        QCOMPARE(barra->value(), 0);
        const int dato = f.dato->currentIndex();
        const int scelta = f.scelta->currentIndex();
        // The pointer rests a little to the left of the middle, where the drop-downs pass
        // and the entries do not.
        const QPoint puntatore = f.ScrollBox1->mapTo(&f, QPoint(60, f.ScrollBox1->height() / 2));
        int sopraUnElenco = 0;
        for (int volta = 0; volta < 100 && barra->value() < barra->maximum(); ++volta) {
            sopraUnElenco += qobject_cast<ElencoATendina*>(f.childAt(puntatore)) != nullptr ? 1 : 0;
            const int prima = barra->value();
            ruota(&f, puntatore, -15);
            QVERIFY2(barra->value() > prima, qPrintable(QString::number(prima)));
        }
        QCOMPARE(barra->value(), barra->maximum());
        QVERIFY(sopraUnElenco > 0);
        QCOMPARE(f.dato->currentIndex(), dato);
        QCOMPARE(f.scelta->currentIndex(), scelta);
        QCOMPARE(QApplication::focusWidget(), f.arrivi_TXT);
    }
};

VANTRELO_TEST_MAIN(RotellinaTest)
#include "RotellinaTest.moc"
