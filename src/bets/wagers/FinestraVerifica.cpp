#include "bets/wagers/FinestraVerifica.h"

#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"

namespace bets {

FinestraVerifica::FinestraVerifica(const AspettoVerifica& aspetto) : ui::Form(aspetto.NomeForm), Aspetto(aspetto) {
    SetCaption(Aspetto.Titolo);
    SetClientSize(Aspetto.Larghezza, Aspetto.Altezza);
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetCaption(CaptionCambioData[i]);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        common::ScriviIni("Quintara11", "Settings", Aspetto.ChiaveFile, PercorsoArchivio);
        common::SalvaPosizioneForm(*this);
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdCambioData.On(&ui::CommandButton::Click, [this](int i) {
        IndiceEstrazione = IndiceCambioData(i, IndiceEstrazione, UltimaEstrazione());
        MostraEstrazione();
        Verifica();
    });
    cmdVerifica.Click = [this] { Verifica(); };
    cmdStampaTabulato.Click = [this] { StampaElenco(ListView1, false); };
    cmdStampaVincite.Click = [this] { StampaElenco(ListView2, true); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(Aspetto.Guida); };
}

void FinestraVerifica::Form_Load() {
    common::Context& c = common::ctx();
    cmdStampaTabulato.SetEnabled(false);
    if (!Disponibile()) {
        ui::app().RunWhenIdle([this] { Unload(); }, this);
        return;
    }
    PercorsoArchivio = common::LeggiIni("Quintara11", "Settings", Aspetto.ChiaveFile,
                                        common::PercorsoFile(Aspetto.FileIniziale).string());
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
    SuggerimentiGioco();
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetToolTipText(TooltipCambioData[i]);
    IndiceEstrazione = UltimaEstrazione();
    MostraEstrazione();
    DopoCaricamento();
}

void FinestraVerifica::MostraEstrazione() {
    if (IndiceEstrazione < 1 || IndiceEstrazione > UltimaEstrazione()) return;
    lblEstrazione.SetCaption(TestoEstrazioneGioco(IndiceEstrazione));
}

void FinestraVerifica::CaricaElenco() {
    std::optional<ElencoGiocate> e = LeggiElenco(PercorsoArchivio);
    if (!e) return;
    if (e->Risultato != 2) lblNomeArchivio.SetCaption(NomeArchivio(PercorsoArchivio));
    righeElenco_ = std::move(e->Righe);
    if (e->Risultato == 1) LeggiRecords();
}

void FinestraVerifica::LeggiRecords() {
    for (const auto& riga : righeElenco_) AggiungiGiocata(riga);
    DopoElenco();
    cmdStampaTabulato.SetEnabled(true);
}

void FinestraVerifica::cmdApri_Click() {
    const std::string scelto = ScegliArchivioGiocate(Aspetto.Filtro);
    if (scelto.empty()) return;
    PercorsoArchivio = scelto;
    ListView1.Clear();
    righeElenco_.clear();
    CaricaElenco();
    ListView2.Clear();
    common::ScriviIni("Quintara11", "Settings", Aspetto.ChiaveApri, PercorsoArchivio);
    DopoApertura();
}

void FinestraVerifica::StampaElenco(const ui::ListView& lista, bool vincite) const {
    if (lista.Count() == 0) return;
    StampaTabulato(
        lista.Count(), [this, vincite](int i) { return vincite ? RigaVincite(i) : RigaTabulato(i); },
        [this, vincite](int pagina) { return vincite ? TestataVincite(pagina) : TestataTabulato(pagina); }, Caption(),
        false);
}

} // namespace bets
