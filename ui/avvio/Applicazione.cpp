/*
 * Runs the application's life: the constructor sets style, separators and translations, Run()
 * creates the registered windows, shows the first as the main one and enters the event loop, and
 * the destructor takes the windows down. An event filter ties the end of the program to the
 * closing of the main window. Errors reported during start-up are kept and thrown again from
 * Run(), while later ones are shown in a message box. The flags for start-up and running loop
 * decide which path a close or an error takes.
 */
#include "avvio/Applicazione.h"

#include "avvio/TraduzioneQt.h"
#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/TestoErrore.h"
#include "piattaforma/FiloInterfaccia.h"
#include "piattaforma/RiquadroMessaggio.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QProxyStyle>
#include <QWidget>
#include <stdexcept>
#include <utility>

// Resources live in a static library: their registration has to be asked for by name, and
// outside any namespace.
static void registraRisorse() {
    Q_INIT_RESOURCE(vantrelo);
}

namespace vantrelo {
namespace {

// Fusion looks the same on every desktop; only the scroll bar is widened to the 16 pixels
// the windows were laid out with.
class StileVantrelo final : public QProxyStyle {
public:
    StileVantrelo() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione,
                    const QWidget* controllo) const override {
        if (metrica == PM_ScrollBarExtent) {
            return 16;
        }
        return QProxyStyle::pixelMetric(metrica, opzione, controllo);
    }
};

char32_t primoCarattere(const QString& testo, char32_t riserva) {
    // UCS-4 joins surrogate pairs, so a separator outside the basic plane still counts as one
    // character. A locale without a separator gives an empty string and gets the fallback.
    const QList<uint> codici = testo.toUcs4();
    return codici.isEmpty() ? riserva : static_cast<char32_t>(codici.front());
}

void leggiImpostazioniRegionali() {
    const QLocale regionale = QLocale::system();
    ImpostazioniFormato& impostazioni = ImpostazioniCorrenti();
    impostazioni.separatoreDecimale = primoCarattere(regionale.decimalPoint(), U'.');
    impostazioni.separatoreMigliaia = primoCarattere(regionale.groupSeparator(), U',');
}

QWidget* proprietarioDelMessaggio() {
    return QApplication::activeWindow();
}

} // namespace

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {
    registraRisorse();
    // QApplication takes ownership of the style.
    setStyle(new StileVantrelo);
    // The desktop entry's id: the app id on Wayland, by which the desktop finds the icon.
    setDesktopFileName(QStringLiteral("it.vantrelo.Vantrelo"));
    leggiImpostazioniRegionali();
    CaricaTraduzioneQt(*this);
    // Sees the closing of every window of the application, to apply the closing rule.
    installEventFilter(this);
}

Applicazione::~Applicazione() {
    // Popped from the back, so windows go in the reverse order of creation, while the QApplication
    // base still exists. The references are reset once all windows are gone, and the interface
    // thread is released last, if Initialize() prepared it.
    while (!finestre_.empty()) {
        finestre_.pop_back();
    }
    for (const auto& azzera : riferimenti_) {
        azzera();
    }
    if (filoPreparato_) {
        LasciaFiloInterfaccia();
    }
}

Applicazione* Applicazione::corrente() {
    return qobject_cast<Applicazione*>(QCoreApplication::instance());
}

void Applicazione::Initialize() {
    if (!filoPreparato_) {
        PreparaFiloInterfaccia();
        filoPreparato_ = true;
    }
}

int Applicazione::Run() {
    // Takes the registrations out of the member, so one added while the windows are being created
    // does not disturb the loop below, and a second Run() does not create the same windows again.
    auto registrate = std::exchange(registrate_, {});
    if (registrate.empty()) {
        return 0;
    }
    avvioInCorso_ = true;
    chiusuraPrimaDelCiclo_ = false;
    // Clears the start-up flag even when a window's creation or the rethrow below leaves by
    // exception; otherwise later errors would be stored instead of shown.
    struct FineAvvio {
        bool& inCorso;
        ~FineAvvio() { inCorso = false; }
    } fineAvvio{avvioInCorso_};

    QWidget* primaFinestra = nullptr;
    for (auto& registrazione : registrate) {
        finestre_.push_back(registrazione.crea());
        riferimenti_.push_back(std::move(registrazione.azzera));
        if (primaFinestra == nullptr) {
            primaFinestra = finestre_.back().get();
        }
    }
    mainForm_ = primaFinestra;
    // Qt's own rule would end the loop with the last visible window; here the event filter ends it
    // when the main window closes, even if others are open.
    setQuitOnLastWindowClosed(false);
    mainForm_->show();
    // An error reported while the windows were created or shown surfaces here, in the caller of
    // Run(). The exchange empties the member, so it is not thrown twice.
    if (erroreAvvio_) {
        std::rethrow_exception(std::exchange(erroreAvvio_, nullptr));
    }
    avvioInCorso_ = false;
    // A main window closed while it was being shown leaves nothing to run for. exit() has no
    // effect before exec(), so the filter records the request in this flag instead.
    if (chiusuraPrimaDelCiclo_) {
        return 0;
    }

    cicloInCorso_ = true;
    const int esito = exec();
    cicloInCorso_ = false;
    return esito;
}

