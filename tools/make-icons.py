#!/usr/bin/env python3
"""Writes assets/Atlas/Icon: the card emblems, and every icon that the item table names. With --check it
only compares.

The icon "herb_green" is the drawing tools/icons/herb.svg in the tint "green". A drawing is the inside of a
96 x 96 picture. It may use the colours $light, $mid and $dark and the fills of GRADIENTS.
"""

import json
import sys
from pathlib import Path
from string import Template

TOOLS = Path(__file__).resolve().parent
ASSETS = TOOLS.parent / "assets"

TINTS = {
    "silver": ("#f2f5f7", "#aab7c0", "#5d6c78"),
    "ink": ("#b4bfcc", "#68778a", "#364152"),
    "brown": ("#ecd0a4", "#b98a55", "#6f4a2a"),
    "gold": ("#fff1b8", "#e2b64e", "#96691f"),
    "orange": ("#ffd6a0", "#ee8f3c", "#9e4c1a"),
    "red": ("#ffbba6", "#dc5843", "#862820"),
    "pink": ("#ffdbe8", "#ea88b1", "#9a426e"),
    "purple": ("#e6ccff", "#a674dc", "#5b3793"),
    "blue": ("#c0dcff", "#558fdc", "#284c8e"),
    "cyan": ("#d8fbff", "#66c8dc", "#27748e"),
    "jade": ("#d2f7e4", "#5cc19f", "#23705f"),
    "green": ("#d8f3ae", "#77b957", "#356f35"),
}

EMBLEMS = {"card_ren": "gold", "card_shoulei": "orange", "card_guizu": "purple", "card_lingzu": "green",
           "card_feiqin": "cyan", "card_haizu": "blue", "card_mozu": "red"}

GRADIENTS = {
    "body": '<linearGradient id="body" x1="0" y1="0" x2=".7" y2="1"><stop stop-color="$light"/>'
            '<stop offset=".5" stop-color="$mid"/><stop offset="1" stop-color="$dark"/></linearGradient>',
    "ball": '<radialGradient id="ball" cx=".36" cy=".3" r=".8"><stop stop-color="$light"/>'
            '<stop offset=".45" stop-color="$mid"/><stop offset="1" stop-color="$dark"/></radialGradient>',
    "glow": '<radialGradient id="glow" cx=".5" cy=".5" r=".5"><stop stop-color="$mid" stop-opacity=".5"/>'
            '<stop offset="1" stop-color="$mid" stop-opacity="0"/></radialGradient>',
}

FRAME = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96" stroke-linecap="round" stroke-linejoin="round">
<defs>{gradients}</defs>
{drawing}</svg>
"""


def paint(shape, tint):
    drawing = (TOOLS / "icons" / f"{shape}.svg").read_text(encoding="utf-8")
    gradients = "".join(markup for name, markup in GRADIENTS.items() if f"#{name})" in drawing)
    light, mid, dark = TINTS[tint]
    return Template(FRAME.format(gradients=gradients, drawing=drawing)).substitute(light=light, mid=mid, dark=dark)


def main():
    items = json.loads((ASSETS / "Config" / "ItemInfo.json").read_text(encoding="utf-8"))
    icons = {item["Icon"]: paint(*item["Icon"].split("_")) for item in items}
    icons |= {name: paint(name, tint) for name, tint in EMBLEMS.items()}

    folder = ASSETS / "Atlas" / "Icon"
    present = {path.stem: path.read_text(encoding="utf-8") for path in folder.glob("*.svg")}
    stale = sorted(name for name in icons | present if icons.get(name) != present.get(name))
    if "--check" in sys.argv:
        sys.exit(f"Not what tools/make-icons.py writes: {', '.join(stale)}" if stale else 0)
    folder.mkdir(parents=True, exist_ok=True)
    for name in stale:
        if name in icons:
            (folder / f"{name}.svg").write_text(icons[name], encoding="utf-8")
        else:
            (folder / f"{name}.svg").unlink()


if __name__ == "__main__":
    main()
