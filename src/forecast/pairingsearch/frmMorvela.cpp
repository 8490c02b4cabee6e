#include "forecast/pairingsearch/frmMorvela.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/pairingsearch/ControlliAbbinamenti.h"
#include "common/SediEstrazionali.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::pairingsearch {

namespace {

constexpr ui::Color Grigio = 0xE0E0E0, Bianco = 0xFFFFFF;

std::span<const common::RecordEstrazione> Archivio() { return common::ctx().Estrazioni.Tutti(); }

std::string NomeRuota(int w) { return vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(w)]); }

// Prints the lines piece by piece at their columns, in their colours.
void StampaRighe(ui::Printer& pr, const std::vector<RigaStampaAbbinamenti>& righe) {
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

} // namespace

frmMorvela::frmMorvela() : ui::Form(FormName) {
    SetCaption("Morvela");
    SetClientSize(14136, 10752);
    cboDecQui.Style = 2;
    cboDecQui.AddItem("Decine");
    cboDecQui.AddItem("Quindicine");
    CboSceltaVisualizzazione.Style = 2;
    CboSceltaVisualizzazione.AddItem("Totale");
    CboSceltaVisualizzazione.AddItem("Singola ruota");
    cboRuota.Style = 2;
    cboRuota2.Style = 2;
    cmdOpzioni.SetEnabled(false);
    cmdOpzioni.SetBackColor(Grigio);
    txtDataInizio.Locked = true;
    txtDataFine.Locked = true;
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    cmdCalcola.SetToolTipText("Calcola");
    cmdStampa.SetToolTipText("Stampa");
    cmdPrintToFile.SetToolTipText("Salva su file");
    fraOpzioni.SetVisible(false);
    frameSceltaStampa.SetVisible(false);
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
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 2; ++i) cmdSede[i].Click = [this, i] { cmdSede_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { Naviga(-1); };
    cmdDataSucc.Click = [this] { Naviga(1); };
    cmdUltima.Click = [this] { Naviga(0); };
    cmdOpzioni.Click = [this] { fraOpzioni.SetVisible(true); };
    cmdOk.Click = [this] { fraOpzioni.SetVisible(false); };
    cmdStampa.Click = [this] { frameSceltaStampa.SetVisible(true); };
    cmdAnnulla.Click = [this] { frameSceltaStampa.SetVisible(false); };
    cmdStampaAnalitica.Click = [this] { cmdStampaAnalitica_Click(); };
    cmdStampaSintetica.Click = [this] { cmdStampaSintetica_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cboRuota.Click = [this] { MostraAbbinamenti(); };
    cboRuota2.Click = [this] { MostraAbbinamenti(); };
    chkSeconda.Click = [this] { MostraAbbinamenti(); };
    cboDecQui.Click = [this] { cboDecQui_Click(); };
    CboSceltaVisualizzazione.Click = [this] { CboSceltaVisualizzazione_Click(); };
}

void frmMorvela::Form_Load() {
    CaricamentoForm = true;
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaRuoteConNazionale();
    // Once more on the whole saved choice, which the loader ticked box by box.
    chkRuota_Click(-1);
    const int altezza = static_cast<int>(vb::Val(common::LeggiIni(AppIni, "Settings", "MorvelaHeight", "12000")));
    if (altezza > 0) Move(Left(), Top(), Width(), altezza);
    for (int k = 0; k <= 5; ++k) (*EstrazioniScelte)[static_cast<std::size_t>(k)] = true;
    common::ImpostaColoriForm(*this);
    cboDecQui.SetListIndex(1);
    CboSceltaVisualizzazione.SetListIndex(1);
    CaricamentoForm = false;
    Form_Resize();
}

void frmMorvela::Form_Resize() {
    if (CaricamentoForm) return;
    const int w = Width(), h = Height();
    // Centred, but never pushed past the left edge where the frame would lose its first wheel.
    fraContenitore.Move(std::max((w - 14400) / 2, 0), fraContenitore.Top());
    for (int l = 0; l <= 1; ++l) {
        auto& lv = ListView1[l];
        lv.Move(l == 0 ? lv.Left() : w / 2, lv.Top(), std::max(w / 2 - 350, 0), std::max(h - 2950, 0));
        lv.ColumnHeaders()[1].Width = std::max(w / 2 - 3150, 0);
    }
    ProgressBar1.Controllo().Move(ProgressBar1.Controllo().Left(), std::max(h - 1000, 0), std::max(w - 500, 0),
                                  ProgressBar1.Controllo().Height());
}

void frmMorvela::Form_Unload() {
    // A minimised window keeps the position and height saved before.
    if (WindowState() == 1) return;
    common::SalvaPosizioneForm(*this, false);
    common::ScriviIni(AppIni, "Settings", "MorvelaHeight", std::to_string(Height()));
}

void frmMorvela::chkRuota_Click(int i) {
    if (BloccoEventi) return;
    if (i >= 0) common::CambiaRuotaConNazionale(*this, i);
    const auto ruote = common::RuoteSelezionate(*this);
    // While the loader ticks the saved wheels one by one, an empty choice on the way is no error.
    NumeroRuote = CaricamentoForm || i < 0 ? static_cast<int>(std::count(ruote.begin() + 1, ruote.end(), true))
                                           : common::ContaRuoteSelezionate(*this);
    cmdOpzioni.SetEnabled(NumeroRuote == 1);
    cmdOpzioni.SetBackColor(NumeroRuote == 1 ? Bianco : Grigio);
    if (NumeroRuote == 1) {
        for (int w = 1; w <= 11; ++w)
            if (ruote[static_cast<std::size_t>(w)]) DescrizioneRuote = NomeRuota(w);
        return;
    }
    if (!Spuntata(chkRuota[0]) || NumeroRuote == 0) {
        // "Tutte" is never a seat; a seat keeps the lists on screen.
        const int sede = NumeroRuote == 0 ? -1 : common::SedeDelleRuote(ruote);
        if (sede >= 0) {
            DescrizioneRuote = "Sede di " + std::string(common::InizializzaSedi()[static_cast<std::size_t>(sede)].Nome);
            return;
        }
    }
    if (NumeroRuote == 0) {
        DescrizioneRuote.clear();
    } else if (Spuntata(chkRuota[0])) {
        DescrizioneRuote = Spuntata(chkRuota[11]) ? "Tutte + NZ" : "Tutte";
    } else {
        DescrizioneRuote.clear();
        for (int w = 1; w <= 11; ++w)
            if (ruote[static_cast<std::size_t>(w)]) DescrizioneRuote += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " ";
    }
    PulisciRisultati();
}

void frmMorvela::cmdSede_Click(int i) {
    BloccoEventi = true;
    for (int w = 0; w <= 11; ++w) chkRuota[w].SetValue(ui::vbUnchecked);
    const auto& ruote = common::InizializzaSedi()[static_cast<std::size_t>(i)].Ruote;
    for (std::size_t k = 0; k < ruote.size(); ++k) {
        if (k + 1 == ruote.size()) BloccoEventi = false;
        chkRuota[ruote[k]].SetValue(ui::vbChecked);
    }
    BloccoEventi = false;
    DescrizioneRuote = "Sede di " + std::string(common::InizializzaSedi()[static_cast<std::size_t>(i)].Nome);
    PulisciRisultati();
}

void frmMorvela::PulisciRisultati() {
    cboRuota.Clear();
    ListView1[0].Clear();
    ListView1[1].Clear();
    for (int i = 1; i <= 5; ++i) lblNumero[i].SetCaption("");
    for (int g = 0; g <= 8; ++g) lblRisultatoDecina[g].SetCaption("0");
}

void frmMorvela::Naviga(int verso) {
    const auto& c = common::ctx();
    if (c.NumeroEstrazioni < 1) return;
    std::int32_t nuova = c.NumeroEstrazioni;
    // A date the search refuses has had its message and leaves the window as it was.
    const auto r = common::CercaEstrazione(txtDataFine.Text(), true);
    if (r.ErroreData) return;
    const std::int32_t trovata = r.EstrazioneTrovata;
    if (verso < 0) {
        if (trovata <= 1) return;
        nuova = trovata - 1;
    } else if (verso > 0) {
        if (trovata >= c.NumeroEstrazioni) return;
        nuova = trovata + 1;
    } else if (trovata == c.NumeroEstrazioni) {
        return;
    }
    txtDataFine.SetText(common::DataEstrazione(nuova));
    DTPickerA.SetValue(common::SerialeEstrazione(nuova));
    PulisciRisultati();
}

void frmMorvela::cmdCalcola_Click() {
    common::CMouse clessidra;
    clessidra.SetPointer(ui::vbHourglass);
    NumeroRuote = common::ContaRuoteSelezionate(*this);
    if (NumeroRuote == 0) return;
    ParametriAbbinamenti p;
    p.Ruote = common::RuoteSelezionate(*this);
    ProgressBar1.SetMax(NumeroRuote);
    ProgressBar1.SetValue(0);
    Scostamenti caselle{};
    for (int k = 0; k <= 9; ++k) caselle[static_cast<std::size_t>(k)] = Spuntata(chkEstraMeno[k]);
    p.Analizzate = ScostamentiAnalizzati(NumeroRuote, caselle);
    common::Periodo periodo;
    common::ModoPeriodo modo;
    modo.SpostaPicker = true;
    modo.Fuoco = true;
    modo.Ordine = true;
    modo.TestoDa = &txtDataInizio;
    modo.TestoA = &txtDataFine;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, modo)) return;
    p.Inizio = periodo.Inizio;
    p.Riferimento = periodo.Fine;
    ListView1[0].Clear();
    ListView1[1].Clear();
    cboRuota.Clear();
    cboRuota2.Clear();
    double passi = 0;
    Risultato = CercaAbbinamenti(Archivio(), p, [&] { ProgressBar1.SetValue(++passi); });
    for (int w : Risultato.ElencoRuote) {
        std::string nome = common::ctx().NomiRuote[static_cast<std::size_t>(w)];
        std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        cboRuota.AddItem(nome);
        cboRuota2.AddItem(nome);
    }
    BloccoEventi = true;
    cboRuota.SetListIndex(0);
    cboRuota2.SetListIndex(0);
    BloccoEventi = false;
    MostraAbbinamenti();
}