bool Applicazione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::Close || !oggetto->isWidgetType()) {
        return QApplication::eventFilter(oggetto, evento);
    }
    auto* finestra = static_cast<QWidget*>(oggetto);
    // Dialogs and message boxes close by their own rules.
    if (!finestra->isWindow() || finestra->windowType() != Qt::Window) {
        return QApplication::eventFilter(oggetto, evento);
    }
    if (finestra == mainForm_) {
        if (cicloInCorso_) {
            // Makes exec() return 0 once control is back in the event loop; the close event still
            // goes on to the window.
            exit(0);
        } else {
            chiusuraPrimaDelCiclo_ = true;
        }
    } else if (finestra->isActiveWindow()) {
        // Hidden first, so that another visible window can take the activation.
        finestra->hide();
        // The closing window is excluded from the search, and the main window is preferred over
        // the others.
        if (QWidget* altra = altraFinestraVisibile(finestra)) {
            altra->activateWindow();
        }
    }
    return QApplication::eventFilter(oggetto, evento);
}

QWidget* Applicazione::altraFinestraVisibile(const QWidget* tranne) const {
    if (mainForm_ != nullptr && mainForm_ != tranne && mainForm_->isVisible()) {
        return mainForm_;
    }
    for (QWidget* finestra : topLevelWidgets()) {
        if (finestra != tranne && finestra->isVisible() && finestra->windowType() == Qt::Window) {
            return finestra;
        }
    }
    return nullptr;
}

void Applicazione::riportaEccezione(const std::exception_ptr& errore) noexcept {
    if (avvioInCorso_) {
        // Keeps the first error, since later ones may just follow from it. Run() throws it again.
        if (!erroreAvvio_) {
            erroreAvvio_ = errore;
        }
        return;
    }
    try {
        HandleException(errore);
    } catch (...) { // NOLINT(bugprone-empty-catch): a box that cannot open has nowhere to go
    }
}

// Rethrowing recovers the error's type. Something not derived from std::exception has no text to
// offer, so it is shown through an empty runtime_error.
void Applicazione::HandleException(const std::exception_ptr& errore) {
    try {
        std::rethrow_exception(errore);
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(std::runtime_error(""));
    }
}

void Applicazione::ShowException(const std::exception& errore) {
    MostraRiquadro(QStringLiteral("Error"), QString::fromStdString(TestoErrore(errore)),
                   IconaRiquadro::errore, proprietarioDelMessaggio());
}

void ShowMessage(const QString& testo) {
    MostraRiquadro(TitoloApplicazione(QCoreApplication::applicationFilePath()), testo,
                   IconaRiquadro::nessuna, proprietarioDelMessaggio());
}

QString TitoloApplicazione(const QString& percorsoEseguibile) {
    QString nome = QFileInfo(percorsoEseguibile).fileName();
    // Cuts at the first dot, not the last: "VANTRELO.test.exe" becomes "VANTRELO" and finally
    // "Vantrelo". A name starting with a dot ends up empty, which the next check catches before
    // front() is called.
    if (const qsizetype punto = nome.indexOf(u'.'); punto >= 0) {
        nome.truncate(punto);
    }
    if (nome.isEmpty()) {
        return nome;
    }
    // A first character stored as a surrogate pair takes two units and must not be split. It keeps
    // its case; just the rest is lowered.
    const qsizetype primo = nome.front().isHighSurrogate() ? 2 : 1;
    return nome.left(primo) + nome.mid(primo).toLower();
}

void MostraFinestra(QWidget& finestra) {
    // show() alone would leave an already visible window behind the others, hence the two further
    // calls.
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
}

} // namespace vantrelo
