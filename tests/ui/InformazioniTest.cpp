// The information window: its content and layout, the logo, and how it is shown, hidden and
// shown again beside the main window.
#include "SupportoTest.h"
#include "calcolo/ImpostazioniFormato.h"
#include "controlli/Controlli.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QAccessible>
#include <QLineEdit>
#include <optional>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;

// Checks the information window through the real main window, so that clicks, activation and
// geometry come from live widgets. Each test function, and each row of a data-driven one, runs
// between init() and cleanup(), which build and destroy a fresh pair of windows; the tests can
// therefore move, resize or close them freely. The information window starts hidden. Tests about
// behaviour open it through premiInformazioni(), while those about layout and drawing call show()
// directly.
class InformazioniTest final : public QObject {
    Q_OBJECT

    std::optional<test::FinestreDiProva> finestre_;
    // Both pointers are borrowed from finestre_, which owns the windows, and are valid only
    // between init() and cleanup().
    TMenuGEN* principale_ = nullptr;
    TInformazioni* informazioni_ = nullptr;

    // Searches all descendants by object name, not only direct children, and returns null when no
    // name matches.
    QWidget* controllo(const QString& nome) const {
        return informazioni_->findChild<QWidget*>(nome);
    }

    // Counts hidden windows too, since topLevelWidgets() lists them as well; the cast gives null
    // for a window of any other type.
    int finestreInformazioni() const {
        int quante = 0;
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            quante += qobject_cast<TInformazioni*>(finestra) != nullptr ? 1 : 0;
        }
        return quante;
    }

    // Waits for activation because the window system grants it asynchronously; without the wait,
    // later checks of the active window could run too early. By default a failing QVERIFY returns
    // from this helper only, and the caller carries on with the failure recorded.
    void premiInformazioni() {
        QTest::mouseClick(principale_->Informazioni_BTN, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(informazioni_));
    }

