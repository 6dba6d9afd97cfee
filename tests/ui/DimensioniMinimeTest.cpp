// Each window's minimum size: at it every control the user needs shows whole and works;
// below it the window does not go; the logo keeps its square in any shape.
#include "SupportoTest.h"
#include "calcolo/ImpostazioniFormato.h"
#include "controlli/Controlli.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;

namespace {

// The part of the control that shows in its window, in the control's own coordinates:
// clipped by every parent, the scroll column's view included.
QRect parteVisibile(const QWidget* controllo) {
    QRect visibile = controllo->rect();
    for (const QWidget* genitore = controllo->parentWidget(); genitore != nullptr;
         genitore = genitore->parentWidget()) {
        visibile &= genitore->rect().translated(controllo->mapFrom(genitore, QPoint(0, 0)));
        if (genitore->isWindow()) {
            break;
        }
    }
    return visibile;
}

// Scrolls the column so that the control stands in the middle of the view, when it is in
// the column. (ensureWidgetVisible would show only an entry's text cursor.)
void portaInVista(TMenuGEN& finestra, QWidget* controllo) {
    if (finestra.colonna()->isAncestorOf(controllo)) {
        const int centro = controllo->mapTo(finestra.colonna(), controllo->rect().center()).y();
        finestra.ScrollBox1->verticalScrollBar()->setValue(
            centro - finestra.ScrollBox1->viewport()->height() / 2);
    }
}

} // namespace

class DimensioniMinimeTest final : public test::ProvaConFinestre {
    Q_OBJECT

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    void minimi_data() {
        QTest::addColumn<bool>("principale");
        QTest::addColumn<QSize>("minimo");
        QTest::newRow("principale") << true << QSize(320, 360);
        QTest::newRow("informazioni") << false << QSize(300, 346);
    }

    // Stated, below the design size, and kept however small the window is asked to be.
    void minimi() {
        QFETCH(bool, principale);
        QFETCH(QSize, minimo);
        QWidget* finestra = principale ? static_cast<QWidget*>(finestra_) : informazioni_;
        finestra->show();
        QCOMPARE(finestra->minimumSize(), minimo);
        QCOMPARE(finestra->minimumSizeHint(), minimo);
        for (const QSize richiesta : {QSize(1, 1), QSize(200, 200), QSize(minimo.width() - 1, 600),
                                      QSize(384, minimo.height() - 1)}) {
            finestra->resize(richiesta);
            QCOMPARE(finestra->size(), richiesta.expandedTo(minimo));
        }
        finestra->resize(384, 567);
        QCOMPARE(finestra->size(), QSize(384, 567));
    }

    void principale_data() {
        QTest::addColumn<QString>("nome");
        for (const char* nome : {"Chiudi_BTN", "Informazioni_BTN", "Calcola_BTN", "arrivi_TXT",
                                 "probabilita_TXT", "numero_TXT", "dato", "scelta"}) {
            QTest::newRow(nome) << nome;
        }
    }

    // At the minimum each control shows whole once the column is scrolled to it: the buttons
    // with their whole icon, the entries with room for five digits, the drop-downs with their
    // longest entry.
    void principale() {
        QFETCH(QString, nome);
        TMenuGEN& f = *finestra_;
        f.resize(f.minimumSize());
        QCOMPARE(f.size(), QSize(320, 360));
        auto* controllo = f.findChild<QWidget*>(nome);
        QVERIFY(controllo != nullptr);
        portaInVista(f, controllo);
        QVERIFY(controllo->isVisible());
        QVERIFY(!controllo->visibleRegion().isEmpty());
        QCOMPARE(parteVisibile(controllo), controllo->rect());
        QVERIFY(f.rect().contains(QRect(controllo->mapTo(&f, QPoint(0, 0)), controllo->size())));

        if (auto* pulsante = qobject_cast<PulsanteIcona*>(controllo)) {
            QVERIFY(pulsante->width() >= pulsante->iconSize().width());
            QVERIFY(pulsante->height() >= pulsante->iconSize().height());
        } else if (auto* campo = qobject_cast<QLineEdit*>(controllo)) {
            const int cifre =
                QFontMetrics(campo->font()).horizontalAdvance(QStringLiteral("00000"));
            QVERIFY2(campo->width() >= cifre + 8, qPrintable(QString::number(campo->width())));
            QVERIFY(campo->height() >= QFontMetrics(campo->font()).height());
        } else if (auto* elenco = qobject_cast<QComboBox*>(controllo)) {
            QVERIFY(elenco->width() >= elenco->minimumSizeHint().width());
            QVERIFY(elenco->height() >= elenco->minimumSizeHint().height());
        } else {
            QFAIL("controllo non previsto");
        }
    }

