// The application object: the title rule, the two error boxes, and a whole run from the
// creation of the windows to the exit code.
#include "SupportoTest.h"
#include "avvio/ErroreAvvio.h"
#include "calcolo/ImpostazioniFormato.h"
#include "controlli/Controlli.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"
#include "piattaforma/LuogoLancio.h"

#include <QFileInfo>
#include <QLineEdit>
#include <stdexcept>
#include <string>

using namespace vantrelo;
using vantrelo::test::CongedaRiquadri;
using vantrelo::test::IconaVista;
using vantrelo::test::Riquadro;

namespace {

// A window that fails at the given point of its creation or first show.
enum class Fallimento { costruzione, comparsa };

// A global because the window's constructor takes no arguments: erroreAllAvvio stores the point of
// failure here before it hands the window to CreateForm.
Fallimento fallimentoScelto = Fallimento::costruzione;

// With costruzione the constructor throws and no object comes to exist; with comparsa it completes
// and the failure waits for the first show. showEvent does not consult fallimentoScelto, so a
// window that was constructed fails each time it is shown, and erroreAllAvvio relies on that to
// make it fail a second time.
class FinestraCheFallisce final : public QWidget {
public:
    FinestraCheFallisce() {
        if (fallimentoScelto == Fallimento::costruzione) {
            throw std::runtime_error("creazione fallita");
        }
    }

protected:
    void showEvent(QShowEvent* /*evento*/) override {
        // Thrown inside EseguiGestore, as an error in a real event handler would be, because the
        // test is about what that wrapper does with it before and after the loop runs.
        EseguiGestore([] { throw std::runtime_error("comparsa fallita"); });
    }
};

FinestraCheFallisce* finestraCheFallisce = nullptr;

// Where the executable's own code threw `errore`, as the start-up box would show it.
enum class Lancio { qui, altrove, libreria, altroOggetto, secondaBase };

// The virtual destructor and the field give this base storage of its own, so in ErroreSecondaBase
// the std::runtime_error part that follows it begins at a non-zero offset.
struct AltraBase {
    AltraBase() = default;
    AltraBase(const AltraBase&) = default;
    AltraBase& operator=(const AltraBase&) = default;
    virtual ~AltraBase() = default;
    int dato = 0;
};

// Its std::exception part does not start the object.
struct ErroreSecondaBase final : AltraBase, std::runtime_error {
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): a base, not an error object
    ErroreSecondaBase() : std::runtime_error("seconda base") {}
};

// Each of these three functions holds one throw and must stay out of line: inlined, the same throw
// would exist at several addresses and two calls could give different places. noreturn also lets
// the switch in luogoDi go without a break after them.
[[noreturn, gnu::noinline]] void lanciaQui() {
    throw std::runtime_error("qui");
}
[[noreturn, gnu::noinline]] void lanciaAltrove() {
    throw std::runtime_error("altrove");
}
[[noreturn, gnu::noinline]] void lanciaSecondaBase() {
    throw ErroreSecondaBase();
}

// Performs the chosen throw, catches it as std::exception and returns what IndirizzoDelLancio says
// of it. For secondaBase the caught reference points inside the thrown object, not at its start,
// so the lookup has to cope with that difference.
std::uintptr_t luogoDi(Lancio lancio) {
    try {
        switch (lancio) {
        case Lancio::qui:
            lanciaQui();
        case Lancio::altrove:
            lanciaAltrove();
        // std::stoi finds no digits to convert and throws std::invalid_argument from the standard
        // library's own code, so the place is not one of this executable's throws.
        case Lancio::libreria:
            (void)std::stoi("non un numero");
            break;
        case Lancio::secondaBase:
            lanciaSecondaBase();
        case Lancio::altroOggetto:
            try {
                lanciaQui();
            } catch (const std::exception&) {
                // The copy was never thrown, though another std::runtime_error is being handled at
                // this moment. The expected 0 shows that the lookup goes by the object it is
                // given, not by the latest throw.
                const std::runtime_error copia("copia");
                return IndirizzoDelLancio(copia);
            }
        }
    } catch (const std::exception& errore) {
        return IndirizzoDelLancio(errore);
    }
    return 0;
}

} // namespace

