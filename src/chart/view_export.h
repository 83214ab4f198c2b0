#pragma once
// The bracket that turns the interactive chart into a clean picture for an image
// export and back: panels, assistant, crosshair, tour frames and flow labels
// hidden, animation off, axes fitted to the points, the protractor always shown,
// the process table moved clear of the protractor; then everything put back.
// Use: PrzygotujWidokDoEksportu(); capture the chart; PrzywrocWidokPoEksporcie().
// Not to be nested.

// Moves the process table (and in the Carrier layout the map legend) clear of the
// protractor, remembering their offsets; failures end it silently.
void RozmiescNakladkiDoEksportu();
// Puts the remembered offsets back.
void PrzywrocNakladkiPoEksporcie();
// Makes the clean view; every step's failure is swallowed.
void PrzygotujWidokDoEksportu();
// Restores what PrzygotujWidokDoEksportu changed.
void PrzywrocWidokPoEksporcie();
