#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace vantrelo::test {

// The icon a box showed: none, the system's error icon, or any other.
enum class IconaVista { nessuna, errore, altra };

// What a modal box showed before the test dismissed it.
struct Riquadro {
    QString titolo;
    QString testo;
    IconaVista icona = IconaVista::nessuna;
    QStringList pulsanti;
    QWidget* proprietario = nullptr;
};

// Reads and dismisses every modal box as soon as it opens, for as long as it lives, so that
// no test ever waits on one. Where the platform has a message box of its own, it reads that
// box through the platform and presses its button as a user would; a modal window of Qt's is
// then closed unseen, since it is not the box the user should get.
class CongedaRiquadri final {
public:
    CongedaRiquadri();
    ~CongedaRiquadri();
    CongedaRiquadri(const CongedaRiquadri&) = delete;
    CongedaRiquadri& operator=(const CongedaRiquadri&) = delete;

    QList<Riquadro> visti() const;

    // The owner a box of `finestra` has on this platform: the window itself where windows
    // are the platform's own; none on Windows' offscreen platform, whose windows have no
    // handle for a system box to belong to.
    static QWidget* proprietarioAtteso(QWidget* finestra);

private:
    struct Stato;
    std::unique_ptr<Stato> stato_;
};

} // namespace vantrelo::test
