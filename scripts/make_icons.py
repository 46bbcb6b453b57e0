#!/usr/bin/env python3
"""Writes the designer's icons as small SVG files and the resource list that embeds them, and
the application's icons for the small sizes of the icon theme (dist/icons/NxN/).

Run from the repository root: python3 scripts/make_icons.py
(python3 scripts/make_icons.py --pixel-icons writes only the application's small icons.)
The outputs are committed; run again after changing a drawing here.
"""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>\n')


def text(x, y, size, s, fill="#000", weight="bold", style="normal"):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{size}" '
            f'font-weight="{weight}" font-style="{style}" fill="{fill}" '
            f'text-anchor="middle">{s}</text>')


# Toolbar commands: (name, drawing in a 16x16 design grid).
def arrow(up, colour):
    pts = "8,2 14,9 10,9 10,14 6,14 6,9 2,9" if up else "8,14 14,7 10,7 10,2 6,2 6,7 2,7"
    return f'<polygon points="{pts}" fill="{colour}" stroke="#333" stroke-width="0.6"/>'


# A hooked arrow turning back to the left; Redo is its mirror image.
UNDO = ('<path d="M5 6.5 H10 A3.5 3.5 0 0 1 10 13.5 H6" fill="none" stroke="#48c" stroke-width="2.2"/>'
        '<polygon points="1,6.5 6,2 6,11" fill="#48c" stroke="#333" stroke-width="0.6"/>')

TOOLS = {
    "preview": '<rect x="1.5" y="2.5" width="13" height="11" fill="#fff" stroke="#246" />'
               '<rect x="1.5" y="2.5" width="13" height="3" fill="#48c"/>'
               '<polygon points="6,7 11,9.5 6,12" fill="#2a2"/>',
    "stoppreview": '<rect x="1.5" y="2.5" width="13" height="11" fill="#fff" stroke="#246"/>'
                   '<rect x="5" y="6" width="6" height="6" fill="#c22"/>',
    "publish": '<rect x="2" y="9" width="12" height="5" fill="#888" stroke="#333" stroke-width="0.6"/>'
               + arrow(True, "#3a3").replace("14,9", "13,7").replace("2,9", "3,7"),
    "external": '<circle cx="8" cy="8" r="6" fill="#6af" stroke="#235"/>'
                '<path d="M2 8 H14 M8 2 C5 5 5 11 8 14 C11 11 11 5 8 2" fill="none" stroke="#235" stroke-width="0.8"/>',
    "helpcontents": '<rect x="3" y="1.5" width="10" height="13" fill="#fc6" stroke="#643"/>'
                    + text(8, 12, 10, "?", "#643"),
    "previoustopic": '<polygon points="2,8 8,2 8,5 14,5 14,11 8,11 8,14" fill="#6a6" stroke="#242" stroke-width="0.6"/>',
    "locktopic": '<rect x="3" y="7" width="10" height="7" fill="#db4" stroke="#542"/>'
                 '<path d="M5 7 V5 A3 3 0 0 1 11 5 V7" fill="none" stroke="#542" stroke-width="1.5"/>',
    "new": '<path d="M3 1.5 H10 L13 4.5 V14.5 H3 Z" fill="#fff" stroke="#333"/>'
           '<path d="M10 1.5 V4.5 H13" fill="none" stroke="#333"/>'
           '<path d="M8 6 V12 M5 9 H11" stroke="#2a2" stroke-width="1.8"/>',
    "movedown": arrow(False, "#48c"),
    "moveup": arrow(True, "#48c"),
    "delete": '<path d="M3 3 L13 13 M13 3 L3 13" stroke="#c22" stroke-width="2.5"/>',
    "duplicate": '<rect x="1.5" y="1.5" width="8" height="9" fill="#fff" stroke="#333"/>'
                 '<rect x="6.5" y="5.5" width="8" height="9" fill="#def" stroke="#333"/>',
    "undo": UNDO,
    "redo": f'<g transform="translate(16,0) scale(-1,1)">{UNDO}</g>',
}

