// Every text of both windows reads against its background, whatever palette the desktop
// gives and at any scale: measured in the pixels the windows actually draw.
#include "SupportoTest.h"
#include "calcolo/ImpostazioniFormato.h"
#include "controlli/Controlli.h"
#include "controlli/Tavolozza.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QAbstractItemView>
#include <QBackingStore>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace vantrelo;

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminanza(QRgb colore) {
    const auto lineare = [](int componente) {
        const double c = componente / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(colore)) + 0.7152 * lineare(qGreen(colore)) +
           0.0722 * lineare(qBlue(colore));
}

double rapportoContrasto(QRgb a, QRgb b) {
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Misura {
    QRgb sfondo = 0;
    QRgb testo = 0;
    double rapporto = 1.0;
    int pixelTesto = 0;
};

// The background is the commonest colour; the text is the colour, among those that cover a few
// pixels, that stands out most from it (the glyphs' full colour, not their antialiased rims).
Misura misura(const QImage& immagine) {
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> conteggi;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            ++conteggi[rgb.pixel(x, y) | 0xFF000000U];
        }
    }
    Misura esito;
    int massimo = 0;
    for (const auto& [colore, quanti] : conteggi) {
        if (quanti > massimo) {
            massimo = quanti;
            esito.sfondo = colore;
        }
    }
    esito.testo = esito.sfondo;
    for (const auto& [colore, quanti] : conteggi) {
        const double rapporto = rapportoContrasto(colore, esito.sfondo);
        if (quanti >= 4 && rapporto > esito.rapporto) {
            esito.rapporto = rapporto;
            esito.testo = colore;
        }
    }
    for (const auto& [colore, quanti] : conteggi) {
        if (rapportoContrasto(colore, esito.sfondo) >= esito.rapporto * 0.9) {
            esito.pixelTesto += quanti;
        }
    }
    return esito;
}

// A dark desktop as KDE's Breeze Dark colours it.
QPalette tavolozzaScura() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2A, 0x2E, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xFC, 0xFC, 0xFC));
    p.setColor(QPalette::Base, QColor(0x1B, 0x1E, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, QColor(0xFC, 0xFC, 0xFC));
    p.setColor(QPalette::PlaceholderText, QColor(0xA1, 0xA9, 0xB1));
    p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3B));
    p.setColor(QPalette::ButtonText, QColor(0xFC, 0xFC, 0xFC));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    p.setColor(QPalette::HighlightedText, QColor(0xFC, 0xFC, 0xFC));
    p.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4C));
    p.setColor(QPalette::Mid, QColor(0x1F, 0x22, 0x25));
    p.setColor(QPalette::Dark, QColor(0x14, 0x16, 0x18));
    return p;
}

bool scura(const QPalette& p) {
    return p.color(QPalette::Window).lightness() < 128 && p.color(QPalette::Base).lightness() < 128;
}

enum class Tavolozza { delDesktop, scuraPrima, scuraDopo };

} // namespace

Q_DECLARE_METATYPE(Tavolozza)

namespace {

// The windows lie in no window manager's hands here; the scale comes from QT_SCALE_FACTOR.
qreal scalaAttesa() {
    bool letta = false;
    const double scala = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&letta);
    return letta ? scala : 1.0;
}

} // namespace

class ContrastoTest final : public QObject {
    Q_OBJECT

    QPalette originale_;
    std::optional<test::FinestreDiProva> finestre_;

    TMenuGEN& principale() { return *finestre_->principale; }
    TInformazioni& informazioni() { return *finestre_->informazioni; }

    void apri(Tavolozza tavolozza) {
        if (tavolozza == Tavolozza::scuraPrima) {
            QApplication::setPalette(tavolozzaScura());
        }
        ImpostazioniCorrenti() = ImpostazioniFormato{};
        finestre_.emplace();
        QVERIFY(QTest::qWaitForWindowExposed(&principale()));
        if (tavolozza == Tavolozza::scuraDopo) {
            QApplication::setPalette(tavolozzaScura());
        }
        if (tavolozza != Tavolozza::delDesktop) {
            QVERIFY(scura(QApplication::palette()));
        }
    }

