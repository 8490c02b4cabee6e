/*
 * Turns the list's rows into finished text lines, once for the report and once for the printout.
 * Both share the frame, the heading and the cell formatting, but the report builds a row by
 * appending fixed-width fields while the printout places each field at an absolute column. Rows
 * carry no bars, so a changed frame width must be matched in both.
 */
#include "common/SoloCalcolo.h"
#include "stats/tables/StampaTabelloneClassico.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// 131 characters: 7 for RC, 20 cells of 5, then 6, 7 and 11. Nine blanks before it make the
// report's 140, one blank the printout's 132.
const std::string BordoClassico = "*-----*----*----*----*----*----*----*----*----*----*----*----*----*----*----*----*----*"
                                  "----*----*----*----*-----*------*----------*";
const std::string TestataClassico = "|  RC | 1' | 2' | 3' | 4' | 5' | 6' | 7' | 8' | 9' | 10'| 11'| 12'| 13'| 14'| 15'| 16'|"
                                    " 17'| 18'| 19'| 20'| RLS |RLS/RC|  QUANDO  |";

// A row with fewer than 20 entries gives blank cells instead of a read past the end.
std::string Residuo(const VoceTabelloneClassico& v, std::size_t k) {
    return k < v.Residui.size() ? v.Residui[k] : std::string();
}

std::string CampoClassico(std::string_view cella, std::string_view formato) {
    return vb::FormatText(vb::Trim(cella), formato);
}

// Lays the text at a 1-based character column of the line, padding with blanks up to it.
void AllaColonna(std::string& riga, std::size_t colonna, const std::string& testo) {
    common::RiempiFinoAColonna(riga, colonna);
    riga += testo;
}

} // namespace

std::string TitoloTabelloneClassico(std::string_view data) {
    return "Quintara - Tabellone analitico 10eLotto al " + std::string(data);
}

std::vector<std::string> RigheReportTabelloneClassico(const std::string& titolo,
                                                      const std::vector<VoceTabelloneClassico>& voci) {
    const std::string vuota(10, ' ');
    const std::string rientro(9, ' ');
    std::vector<std::string> righe{vuota, vb::Centrato(titolo), vuota, rientro + BordoClassico,
                                   rientro + TestataClassico, rientro + BordoClassico, vuota};
    for (const auto& v : voci) {
        // 11 + 3 characters, then 20 * 5, 6, 8 and 12 bring the row to 140, level with the frame's
        // right edge.
        std::string riga = std::string(11, ' ') + CampoClassico(v.RC, "@@@");
        for (std::size_t k = 0; k < 20; ++k) riga += vb::ADestra(CampoClassico(Residuo(v, k), "@@"), 5);
        riga += vb::ADestra(CampoClassico(v.RLS, "@@@"), 6) + vb::ADestra(vb::Trim(v.Rapporto), 8) + vb::ADestra(v.Data, 12);
        righe.push_back(std::move(riga));
    }
    righe.push_back(vuota);
    return righe;
}

std::vector<std::string> RigheStampaTabelloneClassico(const std::string& titolo,
                                                      const std::vector<VoceTabelloneClassico>& voci) {
    // The title is plain ASCII: its length is its width in columns.
    const auto lunghezza = static_cast<double>(titolo.size());
    const int colonnaTitolo = vb::CInt((132.0 - lunghezza) / 2.0);
    std::string intestazione;
    // A title wider than the page gives a negative column, which must be raised to 1 before the
    // unsigned cast.
    AllaColonna(intestazione, static_cast<std::size_t>(std::max(colonnaTitolo, 1)), titolo);
    std::vector<std::string> righe{"", intestazione, "", " " + BordoClassico, " " + TestataClassico, " " + BordoClassico, ""};
    for (const auto& v : voci) {
        std::string riga;
        AllaColonna(riga, 4, CampoClassico(v.RC, "@@@"));
        // Cells start at columns 10, 15, up to 105, one past each cell's left edge.
        for (std::size_t k = 0; k < 20; ++k) AllaColonna(riga, 5 * (k + 1) + 5, CampoClassico(Residuo(v, k), "@@"));
        AllaColonna(riga, 111, CampoClassico(v.RLS, "@@@"));
        AllaColonna(riga, 115, vb::Trim(v.Rapporto));
        AllaColonna(riga, 123, v.Data);
        righe.push_back(std::move(riga));
    }
    righe.push_back("");
    return righe;
}

} // namespace stats
