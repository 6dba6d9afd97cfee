/*
 * Turns the parsed options of an Erlang B question into an answer made of text lines and a JSON
 * document or, for a table, of a function that writes it row by row. The form of the request is
 * settled first, from the mere presence of options, so a usage fault is raised before any number
 * is read. The three single answers then run alike: compute or search, collect the working as
 * tab-separated lines, open the answer with the inputs and that working, then add the closing line
 * and the JSON fields. The table takes its own path and never reads a traffic.
 */
#include "sottocomandi/erlang/ComandoErlangB.h"

#include "comune/Errori.h"
#include "erlang/ErlangB.h"
#include "erlang/RicercheErlang.h"
#include "lettura/LetturaNumero.h"
#include "poisson/DistribuzionePoisson.h"
#include "sottocomandi/erlang/GrandezzeErlang.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/righe/ColonneAllineate.h"
#include "uscita/righe/PassiRicerca.h"
#include "uscita/tabelle/ScrittoreTabellaErlangBCsv.h"
#include "uscita/tabelle/ScrittoreTabellaErlangBJson.h"
#include "uscita/tabelle/ScrittoreTabellaErlangBTesto.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// Except for tabella, a value names the unknown and not what was given: blocco means that the
// traffic and the lines were supplied.
enum class Domanda { blocco, linee, traffico, tabella };

// The question the options ask, from which of them are given, before any value is read.
Domanda domandaDi(const OpzioniSottocomando& opzioni) {
    // No positional values are taken here, so the first stray one is quoted back to the user.
    if (!opzioni.valori.empty()) {
        throw ErroreUsoSottocomando("'" + opzioni.valori.front() +
                                    "' non e' il valore di un'opzione: erlang-b prende i suoi "
                                    "dati dalle opzioni, per esempio --traffico 5 --linee 10");
    }
    const bool traffico = TrafficoDato(opzioni);
    const bool linee = opzioni.data(Opzione::linee);
    const bool blocco = opzioni.data(Opzione::blocco);
    // The table runs over lines and levels by itself, so any single datum contradicts it, even a
    // holding time given alone.
    if (opzioni.data(Opzione::tabella)) {
        if (traffico || linee || blocco || opzioni.data(Opzione::durataMedia)) {
            throw ErroreUsoSottocomando("--tabella non vuole --traffico, --arrivi, "
                                        "--durata-media, --linee o --blocco: le righe vanno da "
                                        "--linee-da a --linee-a, le colonne sono --blocchi");
        }
        // rispostaTabella tests json before csv, so a request with both that got past this point
        // would silently come out as JSON.
        RifiutaCsvConJson(opzioni);
        RifiutaVirgolaSenzaCsv(opzioni);
        return Domanda::tabella;
    }
    // From here on there is no --tabella. These options would have no effect on a single answer,
    // so they are refused rather than ignored.
    for (const Opzione soloTabella : {Opzione::lineeDa, Opzione::lineeA, Opzione::blocchi}) {
        if (opzioni.data(soloTabella)) {
            throw ErroreUsoSottocomando(std::string(NomeOpzione(soloTabella)) +
                                        " vale solo con --tabella");
        }
    }
    for (const Opzione soloTabella : {Opzione::csv, Opzione::virgola}) {
        if (opzioni.data(soloTabella)) {
            throw ErroreUsoSottocomando(std::string(NomeOpzione(soloTabella)) +
                                        " vale solo con --tabella");
        }
    }
    // Exactly two must be present: fewer leave the question open, and three leave nothing to find.
    // With --traffico 5 --linee 10 the sum is 2 and the blocking is sought; with --traffico 5
    // alone it is 1, and the message reports that count.
    const int dati = (traffico ? 1 : 0) + (linee ? 1 : 0) + (blocco ? 1 : 0);
    if (dati != 2) {
        throw ErroreUsoSottocomando(
            "servono due dei tre dati, ne sono stati dati " + std::to_string(dati) +
            ": il traffico (--traffico, o --arrivi con --durata-media) e --linee danno il "
            "blocco; il traffico e --blocco le linee; --linee e --blocco il traffico");
    }
    // With two of the three known to be present, a missing blocco means traffic and lines.
    // Otherwise blocco is one of the pair, and linee tells which the other is.
    if (!blocco) {
        return Domanda::blocco;
    }
    return linee ? Domanda::traffico : Domanda::linee;
}