    void esempioLavorato() {
        TMenuGEN& f = principale();
        QTest::keyClicks(f.arrivi_TXT, QStringLiteral("6"));
        QTest::keyClicks(f.probabilita_TXT, QStringLiteral("30"));
        QTest::keyClicks(f.numero_TXT, QStringLiteral("2"));
        f.scelta->setCurrentIndex(1);
        QTest::mouseClick(f.Calcola_BTN, Qt::LeftButton);
        QCOMPARE(f.Risultato_TXT->text(), QStringLiteral("19.915"));
    }

    // Where a control draws its text, without frames, arrows or scroll bars.
    static QRect areaTesto(QWidget* controllo) {
        if (auto* elenco = qobject_cast<QComboBox*>(controllo)) {
            QStyleOptionComboBox opzione;
            opzione.initFrom(elenco);
            opzione.editable = false;
            return elenco->style()->subControlRect(QStyle::CC_ComboBox, &opzione,
                                                   QStyle::SC_ComboBoxEditField, elenco);
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(controllo)) {
            return memo->viewport()->geometry();
        }
        if (qobject_cast<QLineEdit*>(controllo) != nullptr) {
            return controllo->rect().adjusted(4, 4, -4, -4);
        }
        return controllo->rect();
    }

    // The control's text area as the window draws it, bands and background included.
    QImage fotografia(QWidget* controllo) {
        QWidget* finestra = controllo->window();
        if (QScrollArea* colonna = principale().ScrollBox1; colonna->isAncestorOf(controllo)) {
            // Scrolled by hand: ensureWidgetVisible() shows only an entry's cursor.
            colonna->verticalScrollBar()->setValue(
                controllo->mapTo(colonna->widget(), QPoint()).y() - 20);
            const QRect visibile(controllo->mapTo(colonna->viewport(), QPoint()),
                                 controllo->size());
            [&] { QVERIFY(colonna->viewport()->rect().contains(visibile)); }();
        }
        const QRect testo = areaTesto(controllo);
        const QRect area(controllo->mapTo(finestra, testo.topLeft()), testo.size());
        const QPixmap immagine = finestra->grab(area);
        const qreal scala = finestra->devicePixelRatioF();
        [&] {
            QCOMPARE(immagine.devicePixelRatio(), scala);
            QCOMPARE(immagine.size(), (QSizeF(area.size()) * scala).toSize());
        }();
        return immagine.toImage();
    }

    void verificaContrasto(QWidget* controllo, double soglia, Misura* esito = nullptr) {
        const Misura m = misura(fotografia(controllo));
        if (esito != nullptr) {
            *esito = m;
        }
        QVERIFY2(m.pixelTesto > 0, qPrintable(controllo->objectName() + " non mostra testo"));
        QVERIFY2(m.rapporto >= soglia,
                 qPrintable(QStringLiteral("%1: %2 su %3, contrasto %4:1, serve %5:1")
                                .arg(controllo->objectName(), QColor(m.testo).name(),
                                     QColor(m.sfondo).name())
                                .arg(m.rapporto, 0, 'f', 2)
                                .arg(soglia)));
    }

    static void righeTavolozze() {
        QTest::addColumn<Tavolozza>("tavolozza");
        QTest::addColumn<QString>("nome");
        for (const auto& [riga, tavolozza] :
             {std::pair{"desktop", Tavolozza::delDesktop},
              std::pair{"scura all'avvio", Tavolozza::scuraPrima},
              std::pair{"scura dopo l'avvio", Tavolozza::scuraDopo}}) {
            for (const char* nome :
                 {"Titolo_LAB", "descrizione_LAB", "dato", "arrivi_TXT", "probabilita_LAB",
                  "probabilita_TXT", "scelta_LAB", "scelta", "numero_LAB", "numero_TXT",
                  "Passaggi_LAB", "Passaggi_TXT", "Risultato_LAB", "Risultato_TXT"}) {
                QTest::addRow("%s, %s", riga, nome) << tavolozza << QString::fromLatin1(nome);
            }
        }
    }

private slots:
    void initTestCase() { originale_ = QApplication::palette(); }

    void cleanup() {
        finestre_.reset();
        QApplication::setPalette(originale_);
    }

    // The desktop the run was started on really is dark where the run says so; otherwise
    // the measures below would prove nothing about it.
    void condizioni() {
        if (qEnvironmentVariableIsSet("VANTRELO_DESKTOP_SCURO")) {
            QVERIFY2(scura(QApplication::palette()), "il tema del desktop non è scuro");
        }
        apri(Tavolozza::delDesktop);
        QCOMPARE(principale().devicePixelRatioF(), scalaAttesa());
    }

