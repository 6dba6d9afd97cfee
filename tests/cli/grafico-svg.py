#!/usr/bin/env python3
"""The SVG chart of vantrelo-calc: well-formed (xmllint), rendered (rsvg-convert), and in the
rendered picture the event's bars are red, the others grey, on a white background. Nothing is
cut at the edges: every text's estimated extent lies inside the picture, ticks' labels do not
run into each other, and the rendered picture's border is background only.
Uso: grafico-svg.py VANTRELO-CALC CARTELLA; exit 77 (skipped) without xmllint or rsvg-convert."""
import json
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

ROSSO = (0xB5, 0x17, 0x16)
GRIGIO = (0x9F, 0x9F, 0x9F)
SVG = "{http://www.w3.org/2000/svg}"


def pixel_png(percorso):
    """The rows of an 8-bit RGB or RGBA, non-interlaced PNG, as rsvg-convert writes it, and
    the bytes of a pixel (an opaque picture is written without alpha)."""
    dati = Path(percorso).read_bytes()
    assert dati[:8] == b"\x89PNG\r\n\x1a\n"
    i, idat = 8, b""
    while i < len(dati):
        lunghezza, tipo = struct.unpack(">I4s", dati[i:i + 8])
        corpo = dati[i + 8:i + 8 + lunghezza]
        if tipo == b"IHDR":
            larghezza, altezza, bit, colore, _, _, interlacciato = struct.unpack(">IIBBBBB", corpo)
            assert bit == 8 and colore in (2, 6) and interlacciato == 0, (bit, colore)
            canali = 4 if colore == 6 else 3
        elif tipo == b"IDAT":
            idat += corpo
        i += 12 + lunghezza
    grezzi, passo, righe, precedente = zlib.decompress(idat), larghezza * canali, [], None
    for y in range(altezza):
        filtro = grezzi[y * (passo + 1)]
        riga = bytearray(grezzi[y * (passo + 1) + 1:(y + 1) * (passo + 1)])
        sopra = precedente or bytearray(passo)
        for x in range(passo):
            a = riga[x - canali] if x >= canali else 0
            b, c = sopra[x], (sopra[x - canali] if x >= canali else 0)
            if filtro == 1:
                riga[x] = (riga[x] + a) & 0xFF
            elif filtro == 2:
                riga[x] = (riga[x] + b) & 0xFF
            elif filtro == 3:
                riga[x] = (riga[x] + (a + b) // 2) & 0xFF
            elif filtro == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                riga[x] = (riga[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        righe.append(riga)
        precedente = riga
    return righe, canali


def colore(immagine, x, y):
    righe, canali = immagine
    r = righe[int(y)]
    return tuple(r[int(x) * canali:int(x) * canali + canali])


def vicino(c, atteso):
    return all(abs(a - b) <= 8 for a, b in zip(c[:3], atteso)) and c[3:] in ((), (255,))


# DejaVu Sans averages under these widths a character, in units of the font size, over the
# texts of a chart (digits 0.64, lower case less, spaces 0.32); bold is wider.
LARGHEZZA_MEDIA = 0.62
LARGHEZZA_MEDIA_GRASSETTO = 0.69


def estensione(testo, radice):
    """The box (x0, y0, x1, y1) a text element takes, from its anchor and font size."""
    contenuto = "".join(testo.itertext())
    corpo = float(testo.get("font-size") or radice.get("font-size") or 16)
    fattore = LARGHEZZA_MEDIA_GRASSETTO if testo.get("font-weight") == "bold" else LARGHEZZA_MEDIA
    larghezza = len(contenuto) * corpo * fattore
    ancora = testo.get("text-anchor", "start")
    sposta = {"start": 0, "middle": -larghezza / 2, "end": -larghezza}[ancora]
    trasforma = testo.get("transform")
    if trasforma:
        # Only translate(x y) rotate(-90), as the y axis's title is written.
        tx, ty = map(float, re.match(r"translate\(([-\d.]+) ([-\d.]+)\) rotate\(-90\)$",
                                     trasforma).groups())
        return (tx - corpo * 0.8, ty - sposta - larghezza, tx + corpo * 0.3, ty - sposta)
    x, y = float(testo.get("x")), float(testo.get("y"))
    return (x + sposta, y - corpo * 0.8, x + sposta + larghezza, y + corpo * 0.3)


def cifre_significative(etichetta):
    mantissa = etichetta.split("e")[0].replace(".", "").replace("-", "")
    return len(mantissa.strip("0")) or 1


def controlla_nulla_tagliato(svg, png, argomenti):
    radice = ET.parse(svg).getroot()
    _, _, larghezza, altezza = map(float, radice.get("viewBox").split())
    testi = list(radice.iter(SVG + "text"))
    assert testi, argomenti
    for testo in testi:
        x0, y0, x1, y1 = estensione(testo, radice)
        assert x0 >= 0 and y0 >= 0 and x1 <= larghezza and y1 <= altezza, \
            (argomenti, "".join(testo.itertext()), (x0, y0, x1, y1))
        contenuto = "".join(testo.itertext())
        # The picture is UTF-8: "più", not "piu'".
        assert not re.search(r"[aeiou]'(?![A-Za-z])", contenuto), (argomenti, contenuto)
    assert any("Probabilità" in "".join(t.itertext()) for t in testi), argomenti
    # The ticks' labels under the x axis: about four significant digits, apart.
    basso = max(float(t.get("y")) for t in testi if t.get("y") and
                re.fullmatch(r"[\d.e+]+", "".join(t.itertext())))
    tacche = sorted((estensione(t, radice) for t in testi
                     if t.get("y") and float(t.get("y")) == basso), key=lambda e: e[0])
    etichette = [("".join(t.itertext())) for t in testi if t.get("y") and float(t.get("y")) == basso]
    assert len(tacche) >= 2, (argomenti, etichette)
    assert all(cifre_significative(e) <= 5 for e in etichette), (argomenti, etichette)
    for prima, dopo in zip(tacche, tacche[1:]):
        assert prima[2] < dopo[0], (argomenti, etichette)
    # Rendered: the outermost two pixels all round are background, so no text reaches the edge.
    subprocess.run(["rsvg-convert", "-o", str(png), str(svg)], check=True)
    righe, canali = pixel_png(png)
    bordo = [(x, y) for y in range(len(righe)) for x in (0, 1, len(righe[0]) // canali - 2,
                                                       len(righe[0]) // canali - 1)]
    bordo += [(x, y) for x in range(len(righe[0]) // canali) for y in (0, 1, len(righe) - 2,
                                                                      len(righe) - 1)]
    for x, y in bordo:
        assert colore((righe, canali), x, y)[:3] == (255, 255, 255), (argomenti, x, y)


def main():
    programma, cartella = sys.argv[1], Path(sys.argv[2])
    if not shutil.which("xmllint") or not shutil.which("rsvg-convert"):
        print("servono xmllint e rsvg-convert")
        return 77
    cartella.mkdir(parents=True, exist_ok=True)
    svg, png = cartella / "grafico.svg", cartella / "grafico.png"
    # The worked example, and a range at a load the formula of the windows cannot take.
    for argomenti, evento in ((["6", "30", "minori", "2"], lambda k: k < 2),
                              (["120", "240", "tra", "470", "490"], lambda k: 470 <= k <= 490)):
        uscita = subprocess.run([programma, "grafico", "--json", *argomenti, "-o", str(svg)],
                                check=True, capture_output=True, text=True).stdout
        barre = json.loads(uscita)["barre"]
        subprocess.run(["xmllint", "--noout", str(svg)], check=True)
        subprocess.run(["rsvg-convert", "-b", "none", "-o", str(png), str(svg)], check=True)
        righe = pixel_png(png)
        # Its own background: white and opaque, even where nothing else is drawn.
        assert colore(righe, 2, 2) in ((255, 255, 255), (255, 255, 255, 255)), "sfondo"
        rettangoli = [r for r in ET.parse(svg).getroot().iter(SVG + "rect")
                      if r.get("class") == "barra" and float(r.get("height")) > 3]
        # Each bar with some height: where it is drawn, the picture has its colour.
        rossi = 0
        for r in rettangoli:
            x = float(r.get("x")) + float(r.get("width")) / 2
            y = float(r.get("y")) + float(r.get("height")) / 2
            atteso = ROSSO if r.get("fill") == "#B51716" else GRIGIO
            assert vicino(colore(righe, x, y), atteso), (argomenti, r.attrib, colore(righe, x, y))
            rossi += atteso == ROSSO
        # The red ones are the event's, and only those.
        attesi = sum(1 for b in barre if b["p_evento"] > 0 and evento(b["da"]))
        visibili = sum(1 for b in barre if b["p_evento"] > 0)
        assert visibili == attesi, (argomenti, visibili, attesi)
        assert rossi > 0 and rossi <= attesi, (argomenti, rossi, attesi)
        print(f"{' '.join(argomenti)}: {rossi} barre rosse, {len(rettangoli) - rossi} grigie")
    # The cases that were cut: a long event at m = 1e6, m = 1e9, m = 0, and "più"; and the
    # line under the subtitle for an event that cannot be seen.
    for argomenti in (["6", "30", "minori", "2"], ["6e7", "1", "tra", "999000", "1001000"],
                      ["6e10", "1"], ["6e10", "1", "tra", "999999999", "1000000000"],
                      ["0", "30", "minori", "2"], ["60", "1", "maggiori", "1"],
                      ["60", "1", "al-piu", "123456789"], ["6e10", "1", "=", "1000000000"],
                      ["600", "1", "maggiori", "100"]):
        subprocess.run([programma, "grafico", *argomenti, "-o", str(svg)], check=True,
                       capture_output=True)
        controlla_nulla_tagliato(svg, png, argomenti)
        print(f"{' '.join(argomenti)}: nulla tagliato")
    return 0


if __name__ == "__main__":
    sys.exit(main())
