#include "bets/wagers/frmVerificaSuperenalotto.h"

#include "bets/wagers/GiocateLette.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/VerificaVinciteSuper.h"
#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace bets {

frmVerificaSuperenalotto::frmVerificaSuperenalotto() : ui::Form(FormName) {
    SetCaption("Verifica vincite Superenalotto");
    SetClientSize(8640, 8040);
    ListView1.AddColumn("N.", 500);
    ListView1.AddColumn("Pannello A", 3000);
    ListView1.AddColumn("Pannello B", 3000);
    ListView1.AddColumn("Super A", 800);
    ListView1.AddColumn("Super B", 800);
    ListView2.AddColumn("N.", 650);
    ListView2.AddColumn("Descrizione vincita", 6000);
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetCaption(CaptionCambioData[i]);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        common::ScriviIni("Quintara11", "Settings", "File_BolletteSuper", PercorsoArchivio);
        common::SalvaPosizioneForm(*this);
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdCambioData.On(&ui::CommandButton::Click, [this](int i) {
        IndiceEstrazione = IndiceCambioData(i, IndiceEstrazione, common::ctx().NumeroEstrazioniSuper);
        MostraEstrazione();
        cmdVerifica_Click();
    });
    cmdVerifica.Click = [this] { cmdVerifica_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdStampaVincite.Click = [this] { cmdStampaVincite_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(27040); };
}

void frmVerificaSuperenalotto::Form_Load() {
    common::Context& c = common::ctx();
    cmdStampaTabulato.SetEnabled(false);
    PercorsoArchivio = common::LeggiIni("Quintara11", "Settings", "File_BolletteSuper",
                                        common::PercorsoFile("\\Giocate\\Default.gis").string());
    CaricaElenco();
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    cmdApri.SetToolTipText("Apre un archivio esistente");
    cmdStampaTabulato.SetToolTipText("Stampa l'elenco delle giocate presenti nell'archivio in uso");
    cmdVerifica.SetToolTipText("Avvia la verifica delle eventuali vincite");
    ListView1.SetToolTipText("Lista delle giocate in archivio");
    ListView2.SetToolTipText("Lista delle vincite conseguite");
    lblNomeArchivio.SetToolTipText("Nome archivio");
    lblEstrazione.SetToolTipText("Estrazione da verificare");
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetToolTipText(TooltipCambioData[i]);
    IndiceEstrazione = c.NumeroEstrazioniSuper;
    MostraEstrazione();
}

void frmVerificaSuperenalotto::MostraEstrazione() {
    const common::Context& c = common::ctx();
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioniSuper) return;
    const auto& r = c.SuperEnalotto.Leggi(IndiceEstrazione);
    lblEstrazione.SetCaption(TestoEstrazione(r.Concorso, std::string_view(r.Data, 8)));
}

void frmVerificaSuperenalotto::CaricaElenco() {
    if (PercorsoArchivio.size() >= 3) {
        const std::string coda = PercorsoArchivio.substr(PercorsoArchivio.size() - 3);
        if (coda == "TXT" || coda == "txt") return;
    }
    ElencoSuper e = ElencoGiocateSuper(PercorsoArchivio);
    if (e.Risultato != 2) lblNomeArchivio.SetCaption(NomeArchivio(PercorsoArchivio));
    righeElenco_ = std::move(e.Righe);
    if (e.Risultato == 1) LeggiRecords();
}

void frmVerificaSuperenalotto::LeggiRecords() {
    for (const auto& riga : righeElenco_) ListView1.Add(riga[0], {riga[1], riga[2], riga[3], riga[4]});
    cmdStampaTabulato.SetEnabled(true);
}

void frmVerificaSuperenalotto::cmdApri_Click() {
    const std::string scelto = ScegliArchivioGiocate("File giocate Superenalotto (*.Gis)|*.Gis");
    if (scelto.empty()) return;
    PercorsoArchivio = scelto;
    ListView1.Clear();
    righeElenco_.clear();
    CaricaElenco();
    ListView2.Clear();
    common::ScriviIni("Quintara11", "Settings", "File_VerificaSuper", PercorsoArchivio);
}

void frmVerificaSuperenalotto::cmdVerifica_Click() {
    common::Context& c = common::ctx();
    ListView2.Clear();
    cmdStampaVincite.SetEnabled(false);
    if (ListView1.Count() == 0) return;
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioniSuper) return;
    if (common::LeggiEstrazioneSuperEnalotto(IndiceEstrazione) == 0) return;
    for (int r = 1; r <= ListView1.Count(); ++r) {
        const ui::ListItem& it = ListView1.Item(r);
        const GiocataSuper g = GiocataSuperDaRiga(it.SubItem(1), it.SubItem(2), it.SubItem(3), it.SubItem(4));
        const std::string d = DescrizioneVincita(g, c.NumeriSuper);
        if (!d.empty()) ListView2.Add(std::to_string(r), {d});
    }
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

void frmVerificaSuperenalotto::cmdStampaTabulato_Click() {
    if (ListView1.Count() == 0) return;
    StampaTabulato(
        ListView1.Count(),
        [this](int i) {
            const ui::ListItem& it = ListView1.Item(i);
            return RigaColonne({{2, vb::ADestra(it.Text(), 5)},
                                {11, it.SubItem(1)},
                                {41, it.SubItem(2)},
                                {75, vb::ADestra(it.SubItem(3), 2) + " "}});
        },
        [this](int pagina) {
            return std::vector<std::string>{
                "", TitoloTabulato(lblNomeArchivio.Caption()), "", RigaColonne({{80, "Pag. " + vb::Str(pagina)}}), "",
                RigaColonne({{5, " N.   Pannello 1                     Pannello 2                          Superstar"}}), ""};
        },
        Caption(), false);
}

void frmVerificaSuperenalotto::cmdStampaVincite_Click() {
    if (ListView2.Count() == 0) return;
    StampaTabulato(
        ListView2.Count(),
        [this](int i) {
            const ui::ListItem& it = ListView2.Item(i);
            return RigaColonne({{2, vb::ADestra(it.Text(), 5)}, {12, it.SubItem(1) + " "}});
        },
        [this](int) {
            return std::vector<std::string>{"", TitoloTabulato(lblNomeArchivio.Caption()), "",
                                            RigaEstrazioneVerificata(lblEstrazione.Caption()), "",
                                            RigaColonne({{5, " N.   Vincita"}}), ""};
        },
        Caption(), false);
}

} // namespace bets