std::string lineeTesto(double linee) {
    return ScriviValore(linee);
}

// A whole count of lines as a JSON integer, as the lines found are; a real N stays a float.
DocumentoJson lineeJson(double linee) {
    // 10.0 equals its floor and is written as 10, while 10.5 fails the test and stays as it is.
    // The cast presumes a value within the int64 range.
    return std::floor(linee) == linee ? DocumentoJson(static_cast<std::int64_t>(linee))
                                      : DocumentoJson(linee);
}

// B(N, A) and what it comes from, as a reader checks it.
void righeBlocco(const BloccoErlang& b, std::vector<std::string>& righe) {
    // The degenerate cases have no quotient to show. Zero lines give B = 1 whatever the traffic,
    // which is why linee alone picks the text.
    if (b.metodo == MetodoBlocco::esatto) {
        righe.emplace_back(b.linee == 0.0 ? "B\t= 1: senza linee ogni chiamata va persa"
                                          : "B\t= 0: senza traffico nessuna chiamata va persa");
        return;
    }
    // The labels follow the kind of N. For 10 lines the quotient is a Poisson probability over a
    // cumulative one; 10.5 is no possible count, so the same two quantities are written through
    // the Gamma function, which agrees with the Poisson form at whole N.
    const bool intero = std::floor(b.linee) == b.linee;
    const std::string termine = intero ? "P(X = N)" : "A^N e^-A / Gamma(N + 1)";
    const std::string cumulata = intero ? "P(X <= N)" : "Q(N + 1, A)";
    righe.emplace_back("X\t= arrivi di Poisson di media A");
    righe.emplace_back(termine + "\t" + UgualeProbabilita(b.termine));
    righe.emplace_back(cumulata + (intero ? "" : " = Gamma(N + 1, A) / Gamma(N + 1)") + "\t" +
                       UgualeProbabilita(b.cumulata));
    // Below the smallest normal double a value loses digits or becomes 0, and the quotient could
    // no longer be checked by hand. The logarithms still allow it, as ln B is the first minus the
    // second.
    if (SottoMinimoNormale(b.termine) || SottoMinimoNormale(b.cumulata)) {
        righe.emplace_back("ln " + termine + "\t= " + ScriviSignificative(b.logTermine));
        righe.emplace_back("ln " + cumulata + "\t= " + ScriviSignificative(b.logCumulata));
    }
    // Only these two methods add a line on how B was computed. For the others the quotient line
    // below explains the value by itself.
    switch (b.metodo) {
    case MetodoBlocco::ricorrenza:
        righe.emplace_back("Calcolo\t= ricorrenza B(n) = A B(n - 1) / (n + A B(n - 1)), da "
                           "B(0) = 1");
        break;
    case MetodoBlocco::frazioneContinua:
        righe.emplace_back("Calcolo\t= frazione continua di 1/B = Gamma(N + 1, A) e^A / A^N "
                           "(i due termini sono sotto il minimo double normale)");
        break;
    default:
        break;
    }
    righe.emplace_back("B = " + termine + " / " + cumulata + "\t" +
                       UgualeProbabilita(b.blocco, b.esatto));
}

// The two parts add up to A: of 5 Erlang at B = 0.1, 4.5 are carried and 0.5 lost. Both are taken
// ready from the result and not recomputed from the B printed above.
void righeTrafficoSmaltito(const BloccoErlang& b, std::vector<std::string>& righe) {
    righe.emplace_back("traffico smaltito = A(1 - B)\t= " + ScriviValore(b.smaltito) + " Erlang");
    righe.emplace_back("traffico perso = A B\t= " + ScriviValore(b.perso) + " Erlang");
}

