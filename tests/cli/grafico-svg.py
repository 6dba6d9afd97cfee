#!/usr/bin/env python3
"""The SVG chart of vantrelo-calc: well-formed (xmllint), rendered (rsvg-convert), and in the
rendered picture the event's bars are red, the others grey, on a white background.
Uso: grafico-svg.py VANTRELO-CALC CARTELLA; exit 77 (skipped) without xmllint or rsvg-convert."""
import json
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
    return 0


if __name__ == "__main__":
    sys.exit(main())
