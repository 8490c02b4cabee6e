#pragma once
// A printed document read against its paper: the texts that end below the printable area
// of their page (where the paper has no room for them), and the texts of a page in order.
#include "ui/Printer.h"
#include "ui/TextMetrics.h"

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
                t && t->Y + ui::CurrentTextMeasurer().LineHeight(t->Font) > pagina.Height - ui::PrintMargin + 0.5)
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

} // namespace prova
