"""The naming check of scripts/nomi, which says what it does; run by it, not by hand.

    python3 scripts/lib/nomi.py PROGETTO LAVORO CACHE LAVORI CARTELLA...

Each build's compile commands are rewritten into LAVORO for clang, and every C++ source of the
project that a build compiles goes through clang-tidy once, in the first build that compiles it.
A file that came out clean is remembered in CACHE under the hash of all that clang-tidy reads:
the file as preprocessed with its own flags (every header's text in it), those flags, the
configuration and clang-tidy's version. The same hash later means the same run, so it is not
repeated; anything changed is a new hash. Paths inside the project are hashed relative to it,
so that a clone in another folder finds what this one checked.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys

CONTROLLO = "-*,readability-identifier-naming"
# The flags are g++'s: clang would warn about the warning options it lacks.
AGGIUNTI = ["-Wno-unknown-warning-option"]


def esegui(argomenti, **opzioni):
    return subprocess.run(argomenti, capture_output=True, **opzioni)


def intestazioni_mingw(compilatore):
    """MinGW's g++ searches its own C++ headers, which clang 14 does not find by itself (it does
    not read Debian's 12-posix folder), then GCC's intrinsics, which are clang's own here, then
    MinGW's C headers; and never the host's /usr/include."""
    uscita = esegui([compilatore, "-xc++", "-E", "-v", os.devnull], text=True,
                    check=True).stderr.splitlines()
    inizio = uscita.index("#include <...> search starts here:") + 1
    cartelle = [os.path.normpath(c.strip())
                for c in uscita[inizio:uscita.index("End of search list.")]]
    risorse = esegui(["clang", "-print-resource-dir"], text=True, check=True).stdout.strip()
    cxx = [c for c in cartelle if "/c++" in c]
    c = [c for c in cartelle if c.endswith("-mingw32/include")]
    argomenti = ["--target=x86_64-w64-mingw32", "-nostdinc"]
    for cartella in cxx + [os.path.join(risorse, "include")] + c:
        argomenti += ["-isystem", cartella]
    return argomenti


def voci_da_controllare(progetto, lavoro, cartelle):
    """(folder, file, entry) for each file, its entry rewritten into LAVORO/folder."""
    visti = set()
    voci = []
    mingw = None
    for cartella in cartelle:
        riscritte = []
        with open(os.path.join(cartella, "compile_commands.json")) as base:
            elenco = json.load(base)
        for voce in elenco:
            file = os.path.normpath(os.path.join(voce["directory"], voce["file"]))
            relativo = os.path.relpath(file, progetto)
            # Only the project's own sources, not what a build generates in its folder (moc,
            # rcc, a precompiled header's source).
            if (relativo.startswith(("..", "build")) or relativo in visti
                    or not relativo.endswith((".cpp", ".cc", ".cxx"))):
                continue
            visti.add(relativo)
            argomenti = shlex.split(voce["command"])
            # g++'s precompiled header is unreadable to clang: the same headers, included from
            # a copy of the text it was made from, with no .gch beside it.
            for i, a in enumerate(argomenti[:-1]):
                if a == "-include" and os.path.exists(argomenti[i + 1] + ".gch"):
                    copia = os.path.join(lavoro, "pch", f"{len(voci)}.hxx")
                    os.makedirs(os.path.dirname(copia), exist_ok=True)
                    shutil.copy(argomenti[i + 1], copia)
                    argomenti[i + 1] = copia
            if cartella == "build-windows":
                mingw = mingw or intestazioni_mingw(argomenti[0])
                argomenti[1:1] = mingw
            riscritta = dict(voce, command=shlex.join(argomenti))
            riscritte.append(riscritta)
            voci.append((cartella, relativo, riscritta))
        os.makedirs(os.path.join(lavoro, cartella))
        with open(os.path.join(lavoro, cartella, "compile_commands.json"), "w") as uscita:
            json.dump(riscritte, uscita)
    return voci


def configurazioni(progetto, relativo):
    """The .clang-tidy files clang-tidy reads for a file: from its folder up to the project's."""
    testi = []
    cartella = os.path.dirname(os.path.join(progetto, relativo))
    while True:
        percorso = os.path.join(cartella, ".clang-tidy")
        if os.path.exists(percorso):
            with open(percorso, "rb") as f:
                testi.append(percorso.encode() + b"\0" + f.read())
        if cartella == progetto or len(cartella) <= len(progetto):
            return testi
        cartella = os.path.dirname(cartella)


