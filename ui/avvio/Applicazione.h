#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vantrelo {

enum class TScreenOrientation { Portrait, Landscape, InvertedPortrait, InvertedLandscape };

// A set of orientations; bit i of the value stands for member i.
class TScreenOrientations {
public:
    constexpr TScreenOrientations() = default;
    constexpr TScreenOrientations(std::initializer_list<TScreenOrientation> membri) {
        for (const auto membro : membri) {
            valore_ |= 1U << static_cast<unsigned>(membro);
        }
    }
    constexpr unsigned valore() const { return valore_; }
    constexpr bool operator==(const TScreenOrientations&) const = default;

private:
    unsigned valore_ = 0;
};

struct TFormFactor {
    // Recorded only: nothing on the desktop reads it back.
    TScreenOrientations Orientations{TScreenOrientation::Portrait, TScreenOrientation::Landscape};
};

// The application object: creates the registered windows, runs the event loop until the
// main window closes, and reports the errors that leave an event handler.
class Applicazione final : public QApplication {
    Q_OBJECT
public:
    Applicazione(int& argc, char** argv);
    ~Applicazione() override;
    Applicazione(const Applicazione&) = delete;
    Applicazione& operator=(const Applicazione&) = delete;

    // The running application object, or none when the process made a plain QApplication.
    static Applicazione* corrente();

    // Makes the UI thread ready for the platform (a single-threaded COM apartment on
    // Windows) before any window exists.
    void Initialize();
    TFormFactor& FormFactor() { return formFactor_; }

    // Registers a window class and its global reference; creates nothing yet.
    template <class Finestra> void CreateForm(Finestra*& riferimento) {
        registrate_.push_back({[&riferimento]() {
                                   auto finestra = std::make_unique<Finestra>();
                                   riferimento = finestra.get();
                                   return std::unique_ptr<QWidget>(std::move(finestra));
                               },
                               [&riferimento]() { riferimento = nullptr; }});
    }

    // Creates the registered windows in order, hidden; shows the first as the main window
    // and runs the event loop until it closes. An error while the windows are created or
    // first shown leaves Run, since no loop is there yet to report it.
    int Run();

    QWidget* MainForm() const { return mainForm_; }

    void HandleException(const std::exception_ptr& errore);
    void ShowException(const std::exception& errore);

    // Where every handler that Qt calls hands its error; never throws.
    void riportaEccezione(const std::exception_ptr& errore) noexcept;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Registrazione {
        std::function<std::unique_ptr<QWidget>()> crea;
        std::function<void()> azzera;
    };

    QWidget* altraFinestraVisibile(const QWidget* tranne) const;

    TFormFactor formFactor_;
    std::vector<Registrazione> registrate_;
    std::vector<std::unique_ptr<QWidget>> finestre_;
    std::vector<std::function<void()>> riferimenti_;
    QWidget* mainForm_ = nullptr;
    bool filoPreparato_ = false;
    bool avvioInCorso_ = false;
    bool cicloInCorso_ = false;
    bool chiusuraPrimaDelCiclo_ = false;
    std::exception_ptr erroreAvvio_;
};

// Runs an event handler at the border with Qt: no error ever unwinds through Qt's frames.
template <class Gestore> void EseguiGestore(Gestore&& gestore) noexcept {
    try {
        std::forward<Gestore>(gestore)();
    } catch (...) {
        if (auto* applicazione = Applicazione::corrente()) {
            applicazione->riportaEccezione(std::current_exception());
        } else {
            std::terminate();
        }
    }
}

// The plain message box: the application title as caption, no icon, the text unchanged.
void ShowMessage(const QString& testo);

// The executable's file name without its folder, cut at its first ".", every character
// after the first in lower case.
QString TitoloApplicazione(const QString& percorsoEseguibile);

// Shows a window without blocking; a window already shown comes to the front.
void MostraFinestra(QWidget& finestra);

} // namespace vantrelo
