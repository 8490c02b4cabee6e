// A draw a wheel did not draw is no draw of that wheel: every window that shows a number's
// delay on a wheel shows what Statistiche › Ritardi shows for the same number, wheel and draw,
// on an archive where the wheel misses draws between the numbers' outings and the draw asked.
#include "ArchiviProva.h"
#include "archive/Windows.h"
#include "archive/browser/frmConsultaEstrazioni.h"
#include "ambata/FinestreProva.h"
#include "support/ColonneLista.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/frmFormazioniParticolariRitFre.h"
#include "forecast/ambata/frmAmbataFasce.h"
#include "forecast/ambata/frmPrevisioneAmbate.h"
#include "forecast/ambatadelays/frmAmbataRitardi.h"
#include "forecast/cyclic/frmAmbataSortiECicli.h"
#include "forecast/formationtables/frmQuarnel.h"
#include "forecast/methods/FinestraFormazioni.h"
#include "forecast/methods/frmAmmortizzatoriRitardo.h"
#include "forecast/methods/frmMetodoRiFre.h"
#include "forecast/named/frmStatistica3per1.h"
#include "forecast/named/frmVantesi3.h"
#include "forecast/spymethod/frmFernoVask.h"
#include "rational/Windows.h"
#include "rational/signals/frmRicapitoloTabulati.h"
#include "rational/signals/frmRiepilogoPR.h"
#include "stats/Windows.h"
#include "stats/delays/frmAmbi.h"
#include "stats/delays/frmRitFreAmbetti.h"
#include "stats/delays/frmRitardi.h"
#include "stats/delays/frmRitardoSincrono.h"
#include "stats/delays/frmSpaziDeterminati.h"
#include "stats/geometry/frmRitPosizione.h"
#include "stats/geometry/frmValoriCredibili.h"
#include "stats/imbalance/frmRitardiCaselle.h"
#include "stats/imbalance/frmEquilibrioInstabile.h"
#include "stats/imbalance/frmRitardiConsecutivi.h"
#include "stats/imbalance/frmScompensati.h"
#include "stats/imbalance/frmScompensatiRaz.h"
#include "stats/multilevel/frmRitMulti.h"
#include "stats/multilevel/frmRitMulti3.h"
#include "stats/multilevel/frmRitMulti3Top10.h"
#include "stats/multilevel/frmRitPosDet.h"
#include "stats/searches/frmRicercaNumeriAmpia.h"
#include "stats/searches/frmTerzineAmbo.h"
#include "stats/tables/frmAmbataTabellone.h"
#include "stats/terni/frmFormazioniAmbetto.h"
#include "stats/terni/frmFormazioniClassiche.h"
#include "stats/terni/frmTerni.h"
#include "stats/terni/frmWizard.h"
#include "quintara-demo/demo_folder.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ritardi = std::map<int, std::string>; // number -> the delay the window shows
// A formation's text and the delay the window shows, in the window's order.
using RitardiFormazioni = std::vector<std::pair<std::string, std::string>>;

