#include "forecast/spies/ListeSpie.h"

#include "common/StampaProtetta.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::spie {

namespace {

std::string TestoSpiato(const RigaSpiata& r) {
    if (r.Quanti == 1) return vb::ADestra(r.Numeri[0], 10);
    std::string t = r.Quanti == 2 ? "    " : "  ";
    for (int i = 0; i < r.Quanti; ++i) t += (i > 0 ? "-" : "") + vb::ADestra(r.Numeri[static_cast<std::size_t>(i)], 2);
    return t;
}

} // namespace

void RiempiSpiati(ui::ListView& lista, const std::vector<RigaSpiata>& righe, Sorte tipo, std::uint32_t posti,
                  bool colonnePosizioni) {
    for (const RigaSpiata& r : righe) {
        std::vector<std::string> celle{vb::ADestra(r.Sortite, 4)};
        if (colonnePosizioni)
            for (int p = 1; p <= 5; ++p)
                celle.push_back(tipo == Sorte::Estratti && (posti & Posto(p))
                                    ? vb::ADestra(r.PerPosizione[static_cast<std::size_t>(p)], 3)
                                    : std::string("-"));
        lista.Add(TestoSpiato(r), celle).SetBold(true);
    }
}

std::vector<VoceSpia> VociDaLista(const ui::ListView& lista, bool posizioni) {
    std::vector<VoceSpia> voci;
    for (int i = 1; i <= lista.Count(); ++i) {
        VoceSpia v{lista.CellText(i, 0), lista.CellText(i, 1), {}};
        if (posizioni)
            for (int p = 0; p < 5; ++p) v.Posizioni[static_cast<std::size_t>(p)] = lista.CellText(i, p + 2);
        voci.push_back(std::move(v));
    }
    return voci;
}

std::vector<int> NumeriDiTesto(const std::string& testo) {
    std::vector<int> n;
    std::size_t i = 0;
    while (i <= testo.size()) {
        const std::size_t fine = std::min(testo.find('-', i), testo.size());
        n.push_back(static_cast<int>(vb::Val(testo.substr(i, fine - i))));
        i = fine + 1;
    }
    return n;
}

void StampaPagineSpie(const std::vector<PaginaSpie>& pagine, int dimensione) {
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        pr.Font.Name = "Courier New";
        pr.Font.Size = dimensione;
        for (int copia = 1; copia <= copie; ++copia) {
            for (std::size_t k = 0; k < pagine.size(); ++k) {
                if (k > 0) pr.NewPage();
                for (std::size_t i = 0; i < pagine[k].Righe.size(); ++i) {
                    pr.Font.Bold = i < pagine[k].Grassetto;
                    pr.Print(pagine[k].Righe[i]);
                }
            }
            pr.Print("");
            if (copia < copie) pr.NewPage();
        }
    });
}

} // namespace forecast::spie
