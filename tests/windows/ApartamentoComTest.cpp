// The UI thread is a single-threaded COM apartment from Initialize on, before any window
// exists, whatever the platform plugin does on its own, and stays one while the windows live.
#include "avvio/Applicazione.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QtTest>
#include <objbase.h>

using namespace vantrelo;

namespace {

// The apartment type of the calling thread, or -1 when COM is not initialised on it.
int apartamento() {
    APTTYPE tipo{};
    APTTYPEQUALIFIER qualificatore{};
    if (FAILED(CoGetApartmentType(&tipo, &qualificatore))) {
        return -1;
    }
    return tipo;
}

bool aFiloSingolo(int tipo) {
    return tipo == APTTYPE_STA || tipo == APTTYPE_MAINSTA;
}

} // namespace

class ApartamentoComTest final : public QObject {
    Q_OBJECT

    Applicazione& applicazione() { return *Applicazione::corrente(); }

private slots:
    void primaDelleFinestre() {
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        applicazione().Initialize();
        QVERIFY2(aFiloSingolo(apartamento()),
                 qPrintable(QStringLiteral("apartment type %1").arg(apartamento())));
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void conLeFinestre() {
        applicazione().CreateForm(MenuGEN);
        applicazione().CreateForm(Informazioni);
        // Closed as soon as the loop runs, which ends Run.
        QTimer::singleShot(0, [] {
            QVERIFY(aFiloSingolo(apartamento()));
            MenuGEN->close();
        });
        QCOMPARE(applicazione().Run(), 0);
        QVERIFY(aFiloSingolo(apartamento()));
    }

    // Once more is harmless: still the same apartment.
    void ancoraUnaVolta() {
        applicazione().Initialize();
        QVERIFY(aFiloSingolo(apartamento()));
    }
};

int main(int argc, char* argv[]) {
    Applicazione applicazione(argc, argv);
    ApartamentoComTest prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "ApartamentoComTest.moc"