class RitardiConBuchi : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(800, "02/01/2020", 109);
        // Bari misses a run of draws deep in the archive, a few near the end and the last one;
        // Napoli misses the first draws, as a wheel that began later.
        for (const std::int32_t d : {120, 121, 122, 123, 124, 125, 150, 781, 785, 790, 791, 796, 798, 800})
            std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[0], 5, 0);
        for (std::int32_t d = 1; d <= 40; ++d) std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[5], 5, 0);
        Ritocca();
        Lotto(archivio);
        finestreprova::RegistraFinestre();
        stats::RegisterStatsWindows();
        rational::RegisterRationalWindows();
    }
    // A fixture's own change to the archive before it is written.
    virtual void Ritocca() {}
    static std::string W(int w) { return std::to_string(w); }
    // The wheel boxes of a window ticked as given, every other one unticked: 0 alone is "Tutte".
    static std::string Caselle(const std::string& finestra, const std::vector<int>& spuntate) {
        std::string s;
        for (int i = 0; i <= 11; ++i)
            s += "set " + finestra + ".chkRuota(" + W(i) + ") " + (std::count(spuntate.begin(), spuntate.end(), i) ? "1" : "0") + "\n";
        return s;
    }
    static std::string Data(std::int32_t d) { return common::DataEstrazione(d); }
    // The wheel's first draw: windows that refuse a period starting before a wheel began start there.
    std::int32_t PrimaDellaRuota(int w) const {
        std::int32_t d = 1;
        while (!common::RuotaEstratta(archivio[static_cast<std::size_t>(d - 1)], w)) ++d;
        return d;
    }

    // Statistiche › Ritardi on the one wheel, every position or position p alone, the whole
    // archive up to draw d.
    Ritardi DaRitardi(int w, std::int32_t d, int p) { return DaRitardi(std::vector<int>{w}, d, p); }
    Ritardi DaRitardi(const std::vector<int>& ruote, std::int32_t d, int p) {
        std::string s = "open frmRitardi\nset frmDati.txtNumEstrazioneInizio 1\n";
        s += Caselle("frmRitardi", ruote);
        s += std::string("set frmRitardi.chkPosDet ") + (p == 0 ? "0" : "1") + "\n";
        for (int q = 1; q <= 5 && p != 0; ++q) s += "set frmRitardi.chkPosizione(" + W(q) + ") " + (q == p ? "1" : "0") + "\n";
        Esegui(s + "set frmRitardi.DTPickerA " + Data(d) + "\nclick frmRitardi.cmdCalcola\n");
        auto& f = ui::form<stats::frmRitardi>();
        Ritardi r;
        for (int i = 0; i < 90; ++i) r[std::stoi(f.lblNumero[i].Caption())] = f.lblValore[i].Caption();
        Esegui("close frmRitardi\n");
        return r;
    }

    // Previsione da frequenze/ritardi/precursori: the column of the most delayed numbers.
    Ritardi DaVantesi3(int w, std::int32_t d, const std::vector<int>& numeri) {
        std::string s = "open frmVantesi3\nset frmVantesi3.txtEstrazioni 1\nset frmVantesi3.chkRuota(" + W(w) + ") 1\n";
        for (std::size_t k = 0; k < 10; ++k)
            s += "set frmVantesi3.txtNumero(" + std::to_string(k + 1) + ") " +
                 (k < numeri.size() ? std::to_string(numeri[k]) : std::string("\"\"")) + "\n";
        Esegui(s + "set frmVantesi3.DTPickerA " + Data(d) + "\nclick frmVantesi3.cmdCalcola\n");
        auto& f = ui::form<forecast::named::frmVantesi3>();
        Ritardi r;
        for (std::size_t j = 0; j < numeri.size(); ++j)
            r[std::stoi(f.txtNumeroTrovato[10 + static_cast<int>(j)].Text())] = f.lblRit[10 + static_cast<int>(j)].Caption();
        return r;
    }

    // Tris per tre from the wheel's first draw to the draw: the current delay of each number.
    Ritardi DaTrisPerTre(int w, std::int32_t d, const std::vector<int>& numeri) {
        std::string s = "open frmStatistica3per1\n";
        s += Caselle("frmStatistica3per1", {w});
        s += "click frmStatistica3per1.cmdElimina\n";
        for (const int n : numeri) s += "set frmStatistica3per1.chkNumero(" + W(n) + ") 1\n";
        Esegui(s + "set frmStatistica3per1.txtRisultati 90\nset frmStatistica3per1.optPeriodo(3) 1\n"
                   "set frmStatistica3per1.DTPickerDa " + Data(PrimaDellaRuota(w)) + "\nset frmStatistica3per1.DTPickerA " + Data(d) +
               "\nclick frmStatistica3per1.cmdCalcola\n");
        const ui::ListView& l = ui::form<forecast::named::frmStatistica3per1>().ListViewAmbate;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[std::stoi(testsupport::Cella(l, i, "  Numero/i"))] = vb::Trim(testsupport::Cella(l, i, "Ritardo att."));
        return r;
    }

    // Ritardo/Frequenza on the ambate: the current delay of every number of the ten wheels.
    Ritardi DaRiFre(int w, std::int32_t d, const std::vector<int>&) {
        Esegui("open frmMetodoRiFre\nset frmMetodoRiFre.cboScelta Ambate\nset frmMetodoRiFre.cboEstrazioni 360\n"
               "set frmMetodoRiFre.DTPickerA " + Data(d) + "\nclick frmMetodoRiFre.cmdCalcola\n");
        const ui::ListView& l = ui::form<forecast::frmMetodoRiFre>().ListView[0];
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            if (testsupport::Cella(l, i, "Ruota") == common::ctx().NomiRuote[static_cast<std::size_t>(w)])
                r[std::stoi(testsupport::Cella(l, i, "Numero"))] = vb::Trim(testsupport::Cella(l, i, "Ritardo att."));
        return r;
    }

    // Ritardi (caselle) over the draw alone (its delays start from the draws before it): the
    // grid of the 90 numbers.
    Ritardi DaRitardiCaselle(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmRitardiCaselle\n";
        s += Caselle("frmRitardiCaselle", {w});
        Esegui(s + "set frmRitardiCaselle.DTPickerDa " + Data(d) + "\nset frmRitardiCaselle.DTPickerA " +
               Data(d) + "\nclick frmRitardiCaselle.cmdCalcola\n");
        auto& f = ui::form<stats::frmRitardiCaselle>();
        Ritardi r;
        for (int k = 0; k < 90; ++k)
            if (!f.lblNumero[k].Caption().empty()) r[std::stoi(f.lblNumero[k].Caption())] = vb::Trim(f.lblValore[k].Caption());
        return r;
    }

    // Ritardi in posizione determinata: the list of position p.
    Ritardi DaRitPosDet(int w, std::int32_t d, int p) {
        std::string s = "open frmRitPosDet\nset frmDati.txtNumEstrazioneInizio 1\n";
        s += Caselle("frmRitPosDet", {w});
        Esegui(s + "set frmRitPosDet.DTPickerA " + Data(d) + "\nclick frmRitPosDet.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmRitPosDet>().ListView[p - 1];
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(l.CellText(i, 0)))] = vb::Trim(testsupport::Cella(l, i, "Rit."));
        return r;
    }

    // Tipologie di ritardo, the chronological delay on one wheel: its 50 most delayed numbers,
    // " nnn su BA rit.  nnn" in the current section.
    Ritardi DaTipologie(int w, std::int32_t d, const std::vector<int>&) { return DaTipologie(std::vector<int>{w}, d); }
    // Over two wheels, the chronological delay of one number in two wheels.
    Ritardi DaTipologie(const std::vector<int>& ruote, std::int32_t d) {
        std::string s = "open frmAmbataRitardi\nclick frmAmbataRitardi.cmdCancellaElenco\n";
        s += Caselle("frmAmbataRitardi", ruote);
        Esegui(s + "set frmAmbataRitardi.DTPickerDa " + Data(1) + "\nset frmAmbataRitardi.DTPickerA " + Data(d) +
               "\nset frmAmbataRitardi.cboRisultati 50\nset frmAmbataRitardi.optElaborazione(" + W(static_cast<int>(ruote.size()) - 1) +
               ") 1\nclick frmAmbataRitardi.cmdCalcola\n");
        const std::regex riga(R"(^ +(\d+) su [A-Z-]+ rit\. +(\d+)$)");
        Ritardi r;
        for (const std::string& l : ui::form<forecast::frmAmbataRitardi>().Elenco.Righe())
            if (std::smatch m; std::regex_match(l, m, riga)) r.emplace(std::stoi(m[1]), m[2]);
        return r;
    }

    // A list of one wheel's numbers with their delay, as the ambata windows show it.
    template <class Finestra>
    Ritardi DaListaAmbata(const std::string& nome, int w, std::int32_t d, const std::string& numero, const std::string& ritardo,
                          const std::string& altro = {}) {
        std::string s = "open " + nome + "\n";
        s += Caselle(nome, {w});
        Esegui(s + altro + "set " + nome + ".DTPickerA " + Data(d) + "\nclick " + nome + ".cmdCalcola\n");
        const ui::ListView& l = ui::form<Finestra>().ListView[0];
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(testsupport::Cella(l, i, numero)))] = vb::Trim(testsupport::Cella(l, i, ritardo));
        return r;
    }

    // Ritardi di posizione degli estratti: with "Tutte" the leader of each wheel (the wheel asked
    // for is one of the ten), else the ranking of the wheel's numbers.
    Ritardi DaRitPosizione(int w, std::int32_t d, bool tutte) {
        std::string s = "open frmRitPosizione\n";
        for (int i = 0; i <= 11; ++i)
            s += "set frmRitPosizione.chkRuota(" + W(i) + ") " + ((tutte ? i == 0 : i == w) ? "1" : "0") + "\n";
        Esegui(s + "set frmRitPosizione.DTPickerA " + Data(d) + "\nclick frmRitPosizione.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmRitPosizione>().ListView1;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            if (!tutte || testsupport::Cella(l, i, "Ruota") == common::SigleRuoteLotto[static_cast<std::size_t>(w)])
                r[static_cast<int>(vb::Val(testsupport::Cella(l, i, "Numero")))] = vb::Trim(testsupport::Cella(l, i, "Ritardo"));
        return r;
    }

    // Tabella scompensati over a stretch of one draw: the delay of each number.
    Ritardi DaScompensati(int w, std::int32_t d, const std::vector<int>&) {
        Esegui("open frmScompensati\nset frmScompensati.chkRuota(" + W(w) + ") 1\nset frmScompensati.txtCicli 1\n"
               "set frmScompensati.txtEstrazioniPerCiclo 1\nset frmScompensati.DTPickerA " + Data(d) +
               "\nclick frmScompensati.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmScompensati>().ListView;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(l.CellText(i, 0)))] = vb::Trim(testsupport::Cella(l, i, "Ritardo"));
        Esegui("close frmScompensati\n");
        return r;
    }

    // Sortite e cicli, ordered by delay: the ten most delayed numbers of the wheel.
    Ritardi DaCicli(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmAmbataSortiECicli\n";
        s += Caselle("frmAmbataSortiECicli", {w});
        Esegui(s + "set frmAmbataSortiECicli.optPeriodo(2) 1\nset frmAmbataSortiECicli.DTPickerDa " + Data(PrimaDellaRuota(w)) +
               "\nset frmAmbataSortiECicli.DTPickerA " + Data(d) + "\nset frmAmbataSortiECicli.txtEstrazioniPerCiclo 18\n"
               "set frmAmbataSortiECicli.cboQuantiRisultati 10\nset frmAmbataSortiECicli.optOrdinamento(0) 1\n"
               "click frmAmbataSortiECicli.cmdCalcola\n");
        const ui::ListView& l = ui::form<forecast::frmAmbataSortiECicli>().ListView;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(l.CellText(i, 0)))] = vb::Trim(testsupport::Cella(l, i, "Ritardo att."));
        return r;
    }

    // The analytic table of one wheel: each number in the column of the position it last came
    // out in, with its delay "RC".
    Ritardi DaTabellone(int w, std::int32_t d, const std::vector<int>&) {
        Esegui("open frmAmbataTabellone\nset frmAmbataTabellone.chkRuota(" + W(w) + ") 1\nset frmAmbataTabellone.DTPickerA " +
               Data(d) + "\nclick frmAmbataTabellone.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmAmbataTabellone>().ListView;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            for (int c = 1; c <= 5; ++c)
                if (!vb::Trim(l.CellText(i, c)).empty()) r[static_cast<int>(vb::Val(l.CellText(i, c)))] = vb::Trim(l.CellText(i, 0));
        Esegui("close frmAmbataTabellone\n");
        return r;
    }

    // Ritardi sincroni di livello, "Rls 1<--->5": each number listed in the column of its position,
    // with its delay "Rit cronol.".
    Ritardi DaRitardoSincrono(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmRitardoSincrono\nclick frmRitardoSincrono.cmdComandi(0)\n";
        for (int i = 1; i <= 11; ++i) s += "set frmRitardoSincrono.chkRuota(" + W(i) + ") " + (i == w ? "1" : "0") + "\n";
        Esegui(s + "set frmRitardoSincrono.DTPickerDa " + Data(1) + "\nset frmRitardoSincrono.DTPickerA " + Data(d) +
               "\nclick frmRitardoSincrono.cmdRileva\n");
        const ui::ListView& l = ui::form<stats::frmRitardoSincrono>().ListView[0];
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            for (int c = 1; c <= 5; ++c)
                if (!vb::Trim(l.CellText(i, c)).empty())
                    r[static_cast<int>(vb::Val(l.CellText(i, c)))] = vb::Trim(testsupport::Cella(l, i, "Rit cronol."));
        Esegui("close frmRitardoSincrono\n");
        return r;
    }

    // Tipologie di ritardo, "Ritardo di posizione" on one wheel: the current lines
    // " nn su BA in pp' pos. per ccc colpi (Rc = rrr - x,xxx %)" give each number's delay.
    Ritardi DaTipologiePosizione(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmAmbataRitardi\nclick frmAmbataRitardi.cmdCancellaElenco\n";
        s += Caselle("frmAmbataRitardi", {w});
        Esegui(s + "set frmAmbataRitardi.DTPickerDa " + Data(1) + "\nset frmAmbataRitardi.DTPickerA " + Data(d) +
               "\nset frmAmbataRitardi.cboRisultati 50\nset frmAmbataRitardi.optElaborazione(13) 1\nclick frmAmbataRitardi.cmdCalcola\n");
        const std::regex riga(R"(^ *(\d+) su [A-Z]+ in +\d+' pos\. per +\d+ colpi \(Rc = +(\d+) - [0-9,]+ %\)$)");
        Ritardi r;
        for (const std::string& l : ui::form<forecast::frmAmbataRitardi>().Elenco.Righe())
            if (std::smatch m; std::regex_match(l, m, riga)) r.emplace(std::stoi(m[1]), m[2]);
        return r;
    }

    // Modulo FernoVask, spy and game wheel the same, from the wheel's first draw: "R. attuale",
    // the spied number's delay on the game wheel.
    Ritardi DaFernoVask(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmFernoVask\n";
        for (const char* c : {"chkRuota", "chkRuotaG"})
            for (int i = 0; i <= 11; ++i) s += std::string("set frmFernoVask.") + c + "(" + W(i) + ") " + (i == w ? "1" : "0") + "\n";
        Esegui(s + "set frmFernoVask.optDalEstrazioni(0) 1\nset frmFernoVask.DTPickerDa " + Data(PrimaDellaRuota(w)) +
               "\nset frmFernoVask.DTPickerA " + Data(d) + "\nset frmFernoVask.txtSortite 1\nclick frmFernoVask.cmdCalcola\n");
        const ui::ListView& l = ui::form<forecast::metodospia::frmFernoVask>().ListView1;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(testsupport::Cella(l, i, "Spiato")))] = vb::Trim(testsupport::Cella(l, i, "R. attuale"));
        Esegui("close frmFernoVask\n");
        return r;
    }

    // Ritardi consecutivi of single numbers, the numbers asked picked in the grid: "Rit. att.",
    // the first of the delays summed, is the current one.
    Ritardi DaRitardiConsecutivi(int w, std::int32_t d, const std::vector<int>& numeri) {
        std::string s = "open frmRitardiConsecutivi\nclick frmRitardiConsecutivi.cmdCancella\n";
        s += Caselle("frmRitardiConsecutivi", {w});
        for (const int n : numeri) s += "click frmRitardiConsecutivi.lblTabella(" + W(n - 1) + ")\n";
        Esegui(s + "set frmRitardiConsecutivi.optQuantiNumeri(1) 1\nset frmRitardiConsecutivi.txtMaxRisultati 90\n"
                   "set frmRitardiConsecutivi.DTPickerA " + Data(d) + "\nclick frmRitardiConsecutivi.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmRitardiConsecutivi>().ListView;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(l.CellText(i, 0)))] = vb::Trim(testsupport::Cella(l, i, "Rit. att. "));
        Esegui("close frmRitardiConsecutivi\n");
        return r;
    }

    // Numeri scompensati by decine over one outing: a number out reads 17 x 1 less its delay.
    Ritardi DaScompensatiRaz(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmScompensatiRaz\n";
        s += Caselle("frmScompensatiRaz", {w});
        Esegui(s + "set frmScompensatiRaz.cboFormazione Decine\nset frmScompensatiRaz.txtNumeroVolte 1\n"
                   "set frmScompensatiRaz.txtDataFine " + Data(d) + "\nclick frmScompensatiRaz.cmdCalcola\n");
        const auto& f = ui::form<stats::frmScompensatiRaz>();
        Ritardi r;
        for (int n = 1; n <= 90; ++n) r[n] = std::to_string(17 - std::stoi(f.lblScompenso[n].Caption()));
        Esegui("close frmScompensatiRaz\n");
        return r;
    }

    // Riepilogo tabulati over the nine decine in turn: the summary row "Ritardo" under each member.
    Ritardi DaRiepilogoPR(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmRiepilogoPR\n";
        for (int i = 1; i <= 11; ++i) s += "set frmRiepilogoPR.chkRuota(" + W(i) + ") " + (i == w ? "1" : "0") + "\n";
        Esegui(s + "set frmRiepilogoPR.cboFormazione #0\nset frmRiepilogoPR.DTPickerA " + Data(d) + "\nclick frmRiepilogoPR.cmdCalcola\n");
        const auto& f = ui::form<rational::segnali::frmRiepilogoPR>();
        Ritardi r;
        for (int g = 1; g <= 9; ++g) {
            if (g > 1) Esegui("click frmRiepilogoPR.cmdSuccessiva\n");
            const ui::ListView& l = f.ListViewRiepiloghi;
            for (int i = 1; i <= l.Count(); ++i)
                if (vb::Trim(l.Item(i).Text()) == "Ritardo")
                    for (int m = 2; m < static_cast<int>(f.ListView1.ColumnHeaders().size()); ++m)
                        if (f.ListView1.ColumnHeaders()[static_cast<std::size_t>(m)].Width > 0)
                            r[std::stoi(f.ListView1.ColumnHeaders()[static_cast<std::size_t>(m)].Text)] = vb::Trim(l.Item(i).SubItem(m));
        }
        Esegui("close frmRiepilogoPR\n");
        return r;
    }

    // Its recapitulation of the wheel ("Ricap." Ruota): the column "Ritardo" of each number.
    Ritardi DaRicapitoloTabulati(int w, std::int32_t d, const std::vector<int>&) {
        std::string s = "open frmRiepilogoPR\n";
        for (int i = 1; i <= 11; ++i) s += "set frmRiepilogoPR.chkRuota(" + W(i) + ") " + (i == w ? "1" : "0") + "\n";
        Esegui(s + "set frmRiepilogoPR.cboFormazione #0\nset frmRiepilogoPR.DTPickerA " + Data(d) +
               "\nclick frmRiepilogoPR.cmdRicapitolo(0)\n");
        const ui::ListView& l = ui::form<rational::segnali::frmRicapitoloTabulati>().ListView1;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[std::stoi(testsupport::Cella(l, i, "Numero"))] = vb::Trim(testsupport::Cella(l, i, "Ritardo"));
        Esegui("close frmRicapitoloTabulati\nclose frmRiepilogoPR\n");
        return r;
    }

    // Equilibrio instabile on pairs of the numbers picked, one cycle of balance at least: "R. cro"
    // of each member listed.
    Ritardi DaEquilibrioInstabile(int w, std::int32_t d, const std::vector<int>& numeri) {
        std::string s = "open frmEquilibrioInstabile\nclick frmEquilibrioInstabile.cmdCancella\n";
        s += Caselle("frmEquilibrioInstabile", {w});
        for (const int n : numeri) s += "click frmEquilibrioInstabile.lblTabella(" + W(n - 1) + ")\n";
        Esegui(s + "set frmEquilibrioInstabile.optQuantiNumeri(0) 1\nset frmEquilibrioInstabile.txtRitardoMin 0\n"
                   "set frmEquilibrioInstabile.txtMinCicli 1\nset frmEquilibrioInstabile.txtMaxRisultati 90\n"
                   "set frmEquilibrioInstabile.DTPickerA " + Data(d) + "\nclick frmEquilibrioInstabile.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmEquilibrioInstabile>().ListView;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            if (!vb::Trim(l.CellText(i, 0)).empty()) r[std::stoi(l.CellText(i, 0))] = vb::Trim(testsupport::Cella(l, i, "R. cro"));
        Esegui("close frmEquilibrioInstabile\n");
        return r;
    }

    // Valori oggettivi, "Vedi i ritardi": the column of a wheel ("BA" .. "NZ") or "TUTTE".
    Ritardi DaValoriCredibili(const std::string& colonna, std::int32_t d) {
        Esegui("open frmValoriCredibili\nset frmValoriCredibili.cboValoriVisualizzati \"Vedi i ritardi\"\n"
               "set frmValoriCredibili.DTPickerA " + Data(d) + "\nclick frmValoriCredibili.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmValoriCredibili>().ListView1;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(l.CellText(i, 0)))] = vb::Trim(testsupport::Cella(l, i, colonna));
        Esegui("close frmValoriCredibili\n");
        return r;
    }

    // A formation's delay as its definition reads it: the draws wheel w drew after the last one
    // holding `sorte` of the numbers, up to draw d, and whether one did (else all its draws).
    std::pair<bool, std::int32_t> RitardoFormazione(int w, std::int32_t d, const std::vector<int>& numeri, int sorte) const {
        std::int32_t k = 0;
        for (std::int32_t e = d; e >= 1; --e) {
            const common::RecordEstrazione& r = archivio[static_cast<std::size_t>(e - 1)];
            if (!common::RuotaEstratta(r, w)) continue;
            int h = 0;
            for (const std::uint8_t x : r.Ruote[w - 1]) h += static_cast<int>(std::count(numeri.begin(), numeri.end(), x));
            if (h >= sorte) return {true, k};
            ++k;
        }
        return {false, k};
    }

    // A formation's numbers from its text, "12.34", "11.12.13", "1-46" or "1  2  3".
    static std::vector<int> Numeri(std::string testo) {
        for (char& c : testo)
            if (c < '0' || c > '9') c = ' ';
        std::vector<int> n;
        std::istringstream in(testo);
        for (int x; in >> x;) n.push_back(x);
        return n;
    }

    // Over several wheels: the draws where one of them drew after the last one holding `sorte`
    // of the numbers on one of them, up to draw d, and whether one did.
    std::pair<bool, std::int32_t> RitardoFormazione(const std::vector<int>& ruote, std::int32_t d, const std::vector<int>& numeri,
                                                    int sorte) const {
        std::int32_t k = 0;
        for (std::int32_t e = d; e >= 1; --e) {
            const common::RecordEstrazione& r = archivio[static_cast<std::size_t>(e - 1)];
            bool estratta = false;
            for (const int w : ruote) {
                if (!common::RuotaEstratta(r, w)) continue;
                estratta = true;
                int h = 0;
                for (const std::uint8_t x : r.Ruote[w - 1]) h += static_cast<int>(std::count(numeri.begin(), numeri.end(), x));
                if (h >= sorte) return {true, k};
            }
            k += estratta;
        }
        return {false, k};
    }

    // Ritardo/Frequenza formazioni personali on a formation of the nine decine 1-10 .. 81-90 by
    // ambo: each element's numbers ("Serie") and its delay in the column of a wheel ("BA" .. "NZ",
    // "Tutte").
    RitardiFormazioni DaFormazioniPersonali(const std::string& colonna, std::int32_t d) {
        std::string file;
        for (int g = 0; g < 9; ++g) {
            std::vector<int> decina;
            for (int n = 10 * g + 1; n <= 10 * g + 10; ++n) decina.push_back(n);
            file += prova::RecordFormazione("Decine", W(g + 1), decina);
        }
        std::filesystem::create_directories(dir / "Datiutente");
        testsupport::WriteFile(dir / "Datiutente/FormazioniPersonali.ind", file);
        Esegui("open frmFormazioniParticolariRitFre\nclick frmFormazioniParticolariRitFre.ListViewFormazioni 1\n"
               "set frmFormazioniParticolariRitFre.cboSorte Ambi\nset frmFormazioniParticolariRitFre.cboTipoRicerca \"Ritardo attuale\"\n"
               "set frmFormazioniParticolariRitFre.DTPickerDa " + Data(1) + "\nset frmFormazioniParticolariRitFre.DTPickerA " + Data(d) +
               "\nclick frmFormazioniParticolariRitFre.cmdCalcola\n");
        const ui::ListView& l = ui::form<common::frmFormazioniParticolariRitFre>().ListView1;
        RitardiFormazioni r;
        for (int i = 1; i <= l.Count(); ++i) r.emplace_back(l.CellText(i, 0), vb::Trim(testsupport::Cella(l, i, colonna)));
        Esegui("close frmFormazioniParticolariRitFre\n");
        return r;
    }

    // Formazioni in ritardo per ambo or per terno on one wheel: the groups listed as their numbers
    // (the pairs of the vertibili and the like are left out).
    template <class Finestra>
    RitardiFormazioni DaPrevisioneFormazioni(const std::string& nome, int w, std::int32_t d) {
        // The ambi families come from the installed ambi table.
        if (!std::filesystem::exists(dir / "Dati/Datiambi.dat")) {
            std::filesystem::create_directories(dir / "Dati");
            testsupport::WriteFile(dir / "Dati/Datiambi.dat", demo::MakeAmbiTable());
        }
        std::string s = "open " + nome + "\n";
        s += Caselle(nome, {w});
        Esegui(s + "set " + nome + ".DTPickerA " + Data(d) + "\nclick " + nome + ".cmdCalcola\n");
        const ui::ListView& l = ui::form<Finestra>().ListView1;
        RitardiFormazioni r;
        for (int i = 1; i <= l.Count(); ++i)
            if (const std::string numeri = testsupport::Cella(l, i, "Numeri"); numeri.find_first_of(",-.") == std::string::npos)
                r.emplace_back(numeri, vb::Trim(testsupport::Cella(l, i, "Ritardo")));
        Esegui("close " + nome + "\n");
        return r;
    }

    // A formation's delay by ambetto: the least delay by ambo over the wheel's draws of its
    // ambetti, each two of its numbers taken as one with a neighbour of the other (90 and 1
    // neighbours; a neighbour that is one of its numbers left out).
    std::int32_t RitardoAmbetto(int w, std::int32_t d, const std::vector<int>& numeri) const {
        const auto vicino = [](int n) { return n < 1 ? n + 90 : n > 90 ? n - 90 : n; };
        std::int32_t r = std::numeric_limits<std::int32_t>::max();
        for (std::size_t i = 0; i < numeri.size(); ++i)
            for (std::size_t j = i + 1; j < numeri.size(); ++j) {
                const int a = numeri[i], b = numeri[j];
                for (const auto& [x, y] : {std::pair{a, vicino(b - 1)}, {a, vicino(b + 1)}, {b, vicino(a - 1)}, {b, vicino(a + 1)}})
                    if (std::find(numeri.begin(), numeri.end(), y) == numeri.end())
                        r = std::min(r, RitardoFormazione(w, d, {x, y}, 2).second);
            }
        return r;
    }

    // Scopri il maggior ritardo per ambo, on the natural decine: the rows of the wheel.
    RitardiFormazioni DaWizard(int w, std::int32_t d) {
        Esegui("open frmWizard\nset frmWizard.cboFormazione \"le decine intere\"\nset frmWizard.DTPickerA " + Data(d) +
               "\nclick frmWizard.cmdElabora\n");
        const ui::ListView& l = ui::form<stats::frmWizard>().ListView1;
        RitardiFormazioni r;
        for (int i = 1; i <= l.Count(); ++i)
            if (vb::Trim(testsupport::Cella(l, i, "Ruote")) == common::SigleRuoteLotto[static_cast<std::size_t>(w)])
                r.emplace_back(testsupport::Cella(l, i, "Numeri"), vb::Trim(testsupport::Cella(l, i, "Ritardo")));
        Esegui("close frmWizard\n");
        return r;
    }

    // Metodo Quarnel on a formations file of the 45 ambi of 1 to 10, its delays loaded.
    RitardiFormazioni DaQuarnel(int w, std::int32_t d) {
        std::string file = "Formazioni di prova\r\nTITOLO,Ambi,AMB,2\r\nTITOLO\\\r\n<AMB>\r\n[Decina]\r\n";
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b) file += W(a) + "-" + W(b) + "\r\n";
        std::filesystem::create_directories(dir / "Formule");
        testsupport::WriteFile(dir / "Formule/FormazioniQuarnelNew.txt", file + "FINE\r\n");
        Esegui("open frmQuarnel\nset frmQuarnel.chkRuota(" + W(w) + ") 1\nset frmQuarnel.DTPickerA " + Data(d) +
               "\nclick frmQuarnel.cmdCaricaRitardi\n");
        const ui::ListView& l = ui::form<forecast::frmQuarnel>().ListView;
        RitardiFormazioni r;
        for (int i = 1; i <= l.Count(); ++i)
            if (vb::Trim(testsupport::Cella(l, i, "Elem.")) == "2")
                r.emplace_back(testsupport::Cella(l, i, "Formazione numerica"), vb::Trim(testsupport::Cella(l, i, "Ritardo")));
        Esegui("close frmQuarnel\n");
        return r;
    }

    // The ambi or terni windows over a whole formation, its delays list.
    RitardiFormazioni DaFormazioni(const std::string& nome, int w, std::int32_t d, const std::string& formazione) {
        std::string s = "open " + nome + "\n";
        s += Caselle(nome, {w});
        Esegui(s + formazione + "set " + nome + ".DTPickerDa " + Data(1) + "\nset " + nome + ".DTPickerA " + Data(d) + "\nset " +
               nome + ".DTPickerARit " + Data(d) + "\nset " + nome + ".cboNumeroRisultati \"50 Risultati\"\nclick " + nome +
               ".cmdCalcola(0)\n");
        const ui::ListView& l = nome == "frmAmbi" ? ui::form<stats::frmAmbi>().ListView[0] : ui::form<stats::frmTerni>().ListView[0];
        RitardiFormazioni r;
        for (int i = 1; i <= l.Count(); ++i) r.emplace_back(l.CellText(i, 0), vb::Trim(testsupport::Cella(l, i, "Ritardo")));
        Esegui("close " + nome + "\n");
        return r;
    }

    // Formazioni classiche, the natural decine by ambo at their current delay: the wheel's column.
    RitardiFormazioni DaFormazioniClassiche(int w, std::int32_t d) {
        Esegui("open frmFormazioniClassiche\nset frmFormazioniClassiche.optOrdine(1) 1\nset frmFormazioniClassiche.cboSorte Ambi\n"
               "set frmFormazioniClassiche.cboTipoRicerca \"Ritardo attuale\"\nset frmFormazioniClassiche.DTPickerDa " + Data(1) +
               "\nset frmFormazioniClassiche.DTPickerA " + Data(d) + "\nclick frmFormazioniClassiche.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmFormazioniClassiche>().ListView1;
        RitardiFormazioni r;
        for (int i = 1; i <= l.Count(); ++i)
            r.emplace_back(testsupport::Cella(l, i, "Serie"),
                           vb::Trim(testsupport::Cella(l, i, std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]))));
        Esegui("close frmFormazioniClassiche\n");
        return r;
    }

    // --- Windows over two or three wheels at once, where a draw counts where one of them drew.

    // Nazionale begins later still, at draw 201, as it began in 2005.
    static constexpr std::int32_t InizioNazionale = 201;
    void NazionaleInizia() {
        for (std::int32_t d = 1; d < InizioNazionale; ++d)
            std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[10], 5, 0);
        Lotto(archivio);
    }

    static bool Estratta(const common::RecordEstrazione& r, int w) { return r.Ruote[w - 1][0] != 0; }
    static std::vector<std::string> Pezzi(const std::string& testo, char separatore) {
        std::vector<std::string> v;
        std::istringstream in(testo);
        for (std::string pezzo; std::getline(in, pezzo, separatore);) v.push_back(pezzo);
        return v;
    }
    const common::RecordEstrazione& Estrazione(std::int32_t d) const { return archivio[static_cast<std::size_t>(d - 1)]; }
    std::int32_t IndiceDi(const std::string& data) const {
        for (std::int32_t d = 1; d <= static_cast<std::int32_t>(archivio.size()); ++d)
            if (Data(d) == data) return d;
        ADD_FAILURE() << "no draw on " << data;
        return 1;
    }

    // Tris per tre, one number on two or three wheels (types 3 and 4) for all 90 numbers, from
    // the latest first draw of the wheels (the window refuses an earlier start) up to draw d.
    Ritardi DaTrisPerTre(const std::vector<int>& ruote, std::int32_t inizio, std::int32_t d) {
        Esegui("open frmStatistica3per1\n" + Caselle("frmStatistica3per1", ruote) +
               "click frmStatistica3per1.cmdSeleziona\nset frmStatistica3per1.cboTipoElaborazione #" +
               W(static_cast<int>(ruote.size()) + 1) +
               "\nset frmStatistica3per1.txtRisultati 90\nset frmStatistica3per1.optPeriodo(3) 1\n"
               "set frmStatistica3per1.DTPickerDa " + Data(inizio) + "\nset frmStatistica3per1.DTPickerA " + Data(d) +
               "\nclick frmStatistica3per1.cmdCalcola\n");
        const ui::ListView& l = ui::form<forecast::named::frmStatistica3per1>().ListViewAmbate;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[std::stoi(testsupport::Cella(l, i, "  Numero/i"))] = vb::Trim(testsupport::Cella(l, i, "Ritardo att."));
        return r;
    }

    // Tipologie di ritardo, one number on three wheels (boxes ticked: the wheels, or 0 for
    // "Tutte"), from draw da to a: the "Storico" lines in their order, as number, wheels,
    // longest delay and its date.
    struct Storico {
        int numero;
        std::vector<int> ruote;
        std::int32_t valore;
        std::string data;
    };
    std::vector<Storico> DaTipologieStorico(const std::vector<int>& caselle, std::int32_t da, std::int32_t a) {
        Esegui("open frmAmbataRitardi\nclick frmAmbataRitardi.cmdCancellaElenco\n" + Caselle("frmAmbataRitardi", caselle) +
               "set frmAmbataRitardi.DTPickerDa " + Data(da) + "\nset frmAmbataRitardi.DTPickerA " + Data(a) +
               "\nset frmAmbataRitardi.cboRisultati 50\nset frmAmbataRitardi.optElaborazione(2) 1\n"
               "click frmAmbataRitardi.cmdCalcola\n");
        const std::regex riga(R"(^ +(\d+) su ([A-Z]{2}(?:-[A-Z]{2})+) rit\. +(\d+) il (\d\d/\d\d/\d{4})$)");
        std::vector<Storico> v;
        for (const std::string& l : ui::form<forecast::frmAmbataRitardi>().Elenco.Righe())
            if (std::smatch m; std::regex_match(l, m, riga)) {
                Storico x{std::stoi(m[1]), {}, std::stoi(m[3]), m[4]};
                for (const std::string& sigla : Pezzi(m[2].str(), '-'))
                    for (int w = 1; w <= 11; ++w)
                        if (common::SigleRuoteLotto[static_cast<std::size_t>(w)] == sigla) x.ruote.push_back(w);
                v.push_back(x);
            }
        return v;
    }
    // The longest run of counted draws (a draw counts where one of the wheels drew) that an
    // outing of n on the wheels ended, from draw da to a, and the draw that ended it.
    std::pair<std::int32_t, std::int32_t> StoricoAtteso(const std::vector<int>& ruote, int n, std::int32_t da, std::int32_t a) const {
        std::int32_t corsa = 0, massimo = 0, dove = 0;
        for (std::int32_t d = da; d <= a; ++d) {
            const auto& r = Estrazione(d);
            if (std::none_of(ruote.begin(), ruote.end(), [&](int w) { return Estratta(r, w); })) continue;
            const bool esce = std::any_of(ruote.begin(), ruote.end(),
                                          [&](int w) { return std::count(r.Ruote[w - 1], r.Ruote[w - 1] + 5, n) > 0; });
            if (!esce) {
                ++corsa;
                continue;
            }
            if (corsa > massimo) std::tie(massimo, dove) = std::pair{corsa, d};
            corsa = 0;
        }
        return {massimo, dove};
    }

    // Ricerca storica terzine per ambo, "Ritardo totale" over one group of two or three wheels
    // from draw da to a, with a minimum total: the rows' column of the current totals, and the
    // group's row (its best total's triple, text and date).
    struct Terzine {
        std::vector<std::string> attuali;
        std::string terzina, migliore, al;
    };
    Terzine DaTerzine(const std::vector<int>& ruote, std::int32_t da, std::int32_t a, std::int32_t minimo) {
        Esegui("open frmTerzineAmbo\n" + Caselle("frmTerzineAmbo", ruote) +
               "set frmTerzineAmbo.cboAnalisi \"Ritardo totale\"\nset frmTerzineAmbo.cboContemporanee #" +
               W(static_cast<int>(ruote.size()) - 1) + "\nset frmTerzineAmbo.DTPickerDa " + Data(da) +
               "\nset frmTerzineAmbo.DTPickerA " + Data(a) + "\nset frmTerzineAmbo.chkSommaMinima 1\n"
               "set frmTerzineAmbo.txtSommaMinima " + std::to_string(minimo) + "\nclick frmTerzineAmbo.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmTerzineAmbo>().ListView;
        Terzine t;
        for (int i = 1; i <= l.Count(); ++i) {
            t.attuali.push_back(l.CellText(i, 5));
            if (vb::Trim(l.CellText(i, 0)).empty()) continue;
            t.terzina = l.CellText(i, 0);
            t.migliore = l.CellText(i, 1);
            t.al = l.CellText(i, 4);
        }
        return t;
    }
    // A triple's total over the wheels at draw a, as the list writes it: each wheel's share is
    // the draws that wheel drew from da on since the triple's last ambo there, with the ambi it
    // won there.
    std::string TotaleAtteso(const std::vector<int>& ruote, const std::array<int, 3>& t, std::int32_t da, std::int32_t a) const {
        std::int32_t totale = 0, frequenze = 0;
        std::string dettaglio;
        for (const int w : ruote) {
            std::int32_t ritardo = 0, frequenza = 0;
            for (std::int32_t d = da; d <= a; ++d) {
                const auto& r = Estrazione(d);
                if (!Estratta(r, w)) continue;
                const auto dentro = std::count_if(t.begin(), t.end(), [&](int n) { return std::count(r.Ruote[w - 1], r.Ruote[w - 1] + 5, n) > 0; });
                if (dentro >= 2) {
                    ritardo = 0;
                    ++frequenza;
                } else {
                    ++ritardo;
                }
            }
            totale += ritardo;
            frequenze += frequenza;
            dettaglio += (dettaglio.empty() ? "" : " + ") + std::to_string(ritardo) + "-" + std::to_string(frequenza);
        }
        return vb::ADestra(totale, 5) + "-" + std::to_string(frequenze) + " (" + dettaglio + ")";
    }
    static std::array<int, 3> NumeriTerzina(const std::string& testo) {
        const std::vector<std::string> p = Pezzi(vb::Trim(testo), '.');
        return {std::stoi(p.at(0)), std::stoi(p.at(1)), std::stoi(p.at(2))};
    }

    // Spazi determinati over all five positions: the RC of the space the wheel holds.
    Ritardi DaSpazi(int w, std::int32_t d, const std::vector<int>&) {
        Esegui("open frmSpaziDeterminati\nset frmSpaziDeterminati.chkPosDet 0\nset frmSpaziDeterminati.DTPickerA " + Data(d) +
               "\nclick frmSpaziDeterminati.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmSpaziDeterminati>().ListView1;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            for (int s = 1; s <= 10; ++s) {
                const int rc = testsupport::Colonna(l, "RC", s);
                if (vb::Trim(l.CellText(i, rc - 1)) == common::SigleRuoteLotto[static_cast<std::size_t>(w)])
                    r[std::stoi(l.CellText(i, 0))] = vb::Trim(l.CellText(i, rc));
            }
        return r;
    }


    // Ritardi multilivello over the wheels: the list of level 1.
    Ritardi DaRitMulti(const std::vector<int>& ruote, std::int32_t d) {
        Esegui("open frmRitMulti\n" + Caselle("frmRitMulti", ruote) + "set frmRitMulti.chkPosDet 0\nset frmRitMulti.cboLivello(0) \" 1\"\n"
               "set frmRitMulti.DTPickerA " + Data(d) + "\nclick frmRitMulti.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmRitMulti>().ListView[0];
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(l.CellText(i, 0)))] = vb::Trim(testsupport::Cella(l, i, "Rit."));
        return r;
    }

    // Ritardi in posizione determinata over the wheels: the list of position p.
    Ritardi DaRitPosDet(const std::vector<int>& ruote, std::int32_t d, int p) {
        Esegui("open frmRitPosDet\n" + Caselle("frmRitPosDet", ruote) + "set frmRitPosDet.DTPickerA " + Data(d) +
               "\nclick frmRitPosDet.cmdCalcola\n");
        const ui::ListView& l = ui::form<stats::frmRitPosDet>().ListView[p - 1];
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            r[static_cast<int>(vb::Val(l.CellText(i, 0)))] = vb::Trim(testsupport::Cella(l, i, "Rit."));
        return r;
    }

    // Ritardi multilivello 1-2-3 on single numbers, with the wheels and the wheel mode given:
    // the level 1 list (list 0) alone, or the level 1 rows of the Top 20; in the wheel modes
    // the three most delayed numbers of each wheel set. Each row keyed by its wheel (0 for a
    // pair or the pooled wheels) times 100 plus its number.
    Ritardi DaRitMulti3(const std::vector<int>& ruote, const std::string& modo, std::int32_t d, bool top20) {
        std::string s = "open frmRitMulti3\n" + Caselle("frmRitMulti3", ruote) + "set frmRitMulti3.cboRuoteDaElaborare \"" + modo +
                        "\"\nset frmRitMulti3.cboQuanti \"1 Numero\"\nset frmRitMulti3.chkTop10 " + (top20 ? "1" : "0") + "\n";
        for (int i = 1; i <= 9 && !top20; ++i) s += "set frmRitMulti3.chkListaAttiva(" + W(i) + ") 0\n";
        Esegui(s + "set frmRitMulti3.DTPickerA " + Data(d) + "\nclick frmRitMulti3.cmdCalcola\n");
        auto ruota = [](const std::string& sigla) {
            const auto& sigle = common::SigleRuoteLotto;
            const auto i = std::find(sigle.begin() + 1, sigle.end(), vb::Trim(sigla));
            return i == sigle.end() ? 0 : static_cast<int>(i - sigle.begin());
        };
        const ui::ListView& l =
            top20 ? ui::form<stats::frmRitMulti3Top10>().ListViewTop : ui::form<stats::frmRitMulti3>().ListView[0];
        const int numero = top20 ? testsupport::Colonna(l, "N.") : 0;
        Ritardi r;
        for (int i = 1; i <= l.Count(); ++i)
            if (!top20 || vb::Val(l.CellText(i, 0)) == 1)
                r[ruota(testsupport::Cella(l, i, "Ruote")) * 100 + static_cast<int>(vb::Val(l.CellText(i, numero)))] =
                    vb::Trim(testsupport::Cella(l, i, "Rit."));
        if (top20) Esegui("close frmRitMulti3Top10\n");
        Esegui("close frmRitMulti3\n");
        return r;
    }

    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(RitardiConBuchi, EveryWindowShowsTheDelaysWindowsDelay) {
    struct Finestra {
        const char* nome;
        std::int32_t prima; // the first draw the window calculates at
        int posizione;      // the position whose delays it shows, 0 for the wheel's
        std::function<Ritardi(int, std::int32_t, const std::vector<int>&)> ritardi;
        // 0 when it lists every number; else it lists only some (its most delayed, its leaders):
        // those it lists are compared, at least this many
        std::size_t primi = 0;
    };
    const std::vector<Finestra> finestre{
        {"frmVantesi3", 1, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaVantesi3(w, d, n); }},
        {"frmStatistica3per1", 1, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaTrisPerTre(w, d, n); }},
        // Twenty cycles of 18 draws at least.
        {"frmMetodoRiFre", 360, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaRiFre(w, d, n); }},
        // Every number out before the draw, or the window refuses.
        {"frmRitardiCaselle", 300, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaRitardiCaselle(w, d, n); }},
        {"frmRitPosDet 1", 1, 1, [this](int w, std::int32_t d, const std::vector<int>&) { return DaRitPosDet(w, d, 1); }},
        {"frmRitPosDet 4", 1, 4, [this](int w, std::int32_t d, const std::vector<int>&) { return DaRitPosDet(w, d, 4); }},
        {"frmAmbataFasce", 1, 0, [this](int w, std::int32_t d, const std::vector<int>&) {
             return DaListaAmbata<forecast::frmAmbataFasce>("frmAmbataFasce", w, d, "N.", "Rit.");
         }},
        // Its cycles of 18 draws reach back before the draw.
        {"frmPrevisioneAmbate", 400, 0, [this](int w, std::int32_t d, const std::vector<int>&) {
             return DaListaAmbata<forecast::frmPrevisioneAmbate>("frmPrevisioneAmbate", w, d, "Numero", "Ritardo");
         }, 10},
        {"frmRitPosizione Tutte", 1, 0, [this](int w, std::int32_t d, const std::vector<int>&) { return DaRitPosizione(w, d, true); }, 1},
        // Its ranking starts from the delays before a stretch that meets every number.
        {"frmRitPosizione", 300, 0, [this](int w, std::int32_t d, const std::vector<int>&) { return DaRitPosizione(w, d, false); }, 1},
        {"frmScompensati", 1, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaScompensati(w, d, n); }},
        {"frmAmbataSortiECicli", 300, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaCicli(w, d, n); }, 10},
        {"frmAmbataRitardi", 1, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaTipologie(w, d, n); }, 10},
        // Its table is built over the 300 draws before the draw.
        {"frmSpaziDeterminati", 301, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaSpazi(w, d, n); }},
        // The table asks for 500 draws.
        {"frmAmbataTabellone", 500, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaTabellone(w, d, n); }},
        // A number never out reads less the draws, not 17 less them: from a draw where every
        // number came out.
        {"frmScompensatiRaz", 126, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaScompensatiRaz(w, d, n); }},
        // A number not out in its look-back reads -1: from a draw where every number came out.
        {"frmRiepilogoPR", 126, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaRiepilogoPR(w, d, n); }},
        {"frmRicapitoloTabulati", 126, 0, [this](int w, std::int32_t d, const std::vector<int>& n) {
             return DaRicapitoloTabulati(w, d, n);
         }},
        // Its spies need a few outings before the draw.
        {"frmFernoVask", 126, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaFernoVask(w, d, n); }, 1},
        // Its levels need a long stretch of draws before the end.
        {"frmRitardoSincrono", 400, 0, [this](int w, std::int32_t d, const std::vector<int>& n) { return DaRitardoSincrono(w, d, n); }, 5},
        // No ranking before the wheel has waited more than 50 draws for a number.
        {"frmAmbataRitardi posizione", 126, 0, [this](int w, std::int32_t d, const std::vector<int>& n) {
             return DaTipologiePosizione(w, d, n);
         }, 10},
        // A number its scan never met on the wheel reads 0: from a draw where every number has
        // come out on it.
        {"frmValoriCredibili", 126, 0, [this](int w, std::int32_t d, const std::vector<int>&) {
             return DaValoriCredibili(std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]), d);
         }},
    };
    struct Caso {
        int ruota;
        std::int32_t estrazione;
    };
    // The last draw, which Bari did not draw; draws just past holes; draws of a wheel's first
    // stretch, where Napoli had drawn only a few times.
    const Caso casi[]{{1, 800}, {1, 799}, {1, 126}, {1, 400}, {6, 45}, {6, 800}, {1, 1}};
    for (const Caso& c : casi) {
        std::map<int, Ritardi> attesi; // by position
        for (const Finestra& f : finestre) {
            if (c.estrazione < f.prima) continue;
            if (!attesi.count(f.posizione)) attesi[f.posizione] = DaRitardi(c.ruota, c.estrazione, f.posizione);
            const Ritardi& atteso = attesi.at(f.posizione);
            // The ten most delayed numbers, where holes weigh most, and a few of every sort.
            std::vector<int> numeri;
            for (const auto& [n, r] : atteso) numeri.push_back(n);
            std::stable_sort(numeri.begin(), numeri.end(),
                             [&](int a, int b) { return std::stoi(atteso.at(a)) > std::stoi(atteso.at(b)); });
            const std::vector<std::vector<int>> gruppi{{numeri.begin(), numeri.begin() + 10},
                                                       {numeri.begin() + 40, numeri.begin() + 50},
                                                       {numeri.end() - 10, numeri.end()}};
            SCOPED_TRACE(std::string(f.nome) + " wheel " + W(c.ruota) + " at draw " + std::to_string(c.estrazione));
            if (f.primi) {
                const Ritardi mostrati = f.ritardi(c.ruota, c.estrazione, gruppi.front());
                EXPECT_GE(mostrati.size(), f.primi);
                for (const auto& [n, r] : mostrati) EXPECT_EQ(r, atteso.at(n)) << n;
                continue;
            }
            for (const auto& gruppo : gruppi) {
                const Ritardi mostrati = f.ritardi(c.ruota, c.estrazione, gruppo);
                for (const int n : gruppo) EXPECT_EQ(mostrati.count(n) ? mostrati.at(n) : "(none)", atteso.at(n)) << n;
            }
        }
    }
}

