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
// copies: how many times the document is laid out, each copy whole after the one before,
// as a printer makes them.
void PaintDocument(QPainter& painter, QPagedPaintDevice& device, const ui::PrintDocument& document, int copies = 1);

// Writes the document as a PDF file, into a temporary file renamed over the target once
// it is complete: every copy the document asks, one after the other. Throws
// ui::PrinterError 482 when the file cannot be written.
void WritePdf(const ui::PrintDocument& document, const std::string& path);

// The file a print dialog proposes for a print to PDF, named on the printer the dialog edits. No page
// is ever drawn on that printer: the print the dialog opens goes to the file it names through WritePdf.
void ProposePdfFile(QPrinter& printer, const std::string& path);

// Sends the document to a printer (its name and output already chosen), with the copies the
// document asks: made by the printer where it can, else laid out one after the other.
// Throws ui::PrinterError 482 when the printer refuses it.
void PrintTo(QPrinter& printer, const ui::PrintDocument& document);

} // namespace gui
