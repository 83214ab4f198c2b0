#!/bin/bash
# Draws the twelve default section pictures of the chart settings dialog
# (data/zdjecia/*.png, 100 x 100 px): an AHU casing with the section's symbol
# and its short name. Run from the source tree; needs ImageMagick's convert.
set -euo pipefail
out=${1:-data/zdjecia}
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
casing=(-fill '#eef2f6' -stroke '#30495f' -strokewidth 2 -draw 'rectangle 6,10 93,76')
draw() {  # file, label, symbol draw commands...
    local file=$1 label=$2
    shift 2
    convert -size 100x100 xc:white "${casing[@]}" -fill none -stroke '#1f5f9f' -strokewidth 3 "$@" \
        -stroke none -fill '#30495f' -font "$font" -pointsize 10 -gravity south -annotate +0+6 "$label" \
        -type TrueColor "PNG24:$out/$file"
}
draw czerpnia.png "INTAKE" -draw 'line 20,25 80,25' -draw 'line 20,40 80,40' -draw 'line 20,55 80,55' -draw 'line 20,68 80,68'
draw chlodnica.png "COOLER" -draw 'polyline 20,20 30,66 40,20 50,66 60,20 70,66 80,20' -stroke '#2a9fd6' -draw 'line 50,12 50,74'
draw nagrzewnica.png "HEATER" -stroke '#c0392b' -draw 'polyline 20,20 30,66 40,20 50,66 60,20 70,66 80,20'
draw komora.png "MIXING" -draw 'line 14,30 48,43' -draw 'line 14,60 48,47' -draw 'line 48,45 86,45' -draw 'polyline 78,38 86,45 78,52'
draw odzysk_krzyz.png "PLATE HRX" -draw 'polygon 50,16 80,43 50,70 20,43' -draw 'line 35,30 65,56' -draw 'line 65,30 35,56'
draw odzysk_obr.png "ROTARY HRX" -draw 'ellipse 50,43 26,26 0,360' -draw 'line 50,17 50,69' -draw 'line 24,43 76,43'
draw adiabat_chl.png "ADIAB. COOL" -draw 'rectangle 30,18 70,68' -stroke '#2a9fd6' -draw 'line 38,24 38,62' -draw 'line 50,24 50,62' -draw 'line 62,24 62,62'
draw adiabat_nawil.png "ADIAB. HUM" -stroke '#2a9fd6' -fill '#2a9fd6' -draw 'circle 35,35 35,39' -draw 'circle 55,30 55,34' -draw 'circle 45,52 45,56' -draw 'circle 65,50 65,54'
draw nawil_para.png "STEAM HUM" -draw 'line 20,62 80,62' -stroke '#7f8c8d' -draw 'bezier 35,58 28,45 42,38 35,22' -draw 'bezier 50,58 43,45 57,38 50,22' -draw 'bezier 65,58 58,45 72,38 65,22'
draw osuszacz.png "DESICCANT" -draw 'ellipse 50,43 26,26 0,360' -fill '#d0d7de' -draw 'ellipse 50,43 26,26 270,360'
draw nawiew.png "DIFFUSER" -draw 'line 20,22 80,22' -draw 'line 50,22 50,34' -draw 'line 50,34 28,64' -draw 'line 50,34 72,64' -draw 'line 50,34 50,66'
draw pomieszczenie.png "ROOM" -draw 'rectangle 22,34 78,70' -draw 'polyline 18,36 50,14 82,36'
