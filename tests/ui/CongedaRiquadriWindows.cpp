/*
 * Reads and dismisses the system's own message boxes from a second thread, since the UI thread is
 * held inside the box's loop. That thread polls the UI thread's windows, stores what each box
 * shows under a mutex and posts a button press to it. A timer on the UI thread closes Qt's modal
 * windows unrecorded. Owners are kept as window handles and turned into widgets only when visti()
 * is called.
 */
#include "CongedaRiquadri.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>
#include <windows.h>

namespace vantrelo::test {
namespace {

// The dialog class of the system's message box, and the id of its text.
constexpr wchar_t classeRiquadro[] = L"#32770";
constexpr int idTesto = 0xFFFF;

// The extra character is for the terminator: "Error" has length 5, needs a buffer of 6, and
// GetWindowTextW returns 5, to which the string is then cut.
QString testoDi(HWND finestra) {
    const int lunghezza = GetWindowTextLengthW(finestra);
    std::wstring testo(static_cast<std::size_t>(lunghezza) + 1, L'\0');
    const int letti = GetWindowTextW(finestra, testo.data(), lunghezza + 1);
    testo.resize(static_cast<std::size_t>(std::max(letti, 0)));
    return QString::fromStdWString(testo);
}

QString nomeClasse(HWND finestra) {
    wchar_t classe[64] = {};
    GetClassNameW(finestra, classe, 64);
    return QString::fromWCharArray(classe);
}

// The callback cannot capture, so the vector's address travels through the LPARAM; returning TRUE
// keeps the enumeration going.
std::vector<HWND> figli(HWND finestra) {
    std::vector<HWND> trovati;
    EnumChildWindows(
        finestra,
        [](HWND figlio, LPARAM dati) {
            reinterpret_cast<std::vector<HWND>*>(dati)->push_back(figlio);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&trovati));
    return trovati;
}

// The icon of the box is the one static control that shows an icon.
IconaVista iconaDi(const std::vector<HWND>& controlli) {
    for (HWND controllo : controlli) {
        // The static control's type is a number in the low bits of the style, not a flag, so it is
        // masked out and compared whole.
        if (nomeClasse(controllo).compare(u"Static", Qt::CaseInsensitive) != 0 ||
            (GetWindowLongW(controllo, GWL_STYLE) & SS_TYPEMASK) != SS_ICON ||
            !IsWindowVisible(controllo)) {
            continue;
        }
        const auto icona = reinterpret_cast<HICON>(SendMessageW(controllo, STM_GETICON, 0, 0));
        if (icona == nullptr) {
            continue;
        }
        // The system's predefined icons are shared, so comparing handles is enough to recognise
        // one.
        return icona == LoadIconW(nullptr, IDI_ERROR) ? IconaVista::errore : IconaVista::altra;
    }
    return IconaVista::nessuna;
}

// The owner stays a bare handle because the watching thread must not touch widgets.
struct RiquadroDiSistema {
    Riquadro visto;
    HWND proprietario = nullptr;
};

} // namespace

struct CongedaRiquadri::Stato {
    // Taken from the thread that constructs the object, which therefore has to be the UI thread:
    // only its windows are enumerated.
    DWORD filoInterfaccia = GetCurrentThreadId();
    std::atomic<bool> fine{false};
    mutable std::mutex guardia;
    std::vector<RiquadroDiSistema> visti;
    std::thread sentinella;
    QTimer orologio;

    // Runs beside the UI thread, which is inside the box's own message loop while it is open.
    void sorveglia() {
        while (!fine) {
            EnumThreadWindows(
                filoInterfaccia,
                [](HWND finestra, LPARAM dati) {
                    reinterpret_cast<Stato*>(dati)->leggiEPremi(finestra);
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(this));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void leggiEPremi(HWND finestra) {
        if (!IsWindowVisible(finestra) ||
            nomeClasse(finestra) != QString::fromWCharArray(classeRiquadro)) {
            return;
        }
        const std::vector<HWND> controlli = figli(finestra);
        RiquadroDiSistema riquadro;
        riquadro.visto.titolo = testoDi(finestra);
        if (HWND testo = GetDlgItem(finestra, idTesto)) {
            riquadro.visto.testo = testoDi(testo);
        }
        riquadro.visto.icona = iconaDi(controlli);
        riquadro.proprietario = GetWindow(finestra, GW_OWNER);
        HWND daPremere = nullptr;
        for (HWND controllo : controlli) {
            if (nomeClasse(controllo).compare(u"Button", Qt::CaseInsensitive) == 0 &&
                IsWindowVisible(controllo)) {
                riquadro.visto.pulsanti.append(testoDi(controllo).remove(u'&'));
                daPremere = controllo;
            }
        }
        // Without a visible button the box cannot be answered yet, so nothing is recorded and a
        // later pass tries again.
        if (daPremere == nullptr) {
            return;
        }
        {
            // The lock covers only the append, so visti() is not held up while this thread waits
            // for the box to go.
            const std::scoped_lock blocco(guardia);
            visti.push_back(riquadro);
        }
        // As a click would: the box answers in its own loop, and the call that opened it
        // returns.
        PostMessageW(finestra, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(daPremere), BN_CLICKED),
                     reinterpret_cast<LPARAM>(daPremere));
        // Seen once: wait until this box is gone.
        while (!fine && IsWindow(finestra) && IsWindowVisible(finestra)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

CongedaRiquadri::CongedaRiquadri() : stato_(std::make_unique<Stato>()) {
    stato_->sentinella = std::thread([this] { stato_->sorveglia(); });
    // Any modal window of Qt's is not the system's box: closed without being seen.
    stato_->orologio.setInterval(5);
    QObject::connect(&stato_->orologio, &QTimer::timeout, [] {
        if (QWidget* modale = QApplication::activeModalWidget()) {
            modale->close();
        }
    });
    stato_->orologio.start();
}

CongedaRiquadri::~CongedaRiquadri() {
    // Set before the join, as both loops of the thread end on it; destroying a std::thread still
    // joinable would terminate the program.
    stato_->fine = true;
    stato_->sentinella.join();
}

QList<Riquadro> CongedaRiquadri::visti() const {
    std::vector<RiquadroDiSistema> copia;
    {
        const std::scoped_lock blocco(stato_->guardia);
        copia = stato_->visti;
    }
    QList<Riquadro> elenco;
    for (const RiquadroDiSistema& riquadro : copia) {
        Riquadro visto = riquadro.visto;
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            // An ownerless box has a null handle, and so does a widget with no native window, so
            // without this check the two would match. internalWinId() reads the handle without
            // creating one, as winId() would.
            if (riquadro.proprietario != nullptr &&
                reinterpret_cast<HWND>(finestra->internalWinId()) == riquadro.proprietario) {
                visto.proprietario = finestra;
            }
        }
        elenco.append(visto);
    }
    return elenco;
}

QWidget* CongedaRiquadri::proprietarioAtteso(QWidget* finestra) {
    return QGuiApplication::platformName() == u"windows" ? finestra : nullptr;
}

} // namespace vantrelo::test
