#include "bets/wagers/frmVerifica.h"

#include "bets/wagers/GiocateLette.h"
#include "bets/wagers/PremiLetti.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/modCalcoloCombinazioni.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/VerificaVincite.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/GestisciErrore.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace bets {

namespace {

std::string FilePredefinito() { return common::PercorsoFile("\\Giocate\\Default.gio").string(); }

} // namespace

frmVerifica::frmVerifica() : ui::Form(FormName) {
    SetCaption("Verifica vincite");
    SetClientSize(11640, 8520);
    for (auto [testo, larghezza] : std::initializer_list<std::pair<const char*, int>>{
             {"N.", 500}, {"Numeri", 2450}, {"CodiceRuote", 0}, {"Ruote", 1800}, {"Totale", 800}, {"Estratto", 800},
             {"Ambetto", 800}, {"Ambo", 800}, {"Terno", 800}, {"Quaterna", 800}, {"Cinquina", 800},
             {"1' Estratto", 900}, {"2' Estratto", 900}, {"3' Estratto", 900}, {"4' Estratto", 900}, {"5' Estratto", 900}})
        ListView1.AddColumn(testo, larghezza);
    ListView2.AddColumn("N.", 650);
    ListView2.AddColumn("Ruota", 780);
    ListView2.AddColumn("Vincita lorda", 1800);
    ListView2.AddColumn("Descrizione vincita", 3100);
    ListView2.SetFont(ui::Font{"Courier", 9});
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetCaption(CaptionCambioData[i]);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        common::ScriviIni("Quintara11", "Settings", "File_Verifica", PercorsoArchivio);
        common::SalvaPosizioneForm(*this);
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdCambioData.On(&ui::CommandButton::Click, [this](int i) { cmdCambioData_Click(i); });
    cmdVerifica.Click = [this] { cmdVerifica_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdStampaVincite.Click = [this] { cmdStampaVincite_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(7050); };
}

void frmVerifica::Form_Load() {
    common::Context& c = common::ctx();
    cmdStampaTabulato.SetEnabled(false);
    if (!PremiDisponibili()) {
        ui::app().RunWhenIdle([this] { Unload(); }, this);
        return;
    }
    PercorsoArchivio = common::LeggiIni("Quintara11", "Settings", "File_Verifica", FilePredefinito());
    CaricaElenco();
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    cmdApri.SetToolTipText("Apre un archivio esistente");
    cmdStampaTabulato.SetToolTipText("Stampa l'elenco delle giocate presenti nell'archivio in uso");
    ListView1.SetToolTipText("Lista delle giocate in archivio");
    lblTotaleGiocate.SetToolTipText("Spesa totale sostenuta");
    lblNomeArchivio.SetToolTipText("Nome archivio");
    lblEstrazione.SetToolTipText("Estrazione da verificare");
    cmdVerifica.SetToolTipText("Avvia la verifica delle eventuali vincite");
    ListView2.SetToolTipText("Lista delle vincite conseguite");
    lblVincitaTotale.SetToolTipText("Vincita totale dell'archivio analizzato");
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetToolTipText(TooltipCambioData[i]);
    IndiceEstrazione = c.NumeroEstrazioni;
    if (IndiceEstrazione >= 1) {
        const auto& r = c.Estrazioni.Leggi(IndiceEstrazione);
        lblEstrazione.SetCaption(TestoEstrazione(r.NumeroAnno, std::string_view(r.Data, 8)));
    }
    cmdVerifica_Click();
}

void frmVerifica::CaricaElenco() {
    ElencoLotto e = ElencoGiocateLotto(PercorsoArchivio);
    if (e.Risultato != 2) lblNomeArchivio.SetCaption(NomeArchivio(PercorsoArchivio));
    righeElenco_ = std::move(e.Righe);
    if (e.Risultato == 1) LeggiRecords();
}

void frmVerifica::LeggiRecords() {
    for (const auto& riga : righeElenco_) {
        std::vector<std::string> sub(riga.begin() + 1, riga.end());
        ListView1.Add(riga[0], sub);
    }
    AggiornaTotaleElenco();
    cmdStampaTabulato.SetEnabled(true);
}

void frmVerifica::AggiornaTotaleElenco() {
    if (ListView1.Count() == 0) {
        lblTotaleGiocate.SetCaption(Importo().TestoEuro());
        return;
    }
    Importo somma;
    for (int i = 1; i <= ListView1.Count(); ++i) somma += ImportoCella(vb::Trim(ListView1.Item(i).SubItem(4)));
    lblTotaleGiocate.SetCaption("Tot. " + somma.TestoEuro());
}

void frmVerifica::cmdApri_Click() {
    const std::string scelto = ScegliArchivioGiocate("File giocate Quintara (*.Gio)|*.Gio");
    if (scelto.empty()) return;
    PercorsoArchivio = scelto;
    ListView1.Clear();
    CaricaElenco();
    ListView2.Clear();
    AggiornaTotaleElenco();
    common::ScriviIni("Quintara11", "Settings", "File_Verifica", PercorsoArchivio);
    cmdVerifica_Click();
}

void frmVerifica::cmdCambioData_Click(int indice) {
    common::Context& c = common::ctx();
    IndiceEstrazione = IndiceCambioData(indice, IndiceEstrazione, c.NumeroEstrazioni);
    if (IndiceEstrazione >= 1) {
        const auto& r = c.Estrazioni.Leggi(IndiceEstrazione);
        lblEstrazione.SetCaption(TestoEstrazione(r.NumeroAnno, std::string_view(r.Data, 8)));
    }
    cmdVerifica_Click();
}

void frmVerifica::cmdVerifica_Click() {
    common::Context& c = common::ctx();
    const std::string percorso = common::LeggiIni("Quintara11", "Settings", "File_Verifica", FilePredefinito());
    // A file refused when it was opened is not checked either; an empty one clears what an
    // earlier check showed.
    const ElencoLotto elenco = ElencoGiocateLotto(percorso, false);
    ListView2.Clear();
    lblVincitaTotale.SetCaption("");
    cmdStampaVincite.SetEnabled(false);
    if (elenco.Giocate.empty() || IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    const TabellaPremiLotto tabella = PremiVerifica();
    const common::RecordEstrazione& estrazione = c.Estrazioni.Leggi(IndiceEstrazione);
    const std::vector<GiocataLotto>& giocate = elenco.Giocate;
    EsitoVerifica esito;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        const std::size_t righe = esito.Righe.size();
        const Importo totale = esito.Totale;
        try {
            VerificaGiocata(giocate[i], static_cast<std::int32_t>(i + 1), estrazione, tabella, esito);
        } catch (...) {
            // The failed bet leaves no half rows. Yes goes on with the next bet, No ends the
            // check with what it has, Cancel closes the window.
            esito.Righe.resize(righe);
            esito.Totale = totale;
            std::int32_t pulsanti = ui::vbYesNoCancel;
            const int risposta = common::GestisciErrore(common::ErroreCorrente(), Caption(), pulsanti, "cmdVerifica.click");
            if (risposta == ui::vbNo) break;
            if (risposta == ui::vbCancel) {
                ui::app().RunWhenIdle([this] { Unload(); }, this);
                return;
            }
        }
    }
    for (const RigaVincita& r : esito.Righe) {
        const std::string importo = r.Nota ? "" : FormattaImporto(r.Vincita.Euro(), false);
        auto& item = ListView2.Add(r.Totale ? "" : std::to_string(r.Giocata),
                                   {r.Ruota > 0 ? c.SigleRuote[static_cast<std::size_t>(r.Ruota)] : "", importo, r.Descrizione});
        if (r.Totale) {
            item.SetCellColor(2, 255);
            item.SetCellColor(3, 255);
        }
    }
    lblVincitaTotale.SetCaption("€ " + FormattaImporto(esito.Totale.Euro(), false));
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

void frmVerifica::cmdStampaTabulato_Click() {
    if (ListView1.Count() == 0) return;
    StampaTabulato(
        ListView1.Count(),
        [this](int i) {
            const ui::ListItem& it = ListView1.Item(i);
            return RigaColonne({{2, vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5)},
                                {11, it.SubItem(1)},
                                {41, it.SubItem(3)},
                                {75, vb::ADestra(it.SubItem(4), 8)}});
        },
        [this](int pagina) {
            return std::vector<std::string>{
                "", TitoloTabulato(lblNomeArchivio.Caption()), "",
                RigaColonne({{3, lblTotaleGiocate.Caption()}, {80, "Pag. " + vb::Str(pagina)}}), "",
                RigaColonne({{5, " N.   Numeri                         Ruote                               Tot. giocata"}}), ""};
        },
        Caption(), false);
}

void frmVerifica::cmdStampaVincite_Click() {
    if (ListView2.Count() == 0) return;
    StampaTabulato(
        ListView2.Count(),
        [this](int i) {
            const ui::ListItem& it = ListView2.Item(i);
            const std::string n = it.Text().empty() ? std::string(5, ' ') : vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5);
            return RigaColonne({{2, n}, {12, it.SubItem(1)}, {21, it.SubItem(2)}, {38, it.SubItem(3)}});
        },
        [this](int pagina) {
            return std::vector<std::string>{
                "", TitoloTabulato(lblNomeArchivio.Caption()), "",
                RigaEstrazioneVerificata(lblEstrazione.Caption()), "",
                RigaColonne({{5, "Vincita totale : " + lblVincitaTotale.Caption()}, {80, "Pag. " + vb::Str(pagina)}}), "",
                RigaColonne({{5, " N.   Ruota           Vincita    Descrizione Vincita"}}), ""};
        },
        Caption(), false);
}

} // namespace bets
