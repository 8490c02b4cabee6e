/*
 * Lays out five lists side by side, once as text lines for a report and once as calls to the
 * printer. Both outputs take their column places from Colonne, which measures the lists first, and
 * their heading from TestataTabellaLivelli, so heading and rows agree only when built from the
 * same lists. Row r of the table joins row r of a list with row r + 45 of the same list.
 */
#include "stats/multilevel/StampaRitardiLivelli.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>

namespace stats {

namespace {

constexpr std::size_t RigheColonna = 45; // rows of a list in the left half of its block

// An empty text is refused as well, so blank cells and "N.D." never widen the table. The unsigned
// char parameter matters: std::isdigit is undefined for negative values.
bool SoloCifre(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Column places of the table, counted from 1, for delay fields D places wide. Block k
// starts at b = k x (9 + 2D): its left border at b + 3, then the number and the delay of
// the left half, two blanks, the number and the delay of the right half and the border
// that is also the next block's left one. D = 3 gives the blocks of 15 columns.
struct Colonne {
    // The least width; the constructor can only raise it.
    std::size_t D = 3;
    std::size_t Blocco() const { return 9 + 2 * D; }
    std::size_t Base(std::size_t k) const { return Blocco() * k; }
    std::size_t Numero1(std::size_t k) const { return Base(k) + 4; }
    std::size_t Ritardo1(std::size_t k) const { return Base(k) + 7; }
    std::size_t Numero2(std::size_t k) const { return Base(k) + 9 + D; }
    std::size_t Ritardo2(std::size_t k) const { return Base(k) + 12 + D; }
    // With D = 3, block 1 has b = 15: numbers at 19 and 27, delays at 22 and 30, border at 33.
    // Block 2 has b = 30, so its left border falls on 33 too.
    std::size_t Bordo(std::size_t k) const { return Base(k) + 12 + 2 * D; }

    // Takes the widest all-digit delay of all five lists, because the blocks share one width. A
    // single "1234" makes D 4 and each block 17 columns wide.
    explicit Colonne(const ListeLivelliMostrate& liste) {
        for (const auto& l : liste)
            for (const auto& r : l.Righe) {
                const std::string t = vb::Trim(r.second);
                if (SoloCifre(t)) D = std::max(D, t.size());
            }
    }
    std::string Numero(const std::string& testo) const { return vb::FormatText(vb::Trim(testo), "@@"); }
    std::string Ritardo(const std::string& testo) const { return vb::FormatText(vb::Trim(testo), std::string(D, '@')); }
};

// Pads on the right only; a text already wider than larghezza is returned whole, not cut.
std::string Riempi(std::string testo, std::size_t larghezza) {
    if (testo.size() < larghezza) testo.resize(larghezza, ' ');
    return testo;
}

std::string RigaRuoteStampa(const common::IntestazioneAnalisi& t) {
    std::string riga = " Sulla ruota/e di ";
    if (t.Tutte) riga += "Tutte";
    else
        for (const auto& s : t.Sigle) riga += s + " ";
    return riga + " al " + t.DataFine;
}

std::string RigaRuoteRapporto(const common::IntestazioneAnalisi& t) {
    std::string riga = "Ruote : ";
    if (t.Tutte) return riga + "Tutte";
    for (const auto& s : t.Sigle) riga += s + " ";
    return riga;
}

// Row r (from 0) of the table as a report line: at least 80 characters.
std::string RigaTabella(const Colonne& c, const ListeLivelliMostrate& liste, std::size_t r) {
    // The last border sets the length when it lies beyond 80: D = 3 puts it at 78 and the line
    // stays 80 long, D = 4 puts it at 88.
    std::string riga(std::max<std::size_t>(80, c.Bordo(liste.size() - 1)), ' ');
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const auto& righe = liste[k].Righe;
        if (righe.size() > r) {
            common::MettiInColonna(riga, c.Numero1(k), c.Numero(righe[r].first));
            common::MettiInColonna(riga, c.Ritardo1(k), c.Ritardo(righe[r].second));
        }
        // Rows from index 45 on go to the right half. A list of 50 rows fills it for r = 0 to 4
        // and leaves it blank below.
        if (righe.size() > r + RigheColonna) {
            common::MettiInColonna(riga, c.Numero2(k), c.Numero(righe[r + RigheColonna].first));
            common::MettiInColonna(riga, c.Ritardo2(k), c.Ritardo(righe[r + RigheColonna].second));
        }
        // Drawn even where the list has no row, so the blocks stay closed to the bottom of the
        // table.
        common::MettiInColonna(riga, c.Bordo(k), "|");
    }
    return riga;
}

} // namespace

std::string NomeRapportoRitardiLivelli(const common::IntestazioneAnalisi& t) {
    std::string nome = "Ritardi_multilivello_";
    if (t.Tutte) return nome + "_Tutte";
    for (const auto& s : t.Sigle) nome += "_" + s;
    return nome;
}

std::vector<std::string> TestataTabellaLivelli(const ListeLivelliMostrate& liste) {
    const Colonne c(liste);
    // The width between two borders, 8 + 2D; every piece of the three heading texts has to fill
    // exactly this much.
    const std::size_t interno = c.Blocco() - 1;
    std::string bordo = "*", livelli = "|", titoli = "|";
    for (const auto& l : liste) {
        bordo += std::string(interno, '-') + "*";
        livelli += Riempi("   Liv.  " + vb::FormatText(l.Livello, "@@"), interno) + "|";
        // 3 + (D + 1) + 4 + D gives the same 8 + 2D, so the titles stay over their columns when D
        // grows.
        titoli += "N. " + Riempi("Rit.", c.D + 1) + " N. " + Riempi("Rit", c.D) + "|";
    }
    return {bordo, livelli, titoli, bordo};
}

std::vector<std::string> RapportoRitardiLivelli(const common::IntestazioneAnalisi& t, const ListeLivelliMostrate& liste,
                                                const std::string& adesso) {
    std::vector<std::string> righe =
        common::TestataRapporto({{"Quintara - Ritardi multilivello - " + adesso, RigaRuoteRapporto(t), "Al " + t.DataFine}});
    for (auto& r : common::RigheDiTesto(t.Restrizioni)) righe.push_back(std::move(r));
    // Added even when empty, which leaves a blank line; the printout drops the line instead.
    righe.push_back(t.Posizioni);
    righe.push_back(common::Dieci);
    // The two blanks move the heading to column 3, where Colonne expects the first left border.
    for (const auto& r : TestataTabellaLivelli(liste)) righe.push_back("  " + r);
    righe.push_back(common::Dieci);
    const Colonne c(liste);
    // The table has 45 lines however short the lists are, and a row with index 90 or above would
    // not appear.
    for (std::size_t r = 0; r < RigheColonna; ++r) righe.push_back(RigaTabella(c, liste, r));
    return righe;
}

void StampaRitardiLivelli(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                          const ListeLivelliMostrate& liste, const std::string& adesso) {
    const Colonne c(liste);
    const auto testata = TestataTabellaLivelli(liste);
    const std::string titolo = "Quintara - Ritardo multilivello - " + adesso, ruote = RigaRuoteStampa(t);
    const auto colonna = [](std::size_t n) { return static_cast<int>(n); };
    // A copie of zero or less prints nothing.
    for (int copia = 0; copia < copie; ++copia) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // Each copy ends with bold off, so it has to be turned on again here for the title lines
        // of the next one.
        p.Font.Bold = true;
        p.Print();
        p.Print();
        common::StampaCentrata(p, titolo);
        p.Print();
        common::StampaCentrata(p, ruote);
        p.Print();
        for (const auto& r : common::RigheDiTesto(t.Restrizioni)) p.Print(r);
        if (!t.Posizioni.empty()) p.Print(t.Posizioni);
        p.Print();
        p.Font.Bold = false;
        for (const auto& r : testata) {
            // Column 3 matches the two blanks that the report puts before the same lines.
            p.Tab(3);
            p.Print(r);
        }
        for (std::size_t r = 0; r < RigheColonna; ++r) {
            for (std::size_t k = 0; k < liste.size(); ++k) {
                const auto& righe = liste[k].Righe;
                if (righe.size() > r) {
                    p.Tab(colonna(c.Numero1(k)));
                    p.Font.Bold = true;
                    p.PrintInline(c.Numero(righe[r].first));
                    p.Font.Bold = false;
                    // The number takes b + 4 and b + 5 and this blank b + 6, so the delay lands on
                    // Ritardo1 without a second Tab. The right half works the same way.
                    p.PrintInline(" " + c.Ritardo(righe[r].second));
                }
                if (righe.size() > r + RigheColonna) {
                    p.Tab(colonna(c.Numero2(k)));
                    p.Font.Bold = true;
                    p.PrintInline(c.Numero(righe[r + RigheColonna].first));
                    p.Font.Bold = false;
                    p.PrintInline(" " + c.Ritardo(righe[r + RigheColonna].second));
                }
                p.Tab(colonna(c.Bordo(k)));
                p.PrintInline("|");
            }
            // Ends the line that the PrintInline calls built up; without it the next row would go
            // on along the same line.
            p.Print();
        }
        p.EndDoc();
    }
}

} // namespace stats
