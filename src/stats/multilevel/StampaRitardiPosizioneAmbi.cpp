#include "stats/multilevel/StampaRitardiPosizioneAmbi.h"

#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

constexpr std::size_t RigheBlocco = 100, LineeBlocco = 50, Larghezza = 100;
const char* const Titoli = "Ambo  Rit.pos. Rit.crono  RP/RC  Posizione  -  Ambo  Rit.pos. Rit.crono  RP/RC  Posizione ";

// Columns (from 1) of ambo, RP, RC, RP/RC and place in each half of a line.
constexpr std::size_t Sinistra[5] = {3, 9, 19, 29, 37};
constexpr std::size_t Destra[5] = {50, 56, 66, 76, 84};

// A row's fields: the ambo trimmed and right-aligned in five characters, the numbers as
// the list shows them, right-aligned in at least four; a wider text is kept whole.
void MettiRiga(std::string& linea, const std::size_t (&colonne)[5], const RigaRitPosAmbi& r) {
    common::MettiInColonna(linea, colonne[0], vb::FormatText(vb::Trim(r.Ambo), "@@@@@"));
    const std::string* numeri[4] = {&r.RP, &r.RC, &r.Rapporto, &r.Posizione};
    for (std::size_t k = 0; k < 4; ++k)
        common::MettiInColonna(linea, colonne[k + 1], vb::FormatText(*numeri[k], "@@@@"));
}

} // namespace

std::vector<std::string> TestateRitPosAmbi(const DatiRitPosAmbi& d) {
    std::string ruote = "Ruota/e :";
    if (d.Tutte) ruote += " Tutte";
    else
        for (const auto& s : d.Sigle) ruote += " " + s;
    return {"Quintara - Ritardo di posizione degli ambi al " + d.Data, "Elaborazione effettuata su" + d.Descrizione,
            ruote};
}

std::vector<std::string> BloccoRitPosAmbi(const std::vector<RigaRitPosAmbi>& righe, std::size_t primo) {
    std::vector<std::string> linee(LineeBlocco, std::string(Larghezza, ' '));
    for (std::size_t i = 0; i < LineeBlocco; ++i) {
        if (primo + i < righe.size()) MettiRiga(linee[i], Sinistra, righe[primo + i]);
        if (primo + LineeBlocco + i < righe.size()) MettiRiga(linee[i], Destra, righe[primo + LineeBlocco + i]);
    }
    return linee;
}

int PagineRitPosAmbi(std::size_t righe) { return static_cast<int>((righe + RigheBlocco - 1) / RigheBlocco); }

std::string NomeRapportoRitPosAmbi(const DatiRitPosAmbi& d) {
    std::string nome = "Ritardo_posizione_ambi_";
    if (d.Tutte) return nome + "Tutte";
    for (const auto& s : d.Sigle) nome += " " + s;
    return nome;
}

std::vector<std::string> RapportoRitPosAmbi(const DatiRitPosAmbi& d) {
    const std::string dieci(10, ' ');
    std::vector<std::string> righe = common::TestataRapporto({TestateRitPosAmbi(d)});
    righe.insert(righe.end(), {"   Ritardi di posizione al " + d.Data, dieci, std::string("  ") + Titoli});
    for (std::size_t primo = 0; primo < d.Righe.size(); primo += RigheBlocco) {
        righe.push_back(dieci);
        for (auto& l : BloccoRitPosAmbi(d.Righe, primo)) righe.push_back(std::move(l));
    }
    return righe;
}

void StampaRitPosAmbi(ui::Printer& p, int copie, const DatiRitPosAmbi& d) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const auto testate = TestateRitPosAmbi(d);
    for (int copia = 0; copia < copie; ++copia) {
        if (copia > 0) p.NewPage();
        // Every copy numbers its own sheets from 1, as each is a whole copy of the list.
        int pagina = 0;
        for (std::size_t primo = 0; primo < d.Righe.size(); primo += RigheBlocco) {
            if (primo > 0) p.NewPage();
            p.Print();
            p.Font.Bold = true;
            for (const auto& t : testate) common::StampaCentrata(p, t);
            p.Print();
            p.Tab(79);
            p.Print("Pag. " + std::to_string(++pagina));
            p.Print();
            p.Font.Bold = false;
            p.Tab(12);
            p.Print("Ritardi di posizione al " + d.Data);
            p.Print();
            p.Tab(2);
            p.Print(std::string(" ") + Titoli);
            p.Print();
            for (const auto& l : BloccoRitPosAmbi(d.Righe, primo)) p.Print(vb::RTrim(l));
        }
        p.Print();
    }
}

void StampaConDomandaRitPosAmbi(const DatiRitPosAmbi& d) {
    if (d.Righe.empty()) return;
    const int pagine = PagineRitPosAmbi(d.Righe.size());
    if (ui::MsgBox("Sono previste " + std::to_string(pagine) + " pagine. Stampi ?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaRitPosAmbi(p, copie, d); });
}

void ScriviRapportoRitPosAmbi(const DatiRitPosAmbi& d) {
    const std::string file = common::ChiediFileRapporto(d.Righe.empty(), NomeRapportoRitPosAmbi(d));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRitPosAmbi(d));
}

} // namespace stats
