/*
 * Builds the table of values as fixed-width lines, for a text report or a printer.
 * RigaTabellaValoriOggettivi makes the row for both, but the text gets one head at the top while
 * the printer gets TestaPagina again on new sheets. Tipo picks the subtitle and the column start.
 */
#include "stats/geometry/StampaValoriOggettivi.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

void TestaPagina(ui::Printer& p, const TabellaValoriMostrata& t) {
    p.Font.Bold = true;
    p.Print();
    p.Tab(4);
    p.Print(TitoloValoriOggettivi());
    p.Tab(4);
    p.Print(SottotitoloValoriOggettivi(t));
    p.Print();
    p.Print(RigaColonneValoriOggettivi);
    // The rows that follow rely on bold being off here, also after a head in the middle of a copy.
    p.Font.Bold = false;
    p.Print();
}

} // namespace

std::string TitoloValoriOggettivi() { return "Valori oggettivi dei 90 numeri"; }

std::string SottotitoloValoriOggettivi(const TabellaValoriMostrata& t) {
    switch (t.Tipo) {
    case 1: return "Frequenze delle ultime " + t.Estrazioni + " estrazioni al " + t.DataFine;
    case 2: return "Indici di convenienza al " + t.DataFine;
    // Values other than 1 and 2 are titled as delays.
    default: return "Ritardi al " + t.DataFine;
    }
}

std::string RigaTabellaValoriOggettivi(const TabellaValoriMostrata& t, const std::array<std::string, 13>& riga) {
    // Tipo 2 shifts the value columns one place right: eleven from 11 to 71 in steps of 6, then
    // the last at 78, a step of 7. Other types run from 10 to 70, then 77.
    const std::size_t c = t.Tipo == 2 ? 11 : 10;
    std::string s(100, ' ');
    common::MettiInColonna(s, 2, vb::FormatText(riga[0], "@@"));
    for (std::size_t j = 0; j <= 10; ++j) common::MettiInColonna(s, c + 6 * j, vb::FormatText(riga[j + 1], "@@@@@"));
    common::MettiInColonna(s, c + 67, vb::FormatText(riga[12], "@@@@@"));
    return s;
}

std::vector<std::string> RapportoValoriOggettivi(const TabellaValoriMostrata& t) {
    std::vector<std::string> righe{TitoloValoriOggettivi(), SottotitoloValoriOggettivi(t), std::string(10, ' '),
                                   RigaColonneValoriOggettivi, std::string(10, ' ')};
    for (const auto& r : t.Righe) righe.push_back(RigaTabellaValoriOggettivi(t, r));
    return righe;
}

void StampaValoriOggettivi(ui::Printer& p, int copie, const TabellaValoriMostrata& t) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        TestaPagina(p, t);
        // 45 numbers a sheet, each sheet under the table's head, also one the printer starts.
        common::RigheContate contate(p, 45, [&] { TestaPagina(p, t); });
        for (std::size_t i = 0; i < t.Righe.size(); ++i) {
            p.Print(RigaTabellaValoriOggettivi(t, t.Righe[i]));
            // The flag says whether another row follows; with 90 rows it turns false at i = 89.
            contate.DopoRiga(i + 1 < t.Righe.size());
        }
        if (copia < copie) p.NewPage();
    }
}

} // namespace stats
