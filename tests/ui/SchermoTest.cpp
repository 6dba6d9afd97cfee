// Each window opens wholly on its screen's free area: at the design size where that fits, at
// the largest size that fits where it does not, and never below its minimum. Run on screens
// of several sizes and scales (CMakeLists.txt), so the sizes are read from the screen here.
#include "SupportoTest.h"
#include "comportamenti/AdattaAlloSchermo.h"
#include "controlli/Controlli.h"

#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <optional>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;

namespace {

constexpr QSize disegno(384, 567);

QRect cornice(const QWidget& finestra) {
    return finestra.frameGeometry();
}

QRect inGlobale(const QWidget* controllo) {
    return {controllo->mapToGlobal(QPoint(0, 0)), controllo->size()};
}

} // namespace

class SchermoTest final : public test::ProvaConFinestre {
    Q_OBJECT

    // What the window must be on this screen, measured against what it is.
    void verificaFinestra(QWidget& finestra, QWidget* banda) {
        const QRect disponibile = finestra.screen()->availableGeometry();
        const QMargins margini = finestra.windowHandle()->frameMargins();
        const QSize spazio = disponibile.marginsRemoved(margini).size();
        const QSize minimo = finestra.minimumSize();
        const QString dove = QStringLiteral("%1 in %2x%3, cornice %4")
                                 .arg(finestra.objectName())
                                 .arg(disponibile.width())
                                 .arg(disponibile.height())
                                 .arg(margini.top());
        QVERIFY2(!minimo.isEmpty(), qPrintable(dove));
        if (spazio.width() >= disegno.width() && spazio.height() >= disegno.height()) {
            QCOMPARE(finestra.size(), disegno);
        } else {
            QCOMPARE(finestra.size(), disegno.boundedTo(spazio).expandedTo(minimo));
        }
        if (spazio.width() >= minimo.width() && spazio.height() >= minimo.height()) {
            QVERIFY2(disponibile.contains(cornice(finestra)),
                     qPrintable(dove + QStringLiteral(": finestra in %1,%2 %3x%4")
                                           .arg(cornice(finestra).x())
                                           .arg(cornice(finestra).y())
                                           .arg(cornice(finestra).width())
                                           .arg(cornice(finestra).height())));
            QVERIFY2(disponibile.contains(inGlobale(banda)), qPrintable(dove));
            QVERIFY(banda->isVisible());
        } else {
            // Too small even for the minimum: the title bar stays within reach.
            QCOMPARE(cornice(finestra).top(), disponibile.top());
            QVERIFY(cornice(finestra).left() >= disponibile.left());
            QVERIFY(cornice(finestra).left() <= disponibile.right());
        }
    }

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    void condizioni() {
        const QScreen* schermo = finestra_->screen();
        qInfo("schermo %dx%d logici, scala %.2f", schermo->availableGeometry().width(),
              schermo->availableGeometry().height(), schermo->devicePixelRatio());
        QCOMPARE(QGuiApplication::screens().size(), 1);
    }

    // The main window, and the worked example done through its button band.
    void principale() {
        CongedaRiquadri riquadri;
        TMenuGEN& f = *finestra_;
        verificaFinestra(f, f.Pulsanti_REC);
        if (QTest::currentTestFailed()) {
            return;
        }
        f.arrivi_TXT->setText(QStringLiteral("6"));
        f.probabilita_TXT->setText(QStringLiteral("30"));
        f.numero_TXT->setText(QStringLiteral("2"));
        f.scelta->setCurrentIndex(f.minori->indice());
        QTest::mouseClick(f.Calcola_BTN, Qt::LeftButton);
        QVERIFY(riquadri.visti().isEmpty());
        QCOMPARE(f.Risultato_TXT->text(), QStringLiteral("19.915"));
        QTest::mouseClick(f.Chiudi_BTN, Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }

    // The information window opens from the main one's band, by the same rule, and its own
    // band closes it; shown again it keeps where and how large it was.
    void informazioni() {
        TInformazioni& f = *informazioni_;
        QTest::mouseClick(finestra_->Informazioni_BTN, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        verificaFinestra(f, f.Pulsanti_REC);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QRect prima = f.geometry();
        QTest::mouseClick(f.Annulla_BTN, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QTest::mouseClick(finestra_->Informazioni_BTN, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.geometry(), prima);
    }

    void geometriaCheEntra_data() {
        QTest::addColumn<QRect>("disponibile");
        QTest::addColumn<QRect>("attesa");
        // An empty rectangle where the window keeps its size and the system places it.
        QTest::newRow("entra") << QRect(0, 0, 800, 600) << QRect();
        QTest::newRow("entra appena") << QRect(0, 0, 388, 597) << QRect();
        QTest::newRow("un pixel più bassa") << QRect(0, 0, 388, 596) << QRect(2, 28, 384, 566);
        QTest::newRow("bassa") << QRect(0, 0, 640, 512) << QRect(128, 28, 384, 482);
        QTest::newRow("bassa, con il pannello in alto")
            << QRect(0, 40, 640, 472) << QRect(128, 68, 384, 442);
        QTest::newRow("stretta") << QRect(100, 0, 350, 800) << QRect(102, 129, 346, 567);
        QTest::newRow("sotto il minimo") << QRect(0, 0, 400, 300) << QRect(8, 28, 384, 360);
        QTest::newRow("sotto il minimo, a destra")
            << QRect(1000, 0, 300, 300) << QRect(1002, 28, 320, 360);
    }

    // The rule alone, for a frame of 2 at the sides and bottom and a title bar of 28.
    void geometriaCheEntra() {
        QFETCH(QRect, disponibile);
        QFETCH(QRect, attesa);
        const std::optional<QRect> geometria =
            GeometriaCheEntra(disegno, QSize(320, 360), QMargins(2, 28, 2, 2), disponibile);
        QCOMPARE(geometria.value_or(QRect()), attesa);
    }
};

VANTRELO_TEST_MAIN(SchermoTest)
#include "SchermoTest.moc"
