#pragma once
// A printed page read back as lines of text: every text at its character column of
// the page's monospaced font, every line at its place (empty lines included).
#include "ui/Printer.h"
#include "ui/TextMetrics.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace prova {

inline std::vector<std::string> RigheStampate(const ui::PrintPage& pagina) {
    std::vector<std::string> righe;
    for (const ui::DrawOp& op : pagina.Ops) {
        const auto* t = std::get_if<ui::TextOp>(&op);
        if (!t) continue;
        ui::Font font = t->Font;
        font.Bold = false;
        const auto& m = ui::CurrentTextMeasurer();
        const auto riga = static_cast<std::size_t>(std::lround(t->Y / m.LineHeight(font)));
        const auto colonna = static_cast<std::size_t>(std::lround(t->X / m.AverageCharWidth(font)));
        if (righe.size() <= riga) righe.resize(riga + 1);
        std::string& s = righe[riga];
        if (s.size() < colonna + t->Text.size()) s.resize(colonna + t->Text.size(), ' ');
        s.replace(colonna, t->Text.size(), t->Text);
    }
    return righe;
}

// The texts printed in that colour, in order.
inline std::vector<std::string> TestiColore(const ui::PrintPage& pagina, ui::Color colore) {
    std::vector<std::string> out;
    for (const ui::DrawOp& op : pagina.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Color == colore) out.push_back(t->Text);
    return out;
}

// The lines of a text written with CR LF endings; what follows the last CR LF is left out.
inline std::vector<std::string> RigheCrLf(const std::string& testo) {
    std::vector<std::string> out;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) out.push_back(testo.substr(a, b - a));
    return out;
}

} // namespace prova
