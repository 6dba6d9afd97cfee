#include "piattaforma/RiquadroMessaggio.h"

#include <QGuiApplication>
#include <QWidget>
#include <string>
#include <windows.h>

namespace vantrelo {
namespace {

// Only the windows platform gives Qt's windows a real HWND; elsewhere (offscreen) the box
// has no owner and is modal for the whole task instead.
HWND finestraDi(QWidget* proprietario) {
    if (proprietario == nullptr || QGuiApplication::platformName() != u"windows") {
        return nullptr;
    }
    return reinterpret_cast<HWND>(proprietario->window()->winId());
}

} // namespace

void MostraRiquadro(const QString& titolo, const QString& testo, IconaRiquadro icona,
                    QWidget* proprietario) {
    const HWND finestra = finestraDi(proprietario);
    UINT stile = MB_OK | MB_SETFOREGROUND;
    if (icona == IconaRiquadro::errore) {
        stile |= MB_ICONERROR;
    }
    if (finestra == nullptr) {
        stile |= MB_TASKMODAL;
    }
    const std::wstring corpo = testo.toStdWString();
    const std::wstring didascalia = titolo.toStdWString();
    MessageBoxW(finestra, corpo.c_str(), didascalia.c_str(), stile);
}

} // namespace vantrelo