// Over several wheels a draw counts where one of them drew: Bari with Napoli, which began
// late, and Bari's holes.
TEST_F(RitardiConBuchi, OverTwoWheelsADrawCountsWhereOneOfThemDrew) {
    for (const std::int32_t d : {30, 45, 126, 800}) {
        SCOPED_TRACE(d);
        const Ritardi attesi = DaRitardi(std::vector<int>{1, 6}, d, 0);
        const Ritardi mostrati = DaTipologie(std::vector<int>{1, 6}, d);
        EXPECT_GE(mostrati.size(), 10u);
        for (const auto& [n, r] : mostrati) EXPECT_EQ(r, attesi.at(n)) << n;
    }
}

// The ambi and terni windows: each formation listed has the delay its definition gives over
// the draws the wheel drew, or the window's word for one never out.
TEST_F(RitardiConBuchi, FormationWindowsCountTheDrawsTheWheelDrew) {
    struct Finestra {
        const char* nome;
        int sorte;
        std::function<RitardiFormazioni(int, std::int32_t)> ritardi;
        const char* mai; // what it shows for a formation never out; none: the draws the wheel drew
    };
    const Finestra finestre[]{
        // The 45 ambi of a decina, out and never out.
        {"frmAmbi", 2, [this](int w, std::int32_t d) {
             return DaFormazioni("frmAmbi", w, d, "click frmAmbi.cmdFormazione(1)\nclick frmAmbi.cmdNumero(1)\n");
         }, "vergine"},
        // The terni of a decina out last, in reverse order: those that came out.
        {"frmTerni", 3, [this](int w, std::int32_t d) {
             return DaFormazioni("frmTerni", w, d,
                                 "click frmTerni.cmdFormazione(1)\nclick frmTerni.cmdNumero(1)\nset frmTerni.chkInverso 1\n");
         }, "mai usc."},
        {"frmQuarnel", 2, [this](int w, std::int32_t d) { return DaQuarnel(w, d); }, nullptr},
        {"frmPrevisioneAmbi", 2, [this](int w, std::int32_t d) {
             return DaPrevisioneFormazioni<forecast::frmPrevisioneAmbi>("frmPrevisioneAmbi", w, d);
         }, nullptr},
        {"frmPrevisioneTerni", 3, [this](int w, std::int32_t d) {
             return DaPrevisioneFormazioni<forecast::frmPrevisioneTerni>("frmPrevisioneTerni", w, d);
         }, nullptr},
        // The natural decine by ambo, the wheel's column.
        {"frmFormazioniClassiche", 2, [this](int w, std::int32_t d) { return DaFormazioniClassiche(w, d); }, nullptr},
    };
    const std::pair<int, std::int32_t> casi[]{{1, 800}, {1, 799}, {1, 126}, {1, 400}, {6, 45}, {6, 800}};
    for (const Finestra& f : finestre)
        for (const auto& [w, d] : casi) {
            SCOPED_TRACE(std::string(f.nome) + " wheel " + W(w) + " at draw " + std::to_string(d));
            const RitardiFormazioni mostrati = f.ritardi(w, d);
            int uscite = 0;
            for (const auto& [formazione, ritardo] : mostrati) {
                const auto [uscita, atteso] = RitardoFormazione(w, d, Numeri(formazione), f.sorte);
                EXPECT_EQ(ritardo, uscita || !f.mai ? std::to_string(atteso) : std::string(f.mai)) << formazione;
                uscite += uscita;
            }
            if (d >= 126) EXPECT_GE(uscite, 1) << "some formations listed came out";
        }
}

