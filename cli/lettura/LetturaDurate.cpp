#include "lettura/LetturaDurate.h"

#include "comune/Errori.h"
#include "lettura/LetturaNumero.h"
#include "lettura/LetturaPienaPrecisione.h"
#include "lettura/Opzioni.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace vantrelo {
namespace {

constexpr std::string_view unitaAmmesse = "con la sua unita': 180s, 3min o 0.05h";

// The unit's name and its seconds; "min" before "s" is not needed, as units are matched whole.
constexpr std::array<std::pair<std::string_view, double>, 3> unita{{
    {"s", 1.0},
    {"min", 60.0},
    {"h", 3600.0},
}};

bool cifraOPunto(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

double secondiNonNegativi(std::string_view numero, std::string_view testo, std::string_view nome,
                          double fattore) {
    double letto = 0.0;
    try {
        letto = LeggiNumero(numero, nome);
    } catch (const ErroreConversione& errore) {
        // The message quotes the number alone: quote what was typed. (A message is a C string:
        // a text holding a NUL would have cut it short of the quote.)
        const std::string messaggio = errore.what();
        const std::string quoto = Citato(nome, numero);
        throw ErroreConversione(Citato(nome, testo) + (messaggio.starts_with(quoto)
                                                           ? messaggio.substr(quoto.size())
                                                           : " non e' un numero"));
    }
    const double secondi = letto * fattore;
    if (secondi < 0.0) {
        throw ErroreConversione(Citato(nome, testo) +
                                " non e' ammesso: una durata e' positiva o zero");
    }
    if (!(secondi <= durataMassimaSecondi)) {
        throw ErroreConversione(Citato(nome, testo) + " non e' ammesso: al massimo " +
                                ScriviSignificative(durataMassimaSecondi) + " secondi");
    }
    return secondi + 0.0; // -0 becomes 0
}

// The text's number and its unit's name: "8.3min" is "8.3" and "min".
std::pair<std::string_view, std::string_view> numeroEUnita(std::string_view testo) {
    std::size_t fine = testo.size();
    while (fine > 0 && !cifraOPunto(testo[fine - 1])) {
        --fine;
    }
    return {testo.substr(0, fine), testo.substr(fine)};
}

} // namespace

double LeggiDurata(std::string_view testo, std::string_view nome) {
    const auto [numero, nomeUnita] = numeroEUnita(testo);
    if (nomeUnita.empty()) {
        // The number may be fine, but its meaning is not: say which units there are.
        throw ErroreConversione(Citato(nome, testo) + " non dice l'unita': una durata si scrive " +
                                std::string(unitaAmmesse));
    }
    for (const auto& [simbolo, secondi] : unita) {
        if (nomeUnita == simbolo) {
            if (numero.empty()) {
                break;
            }
            return secondiNonNegativi(numero, testo, nome, secondi);
        }
    }
    throw ErroreConversione(Citato(nome, testo) + " non e' una durata: si scrive " +
                            std::string(unitaAmmesse));
}

DurataScritta ScomponiDurata(std::string_view testo) {
    const auto [numero, nomeUnita] = numeroEUnita(testo);
    DurataScritta scritta{.numero = numero};
    for (const auto& [simbolo, secondi] : unita) {
        if (nomeUnita == simbolo) {
            scritta.secondiUnita = secondi;
        }
    }
    return scritta;
}

ObiettivoLivello LeggiLivelloServizio(std::string_view testo) {
    const auto barra = testo.find('/');
    if (barra == std::string_view::npos) {
        throw ErroreConversione(Citato(NomeOpzione(Opzione::livello), testo) +
                                " non e' un livello di servizio: si scrive P/T, per esempio "
                                "80/20 (l'80 % delle chiamate con risposta entro 20 secondi)");
    }
    const std::string_view percento = testo.substr(0, barra);
    const std::string_view soglia = testo.substr(barra + 1);
    ObiettivoLivello livello;
    // P is a percentage by the convention, with or without its sign; read by moving the point,
    // after the shared reader has said what is wrong with the digits as typed.
    const std::string_view cifre =
        percento.ends_with('%') ? percento.substr(0, percento.size() - 1) : percento;
    LeggiNumero(cifre, "--livello P");
    livello.frazione = LeggiPienaPrecisioneOPercento(std::string(cifre) + "%", "--livello P");
    if (!(livello.frazione > 0.0 && livello.frazione < 1.0)) {
        throw ErroreConversione(Citato("--livello P", percento) +
                                " non e' ammesso: serve una percentuale maggiore di 0 e minore "
                                "di 100");
    }
    if (const auto cifreFinali = soglia.find_last_of("0123456789.");
        cifreFinali != std::string_view::npos && std::ranges::any_of(unita, [&](const auto& u) {
            return soglia.substr(cifreFinali + 1) == u.first;
        })) {
        // 80/20 is the convention: 20 seconds, with no unit to write.
        throw ErroreConversione(Citato("--livello T", soglia) +
                                " non e' ammesso: T e' in secondi, senza unita' (80/20: l'80 % "
                                "delle chiamate con risposta entro 20 secondi)");
    }
    livello.secondi = LeggiNumero(soglia, "--livello T");
    if (livello.secondi < 0.0 || !(livello.secondi <= durataMassimaSecondi)) {
        throw ErroreConversione(Citato("--livello T", soglia) +
                                " non e' ammesso: servono i secondi, da 0 a " +
                                ScriviSignificative(durataMassimaSecondi));
    }
    livello.secondi += 0.0; // -0 becomes 0
    return livello;
}

} // namespace vantrelo
