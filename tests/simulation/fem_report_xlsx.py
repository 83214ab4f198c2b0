#!/usr/bin/env python3
"""Prints the first sheet of a room simulation report as JSON for its tests:
every cell as [type, value] by its A1 address (dates as ISO text), and each
picture, in the order of the drawing, with its top-left cell (1-based) and its
size in EMU, read from the drawing part."""
import json
import re
import sys
import zipfile

import openpyxl

path = sys.argv[1]
ws = openpyxl.load_workbook(path).worksheets[0]
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        v = c.value
        if hasattr(v, "isoformat"):
            v = v.isoformat()
        cells[c.coordinate] = [type(c.value).__name__, v]
pictures = []
with zipfile.ZipFile(path) as z:
    for name in sorted(z.namelist()):
        if not re.match(r"xl/drawings/drawing\d+\.xml$", name):
            continue
        xml = z.read(name).decode("utf-8")
        for anchor in re.findall(r"<xdr:twoCellAnchor.*?</xdr:twoCellAnchor>", xml, re.S):
            start = re.search(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", anchor, re.S)
            ext = re.search(r'<a:ext cx="(\d+)" cy="(\d+)"', anchor)
            pictures.append({"col": int(start.group(1)) + 1, "row": int(start.group(2)) + 1,
                             "cx": int(ext.group(1)), "cy": int(ext.group(2))})
print(json.dumps({"cells": cells, "pictures": pictures}))