// Consulta estrazioni, "Ritardi alla sortita": each number of the draw shown reads the delay
// it had on its wheel at the draw before, as the delays window gives it there; a wheel that
// did not draw that day shows no number's delay.
TEST_F(RitardiConBuchi, BrowserDelaysAtTheOutingAreTheDelaysWindowsAtTheDrawBefore) {
    archive::RegisterArchiveWindows();
    for (const std::int32_t d : {800, 799, 126, 122, 151, 401, 45, 41, 2}) {
        Esegui("open frmConsultaEstrazioni\nset frmConsultaEstrazioni.DTPicker1 " + Data(d) +
               "\nclick frmConsultaEstrazioni.cmdConferma\nset frmConsultaEstrazioni.optTipoVis(1) 1\n");
        const auto& f = static_cast<const archive::frmConsultaEstrazioni&>(*ui::app().FindLoaded("frmConsultaEstrazioni"));
        ASSERT_EQ(f.EstrazioneCorrente, d);
        for (const int w : {1, 6}) {
            SCOPED_TRACE("wheel " + W(w) + " at draw " + std::to_string(d));
            const Ritardi prima = DaRitardi(w, d - 1, 0);
            for (int k = 1; k <= 5; ++k) {
                const int n = archivio[static_cast<std::size_t>(d - 1)].Ruote[w - 1][k - 1];
                EXPECT_EQ(vb::Trim(f.txtEstratto[5 * (w - 1) + k].Text()), n == 0 ? "0" : prima.at(n)) << n;
            }
        }
        Esegui("close frmConsultaEstrazioni\n");
    }
}