// esatto travels with the value so that an exact 0 is not flagged as one too small for a normal
// double.
void jsonBlocco(const BloccoErlang& b, DocumentoJson& documento) {
    documento["blocco"] = b.blocco;
    SegnaSottoMinimoNormale(documento, {{b.blocco, b.esatto}});
}

// How a search on the lines or on the traffic shows its steps, and what each means.
FormaPassi formaPassi(const char* nome, bool intero) {
    return {.nome = nome, .intero = intero, .misura = "B"};
}

// Equality counts as met, in agreement with the condition that the searches print above their
// steps.
std::string verdetto(double blocco, double bloccoMassimo) {
    return blocco <= bloccoMassimo ? " <= B massimo" : " > B massimo";
}

// Dereferences offerto.erlang, so it may be called only when the traffic was given, as domandaDi
// ensures for this question. The steps must all be in passaggi before ApriRisposta receives them;
// what follows goes to risposta.righe.
RispostaSottocomando rispostaBlocco(const TrafficoOfferto& offerto, double linee) {
    const BloccoErlang b = CalcolaBloccoErlang(linee, *offerto.erlang);
    std::vector<std::string> passaggi = RigheTraffico(offerto);
    passaggi.emplace_back("N\t= " + lineeTesto(linee) + " linee");
    passaggi.emplace_back("");
    righeBlocco(b, passaggi);
    righeTrafficoSmaltito(b, passaggi);
    // A(1 - B) / N divides by N, so with 0 lines both the text line and the JSON field are left
    // out; the field is absent, not null.
    const bool conOccupazione = linee > 0.0;
    const double occupazione = b.occupazione;
    if (conOccupazione) {
        passaggi.emplace_back("occupazione = A(1 - B) / N\t= " + ScriviValore(occupazione));
    }

    DocumentoJson grandezze = JsonTraffico(offerto);
    grandezze["linee"] = lineeJson(linee);
    RispostaSottocomando risposta = ApriRisposta("erlang-b", std::move(grandezze), passaggi);
    risposta.righe.emplace_back("");
    risposta.righe.emplace_back("Blocco [%]: " + ScriviProbabilitaPercento(b.blocco, b.esatto));
    auto& documento = risposta.documento;
    documento["traffico"] = *offerto.erlang;
    documento["linee"] = lineeJson(linee);
    jsonBlocco(b, documento);
    documento["traffico_smaltito"] = b.smaltito;
    documento["traffico_perso"] = b.perso;
    if (conOccupazione) {
        documento["occupazione"] = occupazione;
    }
    return risposta;
}

// Finds the least whole N and then shows the two values that prove it: the blocking at N, within
// the limit, and the one at N - 1, beyond it. An empty search result becomes a conversion error.
RispostaSottocomando rispostaLinee(const TrafficoOfferto& offerto, double bloccoMassimo) {
    const auto trovate = CercaLineeErlangB(*offerto.erlang, bloccoMassimo);
    if (!trovate) {
        throw ErroreConversione("nessun numero di linee ha un blocco al piu' " +
                                ScriviEsatto(bloccoMassimo));
    }
    // The count found goes through the limit check under the name of --linee before any text is
    // built from it.
    RifiutaOltreMassimo(trovate->linee, "linee", NomeOpzione(Opzione::linee));
    std::vector<std::string> passaggi = RigheTraffico(offerto);
    passaggi.emplace_back("B massimo\t= " + ScriviEsatto(bloccoMassimo));
    passaggi.emplace_back("");
    passaggi.emplace_back("Ricerca del minimo N intero con B(N, A) <= B massimo:");
    const FormaPassi forma = formaPassi("N", true);
    // Every step is listed here, whereas rispostaTraffico passes its own through PassiAccorciati.
    for (const auto& passo : trovate->passi) {
        passaggi.emplace_back(
            RigaPasso(forma, passo.provato, passo.valore, verdetto(passo.valore, bloccoMassimo)));
    }
    passaggi.emplace_back("");
    const std::int64_t n = trovate->linee;
    passaggi.emplace_back("B(" + std::to_string(n) + ", A)\t" +
                          UgualeProbabilita(trovate->blocco.blocco, trovate->blocco.esatto) +
                          " <= B massimo");
    // N = 0 has no smaller count to compare with. For n = 8 the pair reads B(8, A) within the
    // limit and B(7, A) above it; as B falls when lines are added, that makes 8 the least.
    if (n > 0) {
        passaggi.emplace_back("B(" + std::to_string(n - 1) + ", A)\t" +
                              UgualeProbabilita(trovate->bloccoPrecedente) + " > B massimo");
    }

    DocumentoJson grandezze = JsonTraffico(offerto);
    grandezze["blocco_massimo"] = bloccoMassimo;
    RispostaSottocomando risposta = ApriRisposta("erlang-b", std::move(grandezze), passaggi);
    risposta.righe.emplace_back("Linee: " + std::to_string(n));
    auto& documento = risposta.documento;
    documento["traffico"] = *offerto.erlang;
    documento["linee"] = n;
    jsonBlocco(trovate->blocco, documento);
    return risposta;
}

