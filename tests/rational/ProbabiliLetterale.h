#pragma once
// The probable pairings of a tabulato's grid walked step by step over the captions the window
// shows, as the tabulato windows describe the button: for the tests of the books, the decine
// windows and the group tabulati, which compare it with what the shared pairings window lists.
#include "ArchiviProva.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace probabili_letterale {

struct Varianti {
    // The group tabulati: rows and columns whose heading holds no number take no part, and a
    // run of commas in a line becomes one.
    bool Gruppi = false;
    // Their Lumira sestine: the second value stays at its floor and a taken column's value is 0.
    bool SestineLumira = false;
    // The 90-number book by quindicina: a line that begins with ":" (a row with no heading) is
    // not listed.
    bool SenzaDuePunti = false;
};

// A caption read as a number: its leading digits, 0 when it has none (empty, "S").
inline int Valore(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    int v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// colonne: the column headings; righe: the row headings; celle[r * colonne.size() + c].
inline std::vector<std::string> Righe(const std::vector<std::string>& colonne, const std::vector<std::string>& righe,
                                      const std::vector<std::string>& celle, Varianti v = {}) {
    const std::size_t C = colonne.size(), R = righe.size();
    auto cella = [&](std::size_t r, std::size_t c) { return Valore(celle[r * C + c]); };
    std::vector<std::string> lista;
    for (std::size_t r = 0; r < R; ++r) {
        if (v.Gruppi && Valore(righe[r]) <= 0) continue;
        std::string riga = righe[r] + ": ";
        int massimo = 0;
        for (std::size_t c = 0; c < C; ++c) massimo = std::max(massimo, cella(r, c));
        int secondo = massimo < 90 ? 50 : 60;
        if (!v.SestineLumira)
            for (std::size_t c = 0; c < C; ++c)
                if (cella(r, c) != massimo && cella(r, c) > secondo) secondo = cella(r, c);
        std::array<bool, 91> segnati{};
        auto segnato = [&](const std::string& etichetta) -> bool& {
            return segnati[static_cast<std::size_t>(std::min(Valore(etichetta), 90))];
        };
        for (std::size_t c = 0; c < C; ++c) {
            if (v.Gruppi && Valore(colonne[c]) <= 0) continue;
            const int d = cella(r, c);
            if (segnato(colonne[c]) || (d != massimo && d != secondo)) continue;
            riga += colonne[c] + ",";
            segnato(colonne[c]) = true;
            int alto = 0;
            if (!v.SestineLumira)
                for (std::size_t q = 0; q < R; ++q) alto = std::max(alto, cella(q, c));
            for (std::size_t q = 0; q < R; ++q) {
                // A row with no heading adds no number; the book would add its bare comma.
                if (q == r || Valore(righe[q]) <= 0 || cella(q, c) != alto || segnato(righe[q])) continue;
                riga += righe[q] + ",";
                segnato(righe[q]) = true;
            }
        }
        if (v.Gruppi)
            for (std::size_t i; (i = riga.find(",,")) != std::string::npos;) riga.erase(i, 1);
        riga.pop_back();
        if (riga.size() > 3 && !(v.SenzaDuePunti && riga.front() == ':')) lista.push_back(riga);
    }
    return lista;
}

// The grid a window shows: lblEtic 0..lato-1 head the columns, lato..2*lato-1 the rows, and
// lblTabella(lato * r + c) is the cell of row r and column c.
template <class Finestra>
std::vector<std::string> DellaFinestra(const Finestra& f, int lato, Varianti v = {}) {
    std::vector<std::string> colonne, righe, celle;
    for (int i = 0; i < lato; ++i) {
        colonne.push_back(f.lblEtic[i].Caption());
        righe.push_back(f.lblEtic[lato + i].Caption());
    }
    for (int i = 0; i < lato * lato; ++i) celle.push_back(f.lblTabella.Cell(f.lblTabella.FirstIndex() + i).Caption);
    return Righe(colonne, righe, celle, v);
}

// A program folder with the windows registered, for driving the tabulato windows.
class Finestre : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
};

// Presses the window's button through the scenario runner (esegui) and compares what the
// shared pairings window lists with the walk over the grid on show, then closes that window.
template <class Finestra, class Esegui>
::testing::AssertionResult Confronta(Esegui&& esegui, const std::string& nome, const Finestra& f, Varianti v = {}) {
    esegui("click " + nome + ".cmdProbabiliAbbinamenti\n");
    const int lato = static_cast<int>(std::lround(std::sqrt(f.lblTabella.CellCount())));
    auto attese = DellaFinestra(f, lato, v);
    if (attese.empty()) attese = {"Nessun abbinamento valido con la", "percentuale impostata."};
    const auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    std::vector<std::string> viste;
    for (int i = 0; i < pa.lstPronostico.ListCount(); ++i) viste.push_back(pa.lstPronostico.List(i));
    esegui("click frmProbabiliAbbinamenti.cmdOk\n");
    if (viste == attese) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << nome << " lists:";
    for (const auto& x : viste) r << "\n  " << x;
    r << "\nthe grid gives:";
    for (const auto& x : attese) r << "\n  " << x;
    return r;
}

} // namespace probabili_letterale