// 77 comes out on Bari for the last time in draw 296: at the last draw it has been missing for
// 497 of Bari's draws, 504 of the archive's, past the seven Bari missed near the end.
class RitardiConBuchiLungoRitardo : public RitardiConBuchi {
protected:
    void Ritocca() override {
        const auto senza77 = [](std::uint8_t (&ruota)[5]) {
            for (std::uint8_t& n : ruota)
                if (n == 77)
                    for (std::uint8_t altro = 1;; ++altro)
                        if (std::find(std::begin(ruota), std::end(ruota), altro) == std::end(ruota)) {
                            n = altro;
                            break;
                        }
        };
        senza77(archivio[295].Ruote[0]);
        archivio[295].Ruote[0][0] = 77;
        for (std::size_t i = 296; i < archivio.size(); ++i) senza77(archivio[i].Ruote[0]);
    }
};

// Riepilogo tabulati and its recapitulation look back over 501 draws of the wheel, as the delays
// window counts them.
TEST_F(RitardiConBuchiLungoRitardo, RiepilogoLooksBackOverTheWheelsOwnDraws) {
    for (const std::int32_t d : {800, 799, 790}) {
        SCOPED_TRACE(d);
        const Ritardi attesi = DaRitardi(1, d, 0);
        ASSERT_EQ(attesi.at(77), std::to_string(d == 790 ? 491 : 497));
        for (const Ritardi& mostrati : {DaRiepilogoPR(1, d, {}), DaRicapitoloTabulati(1, d, {})}) {
            EXPECT_EQ(mostrati.at(77), attesi.at(77));
            EXPECT_EQ(mostrati, attesi);
        }
    }
}

