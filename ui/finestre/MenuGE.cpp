/*
 * Builds the main window and carries a calculation from its entries to its result. The constructor
 * makes the two bands and the scroll area, then the column that scrolls in it, then connects the
 * buttons. A click on the calculate button gathers the entries' texts and the drop-downs' indexes
 * into one request, and Calcola sends its steps to the memo and returns the text for the result
 * label. Each time the program shows the window, the number and date formats and the text colours
 * are set again.
 */
#include "finestre/MenuGE.h"

#include "accessibilita/AccessibileSuperficie.h"
#include "avvio/Applicazione.h"
#include "calcolo/Calcolo.h"
#include "calcolo/ImpostazioniFormato.h"
#include "comportamenti/AdattaAlloSchermo.h"
#include "comportamenti/FuocoVisibile.h"
#include "comportamenti/RighePassaggiMemo.h"
#include "comportamenti/ScorriColonna.h"
#include "comportamenti/SeguiFuoco.h"
#include "comportamenti/TabulazioniPassaggi.h"
#include "controlli/Allineamento.h"
#include "controlli/Controlli.h"
#include "controlli/Tavolozza.h"
#include "finestre/Informazion.h"
#include "piattaforma/Disegni.h"

#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShowEvent>

namespace vantrelo {

// Not set by the constructor: whoever creates the window must assign it before the close button is
// used, since that handler goes through this pointer.
TMenuGEN* MenuGEN = nullptr;

namespace {

constexpr QRgb bianco = 0xFFFFFFFF;
constexpr QRgb nero = 0xFF000000;

// The field comes back without a parent, so the caller must add it to a layout, which gives it
// one. The prompt has its own palette role and keeps its grey whatever `colore` is.
QLineEdit* creaCampo(const QString& nome, const QString& suggerimento, QRgb colore,
                     const QString& descrizione) {
    auto* campo = new QLineEdit;
    campo->setObjectName(nome);
    campo->setPlaceholderText(suggerimento);
    QFont carattere = campo->font();
    carattere.setPixelSize(26);
    campo->setFont(carattere);
    campo->setAlignment(Qt::AlignCenter);
    // Only a hint to on-screen keyboards: it rejects nothing, so any text can be typed and reaches
    // Calcola as it stands.
    campo->setInputMethodHints(Qt::ImhPreferNumbers);
    QPalette tavolozza = campo->palette();
    tavolozza.setColor(QPalette::Text, QColor::fromRgba(colore));
    campo->setPalette(tavolozza);
    campo->setAccessibleName(descrizione);
    return campo;
}

void impostaColoreTesto(QLineEdit* campo, QColor colore) {
    // palette() gives a read-only reference, so a copy is changed and set back. setColor without a
    // group covers the active, inactive and disabled states alike.
    QPalette tavolozza = campo->palette();
    tavolozza.setColor(QPalette::Text, colore);
    campo->setPalette(tavolozza);
}

} // namespace

TMenuGEN::TMenuGEN(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("MenuGEN"));
    setWindowTitle(QStringLiteral("Vantrelo"));
    setWindowIcon(Disegno(QStringLiteral("vantrelo")));
    setPalette(TavolozzaDelDisegno());
    setAutoFillBackground(true);

    // The order matters: creaColonna ends by placing the column in ScrollBox1, which creaBande
    // creates, and collegaGestori needs the buttons to exist.
    creaBande();
    creaColonna();
    collegaGestori();
    new ScorriColonna(*ScrollBox1, *this);

    // Each call puts its second control right after its first, so the pairs form a chain and must
    // be listed from front to back. They come after both creation steps because Qt orders only
    // controls of the same window. The chain starts at arrivi_TXT although `dato` stands above it
    // in the column, and the buttons come last although they are created first.
    setTabOrder(arrivi_TXT, dato);
    setTabOrder(dato, scelta);
    setTabOrder(scelta, probabilita_TXT);
    setTabOrder(probabilita_TXT, numero_TXT);
    setTabOrder(numero_TXT, Passaggi_TXT);
    setTabOrder(Passaggi_TXT, Chiudi_BTN);
    setTabOrder(Chiudi_BTN, Informazioni_BTN);
    setTabOrder(Informazioni_BTN, Calcola_BTN);
    // The window opens ready for the first value, not on a button that Space would press.
    arrivi_TXT->setFocus();

    resize(384, 567);
    new AdattaAlloSchermo(*this);
    new FuocoVisibile(*this);
}