private slots:
    void init() {
        finestre_.emplace();
        principale_ = finestre_->principale.get();
        informazioni_ = finestre_->informazioni.get();
        // If the main window doesn't become active, the failure here makes Qt Test skip the test
        // function.
        QVERIFY(QTest::qWaitForWindowActive(principale_));
    }

    void cleanup() {
        // Destroys the windows, after which the two raw pointers would dangle; hence they are
        // cleared next.
        finestre_.reset();
        principale_ = nullptr;
        informazioni_ = nullptr;
    }

    void impostazioni() {
        QVERIFY(!informazioni_->isVisible());
        QCOMPARE(informazioni_->windowTitle(), QStringLiteral("Informazioni"));
        QCOMPARE(informazioni_->size(), QSize(384, 567));
        QVERIFY(!informazioni_->windowIcon().isNull());
        QVERIFY(!principale_->windowIcon().isNull());
        // QRgb values read as AARRGGBB, so this is an opaque grey with 60 in each channel. logo()
        // expects the same grey around the picture.
        QCOMPARE(informazioni_->palette().color(QPalette::Window).rgba(), QRgb(0xFF3C3C3C));
        QCOMPARE(informazioni_->Titolo_REC->colore().rgba(), QRgb(0xFFB41616));
        QCOMPARE(informazioni_->Pulsanti_REC->colore().rgba(), QRgb(0xFFD22828));
    }

    void testi_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("dimensione");
        QTest::addColumn<bool>("grassetto");
        QTest::newRow("titolo") << "Titolo_LAB"
                                << "Vantrelo" << 46 << true;
        QTest::newRow("descrizione") << "Descrizione_LAB"
                                     << "Vantrelo" << 38 << true;
        QTest::newRow("versione") << "Label2"
                                  << "versione 1.0.0" << 28 << false;
        QTest::newRow("copyright") << "Label1"
                                   << "\u00A9 2026 gli autori di Vantrelo" << 20 << false;
    }

    void testi() {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        QFETCH(int, dimensione);
        QFETCH(bool, grassetto);
        auto* etichetta = informazioni_->findChild<Etichetta*>(nome);
        QVERIFY(etichetta != nullptr);
        QCOMPARE(etichetta->text(), testo);
        // pixelSize() returns -1 for a font sized in points, so this also requires the labels to
        // set their size in pixels.
        QCOMPARE(etichetta->font().pixelSize(), dimensione);
        QCOMPARE(etichetta->font().bold(), grassetto);
        QCOMPARE(etichetta->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The whole text fits on one line at the design size.
        informazioni_->show();
        QCOMPARE(etichetta->righeVisibili(), QStringList{testo});
    }

    void geometria_data() {
        QTest::addColumn<QSize>("finestra");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("atteso");
        // Adds one row per widget for a given window size. The tag goes into the row name because
        // the same widget appears under both sizes.
        const auto righe = [](QSize dimensione, const QString& tag,
                              const QList<std::pair<QString, QRect>>& attesi) {
            for (const auto& [nome, rettangolo] : attesi) {
                QTest::addRow("%s %s", qPrintable(tag), qPrintable(nome))
                    << dimensione << nome << rettangolo;
            }
        };
        // The middle widgets stack without gaps: the logo ends at 74 + 256 = 330, where the
        // description starts, and 330 + 54 = 384 starts the next label.
        righe(QSize(384, 567), QStringLiteral("progetto"),
              {{"Titolo_REC", {0, 0, 384, 64}},
               {"Titolo_LAB", {0, 0, 384, 64}},
               {"logo_IMG", {0, 74, 384, 256}},
               {"Descrizione_LAB", {0, 330, 384, 54}},
               {"Label2", {0, 384, 384, 40}},
               {"Label1", {0, 424, 384, 40}},
               {"Pulsanti_REC", {0, 503, 384, 64}},
               {"Annulla_BTN", {0, 0, 100, 64}}});
        // Widths follow the window while the upper widgets keep their vertical place. The button
        // bar stays at the bottom: 700 - 64 = 636, as 567 - 64 = 503 at the design size.
        righe(QSize(520, 700), QStringLiteral("ingrandita"),
              {{"Titolo_REC", {0, 0, 520, 64}},
               {"logo_IMG", {0, 74, 520, 256}},
               {"Label1", {0, 424, 520, 40}},
               {"Pulsanti_REC", {0, 636, 520, 64}},
               {"Annulla_BTN", {0, 0, 100, 64}}});
    }

    void geometria() {
        QFETCH(QSize, finestra);
        QFETCH(QString, nome);
        QFETCH(QRect, atteso);
        informazioni_->resize(finestra);
        informazioni_->show();
        QWidget* c = controllo(nome);
        QVERIFY(c != nullptr);
        // geometry() is relative to the widget's parent, so the expected rectangles are in parent
        // coordinates.
        QCOMPARE(c->geometry(), atteso);
    }

    void logo_data() {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<QRect>("area");
        // The square is 256 wide, as high as the widget, and centred: (384 - 256) / 2 = 64. The
        // same sum gives 372 for a width of 1000 and 22 for 300.
        QTest::newRow("progetto") << 384 << QRect(64, 0, 256, 256);
        QTest::newRow("larga") << 1000 << QRect(372, 0, 256, 256);
        // The window goes no narrower than this; DimensioniMinimeTest gives the logo narrower
        // spaces than the window can.
        QTest::newRow("minima") << 300 << QRect(22, 0, 256, 256);
    }

    // The largest square that fits, centred, with the background showing around it.
    void logo() {
        QFETCH(int, larghezza);
        QFETCH(QRect, area);
        // Resized once shown: the window opens no wider than the screen, and 1000 is wider.
        informazioni_->show();
        informazioni_->resize(larghezza, 567);
        QVERIFY(QTest::qWaitForWindowExposed(informazioni_));
        ImmagineQuadrata* logo = informazioni_->logo_IMG;
        QCOMPARE(logo->areaDisegno(), area);

        // Cropping the grab to the logo puts its top left corner at (0, 0), the same origin that
        // areaDisegno() uses.
        const QImage immagine = informazioni_->grab(logo->geometry()).toImage();
        QVERIFY(logo->caricata());
        const qreal scala = immagine.devicePixelRatio();
        // Takes logical coordinates and scales them to image pixels, since on a high-density
        // screen the grabbed image has more pixels than the widget has units.
        const auto pixel = [&](int x, int y) {
            return immagine.pixelColor(static_cast<int>(x * scala), static_cast<int>(y * scala));
        };
        const QColor sfondo = QColor::fromRgba(0xFF3C3C3C);
        // Samples the pixel just outside the square, for example x = 63 when the left edge is 64.
        // The guard avoids reading at -1 when the square touches the edge.
        if (area.left() > 0) {
            QCOMPARE(pixel(area.left() - 1, area.center().y()), sfondo);
        }
        if (area.top() > 0) {
            QCOMPARE(pixel(area.center().x(), area.top() - 1), sfondo);
        }
        int chiari = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                chiari += pixel(x, y).lightness() > 200 ? 1 : 0;
            }
        }
        // More than one percent of the square must be light: 256 * 256 / 100 = 655, so at least
        // 656 pixels. The dark background has a lightness of 60 and adds nothing to the count.
        QVERIFY2(chiari > area.width() * area.height() / 100, "il logo non è disegnato");
    }

    void pulsante() {
        PulsanteIcona* annulla = informazioni_->Annulla_BTN;
        QCOMPARE(annulla->text(), QStringLiteral("Annulla"));
        QCOMPARE(annulla->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!annulla->icon().pixmap(annulla->iconSize()).isNull());
        QCOMPARE(annulla->toolTip(), QStringLiteral("Indietro"));
        // With only an icon on show, a screen reader depends on this name, which must match the
        // tooltip rather than the button's text().
        QCOMPARE(QAccessible::queryAccessibleInterface(annulla)->text(QAccessible::Name),
                 QStringLiteral("Indietro"));
        // Gathers every descendant that accepts focus by any means, click or Tab, so a label or
        // picture that became focusable would fail the comparison.
        QList<QWidget*> focalizzabili;
        for (QWidget* figlio : informazioni_->findChildren<QWidget*>()) {
            if (figlio->focusPolicy() != Qt::NoFocus) {
                focalizzabili.append(figlio);
            }
        }
        QCOMPARE(focalizzabili, QList<QWidget*>{annulla});
    }

    // One window however often the button is pressed, active each time.
    void mostrataDalPulsante() {
        // Taken before the first press, so it already includes the hidden window built by init();
        // a press that created another would raise the count.
        const int primaQuante = finestreInformazioni();
        premiInformazioni();
        QVERIFY(informazioni_->isVisible());
        // Putting the main window in front makes the next press bring back a window that is
        // visible but inactive. The press after it covers one that is already active.
        principale_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(principale_));
        premiInformazioni();
        premiInformazioni();
        QCOMPARE(finestreInformazioni(), primaQuante);
        QCOMPARE(QApplication::activeWindow(), informazioni_);
    }

    void chiusura_data() {
        QTest::addColumn<bool>("dalPulsante");
        QTest::newRow("Annulla_BTN") << true;
        QTest::newRow("barra del titolo") << false;
    }

    // Hidden, not destroyed; the main window takes the activation back. Shown again, it is
    // the same window, where it was and as large as it was.
    void chiusura() {
        QFETCH(bool, dalPulsante);
        premiInformazioni();
        informazioni_->move(150, 90);
        informazioni_->resize(420, 600);
        // Read back rather than built from the numbers above, because move() places the window
        // frame while geometry() leaves the frame out.
        const QRect dove = informazioni_->geometry();
        TInformazioni* stessa = Informazioni;

        if (dalPulsante) {
            QTest::mouseClick(informazioni_->Annulla_BTN, Qt::LeftButton);
        } else {
            // close() returns true only if the window accepted the close event, so a refusal fails
            // here.
            QVERIFY(informazioni_->close());
        }

        QVERIFY(!informazioni_->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(principale_));
        QVERIFY(principale_->isVisible());

        premiInformazioni();
        // Compares the global pointer with its value before closing, so replacing the window with
        // a new one would be noticed even if it looked the same.
        QCOMPARE(Informazioni, stessa);
        QCOMPARE(informazioni_->geometry(), dove);
    }

    // Not modal: the main window calculates while it is shown.
    void principaleUsabile() {
        // Created before any input so that it is in place for the whole calculation; the last
        // check requires that it saw no message box.
        CongedaRiquadri riquadri;
        premiInformazioni();
        for (auto [campo, testo] : {std::pair{principale_->arrivi_TXT, "6"},
                                    std::pair{principale_->probabilita_TXT, "30"},
                                    std::pair{principale_->numero_TXT, "2"}}) {
            // The keys are sent straight to each field, so typing works although the information
            // window was the last one activated.
            QTest::keyClicks(campo, QString::fromLatin1(testo));
        }
        principale_->scelta->setCurrentIndex(1);
        QTest::mouseClick(principale_->Calcola_BTN, Qt::LeftButton);
        QCOMPARE(principale_->Risultato_TXT->text(), QStringLiteral("19.915"));
        QVERIFY(informazioni_->isVisible());
        QVERIFY(riquadri.visti().isEmpty());
    }
};

// The moc output included below defines the meta-object code for a class declared in a .cpp file,
// and has to come after the full class definition.
VANTRELO_TEST_MAIN(InformazioniTest)
#include "InformazioniTest.moc"
