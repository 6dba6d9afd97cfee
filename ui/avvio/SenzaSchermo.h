#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vantrelo {

// The Italian line for a start without a screen to open the window on.
QString TestoSenzaSchermo();

// While it lives, the creation of the application object that fails for want of a platform
// (no display, a plugin that cannot load) ends the process with exit code 1 and, on standard
// error, the Italian line followed by Qt's own diagnostic on one line, rather than Qt's abort.
// Qt's other messages meanwhile are held back and handed on when it ends.
class AvvisoSenzaSchermo final {
public:
    AvvisoSenzaSchermo();
    ~AvvisoSenzaSchermo();
    AvvisoSenzaSchermo(const AvvisoSenzaSchermo&) = delete;
    AvvisoSenzaSchermo& operator=(const AvvisoSenzaSchermo&) = delete;

private:
    static void ricevi(QtMsgType tipo, const QMessageLogContext& contesto,
                       const QString& messaggio);

    struct Trattenuto {
        QtMsgType tipo;
        QString categoria;
        QString messaggio;
    };
    QtMessageHandler precedente_ = nullptr;
    QList<Trattenuto> trattenuti_;
};

} // namespace vantrelo
