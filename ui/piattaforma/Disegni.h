#pragma once

#include <QIcon>
#include <QString>

namespace vantrelo {

// A picture of the application's resources by its name without extension
// ("logo", "vantrelo", "icons/vantrelo/scalable/actions/view-refresh"), sharp at every
// scale of the screen.
QIcon Disegno(const QString& nome);

} // namespace vantrelo
