// Qt's own texts in Italian, as the rest of the application: the context menus of the
// entries and the memo. The system's own messages stay as they are, in English.
#include "SupportoTest.h"
#include "avvio/ErroreAvvio.h"
#include "calcolo/ImpostazioniFormato.h"
#include "controlli/Controlli.h"
#include "finestre/MenuGE.h"

#include <QAction>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>
#include <stdexcept>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;
using vantrelo::test::IconaVista;
using vantrelo::test::Riquadro;

namespace {

// A menu's entries as read: no accelerator marks, no shortcuts, no separators.
QStringList voci(const QMenu& menu) {
    QStringList testi;
    for (const QAction* azione : menu.actions()) {
        if (!azione->isSeparator()) {
            testi.append(azione->text().section(u'\t', 0, 0).remove(u'&'));
        }
    }
    return testi;
}

const QStringList vociItaliane{
    // Debian's qtbase_it says "Rifai" for Redo.
    QStringLiteral("Annulla"),         QStringLiteral("Rifai"),   QStringLiteral("Taglia"),
    QStringLiteral("Copia"),           QStringLiteral("Incolla"), QStringLiteral("Elimina"),
    QStringLiteral("Seleziona tutto"),
};

} // namespace

class ItalianoTest final : public test::ProvaConFinestre {
    Q_OBJECT

private slots:
    void init() { apri(); }

    void cleanup() { chiudi(); }

    // Where Qt keeps it, or built into the program where Qt comes without it (Windows).
    void traduzioneDisponibile() {
        QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_it.qm")) ||
                     QFile::exists(QStringLiteral(":/traduzioni/qtbase_it.qm")),
                 "manca qtbase_it.qm (qt6-translations-l10n)");
    }

    void menuDeiCampi_data() {
        QTest::addColumn<QString>("nome");
        for (const char* nome : {"arrivi_TXT", "probabilita_TXT", "numero_TXT"}) {
            QTest::newRow(nome) << nome;
        }
    }

    // The entries' standard menu, whatever the system's language.
    void menuDeiCampi() {
        QFETCH(QString, nome);
        auto* campo = finestra_->findChild<QLineEdit*>(nome);
        QVERIFY(campo != nullptr);
        const std::unique_ptr<QMenu> menu(campo->createStandardContextMenu());
        QCOMPARE(voci(*menu), vociItaliane);
    }

    void menuDelMemo() {
        const std::unique_ptr<QMenu> menu(finestra_->Passaggi_TXT->createStandardContextMenu());
        QCOMPARE(voci(*menu), vociItaliane);
    }

    // The menu the right button opens, without blocking, is the standard one, in Italian.
    void menuDalPulsanteDestro() {
        QLineEdit* campo = finestra_->arrivi_TXT;
        QContextMenuEvent evento(QContextMenuEvent::Mouse, campo->rect().center(),
                                 campo->mapToGlobal(campo->rect().center()));
        QApplication::sendEvent(campo, &evento);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        const QStringList viste = voci(*menu);
        menu->close();
        QCOMPARE(viste, vociItaliane);
    }

    void messaggiDiSistema_data() {
        QTest::addColumn<QString>("arrivi");
        QTest::addColumn<QString>("minuti");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("virgola decimale") << "1,5"
                                          << "30"
                                          << "'1,5' is not a valid floating point value.";
        QTest::newRow("lambda zero") << "0"
                                     << "30"
                                     << "Floating point division by zero.";
    }

    // The error box keeps its English caption and text; its one button is the platform's
    // own, which Qt's Italian texts leave as "OK".
    void messaggiDiSistema() {
        QFETCH(QString, arrivi);
        QFETCH(QString, minuti);
        QFETCH(QString, messaggio);
        CongedaRiquadri riquadri;
        finestra_->arrivi_TXT->setText(arrivi);
        finestra_->probabilita_TXT->setText(minuti);
        finestra_->numero_TXT->setText(QStringLiteral("2"));
        QTest::mouseClick(finestra_->Calcola_BTN, Qt::LeftButton);
        QCOMPARE(riquadri.visti().size(), 1);
        const Riquadro riquadro = riquadri.visti().constFirst();
        QCOMPARE(riquadro.titolo, QStringLiteral("Error"));
        QCOMPARE(riquadro.testo, messaggio);
        QCOMPARE(riquadro.icona, IconaVista::errore);
        QCOMPARE(riquadro.pulsanti, QStringList{QStringLiteral("OK")});
    }

    // The box of an error that leaves a handler, straight from the application object.
    void riquadroErrore() {
        CongedaRiquadri riquadri;
        Applicazione::corrente()->ShowException(std::runtime_error("Disk full"));
        QCOMPARE(riquadri.visti().size(), 1);
        QCOMPARE(riquadri.visti().constFirst().titolo, QStringLiteral("Error"));
        QCOMPARE(riquadri.visti().constFirst().testo, QStringLiteral("Disk full."));
        QCOMPARE(riquadri.visti().constFirst().pulsanti, QStringList{QStringLiteral("OK")});
    }

    // The start-up box keeps its English caption and text too.
    void riquadroErroreApplicazione() {
        CongedaRiquadri riquadri;
        int uscita = 0;
        try {
            throw std::runtime_error("Fine");
        } catch (...) {
            uscita = MostraErroreApplicazione(0x1A2B);
        }
        QCOMPARE(uscita, 1);
        QCOMPARE(riquadri.visti().size(), 1);
        const Riquadro riquadro = riquadri.visti().constFirst();
        QCOMPARE(riquadro.titolo, QStringLiteral("Application Error"));
        QCOMPARE(
            riquadro.testo,
            QStringLiteral("Exception std::runtime_error in module %1 at 0000000000001A2B.\nFine.")
                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        QCOMPARE(riquadro.icona, IconaVista::errore);
        QCOMPARE(riquadro.pulsanti, QStringList{QStringLiteral("OK")});
    }
};

VANTRELO_TEST_MAIN(ItalianoTest)
#include "ItalianoTest.moc"