// Here the traffic is the unknown, so offerto.erlang must not be read. A holding time may still
// have been given, and then the answer also states the arrivals.
RispostaSottocomando rispostaTraffico(const TrafficoOfferto& offerto, double linee,
                                      double bloccoMassimo) {
    const auto trovato = CercaTrafficoErlangB(linee, bloccoMassimo);
    if (!trovato) {
        throw ErroreConversione("--linee: con " + lineeTesto(linee) +
                                " linee ogni chiamata va persa (B = 1): nessun traffico ha un "
                                "blocco al piu' " +
                                ScriviEsatto(bloccoMassimo));
    }
    // The largest A is below the least positive double (the core rounds it to 0): no traffic
    // to show, and none to turn into arrivals.
    if (trovato->traffico == 0.0) {
        throw ErroreConversione("--linee: con " + lineeTesto(linee) +
                                " linee nessun traffico positivo ha un blocco al piu' " +
                                ScriviEsatto(bloccoMassimo) +
                                ": il massimo sta sotto il piu' piccolo double positivo "
                                "(4.9e-324 Erlang); servono piu' linee o un blocco massimo piu' "
                                "alto");
    }
    std::vector<std::string> passaggi = RigheTraffico(offerto);
    passaggi.emplace_back("N\t= " + lineeTesto(linee) + " linee");
    passaggi.emplace_back("B massimo\t= " + ScriviEsatto(bloccoMassimo));
    passaggi.emplace_back("");
    passaggi.emplace_back("Ricerca del massimo A con B(N, A) <= B massimo (stima per regula "
                          "falsi, poi i double vicini):");
    const FormaPassi forma = formaPassi("A", false);
    // The steps are gathered apart from passaggi because they alone are to be shortened, not the
    // inputs and heading above them.
    std::vector<std::string> passi;
    for (const auto& passo : trovato->passi) {
        passi.push_back(
            RigaPasso(forma, passo.provato, passo.valore, verdetto(passo.valore, bloccoMassimo)));
    }
    for (auto& riga : PassiAccorciati(passi)) {
        passaggi.emplace_back(std::move(riga));
    }
    passaggi.emplace_back("");
    // Shown with ScriviEsatto, while the closing line uses ScriviValore: the limit falls between
    // neighbouring doubles, so an A rounded upwards could already exceed the maximum blocking.
    passaggi.emplace_back("A massimo\t= " + ScriviEsatto(trovato->traffico) + " Erlang");
    passaggi.emplace_back("B(N, A)\t= " + ScriviEsatto(trovato->blocco.blocco) + " <= B massimo");
    DocumentoJson risultato = DocumentoJson::object();
    std::string ultima = "Traffico massimo: " + ScriviValore(trovato->traffico) + " Erlang";
    // Turning traffic into arrivals takes the holding time: 5 Erlang at 180 seconds a call are 5 *
    // 3600 / 180 = 100 arrivals an hour. Without it risultato stays an empty object and adds no
    // field to the document.
    if (offerto.durataSecondi) {
        const ArriviTrovati arrivi = ArriviDelTraffico(trovato->traffico, *offerto.durataSecondi);
        AggiungiArrivi(arrivi, passaggi, risultato);
        ultima += " (" + ScriviValore(arrivi.arriviOra) + " arrivi all'ora)";
    }

    DocumentoJson grandezze = JsonTraffico(offerto);
    grandezze["linee"] = lineeJson(linee);
    grandezze["blocco_massimo"] = bloccoMassimo;
    RispostaSottocomando risposta = ApriRisposta("erlang-b", std::move(grandezze), passaggi);
    risposta.righe.emplace_back(ultima);
    auto& documento = risposta.documento;
    documento["traffico"] = trovato->traffico;
    documento["linee"] = lineeJson(linee);
    jsonBlocco(trovato->blocco, documento);
    documento.update(risultato);
    return risposta;
}