// Lets a Fallimento travel through a test data column and QFETCH, which store values by meta-type.
// The macro has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Fallimento)

class AvvioTest final : public QObject {
    Q_OBJECT

    Applicazione& applicazione() { return *Applicazione::corrente(); }

private slots:
    // The rows fix the rule: take the file name, cut it at its first dot, keep the first letter as
    // it is and lower the rest. So VANTRELO.EXE gives Vantrelo, vanTRELO gives vantrelo, and a
    // name that starts with a dot gives an empty title.
    void titolo_data() {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("Windows") << "C:/Programmi/Vantrelo/Vantrelo.exe"
                                 << "Vantrelo";
        QTest::newRow("Linux") << "/usr/bin/Vantrelo"
                               << "Vantrelo";
        QTest::newRow("maiuscole") << "/opt/VANTRELO.EXE"
                                   << "Vantrelo";
        QTest::newRow("prima minuscola") << "/opt/vanTRELO"
                                         << "vantrelo";
        QTest::newRow("primo punto") << "/opt/Calc.v1.exe"
                                     << "Calc";
        // Dots in folders must not count: cutting the whole path at its first dot would leave
        // /opt/v1 and lose the name.
        QTest::newRow("punti nella cartella") << "/opt/v1.2/MioCalc"
                                              << "Miocalc";
        QTest::newRow("solo estensione") << "/opt/.Vantrelo"
                                         << "";
        QTest::newRow("accenti") << "/opt/ÈPOCA.exe"
                                 << "Època";
    }

    void titolo() {
        QFETCH(QString, percorso);
        QFETCH(QString, titolo);
        QCOMPARE(TitoloApplicazione(percorso), titolo);
    }

    // The test program is named Vantrelo.<test>, as the rule would have it for a caption.
    void titoloDiQuestoProgramma() {
        QCOMPARE(TitoloApplicazione(QCoreApplication::applicationFilePath()),
                 QStringLiteral("Vantrelo"));
    }

    // A full stop is added unless the text is empty or already ends in a full stop or, as the
    // third kind of row shows, a closing parenthesis. For a nested error the inner message
    // replaces the outer one, but an empty inner message falls back to the outer, so "esterno" is
    // shown as "esterno.".
    void riquadroErrore_data() {
        QTest::addColumn<QString>("esterno");
        QTest::addColumn<QString>("interno");
        QTest::addColumn<bool>("annidato");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("punto aggiunto") << "Floating point division by zero"
                                        << "" << false << "Floating point division by zero.";
        QTest::newRow("punto già presente") << "Fine."
                                            << "" << false << "Fine.";
        QTest::newRow("vuoto") << ""
                               << "" << false << "";
        QTest::newRow("parentesi") << "(x)"
                                   << "" << false << "(x)";
        QTest::newRow("annidato") << "esterno"
                                  << "Floating point overflow" << true
                                  << "Floating point overflow.";
        QTest::newRow("annidato vuoto") << "esterno"
                                        << "" << true << "esterno.";
    }

    // An error leaving a handler reaches the "Error" box with the text rule applied, and
    // goes no further.
    void riquadroErrore() {
        QFETCH(QString, esterno);
        QFETCH(QString, interno);
        QFETCH(bool, annidato);
        QFETCH(QString, atteso);
        // Has to exist before the handler runs: the box is modal, and EseguiGestore would not
        // return until something dismissed it.
        CongedaRiquadri riquadri;
        EseguiGestore([&] {
            if (!annidato) {
                throw std::runtime_error(esterno.toStdString());
            }
            try {
                throw std::runtime_error(interno.toStdString());
            } catch (...) {
                // Called while the inner error is being handled, because throw_with_nested
                // attaches the current exception to the new one; outside the catch there would be
                // nothing to attach.
                std::throw_with_nested(std::runtime_error(esterno.toStdString()));
            }
        });
        QCOMPARE(riquadri.visti().size(), 1);
        // Taken by value: visti() returns a temporary list, and a reference from constFirst()
        // would not outlive this statement.
        const Riquadro riquadro = riquadri.visti().constFirst();
        QCOMPARE(riquadro.titolo, QStringLiteral("Error"));
        QCOMPARE(riquadro.icona, IconaVista::errore);
        QCOMPARE(riquadro.testo, atteso);
        QCOMPARE(riquadro.pulsanti.size(), 1);
        QCOMPARE(riquadro.proprietario, nullptr);
    }

