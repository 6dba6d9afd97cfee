// Both windows used from the keyboard alone: the whole Tab order, the memo that lets Tab go,
// the buttons pressed with Space and never with Enter, and the worked example done by keys.
#include "SupportoTest.h"
#include "calcolo/ImpostazioniFormato.h"
#include "comportamenti/SeguiFuoco.h"
#include "controlli/Controlli.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;

namespace {

QWidget* fuoco() {
    return QApplication::focusWidget();
}

// Types at the widget that has the focus, as the keyboard does.
void digita(const QString& testo) {
    QTest::keyClicks(fuoco(), testo);
}

void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    QTest::keyClick(fuoco(), tasto, modificatori);
}

// From "Confronto": the worked example's 30 minutes and k = 2, then Tab through the memo and
// the buttons to Calcola.
void intervalloENumeroFinoACalcola() {
    premi(Qt::Key_Tab);
    digita(QStringLiteral("30"));
    premi(Qt::Key_Tab);
    digita(QStringLiteral("2"));
    for (int volte = 0; volte < 4; ++volte) {
        premi(Qt::Key_Tab);
    }
}

// The control, in the coordinates of the scroll column's view.
QRect nellaVista(const TMenuGEN& finestra, const QWidget* controllo) {
    return {controllo->mapTo(finestra.ScrollBox1->viewport(), QPoint(0, 0)), controllo->size()};
}

// A band as drawn now, its buttons included.
QImage immagine(QWidget* banda) {
    return banda->grab().toImage();
}

enum class Via { tab, maiuscTab, codice, clic };

// Where a key leaves the scroll column: a page further or back, at its end or start, or
// where it was.
enum class Scorrimento { paginaGiu, paginaSu, fine, inizio, fermo };

} // namespace

Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(Scorrimento)

class TastieraTest final : public test::ProvaConFinestre {
    Q_OBJECT

    // The design's order, from the first entry round to the centre button.
    QList<QWidget*> ordine() const {
        const TMenuGEN& f = *finestra_;
        return {f.arrivi_TXT,   f.dato,       f.scelta,           f.probabilita_TXT, f.numero_TXT,
                f.Passaggi_TXT, f.Chiudi_BTN, f.Informazioni_BTN, f.Calcola_BTN};
    }

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    // The window opens with the first entry ready for typing.
    void fuocoIniziale() { QCOMPARE(fuoco(), finestra_->arrivi_TXT); }

    void giroDelTab_data() {
        QTest::addColumn<bool>("avanti");
        QTest::newRow("Tab") << true;
        QTest::newRow("Maiusc+Tab") << false;
    }

    // Twice round the window, through the memo and the three buttons, and back where it began.
    void giroDelTab() {
        QFETCH(bool, avanti);
        QList<QWidget*> attesi = ordine();
        if (!avanti) {
            std::reverse(attesi.begin(), attesi.end());
        }
        const Qt::Key tasto = avanti ? Qt::Key_Tab : Qt::Key_Backtab;
        const Qt::KeyboardModifiers modificatori = avanti ? Qt::NoModifier : Qt::ShiftModifier;
        attesi.constFirst()->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        for (int giro = 0; giro < 2; ++giro) {
            for (qsizetype i = 1; i <= attesi.size(); ++i) {
                premi(tasto, modificatori);
                QWidget* atteso = attesi.at(i % attesi.size());
                QVERIFY2(fuoco() == atteso,
                         qPrintable(QStringLiteral("%1 dopo %2 tasti, atteso %3")
                                        .arg(fuoco() != nullptr ? fuoco()->objectName()
                                                                : QStringLiteral("nessuno"))
                                        .arg(i)
                                        .arg(atteso->objectName())));
            }
        }
        QVERIFY(finestra_->Passaggi_TXT->toPlainText().isEmpty());
    }

    void colonnaSegueIlFuoco_data() {
        QTest::addColumn<Via>("via");
        QTest::addColumn<QString>("partenza");
        QTest::addColumn<QString>("arrivo");
        QTest::addColumn<int>("scorrimento");
        // Each starts with the column scrolled away from the control that gets the focus.
        QTest::newRow("Tab da Calcola ad arrivi") << Via::tab << "Calcola_BTN"
                                                  << "arrivi_TXT" << 1000;
        QTest::newRow("Maiusc+Tab da Chiudi al memo") << Via::maiuscTab << "Chiudi_BTN"
                                                      << "Passaggi_TXT" << 0;
        QTest::newRow("dal codice, in basso") << Via::codice << ""
                                              << "numero_TXT" << 0;
        QTest::newRow("dal codice, in alto") << Via::codice << ""
                                             << "dato" << 1000;
        QTest::newRow("clic su un campo mostrato a metà") << Via::clic << ""
                                                          << "probabilita_TXT" << 0;
    }