def impronta(progetto, lavoro, relativo, voce, comune):
    """The hash of clang-tidy's whole input for the file, or None if clang cannot preprocess it
    (clang-tidy then runs, and says why)."""
    argomenti = shlex.split(voce["command"])[1:]
    # As the compiler was asked, without the object it writes; clang-tidy defines this macro.
    senza_uscita = []
    salta = False
    for a in argomenti:
        if salta:
            salta = False
        elif a == "-o":
            salta = True
        elif a != "-c":
            senza_uscita.append(a)
    preprocessato = esegui(["clang++", *AGGIUNTI, "-D__clang_analyzer__", "-E", *senza_uscita],
                           cwd=voce["directory"])
    if preprocessato.returncode != 0:
        return None
    h = hashlib.sha256(comune)
    for parte in [" ".join(senza_uscita).encode(), *configurazioni(progetto, relativo),
                  preprocessato.stdout]:
        # The work folder, where the precompiled headers' texts are copied, is new each time.
        parte = parte.replace(lavoro.encode() + b"/", b"@lavoro/")
        h.update(parte.replace(progetto.encode() + b"/", b"@/"))
        h.update(b"\0")
    return h.hexdigest()


def main():
    progetto, lavoro, cache, lavori, *cartelle = sys.argv[1:]
    voci = voci_da_controllare(progetto, lavoro, cartelle)
    radici = sorted({relativo.split("/")[0] for _, relativo, _ in voci})
    # The headers of the folders whose sources are checked, as an extended regular expression.
    speciali = set("[]\\.*^$?+(){}|")
    filtro = "^" + "".join("\\" + c if c in speciali else c for c in progetto)
    filtro += "/(" + "|".join(radici) + ")/"
    versione = esegui(["clang-tidy", "--version"], check=True).stdout
    comune = b"\0".join([versione, CONTROLLO.encode(), "|".join(radici).encode(),
                         " ".join(AGGIUNTI).encode()])
    os.makedirs(cache, exist_ok=True)

    def controlla(cartella, relativo, voce):
        chiave = impronta(progetto, lavoro, relativo, voce, comune)
        ricordo = os.path.join(cache, chiave) if chiave else None
        if ricordo and os.path.exists(ricordo):
            os.utime(ricordo)
            return relativo, "", 0, True
        esito = subprocess.run(["clang-tidy", "-p", os.path.join(lavoro, cartella), "--quiet",
                                f"--checks={CONTROLLO}", f"--header-filter={filtro}",
                                *[f"--extra-arg={a}" for a in AGGIUNTI], relativo],
                               cwd=progetto, text=True, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
        rilievi = [r for r in esito.stdout.splitlines()
                   if r.endswith("[readability-identifier-naming]")]
        if ricordo and esito.returncode == 0 and not rilievi:
            open(ricordo, "w").close()
        return relativo, esito.stdout, esito.returncode, False

    print(f"== nomi: readability-identifier-naming su {len(voci)} file C++ ({lavori} alla volta)",
          flush=True)
    with concurrent.futures.ThreadPoolExecutor(int(lavori)) as gruppo:
        esiti = list(gruppo.map(lambda v: controlla(*v), voci))

    # A header's finding comes once for each file that includes it.
    rilievi = sorted({r.replace(progetto + "/", "", 1) for _, testo, _, _ in esiti
                      for r in testo.splitlines() if r.endswith("[readability-identifier-naming]")})
    for r in rilievi:
        print(r)
    # clang-tidy fails only where clang could not compile the file: its names went unchecked.
    letti_male = [(f, t) for f, t, stato, _ in esiti if stato != 0]
    for file, testo in letti_male:
        print(f"-- clang-tidy non ha letto {file}:")
        print("\n".join([r for r in testo.splitlines() if "error:" in r][:5]))
    ricordati = sum(1 for *_, ricordato in esiti if ricordato)
    print(f"-- nomi: {len(rilievi)} rilievi, {len(letti_male)} file non letti; "
          f"{ricordati} file uguali a un controllo già passato, dalla cache")
    return 0 if not rilievi and not letti_male else 1


if __name__ == "__main__":
    sys.exit(main())
