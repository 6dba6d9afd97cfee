// Each window opens wholly on its screen's free area: at the design size where that fits, at
// the largest size that fits where it does not, and never below its minimum. Run on screens
// of several sizes and scales (CMakeLists.txt), so the sizes are read from the screen here.
#include "SupportoTest.h"
#include "comportamenti/AdattaAlloSchermo.h"
#include "controlli/Controlli.h"

#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <memory>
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
        // On the common screens (CMakeLists.txt) both windows fit whole, frame included.
        if (qEnvironmentVariableIsSet("VANTRELO_SCHERMO_COMUNE")) {
            QVERIFY2(
                spazio.width() >= minimo.width() && spazio.height() >= minimo.height(),
                qPrintable(
                    dove +
                    QStringLiteral(": minimo %1x%2").arg(minimo.width()).arg(minimo.height())));
        }
        if (spazio.width() >= disegno.width() && spazio.height() >= disegno.height()) {
            QCOMPARE(finestra.size(), disegno);
        } else if (const qreal scala = finestra.devicePixelRatio(); scala == std::floor(scala)) {
            QCOMPARE(finestra.size(), disegno.boundedTo(spazio).expandedTo(minimo));
        } else {
            // At a fractional scale the frame's logical width is rounded: the fit gives up a
            // pixel more at each side it has, so that the frame's last pixel stays on screen.
            const QSize attesa = disegno.boundedTo(spazio).expandedTo(minimo);
            const QSize scarto = attesa - finestra.size();
            QVERIFY2(
                scarto.width() >= 0 && scarto.width() <= 2 && scarto.height() >= 0 &&
                    scarto.height() <= 2,
                qPrintable(dove +
                           QStringLiteral(": %1x%2").arg(finestra.width()).arg(finestra.height())));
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

    void corniceCorretta_data() {
        QTest::addColumn<bool>("principale");
        QTest::addColumn<QString>("lato");
        for (const char* lato : {"sotto", "sopra", "destra"}) {
            QTest::addRow("principale, %s", lato) << true << lato;
            QTest::addRow("informazioni, %s", lato) << false << lato;
        }
    }

    // As on X11, where the window manager gives the frame only once the window is on screen:
    // the frame, placed across an edge of the free area when the window is shown, is brought
    // wholly into it once the window is first exposed.
    void corniceCorretta() {
        QFETCH(bool, principale);
        QFETCH(QString, lato);
        const std::unique_ptr<QWidget> finestra =
            principale ? std::unique_ptr<QWidget>(std::make_unique<TMenuGEN>())
                       : std::unique_ptr<QWidget>(std::make_unique<TInformazioni>());
        const QRect disponibile = finestra->screen()->availableGeometry();
        finestra->show();
        const QMargins margini = finestra->windowHandle()->frameMargins();
        const QSize spazio = disponibile.marginsRemoved(margini).size();
        if (spazio.width() < finestra->minimumWidth() ||
            spazio.height() < finestra->minimumHeight()) {
            QSKIP("lo schermo non contiene nemmeno la finestra minima");
        }
        const QPoint angolo =
            lato == QStringLiteral("sotto")   ? disponibile.bottomLeft() - QPoint(0, 80)
            : lato == QStringLiteral("sopra") ? disponibile.topLeft() - QPoint(0, 30)
                                              : disponibile.topRight() - QPoint(60, 0);
        finestra->move(angolo);
        QVERIFY(!disponibile.contains(finestra->frameGeometry()));
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
        QTRY_VERIFY2(disponibile.contains(finestra->frameGeometry()),
                     qPrintable(QStringLiteral("cornice in %1,%2 %3x%4")
                                    .arg(finestra->frameGeometry().x())
                                    .arg(finestra->frameGeometry().y())
                                    .arg(finestra->frameGeometry().width())
                                    .arg(finestra->frameGeometry().height())));
        QVERIFY(finestra->size().width() >= finestra->minimumWidth());
        QVERIFY(finestra->size().height() >= finestra->minimumHeight());
    }

    void geometriaCorretta_data() {
        QTest::addColumn<QRect>("cornice");
        QTest::addColumn<QRect>("attesa");
        // In an area of 1000 x 700, for the frame of geometriaCheEntra; an empty rectangle
        // where the frame is wholly in the area and stays.
        QTest::newRow("dentro") << QRect(10, 10, 388, 597) << QRect();
        QTest::newRow("sotto") << QRect(10, 200, 388, 597) << QRect(12, 131, 384, 567);
        QTest::newRow("sopra") << QRect(10, -28, 388, 597) << QRect(12, 28, 384, 567);
        QTest::newRow("a destra") << QRect(700, 0, 388, 597) << QRect(614, 28, 384, 567);
        QTest::newRow("troppo alta") << QRect(0, 0, 388, 900) << QRect(308, 28, 384, 670);
    }

    // The correction alone, once the frame is known.
    void geometriaCorretta() {
        QFETCH(QRect, cornice);
        QFETCH(QRect, attesa);
        const std::optional<QRect> geometria = GeometriaCorretta(
            cornice, QMargins(2, 28, 2, 2), QSize(320, 360), QRect(0, 0, 1000, 700));
        QCOMPARE(geometria.value_or(QRect()), attesa);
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