NODES = {
    # Pictures of node kinds: (colour, letter).
    302: ("#48c", "H"), 311: ("#c84", "P"), 312: ("#4a4", "C"), 313: ("#a4a", "O"),
    314: ("#888", "E"), 10301: ("#c44", "E"),
    10103: ("#c44", "I"), 10104: ("#c44", "S"), 10105: ("#c44", "U"), 10106: ("#c44", "D"),
    10107: ("#c44", "E"), 10108: ("#c44", "M"), 10109: ("#c44", "V"), 10110: ("#c44", "X"),
    10111: ("#c44", "G"), 10112: ("#c44", "2"), 10113: ("#c44", "K"),
    10300: ("#383", "A"), 10302: ("#383", "C"), 10303: ("#383", "O"), 10304: ("#383", "W"),
    10305: ("#383", "P"), 10306: ("#383", "R"), 10307: ("#383", "T"), 10308: ("#383", "S"),
    10309: ("#383", "="),
}

SMALL = {
    "alignleft": '<path d="M2 3 H14 M2 6 H10 M2 9 H14 M2 12 H9" stroke="#000" stroke-width="1.4"/>',
    "aligncenter": '<path d="M2 3 H14 M4 6 H12 M2 9 H14 M5 12 H11" stroke="#000" stroke-width="1.4"/>',
    "alignright": '<path d="M2 3 H14 M6 6 H14 M2 9 H14 M7 12 H14" stroke="#000" stroke-width="1.4"/>',
    "alignjustify": '<path d="M2 3 H14 M2 6 H14 M2 9 H14 M2 12 H14" stroke="#000" stroke-width="1.4"/>',
    "bold": text(8, 13, 13, "B"),
    "italic": text(8, 13, 13, "I", weight="normal", style="italic"),
    "tabheadline": text(8, 13, 12, "H", "#248"),
    "tablink": '<path d="M3 10 L7 6 M9 10 L13 6" stroke="#248" stroke-width="2"/>'
               '<circle cx="5" cy="8" r="3" fill="none" stroke="#248"/><circle cx="11" cy="8" r="3" fill="none" stroke="#248"/>',
    "tabfont": text(8, 13, 12, "F", "#248"),
    "tabconditions": '<rect x="2" y="3" width="12" height="11" fill="#fff" stroke="#248"/>'
                     '<rect x="2" y="3" width="12" height="3" fill="#248"/>',
    "tabproject": text(8, 13, 12, "P", "#842"), "tabstyle": text(8, 13, 12, "S", "#842"),
    "tabbackground": '<rect x="2" y="2" width="12" height="12" fill="#9cf" stroke="#842"/>',
    "tabforeground": '<rect x="4" y="4" width="10" height="10" fill="#fc9" stroke="#842"/>',
    "tabborder": '<rect x="2.5" y="2.5" width="11" height="11" fill="none" stroke="#842" stroke-width="2"/>',
    "tabscroll": '<path d="M2 8 L6 4 V12 Z M14 8 L10 4 V12 Z" fill="#842"/>',
    "taboutput": '<path d="M3 2 H13 V14 H3 Z" fill="#fff" stroke="#842"/><path d="M5 6 H11 M5 9 H11" stroke="#842"/>',
    "app": '<rect x="1" y="3" width="14" height="10" rx="2" fill="#246"/>'
           '<path d="M3 8 H13" stroke="#fc6" stroke-width="2"/>',
}


# The application's and the project file's icons at the sizes where a scaled-down drawing turns
# to blur: drawn pixel by pixel for each size, one character a pixel ("." is transparent). The
# build renders them 1:1, so every edge falls on a pixel boundary. Larger sizes come from the
# scalable drawings in dist/icons/.
PIXEL_PALETTE = {
    "D": "#224466",  # the ticker band
    "P": "#2f5f8f",  # its inner panel
    "Y": "#ffcc66",  # a headline, and the arrow
    "y": "#c1ab72",  # a fainter headline (yellow over the panel)
    "W": "#e0e7ee",  # the second row
    "w": "#a1b7cd",  # the second row, fainter
    "B": "#6b7785",  # the page's outline
    "F": "#fdfdfd",  # the page
    "f": "#dfe5ec",  # its folded corner
    "G": "#9aa6b2",  # a line of text on the page
    "V": "#dee3e8",  # the second row over the band
}