    // An int has no what() to read, yet the box must still open, with its usual title and an empty
    // text, to which no full stop is added.
    void erroreSenzaMessaggio() {
        CongedaRiquadri riquadri;
        EseguiGestore([] { throw 42; });
        QCOMPARE(riquadri.visti().size(), 1);
        QCOMPARE(riquadri.visti().constFirst().titolo, QStringLiteral("Error"));
        QCOMPARE(riquadri.visti().constFirst().testo, QString());
    }

    // The address is written as 16 upper-case hexadecimal digits padded with zeros, so 16 becomes
    // 0000000000000010. The message follows on a new line and gains a full stop unless it is empty
    // or has one; with an empty message the text ends at the line break.
    void testoErroreApplicazione_data() {
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<quintptr>("indirizzo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("punto aggiunto")
            << "creazione fallita" << quintptr(0x1a2b)
            << "Exception std::runtime_error in module Vantrelo at 0000000000001A2B.\n"
               "creazione fallita.";
        QTest::newRow("punto presente")
            << "Fine." << quintptr(0)
            << "Exception std::runtime_error in module Vantrelo at 0000000000000000.\nFine.";
        QTest::newRow("vuoto") << "" << quintptr(0xFFFFFFFFFFFFFFFF)
                               << "Exception std::runtime_error in module Vantrelo at "
                                  "FFFFFFFFFFFFFFFF.\n";
        // Unlike the "Error" box, only a full stop counts here.
        QTest::newRow("spazio finale")
            << "uno " << quintptr(16)
            << "Exception std::runtime_error in module Vantrelo at 0000000000000010.\nuno .";
    }

    void testoErroreApplicazione() {
        QFETCH(QString, messaggio);
        QFETCH(quintptr, indirizzo);
        QFETCH(QString, atteso);
        QCOMPARE(TestoErroreApplicazione(QStringLiteral("std::runtime_error"),
                                         QStringLiteral("Vantrelo"), indirizzo, messaggio),
                 atteso);
    }

    // The executable's own throws are found, relative to its image; anything else gives 0.
    void luogoDelLancio() {
#ifndef VANTRELO_REGISTRA_LANCI
        QSKIP("this build does not record where it throws: the box shows 0");
#endif
        // The values themselves depend on the build, so the test compares them with each other:
        // two throws must differ, and the same throw repeated must give the same place.
        const std::uintptr_t qui = luogoDi(Lancio::qui);
        const std::uintptr_t altrove = luogoDi(Lancio::altrove);
        QVERIFY(qui != 0);
        QVERIFY(altrove != 0);
        QVERIFY(qui != altrove);
        QCOMPARE(luogoDi(Lancio::qui), qui);
        const std::uintptr_t secondaBase = luogoDi(Lancio::secondaBase);
        QVERIFY(secondaBase != 0);
        QVERIFY(secondaBase != qui && secondaBase != altrove);
        QCOMPARE(luogoDi(Lancio::secondaBase), secondaBase);
        // Two ways to get 0: an error thrown by library code, and an object that was never thrown
        // at all.
        QCOMPARE(luogoDi(Lancio::libreria), std::uintptr_t{0});
        QCOMPARE(luogoDi(Lancio::altroOggetto), std::uintptr_t{0});
        // Within the executable's image, which is far smaller than 256 MiB.
        QVERIFY(qui < (std::uintptr_t{1} << 28));
    }

    // The box of an error that escaped start-up: the error's class, this executable, the
    // address; no owner; exit code 1.
    void riquadroErroreApplicazione() {
        CongedaRiquadri riquadri;
        int uscita = 0;
        try {
            lanciaQui();
        } catch (const std::exception& errore) {
            // Called while the error is still being handled: only the address is passed, yet the
            // box must also show the error's class and message.
            uscita = MostraErroreApplicazione(IndirizzoDelLancio(errore));
        }
        QCOMPARE(uscita, 1);
        QCOMPARE(riquadri.visti().size(), 1);
        const Riquadro riquadro = riquadri.visti().constFirst();
        QCOMPARE(riquadro.titolo, QStringLiteral("Application Error"));
        QCOMPARE(riquadro.icona, IconaVista::errore);
        QCOMPARE(riquadro.proprietario, nullptr);
        QCOMPARE(riquadro.pulsanti.size(), 1);
        // The module is the whole file name, extension included, unlike the caption, which
        // TitoloApplicazione cuts at the first dot.
        const QString modulo = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // The expected address comes from a second call of lanciaQui through luogoDi. It matches
        // because that function has a single throw, whoever calls it.
        QCOMPARE(riquadro.testo,
                 TestoErroreApplicazione(QStringLiteral("std::runtime_error"), modulo,
                                         luogoDi(Lancio::qui), QStringLiteral("qui")));
        // Written out literally, so that the line break and the added full stop are also checked
        // without help from the function that builds the text.
        QVERIFY(riquadro.testo.endsWith(QStringLiteral(".\nqui.")));
    }

    // The default value 3 is 1 + 2, and the set holding Portrait alone has the value 1, so the
    // default contains Portrait and one further bit.
    void orientamenti() {
        const TScreenOrientations predefiniti = applicazione().FormFactor().Orientations;
        QCOMPARE(predefiniti.valore(), 3U);
        applicazione().FormFactor().Orientations = {TScreenOrientation::Portrait};
        QCOMPARE(applicazione().FormFactor().Orientations.valore(), 1U);
        // The application object is shared by all the tests of this class, so the defaults are put
        // back for those that follow.
        applicazione().FormFactor().Orientations = predefiniti;
    }

    // The rows combine the two ways of closing with an open information window and with an earlier
    // reported error; none of these may change the exit code.
    void esecuzione_data() {
        QTest::addColumn<bool>("conInformazioni");
        QTest::addColumn<bool>("conErrore");
        QTest::addColumn<bool>("dalPulsante");
        QTest::newRow("pulsante Chiudi") << false << false << true;
        QTest::newRow("barra del titolo") << false << false << false;
        QTest::newRow("Chiudi con le informazioni aperte") << true << false << true;
        QTest::newRow("barra con le informazioni aperte") << true << false << false;
        QTest::newRow("Chiudi dopo un errore") << false << true << true;
    }

    // A whole run: the main window shown and set up before any input, the information window
    // created hidden, and the run ending with 0 however the main window is closed.
    void esecuzione() {
        QFETCH(bool, conInformazioni);
        QFETCH(bool, conErrore);
        QFETCH(bool, dalPulsante);
        // Deliberately not the expected value: the full stop that the callback reads later must
        // have been set after this line.
        ImpostazioniCorrenti().separatoreDecimale = U',';
        CongedaRiquadri riquadri;
        Applicazione& app = applicazione();
        app.CreateForm(MenuGEN);
        app.CreateForm(Informazioni);
        // CreateForm may leave the pointer null until Run or create the window at once; either
        // will do, as long as nothing is on screen yet.
        QVERIFY(MenuGEN == nullptr || !MenuGEN->isVisible());

        // The callback only records what it sees and the checks follow after Run. A failed QVERIFY
        // inside the lambda would return from the lambda alone, before the window is closed, and
        // leave the loop running.
        struct Visto {
            bool principaleVisibile = false;
            bool principaleAttiva = false;
            bool informazioniNascoste = false;
            bool informazioniMostrate = false;
            char32_t separatore = 0;
            QWidget* mainForm = nullptr;
        } visto;
        // Queued before Run, so it fires once events are processed. The main window must be
        // visible by then without any input having been sent.
        QTimer::singleShot(0, &app, [&] {
            visto.principaleVisibile = MenuGEN->isVisible();
            visto.principaleAttiva = QTest::qWaitForWindowActive(MenuGEN);
            visto.informazioniNascoste = Informazioni != nullptr && !Informazioni->isVisible();
            visto.separatore = ImpostazioniCorrenti().separatoreDecimale;
            visto.mainForm = app.MainForm();
            // With this second window open, closing the main one does not close the last visible
            // window, so the end of the run cannot depend on Qt's quitting when no window is left.
            if (conInformazioni) {
                QTest::mouseClick(MenuGEN->Informazioni_BTN, Qt::LeftButton);
                visto.informazioniMostrate = Informazioni->isVisible();
            }
            if (conErrore) {
                // Zero arrivals lead the calculation to a division by zero. The click on
                // Calcola_BTN returns only after riquadri has dismissed the resulting box, and the
                // closing step follows.
                MenuGEN->arrivi_TXT->setText(QStringLiteral("0"));
                MenuGEN->probabilita_TXT->setText(QStringLiteral("30"));
                MenuGEN->numero_TXT->setText(QStringLiteral("2"));
                QTest::mouseClick(MenuGEN->Calcola_BTN, Qt::LeftButton);
            }
            if (dalPulsante) {
                QTest::mouseClick(MenuGEN->Chiudi_BTN, Qt::LeftButton);
            } else {
                MenuGEN->close();
            }
        });
        // Never wait for ever on a run that does not end.
        QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(99); });

