#include "stats/games/frmTerniSuperEnalotto.h"

#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/Terzine.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

frmTerniSuperEnalotto::frmTerniSuperEnalotto() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi e frequenze delle terzine Superenalotto");
    SetClientSize(8760, 8880);
    for (int i = 0; i <= 5; ++i) {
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
    cmdCalcolaRitardi.SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    cmdCalcolaFrequenze.SetToolTipText("Elabora la statistica sulle frequenze con i parametri indicati");
    chkInverso.SetToolTipText("Inverte l'ordinamento");
    const char* colonne[2][3] = {{"    Terzina", "Ritardo", "Frequenza"}, {"    Terzina", "Frequenza", "Ritardo"}};
    for (int k = 0; k <= 1; ++k) {
        auto& lista = ListView[k];
        for (const char* c : colonne[k]) lista.AddColumn(c, 1300);
        lista.SetToolTipText(k == 0 ? "Lista dei ritardi" : "Lista delle frequenze");
        lista.ColumnClick = [&lista](int colonna) { OrdinaAlClic(lista, colonna); };
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] {
        cmdFormazione[5].SetTag("1");
        auto& c = common::ctx();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        cboNumeroRisultati.SetListIndex(2);
        common::CaricaSettaggiRicerca(false);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcolaRitardi.Click = [this] { cmdCalcola_Click(0); };
    cmdCalcolaFrequenze.Click = [this] { cmdCalcola_Click(1); };
    cmdGioca.Click = [] { MostraGiocateGioco(Gioco::SuperEnalotto); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4220); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

TipoFormazione frmTerniSuperEnalotto::TipoScelto() const {
    for (int i = 0; i <= 5; ++i)
        if (cmdFormazione[i].Tag() == "1") return static_cast<TipoFormazione>(i);
    return TipoFormazione::Tutti;
}

int frmTerniSuperEnalotto::ClasseScelta() const {
    if (TipoScelto() > TipoFormazione::Quindicina) return -1;
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

void frmTerniSuperEnalotto::SvuotaListe() {
    ListView[0].Clear();
    ListView[1].Clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmTerniSuperEnalotto::cmdFormazione_Click(int i) {
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetEnabled(false);
        cmdNumero[d].SetTag("0");
    }
    for (int j = 0; j <= 5; ++j) cmdFormazione[j].SetTag("");
    cmdFormazione[i].SetTag("1");
    const auto tipo = static_cast<TipoFormazione>(i);
    for (int d : ClassiDelTipo(tipo)) cmdNumero[d].SetEnabled(true);
    static const char* descrizioni[] = {" Numeri in Cadenza (tutte)", " Numeri in Decina (tutte)",
                                        " Numeri in Figura (tutte)",  " Numeri in Quindicina (tutte)",
                                        " Numeri Gemelli ",           " Tutti i 90 numeri "};
    lblDescrizione.SetCaption(descrizioni[i]);
    SvuotaListe();
}

void frmTerniSuperEnalotto::cmdNumero_Click(int d) {
    for (int j = 0; j <= 9; ++j) cmdNumero[j].SetTag("0");
    cmdNumero[d].SetTag("1");
    const int t = TipoScelto() <= TipoFormazione::Quindicina ? static_cast<int>(TipoScelto()) : 0;
    lblDescrizione.SetCaption(" Numeri in " + cmdFormazione[t].Caption() + " " + std::to_string(d));
    SvuotaListe();
}

void frmTerniSuperEnalotto::cmdCalcola_Click(int k) {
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

    ParametriTerzine p;
    if (k == 0) {
        // A saved start that names no draw is the first draw.
        p.Inizio = static_cast<std::int32_t>(
            std::clamp(vb::Val(common::LeggiIni("Quintara11", "SettingsSuper", "InizioRicerca", "1")), 1.0, 1e9));
        p.Fine = date[0].EstrazioneTrovata;
    } else {
        p.Inizio = date[1].EstrazioneTrovata;
        p.Fine = date[2].EstrazioneTrovata;
    }
    if (p.Fine <= p.Inizio) {
        ui::MsgBox("La data fine ricerca non può essere inferiore alla data inizio ", ui::vbExclamation);
        return;
    }
    c.IndiceInizioRicerca = p.Inizio;
    c.IndiceFineRicerca = p.Fine;
    p.Tipo = TipoScelto();
    p.Classe = ClasseScelta();
    p.Risultati = static_cast<int>(vb::Val(cboNumeroRisultati.Text().substr(0, 3)));
    p.Inverso = chkInverso.Value() == ui::vbChecked;
    p.Filtro = common::FiltroCorrente();

    ProgressBar1.SetMax(std::max(1, p.Fine - p.Inizio));
    const auto avanza = [this](std::int32_t v) { ProgressBar1.SetValue(v); };
    const auto archivio = c.SuperEnalotto.Tutti();
    const RisultatoTerzine r = k == 0 ? RitardiTerzine(archivio, p, avanza) : FrequenzeTerzine(archivio, p, avanza);
    auto& lista = ListView[k];
    lista.SetSorted(false);
    for (const RigaTerzina& t : r.Righe) {
        const std::string testo = vb::ADestra(TestoFormazione({t.Numeri[0], t.Numeri[1], t.Numeri[2]}), 11);
        if (t.MaiUscita)
            lista.Add(testo, {"mai usc.", "    --"});
        else if (k == 0)
            lista.Add(testo, {vb::ADestra(t.Ritardo, 6), vb::ADestra(t.Frequenza, 6)});
        else
            lista.Add(testo, {vb::ADestra(t.Frequenza, 6), vb::ADestra(t.Ritardo, 6)});
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    lblEstrazioniConsiderate[k].SetCaption(
        k == 0 ? "Mai sortiti: " + std::to_string(r.MaiUscite) + " di " + std::to_string(r.Totale) + " in " +
                     std::to_string(r.Analizzate) + " estrazioni"
               : std::to_string(r.Analizzate) + " Estrazioni analizzate");
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

TerzineMostrate frmTerniSuperEnalotto::Mostrate() {
    TerzineMostrate m;
    m.Descrizione = lblDescrizione.Caption();
    m.DataRitardi = vb::FormatData(DTPickerARit.Value());
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    m.Restrizioni = common::DescrizioneRestrizioni(false);
    for (int k = 0; k <= 1; ++k) {
        auto& righe = k == 0 ? m.Ritardi : m.Frequenze;
        for (int r = 1; r <= ListView[k].Count(); ++r) {
            const auto& item = ListView[k].Item(r);
            righe.push_back({item.Text(), item.SubItem(1), item.SubItem(2)});
        }
    }
    return m;
}

void frmTerniSuperEnalotto::cmdStampa_Click() {
    const TerzineMostrate m = Mostrate();
    const int pagine = PagineTerzine(m);
    if (pagine > PagineTerzineMassime) {
        ui::MsgBox("Troppe pagine da stampare (oltre 700!) - Stampa impossibile", ui::vbCritical, "Errore");
        return;
    }
    if (pagine > 2 && ui::MsgBox("Sono previste circa " + std::to_string(pagine) + " pagine. Stampi ugualmente ?",
                                 ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaTerzine(p, copie, m); });
}

void frmTerniSuperEnalotto::cmdPrintToFile_Click() {
    const TerzineMostrate m = Mostrate();
    const std::string file = common::ChiediFileRapporto("Terzine_Superenalotto");
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoTerzine(m));
}

} // namespace stats
