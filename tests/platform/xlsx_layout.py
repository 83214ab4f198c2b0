#!/usr/bin/env python3
"""Prints the first sheet of a workbook as JSON for the workbook tests: every
cell with its type, value, boldness and alignment by its A1 address, the
frozen pane, the tables (name, range, style, header names), row heights and
column widths."""
import json
import sys

import openpyxl

wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        cells[c.coordinate] = {
            "type": type(c.value).__name__,
            "value": c.value,
            "bold": bool(c.font and c.font.b),
            "h": c.alignment.horizontal,
            "v": c.alignment.vertical,
        }
tables = []
for t in ws.tables.values():
    tables.append({
        "name": t.name,
        "ref": t.ref,
        "style": t.tableStyleInfo.name if t.tableStyleInfo else None,
        "headers": [col.name for col in t.tableColumns],
    })
print(json.dumps({
    "sheet": ws.title,
    "cells": cells,
    "freeze": ws.freeze_panes,
    "tables": tables,
    "heights": {str(k): v.height for k, v in ws.row_dimensions.items() if v.height},
    "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.width},
}))
