#pragma once
// A printed page read back as lines of text: every text at its character column of
// the page's monospaced font, every line at its place (empty lines included).
#include "ui/Printer.h"
#include "ui/TextMetrics.h"

#include <algorithm>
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

// The characters a printout places one by one at a fixed pitch that do not read as words: a
// character followed on its line by another at most 200 twips further on, in a font that is not
// fixed-pitch ("Est r azi one" in a proportional one) or whose characters are wider than the
// step between them. Each as "'c' at x,y in Font size"; none when every such line reads whole.
inline std::vector<std::string> CaratteriSparsi(const ui::PrintPage& pagina) {
    std::vector<const ui::TextOp*> singoli;
    for (const ui::DrawOp& op : pagina.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Text.size() == 1) singoli.push_back(t);
    std::vector<std::string> sparsi;
    for (std::size_t i = 0; i + 1 < singoli.size(); ++i) {
        const ui::TextOp& a = *singoli[i];
        const ui::TextOp& b = *singoli[i + 1];
        const double passo = b.X - a.X;
        if (std::abs(b.Y - a.Y) > 1 || passo <= 0 || passo > 200) continue;
        if (ui::IsFixedPitch(a.Font.Name) && ui::CurrentTextMeasurer().LineWidth(a.Text, a.Font) <= passo + 0.5) continue;
        sparsi.push_back("'" + a.Text + "' at " + std::to_string(std::lround(a.X)) + "," + std::to_string(std::lround(a.Y)) +
                         " in " + a.Font.Name + " " + std::to_string(a.Font.Size));
    }
    return sparsi;
}

// The fonts the page's texts are printed in, each as "Name size" once, in the order first met.
inline std::vector<std::string> FontStampati(const ui::PrintPage& pagina) {
    std::vector<std::string> fonti;
    for (const ui::DrawOp& op : pagina.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op)) {
            std::string dimensione = std::to_string(t->Font.Size);
            dimensione.erase(dimensione.find_last_not_of('0') + 1);
            if (dimensione.back() == '.') dimensione.pop_back();
            const std::string f = t->Font.Name + " " + dimensione;
            if (std::find(fonti.begin(), fonti.end(), f) == fonti.end()) fonti.push_back(f);
        }
    return fonti;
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
