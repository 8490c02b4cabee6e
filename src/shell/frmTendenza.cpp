#include "shell/frmTendenza.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "shell/ElencoRisultati.h"
#include "ui/App.h"
#include "vb/vb.h"

namespace shell {

frmTendenza::frmTendenza() : ui::Form(FormName) {
    SetCaption("  Tendenza a breve");
    SetClientSize(5640, 4860);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
    };
    cmdStampa.Click = [this] { StampaElenco(lblDescrizione.Caption(), righe_); };
    cmdPrintToFile.Click = [this] {
        // The wheel of the Tag; a Tag that names no wheel (SuperEnalotto) counts as all wheels.
        double ruota = vb::Val(Tag());
        int indice = ruota >= 0 && ruota <= 11 ? int(ruota) : 0;
        // An empty tendency list is written too, as its block of title and rule.
        SalvaElenco(false, "TendenzaBreve_" + common::ctx().SigleRuote[size_t(indice)], lblDescrizione.Caption(),
                    righe_);
    };
    ui::ChiudeLaFinestra(cmdOk);
}

frmTendenza& frmTendenza::Apri(const std::string& descrizione, const std::string& ruota,
                               const std::vector<std::string>& righe) {
    auto& t = dynamic_cast<frmTendenza&>(ui::app().OpenForm(FormName));
    t.lstPronostico.Clear();
    // On screen each colpo has its degree sign ("al 3° colpo"); the printout and the file keep the lines.
    t.righe_ = righe;
    for (const auto& r : righe) t.lstPronostico.AddItem(vb::OrdinaliConGrado(r));
    t.lblDescrizione.SetCaption(descrizione);
    t.SetTag(ruota);
    return t;
}

} // namespace shell
