// The memo's step lines: every "=" that follows a tab stands in one column, from "arrivi" to
// the last "P(k = ...)", at the memo's own font and at any font it is given later; the
// lines' text stays as written.
#include "SupportoTest.h"
#include "comportamenti/TabulazioniPassaggi.h"
#include "controlli/Controlli.h"
#include "finestre/MenuGE.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;

namespace {

struct Uguale {
    QString riga;
    qreal x = 0;        // where the "=" after the tab starts
    qreal finenome = 0; // where the name before the tab ends
};

// Where each line that holds a tab draws its "=", as the memo has laid it out.
QList<Uguale> colonnaDegliUguali(QPlainTextEdit* memo) {
    QList<Uguale> uguali;
    for (QTextBlock blocco = memo->document()->begin(); blocco.isValid(); blocco = blocco.next()) {
        const QString testo = blocco.text();
        const qsizetype tab = testo.indexOf(u'\t');
        if (tab < 0) {
            continue;
        }
        // The memo lays out a block only when asked for its place, as drawing does.
        memo->document()->documentLayout()->blockBoundingRect(blocco);
        const QTextLine riga = blocco.layout()->lineForTextPosition(static_cast<int>(tab));
        if (!riga.isValid()) {
            uguali.append({testo, -1, -1});
            continue;
        }
        uguali.append({testo, riga.cursorToX(static_cast<int>(tab + 1)),
                       riga.cursorToX(static_cast<int>(tab))});
    }
    return uguali;
}

} // namespace

class PassaggiAllineatiTest final : public test::ProvaConFinestre {
    Q_OBJECT

    void calcola(const QString& arrivi, const QString& minuti, const QString& numero, int scelta) {
        for (auto [campo, testo] : {std::pair{finestra_->arrivi_TXT, arrivi},
                                    std::pair{finestra_->probabilita_TXT, minuti},
                                    std::pair{finestra_->numero_TXT, numero}}) {
            campo->setText(testo);
        }
        finestra_->scelta->setCurrentIndex(scelta);
        QTest::mouseClick(finestra_->Calcola_BTN, Qt::LeftButton);
    }

    // Every "=" after a tab at one x, past the end of every name.
    static void verificaColonna(QPlainTextEdit* memo, int righeAttese) {
        const QList<Uguale> uguali = colonnaDegliUguali(memo);
        QCOMPARE(uguali.size(), righeAttese);
        const qreal colonna = uguali.constFirst().x;
        QVERIFY(colonna > 0);
        for (const Uguale& uguale : uguali) {
            QVERIFY2(qFuzzyCompare(uguale.x, colonna),
                     qPrintable(QStringLiteral("\"%1\": = a %2, la colonna a %3")
                                    .arg(uguale.riga)
                                    .arg(uguale.x)
                                    .arg(colonna)));
            QVERIFY2(uguale.finenome < colonna, qPrintable(uguale.riga));
        }
    }

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    void colonna_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<int>("righe");
        QTest::addColumn<QString>("ultima");
        QTest::addColumn<bool>("errore");
        // Past k = 10, where the names grow by a digit.
        QTest::newRow("k fino a 12") << "12" << 0 << 4 + 13 << "P(k = 12)" << false;
        // Up to the last line the calculation writes, before 171! overflows.
        QTest::newRow("k fino a 170") << "200" << 0 << 4 + 171 << "P(k = 170)" << true;
    }

    void colonna() {
        QFETCH(QString, numero);
        QFETCH(int, scelta);
        QFETCH(int, righe);
        QFETCH(QString, ultima);
        QFETCH(bool, errore);
        CongedaRiquadri riquadriVisti;
        calcola(QStringLiteral("6"), QStringLiteral("30"), numero, scelta);
        QCOMPARE(riquadriVisti.visti().size(), errore ? 1 : 0);
        QPlainTextEdit* memo = finestra_->Passaggi_TXT;
        const QStringList testo = memo->toPlainText().split(u'\n');
        QCOMPARE(testo.at(0), QStringLiteral("arrivi\t= 10.000"));
        QCOMPARE(testo.at(1), QStringLiteral("lambda\t= 6.000"));
        QCOMPARE(testo.at(5), QStringLiteral("P(k = 0)\t= .050"));
        QVERIFY(testo.at(15).startsWith(QStringLiteral("P(k = 10)\t= ")));
        // The empty line after the inputs; after a completed calculation, the empty line and
        // the result.
        QCOMPARE(testo.size(), righe + 1 + (errore ? 0 : 2));
        QVERIFY(testo.at(righe).startsWith(ultima + u'\t'));

        verificaColonna(memo, righe);

        // Another size and family given to the memo later: the column follows.
        for (const auto& [famiglia, pixel] : {std::pair{QStringLiteral("DejaVu Sans Mono"), 14},
                                              std::pair{QStringLiteral("DejaVu Serif"), 31}}) {
            QFont carattere = memo->font();
            carattere.setFamily(famiglia);
            carattere.setPixelSize(pixel);
            memo->setFont(carattere);
            QCOMPARE(memo->tabStopDistance(), TabulazioniPassaggi::distanza(carattere));
            verificaColonna(memo, righe);
        }
        QCOMPARE(memo->toPlainText().split(u'\n'), testo);
    }

    // The stop is just past the widest name, so the "=" does not wander a tab stop away.
    void distanzaStretta() {
        QPlainTextEdit* memo = finestra_->Passaggi_TXT;
        const QFontMetricsF metriche(memo->font());
        const qreal piuLargo = metriche.horizontalAdvance(QStringLiteral("P(k = 170)"));
        QVERIFY(memo->tabStopDistance() > piuLargo);
        QVERIFY(memo->tabStopDistance() <= piuLargo + 2 * metriche.horizontalAdvance(u' ') + 1);
        QCOMPARE(memo->font().pixelSize(), 18);
    }
};

VANTRELO_TEST_MAIN(PassaggiAllineatiTest)
#include "PassaggiAllineatiTest.moc"
