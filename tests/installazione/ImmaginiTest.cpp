// The committed pictures, read the way the application and the operating system read them:
// through the resource file, Qt's SVG renderer and icon engine, and the .ico's own layout.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr QRgb bluIcona = qRgb(0, 75, 155);

// Qt's warnings while a test runs: an SVG feature Qt cannot draw shows up here.
std::vector<std::string>& avvisiQt() {
    static std::vector<std::string> avvisi;
    return avvisi;
}

void raccogliAvvisi(QtMsgType tipo, const QMessageLogContext& /*contesto*/,
                    const QString& messaggio) {
    if (tipo != QtDebugMsg && tipo != QtInfoMsg) {
        avvisiQt().push_back(messaggio.toStdString());
    }
}

class SenzaAvvisiQt : public ::testing::Test {
protected:
    void SetUp() override {
        avvisiQt().clear();
        precedente_ = qInstallMessageHandler(raccogliAvvisi);
    }
    void TearDown() override {
        qInstallMessageHandler(precedente_);
        EXPECT_TRUE(avvisiQt().empty()) << "first Qt warning: " << avvisiQt().front();
    }

private:
    QtMessageHandler precedente_ = nullptr;
};

QImage carica(const QString& percorso) {
    QImage immagine(percorso);
    EXPECT_FALSE(immagine.isNull()) << percorso.toStdString();
    return immagine.convertToFormat(QImage::Format_ARGB32);
}

double quotaOpaca(const QImage& immagine, QRect zona) {
    int opachi = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            opachi += qAlpha(immagine.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    return static_cast<double>(opachi) / (zona.width() * zona.height());
}

// Every pixel that is not fully transparent is white: a line drawing in white alone.
int pixelNonBianchi(const QImage& immagine) {
    int diversi = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QRgb p = immagine.pixel(x, y);
            if (qAlpha(p) != 0 && std::min({qRed(p), qGreen(p), qBlue(p)}) < 250) {
                ++diversi;
            }
        }
    }
    return diversi;
}

std::vector<QPoint> angoli(const QImage& immagine) {
    const int destra = immagine.width() - 1;
    const int basso = immagine.height() - 1;
    return {{0, 0}, {destra, 0}, {0, basso}, {destra, basso}};
}

// How far a pixel lies from the blend of the icon's blue and white at the same lightness.
int distanzaDallaSfumatura(QRgb p) {
    const double t = qRed(p) / 255.0;
    const auto canale = [t](int da) { return static_cast<int>(std::lround(da + t * (255 - da))); };
    return std::max(std::abs(qGreen(p) - canale(qGreen(bluIcona))),
                    std::abs(qBlue(p) - canale(qBlue(bluIcona))));
}

