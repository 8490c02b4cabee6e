#include "forecast/spies/ListeSpie.h"

#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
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

bool LeggiIntervalloSpie(const ui::OptionButton& successive, const ui::TextBox& quante, ui::DatePicker& da,
                         ui::DatePicker& a, ui::Label& messaggio, ui::Label& considerate, bool superEnalotto,
                         std::int32_t& n, common::Periodo& periodo) {
    const auto avviso = [](const char* testo) {
        ui::MsgBox(testo, ui::vbExclamation, ui::app().Title);
        return false;
    };
    n = successive.Value() ? static_cast<std::int32_t>(vb::Val(quante.Text())) : 0;
    if (successive.Value() && n == 0) return avviso("E' necessario selezionare il numero di estrazioni successive !");
    considerate.SetCaption("");
    common::ModoPeriodo modo;
    modo.SuperEnalotto = superEnalotto;
    if (!common::LeggiPeriodo(&da, a, periodo, modo)) return false;
    std::int32_t serial = 0;
    if (vb::ParseData(periodo.DataInizio, serial)) da.SetValue(serial);
    if (vb::ParseData(periodo.DataFine, serial)) a.SetValue(serial);
    messaggio.SetCaption(n >= 1 ? "(Le ultime " + std::to_string(n) + " estrazioni vengono considerate solo come successive)"
                                : "");
    if (periodo.Fine - n < periodo.Inizio) return avviso("Data finale minore della data iniziale !");
    return true;
}

std::array<bool, 12> RuoteSpie(const ui::ControlArray<ui::CheckBox>& chkRuota, std::string& testo) {
    std::array<bool, 12> ruote{};
    testo.clear();
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) {
            ruote[static_cast<std::size_t>(w)] = true;
            testo += " " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
        }
    if (chkRuota[0].Value() == ui::vbChecked) {
        for (int w = 1; w <= 10; ++w) ruote[static_cast<std::size_t>(w)] = true;
        testo = " Tutte";
    }
    return ruote;
}

bool PosizioniSpie(const ui::CheckBox& determinata, const ui::ControlArray<ui::CheckBox>& caselle, const std::string& nome,
                   const std::string& avviso, std::uint32_t& posti, std::string& testo) {
    posti = 0x1F;
    testo.clear();
    if (determinata.Value() != ui::vbChecked) return true;
    posti = 0;
    testo = "Pos. determinata " + nome + " :";
    for (int q = 1; q <= 5; ++q)
        if (caselle[q].Value() == ui::vbChecked) {
            posti |= Posto(q);
            testo += " " + std::to_string(q);
        }
    if (posti != 0) return true;
    ui::MsgBox(avviso, ui::vbExclamation, ui::app().Title);
    return false;
}

void MostraRisultatoSpie(ui::ListView& spiati, ui::ListView& ricercati, const RisultatoSimpatici& r, Sorte tipo,
                         std::uint32_t posti, bool colonnePosizioni, const std::string& prefisso) {
    RiempiSpiati(spiati, r.Spiati, tipo, posti, colonnePosizioni);
    for (const RigaCombinazione& g : r.Ricercati) ricercati.Add(g.Testo, {prefisso + std::to_string(g.Sortite)});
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
