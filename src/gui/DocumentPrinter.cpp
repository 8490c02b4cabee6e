#include "gui/DocumentPrinter.h"

#include "gui/Dialogs.h"
#include "gui/QtCanvas.h"
#include "ui/OpsPainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

// The page as the layout the device needs: a standard paper when the size is one
// (so a printer takes it from the right tray), turned when it lies wider than high.
QPageLayout LayoutOf(const ui::PrintPage& page) {
    double w = page.Width > 0 ? page.Width : 11906, h = page.Height > 0 ? page.Height : 16838;
    bool landscape = w > h;
    QSizeF portrait(std::min(w, h) / 20.0, std::max(w, h) / 20.0);
    QPageSize size(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    // The margins place the origin and bound the printable area on every side, as the
    // printer object lays its pages out.
    const double margine = OrigineStampa / 20.0;
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(margine, margine, margine, margine));
}

[[noreturn]] void Fail(const QString& why) {
    throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante: " + why.toStdString());
}

} // namespace

ui::PrinterDevice DispositivoStampa(ui::PrinterDevice device) {
    const int dpi = device.Dpi > 0 ? device.Dpi : 600;
    device.PhysicalOffsetX = device.PhysicalOffsetY = static_cast<int>(std::lround(OrigineStampa * dpi / 1440.0));
    return device;
}

void PaintDocument(QPainter& painter, QPagedPaintDevice& device, const ui::PrintDocument& document, int copies) {
    const double dpi = device.logicalDpiX() > 0 ? device.logicalDpiX() : 600;
    ui::OpsScale scale;
    scale.PixelsPerTwip = dpi / 1440.0;
    scale.PenPixels = dpi / (document.Dpi > 0 ? document.Dpi : 600);
    scale.LaidOutBy = &ui::PrintTextMeasurer();
    bool first = true;
    for (int copy = 0; copy < std::max(1, copies); ++copy)
        for (const ui::PrintPage& page : document.Pages) {
            if (!first) {
                device.setPageLayout(LayoutOf(page));
                if (!device.newPage()) Fail("nuova pagina non riuscita");
            }
            first = false;
            painter.save();
            QtCanvas canvas(painter, static_cast<int>(std::lround(page.Width * scale.PixelsPerTwip)),
                            static_cast<int>(std::lround(page.Height * scale.PixelsPerTwip)));
            ui::PaintOps(canvas, page.Ops, scale);
            painter.restore();
        }
}

void WritePdf(const ui::PrintDocument& document, const std::string& path) {
    if (document.Pages.empty()) return;
    // Whole (a temporary committed over the file), but neither held nor checked: a print to a file is
    // proposed under a name of its own (every print to PDF takes a new one), so it replaces no file
    // another program wrote unless the user types that name in the print dialog, as on any printer.
    QSaveFile file(QString::fromStdString(path));
    // Qt's reason is the system's in English: the file is named, and why, in the program's words.
    if (!file.open(QIODevice::WriteOnly)) Fail(QString::fromStdString(UnwritableFile(path)));
    {
        QPdfWriter writer(&file);
        // One device pixel per twip: positions land exactly where they were recorded.
        writer.setResolution(1440);
        writer.setTitle(QString::fromStdString(document.Name));
        writer.setCreator(QStringLiteral("Quintara11"));
        writer.setPageLayout(LayoutOf(document.Pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) Fail(QStringLiteral("PDF non scrivibile"));
        // A file holds every copy the document asks: no device makes them from it.
        PaintDocument(painter, writer, document, document.Copies);
        painter.end();
    }
    if (!file.commit()) Fail(QString::fromStdString(UnwritableFile(path)));
}

void ProposePdfFile(QPrinter& printer, const std::string& path) {
    printer.setOutputFileName(QString::fromStdString(path));
}

void PrintTo(QPrinter& printer, const ui::PrintDocument& document) {
    if (document.Pages.empty()) return;
    printer.setDocName(QString::fromStdString(document.Name));
    const int copies = std::max(1, document.Copies);
    // A printer that cannot make the copies itself is given each of them, whole, in turn.
    const bool byPrinter = printer.supportsMultipleCopies();
    printer.setCopyCount(byPrinter ? copies : 1);
    printer.setPageLayout(LayoutOf(document.Pages.front()));
    // Positions count from the printable area's corner, as the system's printer does (a
    // printer that cannot reach as far out as the origin keeps its own).
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) Fail(QStringLiteral("stampante non disponibile"));
    PaintDocument(painter, printer, document, byPrinter ? 1 : copies);
    if (!painter.end()) Fail(QStringLiteral("stampa non riuscita"));
}

} // namespace gui