    // However a control of the column gets the focus, it is shown whole, and the column moves
    // no further than it must: the control stands at the edge of the view it came in by.
    void colonnaSegueIlFuoco() {
        QFETCH(Via, via);
        QFETCH(QString, partenza);
        QFETCH(QString, arrivo);
        QFETCH(int, scorrimento);
        TMenuGEN& f = *finestra_;
        QCOMPARE(f.size(), QSize(384, 567));
        auto* controllo = f.findChild<QWidget*>(arrivo);
        QVERIFY(controllo != nullptr);
        if (!partenza.isEmpty()) {
            f.findChild<QWidget*>(partenza)->setFocus(Qt::TabFocusReason);
        }
        QScrollBar* barra = f.ScrollBox1->verticalScrollBar();
        if (via == Via::clic) {
            // Its lower half below the view: the click lands on the half that shows.
            barra->setValue(controllo->mapTo(f.colonna(), QPoint(0, 0)).y() -
                            f.ScrollBox1->viewport()->height() + controllo->height() / 2);
        } else {
            barra->setValue(scorrimento);
        }
        const QRect vista = f.ScrollBox1->viewport()->rect();
        const QRect prima = nellaVista(f, controllo);
        QVERIFY(!vista.contains(prima));

        switch (via) {
        case Via::tab:
            premi(Qt::Key_Tab);
            break;
        case Via::maiuscTab:
            premi(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Via::codice:
            controllo->setFocus();
            break;
        case Via::clic:
            QTest::mouseClick(controllo, Qt::LeftButton, {}, QPoint(controllo->width() / 2, 5));
            break;
        }

        QCOMPARE(fuoco(), controllo);
        const QRect dopo = nellaVista(f, controllo);
        QVERIFY2(vista.contains(dopo), qPrintable(QStringLiteral("%1 in %2, vista alta %3")
                                                      .arg(arrivo)
                                                      .arg(dopo.y())
                                                      .arg(vista.height())));
        QVERIFY(dopo.top() == vista.top() || dopo.bottom() == vista.bottom());
        QCOMPARE(dopo.top() == vista.top(), prima.top() < vista.top());
    }

    // A control taller than the view shows its top, where typing begins.
    void controlloPiuAltoDellaVista() {
        TMenuGEN& f = *finestra_;
        f.resize(f.minimumSize());
        QVERIFY(f.Passaggi_TXT->height() > f.ScrollBox1->viewport()->height());
        f.ScrollBox1->verticalScrollBar()->setValue(0);
        f.Passaggi_TXT->setFocus(Qt::TabFocusReason);
        QCOMPARE(nellaVista(f, f.Passaggi_TXT).top(), 0);
        f.ScrollBox1->verticalScrollBar()->setValue(f.ScrollBox1->verticalScrollBar()->maximum());
        f.arrivi_TXT->setFocus();
        f.Passaggi_TXT->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(nellaVista(f, f.Passaggi_TXT).top(), 0);
    }

    void inizioCheMostra_data() {
        QTest::addColumn<int>("inizioVista");
        QTest::addColumn<int>("inizio");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("atteso");
        // A view 400 tall.
        QTest::newRow("già in vista") << 100 << 150 << 60 << 100;
        QTest::newRow("ai due bordi") << 100 << 100 << 400 << 100;
        QTest::newRow("sopra") << 500 << 250 << 60 << 250;
        QTest::newRow("a metà sopra") << 500 << 470 << 60 << 470;
        QTest::newRow("sotto") << 0 << 800 << 60 << 460;
        QTest::newRow("a metà sotto") << 0 << 370 << 60 << 30;
        QTest::newRow("più alto, sotto") << 0 << 600 << 500 << 600;
        QTest::newRow("più alto, sopra") << 900 << 600 << 500 << 600;
        QTest::newRow("più alto, a cavallo") << 700 << 600 << 500 << 600;
    }

    void inizioCheMostra() {
        QFETCH(int, inizioVista);
        QFETCH(int, inizio);
        QFETCH(int, altezza);
        QFETCH(int, atteso);
        QCOMPARE(InizioCheMostra(inizioVista, 400, inizio, altezza), atteso);
    }

    // Tab leaves the memo without writing into it; everything else typed still goes in.
    void memoLasciaIlTab() {
        QPlainTextEdit* memo = finestra_->Passaggi_TXT;
        memo->setFocus(Qt::TabFocusReason);
        digita(QStringLiteral("nota"));
        premi(Qt::Key_Return);
        digita(QStringLiteral("k = 3"));
        premi(Qt::Key_Tab);
        QCOMPARE(fuoco(), finestra_->Chiudi_BTN);
        QCOMPARE(memo->toPlainText(), QStringLiteral("nota\nk = 3"));
        premi(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fuoco(), memo);
        QCOMPARE(memo->toPlainText(), QStringLiteral("nota\nk = 3"));
    }

    // The example of the worked calculation without the pointer: one arrival every ten
    // minutes, chosen with the arrow keys, and Space on the centre button.
    void esempioDaTastiera() {
        CongedaRiquadri riquadri;
        TMenuGEN& f = *finestra_;
        QCOMPARE(fuoco(), f.arrivi_TXT);
        digita(QStringLiteral("10"));
        premi(Qt::Key_Tab);
        QCOMPARE(fuoco(), f.dato);
        premi(Qt::Key_Up);
        QCOMPARE(f.dato->currentIndex(), f.arrivi_LAB->indice());
        premi(Qt::Key_Tab);
        QCOMPARE(fuoco(), f.scelta);
        premi(Qt::Key_Down);
        QCOMPARE(f.scelta->currentIndex(), f.minori->indice());
        intervalloENumeroFinoACalcola();
        QCOMPARE(fuoco(), f.Calcola_BTN);
        QCOMPARE(f.probabilita_TXT->text(), QStringLiteral("30"));
        QCOMPARE(f.numero_TXT->text(), QStringLiteral("2"));
        QCOMPARE(f.Risultato_TXT->text(), QStringLiteral("000"));

        premi(Qt::Key_Space);

        QVERIFY(riquadri.visti().isEmpty());
        QCOMPARE(f.Risultato_TXT->text(), QStringLiteral("19.915"));
        QCOMPARE(f.Passaggi_TXT->toPlainText().count(u'\n'), 8);
        QCOMPARE(fuoco(), f.Calcola_BTN);
    }

    // The worked example by keys, lambda 6, and Page Down from Calcola, where the focus stays
    // after the calculation: the result and its label come wholly into view.
    void risultatoDaTastiera() {
        CongedaRiquadri riquadri;
        TMenuGEN& f = *finestra_;
        digita(QStringLiteral("6"));
        premi(Qt::Key_Tab);
        QCOMPARE(f.dato->currentIndex(), f.Lambda_LAB->indice());
        premi(Qt::Key_Tab);
        premi(Qt::Key_Down);
        QCOMPARE(f.scelta->currentIndex(), f.minori->indice());
        intervalloENumeroFinoACalcola();
        QCOMPARE(fuoco(), f.Calcola_BTN);
        premi(Qt::Key_Space);
        QVERIFY(riquadri.visti().isEmpty());
        QCOMPARE(f.Risultato_TXT->text(), QStringLiteral("19.915"));
        const QRect vista = f.ScrollBox1->viewport()->rect();
        QVERIFY(!vista.contains(nellaVista(f, f.Risultato_LAB)));

        premi(Qt::Key_PageDown);

        QCOMPARE(fuoco(), f.Calcola_BTN);
        QVERIFY(vista.contains(nellaVista(f, f.Risultato_LAB)));
        QVERIFY(vista.contains(nellaVista(f, f.Risultato_TXT)));
    }

    void tastiDellaColonna_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<Scorrimento>("scorrimento");
        QTest::addColumn<int>("voce");
        const int ctrl = Qt::ControlModifier;
        const int nessuno = Qt::NoModifier;
        QTest::newRow("Pagina giù su Chiudi")
            << "Chiudi_BTN" << int(Qt::Key_PageDown) << nessuno << Scorrimento::paginaGiu << -1;
        QTest::newRow("Pagina su su Calcola")
            << "Calcola_BTN" << int(Qt::Key_PageUp) << nessuno << Scorrimento::paginaSu << -1;
        QTest::newRow("Ctrl+Fine su Informazioni")
            << "Informazioni_BTN" << int(Qt::Key_End) << ctrl << Scorrimento::fine << -1;
        QTest::newRow("Ctrl+Inizio su Calcola")
            << "Calcola_BTN" << int(Qt::Key_Home) << ctrl << Scorrimento::inizio << -1;
        QTest::newRow("Pagina giù in un campo")
            << "arrivi_TXT" << int(Qt::Key_PageDown) << nessuno << Scorrimento::paginaGiu << -1;
        // The drop-downs' own meaning: the first or last entry.
        QTest::newRow("Pagina su in dato")
            << "dato" << int(Qt::Key_PageUp) << nessuno << Scorrimento::fermo << 0;
        QTest::newRow("Ctrl+Fine in scelta")
            << "scelta" << int(Qt::Key_End) << ctrl << Scorrimento::fermo << 1;
        // The memo scrolls its own lines.
        QTest::newRow("Pagina giù nel memo")
            << "Passaggi_TXT" << int(Qt::Key_PageDown) << nessuno << Scorrimento::fermo << -1;
    }

