// Do the buttons of both windows get their icons from the Qt plugins of one folder alone?
// The package's test runs this with a folder holding only the plugins of the package's
// declared dependencies: the buttons show nothing but an SVG icon, and without Qt's SVG icon
// engine they draw nothing at all. Without an argument, Qt's own plugin folders are used.

#include "avvio/Applicazione.h"
#include "controlli/Controlli.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPluginLoader>
#include <QToolButton>
#include <cstdio>
#include <memory>

namespace {

// The icon engine plugin that declares the "svg" key, as Qt's own plugin lookup finds it.
QString motoreSvg() {
    for (const QString& cartella : QCoreApplication::libraryPaths()) {
        const QDir motori(cartella + QStringLiteral("/iconengines"));
        for (const QFileInfo& file : motori.entryInfoList(QDir::Files)) {
            QPluginLoader caricatore(file.absoluteFilePath());
            const QJsonArray chiavi = caricatore.metaData()
                                          .value(QStringLiteral("MetaData"))
                                          .toObject()
                                          .value(QStringLiteral("Keys"))
                                          .toArray();
            if (chiavi.contains(QStringLiteral("svg")) && caricatore.load()) {
                return file.absoluteFilePath();
            }
        }
    }
    return {};
}

bool haPixelVisibili(const QImage& immagine) {
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            if (qAlpha(immagine.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

// Each icon button: its icon must not be null and must draw something at the button's size.
int pulsantiSenzaIcona(const QWidget& finestra) {
    int mancanti = 0;
    const auto pulsanti = finestra.findChildren<vantrelo::PulsanteIcona*>();
    if (pulsanti.isEmpty()) {
        std::fprintf(stderr, "FAIL: %s has no icon button\n", qPrintable(finestra.objectName()));
        return 1;
    }
    for (const QToolButton* pulsante : pulsanti) {
        const QIcon icona = pulsante->icon();
        const QImage disegno = icona.pixmap(pulsante->iconSize()).toImage();
        const bool buona = !icona.isNull() && !disegno.isNull() && haPixelVisibili(disegno);
        std::printf("%s %s.%s\n", buona ? "ok  " : "FAIL", qPrintable(finestra.objectName()),
                    qPrintable(pulsante->objectName()));
        mancanti += buona ? 0 : 1;
    }
    return mancanti;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2) {
        std::fputs("usage: vantrelo_icone_pulsanti [PLUGIN_FOLDER]\n", stderr);
        return 2;
    }
    if (argc == 2) {
        // Replaces every folder Qt would look in, QT_PLUGIN_PATH and its own included.
        QCoreApplication::setLibraryPaths(
            {QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()});
    }
    int argcQt = 1;
    const vantrelo::Applicazione applicazione(argcQt, argv);

    const QString motore = motoreSvg();
    if (motore.isEmpty()) {
        std::fprintf(stderr, "FAIL: no SVG icon engine in %s\n",
                     qPrintable(QCoreApplication::libraryPaths().join(QLatin1Char(':'))));
    } else {
        std::printf("SVG icon engine: %s\n", qPrintable(motore));
    }
    const auto principale = std::make_unique<vantrelo::TMenuGEN>();
    const auto informazioni = std::make_unique<vantrelo::TInformazioni>();
    const int mancanti = pulsantiSenzaIcona(*principale) + pulsantiSenzaIcona(*informazioni);
    return motore.isEmpty() || mancanti > 0 ? 1 : 0;
}
