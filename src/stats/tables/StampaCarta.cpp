/*
 * Sends ready-made lines to the printer in a fixed-width font, which the column layout of the
 * lines depends on. Both functions repeat the whole text for each copy and break the page only
 * between copies, so no blank page follows the last; only StampaOrizzontale ends the print job
 * itself.
 */
#include "stats/tables/StampaCarta.h"

namespace stats {

void StampaDocumentoTabellone(ui::Printer& p, int copie, const std::vector<std::string>& titoli,
                              const std::vector<std::string>& testata, const std::vector<std::string>& righe) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Font.Bold = true;
        p.Print();
        for (const auto& t : titoli) p.Print("     " + t);
        p.Print();
        for (const auto& riga : testata) p.Print(riga);
        p.Print();
        for (const auto& riga : righe) p.Print(riga);
        p.Print();
        if (copia < copie) p.NewPage();
    }
}

void StampaOrizzontale(ui::Printer& p, int copie, int size, bool grassetto, const std::vector<std::string>& righe,
                       const std::vector<std::string>& testataPagine) {
    p.Font.Name = "Courier New";
    p.Font.Size = size;
    p.SetOrientation(ui::vbPRORLandscape);
    // The scope object lives until the function returns, so the page heading is still in force
    // while EndDoc runs.
    ui::PageHeadingScope testata(p, [&](ui::Printer& q) {
        for (const auto& riga : testataPagine) q.Print(riga);
    });
    for (int copia = 1; copia <= copie; ++copia) {
        p.Font.Bold = grassetto;
        for (const auto& riga : righe) p.Print(riga);
        if (copia < copie) p.NewPage();
    }
    p.EndDoc();
}

} // namespace stats
