// What the user waits for in the main window: the longest click that completes (171 term
// lines into the memo), and creating and showing the window.
#include "avvio/Applicazione.h"
#include "calcolo/ImpostazioniFormato.h"
#include "controlli/Controlli.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

using namespace vantrelo;

class FinestreBench final : public QObject {
    Q_OBJECT

    static void preparaClicPeggiore(TMenuGEN& finestra) {
        finestra.arrivi_TXT->setText(QStringLiteral("6"));
        finestra.probabilita_TXT->setText(QStringLiteral("30"));
        finestra.numero_TXT->setText(QStringLiteral("170"));
        finestra.scelta->setCurrentIndex(0);
    }

private slots:
    void clicPeggiore_data() {
        QTest::addColumn<bool>("memoInVista");
        QTest::newRow("memo fuori vista") << false;
        QTest::newRow("memo in vista") << true;
    }

    // The handler and the repaint that follows it, with the memo scrolled out of view as at
    // start and scrolled into view.
    void clicPeggiore() {
        QFETCH(bool, memoInVista);
        TMenuGEN finestra;
        MenuGEN = &finestra;
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        preparaClicPeggiore(finestra);
        if (memoInVista) {
            finestra.ScrollBox1->ensureWidgetVisible(finestra.Passaggi_TXT);
        }
        QBENCHMARK {
            finestra.Calcola_BTN->click();
            finestra.repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(finestra.Passaggi_TXT->document()->blockCount(), 178);
        MenuGEN = nullptr;
    }

    void creaEMostra() {
        QBENCHMARK {
            TMenuGEN finestra;
            finestra.show();
            QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        }
    }
};

int main(int argc, char* argv[]) {
    Applicazione applicazione(argc, argv);
    FinestreBench prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "FinestreBench.moc"
