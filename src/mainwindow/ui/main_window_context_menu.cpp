// The chart's context menu: built anew at every right press for what lies
// under the pointer, its items' tags mapped to commands by MenuWykresuKlik.
#include "mainwindow/ui/main_window.h"
