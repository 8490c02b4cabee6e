// A seeded random walk over every registered window, the way a user who clicks anything
// would go: windows opened and closed, controls clicked, set and typed into, message
// boxes and file dialogs answered at random, calculations interrupted, the game switched
// and the program closed and started again. Under the test build's sanitizers any
// memory fault or undefined behaviour ends the run; besides, the run fails on an error
// that escapes a window's handler, on a busy count left up once no handler runs, and on
// any change to the archives made from outside the maintenance windows.
//
// Before a button is clicked, every date picker and text box of its window often gets an
// odd value first (dates out of the archive or the calendar, numbers out of range, text
// where numbers go): the faults that only such inputs reach come up too.
//
// QUINTARA_EVENTI sets the number of events (a longer run than the suite's), and
// QUINTARA_SEME the seed. A failure prints the seed and the last lines run, and writes
// every line since the program last started to a file that QUINTARA_RIGHE replays.
// QUINTARA_SECONDI_EVENTO ends the run as failed, naming the line, when one event takes
// longer; QUINTARA_SECONDI ends it, passed, once it has run that long, whatever events are
// left; "make eventi-lungo" runs it long, so, under an address-space limit.
#include "Programma.h"

#include "bets/wagers/Premio.h"
#include "common/Context.h"
#include "common/RecordEstrazione.h"
#include "common/clsIni.h"
#include "shell/Fine.h"
#include "support/HttpServer.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"
#include "ui/Menu.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace prova;

namespace {

// The windows that write the archives, and the main window's reset that restores them.
const std::set<std::string> finestreManutenzione = {
    "frmInputEstrazioni", "frmInputEstrazioniSuperEnalotto", "frmAggiornamenti",
    "frmAggiornamentiSuper", "frmAggiornaInternet", "frmAggiornaSuperInternet",
};
const char* const vociManutenzione[] = {"mnuStrumentiRipristinoImpostazioni"};

// Faults the run finds that are left for their own change: an escaping error whose
// description holds one of these texts is counted, not failed.
const std::vector<std::string> guastiNoti = {};

// The line running now, for the time limit's report (a signal handler may only write).
char lineaInCorso[512];
void TempoScaduto(int) {
    const char testo[] = "\n[ eventi   ] one event ran past QUINTARA_SECONDI_EVENTO: ";
    if (::write(2, testo, sizeof testo - 1) < 0 || ::write(2, lineaInCorso, std::strlen(lineaInCorso)) < 0 ||
        ::write(2, "\n", 1) < 0)
        ::_exit(3);
    ::_exit(2);
}

long Ambiente(const char* nome, long predefinito) {
    const char* v = std::getenv(nome);
    return v && *v ? std::strtol(v, nullptr, 10) : predefinito;
}

class EventiCasuali : public Programma {
protected:
    using Archivi = std::map<std::string, std::string>;

    // The archives' bytes, file by file.
    Archivi Fotografia() const {
        Archivi a;
        for (const char* f : {"Archivi/Estrazioni.ind", "Archivi/anni.ind", "Archivi/SuperEnalotto.ind"}) {
            std::error_code ec;
            a[f] = std::filesystem::exists(dir / f, ec) ? testsupport::ReadFile(dir / f) : "<none>";
        }
        return a;
    }

    // The program's own reporter shows escaping errors in a box; they are recorded first.
    void Sorveglia() {
        // "quieto LINE" runs the line and swallows the runner's own refusals: a line set
        // to run at a later yield must not throw into the calculation that yields.
        runner->AddCommand("quieto", [this](const script::Args& args, std::ostream& out) {
            std::string riga;
            for (const auto& a : args) riga += (riga.empty() ? "" : " ") + Parola(a);
            try {
                runner->RunLine(riga, out);
            } catch (const std::exception&) {
            }
        });
        auto precedente = ui::app().ErrorReporter();
        ui::app().SetErrorReporter([this, precedente](const ui::HandlerError& e) {
            errori.push_back("error " + std::to_string(e.number) + " in " + e.form +
                             (e.control.empty() ? "" : "." + e.control) + ": " + e.description);
            if (precedente) precedente(e);
        });
        common::ScriviImpostazioni("Options", {{"Url", server.Base()}});
    }

    // A word of a scenario line, quoted so blanks and quotes reach the control as they are.
    static std::string Parola(const std::string& testo) {
        std::string q = "\"";
        for (char ch : testo) {
            if (ch == '"' || ch == '\\') q += '\\';
            q += ch;
        }
        return q + "\"";
    }