PIXEL_ICONS = {
    ("tickora", 16): """
................
................
................
.DDDDDDDDDDDDDD.
DPPPPPPPPPPPPPPD
DPYYYYYYPyyyPPPD
DPYYYYYYPyyyPYPD
DPPPPPPPPPPPPYYD
DPPPPPPPPPPPPYYD
DPWWWWPwwwwwPYPD
DPWWWWPwwwwwPPPD
DPPPPPPPPPPPPPPD
.DDDDDDDDDDDDDD.
................
................
................
""",
    ("tickora", 22): """
......................
......................
......................
......................
.DDDDDDDDDDDDDDDDDDDD.
DPPPPPPPPPPPPPPPPPPPPD
DPPPPPPPPPPPPPPPPPPPPD
DPPYYYYYYYYPyyyyPPPPPD
DPPYYYYYYYYPyyyyPYPPPD
DPPYYYYYYYYPyyyyPYYPPD
DPPPPPPPPPPPPPPPPYYYPD
DPPPPPPPPPPPPPPPPYYYPD
DPPWWWWWWPwwwwwwPYYPPD
DPPWWWWWWPwwwwwwPYPPPD
DPPWWWWWWPwwwwwwPPPPPD
DPPPPPPPPPPPPPPPPPPPPD
DPPPPPPPPPPPPPPPPPPPPD
.DDDDDDDDDDDDDDDDDDDD.
......................
......................
......................
......................
""",
    ("tickora", 24): """
........................
........................
........................
........................
..DDDDDDDDDDDDDDDDDDDD..
.DDDDDDDDDDDDDDDDDDDDDD.
DDPPPPPPPPPPPPPPPPPPPPDD
DDPPPPPPPPPPPPPPPPPPPPDD
DDPPYYYYYYYYPyyyyPPPPPDD
DDPPYYYYYYYYPyyyyPYPPPDD
DDPPYYYYYYYYPyyyyPYYPPDD
DDPPPPPPPPPPPPPPPPYYYPDD
DDPPPPPPPPPPPPPPPPYYYPDD
DDPPWWWWWWPwwwwwwPYYPPDD
DDPPWWWWWWPwwwwwwPYPPPDD
DDPPWWWWWWPwwwwwwPPPPPDD
DDPPPPPPPPPPPPPPPPPPPPDD
DDPPPPPPPPPPPPPPPPPPPPDD
.DDDDDDDDDDDDDDDDDDDDDD.
..DDDDDDDDDDDDDDDDDDDD..
........................
........................
........................
........................
""",
    ("tickora", 32): """
................................
................................
................................
................................
................................
................................
................................
...DDDDDDDDDDDDDDDDDDDDDDDDDD...
..DDDDDDDDDDDDDDDDDDDDDDDDDDDD..
.DDPPPPPPPPPPPPPPPPPPPPPPPPPPDD.
.DDPPPPPPPPPPPPPPPPPPPPPPPPPPDD.
.DDPPPPPPPPPPPPPPPPPPPPPPPPPPDD.
.DDPPPYYYYYYYYYYYYYPPyyyyyPPYDD.
.DDPPPYYYYYYYYYYYYYPPyyyyyPPYYD.
.DDPPPYYYYYYYYYYYYYPPyyyyyPPYYY.
.DDPPPPPPPPPPPPPPPPPPPPPPPPPYYYY
.DDPPPPPPPPPPPPPPPPPPPPPPPPPYYYY
.DDPPPWWWWWWWWWPwwwwwwwwwwPPYYY.
.DDPPPWWWWWWWWWPwwwwwwwwwwPPYYD.
.DDPPPWWWWWWWWWPwwwwwwwwwwPPYDD.
.DDPPPPPPPPPPPPPPPPPPPPPPPPPPDD.
.DDPPPPPPPPPPPPPPPPPPPPPPPPPPDD.
.DDPPPPPPPPPPPPPPPPPPPPPPPPPPDD.
..DDDDDDDDDDDDDDDDDDDDDDDDDDDD..
...DDDDDDDDDDDDDDDDDDDDDDDDDD...
................................
................................
................................
................................
................................
................................
................................
""",
    ("application-x-tickora-project", 16): """
..BBBBBBBBB.....
..BFFFFFFFBB....
..BFFFFFFFBfB...
..BFFFFFFFBffB..
..BFFFFFFFBBBB..
..BFFFFFFFFFFB..
..BFGGGGGGFFFB..
..BFFFFFFFFFFB..
..BFDDDDDDDDFB..
..BFDYYYYDDDFB..
..BFDDDDDDDDFB..
..BFDVVVVVVDFB..
..BFDDDDDDDDFB..
..BFFFFFFFFFFB..
..BFFFFFFFFFFB..
..BBBBBBBBBBBB..
""",
    ("application-x-tickora-project", 22): """
...BBBBBBBBBBB........
...BFFFFFFFFFBB.......
...BFFFFFFFFFBfB......
...BFFFFFFFFFBffB.....
...BFFFFFFFFFBfffB....
...BFFFFFFFFFBffffB...
...BFFFFFFFFFBBBBBB...
...BFFFFFFFFFFFFFFB...
...BFGGGGGGGGFFFFFB...
...BFFFFFFFFFFFFFFB...
...BFDDDDDDDDDDDDFB...
...BFDYYYYYYDDDDDFB...
...BFDYYYYYYDDDDDFB...
...BFDDDDDDDDDDDDFB...
...BFDVVVVVVVVVDDFB...
...BFDVVVVVVVVVDDFB...
...BFDDDDDDDDDDDDFB...
...BFFFFFFFFFFFFFFB...
...BFFFFFFFFFFFFFFB...
...BFFFFFFFFFFFFFFB...
...BFFFFFFFFFFFFFFB...
...BBBBBBBBBBBBBBBB...
""",
    ("application-x-tickora-project", 24): """
...BBBBBBBBBBBB.........
...BFFFFFFFFFFBB........
...BFFFFFFFFFFBfB.......
...BFFFFFFFFFFBffB......
...BFFFFFFFFFFBfffB.....
...BFFFFFFFFFFBffffB....
...BFFFFFFFFFFBfffffB...
...BFFFFFFFFFFBBBBBBB...
...BFFFFFFFFFFFFFFFFB...
...BFFGGGGGGGGGFFFFFB...
...BFFFFFFFFFFFFFFFFB...
...BFFFFFFFFFFFFFFFFB...
...BFFDDDDDDDDDDDDFFB...
...BFFDYYYYYYDDDDDFFB...
...BFFDYYYYYYDDDDDFFB...
...BFFDDDDDDDDDDDDFFB...
...BFFDVVVVVVVVVDDFFB...
...BFFDVVVVVVVVVDDFFB...
...BFFDDDDDDDDDDDDFFB...
...BFFFFFFFFFFFFFFFFB...
...BFFFFFFFFFFFFFFFFB...
...BFFFFFFFFFFFFFFFFB...
...BFFFFFFFFFFFFFFFFB...
...BBBBBBBBBBBBBBBBBB...
""",
    ("application-x-tickora-project", 32): """
................................
.....BBBBBBBBBBBBBBBB...........
.....BFFFFFFFFFFFFFFBB..........
.....BFFFFFFFFFFFFFFBfB.........
.....BFFFFFFFFFFFFFFBffB........
.....BFFFFFFFFFFFFFFBfffB.......
.....BFFFFFFFFFFFFFFBffffB......
.....BFFFFFFFFFFFFFFBfffffB.....
.....BFFFFFFFFFFFFFFBBBBBBB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFGGGGGGGGGGGFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFDDDDDDDDDDDDDDDDFFB.....
.....BFFDDDDDDDDDDDDDDDDFFB.....
.....BFFDDYYYYYYYYDDDDDDFFB.....
.....BFFDDYYYYYYYYDDDDDDFFB.....
.....BFFDDDDDDDDDDDDDDDDFFB.....
.....BFFDDDDDDDDDDDDDDDDFFB.....
.....BFFDDVVVVVVVVVVVVDDFFB.....
.....BFFDDVVVVVVVVVVVVDDFFB.....
.....BFFDDDDDDDDDDDDDDDDFFB.....
.....BFFDDDDDDDDDDDDDDDDFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BFFFFFFFFFFFFFFFFFFFFB.....
.....BBBBBBBBBBBBBBBBBBBBBB.....
................................
""",
}