// The table's rows and columns, as given or by default.
struct FormaTabella {
    // Both ends are included, so the defaults make 50 rows which, at 5 levels, hold 250 values.
    std::int64_t da = 1;
    std::int64_t a = 50;
    std::vector<double> blocchi{0.001, 0.005, 0.01, 0.02, 0.05};
};

// --linee-da and --linee-a: whole, from 1 line, as the table starts there.
std::int64_t lineeTabella(std::string_view testo, Opzione opzione) {
    const std::string_view nome = NomeOpzione(opzione);
    const double valore = LeggiNumero(testo, nome);
    if (valore == 0.0) {
        throw ErroreConversione(std::string(nome) +
                                ": con 0 linee ogni chiamata va persa e nessun traffico e' "
                                "smaltito; la tabella parte da 1 linea");
    }
    // Written as a negated conjunction so that a NaN, which fails every comparison, is refused as
    // well. A value such as 10.5 differs from its floor and is refused too, which leaves only
    // whole numbers for the cast.
    if (!(valore >= 1.0 && valore <= massimoErlang && valore == std::floor(valore))) {
        throw ErroreConversione(Citato(nome, testo) +
                                " non e' ammesso: serve un numero intero di linee da 1 a " +
                                ScriviSignificative(massimoErlang));
    }
    return static_cast<std::int64_t>(valore);
}

FormaTabella formaTabella(const OpzioniSottocomando& opzioni) {
    // A table is to be read: 5000 values fill many screens, and near 1e7 lines they take a
    // fraction of a second.
    constexpr std::int64_t celleMassime = 5'000;
    FormaTabella forma;
    if (const auto& da = opzioni.valore(Opzione::lineeDa)) {
        forma.da = lineeTabella(*da, Opzione::lineeDa);
    }
    if (const auto& a = opzioni.valore(Opzione::lineeA)) {
        forma.a = lineeTabella(*a, Opzione::lineeA);
    } else {
        // Without --linee-a the default end gives way to a later start: --linee-da 80 alone gives
        // max(50, 80) = 80, a table of one row, while --linee-da 10 keeps the end at 50.
        forma.a = std::max(forma.a, forma.da);
    }
    // This can happen only when both ends were typed: an end alone is at least the default start
    // of 1, and a start alone was settled just above.
    if (forma.a < forma.da) {
        throw ErroreConversione("--linee-a (" + std::to_string(forma.a) +
                                ") deve essere almeno --linee-da (" + std::to_string(forma.da) +
                                ")");
    }
    if (const auto& blocchi = opzioni.valore(Opzione::blocchi)) {
        forma.blocchi = LeggiBlocchi(*blocchi);
    }
    const std::int64_t righe = forma.a - forma.da + 1;
    const auto livelli = static_cast<std::int64_t>(forma.blocchi.size());
    // Dividing the limit avoids a product and gives the same verdict: at 3 levels 5000 / 3 is
    // 1666, so 1666 rows (4998 values) pass and 1667 (5001) do not. It needs at least one level in
    // the list.
    if (righe > celleMassime / livelli) {
        throw ErroreConversione("la tabella avrebbe " + std::to_string(righe) + " righe per " +
                                std::to_string(livelli) + " livelli: al massimo " +
                                std::to_string(celleMassime) + " valori (righe per livelli)");
    }
    return forma;
}