        // The callback holds references to the locals above, which are alive because it runs
        // inside this call.
        QCOMPARE(app.Run(), 0);

        QVERIFY(visto.principaleVisibile);
        QVERIFY(visto.principaleAttiva);
        QVERIFY(visto.informazioniNascoste);
        QCOMPARE(visto.separatore, U'.');
        QCOMPARE(visto.mainForm, MenuGEN);
        QCOMPARE(visto.informazioniMostrate, conInformazioni);
        // Counts the boxes of the whole run, so an unexpected one fails the rows without an error
        // too.
        QCOMPARE(riquadri.visti().size(), conErrore ? 1 : 0);
        if (conErrore) {
            QCOMPARE(riquadri.visti().constFirst().testo,
                     QStringLiteral("Floating point division by zero."));
        }
        QVERIFY(!MenuGEN->isVisible());
    }

    void erroreAllAvvio_data() {
        QTest::addColumn<Fallimento>("fallimento");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("costruzione") << Fallimento::costruzione << "creazione fallita";
        QTest::newRow("comparsa") << Fallimento::comparsa << "comparsa fallita";
    }

    // With no loop running yet, the error leaves Run for the entry to report; no box opens.
    void erroreAllAvvio() {
        QFETCH(Fallimento, fallimento);
        QFETCH(QString, messaggio);
        // Must come before CreateForm and Run, since the constructor reads it whenever it is
        // called.
        fallimentoScelto = fallimento;
        CongedaRiquadri riquadri;
        Applicazione& app = applicazione();
        // Stands outside the try: the constructor is expected to run, and fail, within Run and not
        // here.
        app.CreateForm(finestraCheFallisce);
        QString preso;
        // If Run returned normally, preso would stay empty and the comparison below would fail.
        try {
            app.Run();
        } catch (const std::runtime_error& errore) {
            preso = QString::fromStdString(errore.what());
        }
        QCOMPARE(preso, messaggio);
        // Runs the event loop for several of the 5 ms polls of CongedaRiquadri, so a box that
        // opened late would be recorded before the list is checked.
        QTest::qWait(20);
        QVERIFY(riquadri.visti().isEmpty());

        // Once the loop runs, the same error is reported in the box instead.
        if (finestraCheFallisce != nullptr) {
            // Hidden first because show() on a window that is already visible sends no new show
            // event, and the failure would not be repeated.
            finestraCheFallisce->hide();
            finestraCheFallisce->show();
            QCOMPARE(riquadri.visti().size(), 1);
            QCOMPARE(riquadri.visti().constFirst().testo, QStringLiteral("comparsa fallita."));
            finestraCheFallisce->hide();
        }
    }
};

VANTRELO_TEST_MAIN(AvvioTest)
#include "AvvioTest.moc"
