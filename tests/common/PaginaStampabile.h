#pragma once
// A printed document read against its paper: the texts that end below the printable area
// of their page (where the paper has no room for them), and the texts of a page in order.
// Positions count from the printable area's corner, which lies a margin inside the sheet's,
// and texts are measured by the printer's own metric.
#include "ui/Printer.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace prova {

// "page n: text" for every text whose line ends below the printable area of its page.
inline std::vector<std::string> TestiFuoriPagina(const ui::PrintDocument& documento) {
    std::vector<std::string> fuori;
    for (std::size_t n = 0; n < documento.Pages.size(); ++n) {
        const ui::PrintPage& pagina = documento.Pages[n];
        for (const ui::DrawOp& op : pagina.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op);
                t && t->Y + ui::PrintTextMeasurer().LineHeight(t->Font) > pagina.Height - 2 * ui::PrintMargin + 0.5)
                fuori.push_back("page " + std::to_string(n + 1) + ": " + t->Text);
    }
    return fuori;
}

// The texts of a page in the order they were printed.
inline std::vector<std::string> TestiDellaPagina(const ui::PrintPage& pagina) {
    std::vector<std::string> testi;
    for (const ui::DrawOp& op : pagina.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op)) testi.push_back(t->Text);
    return testi;
}

// A page number as printed: its text, the character column (from 1) it starts at in its
// font, and whether it ends inside the printable width of its page.
struct NumeroPagina {
    std::string Testo;
    double Colonna = 0;
    bool DentroPagina = false;
};

// Every "Pag." text of the document, page by page.
inline std::vector<NumeroPagina> NumeriPagina(const ui::PrintDocument& documento) {
    std::vector<NumeroPagina> numeri;
    const auto& m = ui::PrintTextMeasurer();
    for (const ui::PrintPage& pagina : documento.Pages)
        for (const ui::DrawOp& op : pagina.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Text.rfind("Pag.", 0) == 0) {
                ui::Font font = t->Font;
                font.Bold = false;
                numeri.push_back({t->Text, t->X / m.AverageCharWidth(font) + 1,
                                  t->X + m.LineWidth(t->Text, t->Font) <= pagina.Width - 2 * ui::PrintMargin + 0.5});
            }
    return numeri;
}

// The page numbers out of place, as "Pag. n at column c": each that ends past the printable
// width (off the paper), and on landscape pages each not at column 128. None when all are in place.
inline std::vector<std::string> NumeriPaginaFuoriPosto(const ui::PrintDocument& documento) {
    std::vector<std::string> fuori;
    for (const NumeroPagina& n : NumeriPagina(documento))
        if (!n.DentroPagina || (documento.Orientation == ui::vbPRORLandscape && std::abs(n.Colonna - 128) > 1e-6))
            fuori.push_back(n.Testo + " at column " + std::to_string(n.Colonna));
    return fuori;
}

// A text expected at a character column (from 1) of a line of a printout or report.
struct TestoInColonna {
    const char* Cosa; // what it is, for the message
    std::string Riga, Testo;
    std::size_t Colonna;
};

// The character column at which a text first stands in a line (an accented letter or a "€"
// before it takes one); 0 when the line does not hold it.
inline std::size_t ColonnaDi(const std::string& riga, const std::string& testo) {
    const std::size_t b = riga.find(testo);
    return b == std::string::npos ? 0 : vb::Len(riga.substr(0, b)) + 1;
}

// "what: at column c, not e in: line" for each text not at its column; none when all are.
inline std::vector<std::string> TestiFuoriColonna(std::initializer_list<TestoInColonna> casi) {
    std::vector<std::string> fuori;
    for (const TestoInColonna& c : casi)
        if (const std::size_t trovata = ColonnaDi(c.Riga, c.Testo); trovata != c.Colonna)
            fuori.push_back(std::string(c.Cosa) + ": at column " + std::to_string(trovata) + ", not " +
                            std::to_string(c.Colonna) + " in: " + c.Riga);
    return fuori;
}

} // namespace prova