void TMenuGEN::creaBande() {
    Pulsanti_REC = new Rettangolo(QStringLiteral("Pulsanti_REC"), 0xFFD22828);
    Chiudi_BTN = new PulsanteIcona(QStringLiteral("Chiudi_BTN"), QStringLiteral("Chiudi"),
                                   QStringLiteral("process-stop"), QStringLiteral("Chiudi"));
    Informazioni_BTN =
        new PulsanteIcona(QStringLiteral("Informazioni_BTN"), QStringLiteral("Conferma"),
                          QStringLiteral("help-about"), QStringLiteral("Informazioni"));
    Calcola_BTN = new PulsanteIcona(QStringLiteral("Calcola_BTN"), QStringLiteral("Conferma"),
                                    QStringLiteral("view-refresh"), QStringLiteral("Calcola"));
    auto* pulsanti = new LayoutAllineato(Pulsanti_REC);
    pulsanti->aggiungi(Chiudi_BTN, Allineamento::sinistra, 100);
    pulsanti->aggiungi(Informazioni_BTN, Allineamento::destra, 100);
    // The client takes what the side buttons leave: 384 - 200 - 60 = 124 pixels at the opening
    // width and 60 at the minimum of 320, still wider than the 36 pixel icon.
    pulsanti->aggiungi(Calcola_BTN, Allineamento::cliente, 0, {.sinistro = 30, .destro = 30});

    Titolo_REC = new Rettangolo(QStringLiteral("Titolo_REC"), 0xFFB51716);
    Titolo_LAB = new Etichetta(QStringLiteral("Titolo_LAB"), QStringLiteral("Vantrelo"),
                               {.dimensionePixel = 46, .colore = bianco, .grassetto = true});
    auto* titolo = new LayoutAllineato(Titolo_REC);
    titolo->aggiungi(Titolo_LAB, Allineamento::cliente);

    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    // The column is stretched to the view's width, while its fixed height makes it scroll. With
    // the vertical bar always on, that width does not depend on whether scrolling is needed.
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->viewport()->setAutoFillBackground(false);
    new SeguiFuoco(*ScrollBox1);

    // Title and buttons each take 74 pixels with their margin, so at a height of 567 the scroll
    // area gets the 419 between them.
    auto* finestra = new LayoutAllineato(this);
    finestra->aggiungi(Titolo_REC, Allineamento::alto, 64, {.basso = 10});
    finestra->aggiungi(Pulsanti_REC, Allineamento::basso, 64, {.alto = 10});
    finestra->aggiungi(ScrollBox1, Allineamento::cliente);
    // The three buttons still show their whole icons, the entries five digits, the drop-downs
    // their longest entry, and the column a view that holds any input with its label.
    finestra->impostaMinimo({320, 360});
}

