#pragma once

namespace vantrelo {

// Makes the calling thread ready to be the UI thread, before any window exists: on Windows a
// single-threaded COM apartment, which the system's dialogs, drag and drop and the clipboard
// need. Each call is undone by one call of LasciaFiloInterfaccia.
void PreparaFiloInterfaccia();
void LasciaFiloInterfaccia() noexcept;

} // namespace vantrelo
