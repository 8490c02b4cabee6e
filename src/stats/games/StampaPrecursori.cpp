/*
 * Lays out two lists side by side, numbers with up to five sub-items on the left and forecast
 * numbers on the right, as lines of text or on a printer. RapportoPrecursori builds whole lines
 * with RigaRapporto, while StampaPrecursori reaches the same columns through StampaRigaPrecursori,
 * so a column moved in one has to be moved in the other. Both read their cells through Cella and
 * take the titles' wording from the game: only the Lotto names a wheel.
 */
#include "stats/games/StampaPrecursori.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

const char* const BordoPrecursori = "*-------*-------------------------*---------------------------------*";
const char* const TitoliPrecursori = "| il n. | è stato preceduto da... | Sono presenti i precursori di.. |";
const std::string Cinque(5, ' ');

bool Ruota(const PrecursoriMostrati& m) { return m.Gioco == common::GiocoLotto; }

// The game's name after "Precursori" and "Numeri precursori" in the titles.
std::string NomeGioco(const PrecursoriMostrati& m) {
    switch (m.Gioco) {
    case common::Gioco10eLotto: return " 10eLotto";
    case common::GiocoSuperEnalotto: return " Superenalotto";
    default: return "";
    }
}

// A row shorter than expected gives an empty text for its absent cells rather than a read past its
// end; the mask sets the width of the others.
std::string Cella(const std::vector<std::string>& riga, std::size_t i, const char* maschera) {
    return i < riga.size() ? vb::FormatText(vb::Trim(riga[i]), maschera) : std::string();
}

std::string RigaRapporto(const PrecursoriMostrati& m, std::size_t j) {
    std::string riga(70, ' ');
    if (j < m.Precursori.size()) {
        const auto& r = m.Precursori[j];
        common::MettiInColonna(riga, 10, Cella(r, 0, "@@"));
        // Sub-items 1 to 5 go to columns 16, 21, 26, 31 and 36; the test on r.size() stops the
        // loop at a shorter row.
        for (std::size_t k = 1; k <= 5 && k < r.size(); ++k)
            common::MettiInColonna(riga, 11 + 5 * k, Cella(r, k, "@@"));
    }
    if (j < m.Previsione.size()) {
        const auto& r = m.Previsione[j];
        common::MettiInColonna(riga, 44, Cella(r, 0, "@@"));
        common::MettiInColonna(riga, 50, "(Precursori : " + Cella(r, 1, "@@@@") + ")");
    } else {
        // With no forecast the line ends at 40 columns; the last sub-item starts at column 36, so
        // its two digits are kept.
        riga.resize(40);
    }
    return riga;
}

void StampaIntestazionePrecursori(ui::Printer& p, const PrecursoriMostrati& m, int pagina) {
    p.Font.Bold = true;
    p.Print();
    common::StampaCentrata(p, "Quintara - Precursori" + NomeGioco(m) + " - " + m.DataOra);
    p.Print();
    const std::vector<std::string> centrate{
        "Numero estrazioni precedenti " + m.Estrazioni + (Ruota(m) ? " sulla ruota di " + m.Ruota : ""),
        "Dal " + m.DataDa + " al " + m.DataA};
    common::StampaTestata(p, centrate, common::RigheDiTesto(m.Restrizioni), Ruota(m) ? m.Posizioni : "");
    p.Tab(69);
    p.Print("Pag. " + std::to_string(pagina));
    p.Font.Bold = false;
    for (const char* riga : {BordoPrecursori, TitoliPrecursori, BordoPrecursori}) {
        p.Tab(6);
        p.Print(riga);
    }
    p.Print();
}

void StampaRigaPrecursori(ui::Printer& p, const PrecursoriMostrati& m, std::size_t j) {
    if (j < m.Precursori.size()) {
        const auto& r = m.Precursori[j];
        p.Tab(10);
        p.PrintInline(Cella(r, 0, "@@"));
        for (std::size_t k = 1; k <= 5 && k < r.size(); ++k) {
            p.Tab(11 + 5 * static_cast<int>(k));
            p.PrintInline(Cella(r, k, "@@"));
        }
    }
    if (j < m.Previsione.size()) {
        const auto& r = m.Previsione[j];
        p.Tab(44);
        p.PrintInline(Cella(r, 0, "@@"));
        p.Tab(50);
        p.PrintInline("(Precursori : " + Cella(r, 1, "@@") + ")");
    }
    // Ends the line that the PrintInline calls left open. With j past both lists it prints an
    // empty one, so the caller can count on one line a row.
    p.Print();
}

} // namespace

std::string NomeRapportoPrecursori(const PrecursoriMostrati& m) {
    if (Ruota(m)) return "Numeri_precursori_" + vb::Trim(m.Ruota) + ".txt";
    // Trim takes off the blank that NomeGioco puts before the name for the titles.
    return "Numeri_precursori_" + vb::Trim(NomeGioco(m));
}

std::vector<std::string> RapportoPrecursori(const PrecursoriMostrati& m) {
    std::vector<std::string> righe{common::Dieci};
    righe.push_back(vb::Centrato("Quintara - Numeri precursori" + NomeGioco(m) + " - " + m.DataOra));
    righe.push_back(vb::Centrato(" Nelle " + m.Estrazioni + " estrazioni precedenti - Dal " + m.DataDa + " al " + m.DataA));
    if (Ruota(m)) righe.push_back(vb::Centrato("Sulla " + m.Ruota));
    righe.push_back(common::Dieci);
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    // The 10eLotto has no positions line; the SuperEnalotto's is always empty.
    if (m.Gioco != common::Gioco10eLotto) righe.push_back(Ruota(m) ? m.Posizioni : "");
    righe.push_back(common::Dieci);
    for (const char* r : {BordoPrecursori, TitoliPrecursori, BordoPrecursori}) righe.push_back(Cinque + r);
    righe.push_back(common::Dieci);
    // The longer list sets the number of rows: with 30 and 60 entries 60 lines come out, the last
    // 30 with one half only. Entries past 90 are left out.
    const std::size_t quante = std::max(m.Precursori.size(), m.Previsione.size());
    for (std::size_t j = 0; j < std::min<std::size_t>(quante, 90); ++j) righe.push_back(RigaRapporto(m, j));
    return righe;
}

void StampaPrecursori(ui::Printer& p, int copie, const PrecursoriMostrati& m) {
    const bool seconda = m.Precursori.size() > 45 || m.Previsione.size() > 45;
    for (int copia = 0; copia < copie; ++copia) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // The first heading is printed here, before the counter is made; the counter's callback
        // serves the later sheets.
        StampaIntestazionePrecursori(p, m, 1);
        // 45 rows a sheet where they fit under the heading; a sheet the printer starts for
        // rows that did not fit opens with the heading and its number too.
        common::RigheContate contate(p, 45, [&](int pagina) { StampaIntestazionePrecursori(p, m, pagina); });
        // 46 entries in either list already bring the count to 90; rows past the end of both lists
        // print blank.
        const std::size_t righe = seconda ? 90 : 45;
        for (std::size_t j = 0; j < righe; ++j) {
            StampaRigaPrecursori(p, m, j);
            contate.DopoRiga(j + 1 < righe);
        }
        p.EndDoc();
    }
}

} // namespace stats
