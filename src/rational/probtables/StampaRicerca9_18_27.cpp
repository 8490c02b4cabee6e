/*
 * Lays the result grid out as fixed-width text, for a report and for the printer. ImmagineRiga
 * serves both, so a row has the same columns in each; the report keeps the line as a string, while
 * printing sets each character at its own horizontal position. The remaining functions build the
 * heading and the report's name.
 */
#include "rational/probtables/StampaRicerca9_18_27.h"

#include "common/CarattereStampa.h"
#include "ui/Palette.h"

#include <algorithm>

namespace rational::probtables {

namespace {

// Mid$ over the line: the text from column colonna (from 1), cut at the line's end.
void Sovrascrivi(std::string& riga, std::size_t colonna, const std::string& testo) {
    for (std::size_t i = 0; i < testo.size() && colonna - 1 + i < riga.size(); ++i) riga[colonna - 1 + i] = testo[i];
}

std::string Tagliato(std::string s) {
    // On an all-blank string the search returns npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

} // namespace

std::string DescrizioneRuote9_18_27(const std::array<bool, 12>& s, const std::array<std::string, 12>& nomi) {
    const auto esattamente = [&](std::initializer_list<int> ruote) {
        std::array<bool, 12> attese{};
        for (int r : ruote) attese[static_cast<std::size_t>(r)] = true;
        // Element 0 is left out of the comparison, so the "all" flag cannot hide an exact match.
        return std::equal(s.begin() + 1, s.end(), attese.begin() + 1);
    };
    if (esattamente({2, 3, 8, 11})) return "Sede estraz. di Roma ";
    if (esattamente({4, 5, 9, 10})) return "Sede estraz. di Milano ";
    if (esattamente({1, 6, 7})) return "Sede estraz. di Napoli ";
    if (s[0]) return s[11] ? "Tutte + NZ " : "Tutte ";
    std::string t = "Ruota/e: ";
    for (std::size_t i = 1; i <= 11; ++i)
        if (s[i]) t += Tagliato(nomi[i]) + " ";
    return t;
}

std::string IntestazioneRicerca9_18_27(const std::string& descrizione, const std::string& dataFine) {
    return "Ricerca decine alla +1 per 9/18/27 volte - " + descrizione + " al " + dataFine;
}

std::string NomeRapportoRicerca9_18_27(const std::string& d) {
    // A start at or past the end yields an empty piece, where substr could throw.
    const auto pezzo = [&](std::size_t da, std::size_t quanti) { return da < d.size() ? d.substr(da, quanti) : ""; };
    // Takes the first two characters, the fourth and fifth, and the last two, so ab/cd/efgh ends
    // the name in abcdgh.
    return "Ricerca_9_18_27_" + pezzo(0, 2) + pezzo(3, 2) + (d.size() >= 2 ? d.substr(d.size() - 2) : d);
}

std::string ImmagineRiga(const RigaGriglia& r) {
    std::string riga(LarghezzaImmagine, ' ');
    const auto cella = [&](std::size_t i) -> const std::string& {
        static const std::string vuota;
        return i >= 1 && i <= r.Celle.size() ? r.Celle[i - 1] : vuota;
    };
    Sovrascrivi(riga, 1, r.Testo);
    Sovrascrivi(riga, 4, cella(1));
    std::size_t p = 4;
    // Each round places a narrow cell and its class cell 13 columns further on: cells 2 and 3 at
    // columns 14 and 17, cells 16 and 17 at 105 and 108.
    for (std::size_t t = 2; t <= 16; t += 2) {
        Sovrascrivi(riga, p + 10, cella(t));
        Sovrascrivi(riga, p + 13, cella(t + 1));
        p += 13;
    }
    return riga;
}

std::vector<std::string> RapportoRicerca9_18_27(const std::string& intestazione, const std::vector<RigaGriglia>& righe) {
    std::vector<std::string> out{intestazione, std::string(10, ' ')};
    for (const RigaGriglia& r : righe) out.push_back(ImmagineRiga(r));
    return out;
}

void StampaRicerca9_18_27(ui::Printer& p, int copie, const CaratterePagina& font, const std::string& intestazione,
                          const std::vector<RigaGriglia>& righe) {
    for (int copia = 1; copia <= std::max(1, copie); ++copia) {
        // The first copy starts on the page already open; later ones ask for a new one.
        if (copia > 1) p.NewPage();
        // The rows place their characters one by one in the grid's slots: the font is fitted to them.
        common::CarattereGriglia(p, font.Nome, font.Dimensione);
        p.ForeColor = ui::Nero;
        p.CurrentX = 140;
        p.Print(intestazione);
        p.Print();
        // A row that would pass the page's foot goes on a new page by the printer's own rule.
        for (const RigaGriglia& r : righe) {
            const std::string immagine = ImmagineRiga(r);
            for (std::size_t k = 0; k < immagine.size(); ++k) {
                // Slots are 90 units wide whatever the glyph: character 13, counted from 0, starts
                // at 140 + 1170 = 1310.
                p.CurrentX = 140 + 90 * static_cast<double>(k);
                p.PrintInline(std::string(1, immagine[k]));
            }
            p.Print();
        }
    }
}

} // namespace rational::probtables
