// The main window: its state at start, its layout, and what a press of the centre button
// does to the memo and the result label in every kind of outcome.
#include "SupportoTest.h"
#include "calcolo/ImpostazioniFormato.h"
#include "comportamenti/RighePassaggiMemo.h"
#include "controlli/Controlli.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;
using vantrelo::test::IconaVista;
using vantrelo::test::Riquadro;

namespace {

// Reads the document block by block instead of splitting the plain text. A QTextDocument holds at
// least one block, so a cleared memo gives a list with one empty string, not an empty list; tests
// that mean "nothing written" ask document()->isEmpty() instead.
QStringList righeMemo(const QPlainTextEdit* memo) {
    QStringList righe;
    for (QTextBlock blocco = memo->document()->begin(); blocco.isValid(); blocco = blocco.next()) {
        righe.append(blocco.text());
    }
    return righe;
}

// The memo for lambda 6 per hour, 30 minutes and "minori di" 2. The interval is 60 / 6 = 10
// minutes, t is 30 / 60 = .5 and the mean 6 * .5 = 3, so P(0) = e^-3 = .0498, P(1) = 3 * e^-3 =
// .1494 and their sum is 19.9148 %. The first five lines depend on the inputs alone, and esempio()
// compares them for the other comparison too.
const QStringList esempioLavorato{
    QStringLiteral("arrivi\t= 10.000"),
    QStringLiteral("lambda\t= 6.000"),
    QStringLiteral("x\t= 30.000"),
    QStringLiteral("t\t= .500"),
    QString(),
    QStringLiteral("P(k = 0)\t= .050"),
    QStringLiteral("P(k = 1)\t= .149"),
    QString(),
    QStringLiteral("Probabilita' = 19.9148 %"),
};

// A widget without an accessible interface gives an empty string, which a check for an empty
// description would accept. nomiAccessibili() therefore compares the name, never empty in its
// rows, before it looks at the description. Qt owns the interface, so it is not deleted here.
QString testoAccessibile(QWidget* controllo, QAccessible::Text quale) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia != nullptr ? interfaccia->text(quale) : QString();
}

