/*
 * Lays out table rows and historical maxima as fixed-width text, for Lotto and for the
 * SuperEnalotto. Each kind of listing has a report form, which returns the complete text with
 * title and rules, and a print form, where the heading and the single lines come from separate
 * functions. The heading strings and the widths or columns used for the rows describe the same
 * grid, so a change to one has to be made in the other. The maxima share their code with the
 * tables where the layouts allow it.
 */
#include "common/SoloCalcolo.h"
#include "stats/tables/StampaTabellone.h"

#include "common/TestataRapporto.h"
#include "stats/tables/MassimiStorici.h"
#include "vb/vb.h"

namespace stats {

namespace {

// Trimming first removes the padding a cell arrives with, so the field width is set here alone.
// The outer alignment keeps the following columns in place when a cell is blank.
std::string Campo(std::string_view cella, std::string_view formato, std::size_t larghezza) {
    return vb::ADestra(vb::FormatText(vb::Trim(cella), formato), larghezza);
}

} // namespace

std::string TitoloTabellone(std::string_view ruota, std::string_view data) {
    return "Tabellone analitico sulla ruota di " + vb::Trim(ruota) + " al " + std::string(data);
}

std::vector<std::string> RigheReportTabellone(const std::string& titolo, const std::vector<VoceTabelloneAnalitico>& voci) {
    const std::string vuota(10, ' ');
    const std::string bordo = std::string(9, ' ') + "*-----*----*----*----*----*----*-----*------*----*----------*";
    std::vector<std::string> righe{vuota, vb::Centrato(" " + titolo), vuota, bordo,
                                   std::string(9, ' ') + "|  RC | 1' | 2' | 3' | 4' | 5' | RLS |RLS/RC| QN |   DATA   |",
                                   bordo, vuota};
    for (const auto& v : voci) {
        // The widths add up to the rule above: RC ends at column 14, the five numbers at 39, RLS
        // at 45, the ratio at 53, QN at 57 and the date at 69, just inside the closing bar at 70.
        std::string riga = std::string(11, ' ') + Campo(v.RC, "@@@", 3);
        for (const auto& n : v.Numeri) riga += Campo(n, "@@", 5);
        riga += Campo(v.RLS, "@@@", 6) + vb::ADestra(v.Rapporto, 8) + Campo(v.QN, "@@", 4) + vb::ADestra(v.Data, 12);
        righe.push_back(std::move(riga));
    }
    righe.push_back(vuota);
    return righe;
}

std::vector<std::string> TestataStampaTabellone() {
    // The bars stand at columns 6, 12, 17, 22, 27, 32, 37, 43 and 51, the same columns
    // RigaStampaTabellone starts its fields at.
    const std::string bordo = "     *-----*----*----*----*----*----*-----*-------*----------*";
    return {bordo, "     |  RC | 1' | 2' | 3' | 4' | 5' | RLS | RLS/RC|   DATA   |", bordo};
}

std::string RigaStampaTabellone(const VoceTabelloneAnalitico& v) {
    // Each field starts at its print column (6, 12, 17 ... 51) with "| ".
    std::string riga;
    // Fills the line up to the field's column before writing, so a short cell doesn't shift the
    // ones after it.
    auto a = [&riga](std::size_t colonna, const std::string& testo) {
        common::RiempiFinoAColonna(riga, colonna);
        riga += "| " + testo;
    };
    a(6, vb::FormatText(vb::Trim(v.RC), "@@@"));
    const std::size_t colonne[] = {12, 17, 22, 27, 32};
    for (std::size_t p = 0; p < 5; ++p) a(colonne[p], vb::FormatText(vb::Trim(v.Numeri[p]), "@@"));
    a(37, vb::FormatText(vb::Trim(v.RLS), "@@@"));
    a(43, v.Rapporto);
    a(51, v.Data);
    return riga;
}

namespace {

// The maxima's text report of either game: its rule and heading, then a line a row.
template <std::size_t N>
std::vector<std::string> ReportMassimi(const std::string& titolo, const std::string& sottotitolo,
                                       const std::vector<RigaMassimoGioco<N>>& righe, const std::string& regola,
                                       const std::string& intestazione) {
    const std::string vuota(10, ' ');
    const std::string bordo = std::string(9, ' ') + regola;
    std::vector<std::string> out{
        vuota, vb::Centrato(titolo), vb::Centrato(sottotitolo), vuota, bordo, std::string(9, ' ') + intestazione, bordo,
        vuota};
    for (const auto& m : righe) {
        // Each number takes five characters in the row and five in the rule, so the same widths
        // suit both games: the date ends at column 65 with five numbers and at 70 with six, one
        // before the closing bar. regola and intestazione must be written for the same N.
        std::string riga = std::string(11, ' ') + Campo(m.RC, "@@@", 3);
        for (const auto& n : m.Numeri) riga += Campo(n, "@@", 5);
        riga += Campo(m.RLS, "@@@", 6) + vb::ADestra(m.Rapporto, 8) + vb::ADestra(m.Data, 12);
        out.push_back(std::move(riga));
    }
    out.push_back(vuota);
    return out;
}

} // namespace

std::vector<std::string> RigheReportMassimi(const std::string& titolo, const std::string& sottotitolo,
                                            const std::vector<RigaMassimo>& righe) {
    return ReportMassimi<5>(titolo, sottotitolo, righe, "*-----*----*----*----*----*----*-----*------*-----------*",
                            "|  RC | 1' | 2' | 3' | 4' | 5' | RLS |RLS/RC|   DATA    |");
}

std::vector<std::string> TestataStampaMassimi() {
    // The last cell is one character wider than in TestataStampaTabellone, but its bar is still at
    // column 51, so the lines of RigaStampaTabellone fit under both headings.
    const std::string bordo = "     *-----*----*----*----*----*----*-----*-------*-----------*";
    return {bordo, "     |  RC | 1' | 2' | 3' | 4' | 5' | RLS | RLS/RC|   DATA    |", bordo};
}

std::string RigaStampaMassimo(const RigaMassimo& m) {
    // Goes through a table entry to reuse its print line. QN is left unset because
    // RigaStampaTabellone doesn't print it.
    VoceTabelloneAnalitico v;
    v.RC = m.RC;
    v.Numeri = m.Numeri;
    v.RLS = m.RLS;
    v.Rapporto = m.Rapporto;
    v.Data = m.Data;
    return RigaStampaTabellone(v);
}

std::string TitoloTabelloneSuper(std::string_view data) {
    return "Tabellone analitico Superenalotto al " + std::string(data);
}

namespace {

// One rule and heading serve both the report and the print form. With the margin of five the bars
// fall at columns 6, 12, 17 and so on to 37, then 42, 48, 56 and 67.
const char* const BordoSuper = "*-----*----*----*----*----*----*----*-----*-------*----------*";
const char* const IntestazioneSuper = "|  RC | 1' | 2' | 3' | 4' | 5' | 6' | RLS | RLS/RC|   DATA   |";

// The printed line of a SuperEnalotto row: each cell at its column with "| ", the sixth
// number in three characters as the RC and RLS.
std::string RigaStampaSuper(const std::string& rc, const std::array<std::string, 6>& numeri, const std::string& rls,
                            const std::string& rapporto, const std::string& data) {
    std::string riga;
    auto a = [&riga](std::size_t colonna, const std::string& testo) {
        common::RiempiFinoAColonna(riga, colonna);
        riga += "| " + testo;
    };
    a(6, vb::ADestra(vb::Trim(rc), 3));
    const std::size_t colonne[] = {12, 17, 22, 27, 32, 37};
    // Three characters fill the sixth cell exactly, from the bar at 37 to the next field at 42,
    // and put its number one place further right than the others stand in theirs.
    for (std::size_t p = 0; p < 6; ++p) a(colonne[p], vb::ADestra(vb::Trim(numeri[p]), p == 5 ? 3 : 2));
    a(42, vb::ADestra(vb::Trim(rls), 3));
    a(48, vb::Trim(rapporto));
    a(56, data);
    return riga;
}

} // namespace

std::vector<std::string> RigheReportTabelloneSuper(const std::string& titolo,
                                                   const std::vector<VoceTabelloneSuper>& voci) {
    const std::string vuota(10, ' ');
    const std::string margine(5, ' ');
    std::vector<std::string> righe{vuota,
                                   std::string(13, ' ') + " " + titolo,
                                   vuota,
                                   margine + BordoSuper,
                                   margine + IntestazioneSuper,
                                   margine + BordoSuper,
                                   vuota};
    for (const auto& v : voci) {
        // Seven blanks and three characters end RC at column 10. Six numbers bring the line to 40,
        // RLS to 46, the ratio to 54 and the date to 66, next to the closing bar at 67.
        std::string riga = std::string(7, ' ') + vb::ADestra(vb::Trim(v.RC), 3);
        for (const auto& n : v.Numeri) riga += vb::ADestra(vb::ADestra(vb::Trim(n), 2), 5);
        riga += vb::ADestra(vb::ADestra(vb::Trim(v.RLS), 3), 6) + vb::ADestra(vb::Trim(v.Rapporto), 8) +
                vb::ADestra(v.Data, 12);
        righe.push_back(std::move(riga));
    }
    righe.push_back(vuota);
    return righe;
}

std::vector<std::string> TestataStampaTabelloneSuper() {
    const std::string margine(5, ' ');
    return {margine + BordoSuper, margine + IntestazioneSuper, margine + BordoSuper};
}

std::string RigaStampaTabelloneSuper(const VoceTabelloneSuper& v) {
    return RigaStampaSuper(v.RC, v.Numeri, v.RLS, v.Rapporto, v.Data);
}

std::vector<std::string> RigheReportMassimiSuper(const std::string& titolo, const std::string& sottotitolo,
                                                 const std::vector<RigaMassimoSuper>& righe) {
    return ReportMassimi<6>(titolo, sottotitolo, righe,
                            "*-----*----*----*----*----*----*----*-----*------*-----------*",
                            "|  RC | 1' | 2' | 3' | 4' | 5' | 6' | RLS |RLS/RC|   DATA    |");
}

// Passes the cells straight to the shared line builder, so maxima and table rows come out in
// identical columns.
std::string RigaStampaMassimoSuper(const RigaMassimoSuper& m) {
    return RigaStampaSuper(m.RC, m.Numeri, m.RLS, m.Rapporto, m.Data);
}

} // namespace stats