int massimaDifferenza(const QImage& a, const QImage& b) {
    int massima = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            massima =
                std::max({massima, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return massima;
}

TEST(Logo, IsA512SquareWithAnAlphaChannel) {
    const QImage logo(":/logo.png");
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(512, 512));
    EXPECT_TRUE(logo.hasAlphaChannel());
}

TEST(Logo, IsAWhiteLineDrawingOnAFullyTransparentBackground) {
    const QImage logo = carica(":/logo.png");
    for (const QPoint angolo : angoli(logo)) {
        EXPECT_EQ(qAlpha(logo.pixel(angolo)), 0) << angolo.x() << "," << angolo.y();
    }
    EXPECT_EQ(pixelNonBianchi(logo), 0);
    // Lines, not filled shapes, and not an empty picture.
    const double inchiostro = quotaOpaca(logo, logo.rect());
    EXPECT_GT(inchiostro, 0.05);
    EXPECT_LT(inchiostro, 0.35);
}

TEST(Logo, HasTheClockAtTheLowerLeftAndTheCalculatorAtTheUpperRight) {
    const QImage logo = carica(":/logo.png");
    const double suSinistra = quotaOpaca(logo, {0, 0, 256, 256});
    const double suDestra = quotaOpaca(logo, {256, 0, 256, 256});
    const double giuSinistra = quotaOpaca(logo, {0, 256, 256, 256});
    const double giuDestra = quotaOpaca(logo, {256, 256, 256, 256});
    EXPECT_GT(giuSinistra, 2 * suSinistra);
    EXPECT_GT(giuSinistra, 2 * giuDestra);
    EXPECT_GT(suDestra, 2 * suSinistra);
    EXPECT_GT(suDestra, 2 * giuDestra);
}

TEST(IconaPng, Is48By48WithoutAnyTransparency) {
    const QImage icona(":/vantrelo-48.png");
    ASSERT_FALSE(icona.isNull());
    EXPECT_EQ(icona.size(), QSize(48, 48));
    EXPECT_FALSE(icona.hasAlphaChannel());
    EXPECT_DOUBLE_EQ(quotaOpaca(carica(":/vantrelo-48.png"), icona.rect()), 1.0);
}

TEST(IconaPng, IsWhiteOnTheApplicationBlue) {
    const QImage icona = carica(":/vantrelo-48.png");
    for (const QPoint angolo : angoli(icona)) {
        EXPECT_EQ(icona.pixel(angolo), bluIcona) << angolo.x() << "," << angolo.y();
    }
    int bianchi = 0;
    int fuoriSfumatura = 0;
    for (int y = 0; y < icona.height(); ++y) {
        for (int x = 0; x < icona.width(); ++x) {
            const QRgb p = icona.pixel(x, y);
            bianchi += p == qRgb(255, 255, 255) ? 1 : 0;
            fuoriSfumatura += distanzaDallaSfumatura(p) > 3 ? 1 : 0;
        }
    }
    EXPECT_EQ(fuoriSfumatura, 0) << "colours other than the blue, white and their blends";
    EXPECT_GT(bianchi, 48 * 48 / 10);
}

// The Windows icon: one 48 x 48 image, 24 bits a pixel, an AND mask that leaves every pixel
// opaque, and the same pixels as the PNG.
TEST(IconaIco, HoldsOneOpaque24BitCopyOfThePng) {
    QFile file(VANTRELO_ICO);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    const auto* byte = reinterpret_cast<const uchar*>(dati.constData());
    const auto parola = [&](qsizetype da) { return qFromLittleEndian<quint16>(byte + da); };
    const auto doppia = [&](qsizetype da) { return qFromLittleEndian<quint32>(byte + da); };
    ASSERT_GE(dati.size(), 6 + 16 + 40);

    EXPECT_EQ(parola(0), 0);
    EXPECT_EQ(parola(2), 1); // icon, not cursor
    ASSERT_EQ(parola(4), 1); // one image
    EXPECT_EQ(byte[6], 48);
    EXPECT_EQ(byte[7], 48);
    EXPECT_EQ(parola(12), 24);
    const quint32 lunghezza = doppia(14);
    const quint32 inizio = doppia(18);
    ASSERT_EQ(inizio + lunghezza, static_cast<quint32>(dati.size()));

    const qsizetype bmp = inizio;
    EXPECT_EQ(doppia(bmp), 40U);                         // BITMAPINFOHEADER
    EXPECT_EQ(static_cast<qint32>(doppia(bmp + 4)), 48); // width
    EXPECT_EQ(static_cast<qint32>(doppia(bmp + 8)), 96); // colour rows and mask rows
    EXPECT_EQ(parola(bmp + 14), 24);
    EXPECT_EQ(doppia(bmp + 16), 0U); // uncompressed
    constexpr qsizetype rigaColore = qsizetype{48} * 3;
    constexpr qsizetype rigaMaschera = 8; // 48 bits, padded to 32-bit words
    ASSERT_EQ(lunghezza, 40 + 48 * rigaColore + 48 * rigaMaschera);

    const QImage png = carica(":/vantrelo-48.png");
    const qsizetype colore = bmp + 40;
    int diversi = 0;
    for (int y = 0; y < 48; ++y) {
        const qsizetype riga = colore + qsizetype{47 - y} * rigaColore; // bottom-up
        for (int x = 0; x < 48; ++x) {
            const uchar* bgr = byte + riga + qsizetype{x} * 3;
            diversi += qRgb(bgr[2], bgr[1], bgr[0]) == png.pixel(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(diversi, 0);
    const QByteArray maschera = dati.mid(colore + 48 * rigaColore);
    EXPECT_EQ(maschera.count('\0'), maschera.size()) << "a masked (transparent) pixel";
}

TEST(IconaIco, QtReadsTheSamePicture) {
    const QImage ico = carica(VANTRELO_ICO);
    ASSERT_EQ(ico.size(), QSize(48, 48));
    EXPECT_EQ(massimaDifferenza(ico, carica(":/vantrelo-48.png")), 0);
}

class IconaSvg : public SenzaAvvisiQt {};

// The scalable icon is what Qt draws for the window icon at sizes other than 48: Qt's
// renderer must draw it like the one that made the PNG.
TEST_F(IconaSvg, QtDrawsItLikeTheCommittedPng) {
    QSvgRenderer svg(QStringLiteral(":/vantrelo.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage disegnata(48, 48, QImage::Format_ARGB32);
    disegnata.fill(Qt::transparent);
    QPainter pittore(&disegnata);
    svg.render(&pittore);
    pittore.end();
    // The two renderers' antialiasing differs by up to a quarter of a pixel's coverage at
    // sharp corners; a missing or displaced line differs by far more.
    EXPECT_LE(massimaDifferenza(disegnata, carica(":/vantrelo-48.png")), 72);
    EXPECT_DOUBLE_EQ(quotaOpaca(disegnata, disegnata.rect()), 1.0);
}

QIcon iconaAzione(const char* nome) {
    const QString percorso =
        QStringLiteral(":/icons/vantrelo/scalable/actions/%1.svg").arg(QLatin1String(nome));
    EXPECT_TRUE(QFile::exists(percorso)) << nome;
    return QIcon(percorso);
}

struct IconaAzione {
    const char* nome;
};

void PrintTo(const IconaAzione& icona, std::ostream* uscita) {
    *uscita << icona.nome;
}

class IconeAzione : public SenzaAvvisiQt, public ::testing::WithParamInterface<IconaAzione> {
protected:
    static QImage disegna(int lato) {
        QImage immagine = iconaAzione(GetParam().nome)
                              .pixmap(lato, lato)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(immagine.size(), QSize(lato, lato));
        return immagine;
    }
};

TEST_P(IconeAzione, ComesFromTheResourcesAsWhiteLinesOnTransparency) {
    for (const int lato : {32, 48}) {
        const QImage icona = disegna(lato);
        for (const QPoint angolo : angoli(icona)) {
            EXPECT_EQ(qAlpha(icona.pixel(angolo)), 0) << lato;
        }
        EXPECT_EQ(pixelNonBianchi(icona), 0) << lato;
        EXPECT_GT(quotaOpaca(icona, icona.rect()), 0.02) << lato;
    }
}

INSTANTIATE_TEST_SUITE_P(Tema, IconeAzione,
                         ::testing::Values(IconaAzione{"process-stop"}, IconaAzione{"view-refresh"},
                                           IconaAzione{"help-about"}, IconaAzione{"go-previous"}));

// Height of the ink in one column of a picture.
int altezzaInchiostro(const QImage& immagine, int x) {
    int primo = -1;
    int ultimo = -1;
    for (int y = 0; y < immagine.height(); ++y) {
        if (qAlpha(immagine.pixel(x, y)) > 128) {
            primo = primo < 0 ? y : primo;
            ultimo = y;
        }
    }
    return primo < 0 ? 0 : ultimo - primo + 1;
}

class FrecciaIndietro : public SenzaAvvisiQt {};

// The back button's arrow points left: its head, tall, is in the left half, and only the
// thin shaft is in the right half.
TEST_F(FrecciaIndietro, PointsLeft) {
    const QImage freccia =
        iconaAzione("go-previous").pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
    const int testa = altezzaInchiostro(freccia, 20);
    const int asta = altezzaInchiostro(freccia, 32);
    EXPECT_GT(asta, 0);
    EXPECT_GT(testa, 3 * asta);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication applicazione(argc, argv);
    return RUN_ALL_TESTS();
}
