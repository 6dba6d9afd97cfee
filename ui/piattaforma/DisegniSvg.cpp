#include "piattaforma/Disegni.h"

namespace vantrelo {

// Drawn from the SVG itself at whatever size and pixel ratio it is painted.
QIcon Disegno(const QString& nome) {
    return QIcon(QStringLiteral(":/%1.svg").arg(nome));
}

} // namespace vantrelo
