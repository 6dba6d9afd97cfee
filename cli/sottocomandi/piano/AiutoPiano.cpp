/*
 * Holds the Italian help text of the piano subcommand as three compile-time pieces and joins them
 * at run time into one string. The first piece explains the input, the targets and the answer's
 * columns with a worked example, the second the output forms, the third the exit statuses. The
 * text restates rules that ComandoPiano and TabellaPiano carry out in code, and nothing ties the
 * two together: an option check, a column name or a total changed there has to be changed here by
 * hand. The usage line is kept apart, as usoPiano in the header.
 */
#include "sottocomandi/piano/AiutoPiano.h"

namespace vantrelo {
namespace {

constexpr std::string_view aiutoPiano = R"(
Il piano del personale di una giornata (o di piu') di intervalli, dalla previsione in CSV
che esporta il foglio di calcolo o lo strumento del planner. Per ogni intervallo il traffico
A = chiamate * durata media / durata dell'intervallo, esatto, e la domanda di erlang-c (o,
con una pazienza, di erlang-a): il minimo numero di operatori che raggiunge l'obiettivo; poi
i totali. FILE e' il file della
previsione, o - per lo standard input.

Il file: una riga di intestazione con i nomi delle colonne (le maiuscole e gli spazi intorno
non contano), poi una riga per intervallo.
  inizio         l'inizio dell'intervallo: HH:MM o HH:MM:SS per un giorno solo, oppure
                 AAAA-MM-GG HH:MM, AAAA-MM-GGTHH:MM o GG/MM/AAAA HH:MM per piu' giorni;
                 gli inizi crescono riga dopo riga (un giorno scritto HH:MM non passa la
                 mezzanotte, un'ora ripetuta al ritorno dell'ora solare non e' ammessa)
  chiamate       le chiamate previste nell'intervallo, un numero da 0 in su, anche
                 frazionario
  durata_media   la durata media di una chiamata (AHT), con l'unita' nel nome della
                 colonna (durata_media_s, durata_media_min, durata_media_h) o in ogni
                 valore (180s), mai senza e mai in entrambi; una cella vuota prende
                 --durata-media
  pazienza       la pazienza media di chi attende, scritta come durata_media
                 (pazienza_s, o 60s in ogni valore): il modello diventa Erlang A; in
                 ogni riga, o in alcune e --pazienza per le altre
  le altre colonne non sono lette. Il separatore e' la virgola, il punto e virgola o la
  tabulazione, quello della riga di intestazione; con il punto e virgola o la tabulazione i
  numeri possono avere la virgola decimale (12,5). UTF-8 con o senza BOM, righe CRLF o LF,
  campi fra virgolette come in RFC 4180; le righe vuote non contano. Al massimo 1000000
  intervalli.

L'obiettivo e le opzioni, come in erlang-c:
  --livello P/T            P % delle chiamate con risposta entro T secondi (80/20)
  --asa T                  l'attesa media al piu' T, una DURATA; con --soglia T anche il
                           livello di servizio entro T
  --occupazione-max X      l'occupazione massima, in (0, 1]: 0.85 o 85%
  --riduzione S            la riduzione (pause, formazione, assenze), in [0, 1): gli
                           operatori in turno M sono il minimo intero con M(1 - S) >= N
  --durata-media DURATA    la durata media delle righe che non hanno la loro
  --intervallo DURATA      quanto dura un intervallo (15min, 30min, 1h); senza, la distanza
                           minima fra due inizi, e un file di una riga sola la vuole. Le ore
                           chiuse (un inizio piu' lontano) sono ammesse, un intervallo che
                           finirebbe dopo l'inizio del successivo no
  DURATA                   un numero con la sua unita': 180s, 3min o 0.05h

Chi riaggancia: con --pazienza DURATA, o la colonna pazienza, il modello e' Erlang A, e
ogni intervallo e' chiesto come erlang-a --arrivi (chiamate * 60 / minuti) --durata-media
AHT --pazienza P. Gli obiettivi sono quelli di erlang-a, anche insieme (valgono tutti):
  --pazienza DURATA        la pazienza media, per le righe senza la loro (60s)
  --livello P/T, --asa T, --occupazione-max X   come sopra
  --abbandono-max X        al piu' la frazione X delle chiamate riaggancia: 0.05 o 5%
  --livello-su offerte|risposte
                           su quali chiamate si misura --livello (offerte, il
                           predefinito, o solo quelle con risposta)
--asa e --livello-su risposte vogliono anche --abbandono-max: altrimenti li si raggiunge
lasciando riagganciare chi attende. Ogni intervallo ha anche abbandono, e i totali
l'abbandono pesato sulle chiamate (il livello di servizio, con --livello-su risposte, e'
pesato sulle chiamate con risposta).
Un intervallo senza chiamate ha 0 operatori, e livello di servizio, ASA e occupazione
vuoti; uno con chiamate ne ha almeno 1, e la risposta di erlang-c --traffico A.

Le colonne della risposta: inizio (come e' scritto nel file), chiamate, traffico,
operatori, operatori_in_turno (con --riduzione), livello_servizio (con --livello, o --asa
con --soglia), asa_secondi, occupazione, abbandono (con Erlang A).
I totali:
  chiamate                 la somma delle chiamate previste
  ore_operatore            la somma di operatori * durata dell'intervallo, in ore: il
                           lavoro che la giornata chiede
  ore_in_turno             lo stesso per gli operatori in turno (--riduzione)
  livello_servizio         il livello di servizio della giornata: la media di quelli degli
                           intervalli, pesata sulle loro chiamate
  asa_secondi              l'attesa media della giornata, pesata sulle chiamate con risposta
  abbandono                con Erlang A, la frazione delle chiamate che riaggancia, pesata
                           sulle chiamate
  picco_operatori, picco_inizio
                           il massimo di operatori in un intervallo (non quelli in turno)
                           e il primo intervallo che li vuole
Con le date, "giorni" da' gli stessi totali per ogni giorno. Ogni somma e' esatta e
arrotondata una volta sola.

Esempio: una mattina di intervalli di 30 minuti, come la esporta un foglio di calcolo
italiano (mattina.csv):
  inizio;chiamate;durata_media_s
  08:00;20;180
  08:30;45;180
  09:00;80;200
  09:30;110;200
  10:00;125;210
  10:30;95;200
$ vantrelo-calc piano --livello 80/20 --riduzione 30% mattina.csv
  (i passaggi, poi)
  inizio  chiamate     traffico  operatori  operatori_in_turno  livello_servizio  ...
   08:00        20            2          4                   6      0.8607413212  ...
   ...
   10:00       125  14.58333333         19                  28      0.8681330777  ...
   10:30        95  10.55555556         14                  20      0.8300690443  ...
  Totali:
  chiamate                                   = 475
  ore operatore = somma di operatori * intervallo = 36 h
  ore in turno                               = 52.5 h
  livello di servizio, pesato sulle chiamate = 0.8426312242
  ASA, pesata sulle chiamate con risposta    = 12.95447972 s
  picco                                      = 19 operatori, dalle 10:00 (riga 6)
Alle 10:00, 125 chiamate di 210 s in 30 minuti sono A = 14.58 Erlang: 19 operatori ne
rispondono l'86.8 % entro 20 secondi, e con il 30 % di riduzione ne vanno messi 28 in
turno. Le 36 ore operatore sono il lavoro al telefono della mattina (52.5 in turno); il suo
livello di servizio, 84.3 %, e' quello degli intervalli pesato sulle chiamate.
Altri esempi: vantrelo-calc piano --asa 20s --csv --virgola mattina.csv > piano.csv
              vantrelo-calc piano --livello 80/20 --grafico piano.svg --json mattina.csv
              vantrelo-calc piano --livello 90/15 --intervallo 15min --durata-media 3min -
)";

// The forms follow the branches of ComandoPiano: CSV comes from CsvPiano, which writes a heading
// and the interval rows but no totals; JSON comes from TestoJsonPiano, with giorni present only
// when the forecast carries dates; plain text is the steps, the aligned table and the totals. The
// answer goes to -o and the picture to --grafico, which is why a -o name ending in .svg is refused
// as misuse. Inside a raw literal quotes stand as typed, but a closing parenthesis directly
// followed by a quote would end the text.
constexpr std::string_view formePiano = R"(
Forme:
  (predefinita)            i passaggi, la tabella a colonne allineate, poi i totali
  --csv                    una riga CSV per intervallo con la riga di intestazione, senza
                           la riga dei totali, perche' il foglio di calcolo li sommi; con
                           --virgola il punto e virgola e la virgola decimale
  --json                   un solo oggetto: "esito", "sottocomando", "grandezze",
                           "passaggi", poi "modello" ("erlang-c" o "erlang-a"), "intervallo_minuti",
                           "intervalli" (un oggetto per intervallo, con le colonne qui
                           sopra; null dove non c'e' valore) e "totali" (e "giorni")
  --grafico FILE.svg       accanto alla risposta, il grafico in SVG: gli operatori di ogni
                           intervallo (e quelli in turno) a barre, le chiamate previste su
                           un secondo asse
  --terminale              lo stesso grafico a blocchi, dopo i totali, nella larghezza del
                           terminale; con --json le sue righe in "terminale"
  -o FILE                  la risposta (testo, CSV o JSON) in FILE invece che su stdout:
                           scritta in un file temporaneo della stessa cartella e rinominata
                           solo quando e' completa, cosi' un errore lascia FILE com'era
  -h, --help               mostra questo aiuto
)";

// The two failing statuses mirror two exception types thrown by ComandoPiano. Cases listed under
// 2, such as --virgola without --csv or more than one FILE, raise ErroreUsoSottocomando; cases
// listed under 1, such as a patience of 0 or a target that no number of operators reaches, raise
// ErroreConversione. A check moved from one type to the other therefore needs its entry moved here
// as well. When a command line has several faults, the first check to fail decides which one is
// told.
constexpr std::string_view statiPiano = R"(
Stato di uscita:
  0  risposta data, o aiuto
  1  un file che non si legge (non esiste, e' una cartella, permesso negato), o un difetto
     del file, detto con la riga e la colonna: una colonna inizio o chiamate che manca, un
     valore che non e' un numero, negativo, NaN o infinito, un'ora che non c'e' (25:00),
     un inizio che si ripete o torna indietro, una cella che manca, una durata senza
     unita', un file vuoto, di sola intestazione, non UTF-8 o con un byte NUL, piu' di
     1000000 intervalli, intervalli che si sovrappongono; un valore non ammesso di
     un'opzione, una pazienza di 0 o una pazienza solo in alcune righe senza --pazienza, un
     obiettivo che nessun numero di operatori raggiunge, un file che -o non puo' scrivere
  2  uso sbagliato: opzione sconosciuta o ripetuta, nessun FILE o piu' di uno, nessun
     obiettivo o due (con Erlang C), --soglia con --livello, --csv con --json, --virgola
     senza --csv, -o con un file .svg; --abbandono-max o --livello-su senza una pazienza,
     --asa o --livello-su risposte senza --abbandono-max, --livello-su senza --livello o
     con una parola che non e' offerte o risposte
Con --json anche un errore e' un solo oggetto su stdout:
  {"esito":"errore","sottocomando":"piano","errore":{"tipo":"uso"|"valore"|"file","messaggio":"..."}}
)";

} // namespace

// Each piece opens with the line break after the raw literal's opening parenthesis and ends with
// one before its close. Plain joining therefore gives one blank line between the sections and one
// at the very top, with no separator added here. A piece that lost its leading line break would
// run straight on under the section before it.
std::string AiutoPiano() {
    // The + operator does not join two string_views, so the pieces become std::string first. The
    // caller gets a string of its own, built anew on each call.
    return std::string(aiutoPiano) + std::string(formePiano) + std::string(statiPiano);
}

} // namespace vantrelo
