#pragma once
// Puts a recorded document (the printer object's pages) on paper or into a PDF file.
#include "ui/Printer.h"

#include <string>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace gui {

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