QString nomeAccessibile(QWidget* controllo) {
    return testoAccessibile(controllo, QAccessible::Name);
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and, for those with a _data slot,
// around each row. A row can therefore resize the window, type into it or leave results behind
// without touching the next one. Most tests go through calcola() and then read the memo with
// righeMemo() and the result label directly.
class FinestraPrincipaleTest final : public test::ProvaConFinestre {
    Q_OBJECT

    QWidget* controllo(const QString& nome) const {
        // findChild() searches descendants only, so the window itself has to be matched by its own
        // name first. An unknown name gives null, which callers check before using the result.
        if (nome == finestra_->objectName()) {
            return finestra_;
        }
        return finestra_->findChild<QWidget*>(nome);
    }

    // Types the inputs as a user would and presses the centre button.
    void calcola(const QString& arrivi, const QString& minuti, const QString& numero,
                 int scelta = 1, int dato = 1) {
        // Each entry is cleared before typing, so a second call replaces the values of the first
        // instead of adding digits to them. An empty string leaves the entry empty, which is how
        // valoriMancanti() produces a missing value.
        for (auto [campo, testo] : {std::pair{finestra_->arrivi_TXT, arrivi},
                                    std::pair{finestra_->probabilita_TXT, minuti},
                                    std::pair{finestra_->numero_TXT, numero}}) {
            campo->clear();
            QTest::keyClicks(campo, testo);
        }
        // Both drop-downs are set at every call, so the defaults hold whatever an earlier call
        // chose: dato 1 is "Lambda" and scelta 1 is "minori di".
        finestra_->dato->setCurrentIndex(dato);
        finestra_->scelta->setCurrentIndex(scelta);
        // The click is delivered before mouseClick() returns, so results can be read straight
        // after this call. Any message box belongs to the click as well, which is why callers
        // create their CongedaRiquadri before calling calcola().
        QTest::mouseClick(finestra_->Calcola_BTN, Qt::LeftButton);
    }

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    void statoIniziale() {
        TMenuGEN& f = *finestra_;
        QCOMPARE(f.windowTitle(), QStringLiteral("Vantrelo"));
        QCOMPARE(f.size(), QSize(384, 567));
        // The two drop-downs start differently: dato on its second entry, scelta on its first. A
        // test that leaves them alone therefore calculates with a lambda and "maggiori di".
        QCOMPARE(f.dato->currentIndex(), 1);
        QCOMPARE(f.dato->currentText(), QStringLiteral("Lambda"));
        QCOMPARE(f.arrivi_LAB->testo(), QStringLiteral("Arrivi [un ogni X minuti]"));
        QCOMPARE(f.arrivi_LAB->indice(), 0);
        QCOMPARE(f.scelta->currentIndex(), 0);
        QCOMPARE(f.scelta->currentText(), QStringLiteral("maggiori di"));
        QCOMPARE(f.minori->testo(), QStringLiteral("minori di"));
        QCOMPARE(f.minori->indice(), 1);
        QVERIFY(f.Passaggi_TXT->document()->isEmpty());
        // The memo accepts typing; valoriMancanti() depends on this when it adds a note by hand.
        QVERIFY(!f.Passaggi_TXT->isReadOnly());
        QCOMPARE(f.Passaggi_TXT->lineWrapMode(), QPlainTextEdit::NoWrap);
        // This starting text also serves invioNonCalcola() as the sign that no calculation has
        // run.
        QCOMPARE(f.Risultato_TXT->text(), QStringLiteral("000"));
        QCOMPARE(f.Bordo_Finale_LAY->focusPolicy(), Qt::NoFocus);
    }

    void campi_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("suggerimento");
        // Colours are written with their alpha byte, FF for opaque, because they are compared with
        // rgba(), which includes it.
        QTest::addColumn<QRgb>("coloreProgetto");
        QTest::newRow("arrivi") << "arrivi_TXT"
                                << "arrivi/lambda" << QRgb(0xFFADFF2F);
        QTest::newRow("minuti") << "probabilita_TXT"
                                << "00" << QRgb(0xFFFFFF00);
        QTest::newRow("numero") << "numero_TXT"
                                << "00" << QRgb(0xFF40E0D0);
    }

    // Empty, with the prompt outside the text, centred at 26 pixels; the design's colour
    // turns black when the window is shown.
    void campi() {
        QFETCH(QString, nome);
        QFETCH(QString, suggerimento);
        QFETCH(QRgb, coloreProgetto);
        auto* campo = finestra_->findChild<QLineEdit*>(nome);
        QVERIFY(campo != nullptr);
        QVERIFY(campo->text().isEmpty());
        QCOMPARE(campo->placeholderText(), suggerimento);
        QCOMPARE(campo->font().pixelSize(), 26);
        QCOMPARE(campo->alignment(), Qt::AlignCenter);
        // 32767 is QLineEdit's own default, so the entries put no tighter limit on what is typed.
        QCOMPARE(campo->maxLength(), 32767);
        QCOMPARE(campo->echoMode(), QLineEdit::Normal);
        QCOMPARE(campo->palette().color(QPalette::Text), QColor(Qt::black));

        // A second window that is never shown still has the design's colour, while the one opened
        // by init() has already been through its show. Comparing the two proves that the change
        // happens at the show and not at construction.
        TMenuGEN nascosta;
        auto* mai = nascosta.findChild<QLineEdit*>(nome);
        QCOMPARE(mai->palette().color(QPalette::Text).rgba(), coloreProgetto);
    }

    // The show sets the full stop and the date and time patterns, and nothing else.
    void impostazioniAllaComparsa() {
        // The settings are spoiled while the window is hidden, so the values read after show()
        // must come from that show and not from the one in init(). The reference stays bound to
        // the current settings throughout, hence no second call to fetch them.
        finestra_->hide();
        ImpostazioniFormato& impostazioni = ImpostazioniCorrenti();
        impostazioni = {U',', U'.', "d.M.yyyy", "H:mm:ss"};
        finestra_->show();
        QCOMPARE(impostazioni.separatoreDecimale, U'.');
        QCOMPARE(impostazioni.separatoreMigliaia, U'.');
        QCOMPARE(impostazioni.formatoDataBreve, std::string("dd/mm/yyyy"));
        QCOMPARE(impostazioni.formatoOraLunga, std::string("hh:nn"));
    }

    void vociNere() {
        TMenuGEN nascosta;
        for (const TMenuGEN* f : std::initializer_list<const TMenuGEN*>{&nascosta, finestra_}) {
            // The entries of the lists follow the same pattern as the edit fields: white until the
            // window is shown, black afterwards. The hidden window supplies the first case and the
            // one from init() the second.
            const QColor atteso = f == &nascosta ? QColor(Qt::white) : QColor(Qt::black);
            for (const VoceElenco* voce : {f->arrivi_LAB, f->Lambda_LAB, f->maggiori, f->minori}) {
                QCOMPARE(voce->coloreTesto(), atteso);
            }
        }
    }

    // Sizes are font heights in pixels and colours carry their alpha byte. They are checked on a
    // window already shown, so these labels keep their design colours; the result label keeps
    // 0xFFADFF2F, the very value the arrivi entry gives up for black.
    void etichette_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("dimensione");
        QTest::addColumn<QRgb>("colore");
        QTest::addColumn<bool>("grassetto");
        const QRgb bianco = 0xFFFFFFFF;
        QTest::newRow("titolo") << "Titolo_LAB"
                                << "Vantrelo" << 46 << bianco << true;
        QTest::newRow("descrizione")
            << "descrizione_LAB"
            << "Inserisci i valori e premi il bottone centrale per vedere i passaggi" << 32
            << QRgb(0xFFCFCFCF) << false;
        QTest::newRow("minuti") << "probabilita_LAB"
                                << "Probabilita' che in [min]" << 30 << bianco << false;
        QTest::newRow("scelta") << "scelta_LAB"
                                << "gli arrivi siano" << 32 << bianco << false;
        QTest::newRow("numero") << "numero_LAB"
                                << "di" << 32 << bianco << false;
        QTest::newRow("calcoli") << "Passaggi_LAB"
                                 << "Calcoli" << 38 << bianco << false;
        QTest::newRow("unità") << "Risultato_LAB"
                               << "Probabilita' [%]" << 38 << bianco << false;
        QTest::newRow("risultato") << "Risultato_TXT"
                                   << "000" << 38 << QRgb(0xFFADFF2F) << false;
    }

    void etichette() {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        QFETCH(int, dimensione);
        QFETCH(QRgb, colore);
        QFETCH(bool, grassetto);
        auto* etichetta = finestra_->findChild<Etichetta*>(nome);
        QVERIFY(etichetta != nullptr);
        QCOMPARE(etichetta->text(), testo);
        QCOMPARE(etichetta->font().pixelSize(), dimensione);
        QCOMPARE(etichetta->font().bold(), grassetto);
        QCOMPARE(etichetta->palette().color(QPalette::WindowText).rgba(), colore);
        // Labels let the mouse through to whatever lies beneath and take no focus, so they neither
        // catch clicks nor become a stop in the Tab order.
        QVERIFY(etichetta->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(etichetta->focusPolicy(), Qt::NoFocus);
        // Every line drawn fits the label's height.
        const QStringList righe = etichetta->righeVisibili();
        QVERIFY(!righe.isEmpty());
        // The lines that are drawn must fit the height: with a line spacing of 40, a label 180
        // high may show four lines (160) but not five (200). A single line is accepted even when
        // the font is taller than the label, since there is no shorter text to fall back to.
        QVERIFY(righe.size() * QFontMetrics(etichetta->font()).lineSpacing() <=
                    etichetta->height() ||
                righe.size() == 1);
    }

    // A label too small for its text wraps and ends in an ellipsis instead of overflowing.
    void etichettaTroppoBassa() {
        Etichetta* descrizione = finestra_->descrizione_LAB;
        // Room for two lines and a half, whatever the font.
        descrizione->setFixedSize(200, QFontMetrics(descrizione->font()).lineSpacing() * 5 / 2);
        // The height multiplies before dividing, so the half line survives integer arithmetic: a
        // spacing of 37 gives 37 * 5 / 2 = 92, where two lines take 74 and a third would need 111.
        const QStringList righe = descrizione->righeVisibili();
        QCOMPARE(righe.size(), 2);
        // U+2026 is the single ellipsis character, not three full stops.
        QVERIFY(righe.constLast().endsWith(QChar(0x2026)));
        // The first line must be an unchanged beginning of the full text, which text() still
        // returns whole; only the last visible line carries the ellipsis.
        QVERIFY(descrizione->text().startsWith(righe.constFirst()));
    }

    void nomiAccessibili_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atteso");
        // True for the three buttons, whose tooltip must equal the accessible name. The name is
        // not the button's text: Calcola_BTN is announced as "Calcola" although its text is
        // "Conferma".
        QTest::addColumn<bool>("suggerimento");
        QTest::newRow("arrivi") << "arrivi_TXT"
                                << "Arrivi o lambda" << false;
        QTest::newRow("minuti") << "probabilita_TXT"
                                << "Intervallo in minuti" << false;
        QTest::newRow("numero") << "numero_TXT"
                                << "Numero di arrivi k" << false;
        QTest::newRow("dato") << "dato"
                              << "Forma del dato" << false;
        QTest::newRow("scelta") << "scelta"
                                << "Confronto" << false;
        QTest::newRow("memo") << "Passaggi_TXT"
                              << "Calcoli" << false;
        QTest::newRow("chiudi") << "Chiudi_BTN"
                                << "Chiudi" << true;
        QTest::newRow("calcola") << "Calcola_BTN"
                                 << "Calcola" << true;
        QTest::newRow("informazioni") << "Informazioni_BTN"
                                      << "Informazioni" << true;
        // The result label is announced by the text it shows, so its name changes with each
        // result; esempio() checks the name again after a calculation.
        QTest::newRow("risultato") << "Risultato_TXT"
                                   << "000" << false;
    }

    void nomiAccessibili() {
        QFETCH(QString, nome);
        QFETCH(QString, atteso);
        QFETCH(bool, suggerimento);
        QWidget* c = controllo(nome);
        QVERIFY(c != nullptr);
        QCOMPARE(nomeAccessibile(c), atteso);
        if (qobject_cast<QComboBox*>(c) != nullptr) {
            // The name once: no description repeats it, and the value is the current entry.
            QVERIFY(testoAccessibile(c, QAccessible::Description).isEmpty());
            QCOMPARE(testoAccessibile(c, QAccessible::Value),
                     static_cast<QComboBox*>(c)->currentText());
        }
        if (suggerimento) {
            QCOMPARE(c->toolTip(), atteso);
        }
    }

    // Two buttons share the text "Conferma", so the text cannot tell them apart; the accessible
    // names and tooltips checked in nomiAccessibili() do.
    void pulsanti_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        QTest::newRow("chiudi") << "Chiudi_BTN"
                                << "Chiudi";
        QTest::newRow("calcola") << "Calcola_BTN"
                                 << "Conferma";
        QTest::newRow("informazioni") << "Informazioni_BTN"
                                      << "Conferma";
    }

    // Icons only: the texts are kept and never drawn; no button is a default button.
    void pulsanti() {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        auto* pulsante = finestra_->findChild<PulsanteIcona*>(nome);
        QVERIFY(pulsante != nullptr);
        QCOMPARE(pulsante->text(), testo);
        QCOMPARE(pulsante->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!pulsante->icon().isNull());
        // A QIcon can be non-null and still give no image, for instance when its source cannot be
        // loaded, so the pixmap is asked for as well.
        QVERIFY(!pulsante->icon().pixmap(pulsante->iconSize()).isNull());
    }

    void geometria_data() {
        QTest::addColumn<QSize>("finestra");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("atteso");

        // Bands and buttons relative to their parent; the column's controls relative to it.
        const auto righe = [](QSize dimensione, const QString& tag,
                              const QList<std::pair<QString, QRect>>& attesi) {
            for (const auto& [nome, rettangolo] : attesi) {
                QTest::addRow("%s %s", qPrintable(tag), qPrintable(nome))
                    << dimensione << nome << rettangolo;
            }
        };
        // Down the window: a 64 pixel band, a gap of 10, the scroll area of 419, another gap of 10
        // and the lower band of 64, which make 567. The column is 384 - 16 = 368 wide because the
        // scroll bar takes 16, and 1395 high, where Bordo_Finale_LAY ends (1245 + 150).
        righe(
            QSize(384, 567), QStringLiteral("progetto"),
            {{"Titolo_REC", {0, 0, 384, 64}},          {"Titolo_LAB", {0, 0, 384, 64}},
             {"ScrollBox1", {0, 74, 384, 419}},        {"Pulsanti_REC", {0, 503, 384, 64}},
             {"Chiudi_BTN", {0, 0, 100, 64}},          {"Calcola_BTN", {130, 0, 124, 64}},
             {"Informazioni_BTN", {284, 0, 100, 64}},  {"colonna", {0, 0, 368, 1395}},
             {"descrizione_LAB", {0, 0, 368, 180}},    {"dato", {30, 180, 308, 60}},
             {"arrivi_TXT", {100, 250, 168, 60}},      {"probabilita_LAB", {0, 320, 368, 60}},
             {"probabilita_TXT", {100, 380, 168, 60}}, {"scelta_LAB", {0, 450, 368, 60}},
             {"scelta", {30, 510, 308, 60}},           {"numero_LAB", {0, 580, 368, 60}},
             {"numero_TXT", {100, 640, 168, 60}},      {"Passaggi_LAB", {0, 725, 368, 60}},
             {"Passaggi_TXT", {10, 785, 348, 300}},    {"Risultato_LAB", {0, 1125, 368, 60}},
             {"Risultato_TXT", {0, 1185, 368, 60}},    {"Bordo_Finale_LAY", {0, 1245, 368, 150}}});
        // The window grows by 116 by 133 pixels. The scroll area takes all the extra height (419 +
        // 133 = 552), while the column keeps its 1395 and the bands their 64. The extra width goes
        // to the controls between fixed margins: Calcola_BTN from 124 to 240, arrivi_TXT from 168
        // to 284. Informazioni_BTN keeps its width and moves from 284 to 400.
        righe(QSize(500, 700), QStringLiteral("ingrandita"),
              {{"Titolo_REC", {0, 0, 500, 64}},
               {"ScrollBox1", {0, 74, 500, 552}},
               {"Pulsanti_REC", {0, 636, 500, 64}},
               {"Chiudi_BTN", {0, 0, 100, 64}},
               {"Calcola_BTN", {130, 0, 240, 64}},
               {"Informazioni_BTN", {400, 0, 100, 64}},
               {"colonna", {0, 0, 484, 1395}},
               {"descrizione_LAB", {0, 0, 484, 180}},
               {"dato", {30, 180, 424, 60}},
               {"arrivi_TXT", {100, 250, 284, 60}},
               {"scelta", {30, 510, 424, 60}},
               {"numero_TXT", {100, 640, 284, 60}},
               {"Passaggi_TXT", {10, 785, 464, 300}},
               {"Risultato_TXT", {0, 1185, 484, 60}},
               {"Bordo_Finale_LAY", {0, 1245, 484, 150}}});
    }

    void geometria() {
        QFETCH(QSize, finestra);
        QFETCH(QString, nome);
        QFETCH(QRect, atteso);
        finestra_->resize(finestra);
        // Confirms that the requested size was really granted; otherwise the rectangles below
        // would be compared against another layout.
        QCOMPARE(finestra_->size(), finestra);
        QWidget* c = controllo(nome);
        QVERIFY(c != nullptr);
        // geometry() is relative to the parent, so "colonna" stands at 0, 0 only while the scroll
        // area is at its top, as it is in a window just opened.
        QCOMPARE(c->geometry(), atteso);
        // isVisible() is also true for a control scrolled out of view, so the ones low in the
        // column pass without scrolling.
        QVERIFY(c->isVisible());
        QCOMPARE(finestra_->ScrollBox1->verticalScrollBar()->width(), 16);
        QVERIFY(finestra_->ScrollBox1->verticalScrollBar()->isVisible());
    }

    void ordineTab() {
        TMenuGEN& f = *finestra_;
        // The order is not the one on the screen: both drop-downs come straight after arrivi_TXT,
        // so scelta at y 510 is reached before probabilita_TXT at y 380. The walk ends on the memo
        // and sends no Tab from it.
        const QList<QWidget*> attesi{f.arrivi_TXT,      f.dato,       f.scelta,
                                     f.probabilita_TXT, f.numero_TXT, f.Passaggi_TXT};
        f.arrivi_TXT->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < attesi.size(); ++i) {
            // Each Tab goes to whichever widget holds the focus at that moment, so every step
            // starts where the previous one really ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), attesi.at(i));
        }
        // The buttons form the stretch that leads back into arrivi_TXT, where the first walk
        // began. Calcola_BTN comes last of the three although it stands in the middle of the band.
        const QList<QWidget*> banda{f.Chiudi_BTN, f.Informazioni_BTN, f.Calcola_BTN, f.arrivi_TXT};
        f.Chiudi_BTN->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < banda.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), banda.at(i));
        }
    }

    void righePassaggiMemo_data() {
        QTest::addColumn<QStringList>("righe");
        QTest::newRow("una") << QStringList{"a"};
        QTest::newRow("vuota in testa") << QStringList{"", "b"};
        QTest::newRow("vuota in coda") << QStringList{"a", ""};
        // Two empty lines make the plain text a single newline, which tells them apart from one
        // empty line or a cleared memo.
        QTest::newRow("solo vuote") << QStringList{"", ""};
        QTest::newRow("una vuota") << QStringList{""};
        QTest::newRow("tabulazioni") << QStringList{"x\t= 30.000", "", "P(k = 0)\t= .050"};
    }

    // Every line is in the memo as soon as it is appended, empty ones included, with nothing
    // before or after; the memo's own text goes when cleared.
    void righePassaggiMemo() {
        QFETCH(QStringList, righe);
        QPlainTextEdit* memo = finestra_->Passaggi_TXT;
        // The trailing newline gives the memo two blocks, so svuota() has to remove the extra
        // block as well as the text.
        memo->setPlainText(QStringLiteral("scritto a mano\n"));
        {
            // The inner scope destroys the writer before the final checks, which shows that its
            // destruction neither adds lines nor takes any away.
            RighePassaggiMemo passaggi(*memo);
            passaggi.svuota();
            QVERIFY(memo->document()->isEmpty());
            for (qsizetype i = 0; i < righe.size(); ++i) {
                passaggi.aggiungi(righe.at(i).toStdString());
                // Compares the whole memo with the first i + 1 lines after every append: for "a"
                // and "", first {"a"}, then {"a", ""}. A writer that held lines back until later
                // would fail here even if the final text were right.
                QCOMPARE(righeMemo(memo), righe.mid(0, i + 1));
            }
        }
        QCOMPARE(righeMemo(memo), righe);
        // The same content as plain text: one newline between lines and none after the last, so a
        // line break added after each line would show.
        QCOMPARE(memo->toPlainText(), righe.join(u'\n'));
    }

    void esempio_data() {
        QTest::addColumn<QString>("arrivi");
        QTest::addColumn<int>("dato");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<int>("righe");
        QTest::addColumn<QString>("risultato");
        QTest::newRow("lambda 6, minori di 2") << "6" << 1 << 1 << 9 << "19.915";
        // With dato 0 the entry is an interval: one arrival every 10 minutes is 60 / 10 = 6 an
        // hour, so the memo and the result are those of lambda 6.
        QTest::newRow("un arrivo ogni 10 minuti") << "10" << 0 << 1 << 9 << "19.915";
        // "Maggiori di" 2 is worked out from its complement: 1 - (.0498 + .1494 + .2240) = .5768.
        // The term for k = 2 is needed too, hence ten lines instead of nine.
        QTest::newRow("maggiori di 2") << "6" << 1 << 0 << 10 << "57.681";
    }

    void esempio() {
        QFETCH(QString, arrivi);
        QFETCH(int, dato);
        QFETCH(int, scelta);
        QFETCH(int, righe);
        QFETCH(QString, risultato);
        CongedaRiquadri riquadri;
        calcola(arrivi, QStringLiteral("30"), QStringLiteral("2"), scelta, dato);
        QVERIFY(riquadri.visti().isEmpty());
        const QStringList memo = righeMemo(finestra_->Passaggi_TXT);
        QCOMPARE(memo.size(), righe);
        QCOMPARE(memo.mid(0, 5), esempioLavorato.mid(0, 5));
        // For "maggiori di" only the number of lines and the first five are compared, since
        // esempioLavorato holds the terms and total of the other case.
        if (scelta == 1) {
            QCOMPARE(memo, esempioLavorato);
        }
        QCOMPARE(finestra_->Risultato_TXT->text(), risultato);
        QCOMPARE(nomeAccessibile(finestra_->Risultato_TXT), risultato);
    }

    // Picking "minori di" with the keyboard is what the calculation reads.
    void sceltaDaTastiera() {
        CongedaRiquadri riquadri;
        finestra_->scelta->setFocus();
        // Down moves the selection from entry 0 to entry 1; the text is checked at once so that a
        // key without effect is not mistaken for a wrong calculation. dato is left on "Lambda", so
        // the 6 typed below is read as a lambda.
        QTest::keyClick(finestra_->scelta, Qt::Key_Down);
        QCOMPARE(finestra_->scelta->currentText(), QStringLiteral("minori di"));
        for (auto [campo, testo] :
             {std::pair{finestra_->arrivi_TXT, "6"}, std::pair{finestra_->probabilita_TXT, "30"},
              std::pair{finestra_->numero_TXT, "2"}}) {
            QTest::keyClicks(campo, QString::fromLatin1(testo));
        }
        QTest::mouseClick(finestra_->Calcola_BTN, Qt::LeftButton);
        QCOMPARE(finestra_->Risultato_TXT->text(), QStringLiteral("19.915"));
    }

    void dueClic() {
        CongedaRiquadri riquadri;
        calcola(QStringLiteral("6"), QStringLiteral("30"), QStringLiteral("2"));
        QTest::mouseClick(finestra_->Calcola_BTN, Qt::LeftButton);
        // The second press rewrites the memo: the same nine lines, not eighteen.
        QCOMPARE(righeMemo(finestra_->Passaggi_TXT), esempioLavorato);
        QVERIFY(riquadri.visti().isEmpty());
    }

    void invioNonCalcola() {
        CongedaRiquadri riquadri;
        // All the entries are filled so that a calculation set off by the keys would run to the
        // end and change the memo and the label; with an empty entry it would only bring up the
        // box for missing values.
        for (QLineEdit* campo :
             {finestra_->arrivi_TXT, finestra_->probabilita_TXT, finestra_->numero_TXT}) {
            QTest::keyClicks(campo, QStringLiteral("3"));
        }
        QTest::keyClick(finestra_->numero_TXT, Qt::Key_Return);
        // Return and Enter are separate key codes, the second being the one on the keypad, so both
        // are tried.
        QTest::keyClick(finestra_->numero_TXT, Qt::Key_Enter);
        // Runs the event loop for a moment, so that a reaction queued by the keys has time to
        // happen before its absence is checked.
        QTest::qWait(20);
        QVERIFY(finestra_->Passaggi_TXT->document()->isEmpty());
        QCOMPARE(finestra_->Risultato_TXT->text(), QStringLiteral("000"));
        QVERIFY(riquadri.visti().isEmpty());
    }

    void valoriMancanti_data() {
        QTest::addColumn<QString>("arrivi");
        QTest::addColumn<QString>("minuti");
        QTest::addColumn<QString>("numero");
        QTest::newRow("arrivi") << ""
                                << "30"
                                << "2";
        QTest::newRow("minuti") << "6"
                                << ""
                                << "2";
        QTest::newRow("numero") << "6"
                                << "30"
                                << "";
        // With everything missing there is still one box, not one for each empty entry.
        QTest::newRow("tutti") << ""
                               << ""
                               << "";
    }

    // The plain box, and memo and label as they were, text typed into the memo included.
    void valoriMancanti() {
        QFETCH(QString, arrivi);
        QFETCH(QString, minuti);
        QFETCH(QString, numero);
        CongedaRiquadri riquadri;
        // A completed calculation comes first, because on a fresh window an untouched memo and
        // label could not be told from ones that had been reset.
        calcola(QStringLiteral("6"), QStringLiteral("30"), QStringLiteral("2"));
        QTest::keyClicks(finestra_->Passaggi_TXT, QStringLiteral("nota mia"));
        // Taken after the typing, so the comparison covers the note wherever the cursor put it.
        const QString memoPrima = finestra_->Passaggi_TXT->toPlainText();

        calcola(arrivi, minuti, numero);

        QCOMPARE(riquadri.visti().size(), 1);
        const Riquadro riquadro = riquadri.visti().constFirst();
        QCOMPARE(riquadro.titolo, QStringLiteral("Vantrelo"));
        QCOMPARE(riquadro.icona, IconaVista::nessuna);
        QCOMPARE(riquadro.testo, QStringLiteral("Devi inserire tutti i valori."));
        QCOMPARE(riquadro.pulsanti.size(), 1);
        QCOMPARE(riquadro.proprietario, CongedaRiquadri::proprietarioAtteso(finestra_));
        QCOMPARE(finestra_->Passaggi_TXT->toPlainText(), memoPrima);
        QCOMPARE(finestra_->Risultato_TXT->text(), QStringLiteral("19.915"));
    }

    void errori_data() {
        QTest::addColumn<QString>("arrivi");
        QTest::addColumn<QString>("minuti");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("righe");
        // A blank is not an empty entry: it passes the check for missing values and fails only
        // when it is converted to an integer.
        QTest::newRow("numero di un blank") << "6"
                                            << "30"
                                            << " " << 1 << "' ' is not a valid integer value." << 9;
        // The decimal separator is the full stop, set when the window is shown, so a comma makes
        // the number unreadable.
        QTest::newRow("virgola decimale")
            << "1,5"
            << "30"
            << "2" << 1 << "'1,5' is not a valid floating point value." << 9;
        QTest::newRow("minuti illeggibili")
            << "6"
            << "mezz'ora"
            << "2" << 1 << "'mezz'ora' is not a valid floating point value." << 9;
        // The entry reads as a valid number, and the fault comes from the arithmetic: the interval
        // between arrivals, 60 / lambda, has no value for 0.
        QTest::newRow("lambda zero") << "0"
                                     << "30"
                                     << "2" << 1 << "Floating point division by zero." << 9;
        // 170! still fits in a double and 171! does not, so the terms stop after k = 170. The memo
        // then holds the five opening lines and the 171 terms from k = 0 to 170: 176 lines.
        QTest::newRow("171!") << "6"
                              << "30"
                              << "200" << 0 << "Floating point overflow." << 176;
    }

    // The error box, the label of the last completed calculation, and in the memo either the
    // previous lines or those written before the fault.
    void errori() {
        QFETCH(QString, arrivi);
        QFETCH(QString, minuti);
        QFETCH(QString, numero);
        QFETCH(int, scelta);
        QFETCH(QString, messaggio);
        QFETCH(int, righe);
        CongedaRiquadri riquadri;
        // Leaves nine known lines in the memo and 19.915 in the label, the state against which the
        // failing calculation is measured.
        calcola(QStringLiteral("6"), QStringLiteral("30"), QStringLiteral("2"));

        calcola(arrivi, minuti, numero, scelta);

        QCOMPARE(riquadri.visti().size(), 1);
        const Riquadro riquadro = riquadri.visti().constFirst();
        QCOMPARE(riquadro.titolo, QStringLiteral("Error"));
        QCOMPARE(riquadro.icona, IconaVista::errore);
        QCOMPARE(riquadro.testo, messaggio);
        QCOMPARE(riquadro.pulsanti.size(), 1);
        QCOMPARE(riquadro.proprietario, CongedaRiquadri::proprietarioAtteso(finestra_));
        const QStringList memo = righeMemo(finestra_->Passaggi_TXT);
        QCOMPARE(memo.size(), righe);
        // Nine lines mean that the fault came before the memo was touched, so the earlier
        // calculation must still be there whole. Otherwise the memo was already cleared and partly
        // rewritten, and its first and last terms are checked.
        if (righe == 9) {
            QCOMPARE(memo, esempioLavorato);
        } else {
            QCOMPARE(memo.at(5), QStringLiteral("P(k = 0)\t= .050"));
            QVERIFY(memo.constLast().startsWith(QStringLiteral("P(k = 170)\t= ")));
        }
        // The label still shows the earlier result even when the memo has been partly rewritten,
        // so the two may belong to different calculations after an overflow.
        QCOMPARE(finestra_->Risultato_TXT->text(), QStringLiteral("19.915"));
        QVERIFY(finestra_->isVisible());

        // The window goes on working after the box.
        calcola(QStringLiteral("6"), QStringLiteral("30"), QStringLiteral("2"), 0);
        // riquadri counts from the start of the test, so a total still at 1 means that this
        // calculation opened no box.
        QCOMPARE(riquadri.visti().size(), 1);
        QCOMPARE(finestra_->Risultato_TXT->text(), QStringLiteral("57.681"));
        // Ten lines also show that the 176 left by an overflow were cleared and not added to.
        QCOMPARE(righeMemo(finestra_->Passaggi_TXT).size(), 10);
    }
};

// The test class is declared in a source file, so the code moc generates for its Q_OBJECT has to
// be included here, after the class; without it the program would not link.
VANTRELO_TEST_MAIN(FinestraPrincipaleTest)
#include "FinestraPrincipaleTest.moc"
