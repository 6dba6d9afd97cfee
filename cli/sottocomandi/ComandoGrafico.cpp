/*
 * Draws the distribution of the number of arrivals as bars, in an SVG, on the terminal or in both.
 * The arguments are checked first, then an optional event is read and its probability computed;
 * caption, bars and JSON document all follow from the same distribution. The text reply is the
 * chart itself when it goes to the terminal or to "-", and otherwise a short summary of the file
 * written.
 */
#include "sottocomandi/ComandoGrafico.h"

#include "comune/Errori.h"
#include "poisson/BarrePoisson.h"
#include "poisson/EventoPoisson.h"
#include "poisson/NumeriDecimali.h"
#include "sottocomandi/GrandezzeTraffico.h"
#include "sottocomandi/LetturaValori.h"
#include "sottocomandi/ScritturaFile.h"
#include "uscita/GraficoSvg.h"
#include "uscita/GraficoTerminale.h"

namespace vantrelo {
namespace {

constexpr std::size_t barreSvg = 120;
constexpr std::size_t barreTerminale = 40;

// Nothing after the traffic values means no event, and the plain distribution is drawn. Anything
// else needs at least FORMA and K: a FORMA alone is a usage error. ComandoGrafico has already made
// sure that the two traffic values are there when --media is absent.
std::optional<EventoPoisson> leggiEvento(const OpzioniSottocomando& opzioni) {
    const auto& valori = opzioni.valori;
    const std::size_t inizio = InizioDopoTraffico(opzioni, 0);
    if (valori.size() == inizio) {
        return std::nullopt;
    }
    if (valori.size() < inizio + 2) {
        throw ErroreUsoSottocomando(
            std::string(inizio == 0 ? "con --media M, se si vuole un evento, "
                                      "servono FORMA K"
                                    : "servono ARRIVI INTERVALLO e, se si vuole "
                                      "un evento, FORMA K") +
            " (e K2 per tra); i valori dati sono " + std::to_string(valori.size()));
    }
    return LeggiEvento(valori, inizio);
}

DidascaliaGrafico didascalia(const GrandezzeTraffico& g, const std::optional<EventoPoisson>& e,
                             double p) {
    const std::string contesto = g.soloMedia ? "m = " + ScriviValore(g.media)
                                             : ScriviValore(g.lambda) + " arrivi all'ora, " +
                                                   ScriviValore(g.minuti) +
                                                   " minuti: m = " + ScriviValore(g.media);
    if (!e) {
        return {"Distribuzione del numero di arrivi N", contesto, ""};
    }
    return {"P(" + e->simbolo() + ") = " + ScriviProbabilitaPercento(p) + " %",
            e->descrizione() + "; " + contesto, e->simbolo()};
}

} // namespace

RispostaSottocomando ComandoGrafico(const OpzioniSottocomando& opzioni, std::size_t colonne) {
    if (!opzioni.file && !opzioni.terminale) {
        throw ErroreUsoSottocomando("serve -o FILE.svg, --terminale o entrambi");
    }
    if (!opzioni.media && opzioni.valori.size() < 2) {
        throw ErroreUsoSottocomando("servono ARRIVI INTERVALLO; i valori dati sono " +
                                    std::to_string(opzioni.valori.size()));
    }
    const auto evento = leggiEvento(opzioni);
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const DistribuzionePoisson d(g.media);
    // Without an event the 1.0 is a mere filler: caption, document and summary use p only when
    // there is an event.
    const double p = evento ? Probabilita(d, *evento) : 1.0;
    const DidascaliaGrafico testi = didascalia(g, evento, p);

    RispostaSottocomando risposta;
    auto& documento = risposta.documento;
    documento = DocumentoSottocomando("grafico");
    documento["grandezze"] = JsonGrandezze(g);
    if (evento) {
        documento["evento"] = evento->simbolo();
        documento["probabilita"] = p;
    }
    std::vector<Barra> barre;
    if (opzioni.file) {
        barre = BarrePoisson(d, evento, barreSvg);
        const std::string svg = GraficoSvg(barre, testi);
        if (*opzioni.file == "-") {
            // The last character is cut, so the SVG text must end in one that can be spared, such
            // as a newline.
            risposta.righe.emplace_back(svg.substr(0, svg.size() - 1));
        } else {
            ScriviFileSottocomando(*opzioni.file, svg);
        }
        documento["file"] = *opzioni.file;
    }
    if (opzioni.terminale) {
        // Replaces the bars made for the SVG, so when both outputs are asked for, the document
        // lists the terminal's coarser set.
        barre = BarrePoisson(d, evento, barreTerminale);
        for (auto& riga : GraficoTerminale(barre, testi, colonne)) {
            risposta.righe.emplace_back(std::move(riga));
        }
    }
    auto& barreJson = documento["barre"] = DocumentoJson::array();
    for (const auto& barra : barre) {
        barreJson.push_back({{"da", barra.da},
                             {"a", barra.a},
                             {"p", barra.probabilita},
                             {"p_evento", barra.probabilitaEvento}});
    }
    // Only now is righe free for a summary. With --terminale or "-" it already holds the chart,
    // which this assignment would wipe out.
    if (opzioni.file && *opzioni.file != "-" && !opzioni.terminale) {
        risposta.righe = RigheGrandezze(g);
        risposta.righe.emplace_back("");
        if (evento) {
            risposta.righe.emplace_back("P(" + evento->simbolo() + ")\t" + UgualeProbabilita(p));
        }
        risposta.righe.emplace_back("Grafico: " + std::to_string(barre.size()) + " barre in " +
                                    *opzioni.file);
    }
    return risposta;
}

} // namespace vantrelo