    void finestraPrincipale_data() { righeTavolozze(); }

    // Values and labels read at 4.5:1 (WCAG 2 AA), with the worked example entered and done.
    void finestraPrincipale() {
        QFETCH(Tavolozza, tavolozza);
        QFETCH(QString, nome);
        apri(tavolozza);
        esempioLavorato();
        QWidget* controllo = principale().findChild<QWidget*>(nome);
        QVERIFY(controllo != nullptr);
        Misura m;
        verificaContrasto(controllo, 4.5, &m);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Entries, drop-downs and memo keep the design's light face with dark text.
        if (qobject_cast<QLabel*>(controllo) == nullptr) {
            QVERIFY2(QColor(m.sfondo).lightness() >= 224 && QColor(m.testo).lightness() < 64,
                     qPrintable(QStringLiteral("%1: %2 su %3")
                                    .arg(nome, QColor(m.testo).name(), QColor(m.sfondo).name())));
        }
    }

    void suggerimenti_data() {
        QTest::addColumn<Tavolozza>("tavolozza");
        QTest::newRow("desktop") << Tavolozza::delDesktop;
        QTest::newRow("scura") << Tavolozza::scuraPrima;
    }

    // The prompts of the empty entries are hints: softer, but at 3:1 at least.
    void suggerimenti() {
        QFETCH(Tavolozza, tavolozza);
        apri(tavolozza);
        principale().setFocus();
        for (QLineEdit* campo :
             {principale().arrivi_TXT, principale().probabilita_TXT, principale().numero_TXT}) {
            QVERIFY(campo->text().isEmpty());
            verificaContrasto(campo, 3.0);
        }
    }

    void elenchiAperti_data() { suggerimenti_data(); }

    // The list a drop-down opens, in the pixels its window puts on the screen: a widget's own
    // grab() paints the entries again, and on its own terms (white text where the screen shows
    // black). Every entry reads at 4.5:1 wherever the highlight is: the others on the design's
    // light face with dark text, the highlighted one in the selection's colours.
    void elenchiAperti() {
        QFETCH(Tavolozza, tavolozza);
        apri(tavolozza);
        const QPalette disegno = TavolozzaDelDisegno();
        for (ElencoATendina* elenco : {principale().dato, principale().scelta}) {
            principale().ScrollBox1->ensureWidgetVisible(elenco);
            elenco->showPopup();
            QAbstractItemView* lista = elenco->view();
            QWidget* tendina = lista->window();
            QVERIFY(tendina != &principale());
            QVERIFY(QTest::qWaitForWindowExposed(tendina));
            for (int evidenziata = 0; evidenziata < elenco->count(); ++evidenziata) {
                lista->setCurrentIndex(lista->model()->index(evidenziata, 0));
                tendina->repaint();
                // What the list's window hands to the screen: its backing store, in device
                // pixels. (The offscreen platform's screen grabs lose the scale.)
                QPaintDevice* pixel = tendina->backingStore()->paintDevice();
                QVERIFY(pixel != nullptr && pixel->devType() == QInternal::Image);
                const QImage immagine = *static_cast<QImage*>(pixel);
                const qreal scala = tendina->devicePixelRatioF();
                QCOMPARE(immagine.size(), (QSizeF(tendina->size()) * scala).toSize());
                for (int riga = 0; riga < elenco->count(); ++riga) {
                    const QRect voce = lista->visualRect(lista->model()->index(riga, 0));
                    const QRect inTendina =
                        QRect(lista->viewport()->mapTo(tendina, voce.topLeft()), voce.size())
                            .adjusted(2, 2, -2, -2);
                    const Misura m =
                        misura(immagine.copy(QRectF(QPointF(inTendina.topLeft()) * scala,
                                                    QSizeF(inTendina.size()) * scala)
                                                 .toRect()));
                    const QString dove =
                        QStringLiteral(
                            "%1, voce %2 con la %3 evidenziata: %4 su %5, contrasto %6:1")
                            .arg(elenco->objectName())
                            .arg(riga)
                            .arg(evidenziata)
                            .arg(QColor(m.testo).name(), QColor(m.sfondo).name())
                            .arg(m.rapporto, 0, 'f', 2);
                    QVERIFY2(m.pixelTesto > 0, qPrintable(dove));
                    QVERIFY2(m.rapporto >= 4.5, qPrintable(dove));
                    if (riga == evidenziata) {
                        QVERIFY2(m.sfondo == disegno.color(QPalette::Highlight).rgb() &&
                                     QColor(m.testo).lightness() >= 224,
                                 qPrintable(dove));
                    } else {
                        QVERIFY2(m.sfondo == disegno.color(QPalette::Button).rgb() &&
                                     QColor(m.testo).lightness() < 64,
                                 qPrintable(dove));
                    }
                }
            }
            elenco->hidePopup();
        }
    }