// Ricerca numeri over the whole archive and the chart of the last delays: each outing's delay is
// the number's delay at the draw before it, over the wheel's own draws (the first outing's,
// the wheel's draws before it).
TEST_F(RitardiConBuchi, NumberSearchAndChartOutingsShowTheDelayBeforeEach) {
    std::map<std::string, std::int32_t> estrazione; // date -> draw
    for (std::int32_t d = 1; d <= static_cast<std::int32_t>(archivio.size()); ++d) estrazione[Data(d)] = d;
    for (const int w : {1, 6}) {
        // The numbers most delayed at the last draw, whose runs cross Bari's last holes.
        const Ritardi ultimi = DaRitardi(w, 800, 0);
        std::vector<int> numeri;
        for (const auto& [n, r] : ultimi) numeri.push_back(n);
        std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) { return std::stoi(ultimi.at(a)) > std::stoi(ultimi.at(b)); });
        for (const int n : {numeri[0], numeri[1], numeri[45], numeri[89]}) {
            SCOPED_TRACE("wheel " + W(w) + " number " + W(n));
            std::string s = "open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.cmdCancella\n";
            s += Caselle("frmRicercaNumeriAmpia", {w});
            Esegui(s + "click frmRicercaNumeriAmpia.lblTabella(" + W(n - 1) + ")\nset frmRicercaNumeriAmpia.DTPickerDa " + Data(1) +
                   "\nset frmRicercaNumeriAmpia.DTPickerA " + Data(800) + "\nclick frmRicercaNumeriAmpia.cmdCalcola(0)\n");
            const ui::ListView& l = ui::form<stats::frmRicercaNumeriAmpia>().ListView1;
            int righe = 0;
            for (int i = 1; i <= l.Count(); ++i) {
                const auto e = estrazione.find(vb::Trim(testsupport::Cella(l, i, "Data")));
                if (e == estrazione.end()) continue; // the closing statistics
                ++righe;
                EXPECT_EQ(vb::Trim(testsupport::Cella(l, i, "Rit.")), std::to_string(RitardoFormazione(w, e->second - 1, {n}, 1).second))
                    << Data(e->second);
            }
            EXPECT_GE(righe, 3);
            Esegui("close frmRicercaNumeriAmpia\n");

            s = "open frmGrafico\nclick frmGrafico.cmdCancella\n";
            s += Caselle("frmGrafico", {w});
            const std::string elenco = Esegui(s + "set frmGrafico.txtEstratto(1) " + W(n) + "\nset frmGrafico.cboTipoRicerca Ritardi\n"
                                                  "set frmGrafico.txtRitardi 50\nset frmGrafico.DTPickerA " + Data(800) +
                                                  "\nclick frmGrafico.cmdCalcola\ndump frmGrafico.List1\nclose frmGrafico\n");
            const std::regex uscita(R"(^ *\d+ +(\d\d/\d\d/\d{4}) +(\d+) *$)");
            std::istringstream righeGrafico(elenco);
            int punti = 0;
            for (std::string riga; std::getline(righeGrafico, riga);)
                if (std::smatch m; std::regex_match(riga, m, uscita)) {
                    ++punti;
                    const std::int32_t e = estrazione.at(m[1]);
                    EXPECT_EQ(m[2].str(), std::to_string(RitardoFormazione(w, e - 1, {n}, 1).second)) << "chart " << Data(e);
                }
            EXPECT_GE(punti, 3);
        }
    }
}