    // Page Down, Page Up, Ctrl+End and Ctrl+Home scroll the column wherever the focused
    // control does not use them, and leave the focus where it is.
    void tastiDellaColonna() {
        QFETCH(QString, nome);
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(Scorrimento, scorrimento);
        QFETCH(int, voce);
        TMenuGEN& f = *finestra_;
        QPlainTextEdit* memo = f.Passaggi_TXT;
        for (int riga = 0; riga < 60; ++riga) {
            memo->appendPlainText(QStringLiteral("P(k = %1)").arg(riga));
        }
        auto* controllo = f.findChild<QWidget*>(nome);
        QVERIFY(controllo != nullptr);
        controllo->setFocus(Qt::TabFocusReason);
        QScrollBar* barra = f.ScrollBox1->verticalScrollBar();
        if (scorrimento == Scorrimento::paginaSu || scorrimento == Scorrimento::inizio) {
            barra->setValue(barra->maximum());
        }
        const int prima = barra->value();
        QScrollBar* barraMemo = memo->verticalScrollBar();
        barraMemo->setValue(0);
        auto* elenco = qobject_cast<QComboBox*>(controllo);

        premi(static_cast<Qt::Key>(tasto), Qt::KeyboardModifiers(modificatori));

        QCOMPARE(fuoco(), controllo);
        switch (scorrimento) {
        case Scorrimento::paginaGiu:
            QCOMPARE(barra->value(), std::min(prima + barra->pageStep(), barra->maximum()));
            break;
        case Scorrimento::paginaSu:
            QCOMPARE(barra->value(), std::max(prima - barra->pageStep(), barra->minimum()));
            break;
        case Scorrimento::fine:
            QCOMPARE(barra->value(), barra->maximum());
            break;
        case Scorrimento::inizio:
            QCOMPARE(barra->value(), barra->minimum());
            break;
        case Scorrimento::fermo:
            QCOMPARE(barra->value(), prima);
            break;
        }
        QVERIFY(barra->value() != prima || scorrimento == Scorrimento::fermo);
        if (elenco != nullptr) {
            QCOMPARE(elenco->currentIndex(), voce);
        }
        if (controllo == memo) {
            QVERIFY(barraMemo->value() > 0);
        }
    }

