#include "forecast/pairingsearch/frmMorvelaSuper.h"

#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/pairingsearch/ControlliAbbinamenti.h"
#include "forecast/pairingsearch/EstrazioniScelte.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelteSuper.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::pairingsearch {

namespace {

std::span<const common::RecordSuperEnalotto> ArchivioSuper() { return common::ctx().SuperEnalotto.Tutti(); }

std::int32_t UltimaSuper() { return static_cast<std::int32_t>(ArchivioSuper().size()); }

// The date of a SuperEnalotto draw as dd/mm/yyyy, whatever the current game.
std::string DataSuper(std::int32_t n) { return RigaEstrazione(ArchivioSuper(), n, 0).Data; }

} // namespace

frmMorvelaSuper::frmMorvelaSuper() : ui::Form(FormName) {
    SetCaption("Morvela Superenalotto");
    SetClientSize(14136, 10752);
    cboDecQui.Style = 2;
    cboDecQui.AddItem("Decine");
    cboDecQui.AddItem("Quindicine");
    txtDataInizio.Locked = true;
    txtDataFine.Locked = true;
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    cmdCalcola.SetToolTipText("Calcola");
    cmdStampa.SetToolTipText("Stampa");
    cmdPrintToFile.SetToolTipText("Salva su file");
    fraOpzioni.SetVisible(false);
    for (int k = 0; k <= 3; ++k) chkEstraMeno[k].SetValue(ui::vbChecked);
    for (int l = 0; l <= 1; ++l) {
        ListView1[l].AddColumn("N.", 650);
        ListView1[l].AddColumn("Abbinamenti", 3600);
        ListView1[l].AddColumn(l == 0 ? "Tot." : "Tot", 650);
        ListView1[l].AddColumn("Segnal.", 1100);
        ListView1[l].ItemClick = [this, l](int riga) { ListView1_ItemClick(l, riga); };
    }

    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { Naviga(-1); };
    cmdDataSucc.Click = [this] { Naviga(1); };
    cmdUltima.Click = [this] { Naviga(0); };
    cmdOpzioni.Click = [this] { fraOpzioni.SetVisible(true); };
    cmdOk.Click = [this] { fraOpzioni.SetVisible(false); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cboDecQui.Click = [this] { cboDecQui_Click(); };
}

void frmMorvelaSuper::Form_Load() {
    CaricamentoForm = true;
    const int altezza = static_cast<int>(vb::Val(common::LeggiIni(AppIni, "Settings", "MorvelaHeight", "12000")));
    if (altezza > 0) Move(Left(), Top(), Width(), altezza);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(false);
    common::ImpostaColoriForm(*this);
    for (int k = 0; k <= 5; ++k) (*EstrazioniScelte)[static_cast<std::size_t>(k)] = true;
    cboDecQui.SetListIndex(0);
    CaricamentoForm = false;
    Form_Resize();
}

void frmMorvelaSuper::Form_Resize() {
    if (CaricamentoForm) return;
    const int w = Width(), h = Height();
    fraContenitore.Move(std::max((w - 14400) / 2, 0), fraContenitore.Top());
    for (int l = 0; l <= 1; ++l) {
        auto& lv = ListView1[l];
        lv.Move(l == 0 ? lv.Left() : w / 2, lv.Top(), std::max(w / 2 - 350, 0), std::max(h - 2550, 0));
        lv.ColumnHeaders()[1].Width = std::max(w / 2 - 3150, 0);
    }
}

void frmMorvelaSuper::Form_Unload() {
    // A minimised window keeps the position and height saved before.
    if (WindowState() == 1) return;
    common::SalvaPosizioneForm(*this, false);
    common::ScriviIni(AppIni, "Settings", "MorvelaHeight", std::to_string(Height()));
}

void frmMorvelaSuper::AzzeraRisultati() {
    ListView1[0].Clear();
    ListView1[1].Clear();
    for (int i = 1; i <= 6; ++i) lblNumero[i].SetCaption("");
    for (int g = 0; g <= 8; ++g) lblRisultatoDecina[g].SetCaption("0");
}

void frmMorvelaSuper::cmdCalcola_Click() {
    common::CMouse clessidra;
    clessidra.SetPointer(ui::vbHourglass);
    common::ctx().FormCorrente = this;
    EstrazioniAnalizzate = {};
    for (int k = 0; k <= 9; ++k) EstrazioniAnalizzate[static_cast<std::size_t>(k)] = chkEstraMeno[k].Value() == ui::vbChecked;
    // Both dates give the later draw when they fall between two; a refused one has had its
    // message and stops the search.
    const auto da = common::CercaEstrazioneSuperEnalotto(vb::FormatData(DTPickerDa.Value()), false);
    if (da.ErroreData) return;
    EstrazioneDal = da.EstrazioneTrovata;
    DTPickerDa.SetValue(da.DataEstrazioneTrovata);
    const auto a = common::CercaEstrazioneSuperEnalotto(vb::FormatData(DTPickerA.Value()), false);
    if (a.ErroreData) return;
    EstrazioneAl = a.EstrazioneTrovata;
    DTPickerA.SetValue(a.DataEstrazioneTrovata);
    ListView1[0].Clear();
    ListView1[1].Clear();
    ParametriAbbinamentiSuper p;
    p.Analizzate = EstrazioniAnalizzate;
    p.Inizio = EstrazioneDal;
    p.Riferimento = EstrazioneAl;
    Risultato = CercaAbbinamenti(ArchivioSuper(), p);
    RiempiElenchi();
}

void frmMorvelaSuper::RiempiElenchi() {
    if (EstrazioneAl == 0) EstrazioneAl = UltimaSuper();
    VistaAbbinamenti v;
    v.Ampiezza = cboDecQui.ListIndex() == 1 ? 15 : 10;
    v.Scelte = *EstrazioniScelte;
    AbbinamentiSuper mostrati = Risultato;
    mostrati.Riferimento = EstrazioneAl;
    const auto l = MostraAbbinamenti(ArchivioSuper(), mostrati, v);
    for (int g = 0; g <= 8; ++g) lblRisultatoDecina[g].SetCaption(std::to_string(l.Totali[static_cast<std::size_t>(g)]));
    // A label keeps what it showed where the search left no reference number.
    for (int i = 1; i <= 6; ++i)
        if (l.Sestina[static_cast<std::size_t>(i)] > 0) lblNumero[i].SetCaption(std::to_string(l.Sestina[static_cast<std::size_t>(i)]));
    for (int li = 0; li <= 1; ++li) {
        auto& lv = ListView1[li];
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

void frmMorvelaSuper::Naviga(int verso) {
    const std::int32_t ultima = UltimaSuper();
    if (ultima < 1) return;
    // A date the search refuses has had its message and leaves the window as it was.
    const auto r = common::CercaEstrazioneSuperEnalotto(txtDataFine.Text(), true);
    if (r.ErroreData) return;
    const std::int32_t trovata = r.EstrazioneTrovata;
    std::int32_t nuova = ultima;
    if (verso < 0) {
        if (trovata <= 1) return;
        nuova = trovata - 1;
    } else if (verso > 0) {
        if (trovata >= ultima) return;
        nuova = trovata + 1;
    } else if (trovata == ultima) {
        return;
    }
    const std::string data = DataSuper(nuova);
    txtDataFine.SetText(data);
    std::int32_t seriale = 0;
    if (vb::ParseData(data, seriale)) DTPickerA.SetValue(seriale);
    AzzeraRisultati();
}

void frmMorvelaSuper::cboDecQui_Click() {
    const bool decine = cboDecQui.ListIndex() != 1;
    const int g = decine ? 10 : 15;
    for (int i = 0; i <= 8; ++i) {
        if (i < (decine ? 9 : 6)) lblDecina[i].SetCaption(std::to_string(i * g + 1) + " - " + std::to_string((i + 1) * g));
        lblDecina[i].SetVisible(decine || i < 6);
        lblRisultatoDecina[i].SetVisible(decine || i < 6);
    }
    RiempiElenchi();
}

void frmMorvelaSuper::ListView1_ItemClick(int lista, int riga) {
    auto& lv = ListView1[lista];
    if (riga < 1 || riga > lv.Count()) return;
    const auto& item = lv.Item(riga);
    // The blank rows between groups open nothing.
    if (vb::Val(item.Text()) == 0) return;
    auto& v = static_cast<frmVisualizzaEstrazScelteSuper&>(ui::app().OpenForm(frmVisualizzaEstrazScelteSuper::FormName));
    v.Apri(item.Text(), item.SubItem(1), 0, EstrazioneAl, EstrazioniScelte, *this);
}

IntestazioneAbbinamenti frmMorvelaSuper::Intestazione() const {
    IntestazioneAbbinamenti t;
    t.DataDa = vb::FormatData(DTPickerDa.Value());
    t.DataA = vb::FormatData(DTPickerA.Value());
    t.Ampiezza = cboDecQui.ListIndex() == 1 ? 15 : 10;
    t.Scelte = *EstrazioniScelte;
    t.Gioco = "Superenalotto";
    return t;
}

std::array<std::string, 6> frmMorvelaSuper::NumeriMostrati() const {
    std::array<std::string, 6> n;
    for (int i = 1; i <= 6; ++i) n[static_cast<std::size_t>(i - 1)] = lblNumero[i].Caption();
    return n;
}

void frmMorvelaSuper::cmdStampa_Click() {
    if (ListView1[0].Count() == 0) return;
    const IntestazioneAbbinamenti t = Intestazione();
    VistaMostrata v;
    v.Titolo = TitoloSestina(t, NumeriMostrati(), true);
    for (int g = 0; g <= 8; ++g) v.Totali[static_cast<std::size_t>(g)] = lblRisultatoDecina[g].Caption();
    for (int li = 0; li <= 1; ++li)
        for (int r = 1; r <= ListView1[li].Count(); ++r) {
            const auto& item = ListView1[li].Item(r);
            RigaAbbinamenti x;
            x.Numero = item.Text();
            x.Separatore = vb::Val(item.Text()) == 0;
            x.Colore = item.cells[0].ForeColor;
            x.Grassetto = item.cells[0].Bold;
            x.Abbinamenti = item.SubItem(1);
            x.Totale = item.SubItem(2);
            x.Segnali = item.SubItem(3);
            v.Liste[static_cast<std::size_t>(li)].push_back(x);
        }
    const auto pagina = StampaSintetica(t, v);
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        for (int copia = 1; copia <= copie; ++copia) {
            pr.Font.Name = "Courier New";
            pr.Font.Size = 8;
            StampaRighe(pr, pagina.Righe);
            pr.Font.Size = t.Ampiezza == 10 ? 9 : 10;
            for (const auto& l : pagina.Grafico) {
                pr.Tab(3);
                pr.Print(l);
            }
            pr.Font.Size = 8;
        }
    });
}

void frmMorvelaSuper::cmdPrintToFile_Click() {
    if (ListView1[0].Count() == 0) return;
    const std::string file = common::ChiediFileRapporto("Morvela_Superenalotto.txt");
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoAbbinamenti(Risultato, Intestazione(), NumeriMostrati()));
}

} // namespace forecast::pairingsearch