// Ritardo/Frequenza formazioni personali: each decina's delay by ambo on a wheel counts the
// wheel's draws, and "Tutte" the draws where one of the ten drew.
TEST_F(RitardiConBuchi, PersonalFormationsCountTheDrawsTheirWheelsDrew) {
    std::vector<int> dieci;
    for (int w = 1; w <= 10; ++w) dieci.push_back(w);
    struct Colonna {
        const char* nome;
        std::vector<int> ruote;
    };
    const Colonna colonne[]{{"BA", {1}}, {"NA", {6}}, {"Tutte", dieci}};
    for (const std::int32_t d : {800, 799, 126, 400, 45, 30})
        for (const Colonna& c : colonne) {
            SCOPED_TRACE(std::string(c.nome) + " at draw " + std::to_string(d));
            const auto mostrati = DaFormazioniPersonali(c.nome, d);
            ASSERT_EQ(mostrati.size(), 9u);
            for (const auto& [serie, ritardo] : mostrati) {
                ASSERT_EQ(Numeri(serie).size(), 10u) << serie;
                EXPECT_EQ(ritardo, std::to_string(RitardoFormazione(c.ruote, d, Numeri(serie), 2).second)) << serie;
            }
        }
}

// Ritardo/frequenza degli ambetti: a pair's delay is the least delay, by ambo over the wheel's
// draws, of its ambetti: each number with a neighbour of the other (90 and 1 neighbours).
TEST_F(RitardiConBuchi, AmbettiCountTheDrawsTheWheelDrew) {
    for (const auto& [w, d] : std::vector<std::pair<int, std::int32_t>>{{1, 800}, {1, 799}, {1, 126}, {1, 400}, {6, 45}, {6, 800}}) {
        SCOPED_TRACE("wheel " + W(w) + " at draw " + std::to_string(d));
        std::string s = "open frmRitFreAmbetti\n";
        s += Caselle("frmRitFreAmbetti", {w});
        Esegui(s + "click frmRitFreAmbetti.cmdFormazione(1)\nclick frmRitFreAmbetti.cmdNumero(1)\n"
                   "set frmRitFreAmbetti.cboNumeroRisultati \"50 Risultati\"\nset frmRitFreAmbetti.DTPickerDa " + Data(1) +
               "\nset frmRitFreAmbetti.DTPickerA " + Data(d) + "\nclick frmRitFreAmbetti.cmdCalcola(0)\n");
        const ui::ListView& l = ui::form<stats::frmRitFreAmbetti>().ListView[0];
        ASSERT_GE(l.Count(), 10);
        for (int i = 1; i <= l.Count(); ++i) {
            const std::vector<int> coppia = Numeri(testsupport::Cella(l, i, "Coppia"));
            ASSERT_EQ(coppia.size(), 2u);
            EXPECT_EQ(vb::Trim(testsupport::Cella(l, i, "Ritardo")), std::to_string(RitardoAmbetto(w, d, coppia)))
                << coppia[0] << "." << coppia[1];
        }
        Esegui("close frmRitFreAmbetti\n");
    }
}

// Ritardo/frequenza di terzine <---> sestine per ambetto, the terzine and quartine of a decina
// most delayed: each has the least delay of its ambetti.
TEST_F(RitardiConBuchi, AmbettoFormationsCountTheDrawsTheWheelDrew) {
    for (const char* formazione : {"Terzine per ambetto", "Quartine per ambetto"})
        for (const auto& [w, d] : std::vector<std::pair<int, std::int32_t>>{{1, 800}, {1, 799}, {1, 126}, {6, 45}, {6, 800}}) {
            SCOPED_TRACE(std::string(formazione) + " wheel " + W(w) + " at draw " + std::to_string(d));
            std::string s = "open frmFormazioniAmbetto\n";
            s += Caselle("frmFormazioniAmbetto", {w});
            Esegui(s + "click frmFormazioniAmbetto.cmdFormazione(1)\nclick frmFormazioniAmbetto.cmdNumero(1)\n"
                       "set frmFormazioniAmbetto.cboFormazione \"" + formazione + "\"\nset frmFormazioniAmbetto.DTPickerDa " + Data(1) +
                   "\nset frmFormazioniAmbetto.DTPickerA " + Data(d) + "\nclick frmFormazioniAmbetto.cmdCalcola(0)\n");
            const ui::ListView& l = ui::form<stats::frmFormazioniAmbetto>().ListView;
            ASSERT_GE(l.Count(), 5);
            for (int i = 1; i <= l.Count(); ++i) {
                const std::string testo = l.CellText(i, 0);
                EXPECT_EQ(vb::Trim(testsupport::Cella(l, i, "Ritardo")), std::to_string(RitardoAmbetto(w, d, Numeri(testo)))) << testo;
            }
            Esegui("close frmFormazioniAmbetto\n");
        }
}

// Valori oggettivi over all wheels: a draw counts where one of the wheels drew, so a number
// out on Bari's last draw is not "out" in the draws Bari missed after it. Nazionale draws
// every draw here, as one of the ten does: the delay over the eleven is the smaller of the
// ten's ("Tutte") and Nazionale's.
TEST_F(RitardiConBuchi, ValoriCredibiliOverAllWheelsCountsADrawWhereOneOfThemDrew) {
    for (const std::int32_t d : {1, 2, 45, 120, 126, 151, 781, 782, 799, 800}) {
        SCOPED_TRACE(d);
        const Ritardi dieci = DaRitardi(std::vector<int>{0}, d, 0);
        const Ritardi nazionale = DaRitardi(11, d, 0);
        const Ritardi mostrati = DaValoriCredibili("TUTTE", d);
        ASSERT_EQ(mostrati.size(), 90u);
        for (const auto& [n, r] : mostrati)
            EXPECT_EQ(std::stoi(r), std::min(std::stoi(dieci.at(n)), std::stoi(nazionale.at(n)))) << n;
    }
}

// Ammortizzatori del ritardo reads 3965 draws before its first: a longer archive, Bari
// missing a run and single draws near the end and the last one, Napoli one draw.
class RitardiConBuchiLunghi : public RitardiConBuchi {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(4100, "02/01/1960", 113);
        for (const std::int32_t d : {3990, 4050, 4051, 4052, 4090, 4099, 4100})
            std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[0], 5, 0);
        std::fill_n(archivio[4095 - 1].Ruote[5], 5, 0);
        Lotto(archivio);
        finestreprova::RegistraFinestre();
        stats::RegisterStatsWindows();
    }
};

// Windows that read 2000 draws before the draw asked, on the ten most delayed numbers and ten
// of each sort: Ritardi consecutivi, whose "Rit. att." is each number's current delay, and
// Equilibrio instabile, whose "R. cro" is the current delay of each member of the pairs it lists.
TEST_F(RitardiConBuchiLunghi, WindowsReadingTwoThousandDrawsShowTheDelaysWindowsDelay) {
    for (const int w : {1, 6})
        for (const std::int32_t d : {4100, 4099, 4053, 4070, 4096}) {
            SCOPED_TRACE("wheel " + W(w) + " at draw " + std::to_string(d));
            const Ritardi atteso = DaRitardi(w, d, 0);
            std::vector<int> numeri;
            for (const auto& [n, r] : atteso) numeri.push_back(n);
            std::stable_sort(numeri.begin(), numeri.end(),
                             [&](int a, int b) { return std::stoi(atteso.at(a)) > std::stoi(atteso.at(b)); });
            for (const std::vector<int>& gruppo : {std::vector<int>(numeri.begin(), numeri.begin() + 10),
                                                  std::vector<int>(numeri.begin() + 40, numeri.begin() + 50),
                                                  std::vector<int>(numeri.end() - 10, numeri.end())}) {
                const Ritardi mostrati = DaRitardiConsecutivi(w, d, gruppo);
                for (const int n : gruppo) EXPECT_EQ(mostrati.count(n) ? mostrati.at(n) : "(none)", atteso.at(n)) << n;
                const Ritardi coppie = DaEquilibrioInstabile(w, d, gruppo);
                EXPECT_GE(coppie.size(), 2u);
                for (const auto& [n, r] : coppie) EXPECT_EQ(r, atteso.at(n)) << n;
            }
        }
}

// Scopri il maggior ritardo per ambo counts from draw 3966: each of its fifty results, a natural
// decina on one wheel, has the delay of the decina by ambo over the wheel's draws.
TEST_F(RitardiConBuchiLunghi, TheGreatestDelayByAmboCountsTheWheelsDraws) {
    for (const std::int32_t d : {4100, 4099, 4053, 4096}) {
        std::size_t righe = 0;
        for (int w = 1; w <= 10; ++w) {
            SCOPED_TRACE("wheel " + W(w) + " at draw " + std::to_string(d));
            const RitardiFormazioni mostrati = DaWizard(w, d);
            righe += mostrati.size();
            for (const auto& [numeri, ritardo] : mostrati)
                EXPECT_EQ(ritardo, std::to_string(RitardoFormazione(w, d, Numeri(numeri), 2).second)) << numeri;
        }
        EXPECT_EQ(righe, 50u) << d;
    }
}

