// A whole run on whatever platform the environment chooses (the Wayland check starts it under
// a compositor): the main window shown at its design size under the desktop entry's id, and
// the run ending with 0 when the platform closes the window, as the title bar does.
#include "SupportoTest.h"
#include "calcolo/ImpostazioniFormato.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QWindow>

using namespace vantrelo;

class PiattaformaTest final : public QObject {
    Q_OBJECT

private slots:
    void esecuzione() {
        const QString attesa = qEnvironmentVariable("VANTRELO_PIATTAFORMA");
        if (!attesa.isEmpty()) {
            QCOMPARE(QGuiApplication::platformName(), attesa);
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("it.vantrelo.Vantrelo"));

        auto& app = *Applicazione::corrente();
        app.CreateForm(MenuGEN);
        app.CreateForm(Informazioni);
        struct Visto {
            bool esposta = false;
            QSize logica;
            bool informazioniNascoste = false;
            bool chiusa = false;
        } visto;
        QTimer::singleShot(0, &app, [&] {
            visto.esposta = QTest::qWaitForWindowExposed(MenuGEN);
            visto.logica = MenuGEN->windowHandle()->size();
            visto.informazioniNascoste = !Informazioni->isVisible();
            // Through the platform window, as a compositor's or window manager's close request.
            visto.chiusa = MenuGEN->windowHandle()->close();
        });
        QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(99); });

        QCOMPARE(app.Run(), 0);
        QVERIFY(visto.esposta);
        QCOMPARE(visto.logica, QSize(384, 567));
        QVERIFY(visto.informazioniNascoste);
        QVERIFY(visto.chiusa);
        QVERIFY(!MenuGEN->isVisible());
    }
};

VANTRELO_TEST_MAIN(PiattaformaTest)
#include "PiattaformaTest.moc"
