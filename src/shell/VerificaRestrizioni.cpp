#include "shell/VerificaRestrizioni.h"

#include "common/Context.h"
#include "common/Errore.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "shell/frmMain.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace shell {

namespace {

frmMain* FinestraPrincipale() {
    for (ui::Form* f : ui::app().Forms())
        if (auto* m = dynamic_cast<frmMain*>(f)) return m;
    return nullptr;
}

} // namespace

void VerificaRestrizioni() {
    try {
        common::Context& c = common::ctx();
        common::StatoRestrizioni& r = c.Restrizioni;
        const std::string sezione = common::SezioneRestrizioni();
        auto leggi = [&](const char* chiave, const std::string& predefinito) {
            return common::LeggiIni("Quintara11", sezione, chiave, predefinito);
        };
        r.Giorno = leggi("Giorno", "N");
        r.Giorni = leggi("Giorni", "NNYYYNY");
        r.Mese = leggi("Mese", "N");
        r.Mesi = leggi("Mesi", std::string(12, 'Y'));
        r.Periodo = leggi("Periodo", "N");
        r.Numero = leggi("Numero", "N");
        r.DalAl = leggi("DalAl", "N");
        const std::string numeri = leggi("Numeri", std::string(90, '1'));
        if (r.DalAl == "Y") {
            r.GiornoDal = leggi("GiornoDal", "1");
            r.GiornoAl = leggi("GiornoAl", "31");
        } else {
            r.GiornoDal = "1";
            r.GiornoAl = "31";
        }

        const bool numeriAttivi = r.Numero == "Y" && numeri != std::string(90, '1');
        const std::string_view primi = std::string_view(numeri).substr(0, 90);
        c.QuantiNumeriConsentiti =
            numeriAttivi ? static_cast<std::int16_t>(std::count(primi.begin(), primi.end(), '1')) : 90;
        const bool attive[5] = {numeriAttivi, r.Giorno == "Y" && r.Giorni != "NNYYYNY",
                                r.Mese == "Y" && r.Mesi != std::string(12, 'Y'), r.Periodo == "Y",
                                r.DalAl == "Y" && (r.GiornoDal != "1" || r.GiornoAl != "31")};

        frmMain* m = FinestraPrincipale();
        if (!m) return;
        for (int i = 0; i <= 4; ++i) m->lblRestrizioni[i].SetVisible(false);
        m->lblNessuna.SetVisible(true);
        int t = 230;
        for (int i = 0; i <= 4; ++i) {
            if (!attive[i]) continue;
            t += 280;
            ui::Label& l = m->lblRestrizioni[i];
            l.Move(l.Left(), t);
            l.SetVisible(true);
            m->lblNessuna.SetVisible(false);
        }
        m->sbStatusBar.SetPanelText(2, !m->FinestraRidotta               ? ""
                                       : m->lblNessuna.Visible() ? "Nessuna restrizione"
                                                                 : "Restrizioni attive!");
        m->Picture2.Move(m->Picture2.Left(), m->Picture2.Top(), m->Picture2.Width(), t + 985);
        m->cmdCambiaImpostazioniRestrizione.Move(m->cmdCambiaImpostazioniRestrizione.Left(), t + 360);
    } catch (...) {
        common::Errore e = common::ErroreCorrente();
        ui::MsgBox("Errore " + std::to_string(e.Numero) + " " + e.Descrizione +
                       " nella sub modSettaggi/VerificaRestrizioni",
                   ui::vbCritical, "Errore");
    }
}

} // namespace shell
