/*
 * Sets five level lists side by side in blocks of 15 columns, as lines of text or on a printer.
 * The 45 lines cover up to 90 rows of a list, and a shorter list leaves blanks before its bars.
 * RapportoRitMultiGioco fills a blank line of 80 columns by position, and StampaRitMultiGioco
 * reaches the same columns with Tab; both use the frame lines and Cifre, so a change of width
 * concerns the two of them.
 */
#include "stats/games/StampaRitMultiGioco.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

const std::string SeparatoreLivelli = "*--------------*--------------*--------------*--------------*--------------*";
const std::string TitoliLivelli = "|N. Rit. N. Rit|N. Rit. N. Rit|N. Rit. N. Rit|N. Rit. N. Rit|N. Rit. N. Rit|";

std::string IntestazioneLivelli(const RitMultiGiocoMostrati& m) {
    std::string riga = "|";
    // Nine characters, the level in two columns and four more make 15, the width of a block in
    // SeparatoreLivelli.
    for (const auto& l : m.Liste) riga += "   Liv.  " + vb::ADestra(vb::Trim(l.Livello), 2) + "   |";
    return riga;
}

std::string Cifre(const std::string& testo, std::size_t larghezza) { return vb::ADestra(vb::Trim(testo), larghezza); }

} // namespace

std::vector<std::string> RapportoRitMultiGioco(const RitMultiGiocoMostrati& m) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato("Quintara - Ritardi multilivello " + (m.Gioco.empty() ? "" : m.Gioco + " ") + "al " + m.DataFine),
                                   common::Dieci};
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    // The two blanks put the frame at column 3, where Tab(3) puts it on paper.
    righe.insert(righe.end(), {common::Dieci, "  " + SeparatoreLivelli, "  " + IntestazioneLivelli(m),
                               "  " + TitoliLivelli, "  " + SeparatoreLivelli, common::Dieci});
    for (std::size_t r = 0; r < 45; ++r) {
        std::string riga(80, ' ');
        for (std::size_t k = 0; k < 5; ++k) {
            const auto& l = m.Liste[k].Righe;
            // For the third list, k = 2, b is 30: its numbers start at columns 34 and 42, their
            // delays at 37 and 45, and the closing bar stands at 48.
            const std::size_t b = 15 * k;
            // A delay of four digits keeps them all: it takes the blank after its field.
            if (l.size() > r) {
                common::MettiInColonna(riga, b + 4, Cifre(l[r].first, 2));
                common::MettiInColonna(riga, b + 7, Cifre(l[r].second, 3));
            }
            // A list of 50 rows fills this half for r = 0 to 4; from r = 5 the bar is set alone,
            // at the column it has after a three-digit delay.
            if (l.size() > r + 45) {
                common::MettiInColonna(riga, b + 12, Cifre(l[r + 45].first, 2));
                common::MettiInColonna(riga, b + 15, Cifre(l[r + 45].second, 3) + "|");
            } else {
                common::MettiInColonna(riga, b + 18, "|");
            }
        }
        righe.push_back(riga);
    }
    return righe;
}

void StampaRitMultiGioco(ui::Printer& p, int copie, const RitMultiGiocoMostrati& m) {
    const std::string titolo = "Quintara - Ritardo multilivello " + (m.Gioco.empty() ? std::string("10eLotto") : m.Gioco) + " al " + m.DataFine;
    for (int copia = 0; copia < copie; ++copia) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.Font.Bold = true;
        p.Print();
        p.Print();
        common::StampaCentrata(p, titolo);
        p.Print();
        for (const auto& r : common::RigheDiTesto(m.Restrizioni)) p.Print(r);
        p.Print();
        p.Font.Bold = false;
        for (const std::string& r : {SeparatoreLivelli, IntestazioneLivelli(m), TitoliLivelli, SeparatoreLivelli}) {
            p.Tab(3);
            p.Print(r);
        }
        for (std::size_t r = 0; r < 45; ++r) {
            for (std::size_t k = 0; k < 5; ++k) {
                const auto& l = m.Liste[k].Righe;
                const int b = 15 * static_cast<int>(k);
                if (l.size() > r) {
                    // Bold covers the number only and goes off before the delay. The number takes
                    // columns b + 4 and b + 5, and the blank printed with the delay fills b + 6,
                    // so the delay starts at b + 7 as in the report.
                    p.Font.Bold = true;
                    p.Tab(b + 4);
                    p.PrintInline(Cifre(l[r].first, 2));
                    p.Font.Bold = false;
                    p.PrintInline(" " + Cifre(l[r].second, 3));
                }
                if (l.size() > r + 45) {
                    p.Font.Bold = true;
                    p.Tab(b + 12);
                    p.PrintInline(Cifre(l[r + 45].first, 2));
                    p.Font.Bold = false;
                    p.PrintInline(" " + Cifre(l[r + 45].second, 3) + "|");
                } else {
                    p.Tab(b + 18);
                    p.PrintInline("|");
                }
            }
            p.Print();
        }
        p.EndDoc();
    }
}

} // namespace stats
