#include "stats/games/StampaRitardiGioco.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The first column of each field of a half (from 1): number in 2 columns, the delays in
// 4, the ratio in 4 with "%" after it.
struct CampiRitardi {
    std::size_t numero, ritardo, storico, rapporto;
};
constexpr CampiRitardi SinistraGioco{5, 12, 24, 35};
constexpr CampiRitardi DestraGioco{43, 50, 62, 73};

// The field written from column da over larghezza columns, cut at their end.
void MettiCampo(std::string& riga, std::size_t da, std::size_t larghezza, const std::string& testo) {
    riga.replace(da - 1, larghezza, testo.substr(0, larghezza).append(larghezza - std::min(larghezza, testo.size()), ' '));
}

bool RigaPiena(const RigaRitardiMostrata& r) { return vb::Val(r.Numero) > 0; }

void MettiMeta(std::string& riga, const CampiRitardi& c, const RigaRitardiMostrata& r) {
    MettiCampo(riga, c.numero, 2, vb::ADestra(r.Numero, 2));
    MettiCampo(riga, c.ritardo, 4, vb::ADestra(r.Ritardo, 4));
    MettiCampo(riga, c.storico, 4, vb::ADestra(r.Storico, 4));
    // A ratio of 10 or more fills the five columns and leaves out the "%".
    MettiCampo(riga, c.rapporto, 5, vb::ADestra(r.Rapporto, 4) + "%");
}

void StampaMeta(ui::Printer& p, const CampiRitardi& c, const RigaRitardiMostrata& r) {
    p.Font.Bold = true;
    p.Tab(static_cast<int>(c.numero));
    p.PrintInline(vb::ADestra(r.Numero, 2));
    p.Font.Bold = false;
    p.Tab(static_cast<int>(c.ritardo));
    p.PrintInline(vb::ADestra(r.Ritardo, 4));
    p.Tab(static_cast<int>(c.storico));
    p.PrintInline(vb::ADestra(r.Storico, 4));
    p.Tab(static_cast<int>(c.rapporto));
    p.PrintInline(vb::ADestra(r.Rapporto, 4) + "%");
}

} // namespace

std::string NomeRapportoRitardiGioco(const RitardiGiocoMostrati& m) { return "Ritardi_" + m.Gioco; }

std::vector<std::string> RapportoRitardiGioco(const RitardiGiocoMostrati& m) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato("Quintara - Ritardi " + m.Gioco + " al " + m.DataFine),
                                   common::Dieci};
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    righe.insert(righe.end(), {common::Dieci, BordoRitardi, TitoliRitardi, BordoRitardi, common::Dieci});
    for (std::size_t i = 0; i < 45; ++i) {
        std::string riga(80, ' ');
        if (RigaPiena(m.Elenco[i])) MettiMeta(riga, SinistraGioco, m.Elenco[i]);
        if (RigaPiena(m.Elenco[i + 45])) MettiMeta(riga, DestraGioco, m.Elenco[i + 45]);
        righe.push_back(riga);
    }
    return righe;
}

void StampaRitardiGioco(ui::Printer& p, int copie, const RitardiGiocoMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    const std::string titolo = "Quintara by Verdane - Ritardi " + m.Gioco + " al " + m.DataFine;
    const std::vector<std::string> restrizioni = common::RigheDiTesto(m.Restrizioni);
    const auto testata = [&] {
        p.Font.Bold = true;
        common::StampaTestata(p, std::vector<std::string>{titolo}, restrizioni, "");
        p.Font.Bold = false;
        p.Print(BordoRitardi);
        p.Print(TitoliRitardi);
        p.Print(BordoRitardi);
        p.Print();
    };
    // A long restriction text leaves less room than the 45 rows: the rows that do not fit go
    // on on the next sheet under the heading again.
    ui::PageHeadingScope seguito(p, [&](ui::Printer&) { testata(); });
    for (int copia = 0; copia < copie; ++copia) {
        testata();
        for (std::size_t i = 0; i < 45; ++i) {
            const bool sinistra = RigaPiena(m.Elenco[i]), destra = RigaPiena(m.Elenco[i + 45]);
            if (sinistra) StampaMeta(p, SinistraGioco, m.Elenco[i]);
            if (destra) StampaMeta(p, DestraGioco, m.Elenco[i + 45]);
            if (sinistra || destra) p.Print();
        }
        p.NewPage();
    }
}

} // namespace stats
