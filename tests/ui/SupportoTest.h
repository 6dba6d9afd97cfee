#pragma once

#include "Applicazione.h"
#include "ImpostazioniFormato.h"
#include "Informazion.h"
#include "MenuGE.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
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
        impostazioniFormato() = ImpostazioniFormato{};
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

// What a modal box showed before the test dismissed it.
struct Riquadro {
    QString titolo;
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti;
    QWidget* proprietario = nullptr;
};

// Reads and dismisses every modal box as soon as it opens, for as long as it lives, so that
// no test ever waits on one.
class CongedaRiquadri final : public QObject {
public:
    CongedaRiquadri() {
        orologio_.setInterval(5);
        connect(&orologio_, &QTimer::timeout, this, &CongedaRiquadri::controlla);
        orologio_.start();
    }

    const QList<Riquadro>& visti() const { return visti_; }

private:
    void controlla() {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale == nullptr) {
            return;
        }
        auto* riquadro = qobject_cast<QMessageBox*>(modale);
        if (riquadro == nullptr) {
            modale->close();
            return;
        }
        Riquadro visto{riquadro->windowTitle(),
                       riquadro->text(),
                       riquadro->icon(),
                       {},
                       riquadro->parentWidget()};
        for (QAbstractButton* pulsante : riquadro->buttons()) {
            visto.pulsanti.append(pulsante->text());
        }
        visti_.append(visto);
        riquadro->buttons().constFirst()->click();
    }

    QTimer orologio_;
    QList<Riquadro> visti_;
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
