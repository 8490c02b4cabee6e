#include "archive/maintenance/AggiornaInternet.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "common/Giornale.h"
#include "common/VerificaStop.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "shell/Web.h"
#include "shell/frmAvviso.h"
#include "shell/frmMessaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace archive {

namespace {

constexpr const char* Titolo = "Aggiornamento archivi";

// Every figure of the text, in order, read as one whole number (so "Versione 1.1.0" is 110);
// -1 when there is none. A run of figures too long for a number saturates: it still differs.
long NumeroDelleCifre(std::string_view testo) {
    long v = -1;
    for (char c : testo) {
        if (c < '0' || c > '9') continue;
        if (v < 0) v = 0;
        if (v <= 100000000) v = v * 10 + (c - '0');
    }
    return v;
}

// The status line of each state of a transfer.
const char* TestoStato(ui::net::Stato stato) {
    switch (stato) {
    case ui::net::Stato::RicercaServer: return "Ricerca IP...";
    case ui::net::Stato::ServerTrovato: return "IP trovato...";
    case ui::net::Stato::Connessione: return "Connessione...";
    case ui::net::Stato::Connesso: return "Connesso...";
    case ui::net::Stato::Ricezione: return "Scarico il file...";
    }
    return "";
}

} // namespace

AggiornaInternet::AggiornaInternet(const char* nome, bool super) : ui::Form(nome), file_(super) {
    SetCaption(super ? "Aggiornamento SuperEnalotto da Internet" : "Aggiornamento estrazioni lotto da Internet");
    // Wide enough for its whole title beside the title bar's buttons.
    SetClientSize(6000, 2400);
    cmdApri.SetVisible(false);
    cmdAggiorna.SetVisible(false);
    cmdAggiorna.SetEnabled(false);
    cmdAnnulla.SetEnabled(false);
    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& Cancel, int) { Form_QueryUnload(Cancel); };
    cmdScarica.Click = [this] { cmdScarica_Click(); };
    cmdAnnulla.Click = [this] { cmdAnnulla_Click(); };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdAggiorna.Click = [this] { cmdAggiorna_Click(); };
    // A close asked while the run downloads cancels it; the window goes once the run has returned.
    cmdEsci.Click = [this] { UserClose(ui::vbFormCode); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1090); };
}

void AggiornaInternet::MostraUltima() {
    Aggiornamento::Ultima u = file_.UltimaArchivio();
    lblNumero.SetCaption(u.numero);
    lblAnno.SetCaption(u.anno);
    lblUltima.SetCaption(u.data ? vb::FormatData(u.data) : "");
}

void AggiornaInternet::Form_Load() {
    MostraUltima();
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cmdScarica.SetToolTipText("Aggiorna l'archivio estrazioni via internet");
    cmdAnnulla.SetToolTipText("Interrompe la connessione");
    cmdEsci.SetToolTipText("Esci senza modificare nulla");
    cmdHelp.SetToolTipText("Spiegazioni dettagliate sul form attuale");
}

void AggiornaInternet::Form_QueryUnload(int& Cancel) {
    // While a run is on the stack the window stays; a close asked meanwhile (the close box,
    // Esci, the program ending) cancels the download and the window goes once the run is over.
    if (ScaricamentoInCorso) {
        Cancel = 1;
        AzioneAnnullata = true;
        chiudiAllaFine_ = true;
    }
}

std::string AggiornaInternet::PercorsoSalvato() const {
    return common::PercorsoFile(file_.Super() ? "\\Archivi\\AggiornamentoSuperEnalotto.bin"
                                              : "\\Archivi\\AggiornamentoQnt.bin")
        .string();
}

void AggiornaInternet::cmdAnnulla_Click() {
    lblStatus.SetCaption("Azione annullata");
    AzioneAnnullata = true;
}