    void finestraInformazioni_data() {
        QTest::addColumn<Tavolozza>("tavolozza");
        QTest::addColumn<QString>("nome");
        for (const char* nome : {"Titolo_LAB", "Descrizione_LAB", "Label2", "Label1"}) {
            QTest::addRow("desktop, %s", nome)
                << Tavolozza::delDesktop << QString::fromLatin1(nome);
            QTest::addRow("scura, %s", nome) << Tavolozza::scuraPrima << QString::fromLatin1(nome);
        }
    }

    void finestraInformazioni() {
        QFETCH(Tavolozza, tavolozza);
        QFETCH(QString, nome);
        apri(tavolozza);
        TInformazioni& finestra = informazioni();
        MostraFinestra(finestra);
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QWidget* controllo = finestra.findChild<QWidget*>(nome);
        QVERIFY(controllo != nullptr);
        verificaContrasto(controllo, 4.5);
    }

    // Logical geometry is the design's at every scale; only the pixels multiply.
    void geometriaInPixelLogici() {
        apri(Tavolozza::delDesktop);
        const TMenuGEN& f = principale();
        QCOMPARE(f.size(), QSize(384, 567));
        QCOMPARE(f.ScrollBox1->geometry(), QRect(0, 74, 384, 419));
        QCOMPARE(f.arrivi_TXT->geometry(), QRect(100, 250, 168, 60));
        QCOMPARE(f.Calcola_BTN->geometry(), QRect(130, 0, 124, 64));
        const QImage finestra = principale().grab().toImage();
        QCOMPARE(finestra.size(), (QSizeF(384, 567) * scalaAttesa()).toSize());
    }

    void disegniVettoriali_data() {
        QTest::addColumn<qreal>("densita");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }

    // Icons and logo come from vector sources, drawn when painted or, for a Qt without SVG,
    // at build time for each scale: at any density they are at full resolution, never a
    // smaller bitmap scaled up.
    void disegniVettoriali() {
        QFETCH(qreal, densita);
        apri(Tavolozza::delDesktop);
        const auto lato = [densita](const QIcon& icona, int logico) {
            return icona.pixmap(QSize(logico, logico), densita).size();
        };
        const QSize atteso36 = (QSizeF(36, 36) * densita).toSize();
        for (PulsanteIcona* pulsante :
             {principale().Chiudi_BTN, principale().Calcola_BTN, principale().Informazioni_BTN,
              informazioni().Annulla_BTN}) {
            QVERIFY2(!pulsante->icon().isNull(), qPrintable(pulsante->objectName()));
            QCOMPARE(lato(pulsante->icon(), 36), atteso36);
        }
        QCOMPARE(lato(principale().windowIcon(), 48), (QSizeF(48, 48) * densita).toSize());
        QCOMPARE(lato(informazioni().windowIcon(), 48), (QSizeF(48, 48) * densita).toSize());
        MostraFinestra(informazioni());
        QVERIFY(QTest::qWaitForWindowExposed(&informazioni()));
        QVERIFY(informazioni().logo_IMG->caricata());
        QCOMPARE(lato(informazioni().logo_IMG->immagine(), 256),
                 (QSizeF(256, 256) * densita).toSize());
    }

    // The application's icons come from its resources: the desktop's icon theme, and with it
    // the icons of Qt's own menus and dialogs, is left as the desktop set it.
    void temaIconeDelDesktop() {
        QVERIFY(QIcon::themeName() != QStringLiteral("vantrelo"));
        // A desktop platform names the system's icon folders; the offscreen one names none.
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            QVERIFY2(QIcon::themeSearchPaths().contains(QStringLiteral("/usr/share/icons")),
                     qPrintable(QIcon::themeSearchPaths().join(u' ')));
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("it.vantrelo.Vantrelo"));
    }
};

VANTRELO_TEST_MAIN(ContrastoTest)
#include "ContrastoTest.moc"
