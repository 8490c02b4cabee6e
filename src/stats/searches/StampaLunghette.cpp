/*
 * Lays out the lunghetta analysis three ways from one DatiLunghetta: a vector of text lines, a
 * printout of the listed wheels and a printed summary. The text report and the summary both take
 * their ambi from BloccoAmbi, so they show the same block. Titles, statistics and result rows come
 * from the number search's helpers, which accept a DatiLunghetta because it derives from
 * DatiRicercaNumeri. Each print function sets the font once and then switches bold around the
 * headings of every copy.
 */
#include "stats/searches/StampaLunghette.h"

#include "common/TestataRapporto.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "vb/vb.h"

namespace stats {

namespace {

// Kept without a left margin because its two users place it differently: the text report puts six
// blanks before it, the printout tabs to column 6.
constexpr const char* IntestazioneRighe = "   Data     Numeri  estratti   Ritardo  Ruota";

} // namespace

// The left half takes the odd ambo: 5 ambi give h = 3, so indexes 0, 1, 2 stand beside 3, 4 and a
// blank. An empty list gives no lines.
std::vector<std::string> BloccoAmbi(const std::vector<std::array<std::string, 3>>& ambi) {
    const std::size_t n = ambi.size(), h = (n + 1) / 2;
    std::vector<std::string> righe;
    for (std::size_t r = 0; r < h; ++r) {
        std::string riga(70, ' ');
        Sovrapponi(riga, 3, ambi[r][0]);
        Sovrapponi(riga, 13, ambi[r][1]);
        Sovrapponi(riga, 24, ambi[r][2]);
        if (r + h < n) {
            Sovrapponi(riga, 41, ambi[r + h][0]);
            Sovrapponi(riga, 51, ambi[r + h][1]);
            Sovrapponi(riga, 62, ambi[r + h][2]);
        }
        righe.push_back(riga);
    }
    return righe;
}

std::vector<std::string> RapportoLunghetta(const DatiLunghetta& d) {
    std::vector<std::string> righe = TestataRapportoRicerca(d);
    righe.push_back(d.Posizioni);
    righe.push_back(common::Dieci);
    righe.push_back("  Mese/i: " + d.Mesi);
    // Four pieces of 78 hold 312 characters; the text takes 9 plus 3 for each number, so even 90
    // numbers (279) fit.
    for (const std::string& pezzo : PezziDiTesto(TestoNumeriRapporto(d.Numeri), {78}, 4)) righe.push_back("  " + pezzo);
    const std::string estrazioni = vb::Trim(d.EtichettaEstrazioni) + "  " + vb::Trim(d.Estrazioni);
    // Two blanks and at most 77 characters keep the line within 79 columns.
    righe.push_back(vb::RTrim("  " + estrazioni.substr(0, 77)));
    righe.push_back(common::Dieci);
    for (const std::string& r : RigheStatisticheRapporto(d)) righe.push_back(r);
    righe.push_back(common::Dieci);
    righe.push_back(common::Dieci);
    righe.push_back("  Informazioni sugli ambi della lunghetta");
    righe.push_back(common::Dieci);
    righe.push_back("    Ambo    Ritardo   Frequenza   ----    Ambo    Ritardo   Frequenza");
    righe.push_back(common::Dieci);
    for (const std::string& r : BloccoAmbi(d.Ambi)) righe.push_back(r);
    righe.push_back(common::Dieci);
    righe.push_back(common::Dieci);
    righe.push_back("      " + std::string(IntestazioneRighe));
    righe.push_back(common::Dieci);
    for (const auto& r : d.Righe) righe.push_back(RigaRisultatoRapporto(r));
    return righe;
}

void StampaAnaliticaLunghetta(ui::Printer& p, const DatiLunghetta& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        for (const std::string& r : common::RigheDiTesto(d.Restrizioni)) p.Print(r);
        if (!d.Posizioni.empty()) p.Print(d.Posizioni);
        p.Print();
        p.Tab(6);
        p.Print(IntestazioneRighe);
        p.Print();
        p.Font.Bold = false;
        for (std::size_t r = 0; r < d.Righe.size(); ++r) {
            StampaRigaRisultato(p, d, r);
            // StampaRigaRisultato leaves its line open after the wheel; this ends it.
            p.Print();
        }
        p.Print();
    }
}

void StampaSinteticaLunghetta(ui::Printer& p, const DatiLunghetta& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        StampaTestaSintetica(p, d);
        // Bold is still on from StampaTestaSintetica, so the positions and the months print bold
        // too.
        if (!d.Posizioni.empty()) p.Print(d.Posizioni);
        AColonna(p, 3, "Mese/i: " + d.Mesi);
        p.Font.Bold = false;
        p.Print();
        StampaStatistiche(p, d);
        p.Print();
        p.Font.Bold = true;
        AColonna(p, 3, "Informazioni sugli ambi della lunghetta");
        p.Font.Bold = false;
        p.Print();
        AColonna(p, 5, "Ambo    Ritardo   Frequenza   ----    Ambo    Ritardo   Frequenza");
        p.Print();
        for (const std::string& r : BloccoAmbi(d.Ambi)) p.Print(r);
    }
}

} // namespace stats