ui::net::Risposta AggiornaInternet::Trasferisci(const std::string& url) {
    ui::net::Richiesta r;
    r.url = url;
    r.connessioneMs = TempoConnessioneMs;
    r.inattivitaMs = TempoInattivitaMs;
    // What is left of the update's time: three slow transfers in a row end with it, not
    // each after a deadline of its own.
    const auto resto =
        std::chrono::duration_cast<std::chrono::milliseconds>(scadenza_ - std::chrono::steady_clock::now()).count();
    r.totaleMs = std::max<long>(1, static_cast<long>(resto));
    r.massimo = MassimoFileAggiornamento;
    auto ultimaPausa = std::chrono::steady_clock::time_point{};
    std::optional<ui::net::Stato> ultimo;
    r.avanzamento = [&](ui::net::Stato stato, std::size_t) {
        if (stato != ultimo) {
            ultimo = stato;
            lblStatus.SetCaption(TestoStato(stato));
            // Each new state gets its turn of the message loop, so that it is seen.
            ultimaPausa = {};
        }
        // The message loop runs now and then, so Annulla and the other buttons work.
        auto adesso = std::chrono::steady_clock::now();
        if (adesso - ultimaPausa >= std::chrono::milliseconds(30)) {
            ultimaPausa = adesso;
            ui::DoEvents();
        }
        // The window's close came while the run yields: the transfer stops, the close follows.
        if (StopRequested()) AzioneAnnullata = true;
        return !AzioneAnnullata;
    };
    ui::net::Risposta risposta = ui::net::Scarica(r);
    if (risposta.esito == ui::net::Esito::Completo) {
        if (risposta.Riuscita()) lblStatus.SetCaption("Finito");
    } else if (risposta.esito != ui::net::Esito::Annullato) {
        // A failed transfer is this run's: the next run starts without it.
        ErroreConnessione = true;
        lblStatus.SetCaption("Errore di connessione: " + risposta.Descrizione());
    }
    return risposta;
}

void AggiornaInternet::MessaggioErrore(const std::string& errore, const std::string& descrizione,
                                       std::size_t ricevuti) {
    std::string routine = file_.Super() ? " in routine agg. superenalotto da internet!" : " in routine agg. lotto da internet!";
    // The size line gives the received bytes' highest index, as the file's size did; 0 when nothing came.
    std::string dimensione = std::to_string(ricevuti > 0 ? ricevuti - 1 : 0);
    ui::MsgBox(errore + " " + descrizione + " dopo il passaggio n. " + std::to_string(Passaggio) +
                   routine + "\r\nNome file: " + salvato_ + "\r\nDimensioni file: " + dimensione +
                   "\r\nVerificare url e riprovare a scaricare l'aggiornamento.",
               0, "");
    lblStatus.SetCaption("Errore di connessione.");
    cmdAnnulla.SetEnabled(false);
}

void AggiornaInternet::Avvisi(const std::string& url) {
    // The notices only inform: whatever happens to them, the update goes on.
    Passaggio = 4;
    ui::net::Risposta m = Trasferisci(url + "Downloads/Messaggio.txt");
    if (AzioneAnnullata) return;
    Passaggio = 5;
    std::string testo = m.Riuscita() ? vb::TextFromFile(m.corpo) : "";
    Passaggio = 6;
    if (testo.find("&$$") != std::string::npos) {
        auto& messaggi = ui::form<shell::frmMessaggi>();
        messaggi.Label1.SetCaption(testo.size() > 4 ? testo.substr(4) : "");
        messaggi.Show(ui::vbModal, this);
    }
    Passaggio = 7;
    cmdAnnulla.SetEnabled(true);
    ui::net::Risposta v = Trasferisci(url + "Downloads/Versione.txt");
    if (AzioneAnnullata) return;
    Passaggio = 8;
    std::string versione = v.Riuscita() && v.corpo.size() > 1 ? vb::TextFromFile(std::string_view(v.corpo).substr(1)) : "";
    Passaggio = 9;
    if (versione.find("Versione") != std::string::npos) {
        Passaggio = 10;
        long numero = NumeroDelleCifre(versione);
        long memorizzata = common::LeggiInteroIni("Options", "Versione", 0, true);
        long nonAvvisare = common::LeggiInteroIni("Options", "NonAvvisare", 0, true);
        if (numero >= 0 && numero != memorizzata && nonAvvisare != 1)
            ui::form<shell::frmAvviso>().Show(ui::vbModal, this);
    }
    Passaggio = 11;
}

