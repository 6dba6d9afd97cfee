/*
 * Builds the information window once, in its constructor, as a title band, a stack of logo and
 * texts, and a bottom band with the back button. The controls are created without a parent and get
 * one when a layout takes them in. The button's click runs through EseguiGestore to a handler that
 * closes the window held in the global pointer.
 */
#include "finestre/Informazion.h"

#include "VersioneVantrelo.h"
#include "avvio/Applicazione.h"
#include "comportamenti/AdattaAlloSchermo.h"
#include "comportamenti/FuocoVisibile.h"
#include "controlli/Allineamento.h"
#include "controlli/Controlli.h"
#include "controlli/Tavolozza.h"
#include "piattaforma/Disegni.h"

#include <QIcon>

namespace vantrelo {

// The constructor does not set this: whoever creates the window must assign it before the back
// button is used, because the handler closes the window through this pointer and not through
// `this`.
TInformazioni* Informazioni = nullptr;

namespace {
constexpr QRgb bianco = 0xFFFFFFFF;
} // namespace

TInformazioni::TInformazioni(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Informazioni"));
    setWindowTitle(QStringLiteral("Informazioni"));
    setWindowIcon(Disegno(QStringLiteral("vantrelo")));
    setPalette(TavolozzaDelDisegno());
    setAutoFillBackground(true);

    Pulsanti_REC = new Rettangolo(QStringLiteral("Pulsanti_REC"), 0xFFD22828);
    Annulla_BTN = new PulsanteIcona(QStringLiteral("Annulla_BTN"), QStringLiteral("Annulla"),
                                    QStringLiteral("go-previous"), QStringLiteral("Indietro"));
    // Given the band as parent, so the button becomes the band's child and is placed within its 64
    // pixels.
    auto* pulsanti = new LayoutAllineato(Pulsanti_REC);
    pulsanti->aggiungi(Annulla_BTN, Allineamento::sinistra, 100);

    Titolo_REC = new Rettangolo(QStringLiteral("Titolo_REC"), 0xFFB41616);
    Titolo_LAB = new Etichetta(QStringLiteral("Titolo_LAB"), QStringLiteral("Vantrelo"),
                               {.dimensionePixel = 46, .colore = bianco, .grassetto = true});
    auto* titolo = new LayoutAllineato(Titolo_REC);
    titolo->aggiungi(Titolo_LAB, Allineamento::cliente);

    logo_IMG = new ImmagineQuadrata(QStringLiteral("logo_IMG"), QStringLiteral("logo"));
    Descrizione_LAB = new Etichetta(QStringLiteral("Descrizione_LAB"), QStringLiteral("Vantrelo"),
                                    {.dimensionePixel = 38, .colore = bianco, .grassetto = true});
    Label1 = new Etichetta(QStringLiteral("Label1"),
                           QStringLiteral("\u00A9 2026 gli autori di Vantrelo"),
                           {.dimensionePixel = 20, .colore = bianco});
    Label2 = new Etichetta(QStringLiteral("Label2"), QStringLiteral("versione " VANTRELO_VERSIONE),
                           {.dimensionePixel = 28, .colore = bianco});

    // With margins the rows need 74 + 256 + 54 + 40 + 40 + 74 = 538 pixels, so a height of 567
    // leaves 29 free above the bottom band. The logo can yield 256 - 64 = 192, which brings the
    // need down to 346, the minimum height stated below. A change to any row changes that sum.
    auto* finestra = new LayoutAllineato(this);
    finestra->aggiungi(Titolo_REC, Allineamento::alto, 64, {.basso = 10});
    finestra->aggiungi(logo_IMG, Allineamento::alto, 256);
    finestra->aggiungi(Descrizione_LAB, Allineamento::alto, 54);
    finestra->aggiungi(Label2, Allineamento::alto, 40);
    finestra->aggiungi(Label1, Allineamento::alto, 40);
    finestra->aggiungi(Pulsanti_REC, Allineamento::basso, 64, {.alto = 10});
    // On a screen too low for the design the logo gives up height first, drawn at the largest
    // square that fits; the texts and the band keep theirs.
    finestra->impostaMisuraMinima(logo_IMG, 64);
    // Every text on one line above the band, with the band clear of the logo.
    finestra->impostaMinimo({300, 346});

    connect(Annulla_BTN, &QToolButton::clicked, this,
            [this] { EseguiGestore([this] { Annulla_BTNClick(Annulla_BTN); }); });

    resize(384, 567);
    new AdattaAlloSchermo(*this);
    new FuocoVisibile(*this);
}

void TInformazioni::Annulla_BTNClick(QObject* /*Sender*/) {
    Informazioni->close();
}

} // namespace vantrelo
