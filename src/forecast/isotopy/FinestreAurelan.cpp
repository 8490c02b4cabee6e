#include "forecast/isotopy/FinestreAurelan.h"
#include "forecast/isotopy/frmSciaNumerica.h"
#include "forecast/isotopy/frmTerminator2.h"

#include "common/BarraAvanzamento.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast::isotopy {


void StampaCopie(const std::function<DocumentoStampa()>& copia, bool unDocumento) {
    const DocumentoStampa d = copia();
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        for (int k = 1; k <= copie; ++k) {
            for (const RigaStampa& r : d) {
                if (r.NuovaPagina) {
                    p.NewPage();
                    continue;
                }
                p.Font.Size = r.Dimensione;
                p.Font.Bold = r.Grassetto;
                p.Print(r.Testo);
            }
            if (k == copie) break;
            if (unDocumento)
                p.NewPage();
            else
                p.EndDoc();
        }
    });
}

bool CambiaColpi(ui::TextBox& box, int passo) {
    const int v = vb::ValTroncato(box.Text(), vb::LimiteLng);
    if ((passo < 0 && v <= 1) || (passo > 0 && v >= 18)) return false;
    box.SetText(std::to_string(std::clamp(v + passo, 1, 18)));
    return true;
}

std::pair<std::int32_t, std::int32_t> PeriodoImpostato() {
    const auto& c = common::ctx();
    return {IndiceImpostazione(common::LeggiIni("Quintara11", "Settings", "InizioRicerca", "1")),
            IndiceImpostazione(common::LeggiIni("Quintara11", "Settings", "FineRicerca", std::to_string(c.NumeroEstrazioni)))};
}

std::vector<Riga> RigheLista(const ui::ListView& lista, const common::RigheMostrate<Riga>& mostrate) {
    std::vector<Riga> righe = mostrate.InOrdine(lista);
    // A cell a column: the columns without a cell are empty.
    const auto colonne = std::max<std::size_t>(lista.ColumnHeaders().size(), 1);
    for (Riga& riga : righe) riga.resize(colonne);
    return righe;
}

void RiempiLista(ui::ListView& lista, common::RigheMostrate<Riga>& mostrate, const std::vector<Riga>& righe) {
    lista.Clear();
    mostrate.Svuota();
    for (const Riga& r : righe) {
        auto& item = mostrate.Aggiungi(lista, r, r.at(0), std::vector<std::string>(r.begin() + 1, r.end()));
        if (r.size() > 1) item.SetCellStyle(1, ui::RGB(255, 0, 0), false);
    }
}

void PreparaListaAurelan(ui::ListView& lista, std::initializer_list<std::pair<const char*, int>> colonne) {
    ui::Font f = lista.Font();
    f.Name = "Courier New";
    lista.SetFont(f);
    for (const auto& [testo, larghezza] : colonne) lista.AddColumn(testo, larghezza, 0);
}

void BloccaCaselle(std::initializer_list<ui::TextBox*> caselle) {
    for (ui::TextBox* t : caselle) {
        t->Locked = true;
        t->Alignment = 2;
    }
}

void CaricaFinestraAurelan(ui::Form& finestra) {
    auto& c = common::ctx();
    c.FormCorrente = &finestra;
    common::PosizionaForm(finestra, c.PosizioneCentrata);
    common::ImpostaColoriForm(finestra);
    common::CaricaSettaggiRicerca(true);
}

int SceltaRuotaAurelan(ui::Form& finestra, int indice) {
    common::ctx().FormCorrente = &finestra;
    return common::CambiaModificaCancellaRuotaSingola(finestra, indice);
}

std::int32_t EstrazioneAccanto(const std::string& data, int passo) {
    const auto r = common::CercaEstrazione(data, false);
    if (r.ErroreData) return 0;
    const std::int32_t n = r.EstrazioneTrovata + passo;
    return n < 1 || n > common::ctx().NumeroEstrazioni ? 0 : n;
}

void AvvisoPannelloDati() { ui::MsgBox("Selezionare la data dal pannello impostazioni", ui::vbOKOnly); }

bool RuotaValida(const ui::Form& finestra, int ruota) {
    const auto* box = ruota >= 1 && ruota <= 11 ? dynamic_cast<const ui::CheckBox*>(finestra.FindControl("chkRuota", ruota))
                                                : nullptr;
    if (box && box->Value() == ui::vbChecked) return true;
    ui::MsgBox("Selezionare la ruota su cui effettuare la ricerca!", ui::vbExclamation);
    return false;
}

void AvvisoFineMinoreInizio() { ui::MsgBox("Data finale minore della data iniziale !", ui::vbExclamation); }

CalcoloAurelan::CalcoloAurelan(ui::Form& finestra, ui::Form& dialogo) : finestra_(finestra), dialogo_(dialogo) {
    const auto& c = common::ctx();
    if (c.ElaborazioneInCorso() != 0 || c.ElaborazioneAttiva() != 0 || common::Esecuzione::InCorso()) return;
    // Every input of the window is off while it calculates.
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Guardia;
    esecuzione_.emplace(finestra_, o);
    dialogo_.Show(ui::vbModeless, &finestra_);
}

CalcoloAurelan::~CalcoloAurelan() {
    if (!esecuzione_) return;
    if (dialogo_.Loaded()) dialogo_.Unload(ui::vbFormCode);
    esecuzione_.reset();
}

bool CalcoloAurelan::Ferma() {
    if (!esecuzione_->Stop()) return false;
    common::AzzeraBarra(finestra_);
    common::ctx().ElaborazioneAnnullata = false;
    if (dialogo_.Loaded()) dialogo_.Unload(ui::vbFormCode);
    return true;
}

bool CalcoloAurelanInCorso() {
    for (const char* nome : {frmSciaNumerica::FormName, frmTerminator2::FormName})
        if (const ui::Form* f = ui::app().FindLoaded(nome); f && common::Esecuzione::InCorso(*f)) return true;
    return false;
}

} // namespace forecast::isotopy