void TMenuGEN::creaColonna() {
    colonna_ = new QWidget;
    colonna_->setObjectName(QStringLiteral("colonna"));
    // The sum of the rows added below with their vertical margins: 180 + 65 + 65 + 70 + 60 + 70 +
    // 60 + 70 + 65 + 80 + 300 + 100 + 60 + 150 = 1395. Keep it in step when a row changes. No row
    // here has a lowered minimum, so a smaller value would cut off the end of the column and a
    // larger one would leave a gap there.
    colonna_->setFixedHeight(1395);
    colonna_->setAutoFillBackground(false);

    descrizione_LAB = new Etichetta(
        QStringLiteral("descrizione_LAB"),
        QStringLiteral("Inserisci i valori e premi il bottone centrale per vedere i passaggi"),
        {.dimensionePixel = 32, .colore = 0xFFCFCFCF});

    dato = new ElencoATendina(QStringLiteral("dato"), QStringLiteral("Forma del dato"));
    arrivi_LAB = new VoceElenco(QStringLiteral("arrivi_LAB"),
                                QStringLiteral("Arrivi [un ogni X minuti]"), bianco, dato);
    Lambda_LAB =
        new VoceElenco(QStringLiteral("Lambda_LAB"), QStringLiteral("Lambda"), bianco, dato);
    // The first entry added becomes current by itself, so the second has to be chosen. The order
    // in which the entries are created is not free: Calcola_BTNClick passes the index, here 0 for
    // arrivi_LAB and 1 for Lambda_LAB, and not the text.
    dato->setCurrentIndex(Lambda_LAB->indice());

    arrivi_TXT = creaCampo(QStringLiteral("arrivi_TXT"), QStringLiteral("arrivi/lambda"),
                           0xFFADFF2F, QStringLiteral("Arrivi o lambda"));
    probabilita_LAB = new Etichetta(QStringLiteral("probabilita_LAB"),
                                    QStringLiteral("Probabilita' che in [min]"),
                                    {.dimensionePixel = 30, .colore = bianco});
    probabilita_TXT = creaCampo(QStringLiteral("probabilita_TXT"), QStringLiteral("00"), 0xFFFFFF00,
                                QStringLiteral("Intervallo in minuti"));
    scelta_LAB = new Etichetta(QStringLiteral("scelta_LAB"), QStringLiteral("gli arrivi siano"),
                               {.dimensionePixel = 32, .colore = bianco});

    scelta = new ElencoATendina(QStringLiteral("scelta"), QStringLiteral("Confronto"));
    // Created first, so it has index 0 and `minori` has 1; these are the numbers that the request
    // carries for this choice.
    maggiori =
        new VoceElenco(QStringLiteral("maggiori"), QStringLiteral("maggiori di"), bianco, scelta);
    minori = new VoceElenco(QStringLiteral("minori"), QStringLiteral("minori di"), bianco, scelta);
    scelta->setCurrentIndex(maggiori->indice());

    numero_LAB = new Etichetta(QStringLiteral("numero_LAB"), QStringLiteral("di"),
                               {.dimensionePixel = 32, .colore = bianco});
    numero_TXT = creaCampo(QStringLiteral("numero_TXT"), QStringLiteral("00"), 0xFF40E0D0,
                           QStringLiteral("Numero di arrivi k"));
    Passaggi_LAB = new Etichetta(QStringLiteral("Passaggi_LAB"), QStringLiteral("Calcoli"),
                                 {.dimensionePixel = 38, .colore = bianco});

    // Its surface leaves the focus to the memo, for screen readers as for the keyboard.
    AccessibileSuperficie::installa();
    Passaggi_TXT = new QPlainTextEdit;
    Passaggi_TXT->setObjectName(QStringLiteral("Passaggi_TXT"));
    QFont carattereMemo = Passaggi_TXT->font();
    carattereMemo.setPixelSize(18);
    Passaggi_TXT->setFont(carattereMemo);
    // Each step stays on one line however long it is, and the memo scrolls sideways instead.
    Passaggi_TXT->setLineWrapMode(QPlainTextEdit::NoWrap);
    Passaggi_TXT->setAccessibleName(QStringLiteral("Calcoli"));
    // Tab goes on to the buttons: a memo that kept it would leave them out of the keyboard's
    // reach. The step lines' tabs are the program's own.
    Passaggi_TXT->setTabChangesFocus(true);
    // Measures the memo's font at once and again at each font change. The memo owns it, so no
    // pointer is kept here.
    new TabulazioniPassaggi(*Passaggi_TXT);

    Risultato_LAB =
        new Etichetta(QStringLiteral("Risultato_LAB"), QStringLiteral("Probabilita' [%]"),
                      {.dimensionePixel = 38, .colore = bianco});
    Risultato_TXT = new Etichetta(QStringLiteral("Risultato_TXT"), QStringLiteral("000"),
                                  {.dimensionePixel = 38, .colore = 0xFFADFF2F});
    // An empty widget whose only effect is 150 pixels of space below the result, at the end of the
    // column.
    Bordo_Finale_LAY = new QWidget;
    Bordo_Finale_LAY->setObjectName(QStringLiteral("Bordo_Finale_LAY"));

    auto* colonna = new LayoutAllineato(colonna_);
    // All rows dock to the top, so the order of the calls below is the order on screen. The side
    // margins narrow a row: 100 on each side for the entries, 30 for the drop-downs.
    const auto alto = Allineamento::alto;
    colonna->aggiungi(descrizione_LAB, alto, 180);
    colonna->aggiungi(dato, alto, 60, {.sinistro = 30, .destro = 30, .basso = 5});
    colonna->aggiungi(arrivi_TXT, alto, 60, {.sinistro = 100, .alto = 5, .destro = 100});
    colonna->aggiungi(probabilita_LAB, alto, 60, {.alto = 10});
    colonna->aggiungi(probabilita_TXT, alto, 60, {.sinistro = 100, .destro = 100});
    colonna->aggiungi(scelta_LAB, alto, 60, {.alto = 10});
    colonna->aggiungi(scelta, alto, 60, {.sinistro = 30, .destro = 30});
    colonna->aggiungi(numero_LAB, alto, 60, {.alto = 10});
    colonna->aggiungi(numero_TXT, alto, 60, {.sinistro = 100, .destro = 100, .basso = 5});
    colonna->aggiungi(Passaggi_LAB, alto, 60, {.alto = 20});
    colonna->aggiungi(Passaggi_TXT, alto, 300, {.sinistro = 10, .destro = 10});
    colonna->aggiungi(Risultato_LAB, alto, 60, {.alto = 40});
    colonna->aggiungi(Risultato_TXT, alto, 60);
    colonna->aggiungi(Bordo_Finale_LAY, alto, 150);

    // Done last because Qt wants a widget's layout in place before the scroll area takes it. The
    // scroll area owns the column from here on.
    ScrollBox1->setWidget(colonna_);
}

