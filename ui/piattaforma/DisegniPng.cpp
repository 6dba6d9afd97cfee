#include "piattaforma/Disegni.h"

#include <QDirIterator>
#include <QFileInfo>

namespace vantrelo {

// For a Qt without SVG support: the build renders each SVG into PNGs at the sizes the
// windows paint it at, one for each scale of the screen, as ":/png/<nome>-<lato>.png"; the
// icon picks the one that fits the size times the pixel ratio.
QIcon Disegno(const QString& nome) {
    const QFileInfo svg(nome);
    const QString cartella = QStringLiteral(":/png/") + svg.path();
    QIcon icona;
    QDirIterator voci(cartella, {svg.fileName() + QStringLiteral("-*.png")}, QDir::Files);
    while (voci.hasNext()) {
        icona.addFile(voci.next());
    }
    return icona;
}

} // namespace vantrelo
