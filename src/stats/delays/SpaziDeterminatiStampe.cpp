/*
 * Lays out the table of determined spaces and the list of historical maxima twice, as lines of
 * text for a report and as pages sent to the printer. The rows arrive as finished strings, so no
 * delay is computed here. RigaSpazi and StampaSpazi place the cells by the same arithmetic, a
 * block of 13 columns per space, so that both outputs line up under IntestazioneSpazi; a column
 * changed in one has to change in the other and in the heading. Titles and restriction lines come
 * from separate functions and are handed in by the caller.
 */
#include "stats/delays/SpaziDeterminatiStampe.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>
#include <sstream>

namespace stats {

namespace {

using ui::Blu;
// The longest heading line sets this width: 4 characters for the number, 10 blocks of 13 and a
// closing blank make 135.
constexpr int LunghezzaRiga = 135;
// Widths of the delay fields: four digits fit, ending where three-digit values end.
constexpr int LarghezzaRitardo = 4;

// A cell of the list right-aligned without the list's own padding.
std::string Campo(const std::string& testo, int larghezza) {
    return vb::ADestra(vb::Trim(testo), static_cast<std::size_t>(larghezza));
}

// Column (from 1) at which a delay field starts, given the column its last digit takes.
int InizioCampo(int ultima, const std::string& campo) { return ultima - static_cast<int>(campo.size()) + 1; }

// Cuts the ten characters by position and drops what follows them. A shorter text comes back
// unchanged, because substr throws when it starts beyond the end.
std::string DataNelNome(const std::string& data) {
    // dd/mm/yyyy -> dd_mm_yyyy
    if (data.size() < 10) return data;
    return data.substr(0, 2) + "_" + data.substr(3, 2) + "_" + data.substr(6, 4);
}

// Frames the title with an empty line above and below, and turns bold off again so that the
// restriction lines printed next are plain.
void TitoloInGrassetto(ui::Printer& p, const std::string& titolo, int colonna) {
    p.Font.Bold = true;
    p.Print();
    p.Tab(colonna);
    p.Print(titolo);
    p.Print();
    p.Font.Bold = false;
}

} // namespace

std::string TitoloSpazi(const std::string& data, const std::string& testoPosizioni) {
    return "Quintara - Spazi determinati al " + data + (testoPosizioni.empty() ? "" : " - " + testoPosizioni);
}

std::string TitoloStoriciSpazi(const std::string& data, const std::string& testoPosizioni) {
    return "Quintara - Storici spazi determinati al " + data + (testoPosizioni.empty() ? "" : " - " + testoPosizioni);
}

// Built by the lambda on the first call and kept for the life of the program, so callers may hold
// the reference.
const std::array<std::string, 4>& IntestazioneSpazi() {
    static const std::array<std::string, 4> righe = [] {
        std::array<std::string, 4> h;
        h[0] = "   *";
        h[1] = "*--*";
        h[2] = "*N.|";
        h[3] = "*--*";
        for (int s = 1; s <= 10; ++s) {
            h[0] += "------------*";
            // "SPAZIO 10" is one character longer and gets one blank less, which keeps its block
            // at 13 characters like the others.
            h[1] += s < 10 ? "  SPAZIO " + std::to_string(s) + "  *" : std::string("  SPAZIO 10 *");
            h[2] += " RS      RC |";
            h[3] += "------------*";
        }
        h[2] += " ";
        return h;
    }();
    return righe;
}

std::string RigaSpazi(const RigaStampaSpazi& r) {
    std::string riga(LunghezzaRiga, ' ');
    common::MettiInColonna(riga, 2, Campo(r.Numero, 2));
    for (int s = 0; s < 10; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // For s = 2 the RS ends at column 33, under the S of its heading, so a four-character
        // field starts at 33 - 4 + 1 = 30; the code takes 36 and 37, and the RC fills 38 to 41.
        const std::string rs = Campo(r.RS[i], LarghezzaRitardo), rc = Campo(r.RC[i], LarghezzaRitardo);
        common::MettiInColonna(riga, InizioCampo(13 * s + 7, rs), rs);
        common::MettiInColonna(riga, 13 * s + 10, r.Sigla[i].substr(0, 2));
        common::MettiInColonna(riga, InizioCampo(13 * s + 15, rc), rc);
    }
    return riga;
}

// Splits at line feeds and drops a carriage return before them, so "a\r\nb" gives "a" and "b".
// Blank lines inside the text are kept; an empty text gives no line at all.
std::vector<std::string> RigheRestrizioni(const std::string& descrizione) {
    std::vector<std::string> righe;
    std::istringstream in(descrizione);
    for (std::string r; std::getline(in, r);) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

std::string NomeRapportoSpazi(const std::string& data) { return "Spazi_determinati_al_" + DataNelNome(data); }
std::string NomeRapportoStoriciSpazi(const std::string& data) { return "Storici_spazi_determinati_al_" + DataNelNome(data); }

std::vector<std::string> RapportoSpazi(const std::string& titolo, const std::vector<std::string>& restrizioni,
                                       const std::vector<RigaStampaSpazi>& righe) {
    const std::string dieci(10, ' ');
    std::vector<std::string> out{dieci, vb::Centrato(titolo)};
    out.insert(out.end(), restrizioni.begin(), restrizioni.end());
    const auto& h = IntestazioneSpazi();
    out.insert(out.end(), h.begin(), h.end());
    out.push_back(dieci);
    for (const auto& r : righe) out.push_back(RigaSpazi(r));
    return out;
}

std::vector<std::string> RapportoStoriciSpazi(const std::string& titolo, const std::vector<std::string>& restrizioni,
                                              const std::vector<std::string>& voci) {
    const std::string dieci(10, ' ');
    std::vector<std::string> out{dieci, vb::Centrato(titolo)};
    out.insert(out.end(), restrizioni.begin(), restrizioni.end());
    out.push_back(dieci);
    out.insert(out.end(), voci.begin(), voci.end());
    return out;
}

void StampaSpazi(ui::Printer& p, int copie, const std::string& titolo, const std::vector<std::string>& restrizioni,
                 const std::vector<RigaStampaSpazi>& righe) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    p.Font.Bold = p.Font.Italic = false;
    p.ForeColor = 0;
    p.SetOrientation(ui::vbPRORLandscape);
    const int colonnaTitolo = vb::RientroCentrato(titolo);
    const auto testata = [&](int pagina) {
        TitoloInGrassetto(p, titolo, colonnaTitolo);
        for (const auto& r : restrizioni) p.Print(r);
        p.Tab(128);
        p.Print("Pag. " + std::to_string(pagina));
        for (const auto& h : IntestazioneSpazi()) p.Print(h);
        p.Print();
    };
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        // 30 numbers a sheet, each sheet under the heading with its number within the copy,
        // also one the printer starts when the rows fill it first.
        testata(1);
        common::RigheContate contate(p, RighePaginaSpazi, testata);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const RigaStampaSpazi& r = righe[i];
            p.Font.Bold = true;
            p.Tab(2);
            p.PrintInline(Campo(r.Numero, 2));
            p.Font.Bold = false;
            for (int s = 0; s < 10; ++s) {
                const auto k = static_cast<std::size_t>(s);
                const std::string rs = Campo(r.RS[k], LarghezzaRitardo), rc = Campo(r.RC[k], LarghezzaRitardo);
                p.Font.Italic = true;
                p.Tab(InizioCampo(13 * s + 7, rs));
                p.PrintInline(rs);
                p.Font.Italic = false;
                p.ForeColor = Blu;
                p.Tab(13 * s + 10);
                p.PrintInline(r.Sigla[k]);
                p.ForeColor = 0;
                p.Font.Italic = true;
                p.Tab(InizioCampo(13 * s + 15, rc));
                p.PrintInline(rc);
                // The row ends with bold, italic and blue switched off, because the heading of a
                // new sheet may be printed right after it by DopoRiga and would take over whatever
                // was left on.
                p.Font.Italic = false;
            }
            p.Print();
            // False after the last row, where a further sheet would hold a heading and no numbers.
            contate.DopoRiga(i + 1 < righe.size());
        }
    }
}

void StampaStoriciSpazi(ui::Printer& p, int copie, const std::string& titolo,
                        const std::vector<std::string>& restrizioni, const std::vector<std::string>& voci) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    p.Font.Bold = p.Font.Italic = false;
    p.ForeColor = 0;
    p.SetOrientation(ui::vbPRORPortrait);
    // ElencoMassimiStorici yields at most eleven entries, so a copy gets one heading and its rows
    // are not counted. Title and entries share column 6.
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        TitoloInGrassetto(p, titolo, 6);
        for (const auto& r : restrizioni) p.Print(r);
        p.Print();
        for (const auto& v : voci) {
            p.Tab(6);
            p.Print(v);
        }
    }
}

} // namespace stats