    int Caso(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
    template <class T>
    const T& Uno(const std::vector<T>& v) { return v[static_cast<std::size_t>(Caso(static_cast<int>(v.size())))]; }

    std::string Riferimento(const ui::Form& f, const ui::Control& c) const {
        return f.Name() + "." + c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
    }

    // A line acting on one control of the window, by its kind.
    std::string AzioneSu(ui::Form& f) {
        const auto& controlli = f.Controls();
        if (controlli.empty()) return "close " + f.Name();
        ui::Control& c = *controlli[static_cast<std::size_t>(Caso(static_cast<int>(controlli.size())))];
        std::string rif = Riferimento(f, c);
        if (dynamic_cast<ui::Menu*>(&c)) return "menu " + rif;
        if (dynamic_cast<ui::TextBox*>(&c))
            return (Caso(2) ? "type " : "set ") + rif + " " + Parola(Uno(testi));
        if (auto* lv = dynamic_cast<ui::ListView*>(&c)) {
            switch (Caso(3)) {
            case 0: return "click " + rif + " " + std::to_string(1 + Caso(std::max(1, lv->Count())));
            case 1: return "column " + rif + " " + std::to_string(1 + Caso(6));
            default: return "dblclick " + rif;
            }
        }
        if (dynamic_cast<ui::LabelGrid*>(&c)) return "click " + rif + " " + std::to_string(Caso(100));
        if (auto* l = dynamic_cast<ui::ListControl*>(&c))
            return "set " + rif + " #" + std::to_string(Caso(std::max(1, l->ListCount() + 1)));
        switch (Caso(6)) {
        case 0: return "set " + rif + " " + Parola(Uno(testi));
        case 1: return "dblclick " + rif;
        case 2: return "wheel " + rif + " " + (Caso(2) ? "120" : "-120");
        default: return (dynamic_cast<ui::CommandButton*>(&c) && Caso(2) == 0 ? Riempi(f) : "") + "click " + rif;
        }
    }

    // Odd values in every date picker and text box of the window, one line each.
    std::string Riempi(ui::Form& f) {
        std::string righe;
        for (ui::Control* c : f.Controls()) {
            if (dynamic_cast<ui::DatePicker*>(c)) righe += "set " + Riferimento(f, *c) + " " + Uno(date) + "\n";
            else if (dynamic_cast<ui::TextBox*>(c)) righe += "set " + Riferimento(f, *c) + " " + Parola(Uno(testi)) + "\n";
        }
        return righe;
    }

    // Runs the event's lines one by one: a line the window refuses (a control hidden, a
    // window that would not open) is no fault, and the next ones still run.
    void EseguiRighe(const std::string& righe, std::ostream& out) {
        std::istringstream in(righe);
        for (std::string riga; std::getline(in, riga);) {
            std::strncpy(lineaInCorso, riga.c_str(), sizeof lineaInCorso - 1);
            try {
                runner->RunLine(riga, out);
            } catch (const std::exception&) {
            }
        }
    }

    // Answers for the questions the next events may ask.
    std::vector<std::string> Risposte() {
        std::vector<std::string> righe;
        if (Caso(3) == 0) righe.push_back("answer msgbox " + std::to_string(1 + Caso(7)));
        if (Caso(6) == 0) righe.push_back("answer input " + Parola(Uno(testi)));
        if (Caso(6) == 0) righe.push_back("answer open " + Uno(daAprire));
        if (Caso(6) == 0) righe.push_back("answer save " + Uno(daSalvare));
        if (Caso(12) == 0) righe.push_back("answer color " + std::to_string(Caso(0xFFFFFF)));
        if (Caso(12) == 0) righe.push_back("answer printer " + std::to_string(Caso(2)));
        for (const auto& r : righe) runner->RunLine(r, sink);
        return righe;
    }

    std::string Evento(const std::vector<std::string>& nomi) {
        auto finestre = ui::app().Forms();
        std::vector<ui::Form*> visibili;
        for (ui::Form* f : finestre)
            if (f->Visible()) visibili.push_back(f);
        int scelta = Caso(100);
        if (scelta < 12 || visibili.empty()) return "open " + Uno(nomi);
        if (scelta < 19) {
            ui::Form* f = Uno(finestre);
            // The main window goes seldom: its close ends the program.
            if (f->Name() == "frmMain" && Caso(8) != 0) return AzioneSu(*f);
            return "close " + f->Name();
        }
        if (scelta < 23) return std::string("game ") + Uno(std::vector<std::string>{"Lotto", "10eLotto", "SuperEnalotto"});
        if (scelta < 28) {
            // Acts while the next calculation yields: a close, or a click anywhere.
            ui::Form* f = Uno(finestre);
            return "during-yield quieto " + (Caso(2) ? "close " + f->Name() : AzioneSu(*f));
        }
        if (scelta < 30) return "advance " + std::to_string(100 * (1 + Caso(30)));
        if (scelta < 31) return "esc";
        // A maintenance window on show gets a share of its own, so the archives' writes
        // (and the check that no other window makes one) come up in every run.
        std::vector<ui::Form*> manutenzione;
        for (ui::Form* f : visibili)
            if (finestreManutenzione.count(f->Name())) manutenzione.push_back(f);
        if (!manutenzione.empty() && Caso(3) == 0) return AzioneSu(*Uno(manutenzione));
        // Mostly the windows on show, the main window among them.
        return AzioneSu(Caso(4) ? *Uno(visibili) : *Uno(finestre));
    }

    // A maintenance window open before the line (a close may save what it holds, as the
    // input window asks to), or the line naming one or the reset.
    bool Consentita(const std::string& riga, const std::set<std::string>& aperteprima) const {
        for (const auto& nome : finestreManutenzione)
            if (riga.find(nome) != std::string::npos || aperteprima.count(nome)) return true;
        for (const char* voce : vociManutenzione)
            if (riga.find(voce) != std::string::npos) return true;
        return false;
    }

    bool Noto(const std::string& errore) const {
        for (const auto& n : guastiNoti)
            if (errore.find(n) != std::string::npos) return true;
        return false;
    }

    // The program folder's extras and the answers' pools, the same for a run and its replay.
    void Prepara() {
        // What the questions are answered with: numbers in and out of range, dates, text,
        // update files good and bad, paths that do not exist.
        testi = {"", "0", "1", "7", "45", "90", "91", "95", "-3", "100000", "2,5", "abc", "12/12/2026",
                 "31/02/2024", "01/01/1900", "1 2 3 4 5", "\"", "&$$", std::string(300, '9'), "1e300", "-1e300"};
        // Before the first draw, past the last, the calendar's ends, no date at all.
        date = {"01/01/1800", "31/12/1899", "01/01/1900", "07/01/1871", "29/02/2023", "31/12/9999",
                "12/12/2026", "01/01/2100", "00/00/0000", "abc"};
        std::filesystem::create_directories(dir / "Prove");
        std::filesystem::create_directories(dir / "Uscita");
        std::filesystem::copy_file(dir / "Backup/Estrazioni.ind", dir / "Prove/lotto.bin");
        std::filesystem::copy_file(dir / "Backup/SuperEnalotto.ind", dir / "Prove/super.bin");
        testsupport::WriteFile(dir / "Prove/rumore.bin", std::string(660, '\x5a'));
        // 20 GB that cost no disk: a reader that reads before it measures exhausts the memory limit.
        testsupport::WriteFile(dir / "Prove/enorme.bin", std::string(660, '\x01'));
        std::filesystem::resize_file(dir / "Prove/enorme.bin", std::uintmax_t{20} << 30);
        daAprire = {"cancel",
                    (dir / "Prove/lotto.bin").string(),
                    (dir / "Prove/super.bin").string(),
                    (dir / "Prove/rumore.bin").string(),
                    (dir / "Prove/manca.gio").string(),
                    (dir / "Prove/enorme.bin").string()};
        daSalvare = {"cancel", (dir / "Uscita/risultati.txt").string(), (dir / "Uscita/giocate.gio").string()};
        server.Servi("AggiornamentoQnt.bin", testsupport::ReadFile(dir / "Backup/Estrazioni.ind"));
        server.Servi("AggiornamentoSuperEnalotto.bin", testsupport::ReadFile(dir / "Backup/SuperEnalotto.ind"));
        server.Servi("Downloads/Versione.txt", "\r\nVersione 110");
        // A prize table, so the windows that price wins open too.
        std::filesystem::create_directories(dir / "Dati");
        bets::TabellaPremio premi;
        for (int n = 1; n <= 10; ++n)
            for (int sorte = 1; sorte <= bets::NumeroSortiPremio; ++sorte)
                bets::ImpostaCampoPremio(premi.Riga(n), sorte, std::to_string(n * 10 + sorte) + ".5");
        bets::ImpostaCampoPremio(premi.Riga(bets::RecordTasse), 1, "6");
        if (!bets::ScriviPremio(dir / "Dati/Premio.ind", premi)) throw std::runtime_error("no prize table");
    }

    void Corri(long eventi, unsigned seme, int& scritture);

    std::deque<std::string> copione; // lines run in place of random events
    std::mt19937 rng;
    testsupport::HttpServer server;
    std::ostringstream sink;
    std::vector<std::string> errori;
    std::vector<std::string> testi, date, daAprire, daSalvare;
};

// The run: random events from the seed, or the lines of `copione` in their order when it
// holds any (then the answers are among its lines). Ends with a failure naming the first
// fault; `scritture` counts the events that changed the archives.
void EventiCasuali::Corri(long eventi, unsigned seme, int& scritture) {
    const long limite = Ambiente("QUINTARA_SECONDI_EVENTO", 0);
    const long durataMassima = Ambiente("QUINTARA_SECONDI", 0);
    if (!copione.empty()) eventi = static_cast<long>(copione.size());
    if (limite > 0) std::signal(SIGALRM, TempoScaduto);
    rng.seed(seme);
    Prepara();
    ASSERT_EQ(Avvia(), 0);
    Sorveglia();
    const std::vector<std::string> nomi = ui::app().FormNames();
    ASSERT_GT(nomi.size(), 20u);

    std::deque<std::string> ultime;
    std::vector<std::string> daAvvio; // every line since the program last started
    std::set<std::string> aperte;
    std::vector<std::string> guasti;
    int noti = 0, riavvii = 0;
    scritture = 0;
    Archivi archivi = Fotografia();
    // Lines set to run at the next yield, which may write in their turn. They wait for a
    // yield even across a restart, so they are forgotten only once a yield has run them.
    std::string differiti;
    auto inizio = std::chrono::steady_clock::now();
    for (long i = 0; i < eventi && guasti.empty(); ++i) {
        if (durataMassima > 0 && copione.empty() &&
            std::chrono::steady_clock::now() - inizio > std::chrono::seconds(durataMassima)) {
            eventi = i;
            break;
        }
        ASSERT_FALSE(shell::Terminato());
        if (copione.empty())
            for (const auto& r : Risposte()) daAvvio.push_back(r);
        std::string riga = copione.empty() ? Evento(nomi) : copione[static_cast<std::size_t>(i)];
        if (riga.rfind("during-yield", 0) == 0) differiti += riga + "\n";
        ultime.push_back(riga);
        daAvvio.push_back(riga);
        if (ultime.size() > 40) ultime.pop_front();
        std::set<std::string> aperteprima;
        for (ui::Form* f : ui::app().Forms()) aperteprima.insert(f->Name());
        std::ostringstream out;
        const int resiprima = platform.YieldCount();
        if (limite > 0) ::alarm(static_cast<unsigned>(limite));
        EseguiRighe(riga, out);
        if (limite > 0) ::alarm(0);
        for (ui::Form* f : ui::app().Forms()) aperte.insert(f->Name());
        for (const auto& e : errori) {
            if (Noto(e)) ++noti;
            else guasti.push_back(e);
        }
        errori.clear();
        // With no handler on the stack no job runs: a busy count left up would lock the game
        // switch and the main window's close for the rest of the session.
        const auto& c = common::ctx();
        if (ui::app().HandlerDepth() == 0 &&
            (c.ElaborazioneInCorso() != 0 || c.ElaborazioneAttiva() != 0 || c.ArchivioInAggiornamento != 0))
            guasti.push_back("a busy count left up: " + std::to_string(c.ElaborazioneInCorso()) + " " +
                             std::to_string(c.ElaborazioneAttiva()) + " " + std::to_string(c.ArchivioInAggiornamento));
        Archivi dopo = Fotografia();
        if (dopo != archivi && !Consentita(riga + "\n" + differiti, aperteprima))
            guasti.push_back("the archives changed outside the maintenance windows");
        if (dopo != archivi) ++scritture;
        archivi = std::move(dopo);
        if (platform.YieldCount() != resiprima) differiti.clear();
        // After a fault the lines since the start stay as they were, for the replay.
        if (guasti.empty() && (!ui::app().FindLoaded("frmMain") || shell::Terminato())) {
            // The program ended (closed, or ended at once as the reset does, which leaves its
            // windows as they were): it starts again, as the user would start it.
            ++riavvii;
            // The lines still waiting for a yield run in the new start: a replay needs them.
            daAvvio.clear();
            std::istringstream attesa(differiti);
            for (std::string r; std::getline(attesa, r);) daAvvio.push_back(r);
            ultime.push_back("restart");
            try {
                runner->RunLine("restart", out);
            } catch (const std::exception&) {
            }
            ASSERT_TRUE(ui::app().FindLoaded("frmMain")) << "the program did not start again";
            Sorveglia();
            archivi = Fotografia();
        }
    }
    auto durata = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    std::string storia, tutte;
    for (const auto& r : ultime) storia += r + "\n";
    for (const auto& r : daAvvio) tutte += r + "\n";
    if (!guasti.empty()) {
        // Every line since the last start, for QUINTARA_RIGHE to replay.
        auto file = std::filesystem::temp_directory_path() / ("quintara-eventi-" + std::to_string(seme) + ".txt");
        testsupport::WriteFile(file, tutte);
        ADD_FAILURE() << "seed " << seme << ": " << guasti.front() << "\nlines since the start in " << file.string()
                      << "\nlast lines:\n" << storia;
    }
    std::string mai;
    for (const auto& n : nomi)
        if (copione.empty() && !aperte.count(n)) mai += " " + n;
    std::cout << "[ eventi   ] " << eventi << " events, seed " << seme << ", " << aperte.size() << " of "
              << nomi.size() << " windows opened (never:" << mai << "), " << riavvii << " restarts, " << scritture
              << " archive writes by the maintenance windows, " << noti << " known faults met, " << durata << " s\n";
}

TEST_F(EventiCasuali, EveryWindowHoldsUpToRandomEvents) {
    int scritture = 0;
    Corri(Ambiente("QUINTARA_EVENTI", 2500), static_cast<unsigned>(Ambiente("QUINTARA_SEME", 20261217)), scritture);
}

// A line left for the next yield waits across a restart: the reset it asks for runs in the
// first calculation of the new start, from another window, and is still the reset's write.
TEST_F(EventiCasuali, ALineLeftForAYieldKeepsItsWindowAcrossARestart) {
    // A backup one draw shorter than the archive, so the reset's restore changes the bytes.
    const std::string lotto = testsupport::ReadFile(dir / "Backup/Estrazioni.ind");
    ASSERT_GT(lotto.size(), 2 * sizeof(common::RecordEstrazione));
    testsupport::WriteFile(dir / "Backup/Estrazioni.ind",
                           lotto.substr(0, lotto.size() - sizeof(common::RecordEstrazione)));
    copione = {"during-yield quieto menu frmMain.mnuStrumentiRipristinoImpostazioni", "close frmMain",
               "answer msgbox yes", "open frmWizardTerni", "click frmWizardTerni.cmdElabora"};
    int scritture = 0;
    Corri(0, 0, scritture);
    EXPECT_EQ(scritture, 1) << "the reset did not run in the calculation after the restart";
}

// Replays the lines of the file named by QUINTARA_RIGHE (a failure's last lines) on the
// same program folder, printing what they printed and the errors that escaped.
TEST_F(EventiCasuali, ReplaysTheLinesOfAFailure) {
    const char* file = std::getenv("QUINTARA_RIGHE");
    if (!file || !*file) GTEST_SKIP() << "QUINTARA_RIGHE names no file";
    Prepara();
    ASSERT_EQ(Avvia(), 0);
    Sorveglia();
    std::istringstream righe(testsupport::ReadFile(file));
    for (std::string riga; std::getline(righe, riga);) {
        std::ostringstream out;
        try {
            runner->RunLine(riga, out);
        } catch (const std::exception& e) {
            out << "refused: " << e.what() << "\n";
        }
        std::cout << "> " << riga << "\n" << out.str();
        for (const auto& e : errori) std::cout << "!! " << e << "\n";
        errori.clear();
        const auto& c = common::ctx();
        if (c.NumeroEstrazioni != c.Estrazioni.Conta())
            std::cout << "?? NumeroEstrazioni " << c.NumeroEstrazioni << " of " << c.Estrazioni.Conta() << "\n";
    }
}

} // namespace
