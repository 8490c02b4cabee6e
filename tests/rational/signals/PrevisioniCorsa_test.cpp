// The forecast printouts of the books of the 90 numbers ("Previsioni  --->", with or without its
// detailed form) after a run, driven as the user drives them: they carry the run shown on to
// their draws whatever is typed or picked since, and once a change cleared that run they say there
// is nothing to print, before any dialog.
#include "ArchiviProva.h"
#include "RuoteProva.h"

#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/FinestraLibro.h"
#include "shell/Windows.h"
#include "ui/App.h"
#include "ui/Printer.h"

#include <random>

namespace previsionicorsa {

using ruoteprova::Giorno;

class PrevisioniCorsa : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // Numbers from 1 to 30 on the first three wheels, so outings and hits are frequent.
        Lotto(ruoteprova::ArchivioLotto(13404, 80, 3, 30));
        std::mt19937 rng(134);
        std::vector<common::RecordSuperEnalotto> super(common::EstrazioneInizio1947 - 1,
                                                       prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
        for (int i = 0; i < 80; ++i) super.push_back(prova::Super(Giorno(i), ruoteprova::Distinti<6>(rng, 30), 0));
        SuperEnalotto(super);
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    // A printout pressed (the forecast one unless told): the document it printed, or "refused"
    // when it said there is nothing to print and showed no dialog.
    std::string Stampa(const std::string& w, const std::string& pulsante = "cmdStampaEstrazioni") {
        const size_t messaggi = Messaggi().size(), dialoghi = platform.CountOf("ShowPrinter");
        Esegui("answer printer 1\nclick " + w + "." + pulsante + "\n");
        platform.ClearAnswers();
        const auto m = Messaggi();
        if (platform.CountOf("ShowPrinter") == dialoghi)
            return m.size() == messaggi + 1 && m.back() == common::NullaDaStampare ? "refused" : "nothing";
        std::string out = platform.Documents().empty() ? "" : ui::Dump(platform.Documents().back());
        platform.ClearDocuments();
        return out;
    }
};

// The page printout of the tabulato prints the run shown too, and refuses with it.
TEST_F(PrevisioniCorsa, TheForecastPrintoutsCarryTheRunShownAndRefuseOnceItIsCleared) {
    struct Caso {
        const char* finestra;
        std::int16_t gioco;
        const char* ruota;          // the lines that leave one wheel ticked
        const char* altraRuota;     // the lines that leave another one ticked
        const char* dataEstrazione; // the forecast's first date box
        bool tastoAzzera;           // a key typed in the count clears the run
        bool colpiAzzera;           // a colpi limit picked clears the run
        bool dettagliata;           // the detailed form
    };
    // The sets of wheels open on "Tutte": Firenze ticked over it stands alone, then the
    // Nazionale is ticked after it and unticked again.
    const std::string soloFirenze = "set $.chkRuota(3) 1\nset $.chkRuota(11) 1\nset $.chkRuota(11) 0\n";
    // Genova ticked beside Firenze, then Firenze unticked; "Tutte" ticked again after the check,
    // as the next window opens on the wheels this one leaves.
    const char* soloGenova = "set $.chkRuota(4) 1\nset $.chkRuota(3) 0\n";
    const std::string tutte = "set $.chkRuota(0) 1\n";
    const char* milano = "click $.chkRuota(5)\n";
    const Caso casi[] = {
        {"frmLibroCompleto", common::GiocoLotto, "click $.chkRuota(2)\n", milano, "txtDataEstrazione", true, true, false},
        {"frmQuindicineComplete", common::GiocoLotto, "click $.chkRuota(2)\n", milano, "txtDataEstrazione", true, true, false},
        {"frmDecineComplete", common::GiocoLotto, "click $.chkRuota(2)\n", milano, "txtDataEstrazione", false, true, false},
        {"frmDecineComplete", common::GiocoLotto, "click $.chkRuota(2)\n", milano, "txtDataEstrazione", false, true, true},
        {"frmSestineLumiraComplete", common::GiocoLotto, "click $.chkRuota(1)\n", milano, "txtDataEstrazione", false, true, false},
        {"frmDecineCompleteTutte", common::GiocoLotto, soloFirenze.c_str(), soloGenova, "txtDataEstrazione", false, true, false},
        {"frmSestineLumiraCompleteTutte", common::GiocoLotto, soloFirenze.c_str(), soloGenova, "txtDataEstrazione", false, true, false},
        {"frmSestineLumiraCompleteTutte", common::GiocoLotto, soloFirenze.c_str(), soloGenova, "txtDataEstrazione", false, true, true},
        {"frmLibroCompletoSuper", common::GiocoSuperEnalotto, "", "", "txtDataEstrazione", true, true, false},
        {"frmSestineLumiraCompleteSuper", common::GiocoSuperEnalotto, "", "", "txtDataEstra", false, false, false},
    };
    const auto righe = [](std::string r, const std::string& w) {
        for (std::size_t i; (i = r.find('$')) != std::string::npos;) r.replace(i, 1, w);
        return r;
    };
    for (const Caso& c : casi) {
        const std::string w = c.finestra;
        SCOPED_TRACE(w + (c.dettagliata ? " detailed" : ""));
        const std::string ruota = righe(c.ruota, w);
        common::ctx().GiocoCorrente = c.gioco;
        Esegui("open " + w + "\n" + ruota + "set " + w + ".txtNumeroVolte 4\nset " + w + ".cboPercentuale 10\n" +
               (c.dettagliata ? "set " + w + ".chkDettagliata 1\n" : "") + "click " + w + ".cmdCalcola\nset " + w + "." +
               c.dataEstrazione + " " + Giorno(60) + "\nset " + w + ".txtNumeroColpi 3\n");
        const std::string corsa = Stampa(w);
        ASSERT_NE(corsa, "refused");
        ASSERT_NE(corsa, "nothing");
        const std::string pagina = Stampa(w, "cmdStampa");
        ASSERT_NE(pagina, "refused");
        ASSERT_NE(pagina, "nothing");
        // Either printout, once a change was made: the run's document, or the refusal when the
        // change cleared it, and never a refusal while the tabulato still shows rows.
        const auto dopo = [&](bool azzera, const std::string& cosa) {
            SCOPED_TRACE(cosa);
            const auto* f = dynamic_cast<const rational::libri::FinestraLibro*>(ui::app().FindLoaded(w));
            ASSERT_NE(f, nullptr);
            const int mostrate = f->ListView1.Count();
            EXPECT_EQ(mostrate == 0, azzera) << mostrate;
            const std::string previsioni = Stampa(w), stampata = Stampa(w, "cmdStampa");
            EXPECT_TRUE(previsioni == (azzera ? "refused" : corsa)) << previsioni.substr(0, 40);
            EXPECT_TRUE(stampata == (azzera ? "refused" : pagina)) << stampata.substr(0, 40);
        };

        // A figure typed after the count: the run shown is the one of 4 outings, or none.
        Esegui("type " + w + ".txtNumeroVolte 1\nleave " + w + ".txtNumeroVolte\n");
        dopo(c.tastoAzzera, "count");
        if (!c.tastoAzzera) {
            // A limit picked: the run shown had none.
            Esegui("click " + w + ".optColpi(2)\n");
            dopo(c.colpiAzzera, "colpi");
        }
        // Calculated again on what the boxes hold now, the printout is another: the printout
        // above did carry the run, not the boxes.
        Esegui("click " + w + ".cmdCalcola\n");
        EXPECT_TRUE(Stampa(w) != corsa);
        // Another wheel picked: the run shown is gone, and both printouts say so.
        if (*c.altraRuota) {
            Esegui(righe(c.altraRuota, w));
            dopo(true, "wheel");
            if (c.altraRuota == soloGenova) Esegui(righe(tutte, w));
        }
        Esegui("close " + w + "\n");
    }
}

} // namespace previsionicorsa