// Each wheel's row: its leader's delay "Ritardo cronologico" is the wheel's greatest delay in
// the delays window, and the numbers named are the wheel's numbers at that delay.
TEST_F(RitardiConBuchiLunghi, AmmortizzatoriLeadersHaveTheDelaysWindowsDelay) {
    for (const std::int32_t d : {4100, 4099, 4053, 4070, 4096}) {
        Esegui("open frmAmmortizzatoriRitardo\nset frmAmmortizzatoriRitardo.DTPickerA " + Data(d) +
               "\nclick frmAmmortizzatoriRitardo.cmdCalcola\n");
        const ui::ListView& l = ui::form<forecast::frmAmmortizzatoriRitardo>().ListView1;
        ASSERT_EQ(l.Count(), 10) << d;
        for (int i = 1; i <= l.Count(); ++i) {
            const std::string sigla = testsupport::Cella(l, i, "Ruota");
            const auto w = static_cast<int>(std::find(common::SigleRuoteLotto.begin(), common::SigleRuoteLotto.end(), sigla) -
                                            common::SigleRuoteLotto.begin());
            SCOPED_TRACE(sigla + " at draw " + std::to_string(d));
            ASSERT_TRUE(w >= 1 && w <= 10);
            const Ritardi attesi = DaRitardi(w, d, 0);
            int massimo = 0;
            for (const auto& [n, r] : attesi) massimo = std::max(massimo, std::stoi(r));
            EXPECT_EQ(vb::Trim(testsupport::Cella(l, i, "Ritardo cronologico")), std::to_string(massimo));
            std::istringstream numeri(testsupport::Cella(l, i, "   Numero (i)"));
            int quanti = 0;
            for (int n; numeri >> n; ++quanti) EXPECT_EQ(attesi.at(n), std::to_string(massimo)) << n;
            EXPECT_GE(quanti, 1);
        }
    }
}

// Tris per tre with one number on two or three wheels, from the wheels' latest first draw:
// a draw a wheel did not draw is a blank draw where another of them drew, as Statistiche ›
// Ritardi counts it over the same wheels (which takes Nazionale only alone).
TEST_F(RitardiConBuchi, TrisPerTreOverTwoOrThreeWheelsShowsTheDelaysWindowsDelay) {
    struct Caso {
        std::vector<int> ruote;
        std::int32_t estrazione;
    };
    // Just past Bari's run of holes, between its holes near the end and at the last draw.
    const Caso casi[]{{{1, 6}, 126}, {{1, 6}, 800}, {{1, 2, 6}, 786}, {{1, 2, 6}, 800}};
    for (const Caso& c : casi) {
        std::int32_t inizio = 1;
        for (const int w : c.ruote) inizio = std::max(inizio, PrimaDellaRuota(w));
        SCOPED_TRACE(W(static_cast<int>(c.ruote.size())) + " wheels at draw " + std::to_string(c.estrazione));
        const Ritardi attesi = DaRitardi(c.ruote, c.estrazione, 0);
        const Ritardi mostrati = DaTrisPerTre(c.ruote, inizio, c.estrazione);
        EXPECT_EQ(mostrati.size(), 90u);
        for (const auto& [n, r] : mostrati) EXPECT_EQ(r, attesi.at(n)) << n;
    }
}

// Tipologie di ritardo, one number on three wheels: the "Storico" of every triple counts the
// draws where one of its wheels drew, from the start of the period, a wheel that began later
// among them: it heads with the longest of all, and each line is its triple's.
TEST_F(RitardiConBuchi, TipologieTriplesHistoryCountsTheDrawsOneOfTheWheelsDrew) {
    NazionaleInizia();
    struct Caso {
        std::vector<int> caselle; // 0: "Tutte"
        std::int32_t da, a;
    };
    // Over the ten wheels while Napoli had not begun; Bari, Napoli and Nazionale across
    // Nazionale's start and Bari's holes.
    const Caso casi[]{{{0}, 1, 60}, {{1, 6, 11}, 101, 400}};
    for (const Caso& c : casi) {
        SCOPED_TRACE("from draw " + std::to_string(c.da) + " to " + std::to_string(c.a));
        const std::vector<Storico> righe = DaTipologieStorico(c.caselle, c.da, c.a);
        ASSERT_EQ(righe.size(), 50u);
        std::vector<std::vector<int>> gruppi;
        if (c.caselle == std::vector<int>{0}) {
            for (int x = 1; x <= 10; ++x)
                for (int y = x + 1; y <= 10; ++y)
                    for (int z = y + 1; z <= 10; ++z) gruppi.push_back({x, y, z});
        } else {
            gruppi.push_back(c.caselle);
        }
        std::vector<std::int32_t> valori;
        for (const auto& g : gruppi)
            for (int n = 1; n <= 90; ++n) valori.push_back(StoricoAtteso(g, n, c.da, c.a).first);
        std::sort(valori.rbegin(), valori.rend());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const Storico& r = righe[i];
            const auto [valore, dove] = StoricoAtteso(r.ruote, r.numero, c.da, c.a);
            EXPECT_EQ(r.valore, valori[i]) << "line " << i;
            EXPECT_EQ(r.valore, valore) << r.numero;
            if (valore > 0) EXPECT_EQ(r.data, Data(dove)) << r.numero;
        }
    }
}

// Ricerca storica terzine per ambo, "Ritardo totale": each wheel's share of a triple's total
// counts that wheel's own draws, and an ambo in a draw another wheel of the group did not
// draw ends the share of the wheel that drew it. Every row over the minimum, and the best
// total at its draw.
TEST_F(RitardiConBuchi, TerzineTotalDelayAddsEachWheelsOwnDelay) {
    NazionaleInizia();
    struct Caso {
        std::vector<int> ruote;
        std::int32_t da, a, minimo;
    };
    // Bari's holes near the end with Napoli; Bari, Napoli and Nazionale across Nazionale's
    // start and Bari's holes.
    const Caso casi[]{{{1, 6}, 400, 800, 700}, {{1, 6, 11}, 101, 400, 780}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(W(static_cast<int>(c.ruote.size())) + " wheels from draw " + std::to_string(c.da));
        const Terzine t = DaTerzine(c.ruote, c.da, c.a, c.minimo);
        ASSERT_FALSE(t.attuali.empty());
        for (const std::string& r : t.attuali) {
            const auto fine = r.rfind("): ");
            ASSERT_NE(fine, std::string::npos) << r;
            EXPECT_EQ(r.substr(0, fine + 1), TotaleAtteso(c.ruote, NumeriTerzina(r.substr(fine + 3)), c.da, c.a)) << r;
        }
        EXPECT_EQ(t.migliore, TotaleAtteso(c.ruote, NumeriTerzina(t.terzina), c.da, IndiceDi(vb::Trim(t.al))));
    }
}

// Over several wheels (or "Tutte") a draw counts where one of them drew, and each wheel that
// drew is read: level 1 of the multilevel delays and the delays in each position are the
// delays window's over the same wheels (and position).
TEST_F(RitardiConBuchi, OverSeveralWheelsEveryWheelThatDrewIsRead) {
    struct Caso {
        const char* finestra;
        int posizione; // 0 every position
        std::vector<int> ruote;
        std::int32_t estrazione;
    };
    // Bari with Napoli, which began at draw 41, or with Firenze; all ten wheels; past Bari's
    // holes and at the last draw, which Bari did not draw. Level 1 needs every number out
    // since draw 1, so it starts past the first stretch.
    const Caso casi[]{
        {"frmRitMulti", 0, {1, 6}, 126}, {"frmRitMulti", 0, {1, 6}, 800}, {"frmRitMulti", 0, {1, 3}, 799},
        {"frmRitMulti", 0, {0}, 45},     {"frmRitMulti", 0, {0}, 800},
        {"frmRitPosDet", 1, {1, 6}, 45}, {"frmRitPosDet", 1, {1, 6}, 126}, {"frmRitPosDet", 4, {1, 6}, 800},
        {"frmRitPosDet", 1, {1, 3}, 800}, {"frmRitPosDet", 1, {0}, 45},    {"frmRitPosDet", 5, {0}, 799},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " position " + W(c.posizione) + " wheels " + W(c.ruote.front()) + "... at draw " +
                     std::to_string(c.estrazione));
        const Ritardi atteso = DaRitardi(c.ruote, c.estrazione, c.posizione);
        const Ritardi mostrati = c.posizione == 0 ? DaRitMulti(c.ruote, c.estrazione) : DaRitPosDet(c.ruote, c.estrazione, c.posizione);
        EXPECT_EQ(mostrati, atteso);
    }
}

// Ritardi multilivello 1-2-3 walks from the first draw of 1947 and takes no date before 1960:
// an archive long enough, where Bari misses a run and single draws near the end, Cagliari and
// Genova begin after the walk's first draw and the Nazionale later still.
class RitardiConBuchiDal1947 : public RitardiConBuchi {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(4200, "01/01/1935", 113);
        auto manca = [this](std::int32_t d, int w) { std::fill_n(archivio[static_cast<std::size_t>(d - 1)].Ruote[w - 1], 5, 0); };
        for (const std::int32_t d : {4060, 4061, 4062, 4063, 4150, 4181, 4190, 4195, 4199, 4200}) manca(d, 1);
        for (std::int32_t d = 1; d < 3990; ++d) manca(d, 2), manca(d, 4);
        for (std::int32_t d = 1; d < 4040; ++d) manca(d, 11);
        Lotto(archivio);
        stats::RegisterStatsWindows();
    }
};

TEST_F(RitardiConBuchiDal1947, MultilevelLevelOneIsTheDelaysWindowsDelay) {
    struct Caso {
        std::vector<int> ruote;
        const char* modo;
        std::int32_t estrazione;
        bool top20 = false;
    };
    // Bari alone past its run and at the last draw, which it did not draw; Cagliari and Genova,
    // which began after the walk's first draw, each alone, paired and pooled; the Top 20.
    const Caso casi[]{
        {{1}, "1 Ruota", 4200},
        {{1}, "1 Ruota", 4064},
        {{2, 4}, "1 Ruota", 4000},
        {{2, 4}, "2 Ruote", 4000},
        {{2, 4}, "Tutte le ruote selez.", 4000},
        {{1}, "1 Ruota", 4200, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.modo) + (c.top20 ? " Top 20" : "") + " wheels " + W(c.ruote.front()) + "... at draw " +
                     std::to_string(c.estrazione));
        const Ritardi mostrati = DaRitMulti3(c.ruote, c.modo, c.estrazione, c.top20);
        EXPECT_EQ(Messaggi(), std::vector<std::string>{});
        EXPECT_GE(mostrati.size(), c.top20 ? 1u : 3u); // the Top 20 takes each level's first row
        std::map<int, Ritardi> attesi; // by wheel, 0 the wheels chosen together
        for (const auto& [chiave, r] : mostrati) {
            const int w = chiave / 100;
            if (!attesi.count(w)) attesi[w] = DaRitardi(w == 0 ? c.ruote : std::vector<int>{w}, c.estrazione, 0);
            EXPECT_EQ(r, attesi[w].at(chiave % 100)) << "wheel " << w << " number " << chiave % 100;
        }
    }
}

} // namespace
