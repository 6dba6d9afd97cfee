#pragma once

#include <QString>
#include <cstdint>

namespace vantrelo {

// The two lines of the box for an error that escaped start-up:
// "Exception <class> in module <file> at <address>." and the message, with a full stop
// added unless it is empty or already ends in one.
QString TestoErroreApplicazione(const QString& classe, const QString& modulo,
                                std::uintptr_t indirizzo, const QString& messaggio);

// To be called inside a catch block at start-up: shows the "Application Error" box for the
// error being handled, with `indirizzo` as its address relative to the executable's image,
// and returns the exit code, 1.
int MostraErroreApplicazione(std::uintptr_t indirizzo) noexcept;

} // namespace vantrelo
