#include "sottocomandi/poisson/ComandoGrafico.h"

#include "comune/Errori.h"
#include "comune/SottoMinimoNormale.h"
#include "poisson/BarrePoisson.h"
#include "poisson/EventoPoisson.h"
#include "sottocomandi/poisson/GrandezzeTraffico.h"
#include "sottocomandi/poisson/LetturaValori.h"
#include "uscita/ScritturaFile.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/grafici/GraficoSvg.h"
#include "uscita/grafici/GraficoTerminale.h"
#include "uscita/righe/ColonneAllineate.h"

#include <algorithm>
#include <cctype>
#include <cfloat>

namespace vantrelo {
namespace {

constexpr std::size_t barreSvg = 120;
constexpr std::size_t barreTerminale = 40;

// The file's own name, after its last folder, from the text itself: a path of any bytes, on
// any system.
std::string nomeDi(const std::string& percorso) {
    const auto barra = percorso.find_last_of("/\\");
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

// What follows the last point of the file's name ("" for none, or for a name that starts with
// it).
std::string estensioneDi(const std::string& percorso) {
    const std::string nome = nomeDi(percorso);
    const auto punto = nome.rfind('.');
    return punto == std::string::npos || punto == 0 ? std::string() : nome.substr(punto);
}

// A name that is only an extension (".svg"): a point, then no other.
bool soloEstensione(const std::string& percorso) {
    const std::string nome = nomeDi(percorso);
    return nome.size() > 1 && nome.front() == '.' && nome.find('.', 1) == std::string::npos;
}

// The file the chart goes to: the name given, with ".svg" added when it has no extension, as
// the format is known ("grafico" would be a file no viewer opens).
std::string fileSvg(const std::string& dato) {
    const std::string nome = nomeDi(dato);
    return dato == "-" || nome.empty() || !estensioneDi(dato).empty() ? dato : dato + ".svg";
}

// Two charts on one stdout, or a chart in a file whose name promises another format, would
// each give the reader something other than what was asked for.
void rifiutaUsiAmbigui(const OpzioniSottocomando& opzioni) {
    const auto& file = opzioni.valore(Opzione::file);
    if (!file && !opzioni.data(Opzione::terminale)) {
        throw ErroreUsoSottocomando("serve -o FILE.svg, --terminale o entrambi");
    }
    if (opzioni.data(Opzione::terminale) && file && *file == "-") {
        throw ErroreUsoSottocomando("-o - e --terminale scriverebbero entrambi su stdout");
    }
    if (file && *file != "-") {
        if (soloEstensione(*file)) {
            throw ErroreUsoSottocomando("il file '" + *file +
                                        "' ha solo un'estensione, senza nome: serve un nome "
                                        "come grafico.svg");
        }
        std::string estensione = estensioneDi(*file);
        std::transform(estensione.begin(), estensione.end(), estensione.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!estensione.empty() && estensione != ".svg") {
            throw ErroreUsoSottocomando("il grafico si scrive solo in SVG: il file '" + *file +
                                        "' dovrebbe finire con .svg");
        }
    }
}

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

// The smallest normal double in percent, 2.2250738585072014e-306, rounded up to two digits: a
// bound a title can state in a few characters.
constexpr double minimoNormalePercentoArrotondato = 2.3e-306;
static_assert(minimoNormalePercentoArrotondato > DBL_MIN * 100.0);

// "P(N < 2) = 19.91482735 %"; below the smallest normal double, where the digits are not the
// value's, the bound as a reader states it: "P(N > 500) < 2.3e-306 %".
std::string titoloEvento(const EventoPoisson& e, double p, bool esatta) {
    const std::string evento = "P(" + e.simbolo() + ")";
    if (!esatta && SottoMinimoNormale(p)) {
        return evento + " < " + ScriviSignificative(minimoNormalePercentoArrotondato, 2) + " %";
    }
    return evento + " = " + ScriviProbabilitaPercento(p, esatta) + " %";
}

DidascaliaGrafico didascalia(const GrandezzeTraffico& g, const std::optional<EventoPoisson>& e,
                             double p, bool esatta) {
    const std::string contesto =
        g.soloMedia
            ? "m = " + ScriviValore(g.media)
            : ScriviQuantita(g.lambda, "arrivo all'ora", "arrivi all'ora") + ", " +
                  ScriviQuantita(g.minuti, "minuto", "minuti") + ": m = " + ScriviValore(g.media);
    if (!e) {
        return {"Distribuzione del numero di arrivi N", contesto, "", ""};
    }
    return {titoloEvento(*e, p, esatta), e->descrizione() + "; " + contesto, e->simbolo(), ""};
}

// When the bars cannot show the event, the words under the title say why: it lies outside
// the values drawn, or it is narrower than a bar, whose red part would be too thin to see.
std::string notaEvento(const EventoPoisson& e, const std::vector<Barra>& barre) {
    const auto ultimo = e.ultimo();
    if (barre.empty() || (ultimo && *ultimo < e.primo())) {
        return "";
    }
    const std::int64_t da = barre.front().da;
    const std::int64_t a = barre.back().a;
    if ((ultimo && *ultimo < da) || e.primo() > a) {
        return "l'evento e' fuori dai valori disegnati (da " + std::to_string(da) + " a " +
               std::to_string(a) + "): nessuna barra lo mostra";
    }
    const std::int64_t perBarra = barre.front().a - barre.front().da + 1;
    if (ultimo && *ultimo - e.primo() + 1 < perBarra) {
        return "l'evento e' piu' stretto di una barra (" + std::to_string(perBarra) +
               " valori a barra): la sua parte rossa puo' non vedersi";
    }
    return "";
}

DocumentoJson jsonBarre(const std::vector<Barra>& barre) {
    auto json = DocumentoJson::array();
    for (const auto& barra : barre) {
        DocumentoJson oggetto{{"da", barra.da},
                              {"a", barra.a},
                              {"p", barra.probabilita},
                              {"p_evento", barra.probabilitaEvento}};
        SegnaSottoMinimoNormale(oggetto, {{barra.probabilita, barra.probabilitaEsatta},
                                          {barra.probabilitaEvento, barra.eventoEsatto}});
        json.push_back(std::move(oggetto));
    }
    return json;
}

} // namespace

RispostaSottocomando ComandoGrafico(const OpzioniSottocomando& opzioni, std::size_t colonne,
                                    bool scriviFile) {
    rifiutaUsiAmbigui(opzioni);
    if (!opzioni.valore(Opzione::media) && opzioni.valori.size() < 2) {
        throw ErroreUsoSottocomando("servono ARRIVI INTERVALLO; i valori dati sono " +
                                    std::to_string(opzioni.valori.size()));
    }
    const auto evento = leggiEvento(opzioni);
    const GrandezzeTraffico g = GrandezzeDi(opzioni);
    const DistribuzionePoisson d(g.media);
    const double p = evento ? Probabilita(d, *evento) : 1.0;
    // With no arrivals, or an event no N can meet, the probability is exact: 0 is 0.
    const auto ultimo = evento ? evento->ultimo() : std::nullopt;
    const bool esatta = g.media == 0.0 || (ultimo && *ultimo < evento->primo());
    const DidascaliaGrafico testi = didascalia(g, evento, p, esatta);
    const auto conNota = [&](const std::vector<Barra>& disegnate) {
        DidascaliaGrafico conNota = testi;
        conNota.nota = evento ? notaEvento(*evento, disegnate) : "";
        return conNota;
    };

    std::vector<std::string> passaggi = RigheGrandezze(g);
    if (evento) {
        passaggi.emplace_back("");
        passaggi.emplace_back("P(" + evento->simbolo() + ")\t" + UgualeProbabilita(p, esatta));
    }

    const auto& dato = opzioni.valore(Opzione::file);
    const auto file = dato ? std::optional<std::string>(fileSvg(*dato)) : std::nullopt;
    if (file && *file != *dato) {
        passaggi.emplace_back("");
        passaggi.emplace_back("File\t= " + *file + " (aggiunto .svg al nome dato, '" + *dato +
                              "', che non aveva estensione)");
    }
    // The lines for a reader are the chart itself, or where it went: not the steps.
    RispostaSottocomando risposta = ApriRisposta("grafico", JsonGrandezze(g), passaggi);
    auto& documento = risposta.documento;
    if (evento) {
        documento["evento"] = evento->simbolo();
        documento["probabilita"] = p;
        SegnaSottoMinimoNormale(documento, {{p, esatta}});
    }
    std::vector<Barra> barre;
    if (file) {
        barre = BarrePoisson(d, evento, barreSvg);
        const std::string svg = GraficoSvg(barre, conNota(barre));
        if (*file == "-") {
            risposta.righe = {svg.substr(0, svg.size() - 1)};
        } else {
            if (scriviFile) {
                ScriviFileSottocomando(*file, svg);
            }
            risposta.righe = EtichetteAllineate(passaggi);
            risposta.righe.emplace_back("");
            risposta.righe.emplace_back("Grafico: " + std::to_string(barre.size()) + " barre in " +
                                        *file);
        }
        documento["file"] = *file;
    }
    if (opzioni.data(Opzione::terminale)) {
        // The chart alone, as the terminal shows it; in JSON its lines, and its bars when
        // there is no SVG to give them.
        const auto barreTesto = BarrePoisson(d, evento, barreTerminale);
        risposta.righe = GraficoTerminale(barreTesto, conNota(barreTesto), colonne);
        documento["terminale"] = risposta.righe;
        // The chart takes the place of the steps: the name's change is said after it.
        if (file && *file != *dato) {
            risposta.righe.emplace_back("");
            risposta.righe.push_back(passaggi.back());
        }
        if (!file) {
            barre = barreTesto;
        }
    }
    documento["barre"] = jsonBarre(barre);
    return risposta;
}

} // namespace vantrelo