// Every click goes through EseguiGestore rather than straight to its handler; a new button should
// be connected the same way. With `this` as context, Qt drops the connections when the window is
// destroyed.
void TMenuGEN::collegaGestori() {
    connect(Chiudi_BTN, &QToolButton::clicked, this,
            [this] { EseguiGestore([this] { Chiudi_BTNClick(Chiudi_BTN); }); });
    connect(Calcola_BTN, &QToolButton::clicked, this,
            [this] { EseguiGestore([this] { Calcola_BTNClick(Calcola_BTN); }); });
    connect(Informazioni_BTN, &QToolButton::clicked, this,
            [this] { EseguiGestore([this] { Informazioni_BTNClick(Informazioni_BTN); }); });
}

void TMenuGEN::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Spontaneous events come from the window system, as when a minimised window is restored; only
    // a show made by the program runs FormShow.
    if (!evento->spontaneous()) {
        EseguiGestore([this] { FormShow(this); });
    }
}

void TMenuGEN::FormShow(QObject* /*Sender*/) {
    // A reference, so the assignments change the settings themselves and not a copy.
    // Calcola_BTNClick asks for the current settings again at each calculation.
    ImpostazioniFormato& impostazioni = ImpostazioniCorrenti();
    impostazioni.formatoDataBreve = "dd/mm/yyyy";
    impostazioni.formatoOraLunga = "hh:nn";
    impostazioni.separatoreDecimale = U'.';

    const QColor testoNero = QColor::fromRgba(nero);
    // Replaces the colours given at creation. The white entries would hardly show on the
    // drop-downs' light face, nor the yellow and light green texts on the white fields. It runs at
    // each show, so a text colour set in between does not last past the next one.
    for (VoceElenco* voce : {arrivi_LAB, Lambda_LAB, maggiori, minori}) {
        voce->impostaColoreTesto(testoNero);
    }
    for (QLineEdit* campo : {arrivi_TXT, probabilita_TXT, numero_TXT}) {
        impostaColoreTesto(campo, testoNero);
    }
}

void TMenuGEN::Calcola_BTNClick(QObject* /*Sender*/) {
    // Copies of the texts in UTF-8, exactly as typed; nothing is trimmed or converted to a number
    // here.
    const RichiestaCalcolo richiesta{
        .arrivi = arrivi_TXT->text().toStdString(),
        .probabilita = probabilita_TXT->text().toStdString(),
        .numero = numero_TXT->text().toStdString(),
        .dato = dato->currentIndex(),
        .scelta = scelta->currentIndex(),
    };
    // Hands Calcola a place to write its steps without Calcola knowing the memo. It must exist
    // before the call and lives only until this handler returns.
    RighePassaggiMemo passaggi(*Passaggi_TXT);
    const EsitoCalcolo esito = Calcola(richiesta, passaggi, ImpostazioniCorrenti());
    // With a value missing the handler stops after the message, so the result label still shows
    // the text of the previous calculation, or its initial "000".
    if (esito.mancanti) {
        ShowMessage(QStringLiteral("Devi inserire tutti i valori."));
        return;
    }
    Risultato_TXT->setText(QString::fromStdString(esito.risultato));
}

void TMenuGEN::Chiudi_BTNClick(QObject* /*Sender*/) {
    MenuGEN->close();
}

void TMenuGEN::Informazioni_BTNClick(QObject* /*Sender*/) {
    // Dereferences the global pointer, so the information window must have been created and
    // assigned before this button can be used. The same window is shown each time.
    MostraFinestra(*Informazioni);
}

} // namespace vantrelo
