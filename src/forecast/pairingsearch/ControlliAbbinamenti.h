#pragma once
// What the pairing windows share about their controls and settings.
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/StampaAbbinamenti.h"
#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace forecast::pairingsearch {

// The application key the settings routines take.
inline constexpr const char* AppIni = "Quintara11";

// Prints the lines piece by piece at their columns, in their colours.
inline void StampaRighe(ui::Printer& pr, const std::vector<RigaStampaAbbinamenti>& righe) {
    for (const auto& riga : righe) {
        for (const auto& pezzo : riga) {
            pr.Tab(pezzo.Colonna);
            pr.ForeColor = pezzo.Colore;
            pr.Font.Bold = pezzo.Grassetto;
            pr.PrintInline(pezzo.Testo);
            pr.Font.Bold = false;
        }
        pr.ForeColor = 0;
        pr.Print();
    }
}


// The two result lists of the Morvela windows (numbers 1-45 and 46-90): their columns and
// the click on a row, which hands over the list's index and the row.
inline void PreparaListe(ui::ControlArray<ui::ListView>& liste, const std::function<void(int, int)>& clic) {
    for (int l = 0; l <= 1; ++l) {
        liste[l].AddColumn("N.", 650);
        liste[l].AddColumn("Abbinamenti", 3600);
        liste[l].AddColumn(l == 0 ? "Tot." : "Tot", 650);
        liste[l].AddColumn("Segnal.", 1100);
        liste[l].ItemClick = [clic, l](int riga) { clic(l, riga); };
    }
}

// What the Morvela windows set up alike: the grouping list, the hidden date texts, the
// button tips, the hidden options with the reference draw and the three before it ticked,
// and the two lists.
template <class F>
void PreparaMorvela(F& f, const std::function<void(int, int)>& clic) {
    f.cboDecQui.Style = 2;
    f.cboDecQui.AddItem("Decine");
    f.cboDecQui.AddItem("Quindicine");
    f.txtDataInizio.Locked = true;
    f.txtDataFine.Locked = true;
    f.txtDataInizio.SetVisible(false);
    f.txtDataFine.SetVisible(false);
    f.cmdCalcola.SetToolTipText("Calcola");
    f.cmdStampa.SetToolTipText("Stampa");
    f.cmdPrintToFile.SetToolTipText("Salva su file");
    f.fraOpzioni.SetVisible(false);
    for (int k = 0; k <= 3; ++k) f.chkEstraMeno[k].SetValue(ui::vbChecked);
    PreparaListe(f.ListView1, clic);
}

// The command bar centred (never past the left edge), the two lists side by side filling
// the window but for sotto twips, the partners' column as wide as the list allows.
inline void DisponiListe(ui::Form& f, ui::Frame& contenitore, ui::ControlArray<ui::ListView>& liste, int sotto) {
    const int w = f.Width(), h = f.Height();
    contenitore.Move(std::max((w - 14400) / 2, 0), contenitore.Top());
    for (int l = 0; l <= 1; ++l) {
        auto& lv = liste[l];
        lv.Move(l == 0 ? lv.Left() : w / 2, lv.Top(), std::max(w / 2 - 350, 0), std::max(h - sotto, 0));
        lv.ColumnHeaders()[1].Width = std::max(w / 2 - 3150, 0);
    }
}

// The position and the height of a Morvela window, which both keep under "MorvelaHeight";
// a minimised window keeps what was saved before.
inline void SalvaFinestraMorvela(ui::Form& f) {
    if (f.WindowState() == 1) return;
    common::SalvaPosizioneForm(f, false);
    common::ScriviIni(AppIni, "Settings", "MorvelaHeight", std::to_string(f.Height()));
}
inline void ApplicaAltezzaMorvela(ui::Form& f) {
    const int altezza = common::LeggiInteroIni("Settings", "MorvelaHeight", 12000, true);
    if (altezza > 0) f.Move(f.Left(), f.Top(), f.Width(), altezza);
}

