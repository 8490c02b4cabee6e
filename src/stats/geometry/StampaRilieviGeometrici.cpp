/*
 * Lays out one set of shown results twice: RapportoRilievi builds text lines and StampaRilievi
 * draws on a printer. Both take the titles, the grid marks and the column heading from the same
 * place, so a change there reaches both outputs. The margins are separate, and a bold number
 * becomes an asterisk in the text but bold red on paper.
 */
#include "stats/geometry/StampaRilieviGeometrici.h"

#include "common/TestataRapporto.h"
#include "ui/Color.h"
#include "vb/vb.h"

namespace stats {

namespace {

std::string TitoloRilievi(const RilieviMostrati& m) { return "Quintara - Rilievi geometrici sulla ruota: " + m.NomeRuota; }
std::string PeriodoRilievi(const RilieviMostrati& m) { return "Dal " + m.DataDa + " al " + m.DataA; }
std::string StatisticheRilievi(const RilieviMostrati& m) {
    return "Estrazioni analizzate : " + m.Estrazioni + " - " + m.Descrizione + " " + m.Estratti;
}

// Each cell takes three characters, marked or not, so the ten rows line up.
std::string Segni(const CaselleGriglia& c, std::size_t riga) {
    std::string s;
    for (std::size_t q = 1; q <= 5; ++q) s += c[riga][q] ? "X  " : "-  ";
    return s;
}

// Paper is wider than the file: a centred text starts at (94 - length) / 2, half to even.
void CentraSuCarta(ui::Printer& p, const std::string& testo) {
    // A text of 50 characters starts at column 22; one of 47 gives 23.5, which rounds to 24.
    p.Tab(vb::CLng((94.0 - static_cast<double>(vb::Len(testo))) / 2));
    p.Print(testo);
}

} // namespace

std::string RigaFileRilievi(const RigaRilievo& r) {
    std::string s = std::string(5, ' ') + vb::FormatText(r.Celle[0], "@@@@@@@@@@") + " ";
    // Each number fills six characters, marker included, matching the six-character step of the
    // heading.
    for (std::size_t q = 0; q < 5; ++q)
        s += std::string("   ") + (r.Grassetto[q] ? "*" : " ") + vb::FormatText(r.Celle[q + 1], "@@");
    return s + "   " + vb::FormatText(r.Celle[6], "@@@@") + "    " + r.Celle[7];
}

std::vector<std::string> RapportoRilievi(const RilieviMostrati& m) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato(TitoloRilievi(m)), vb::Centrato(PeriodoRilievi(m)),
                                   std::string(28, ' ') + "Figura ricercata", common::Dieci};
    for (std::size_t r = 1; r <= 10; ++r) righe.push_back(std::string(29, ' ') + Segni(m.Caselle, r));
    righe.push_back(common::Dieci);
    righe.push_back(vb::Centrato(StatisticheRilievi(m)));
    righe.push_back(common::Dieci);
    righe.push_back(std::string(5, ' ') + IntestazioneRilievi);
    righe.push_back(common::Dieci);
    for (const auto& r : m.Righe) righe.push_back(RigaFileRilievi(r));
    righe.push_back(common::Dieci);
    return righe;
}

std::string NomeRapportoRilievi(const RilieviMostrati& m) {
    // An empty Sigla yields an empty name instead of a prefix with nothing after it.
    return m.Sigla.empty() ? std::string() : "RilieviGeometrici_" + m.Sigla;
}

void StampaRilievi(ui::Printer& p, int copie, const RilieviMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        // Set for each copy, because the rows of the one before leave bold off.
        p.Font.Bold = true;
        p.Print();
        CentraSuCarta(p, TitoloRilievi(m));
        CentraSuCarta(p, PeriodoRilievi(m));
        p.Print();
        p.Tab(38);
        p.Print("Figura  ricercata");
        p.Print();
        for (std::size_t r = 1; r <= 10; ++r) p.Print(std::string(39, ' ') + Segni(m.Caselle, r));
        p.Print();
        CentraSuCarta(p, StatisticheRilievi(m));
        p.Print();
        p.Tab(5);
        p.Print(IntestazioneRilievi);
        p.Print();
        p.Font.Bold = false;
        for (const auto& r : m.Righe) {
            p.Tab(6);
            p.PrintInline(r.Celle[0]);
            for (std::size_t q = 0; q < 5; ++q) {
                // Weight and colour are set before each number, so a plain one after a marked one
                // turns black again.
                p.Font.Bold = r.Grassetto[q];
                p.ForeColor = r.Grassetto[q] ? ui::RGB(255, 0, 0) : ui::RGB(0, 0, 0);
                p.Tab(18 + 6 * static_cast<int>(q));
                p.PrintInline(vb::FormatText(r.Celle[q + 1], "@@"));
            }
            // The fifth number may have left the colour red; without this the delay and the text
            // would print red too.
            p.ForeColor = ui::RGB(0, 0, 0);
            p.Font.Bold = true;
            p.Tab(48);
            p.PrintInline(vb::FormatText(r.Celle[6], "@@@@"));
            p.Font.Bold = false;
            p.Tab(56);
            p.Print(r.Celle[7]);
        }
        p.Print();
        p.Print();
        // Two copies get one page break, so none is added after the last.
        if (copia < copie) p.NewPage();
    }
}

} // namespace stats
