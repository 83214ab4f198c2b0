#!/usr/bin/env python3
"""Draws the section pictures of the PDF selection data sheet
(data/calc/raport_sek_<kind>.png, kinds 0..9) with the pictograms of the
chart's section photos (tools/draw_section_photos.py): intake, heat recovery,
mixing box, cooling coil, heating coil, humidifier, dehumidifier, the
recovery's exhaust side, the discharge and the room.

    python3 tools/draw_report_section_pictures.py [output folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_section_photos as photos  # noqa: E402


def discharge(c):
    """The intake's grille with the air leaving it."""
    photos.intake(c)
    c.arrow(60, 60, 20, 60, photos.DARK)


PICTURES = {
    0: photos.intake,
    1: photos.cross_flow,
    2: photos.mixing,
    3: lambda c: photos.coil(c, photos.BLUE),
    4: lambda c: photos.coil(c, photos.RED),
    5: photos.steam,
    6: photos.desiccant,
    7: photos.cross_flow,
    8: discharge,
    9: photos.room,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "calc")
    os.makedirs(out, exist_ok=True)
    for kind, draw in PICTURES.items():
        c = photos.Canvas()
        draw(c)
        c.png(os.path.join(out, "raport_sek_%d.png" % kind))
    return 0


if __name__ == "__main__":
    sys.exit(main())