// The group names and totals shown for decine (nine) or quindicine (six).
inline void MostraGruppi(ui::ControlArray<ui::Label>& nomi, ui::ControlArray<ui::Label>& totali, bool decine) {
    const int g = decine ? 10 : 15;
    for (int i = 0; i <= 8; ++i) {
        if (i < (decine ? 9 : 6)) nomi[i].SetCaption(std::to_string(i * g + 1) + " - " + std::to_string((i + 1) * g));
        nomi[i].SetVisible(decine || i < 6);
        totali[i].SetVisible(decine || i < 6);
    }
}

// The lists filled with their rows and colours, and the group totals; `mostrata` keeps the
// rows and totals as written, for the outputs and the click on a row.
inline void RiempiListe(ui::ControlArray<ui::ListView>& liste, ui::ControlArray<ui::Label>& totali,
                        const ListeAbbinamenti& l, VistaMostrata& mostrata) {
    for (int g = 0; g <= 8; ++g) {
        const auto k = static_cast<std::size_t>(g);
        mostrata.Totali[k] = std::to_string(l.Totali[k]);
        totali[g].SetCaption(mostrata.Totali[k]);
    }
    mostrata.Liste = l.Liste;
    for (int li = 0; li <= 1; ++li) {
        auto& lv = liste[li];
        lv.Clear();
        for (const auto& r : l.Liste[static_cast<std::size_t>(li)]) {
            if (r.Separatore) {
                lv.Add(" ");
                continue;
            }
            auto& item = lv.Add(r.Numero, {r.Abbinamenti, r.Totale, r.Segnali});
            item.SetCellStyle(0, r.Colore, r.Grassetto);
            item.SetCellStyle(1, ColoreCompagni, false);
            item.SetCellStyle(2, ColoreTotale, false);
            item.SetCellStyle(3, ColoreSegnali, false);
        }
    }
}

// The two lists emptied, and what is kept of them.
inline void SvuotaListe(ui::ControlArray<ui::ListView>& liste, VistaMostrata& mostrata) {
    liste[0].Clear();
    liste[1].Clear();
    mostrata.Liste = {};
}

// The group totals back to "0", as kept and as shown.
inline void AzzeraTotali(ui::ControlArray<ui::Label>& totali, VistaMostrata& mostrata) {
    for (int g = 0; g <= 8; ++g) {
        mostrata.Totali[static_cast<std::size_t>(g)] = "0";
        totali[g].SetCaption("0");
    }
}

// The number row behind item `riga` (from 1) of list `lista`, as written; none for a blank
// row between groups or a click outside the list.
inline const RigaAbbinamenti* RigaCliccata(const VistaMostrata& mostrata, const ui::ControlArray<ui::ListView>& liste,
                                           int lista, int riga) {
    const auto& righe = mostrata.Liste[static_cast<std::size_t>(lista)];
    if (riga < 1 || riga > liste[lista].Count() || riga > static_cast<int>(righe.size())) return nullptr;
    const RigaAbbinamenti& r = righe[static_cast<std::size_t>(riga - 1)];
    return vb::Val(r.Numero) == 0 ? nullptr : &r;
}

// The synthetic page once per copy, in one document: the lists in Courier New 8, the bar
// chart in the given size.
inline void StampaPaginaSintetica(ui::Printer& pr, int copie, const PaginaSintetica& pagina, int grafico) {
    for (int copia = 1; copia <= copie; ++copia) {
        pr.Font.Name = "Courier New";
        pr.Font.Size = 8;
        StampaRighe(pr, pagina.Righe);
        pr.Font.Size = grafico;
        for (const auto& l : pagina.Grafico) {
            pr.Tab(3);
            pr.Print(l);
        }
        pr.Font.Size = 8;
    }
}

// The end draw the stepping buttons move to from trovata: one back (verso < 0), one on
// (verso > 0) or the last; 0 when it stays where it is.
inline std::int32_t PassoEstrazione(int verso, std::int32_t trovata, std::int32_t ultima) {
    if (verso < 0) return trovata <= 1 ? 0 : trovata - 1;
    if (verso > 0) return trovata >= ultima ? 0 : trovata + 1;
    return trovata == ultima ? 0 : ultima;
}

} // namespace forecast::pairingsearch
