/*
 * Lays out the delays window's result, as a list of 90 rows or as the top 15 of ten wheels, once
 * as report lines and once on the printer. For the list, both outputs share the Colonne positions
 * and the "@" masks, so a value lands in the same column in the file and on paper. The text
 * heading is assembled from common's helpers plus the restriction lines, the printed one by
 * StampaIntestazione. The functions keep no state between calls; the printer's font is the only
 * thing they leave changed.
 */
#include "stats/delays/StampaRitardi.h"

#include "common/Context.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace stats {

namespace {

const char* const Bordo = BordoRitardi;
const char* const Titoli = TitoliRitardi;

// Columns of a half of the list: the number right-aligned in 2 characters, the delays in
// 5 and the ratio in 5 with "%" after it, so that 5-digit delays and ratios of 10 or more
// stay whole inside their cells (the fields end where the shorter ones always ended).
struct Colonne {
    int numero, ritardo, storico, rapporto;
};
// Each field stays inside its cell of Bordo. The ratio cell spans columns 34 to 39: five
// characters of ratio, then "%" in the last one.
constexpr Colonne Sinistra{5, 11, 23, 34};
// The left half moved by 38, the distance between the two halves in Bordo: 5 + 38 = 43, and 34 +
// 38 = 72. The last "%" falls at 77, just before the closing border at 78.
constexpr Colonne Destra{43, 49, 61, 72};

// Number text of a row with a value above 0: the row is shown.
bool Mostrata(const RigaRitardiMostrata& r) { return vb::Val(r.Numero) > 0; }

// Each "@" is one place, filled from the right with blanks in front: "7" under "@@" becomes " 7".
std::string Campo(const std::string& testo, const char* maschera) { return vb::FormatText(testo, maschera); }

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);) {
        // getline cuts at the line feed only, so the carriage return of a CRLF text is removed
        // here. An empty text gives no lines, and a final line break adds no extra one.
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

// Takes the wheel row from 0 and adds the 1 itself, unlike NomeRuota in StampaFrequenze.cpp, which
// expects the wheel already counted from 1.
std::string NomeRuotaRitardi(int w) { return vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(w + 1)]); }

// Overwrites one half of a blank report line, so the left and right rows can be set independently
// of each other.
void MettiRiga(std::string& riga, const Colonne& c, const RigaRitardiMostrata& r) {
    common::MettiInColonna(riga, c.numero, Campo(r.Numero, "@@"));
    common::MettiInColonna(riga, c.ritardo, Campo(r.Ritardo, "@@@@@"));
    common::MettiInColonna(riga, c.storico, Campo(r.Storico, "@@@@@"));
    common::MettiInColonna(riga, c.rapporto, Campo(r.Rapporto, "@@@@@") + "%");
}

// The printed twin of MettiRiga, with the same columns and masks: change them together. It does
// not end the line, so the right half can follow the left; the caller's Print() does that.
void StampaRiga(ui::Printer& p, const Colonne& c, const RigaRitardiMostrata& r) {
    p.Font.Bold = true;
    p.Tab(c.numero);
    p.PrintInline(Campo(r.Numero, "@@"));
    p.Font.Bold = false;
    p.Tab(c.ritardo);
    p.PrintInline(Campo(r.Ritardo, "@@@@@"));
    p.Tab(c.storico);
    p.PrintInline(Campo(r.Storico, "@@@@@"));
    p.Tab(c.rapporto);
    p.PrintInline(Campo(r.Rapporto, "@@@@@") + "%");
}

// Bold heading: title, the wheel line when given, restrictions and positions.
void StampaIntestazione(ui::Printer& p, const common::IntestazioneAnalisi& t, bool conRuote) {
    std::vector<std::string> centrate{"Quintara by Verdane - Ritardi al " + t.DataFine};
    if (conRuote) {
        std::string ruote = "Su tutte le ruote";
        if (!t.Tutte) {
            ruote = "Sulla/e ruota/e di";
            for (const auto& s : t.Sigle) ruote += " " + s;
        }
        centrate.push_back(ruote);
    }
    // Bold covers the heading only and is cleared after it, since the list prints its borders and
    // titles straight afterwards in the plain font.
    p.Font.Bold = true;
    common::StampaTestata(p, centrate, Righe(t.Restrizioni), t.Posizioni);
    p.Font.Bold = false;
}

std::string RigaRuoteRapporto(const common::IntestazioneAnalisi& t) {
    std::string ruote = " Sulla ruota/e di ";
    if (t.Tutte) return ruote + "Tutte";
    // Gives " Sulla ruota/e di BA NA ", with a blank after the last code as well; the caller
    // centres the text with those outer blanks in it.
    for (const auto& s : t.Sigle) ruote += s + " ";
    return ruote;
}

void AggiungiRestrizioni(std::vector<std::string>& righe, const common::IntestazioneAnalisi& t) {
    for (auto& r : Righe(t.Restrizioni)) righe.push_back(r);
    // The positions line is added even when empty, so the report's line count does not depend on
    // it.
    righe.push_back(t.Posizioni);
}

} // namespace

std::string NomeRapportoRitardi(bool top15, const common::IntestazioneAnalisi& t) {
    // The top 15 covers the ten wheels, so the ticked ones do not enter the name.
    if (top15) return "Ritardi_Top15_Tutte.txt";
    std::string nome = "Ritardi";
    if (t.Tutte) {
        nome += "_Tutte";
    } else {
        for (const auto& s : t.Sigle) nome += "_" + s;
    }
    return nome + ".txt";
}