def pixel_svg(rows):
    """One rectangle per horizontal run of a colour, grouped by colour."""
    size = len(rows)
    assert all(len(r) == size for r in rows), "a pixel icon must be square"
    paths = []
    for key, colour in PIXEL_PALETTE.items():
        runs = []
        for y, row in enumerate(rows):
            x = 0
            while x < size:
                if row[x] != key:
                    x += 1
                    continue
                start = x
                while x < size and row[x] == key:
                    x += 1
                runs.append(f"M{start} {y}h{x - start}v1h-{x - start}z")
        if runs:
            paths.append(f'<path fill="{colour}" d="{"".join(runs)}"/>')
    unknown = set("".join(rows)) - set(PIXEL_PALETTE) - {"."}
    assert not unknown, f"colours missing from the palette: {unknown}"
    return svg(size, size, "\n  ".join([""] + paths) + "\n")


def write_pixel_icons():
    dist = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist", "icons")
    for (name, size), drawing in PIXEL_ICONS.items():
        rows = drawing.strip("\n").split("\n")
        assert len(rows) == size, f"{name} at {size} px has {len(rows)} rows"
        write(f"{dist}/{size}x{size}/{name}.svg", pixel_svg(rows))


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)


def main():
    files = []
    for name, body in TOOLS.items():
        write(f"{ROOT}/icons/small/{name}.svg", svg(16, 15, f'<g transform="scale(1,0.94)">{body}</g>'))
        # The large buttons: the same drawing on a 40x32 face, centred.
        write(f"{ROOT}/icons/large/{name}.svg",
              svg(40, 32, f'<g transform="translate(6,1) scale(1.75,1.75)">{body}</g>'))
        files += [f"icons/small/{name}.svg", f"icons/large/{name}.svg"]
    for name, body in SMALL.items():
        write(f"{ROOT}/icons/{name}.svg", svg(16, 16, body))
        files.append(f"icons/{name}.svg")
    for number, (colour, letter) in NODES.items():
        body = (f'<rect x="1" y="1" width="14" height="14" rx="3" fill="{colour}"/>'
                + text(8, 12.5, 11, letter, "#fff"))
        write(f"{ROOT}/bitmaps/{number}.svg", svg(16, 16, body))
        files.append(f"bitmaps/{number}.svg")
    # Picture 300 (Info/Preview without a browser, dialogs) and 301 (splash).
    picture = ('<rect width="160" height="240" fill="#246"/>'
               '<rect x="10" y="100" width="140" height="40" fill="#fff"/>'
               + text(80, 127, 20, "Tickora", "#246")
               + '<path d="M10 160 H150 M10 175 H120 M10 190 H140" stroke="#fc6" stroke-width="4"/>')
    write(f"{ROOT}/bitmaps/300.svg", svg(160, 240, picture))
    splash = ('<rect width="400" height="240" fill="#246"/>'
              '<rect x="20" y="90" width="360" height="60" fill="#fff"/>'
              + text(200, 132, 36, "Tickora", "#246")
              + text(200, 200, 14, "News headline ticker designer  1.10", "#fc6", weight="normal"))
    write(f"{ROOT}/bitmaps/301.svg", svg(400, 240, splash))
    files += ["bitmaps/300.svg", "bitmaps/301.svg"]
    qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n"
    qrc += "".join(f"    <file>{f}</file>\n" for f in sorted(files))
    qrc += "</qresource>\n</RCC>\n"
    write(f"{ROOT}/workspace.qrc", qrc)
    write_pixel_icons()


if __name__ == "__main__":
    if sys.argv[1:] == ["--pixel-icons"]:
        write_pixel_icons()
    else:
        main()