void AggiornaInternet::cmdScarica_Click() {
    if (ScaricamentoInCorso) return;
    ScaricamentoInCorso = true;
    chiudiAllaFine_ = false;
    {
        ScritturaArchivi occupato;
        cmdScarica.SetEnabled(false);
        try {
            Esegui();
        } catch (const std::exception& e) {
            MessaggioErrore("Errore inatteso:", e.what(), 0);
        }
        cmdScarica.SetEnabled(true);
        cmdAnnulla.SetEnabled(false);
        ScaricamentoInCorso = false;
    }
    // This click is still on the stack: the close completes once it has returned.
    if (chiudiAllaFine_) UserClose(ui::vbFormCode);
}

void AggiornaInternet::Esegui() {
    scadenza_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(TempoTotaleMs);
    salvato_.clear();
    Passaggio = 1;
    std::string url = common::LeggiIni("", "Options", "Url", shell::IndirizzoPrincipale);
    if (!url.empty() && url.back() != '/') url += '/';
    Passaggio = 2;
    if (!shell::VerificaConnessione()) shell::ImpostaOnOffLine(false);
    Passaggio = 3;
    AzioneAnnullata = false;
    ErroreConnessione = false;
    cmdAnnulla.SetEnabled(true);
    if (!file_.Super()) {
        Avvisi(url);
        if (AzioneAnnullata) return;
        Passaggio = 15;
        cmdAnnulla.SetEnabled(true);
    }
    Passaggio = file_.Super() ? 7 : 16;
    ErroreConnessione = false;
    indirizzo_ = url + (file_.Super() ? "AggiornamentoSuperEnalotto.bin" : "AggiornamentoQnt.bin");
    ui::net::Risposta r = Trasferisci(indirizzo_);
    // Annulla ends the run: whatever arrived is dropped and the saved file stays as it was.
    if (AzioneAnnullata || r.esito == ui::net::Esito::Annullato) return;
    Passaggio = file_.Super() ? 8 : 17;
    if (r.esito != ui::net::Esito::Completo) {
        // The transfer itself failed (no connection, time-out, a body cut short): no file came.
        MessaggioErrore("Errore di connessione:", r.Descrizione(), 0);
        return;
    }
    // What the server answered decides, never the bytes: draws dated 4 April are data.
    if (r.status == 404 || r.status == 410) {
        ui::MsgBox("File non trovato sul server - Verificare l'indirizzo internet", ui::vbCritical, Titolo);
        lblStatus.SetCaption("Errore di connessione.");
        return;
    }
    if (r.status == 407 && !file_.Super()) {
        ui::MsgBox("Il server proxy richiede l'autenticazione - Aggiornamento impossibile", ui::vbCritical, Titolo);
        lblStatus.SetCaption("Errore di connessione.");
        return;
    }
    if (!r.Riuscita()) {
        MessaggioErrore("Errore n. " + std::to_string(r.status), "Risposta del server non valida", r.corpo.size());
        return;
    }
    Passaggio = file_.Super() ? 13 : 24;
    cmdAnnulla.SetEnabled(false);
    datiScaricati_ = std::move(r.corpo);
    cmdApri_Click();
    datiScaricati_.clear();
    Passaggio = 25;
}

bool AggiornaInternet::SalvaCopia() {
    // Only a download that passed every check replaces the copy kept from the last run.
    std::string percorso = PercorsoSalvato();
    Passaggio = file_.Super() ? 9 : 18;
    salvato_ = percorso;
    Passaggio = file_.Super() ? 10 : 19;
    // Held, and written whatever the file holds: the copy of the last download is the program's own,
    // replaced whole by every download that passed its checks, never edited by the user.
    return common::ScriviFileAtomico(percorso, datiScaricati_);
}