    void invioSuiPulsanti_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tasto");
        for (const char* nome : {"Chiudi_BTN", "Informazioni_BTN", "Calcola_BTN"}) {
            QTest::addRow("%s Invio", nome) << nome << int(Qt::Key_Return);
            QTest::addRow("%s Enter", nome) << nome << int(Qt::Key_Enter);
        }
    }

    // No default button: Enter on a focused button presses nothing.
    void invioSuiPulsanti() {
        QFETCH(QString, nome);
        QFETCH(int, tasto);
        CongedaRiquadri riquadri;
        for (QLineEdit* campo :
             {finestra_->arrivi_TXT, finestra_->probabilita_TXT, finestra_->numero_TXT}) {
            campo->setText(QStringLiteral("3"));
        }
        auto* pulsante = finestra_->findChild<PulsanteIcona*>(nome);
        QVERIFY(pulsante != nullptr);
        QSignalSpy premuto(pulsante, &QAbstractButton::clicked);
        pulsante->setFocus(Qt::TabFocusReason);
        premi(static_cast<Qt::Key>(tasto));
        QTest::qWait(20);
        QCOMPARE(premuto.count(), 0);
        QVERIFY(finestra_->isVisible());
        QVERIFY(!informazioni_->isVisible());
        QVERIFY(finestra_->Passaggi_TXT->document()->isEmpty());
        QCOMPARE(finestra_->Risultato_TXT->text(), QStringLiteral("000"));
        QVERIFY(riquadri.visti().isEmpty());
    }

    // Space on the information button opens the window with its button focused; Space there
    // closes it and gives the main window back.
    void informazioniDaTastiera() {
        finestra_->Informazioni_BTN->setFocus(Qt::TabFocusReason);
        premi(Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(informazioni_));
        QCOMPARE(fuoco(), informazioni_->Annulla_BTN);

        premi(Qt::Key_Space);

        QVERIFY(!informazioni_->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(finestra_));
        QVERIFY(finestra_->isVisible());
    }

    void segnoDopoUnRiquadro_data() {
        QTest::addColumn<QString>("intervallo");
        QTest::newRow("riquadro d'errore") << "30";
        QTest::newRow("valori mancanti") << "";
    }

    // Back from a box opened by Space, Calcola shows that it has the focus, as it did before
    // the box; a mouse press in the window hides the mark again.
    void segnoDopoUnRiquadro() {
        QFETCH(QString, intervallo);
        TMenuGEN& f = *finestra_;
        const QImage senzaFuoco = immagine(f.Pulsanti_REC);
        digita(QStringLiteral("abc"));
        f.probabilita_TXT->setText(intervallo);
        f.numero_TXT->setText(QStringLiteral("2"));
        for (int volte = 0; volte < 8; ++volte) {
            premi(Qt::Key_Tab);
        }
        QCOMPARE(fuoco(), f.Calcola_BTN);
        const QImage primaDelRiquadro = immagine(f.Pulsanti_REC);
        QVERIFY(primaDelRiquadro != senzaFuoco);
        {
            CongedaRiquadri riquadri;
            premi(Qt::Key_Space);
            QCOMPARE(riquadri.visti().size(), 1);
        }
        // The desktop gives the activation back to the box's owner; the offscreen platform
        // leaves that to the program.
        finestra_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra_));
        QCOMPARE(fuoco(), f.Calcola_BTN);
        QCOMPARE(immagine(f.Pulsanti_REC), primaDelRiquadro);

        QTest::mouseClick(f.Titolo_REC, Qt::LeftButton);
        QCOMPARE(fuoco(), f.Calcola_BTN);
        QCOMPARE(immagine(f.Pulsanti_REC), senzaFuoco);
    }

    void segnoNelleInformazioni_data() {
        QTest::addColumn<bool>("daTastiera");
        QTest::newRow("aperta con Spazio") << true;
        QTest::newRow("aperta col mouse") << false;
    }

    // Opened by keys, the information window shows at once that its button has the focus;
    // opened by the pointer, it does not.
    void segnoNelleInformazioni() {
        QFETCH(bool, daTastiera);
        if (daTastiera) {
            premi(Qt::Key_Backtab, Qt::ShiftModifier);
            premi(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(fuoco(), finestra_->Informazioni_BTN);
            premi(Qt::Key_Space);
        } else {
            QTest::mouseClick(finestra_->Informazioni_BTN, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitForWindowActive(informazioni_));
        QCOMPARE(fuoco(), informazioni_->Annulla_BTN);
        const QImage aperta = immagine(informazioni_->Pulsanti_REC);
        informazioni_->Annulla_BTN->clearFocus();
        const QImage senzaFuoco = immagine(informazioni_->Pulsanti_REC);
        QCOMPARE(aperta != senzaFuoco, daTastiera);
    }

    // Tab in the information window stays on its only button.
    void tabNelleInformazioni() {
        MostraFinestra(*informazioni_);
        QVERIFY(QTest::qWaitForWindowActive(informazioni_));
        QCOMPARE(fuoco(), informazioni_->Annulla_BTN);
        premi(Qt::Key_Tab);
        QCOMPARE(fuoco(), informazioni_->Annulla_BTN);
        premi(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fuoco(), informazioni_->Annulla_BTN);
        QVERIFY(informazioni_->isVisible());
    }

    // Space closes the application from its close button, as a click does.
    void chiudiConSpazio() {
        finestra_->Chiudi_BTN->setFocus(Qt::TabFocusReason);
        premi(Qt::Key_Space);
        QVERIFY(!finestra_->isVisible());
    }
};

VANTRELO_TEST_MAIN(TastieraTest)
#include "TastieraTest.moc"
