// The help sections of the method windows name the window's controls and list columns as the
// window shows them: a caption changed on screen and not in its help, or a help that speaks of
// a column the window never shows under that name, is caught here.
#include "GuidaSuDemo.h"

#include <filesystem>
#include <regex>
#include <sstream>

using namespace prova;

namespace {

namespace fs = std::filesystem;

// SezioneDiF1 and Pulita bring both sides of the comparison to the same form, words parted by
// single blanks, so that a caption or heading can be looked up in the help section by a plain
// find. The quotes, capitals and punctuation are left alone and must agree exactly.
class GuidaMetodi : public GuidaSuDemo {
protected:
    // The text a reader sees in the section F1 opens in the window: tags dropped, entities
    // read, every run of blanks and line ends one blank. "" when F1 opened no section.
    std::string SezioneDiF1(const std::string& finestra, std::string& pagina) {
        // The window must already be open, since this only sends it the key. The dump in the same
        // script brings back the Help message that the regex below looks for.
        const std::string out = Esegui("key " + finestra + " F1\ndump messages");
        // The first group is the file path up to the #, the second the anchor, so a Help message
        // without a # does not match. The custom raw string delimiter is needed because the
        // pattern itself contains )" more than once.
        static const std::regex help(R"re(Help "[^"]*" "[^"]*" "([^"#]*)#([^"]*)")re");
        std::smatch m;
        if (!std::regex_search(out, m, help)) return "";
        // Set before the heading is looked up, so when the anchor is missing from the page the
        // caller gets "" but still has the page and anchor that F1 asked for.
        pagina = fs::path(m[1].str()).filename().string() + "#" + m[2].str();
        const std::string html = testsupport::ReadFile(m[1].str());
        const auto inizio = html.find("<h2 id=\"" + m[2].str() + "\">");
        if (inizio == std::string::npos) return "";
        // The search for the next heading starts one character on, or it would find this same one.
        // In the last section find gives npos, and substr cuts the huge count down to the end of
        // the file.
        std::string sezione = html.substr(inizio, html.find("<h2", inizio + 1) - inizio);
        // Each tag becomes a blank, not nothing, so that the words of neighbouring cells stay
        // apart. It has to come before the entities are read: a decoded "<" would otherwise be
        // taken for the start of a tag and the text after it lost.
        sezione = std::regex_replace(sezione, std::regex("<[^>]*>"), " ");
        // &amp; is last so that "&amp;lt;" ends as the literal "&lt;" and not as "<". Other
        // entities stay as written. The first element spells out std::pair to give the braced ones
        // after it their type.
        for (const auto& [entita, testo] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            for (auto p = sezione.find(entita); p != std::string::npos; p = sezione.find(entita, p))
                sezione.replace(p, std::string(entita).size(), testo);
        std::istringstream parole(sezione);
        std::string testo;
        for (std::string p; parole >> p;) testo += p + " ";
        return testo;
    }

    // A caption or heading as the reader meets it: its blanks at the ends dropped, the inner
    // ones single.
    static std::string Pulita(const std::string& s) {
        // Reading word by word drops line ends and tabs too: "  Da   Ruota " becomes "Da Ruota",
        // and a text of blanks alone becomes "", which the test relies on to spot missing captions
        // and skip unnamed columns.
        std::istringstream parole(s);
        std::string out;
        for (std::string p; parole >> p;) out += (out.empty() ? "" : " ") + p;
        return out;
    }
};

TEST_F(GuidaMetodi, EachMethodsSectionNamesItsControlsAndColumnsAsTheWindowShowsThem) {
    struct Caso {
        std::string finestra, prima;        // the window, and the lines that fill it first
        std::vector<std::string> controlli; // controls whose caption the section names
        std::vector<std::string> colonne;   // list views whose every heading it names
    } casi[] = {
        {"frmKestrel",
         "",
         {"lblCheck1",
          "lblRuota",
          "lblPrevisione",
          "cmdCalcola",
          "cmdComandi(0)",
          "cmdComandi(1)",
          "cmdComandi(2)",
          "lblColonna2",
          "lblColonna3",
          "lblColonna4",
          "lblColonna5",
          "lblDescrizioneJob(1)",
          "lblDescrizioneJob(3)",
          "lblDescrizioneJob(14)",
          "cmdOrdina",
          "cmdMemoGiocata",
          "cmdVediParametri",
          "cmdCancellaGiocata",
          "cmdCancellaArcGiocate",
          "lblDal",
          "lblGiocataDi"},
         {"frmKestrel.ListView1", "frmKestrel.ListView2"}},
        {"frmKestrelSuperenalotto", "game SuperEnalotto", {"lblDescrizioneJob(1)", "cmdComandi(0)"}, {}},
        {"frmQuarnel",
         "",
         {"mnuFileFormazioni", "mnuAzzeramentoSelezioni", "chkAutomatico", "cmdCancellaSelezioni", "cmdAggiorna",
          "cmdCaricaRitardi", "cmdSalva", "cmdStampa", "cmdPrintToFile"},
         {"frmQuarnel.ListView"}},
        {"frmTabella90", "", {"cmdPresenze", "cmdCancellaElenco", "cmdEsci"}, {"frmTabella90.ListView"}},
        {"frmPresenze", "", {"cmdStampa", "cmdPrintToFile", "cmdEsci"}, {"frmPresenze.ListViewPresenze"}},
        {"frmPrevisioneAmbiQuarnel",
         "",
         {"Label2", "Label1", "cmdIncolla", "cmdDelete", "cmdAggiungi", "cmdSottrai", "cmdQuadrature", "Label3",
          "mnuSceltaFormazioni", "mnuConvergenze", "chkFormazione(0)", "chkFormazione(8)"},
         {}},
        {"frmQuadrature", "", {"Label(0)", "Label(1)", "Label(2)", "Label(3)", "cmdOk", "cmdCopia(0)"}, {}},
        {"frmConvergenze", "", {"Label1", "Label2(0)", "Label2(1)", "cmdConvergi", "cmdCancellaTutto"}, {}},
        {"frmStrivon",
         "",
         {"fraCosa",       "optSpia(0)",      "optSpia(1)",    "optSpia(2)",         "fraTipologia",
          "optTipo(0)",    "optTipo(1)",      "chkPosDet",     "chkStessaPosizione", "fraColpi",
          "lblColpi",      "lblRuoteRicerca", "lblRuoteGioco", "fraIntervallo",      "fraValidita",
          "lblPosizioneA", "lblVediNumeri",   "cmdVediNumeri", "lblRicercaAlgo2",    "lblRicercaNum2",
          "cmdReport(0)"},
         {"frmStrivon.ListViewOrdin2"}},
        {"frmFernoVask",
         "",
         {"lblRuoteRicerca", "lblRuoteGioco", "fraRicercaAutomatica", "lblQuanti1", "lblQuanti2", "lblColpi",
          "lblAbbinamenti", "fraPosizioni", "chkRuotaPosizioneSpia", "chkRuotaPosizioneSpiati", "lblEstrazioni",
          "lblSortite", "chkRicercaSingole", "chkSoloInGioco", "chkEsclusioneSfaldati", "chkSfaldatiDopoSpia",
          "chkDoppieSfaldature"},
         {"frmFernoVask.ListView1"}},
        {"frmMetodoBrenvoli",
         "",
         {"Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)", "fraSorte", "lblDescrizioneCalcoloComponente(0)",
          "lblVariabili", "Label2", "optSelezione(0)", "optSelezione(1)", "optVerifiche(0)", "optVerifiche(1)",
          "chkCalcoloDataAutomatico", "FrameSorteDaRilevare", "chkRicercaLibera", "cmdCalcola", "cmdExcel",
          "cmdPrintToFile", "cmdStampa"},
         {"frmMetodoBrenvoli.ListView", "frmMetodoBrenvoli.ListView1"}},
        {"frmTrevanza",
         "",
         {"lblTipoRicerca",    "lblRipetizioniTesto",   "chkValuta",     "lblRipetizioneDi", "optsingolo(0)",
          "optsingolo(1)",     "optsingolo(2)",         "optsingolo(3)", "chkIsotopi",       "chkNonIsotopi",
          "lblConsiderati",    "lblTotRicorrenzeTesto", "lblPannello",   "lblTrovatiTitolo", "lblColonnaCarica",
          "lblSelezionaTutto", "lblPosizioniTitolo",    "chkPasso",      "cmdProssima",      "cmdStop",
          "lblElementi"},
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        Esegui(c.prima + "\nopen " + c.finestra + "\ndump messages");
        std::string pagina;
        const std::string sezione = SezioneDiF1(c.finestra, pagina);
        // An ASSERT leaves the whole test, so the windows after this one are not checked; the
        // EXPECTs below let the loop go on and report every mismatch.
        ASSERT_FALSE(sezione.empty()) << "F1 opens no section of the help";
        for (const std::string& controllo : c.controlli) {
            const std::string testo = Pulita(Esegui("dump " + c.finestra + "." + controllo + " caption"));
            // The empty caption has to be stopped here, because find("") succeeds at position 0
            // and the check below would pass without comparing anything.
            ASSERT_TRUE(!testo.empty() && testo.rfind("error:", 0) != 0) << controllo << " shows no caption: " << testo;
            EXPECT_NE(sezione.find(testo), std::string::npos)
                << pagina << " never names " << controllo << " as the window shows it: \"" << testo << "\"";
        }
        for (const std::string& lista : c.colonne) {
            const std::string righe = Esegui("dump " + lista);
            // Only the first line of the dump, the tab-separated headings, is used. With no line
            // end in the dump, find gives npos and the whole text is taken.
            std::istringstream intestazioni(righe.substr(0, righe.find('\n')));
            for (std::string colonna; std::getline(intestazioni, colonna, '\t');)
                if (const std::string testo = Pulita(colonna); !testo.empty())
                    // Quoted as the heading reads, its leading blank kept or not.
                    EXPECT_TRUE(sezione.find("\"" + testo + "\"") != std::string::npos ||
                                sezione.find("\" " + testo + "\"") != std::string::npos)
                        << pagina << " never names the column \"" << testo << "\" of " << lista;
        }
        // The game is set to Lotto after each case because a case may change it in its first
        // lines, as the SuperEnalotto one does, and the windows that follow would open under that
        // game.
        Esegui("close " + c.finestra + "\ngame Lotto\ndump messages");
        Messaggi();
    }
}

} // namespace
