#include "avvio/TraduzioneQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace vantrelo {

bool CaricaTraduzioneQt(QCoreApplication& applicazione) {
    // Where Qt keeps its translations, then beside the executable, where a bundle that
    // carries its own Qt puts them, then in the executable itself, where a build for a Qt
    // that comes without them brings its own.
    const QStringList cartelle{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QStringLiteral(":/traduzioni"),
    };
    for (const QString& cartella : cartelle) {
        auto traduttore = std::make_unique<QTranslator>();
        if (traduttore->load(QStringLiteral("qtbase_it"), cartella) &&
            QCoreApplication::installTranslator(traduttore.get())) {
            // The application object owns it from now on and removes it when it goes.
            traduttore.release()->setParent(&applicazione);
            return true;
        }
    }
    return false;
}

} // namespace vantrelo
