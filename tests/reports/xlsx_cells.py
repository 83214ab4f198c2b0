#!/usr/bin/env python3
"""Prints the first sheet of a workbook as JSON for the report tests: every
cell as [type, value] by its A1 address (dates as ISO text), the addresses of
the cells framed on all four sides (empty ones too), the anchor rows and
columns (1-based) of the pictures, read from the drawing part, the merged
ranges, and each filled cell's bold flag, font size and solid fill colour."""
import json
import re
import sys
import zipfile

import openpyxl

path = sys.argv[1]
wb = openpyxl.load_workbook(path)
ws = wb.worksheets[0]
cells = {}
bordered = []
fonts = {}
for row in ws.iter_rows():
    for c in row:
        b = c.border
        if all(side is not None and side.style for side in (b.left, b.right, b.top, b.bottom)):
            bordered.append(c.coordinate)
        if c.value is None:
            continue
        v = c.value
        kind = type(v).__name__
        if hasattr(v, "isoformat"):
            v = v.isoformat()
        cells[c.coordinate] = [kind, v]
        fill = c.fill.fgColor.rgb if c.fill and c.fill.fill_type == "solid" else None
        fonts[c.coordinate] = [bool(c.font.b), c.font.sz, fill if isinstance(fill, str) else None]
pictures = []
with zipfile.ZipFile(path) as z:
    for name in z.namelist():
        if re.match(r"xl/drawings/drawing\d+\.xml$", name):
            xml = z.read(name).decode("utf-8")
            for m in re.finditer(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", xml):
                pictures.append({"col": int(m.group(1)) + 1, "row": int(m.group(2)) + 1})
merged = [str(r) for r in ws.merged_cells.ranges]
print(json.dumps({"sheet": ws.title, "cells": cells, "bordered": bordered, "pictures": pictures, "fonts": fonts,
                  "merged": merged}))
