#pragma once
// The chart's recompute and drawing without a window: PrzeliczWykresPrzedRysowaniem,
// then RysujWykres, leave the finished chart in ObrazWykresu (chart/drawing_layer.h).
// The main window's refresh (TForm25.FormActivate) runs the same work in its
// full order with the window's steps, OdswiezWykres (chart/refresh.h); every
// writer of the tables reaches it through PrzerysujWykres() (chart/chart_document.h).
// The copy of the finished picture taken by both is kept here.
#include <QImage>

// In this order: the view update, the undo change detector, the chart pressure
// from the settings, the mixed points, the fog companions (through
// ChartHooks.uzupelnijPunktyMgly, which the assistant's services provide), the
// automatic airflow and the point picker's list.
void PrzeliczWykresPrzedRysowaniem();

// Draws the chart image in the redraw's order: grid, isolines in one pass of the
// drawing layer, margins, the SHR/eps protractor, axis titles and ticks, the label layout and every
// shown point with its label, the point tree, the direction lines, the process
// lines, the user comfort zones, the drawing elements, the labels of SHR line elements, the mark of the selected process, the
// process results and the process table; then keeps a copy of the finished
// picture for drags and previews. On the white page only the drawing elements
// are drawn.
void RysujWykres();

// The chart's background, the first part of every redraw: grid, isolines in one
// pass of the drawing layer, margins, the SHR/eps protractor, axis titles and ticks.
// The grid, the isolines with their labels and the margins depend only on the
// view, the image, the layout, the units, the pressure, the theme colours and a
// few chart settings; they are drawn once into a kept picture and copied from it
// while none of those change (the key is listed in redraw.cpp). The protractor
// and the axis texts, drawn over them, are drawn afresh each time.
void RysujTloWykresu();

// Set: the background is drawn afresh on every redraw and nothing is kept (the
// reference the kept picture is measured and compared against).
extern bool TloWykresuBezPamieci;
// Forgets the kept background; the next redraw draws it afresh.
void ZapomnijTloWykresu();
// How many times the grid and isolines were drawn afresh (a kept picture not
// used), since the program started.
extern long long LiczbaRysowanTlaWykresu;

// Makes `cel` a copy of `zrodlo` (as zrodlo.copy() would), writing into the
// memory `cel` already holds when it has the same size, format and metadata
// and nobody else shares it.
void KopiujObrazWykresu(QImage& cel, const QImage& zrodlo);

// The copy of the finished chart picture taken at the end of every redraw.
extern QImage KopiaObrazuWykresu;
extern bool KopiaObrazuWykresuAktualna;   // the copy is valid
// The same flag under the name the main window's frame still uses.
inline bool& KopiaObrazuWykresuWazna = KopiaObrazuWykresuAktualna;
