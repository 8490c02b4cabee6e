#pragma once
// Puts a recorded document (the printer object's pages) on paper or into a PDF file.
#include "ui/Printer.h"

#include <string>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace gui {

// Where every printout's positions count from: the corner of the printable area, the printer
// object's margin in from the sheet's left and upper edges, on a printer and in a PDF file
// alike, so that a page drawn from its left edge keeps clear of the strip a printer cannot
// reach. The area the printer object fills ends as far in from the sheet's other edges.
inline constexpr double OrigineStampa = ui::PrintMargin; // twips

// The printer as the program's printer object sees it through this backend: the strip it
// leaves at the left and upper edges, in its pixels, which the slip printing takes off so
// that its dots land on the slip's boxes. The other fields stay as given.
ui::PrinterDevice DispositivoStampa(ui::PrinterDevice device);

// Draws the pages on a device already set up; the device's resolution gives the scale.
// Each page takes its own size; the device is opened by painter, which must be active.
void PaintDocument(QPainter& painter, QPagedPaintDevice& device, const ui::PrintDocument& document);

// Writes the document as a PDF file, into a temporary file renamed over the target once
// it is complete. Throws ui::PrinterError 482 when the file cannot be written.
void WritePdf(const ui::PrintDocument& document, const std::string& path);

// Sends the document to a printer (its name, copies and output already chosen).
// Throws ui::PrinterError 482 when the printer refuses it.
void PrintTo(QPrinter& printer, const ui::PrintDocument& document);

} // namespace gui
