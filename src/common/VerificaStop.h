#pragma once
// The two ways a long calculation stays stoppable on the window thread.
//
// With frmStoppaElaborazioni: the calculation holds an ElaborazioneConStop for its
// length (which shows the stop window and keeps ElaborazioneAttiva up) and calls
// VerificaStop between its steps, returning at once when it answers true.
//
// With frmElaborazioni: the search holds an ElaborazioneConAnnulla (which shows the
// window with the job's description and keeps ElaborazioneInCorso up) and leaves its
// loops when Annullata() answers true. Searches that show no stop window hold a
// GuardiaElaborazione alone.
//
// The busy states are counts held by these guards, so two jobs running at once never
// lower each other's flag; a close of the calculating window while it yields is a stop.
#include <string>

namespace ui {
class Form;
}

namespace common {

// Yields to the message loop; true when the user asked to stop (the stop button, or the
// calculating window's close box): the request is then used up, the window's
// cmdStampa and cmdPrintToFile are disabled when disabilita is true, its ProgressBar1
// goes back to 0 and the stop window closes.
bool VerificaStop(ui::Form& finestra, bool disabilita = false);

class ElaborazioneConStop {
public:
    explicit ElaborazioneConStop(ui::Form& finestra);
    ~ElaborazioneConStop();
    ElaborazioneConStop(const ElaborazioneConStop&) = delete;
    ElaborazioneConStop& operator=(const ElaborazioneConStop&) = delete;

    bool Stop(bool disabilita = false) { return VerificaStop(finestra_, disabilita); }

private:
    ui::Form& finestra_;
};

class GuardiaElaborazione {
public:
    GuardiaElaborazione();
    ~GuardiaElaborazione();
    GuardiaElaborazione(const GuardiaElaborazione&) = delete;
    GuardiaElaborazione& operator=(const GuardiaElaborazione&) = delete;
};

// While one lives, the user's close of the main window during the job asks the job to stop
// (the program ends once it has returned) instead of being refused.
class ChiusuraPrincipaleFerma {
public:
    ChiusuraPrincipaleFerma();
    ~ChiusuraPrincipaleFerma();
    ChiusuraPrincipaleFerma(const ChiusuraPrincipaleFerma&) = delete;
    ChiusuraPrincipaleFerma& operator=(const ChiusuraPrincipaleFerma&) = delete;
    static bool Attiva();
};

class ElaborazioneConAnnulla {
public:
    ElaborazioneConAnnulla(ui::Form& finestra, const std::string& descrizione);
    ~ElaborazioneConAnnulla();
    ElaborazioneConAnnulla(const ElaborazioneConAnnulla&) = delete;
    ElaborazioneConAnnulla& operator=(const ElaborazioneConAnnulla&) = delete;

    // The job's description on the stop window, changed between phases.
    void Descrizione(const std::string& testo);
    // Yields; true when the stop button was pressed or the window was closed.
    bool Annullata();

private:
    ui::Form& finestra_;
    GuardiaElaborazione guardia_;
};

} // namespace common
