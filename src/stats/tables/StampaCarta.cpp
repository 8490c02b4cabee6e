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

void StampaOrizzontale(ui::Printer& p, int copie, int size, bool grassetto,
                       const std::vector<std::vector<std::string>>& pagine) {
    p.Font.Name = "Courier New";
    p.Font.Size = size;
    p.SetOrientation(ui::vbPRORLandscape);
    for (int copia = 1; copia <= copie; ++copia) {
        p.Font.Bold = grassetto;
        for (std::size_t k = 0; k < pagine.size(); ++k) {
            if (k > 0) p.NewPage();
            for (const auto& riga : pagine[k]) p.Print(riga);
        }
        if (copia < copie) p.NewPage();
    }
    p.EndDoc();
}

} // namespace stats