// The answer's JSON without its rows, "righe" last and empty, for the writer to fill.
DocumentoJson testaJson(const FormaTabella& forma) {
    DocumentoJson testa =
        DocumentoSottocomando("erlang-b", {{"linee_da", forma.da}, {"linee_a", forma.a}}, {});
    testa["blocchi"] = forma.blocchi;
    testa["righe"] = DocumentoJson::array();
    return testa;
}

RispostaSottocomando rispostaTabella(const OpzioniSottocomando& opzioni) {
    const FormaTabella forma = formaTabella(opzioni);
    // A column a level, each cell found from its neighbour's answer.
    std::vector<std::vector<double>> colonne;
    // With 0 lines no traffic would meet a level below 1, so the dereference counts on da being at
    // least 1, as the default and lineeTabella ensure.
    for (const double b : forma.blocchi) {
        colonne.push_back(*ColonnaTrafficoErlangB(forma.da, forma.a, b));
    }
    // Shared ownership keeps the writer alive inside the closure once this function has returned,
    // and lets the closure be copied, which a unique_ptr would not.
    std::shared_ptr<ScrittoreTabellaErlangB> scrittore;
    if (opzioni.data(Opzione::json)) {
        scrittore = std::make_shared<ScrittoreTabellaErlangBJson>(testaJson(forma));
    } else if (opzioni.data(Opzione::csv)) {
        scrittore = std::make_shared<ScrittoreTabellaErlangBCsv>(forma.blocchi,
                                                                 opzioni.data(Opzione::virgola));
    } else {
        // This writer is handed all the values ahead of the rows, so it must be built before the
        // closure below moves colonne away.
        scrittore = std::make_shared<ScrittoreTabellaErlangBTesto>(forma.blocchi, colonne, forma.a);
    }
    RispostaSottocomando risposta;
    // Captures by value all that it uses, because it runs after the locals here are gone. Only
    // scrivi is set on this answer; no lines or document are filled in.
    risposta.scrivi = [scrittore, colonne = std::move(colonne),
                       da = forma.da](std::ostream& uscita) {
        scrittore->apri(uscita);
        RigaTabellaErlangB riga;
        const std::size_t righe = colonne.front().size();
        // A failed stream ends the loop early instead of formatting the remaining rows for
        // nothing. With da = 10, index 3 is the row for 13 lines.
        for (std::size_t i = 0; i < righe && uscita; ++i) {
            riga.linee = da + static_cast<std::int64_t>(i);
            riga.traffici.clear();
            // Turns columns into a row: entry i of each level, in the order of forma.blocchi,
            // which is also the order given to the writers.
            for (const auto& colonna : colonne) {
                riga.traffici.push_back(colonna[i]);
            }
            scrittore->scriviRiga(uscita, riga);
        }
        scrittore->chiudi(uscita);
    };
    return risposta;
}

} // namespace

RispostaSottocomando ComandoErlangB(const OpzioniSottocomando& opzioni) {
    const Domanda domanda = domandaDi(opzioni);
    // Must come before the traffic is read, as a table request has none.
    if (domanda == Domanda::tabella) {
        return rispostaTabella(opzioni);
    }
    const TrafficoOfferto offerto = LeggiTrafficoOfferto(opzioni);
    // The dereferences below rest on domandaDi: each question is returned only when the options
    // that its case reads are present.
    switch (domanda) {
    case Domanda::blocco:
        return rispostaBlocco(offerto, LeggiLinee(*opzioni.valore(Opzione::linee)));
    case Domanda::linee:
        return rispostaLinee(
            offerto, LeggiBlocco(*opzioni.valore(Opzione::blocco), NomeOpzione(Opzione::blocco)));
    default:
        return rispostaTraffico(
            offerto, LeggiLinee(*opzioni.valore(Opzione::linee)),
            LeggiBlocco(*opzioni.valore(Opzione::blocco), NomeOpzione(Opzione::blocco)));
    }
}

} // namespace vantrelo
