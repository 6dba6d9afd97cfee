/*
 * Draws the distribution of arrivals, with an event marked if one is given, as an SVG, as text for
 * the terminal or as both. The values pass through BarrePoisson, which makes the bars, and then
 * through the drawing function of each output asked for, under the same captions. The bars made
 * last also go into the JSON, and a short summary replaces the drawing when the SVG went to a
 * named file alone.
 */
#include "sottocomandi/ComandoGrafico.h"

#include "comune/Errori.h"
#include "poisson/BarrePoisson.h"
#include "poisson/EventoPoisson.h"
#include "poisson/NumeriDecimali.h"
#include "sottocomandi/GrandezzeTraffico.h"
#include "sottocomandi/LetturaValori.h"
#include "uscita/GraficoSvg.h"
#include "uscita/GraficoTerminale.h"

#include <fstream>

namespace vantrelo {
namespace {

constexpr std::size_t barreSvg = 120;
constexpr std::size_t barreTerminale = 40;

// Two values mean the whole distribution, three are a fault as FORMA lacks its K, and four or more
// are read as an event from the third on.
std::optional<EventoPoisson> leggiEvento(const std::vector<std::string>& valori) {
    if (valori.size() == 2) {
        return std::nullopt;
    }
    if (valori.size() < 4) {
        throw ErroreUsoSottocomando("servono ARRIVI INTERVALLO e, se si vuole un evento, FORMA "
                                    "K (e K2 per tra); i valori dati sono " +
                                    std::to_string(valori.size()));
    }
    return LeggiEvento(valori, 2);
}

void scriviFile(const std::string& percorso, const std::string& contenuto) {
    // Binary mode keeps each '\n' a single byte on Windows too; an existing file is replaced.
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    file << contenuto;
    // Closing flushes the buffer, so a full disk shows in the stream's state only after this. A
    // failed open leaves the same mark, and one test serves for both.
    file.close();
    if (!file) {
        throw ErroreConversione("impossibile scrivere il file '" + percorso + "'");
    }
}

DidascaliaGrafico didascalia(const GrandezzeTraffico& g, const std::optional<EventoPoisson>& e,
                             double p) {
    const std::string contesto = ScriviValore(g.lambda) + " arrivi all'ora, " +
                                 ScriviValore(g.minuti) + " minuti: m = " + ScriviValore(g.media);
    // Without an event p is not read, and the empty last string stands for the missing symbol.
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
    if (opzioni.valori.size() < 2) {
        throw ErroreUsoSottocomando("servono ARRIVI INTERVALLO; i valori dati sono " +
                                    std::to_string(opzioni.valori.size()));
    }
    const auto evento = leggiEvento(opzioni.valori);
    const GrandezzeTraffico g =
        LeggiGrandezze(opzioni.valori[0], opzioni.valori[1], DatoMinuti(opzioni));
    const DistribuzionePoisson d(g.media);
    // The 1.0 is the whole distribution's total; without an event it reaches neither the captions
    // nor the JSON.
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
            // Leaves out the SVG's last character, which must therefore be no part of the drawing,
            // as a closing newline is not.
            risposta.righe.emplace_back(svg.substr(0, svg.size() - 1));
        } else {
            scriviFile(*opzioni.file, svg);
        }
        documento["file"] = *opzioni.file;
    }
    if (opzioni.terminale) {
        // Replaces the SVG's bars, so with both outputs the JSON lists those of the terminal.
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
    // With "-" the summary would mix with the SVG on standard output, and with --terminale the
    // chart is already the answer.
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
