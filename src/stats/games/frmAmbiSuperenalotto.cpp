#include "stats/games/frmAmbiSuperenalotto.h"

#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

constexpr ui::Color Navy = ui::RGB(0, 0, 128);

std::string CodiceCoppia(const RigaCoppia& c) { return " " + vb::ADestra(c.Primo, 2) + "." + vb::ADestra(c.Secondo, 2); }

} // namespace

frmAmbiSuperenalotto::frmAmbiSuperenalotto() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi e frequenze delle coppie Superenalotto");
    SetClientSize(9240, 9120);
    for (int i = 0; i <= 8; ++i) {
        cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
        cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    }
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
        cmdNumero[d].SetEnabled(false);
        cmdNumero[d].SetTag("0");
        cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    }
    cboNumeroRisultati.Style = 2;
    for (const char* r : {"10 Risultati", "25 Risultati", "50 Risultati", "100 Risultati", "150 Risultati",
                          "200 Risultati", "300 Risultati", "500 Risultati"})
        cboNumeroRisultati.AddItem(r);
    cboNumeroRisultati.SetToolTipText("Quantità di risultati desiderata");
    cboOrdine.Style = 2;
    cboOrdine.AddItem("Ritardo attuale");
    cboOrdine.AddItem("Max storico");
    cmdCalcolaRitardi.SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    cmdCalcolaFrequenze.SetToolTipText("Elabora la statistica sulle frequenze con i parametri indicati");
    for (int k = 0; k <= 1; ++k) chkInverso[k].SetToolTipText("Inverte l'ordinamento");
    chkMax.SetVisible(false);
    const char* colonne[2][5] = {{"Coppia", "Ritardo", "R. max", "R. med", "( Freq.)"},
                                 {"Coppia", " Freq.", "(Ritardo)", "R.max", "R.med"}};
    for (int k = 0; k <= 1; ++k) {
        auto& lista = ListView[k];
        for (const char* c : colonne[k]) lista.AddColumn(c, 850);
        lista.SetToolTipText(k == 0 ? "Lista dei ritardi" : "Lista delle frequenze");
        lista.ColumnClick = [&lista](int colonna) { OrdinaAlClic(lista, colonna); };
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] {
        cmdFormazione[8].SetTag("1");
        for (int k = 0; k <= 1; ++k) ListView[k].SetSortOrder(1);
        cboOrdine.SetListIndex(0);
        auto& c = common::ctx();
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        cboNumeroRisultati.SetListIndex(2);
        c.FormCorrente = this;
        common::CaricaSettaggiRicerca(false);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcolaRitardi.Click = [this] { cmdCalcola_Click(0); };
    cmdCalcolaFrequenze.Click = [this] { cmdCalcola_Click(1); };
    cmdGioca.Click = [] { MostraGiocateGioco(Gioco::SuperEnalotto); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4200); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

TipoCoppie frmAmbiSuperenalotto::TipoScelto() const {
    for (int i = 0; i <= 8; ++i)
        if (cmdFormazione[i].Tag() == "1") return static_cast<TipoCoppie>(i);
    return TipoCoppie::Cadenza;
}

int frmAmbiSuperenalotto::ClasseScelta() const {
    if (TipoScelto() > TipoCoppie::Quindicina) return -1;
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

void frmAmbiSuperenalotto::SvuotaListe() {
    ListView[0].Clear();
    ListView[1].Clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmAmbiSuperenalotto::cmdFormazione_Click(int i) {
    for (int j = 0; j <= 8; ++j) cmdFormazione[j].SetTag("");
    cmdFormazione[i].SetTag("1");
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetTag("0");
        cmdNumero[d].SetEnabled(false);
    }
    if (i <= 3)
        for (int d : ClassiDelTipo(static_cast<TipoFormazione>(i))) cmdNumero[d].SetEnabled(true);
    static const char* descrizioni[] = {" Numeri in Cadenza (tutte)",    " Numeri in Decina (tutte)",
                                        " Numeri in Figura (tutte)",     " Numeri in Quindicina (tutte)",
                                        " Numeri Vertibili ",            " Numeri Complementari ",
                                        " Numeri Simmetrici ",           " Numeri Gemelli ",
                                        " Tutti i 90 numeri "};
    lblDescrizione.SetCaption(descrizioni[i]);
    cboNumeroRisultati.SetVisible(i == 8);
    SvuotaListe();
}

void frmAmbiSuperenalotto::cmdNumero_Click(int d) {
    for (int j = 0; j <= 9; ++j) cmdNumero[j].SetTag("0");
    cmdNumero[d].SetTag("1");
    int t = 0;
    for (int i = 0; i <= 3; ++i)
        if (cmdFormazione[i].Tag() == "1") t = i;
    lblDescrizione.SetCaption(" Numeri in " + cmdFormazione[t].Caption() + " " + std::to_string(d));
    SvuotaListe();
}

void frmAmbiSuperenalotto::cmdCalcola_Click(int k) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    std::array<common::RisultatoCercaEstrazione, 3> date;
    const std::array<std::pair<ui::DatePicker*, bool>, 3> pickers{
        {{&DTPickerARit, true}, {&DTPickerDa, false}, {&DTPickerA, true}}};
    for (std::size_t i = 0; i < 3; ++i) {
        date[i] = common::CercaEstrazioneSuperEnalotto(vb::FormatData(pickers[i].first->Value()), pickers[i].second);
        if (date[i].ErroreData) return;
    }
    lblEstrazioniConsiderate[k].SetCaption("");
    ListView[k].Clear();
    ParametriCoppie p;
    if (k == 0) {
        // A saved start that names no draw is the first draw.
        p.Inizio = static_cast<std::int32_t>(
            std::clamp(vb::Val(common::LeggiIni("Quintara11", "SettingsSuper", "InizioRicerca", "3966")), 1.0, 1e9));
        p.Fine = date[0].EstrazioneTrovata;
    } else {
        p.Inizio = date[1].EstrazioneTrovata;
        p.Fine = date[2].EstrazioneTrovata;
    }
    chkMax.SetValue(cboOrdine.Text() != "Ritardo attuale" ? ui::vbChecked : ui::vbUnchecked);
    if (p.Fine <= p.Inizio) {
        ui::MsgBox("La data fine ricerca non può essere inferiore alla data inizio ", ui::vbExclamation);
        return;
    }
    c.IndiceInizioRicerca = p.Inizio;
    c.IndiceFineRicerca = p.Fine;
    p.Tipo = TipoScelto();
    p.Classe = ClasseScelta();
    p.RisultatiTutti = static_cast<int>(vb::Val(cboNumeroRisultati.Text().substr(0, 3)));
    p.Inverso = chkInverso[k].Value() == ui::vbChecked;
    p.PerMassimo = chkMax.Value() == ui::vbChecked;
    p.Filtro = common::FiltroCorrente();
    if (DaTabellaAmbi(p.Tipo)) {
        const TabellaAmbi* tabella = TabellaAmbiInstallata();
        if (!tabella) return;
        const SezioneAmbi sezione = p.Tipo == TipoCoppie::Vertibili   ? SezioneAmbi::Vertibili
                                    : p.Tipo == TipoCoppie::Simmetrici ? SezioneAmbi::Simmetrici
                                                                       : SezioneAmbi::Complementari;
        p.Sezione = tabella->Sezione(sezione);
    }

    ProgressBar1.SetMax(std::max(1, p.Fine - p.Inizio));
    const auto avanza = [this](std::int32_t v) { ProgressBar1.SetValue(v); };
    const auto archivio = c.SuperEnalotto.Tutti();
    const RisultatoCoppie r = k == 0 ? RitardiCoppie(archivio, p, avanza) : FrequenzeCoppie(archivio, p, avanza);
    auto& lista = ListView[k];
    lista.SetSorted(false);
    const bool tabellaAmbi = DaTabellaAmbi(p.Tipo);
    for (const RigaCoppia& x : r.Righe) {
        if (k == 0 && x.Vergine) {
            auto& riga = lista.Add(CodiceCoppia(x), {"vergine", "       -", "       -", "       -"});
            if (tabellaAmbi) {
                riga.SetForeColor(Navy);
                riga.SetBold(true);
            }
            continue;
        }
        std::vector<std::string> celle;
        if (k == 0)
            celle = {vb::ADestra(x.Ritardo, 6), vb::ADestra(x.Massimo, 7), vb::ADestra(x.Medio, 7),
                     vb::ADestra(x.Frequenza, 6)};
        else
            celle = {vb::ADestra(x.Frequenza, 6), vb::ADestra(x.Ritardo, 6), vb::ADestra(x.Massimo, 6),
                     x.Frequenza > 0 ? vb::ADestra(x.Medio, 6) : tabellaAmbi ? std::string() : vb::ADestra(0, 6)};
        auto& riga = lista.Add(CodiceCoppia(x), celle);
        riga.SetForeColor(Navy);
        riga.SetBold(true);
        if (x.Ritardo > x.Massimo) riga.SetCellColor(k == 0 ? 1 : 2, ui::Rosso);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    lblEstrazioniConsiderate[k].SetCaption(std::to_string(r.Analizzate) + " Estrazioni analizzate");
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

CoppieMostrate frmAmbiSuperenalotto::Mostrate() {
    CoppieMostrate m;
    m.Descrizione = lblDescrizione.Caption();
    m.DataRitardi = vb::FormatData(DTPickerARit.Value());
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    m.Restrizioni = common::DescrizioneRestrizioni(false);
    for (int k = 0; k <= 1; ++k) {
        auto& righe = k == 0 ? m.Ritardi : m.Frequenze;
        for (int r = 1; r <= ListView[k].Count(); ++r) {
            const auto& item = ListView[k].Item(r);
            righe.push_back({item.Text(), item.SubItem(1), item.SubItem(2), item.SubItem(3), item.SubItem(4)});
        }
    }
    return m;
}

void frmAmbiSuperenalotto::cmdStampa_Click() {
    const CoppieMostrate m = Mostrate();
    const int pagine = PagineCoppie(m);
    if (pagine > 700) {
        ui::MsgBox("Troppe pagine da stampare (oltre 700!) - Stampa impossibile", ui::vbCritical, "Errore");
        return;
    }
    if (pagine > 1 && ui::MsgBox("Sono previste " + std::to_string(pagine) + " pagine. Stampi ugualmente ?",
                                 ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaCoppie(p, copie, m); });
}

void frmAmbiSuperenalotto::cmdPrintToFile_Click() {
    const CoppieMostrate m = Mostrate();
    const std::string file = common::ChiediFileRapporto("Coppie_SuperEnalotto");
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoCoppie(m));
}

} // namespace stats
