// The main window's tools: close all windows, restore the panels, reset to the initial
// settings, and the reduced mode that a click on the status bar turns on and off.
#include "common/ArchivioLotto.h"
#include "common/ControlloArchivi.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/GestisciErrore.h"
#include "common/Giornale.h"
#include "common/Lotto.h"
#include "shell/Fine.h"
#include "shell/Finestre.h"
#include "shell/VerificaRestrizioni.h"
#include "shell/frmMain.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <filesystem>
#include <optional>
#include <string>

namespace shell {

using common::ctx;

namespace {

void Riporta(const char* luogo, const char* procedura) {
    common::Errore e = common::ErroreCorrente();
    std::int32_t pulsanti = ui::vbCritical;
    common::GestisciErrore(e, luogo, pulsanti, procedura);
}

int Centro(int schermo, int finestra) { return vb::CLng((schermo - finestra) / 2.0); }

// A backup copy of the reset, read whole, and the archive it restores.
struct Copia {
    std::filesystem::path copia, archivio;
    bool presente = false; // anything at all at its name: a file, a folder, a pipe, a link
    bool letta = false;
    std::string bytes;
};

Copia CopiaDi(const std::string& nome) {
    Copia b;
    b.copia = common::PercorsoFile("\\Backup\\" + nome);
    b.archivio = common::PercorsoFile("\\Archivi\\" + nome);
    std::error_code ec;
    b.presente = std::filesystem::symlink_status(b.copia, ec).type() != std::filesystem::file_type::not_found;
    b.letta = b.presente && common::LeggiFileIntero(b.copia, b.bytes);
    return b;
}

// A game's copies: its archive's and, for the Lotto, its year index's.
struct Gioco {
    Copia archivio;
    std::optional<Copia> indice;
    bool super;
};

} // namespace

void frmMain::mnuStrumentiChiudiTutto_Click() {
    if (RimandaDopoCalcolo(*this, [this] { ChiudiTutto(); })) return;
    ChiudiTutto();
}

void frmMain::ChiudiTutto() {
    Ignora([&] { ScaricaAltreFinestre(); });
    Ignora([&] {
        if (ui::Form* dati = ApriFinestra("frmDati", ui::vbModeless, this))
            dati->Move(ui::app().platform().ScreenWidth() - 9405, 0);
    });
}

void frmMain::mnuStrumentiPannello_Click() {
    try {
        RipristinoPannelli();
    } catch (...) {
        Riporta("Ripristino pannelli", "Reset posizione pannelli");
    }
}

void frmMain::RipristinoPannelli() {
    ui::Platform& p = ui::app().platform();
    const int sw = p.ScreenWidth(), sh = p.ScreenHeight();
    auto finestre = ui::app().Forms();
    for (auto it = finestre.rbegin(); it != finestre.rend(); ++it) {
        ui::Form& f = **it;
        f.SetWindowState(0);
        f.Move(Centro(sw, f.Width()), Centro(sh, f.Height()));
    }
    if (ui::Form* dati = ApriFinestra("frmDati", ui::vbModeless, nullptr)) {
        dati->Move(dati->Left(), 0);
        dati->SetEnabled(true);
        dati->Move(dati->Left(), dati->Top(), 9405, 1620);
        dati->Move(sw - dati->Width(), dati->Top());
        dati->SetWindowState(0);
        dati->Show();
    }
    ui::MsgBox("Ripristino pannelli eseguito!\r\n\r\n", ui::vbInformation, "Reset");
}

void frmMain::mnuStrumentiRipristinoImpostazioni_Click() {
    if (RimandaDopoCalcolo(*this, [this] { RipristinoImpostazioni(); })) return;
    RipristinoImpostazioni();
}

void frmMain::RipristinoImpostazioni() {
    common::Context& c = ctx();
    int risposta = 0;
    try {
        risposta = ui::MsgBox("Questa funzione resetta gli archivi e le impostazioni al\r\n"
                              "default iniziale. CONFERMI L'OPERAZIONE?",
                              ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma");
    } catch (...) {
        Riporta("Ripristino impostazioni", "Reset iniziale");
        return;
    }
    if (risposta != ui::vbYes) return;
    Ignora([&] { ScaricaAltreFinestre(); });
    Ignora([&] { ApriFinestra("frmDati", ui::vbModeless, this); });

    bool archiviChiusi = false;
    try {
        c.Estrazioni.Chiudi();
        c.Anni.Chiudi();
        c.SuperEnalotto.Chiudi();
        archiviChiusi = true;
        bool parziale = false;
        // The archives and the settings file change together: a crash halfway through
        // is completed at the next start, never left with some archives restored. A
        // missing archive folder is made again: the reset is what a start without
        // archives offers.
        common::CreaCartella(common::PercorsoFile("\\Archivi"));
        common::ScritturaGiornale scrittura(common::GiornaleProgramma());
        // Each backup copy is read whole first, as the start reads an archive. A game's copy that can't
        // be read (a folder, a pipe, too large, a read error) or is found damaged (cut short, bytes
        // changed) is refused with its reason, and that game's archive stays as it is; the other
        // game's reset goes on. Only a name with nothing at all there is a missing copy.
        Gioco giochi[] = {{CopiaDi("Estrazioni.ind"), CopiaDi("anni.ind"), false},
                          {CopiaDi("SuperEnalotto.ind"), std::nullopt, true}};
        const auto inesistente = [&parziale](const Copia& b) {
            ui::MsgBox("Archivio di backup " + b.copia.string() + " inesistente!\r\nImpossibile ripristinarlo.",
                       ui::vbExclamation, "Errore");
            parziale = true;
        };
        const auto rifiuta = [&parziale](const std::string& testo) {
            ui::MsgBox(testo, ui::vbExclamation, "Errore");
            parziale = true;
        };
        for (Gioco& g : giochi) {
            Copia& a = g.archivio;
            // The Lotto archive and its year index are restored together, or both stay.
            const std::string resta = a.archivio.string() +
                                      (g.indice ? " e il suo indice degli anni non sono stati ripristinati: restano come erano."
                                                : " non è stato ripristinato: resta com'era.");
            const bool indiceLetto = g.indice && g.indice->letta;
            if (!a.presente) {
                inesistente(a);
            } else if (!a.letta) {
                rifiuta(common::MessaggioNonLetto(a.copia, "l'archivio " + resta));
            } else if (g.indice && g.indice->presente && !indiceLetto) {
                rifiuta(common::MessaggioNonLetto(g.indice->copia, "l'archivio " + resta));
            } else if (const common::DannoCopia danno =
                           common::DannoCopiaArchivio(a.bytes, g.super, indiceLetto ? &g.indice->bytes : nullptr)) {
                rifiuta("L'archivio di backup " + (danno.indice ? g.indice->copia : a.copia).string() +
                        " è danneggiato: " + danno.motivo + ".\r\nL'archivio " + resta);
            } else {
                scrittura.Sostituisci(a.archivio, std::move(a.bytes));
                if (indiceLetto) scrittura.Sostituisci(g.indice->archivio, std::move(g.indice->bytes));
            }
            if (!g.indice) continue;
            Copia& i = *g.indice;
            if (!i.presente) {
                inesistente(i);
            } else if (!a.presente) {
                // Without the archive's copy, the index's is restored as it stands.
                if (i.letta) scrittura.Sostituisci(i.archivio, std::move(i.bytes));
                else rifiuta(common::MessaggioNonLetto(i.copia, "l'archivio " + i.archivio.string() +
                                                                    " non è stato ripristinato: resta com'era."));
            }
        }
        // The settings file goes; the next start-up is a first run and writes it anew.
        std::filesystem::path ini = common::PercorsoFile("\\IniFile\\Quintara11.ini");
        if (common::EsisteFile(ini)) scrittura.Rimuovi(ini);
        if (!scrittura.Esegui()) {
            // Taken back whole, the program goes on as it was. Left for the next start, the
            // archives and settings on disk are a mix until then: the program closes, as after a
            // reset, so that nothing of this run writes over them.
            if (!common::GiornaleInSospeso(common::GiornaleProgramma())) {
                std::string testo = "Errore scrivendo gli archivi: le impostazioni iniziali non sono state ripristinate, "
                                    "archivi e impostazioni non sono stati modificati.";
                // Refused with nothing touched (a journal it may not carry out): why, as every write says it.
                if (const std::string motivo = common::GiornaleRifiutato(common::GiornaleProgramma()); !motivo.empty())
                    testo += "\r\n\r\n" + motivo;
                ui::MsgBox(testo, ui::vbExclamation, "Reset");
                Ignora([] { common::ApriArchivi(); });
                return;
            }
            ui::MsgBox("Errore scrivendo gli archivi: il ripristino delle impostazioni iniziali sarà completato al "
                       "prossimo avvio del programma.\r\n\r\nL'applicazione verrà chiusa.",
                       ui::vbExclamation, "Reset");
            Termina(0);
            return;
        }
        // Made, though its journal stays on the disk: said once, before the reset's own words.
        if (const std::string avviso = common::GiornaleNonChiuso(common::GiornaleProgramma()); !avviso.empty())
            ui::MsgBox(avviso, ui::vbExclamation, "Reset");
        ui::MsgBox(std::string(parziale ? "Impostazioni iniziali ripristinate parzialmente!"
                                        : "Impostazioni iniziali ripristinate!") +
                       "\r\n\r\nPer completare il reset l'applicazione verrà chiusa e sarà\r\n"
                       "necessario riaprirla tramite l'icona sul desktop,\r\n"
                       "quindi eseguire l'aggiornamento degli archivi.",
                   ui::vbInformation, "Reset");
    } catch (...) {
        Riporta("Ripristino impostazioni", "Reset iniziale");
        // The program goes on with the archives as they are now on disk.
        if (archiviChiusi) Ignora([] { common::ApriArchivi(); });
        return;
    }
    Termina(0);
}

void frmMain::sbStatusBar_PanelClick() { ModalitaRidotta(!FinestraRidotta); }

void frmMain::ModalitaRidotta(bool ridotta) {
    FinestraRidotta = ridotta;
    ui::Platform& p = ui::app().platform();
    const int sw = p.ScreenWidth();
    if (ridotta) {
        Ignora([&] { sbStatusBar.SetPanelText(1, "Espandi"); });
        Ignora([&] { Move(Left(), 0, 11300, 1200); });
        ui::Form* dati = ui::app().HasForm("frmDati") ? &ui::app().OpenForm("frmDati") : nullptr;
        Ignora([&] {
            if (dati) dati->Move(dati->Left(), -280, 3800, 850);
        });
        Ignora([&] {
            int left = vb::CLng((sw - (Width() + (dati ? dati->Width() : 0))) / 2.0);
            Move(left < 0 ? 0 : left, Top());
            if (dati) dati->Move(Left() + 11300, dati->Top());
        });
        Ignora([&] {
            if (!dati) return;
            // Only the two dates stay in sight on the strip.
            for (ui::Control* ctl : dati->Controls()) ctl->Move(ctl->Left(), ctl->Top() + 5000);
            auto metti = [&](const char* nome, int indice, int left, int top) {
                if (ui::Control* ctl = dati->FindControl(nome, indice)) ctl->Move(left, top);
            };
            metti("Label2", 0, 80, 60);
            metti("dtpDataInizio", -1, 450, 10);
            metti("Label2", 1, 1950, 60);
            metti("dtpDataFine", -1, 2200, 10);
        });
        Ignora([&] { VerificaRestrizioni(); });
        Ignora([&] { SetTopmostWindow(*this, true); });
    } else {
        Ignora([&] { sbStatusBar.SetPanelText(1, "Riduci"); });
        Ignora([&] {
            if (ui::Form* dati = ui::app().FindLoaded("frmDati")) dati->Unload();
            ApriFinestra("frmDati", ui::vbModeless, this);
        });
        Ignora([&] {
            int left = vb::CLng((sw - 11300) / 2.0);
            Move(left < 0 ? 0 : left, 3500, 11300, 8000);
        });
        Ignora([&] {
            if (ui::Form* dati = ui::app().FindLoaded("frmDati")) dati->Move(sw - dati->Width(), -20);
        });
        Ignora([&] { SetTopmostWindow(*this, false); });
        Ignora([&] { sbStatusBar.SetPanelText(2, ""); });
    }
}

} // namespace shell