void AggiornaInternet::cmdApri_Click() {
    if (AzioneAnnullata) return;
    if (ErroreConnessione) {
        ErroreConnessione = false;
        return;
    }
    lblStatus.SetCaption("Fine connessione");
    // The download is checked and kept in \Archivi here: when either fails, the step ends
    // with the file's error and nothing is appended.
    bool aperto = false;
    try {
        aperto = ApriScaricato();
    } catch (const std::exception&) {
        ErroreApertura();
        return;
    }
    if (!aperto) return;
    lblStatus.SetCaption("Fine connessione");
    cmdAggiorna.SetEnabled(true);
    cmdAggiorna_Click();
}

void AggiornaInternet::ErroreApertura() {
    file_.Chiudi();
    lblStatus.SetCaption("Errore di apertura file !");
    ui::MsgBox("Errore di apertura file. Se il file è stato scaricato da internet, provare a scaricarlo di nuovo", 0, "");
}

// The download checked against the archive and kept as the saved copy; false when the
// step ends here (after its message).
bool AggiornaInternet::ApriScaricato() {
    EsitoFile esito = file_.Controlla(datiScaricati_);
    if (esito == EsitoFile::Corrotto) {
        // Named as it came: a damaged download is never saved.
        ui::MsgBox(file_.MessaggioCorrotto(indirizzo_.empty() ? PercorsoSalvato() : indirizzo_), ui::vbCritical,
                   "Errore");
        file_.Chiudi();
        return false;
    }
    if (esito == EsitoFile::NonValido) {
        ui::MsgBox(file_.MessaggioNonValido(), ui::vbCritical, Titolo);
        file_.Chiudi();
        return false;
    }
    if (esito == EsitoFile::ArchivioNonLetto) {
        ui::MsgBox(MessaggioAccodaFallita(false), ui::vbExclamation, Titolo);
        file_.Chiudi();
        return false;
    }
    if (esito == EsitoFile::Discontinuo) {
        file_.Chiudi();
        ui::MsgBox("Discontinuità di memorizzazione - Aggiornamento impossibile", ui::vbCritical, Titolo);
        return false;
    }
    if (!SalvaCopia()) {
        ErroreApertura();
        return false;
    }
    if (file_.Nuovi() == 0) {
        file_.Chiudi();
        ui::MsgBox("Per il momento non ci sono aggiornamenti utili", 0, "");
        return false;
    }
    if (file_.Super()) {
        int risposta = ui::MsgBox("E' disponibile l'aggiornamento estrazioni SuperEnalotto al " +
                                      vb::FormatData(file_.DataFile()) + ". " + "Confermi allineamento archivio locale ?",
                                  ui::vbYesNo | ui::vbDefaultButton2 | ui::vbInformation, "Aggiornamento estrazioni");
        if (risposta != ui::vbYes) {
            file_.Chiudi();
            return false;
        }
    }
    return true;
}

void AggiornaInternet::cmdAggiorna_Click() {
    if (AzioneAnnullata || file_.Nuovi() == 0) return;
    cmdAggiorna.SetEnabled(false);
    std::int32_t dataFile = file_.DataFile();
    inScrittura_ = true;
    bool ok = file_.Accoda();
    inScrittura_ = false;
    common::AggiornaUltimaEstrazione();
    if (!ok) {
        ui::MsgBox(MessaggioAccodaFallita(file_.Riletto()),
                   ui::vbExclamation, Titolo);
        return;
    }
    MostraUltima();
    ui::MsgBox(file_.MessaggioFatto(dataFile), file_.Riletto() ? ui::vbInformation : ui::vbExclamation, Titolo);
    // The run is still on the stack: the window unloads once it has returned.
    ui::app().RunWhenIdle([this] { Unload(); }, this);
}

} // namespace archive
