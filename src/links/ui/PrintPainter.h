#pragma once
// Paints a printout on a printer (or the print preview): the page layout in
// tenths of a millimetre mapped onto the printer's resolution, the text in the
// given font family at a character height of 4 mm.

#include "links/PrintLayout.h"

class QPrinter;

namespace folivo {

// Lays the job out on the printer's printable area and paints every page;
// job.width and job.height are taken from the printer. The number of pages.
int PaintPrintout(QPrinter &printer, PrintJob job, const QString &fontFamily);

} // namespace folivo
