#include "stats/games/StampaPrecursori.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

const std::string BordoPrecursori = "*-------*-------------------------*---------------------------------*";
const std::string TitoliPrecursori = "| il n. | è stato preceduto da... | Sono presenti i precursori di.. |";

std::string Due(const std::string& t) { return vb::ADestra(vb::Trim(t), 2); }

std::size_t Posti(const PrecursoriMostrati& m) { return std::max(m.Precursori.size(), m.Proposti.size()); }

void TestataPrecursori(ui::Printer& p, const PrecursoriMostrati& m, int pagina) {
    p.Font.Bold = true;
    p.Print();
    common::StampaCentrata(p, "Quintara - Precursori Superenalotto - " + m.Adesso);
    p.Print();
    common::StampaCentrata(p, "Numero estrazioni precedenti " + m.Precedenti);
    common::StampaCentrata(p, "Dal " + m.DataDa + " al " + m.DataA);
    p.Print();
    for (const auto& r : common::RigheDiTesto(m.Restrizioni)) p.Print(r);
    p.Print();
    p.Tab(69);
    p.Print("Pag. " + std::to_string(pagina));
    p.Font.Bold = false;
    for (const std::string* r : {&BordoPrecursori, &TitoliPrecursori, &BordoPrecursori}) {
        p.Tab(6);
        p.Print(*r);
    }
    p.Print();
}

} // namespace

std::vector<std::string> RapportoPrecursori(const PrecursoriMostrati& m) {
    std::vector<std::string> righe{
        common::Dieci, vb::Centrato("Quintara - Numeri precursori Superenalotto - " + m.Adesso),
        vb::Centrato(" Nelle " + m.Precedenti + " estrazioni precedenti - Dal " + m.DataDa + " al " + m.DataA),
        common::Dieci};
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    righe.insert(righe.end(), {"", common::Dieci, "     " + BordoPrecursori, "     " + TitoliPrecursori,
                               "     " + BordoPrecursori, common::Dieci});
    for (std::size_t j = 0; j < Posti(m) && j < 90; ++j) {
        std::string riga(70, ' ');
        if (j < m.Precursori.size()) {
            const auto& r = m.Precursori[j];
            common::MettiInColonna(riga, 10, Due(r[0]));
            for (std::size_t i = 1; i <= 5; ++i)
                if (!r[i].empty()) common::MettiInColonna(riga, 5 * i + 11, Due(r[i]));
        }
        if (j < m.Proposti.size()) {
            common::MettiInColonna(riga, 44, Due(m.Proposti[j][0]));
            common::MettiInColonna(riga, 50, "(Precursori : " + vb::ADestra(vb::Trim(m.Proposti[j][1]), 4) + ")");
        } else {
            riga.resize(40);
        }
        righe.push_back(riga);
    }
    return righe;
}

void StampaPrecursori(ui::Printer& p, int copie, const PrecursoriMostrati& m) {
    for (int copia = 0; copia < copie; ++copia) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        const std::size_t posti = std::min<std::size_t>(Posti(m), 90);
        for (int pagina = 1; pagina <= 2; ++pagina) {
            const std::size_t da = pagina == 1 ? 0 : 45;
            if (pagina == 2) {
                if (posti <= 45) break;
                p.NewPage();
            }
            TestataPrecursori(p, m, pagina);
            for (std::size_t j = da; j < da + 45; ++j) {
                if (j < m.Precursori.size()) {
                    const auto& r = m.Precursori[j];
                    p.Tab(10);
                    p.PrintInline(Due(r[0]));
                    for (std::size_t i = 1; i <= 5; ++i) {
                        if (r[i].empty()) continue;
                        p.Tab(static_cast<int>(5 * i + 11));
                        p.PrintInline(Due(r[i]));
                    }
                }
                if (j < m.Proposti.size()) {
                    p.Tab(44);
                    p.PrintInline(Due(m.Proposti[j][0]));
                    p.Tab(50);
                    p.PrintInline("(Precursori : " + Due(m.Proposti[j][1]) + ")");
                }
                p.Print();
            }
        }
        p.EndDoc();
    }
}

} // namespace stats
