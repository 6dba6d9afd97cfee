#pragma once

#include "CongedaRiquadri.h"
#include "avvio/Applicazione.h"
#include "calcolo/ImpostazioniFormato.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QApplication>
#include <QtTest>
#include <memory>
#include <optional>

namespace vantrelo::test {

// Both windows as the application creates them, the main one shown; the global references
// point at them for as long as they live.
struct FinestreDiProva {
    std::unique_ptr<TMenuGEN> principale = std::make_unique<TMenuGEN>();
    std::unique_ptr<TInformazioni> informazioni = std::make_unique<TInformazioni>();

    FinestreDiProva() {
        MenuGEN = principale.get();
        Informazioni = informazioni.get();
        principale->show();
        principale->activateWindow();
    }
    ~FinestreDiProva() {
        MenuGEN = nullptr;
        Informazioni = nullptr;
    }
    FinestreDiProva(const FinestreDiProva&) = delete;
    FinestreDiProva& operator=(const FinestreDiProva&) = delete;
};

// A test class whose every test function gets both windows afresh, with the number settings
// as at start and the main window active: its init() calls apri() and its cleanup() chiudi().
class ProvaConFinestre : public QObject {
protected:
    std::optional<FinestreDiProva> finestre_;
    TMenuGEN* finestra_ = nullptr;
    TInformazioni* informazioni_ = nullptr;

    void apri() {
        ImpostazioniCorrenti() = ImpostazioniFormato{};
        finestre_.emplace();
        finestra_ = finestre_->principale.get();
        informazioni_ = finestre_->informazioni.get();
        QVERIFY(QTest::qWaitForWindowActive(finestra_));
    }

    void chiudi() {
        finestre_.reset();
        finestra_ = nullptr;
        informazioni_ = nullptr;
    }
};

} // namespace vantrelo::test

// The tests run under the application object itself, so that handlers report their errors
// through it exactly as in the program.
#define VANTRELO_TEST_MAIN(Classe)                                                                 \
    int main(int argc, char* argv[]) {                                                             \
        vantrelo::Applicazione applicazione(argc, argv);                                           \
        Classe prova;                                                                              \
        return QTest::qExec(&prova, argc, argv);                                                   \
    }