std::vector<std::string> RapportoElencoRitardi(const common::IntestazioneAnalisi& t,
                                               const ElencoRitardiMostrato& elenco, const std::string& adesso) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato("Quintara - Ritardi - " + adesso), common::Dieci,
                                   vb::Centrato(RigaRuoteRapporto(t)), vb::Centrato("Al " + t.DataFine)};
    AggiungiRestrizioni(righe, t);
    righe.insert(righe.end(), {common::Dieci, Bordo, Titoli, Bordo, common::Dieci});
    for (std::size_t i = 0; i < 45; ++i) {
        std::string riga(80, ' ');
        // Line i holds entries i and i + 45, so the first line shows rows 1 and 46. Each half is
        // tested by itself, and a line with both halves hidden stays in the report as 80 blanks.
        if (Mostrata(elenco[i])) MettiRiga(riga, Sinistra, elenco[i]);
        if (Mostrata(elenco[i + 45])) MettiRiga(riga, Destra, elenco[i + 45]);
        righe.push_back(riga);
    }
    return righe;
}

std::vector<std::string> RapportoTop15Ritardi(const common::IntestazioneAnalisi& t, const Top15Mostrato& top,
                                              const std::string& adesso) {
    std::vector<std::string> righe =
        common::TestataRapporto({{"Quintara - Ritardi - " + adesso}, {"Top 15 di tutte le ruote", "Al " + t.DataFine}});
    AggiungiRestrizioni(righe, t);
    for (std::size_t w = 0; w < 10; ++w) {
        std::string numeri(76, ' '), ritardi(76, ' ');
        // Nine places put the name in columns 1 to 9, right-aligned, with one blank before the
        // label at 11.
        common::MettiInColonna(numeri, 1, Campo(NomeRuotaRitardi(static_cast<int>(w)), "@@@@@@@@@"));
        common::MettiInColonna(numeri, 11, "N.");
        common::MettiInColonna(ritardi, 11, "Rit.");
        for (std::size_t j = 0; j < 15; ++j) {
            // Fields of 4 characters touching each other: the first covers columns 16 to 19, the
            // fifteenth starts at 16 + 56 = 72 and ends at 75, within the line of 76.
            common::MettiInColonna(numeri, 16 + 4 * static_cast<int>(j), Campo(top.Numeri[w][j], "@@@@"));
            common::MettiInColonna(ritardi, 16 + 4 * static_cast<int>(j), Campo(top.Ritardi[w][j], "@@@@"));
        }
        righe.insert(righe.end(), {common::Dieci, numeri, ritardi});
    }
    return righe;
}

void StampaElencoRitardi(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                         const ElencoRitardiMostrato& elenco) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    // Used both at the start of a copy and for the sheets that continue it, so the table's titles
    // are repeated there too. It is declared before seguito, which calls it by reference, and so
    // outlives it.
    const auto testata = [&] {
        StampaIntestazione(p, t, true);
        p.Print(Bordo);
        p.Print(Titoli);
        p.Print(Bordo);
        p.Print();
    };
    // A long restriction text leaves less room than the 45 rows: the rows that do not fit go
    // on on the next sheet under the heading again.
    ui::PageHeadingScope seguito(p, [&](ui::Printer&) { testata(); });
    // With copie at 0 or less nothing is printed, not even the heading.
    for (int copia = 0; copia < copie; ++copia) {
        testata();
        for (std::size_t i = 0; i < 45; ++i) {
            const bool sinistra = Mostrata(elenco[i]), destra = Mostrata(elenco[i + 45]);
            if (sinistra) StampaRiga(p, Sinistra, elenco[i]);
            if (destra) StampaRiga(p, Destra, elenco[i + 45]);
            // Unlike the report, a row hidden in both halves takes no line on paper, so the rows
            // after it move up.
            if (sinistra || destra) p.Print();
        }
        // Closes the sheet after each copy, the last one included.
        p.NewPage();
    }
}

void StampaTop15Ritardi(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t, const Top15Mostrato& top) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 0; copia < copie; ++copia) {
        // No wheel line here, because the panel lists the ten wheels by name.
        StampaIntestazione(p, t, false);
        for (std::size_t w = 0; w < 10; ++w) {
            // A wheel's numbers and their delays stay on one sheet.
            p.KeepLines(2);
            p.Font.Bold = true;
            p.Tab(2);
            p.PrintInline(NomeRuotaRitardi(static_cast<int>(w)));
            p.Tab(12);
            p.PrintInline("N.");
            for (std::size_t j = 0; j < 15; ++j) {
                p.Tab(16 + 4 * static_cast<int>(j));
                p.PrintInline(Campo(top.Numeri[w][j], "@@@@"));
            }
            // Ends the bold numbers line before the plain delays line; KeepLines(2) above counts
            // these two lines, not the blank one after them.
            p.Print();
            p.Font.Bold = false;
            p.Tab(12);
            p.PrintInline("Rit.");
            for (std::size_t j = 0; j < 15; ++j) {
                p.Tab(16 + 4 * static_cast<int>(j));
                p.PrintInline(Campo(top.Ritardi[w][j], "@@@@"));
            }
            p.Print();
            p.Print(" ");
        }
    }
}

} // namespace stats
