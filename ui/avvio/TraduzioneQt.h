#pragma once

class QCoreApplication;

namespace vantrelo {

// Installs Qt's own Italian texts (the context menus of entries and memo, the standard
// buttons) whatever the system's language, since the application speaks only Italian.
// Without the translation file Qt's English texts stay; returns whether it was installed.
bool CaricaTraduzioneQt(QCoreApplication& applicazione);

} // namespace vantrelo