    // At the minimum the worked example is done by pointer, scrolling to each control.
    void esempioAlMinimo() {
        CongedaRiquadri riquadri;
        TMenuGEN& f = *finestra_;
        f.resize(f.minimumSize());
        for (auto [campo, testo] :
             {std::pair{f.arrivi_TXT, "6"}, std::pair{f.probabilita_TXT, "30"},
              std::pair{f.numero_TXT, "2"}}) {
            portaInVista(f, campo);
            QTest::mouseClick(campo, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), campo);
            QTest::keyClicks(campo, QString::fromLatin1(testo));
        }
        // A click opens the list; the second entry is chosen in it.
        portaInVista(f, f.scelta);
        QTest::mouseClick(f.scelta, Qt::LeftButton);
        QAbstractItemView* lista = f.scelta->view();
        QTRY_VERIFY(lista->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!lista->isVisible());
        QCOMPARE(f.scelta->currentIndex(), f.minori->indice());
        QTest::mouseClick(f.Calcola_BTN, Qt::LeftButton);
        QVERIFY(riquadri.visti().isEmpty());
        QCOMPARE(f.Risultato_TXT->text(), QStringLiteral("19.915"));
    }

    void informazioni_data() {
        QTest::addColumn<QString>("nome");
        for (const char* nome :
             {"Titolo_LAB", "Descrizione_LAB", "Label2", "Label1", "Annulla_BTN", "logo_IMG"}) {
            QTest::newRow(nome) << nome;
        }
    }

    // At the minimum every text shows whole on its line, the button shows its whole icon,
    // and nothing overlaps anything else.
    void informazioni() {
        QFETCH(QString, nome);
        TInformazioni& f = *informazioni_;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resize(f.minimumSize());
        QCOMPARE(f.size(), QSize(300, 346));
        auto* controllo = f.findChild<QWidget*>(nome);
        QVERIFY(controllo != nullptr);
        QVERIFY(controllo->isVisible());
        QVERIFY(!controllo->visibleRegion().isEmpty());
        QCOMPARE(parteVisibile(controllo), controllo->rect());
        const QRect inFinestra(controllo->mapTo(&f, QPoint(0, 0)), controllo->size());
        QVERIFY(f.rect().contains(inFinestra));
        // Clear of the bands, unless it lies inside one.
        for (const Rettangolo* banda : {f.Titolo_REC, f.Pulsanti_REC}) {
            if (!banda->isAncestorOf(controllo) && controllo != banda) {
                QVERIFY(!banda->geometry().intersects(inFinestra));
            }
        }
        if (auto* etichetta = qobject_cast<Etichetta*>(controllo)) {
            QCOMPARE(etichetta->righeVisibili(), QStringList{etichetta->text()});
        } else if (auto* pulsante = qobject_cast<PulsanteIcona*>(controllo)) {
            QVERIFY(pulsante->width() >= pulsante->iconSize().width());
            QVERIFY(pulsante->height() >= pulsante->iconSize().height());
            QTest::mouseClick(pulsante, Qt::LeftButton);
            QVERIFY(!f.isVisible());
        } else {
            QCOMPARE(informazioni_->logo_IMG->areaDisegno(), QRect(118, 0, 64, 64));
        }
    }

    void logoCede_data() {
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("logo");
        QTest::newRow("disegno") << 567 << 256;
        QTest::newRow("senza lo spazio sopra la banda") << 538 << 256;
        QTest::newRow("1366x768 al 150 %") << 496 << 214;
        QTest::newRow("1366x768 al 200 %") << 371 << 89;
        QTest::newRow("minima") << 346 << 64;
    }

    // In a window lower than the design the logo gives up height, once the background above
    // the band has gone, and is drawn at the largest square that fits; the texts and the band
    // keep their heights, and nothing overlaps.
    void logoCede() {
        QFETCH(int, altezza);
        QFETCH(int, logo);
        TInformazioni& f = *informazioni_;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resize(384, altezza);
        QCOMPARE(f.size(), QSize(384, altezza));
        QCOMPARE(f.logo_IMG->geometry(), QRect(0, 74, 384, logo));
        QCOMPARE(f.logo_IMG->areaDisegno(), QRect((384 - logo) / 2, 0, logo, logo));
        int y = 74 + logo;
        for (auto [etichetta, alta] :
             {std::pair{f.Descrizione_LAB, 54}, std::pair{f.Label2, 40}, std::pair{f.Label1, 40}}) {
            QCOMPARE(etichetta->geometry(), QRect(0, y, 384, alta));
            QCOMPARE(etichetta->righeVisibili(), QStringList{etichetta->text()});
            y += alta;
        }
        QCOMPARE(f.Titolo_REC->geometry(), QRect(0, 0, 384, 64));
        QCOMPARE(f.Pulsanti_REC->geometry(), QRect(0, altezza - 64, 384, 64));
        QVERIFY(y <= f.Pulsanti_REC->y());
    }

    void logoStretto_data() {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QRect>("area");
        QTest::newRow("stretto") << QSize(200, 256) << QRect(0, 28, 200, 200);
        QTest::newRow("strettissimo") << QSize(90, 256) << QRect(0, 83, 90, 90);
        QTest::newRow("basso") << QSize(300, 120) << QRect(90, 0, 120, 120);
    }

    // The logo keeps the largest centred square in a space narrower or lower than itself,
    // as it may be given elsewhere than in its window.
    void logoStretto() {
        QFETCH(QSize, dimensione);
        QFETCH(QRect, area);
        ImmagineQuadrata logo(QStringLiteral("logo"), QStringLiteral("logo"));
        logo.resize(dimensione);
        QCOMPARE(logo.areaDisegno(), area);
        const QImage immagine = logo.grab().toImage();
        QVERIFY(logo.caricata());
        const qreal scala = immagine.devicePixelRatio();
        int chiari = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                chiari +=
                    immagine.pixelColor(static_cast<int>(x * scala), static_cast<int>(y * scala))
                                .lightness() > 200
                        ? 1
                        : 0;
            }
        }
        QVERIFY2(chiari > area.width() * area.height() / 100, "il logo non è disegnato");
    }
};

VANTRELO_TEST_MAIN(DimensioniMinimeTest)
#include "DimensioniMinimeTest.moc"
