// Both windows used from the keyboard alone: the whole Tab order, the memo that lets Tab go,
// the buttons pressed with Space and never with Enter, and the worked example done by keys.
#include "Controlli.h"
#include "ImpostazioniFormato.h"
#include "Informazion.h"
#include "MenuGE.h"
#include "SupportoTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>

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

} // namespace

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
        premi(Qt::Key_Tab);
        digita(QStringLiteral("30"));
        premi(Qt::Key_Tab);
        digita(QStringLiteral("2"));
        for (int volte = 0; volte < 4; ++volte) {
            premi(Qt::Key_Tab);
        }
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