void frmMorvela::MostraAbbinamenti() {
    if (CaricamentoForm || BloccoEventi || cboRuota.ListCount() == 0) return;
    VistaAbbinamenti v;
    v.PrimaRuota = cboRuota.ListIndex();
    v.SecondaRuota = cboRuota2.ListIndex();
    v.Seconda = Spuntata(chkSeconda);
    v.Totale = CboSceltaVisualizzazione.ListIndex() == 0;
    v.Ampiezza = cboDecQui.ListIndex() == 0 ? 10 : 15;
    v.Scelte = *EstrazioniScelte;
    const auto l = pairingsearch::MostraAbbinamenti(Archivio(), Risultato, v);
    for (int g = 0; g <= 8; ++g) lblRisultatoDecina[g].SetCaption(std::to_string(l.Totali[static_cast<std::size_t>(g)]));
    for (int i = 1; i <= 5; ++i) lblNumero[i].SetCaption(std::to_string(l.Cinquina[static_cast<std::size_t>(i)]));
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

void frmMorvela::cboDecQui_Click() {
    const bool decine = cboDecQui.ListIndex() == 0;
    const int g = decine ? 10 : 15;
    for (int i = 0; i <= 8; ++i) {
        if (i < (decine ? 9 : 6)) lblDecina[i].SetCaption(std::to_string(i * g + 1) + " - " + std::to_string((i + 1) * g));
        lblDecina[i].SetVisible(decine || i < 6);
        lblRisultatoDecina[i].SetVisible(decine || i < 6);
    }
    MostraAbbinamenti();
}

void frmMorvela::CboSceltaVisualizzazione_Click() {
    MostraAbbinamenti();
    if (CboSceltaVisualizzazione.ListIndex() == 1) {
        chkSeconda.SetEnabled(true);
    } else {
        chkSeconda.SetValue(ui::vbUnchecked);
        chkSeconda.SetEnabled(false);
    }
}

bool frmMorvela::RisultatiMostrati() const { return ListView1[0].Count() > 0 && cboRuota.ListCount() > 0; }

void frmMorvela::ListView1_ItemClick(int lista, int riga) {
    auto& lv = ListView1[lista];
    if (riga < 1 || riga > lv.Count() || cboRuota.ListIndex() < 0) return;
    const auto& item = lv.Item(riga);
    // The blank rows between groups open nothing.
    if (vb::Val(item.Text()) == 0) return;
    const auto indice = static_cast<std::size_t>(cboRuota.ListIndex());
    if (indice >= Risultato.ElencoRuote.size()) return;
    auto& v = static_cast<frmVisualizzaEstrazScelte&>(ui::app().OpenForm(frmVisualizzaEstrazScelte::FormName));
    v.Apri(item.Text(), item.SubItem(1), Risultato.ElencoRuote[indice], Risultato.Riferimento, EstrazioniScelte, *this);
}

IntestazioneAbbinamenti frmMorvela::Intestazione() const {
    IntestazioneAbbinamenti t;
    t.DataDa = vb::FormatData(DTPickerDa.Value());
    t.DataA = vb::FormatData(DTPickerA.Value());
    t.DescrizioneRuote = DescrizioneRuote;
    t.Totale = CboSceltaVisualizzazione.ListIndex() == 0;
    t.Ampiezza = cboDecQui.ListIndex() == 0 ? 10 : 15;
    t.Scelte = *EstrazioniScelte;
    for (int w = 1; w <= 11; ++w) t.NomiRuote[static_cast<std::size_t>(w)] = NomeRuota(w);
    return t;
}

void frmMorvela::cmdStampaAnalitica_Click() {
    if (!RisultatiMostrati()) return;
    const auto pagine = PagineAnalitiche(Archivio(), Risultato, Intestazione());
    common::StampaConDialogo(
        [&](ui::Printer& pr, int copie) {
            pr.Font.Name = "Courier New";
            pr.Font.Size = 10;
            bool prima = true;
            for (int copia = 1; copia <= copie; ++copia)
                for (const auto& pagina : pagine) {
                    if (!prima) pr.NewPage();
                    prima = false;
                    StampaRighe(pr, pagina);
                }
        });
    frameSceltaStampa.SetVisible(false);
}

void frmMorvela::cmdStampaSintetica_Click() {
    if (!RisultatiMostrati()) return;
    VistaMostrata v;
    v.Ruota = cboRuota.Text();
    for (int i = 1; i <= 5; ++i) v.Numeri[static_cast<std::size_t>(i - 1)] = lblNumero[i].Caption();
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
    const auto pagina = StampaSintetica(Intestazione(), v);
    common::StampaConDialogo(
        [&](ui::Printer& pr, int copie) {
            for (int copia = 1; copia <= copie; ++copia) {
                pr.Font.Name = "Courier New";
                pr.Font.Size = 8;
                StampaRighe(pr, pagina.Righe);
                pr.Font.Size = 9;
                for (const auto& l : pagina.Grafico) {
                    pr.Tab(3);
                    pr.Print(l);
                }
                pr.Font.Size = 8;
            }
        });
    frameSceltaStampa.SetVisible(false);
}

void frmMorvela::cmdPrintToFile_Click() {
    if (!RisultatiMostrati()) return;
    const std::string file = common::ChiediFileRapporto(NomeRapportoAbbinamenti(DescrizioneRuote));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoAbbinamenti(Archivio(), Risultato, Intestazione()));
}

} // namespace forecast::pairingsearch
