// Looks at the windows of a running program from outside it, for the tests of the real
// window under Wine.
//   sonda finestra TITOLO   visible top-level windows with exactly that caption:
//                           "<how many> <client width> <client height> <client x> <client y>
//                           <dpi>", the sizes of the first in pixels, its place on screen
//   sonda appunti           the clipboard's text, in UTF-8
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

struct Ricerca {
    std::wstring titolo;
    int quante = 0;
    HWND prima = nullptr;
};

BOOL CALLBACK esamina(HWND finestra, LPARAM dati) {
    auto& ricerca = *reinterpret_cast<Ricerca*>(dati);
    if (!IsWindowVisible(finestra)) {
        return TRUE;
    }
    wchar_t testo[256] = {};
    GetWindowTextW(finestra, testo, 256);
    if (ricerca.titolo == testo) {
        if (ricerca.quante++ == 0) {
            ricerca.prima = finestra;
        }
    }
    return TRUE;
}

int finestra(const wchar_t* titolo) {
    Ricerca ricerca{titolo};
    EnumWindows(esamina, reinterpret_cast<LPARAM>(&ricerca));
    RECT cliente{};
    POINT origine{};
    int dpi = 0;
    if (ricerca.prima != nullptr) {
        GetClientRect(ricerca.prima, &cliente);
        ClientToScreen(ricerca.prima, &origine);
        HDC contesto = GetDC(ricerca.prima);
        dpi = GetDeviceCaps(contesto, LOGPIXELSX);
        ReleaseDC(ricerca.prima, contesto);
    }
    std::printf("%d %ld %ld %ld %ld %d\n", ricerca.quante, cliente.right - cliente.left,
                cliente.bottom - cliente.top, origine.x, origine.y, dpi);
    return 0;
}

int appunti() {
    if (!OpenClipboard(nullptr)) {
        return 1;
    }
    int esito = 1;
    if (HANDLE dati = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* testo = static_cast<const wchar_t*>(GlobalLock(dati))) {
            const int byte =
                WideCharToMultiByte(CP_UTF8, 0, testo, -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(static_cast<std::size_t>(byte), '\0');
            WideCharToMultiByte(CP_UTF8, 0, testo, -1, utf8.data(), byte, nullptr, nullptr);
            std::fputs(utf8.c_str(), stdout);
            GlobalUnlock(dati);
            esito = 0;
        }
    }
    CloseClipboard();
    return esito;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring comando = argc > 1 ? argv[1] : L"";
    if (comando == L"finestra" && argc == 3) {
        return finestra(argv[2]);
    }
    if (comando == L"appunti" && argc == 2) {
        return appunti();
    }
    std::fputs("uso: sonda finestra TITOLO | sonda appunti\n", stderr);
    return 2;
}
