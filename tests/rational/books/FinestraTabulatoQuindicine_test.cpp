// The one-wheel quindicine tabulati (Libro and Quindicine tabulato) driven as the user drives them:
// wheel, calculate, listing, grid with its stepping and highlight, end-date arrows and clearing.
#include "ArchiviProva.h"
#include "RuoteProva.h"

#include "RigheStampate.h"
#include "common/FileAtomico.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/StampaLibro.h"
#include "rational/books/frmLibro.h"
#include "rational/books/frmLibroCompleto.h"
#include "rational/books/frmQuindicine.h"
#include "rational/books/frmQuindicineComplete.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTendenza.h"
#include "vb/vb.h"


namespace {

using namespace rational::libri;

const auto GiornoLotto = ruoteprova::Giorno;

class TabulatoFinestra : public prova::Cartella {
protected:
    void Apri(int quante = 80) {
        archivio = ruoteprova::ArchivioLotto(46102, quante, 2, 30);
        Lotto(archivio);
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    Libro Atteso(RegolaLibro r, int ruota, std::int32_t fine, int volte, int limite = 0) {
        const SorgenteLibro s(common::TabellaLotto(archivio, 1, static_cast<std::int32_t>(archivio.size()), {}),
                              ruota, FamigliaLibro::Quindicine, r);
        return CalcolaTabulatoQuindicine(s, {fine, volte, limite});
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(TabulatoFinestra, LibroAndQuindicineCalculateStepAndClear) {
    Apri();
    struct Caso {
        const char* nome;
        RegolaLibro regola;
        const char* caption;
        const char* soglia;
    };
    for (const Caso& c :
         {Caso{"frmLibro", RegolaLibro::DecineDellaQuindicina, "Libro", "cboPercentuale"},
          Caso{"frmQuindicine", RegolaLibro::Gruppo, "Quintara - Tabulato quindicine", "cboPercTendenza"}}) {
        const std::string w = c.nome;
        Esegui("open " + w + "\n");
        FinestraTabulatoQuindicine* f = c.regola == RegolaLibro::Gruppo
                                            ? static_cast<FinestraTabulatoQuindicine*>(&ui::form<frmQuindicine>())
                                            : &ui::form<frmLibro>();
        EXPECT_EQ(f->Caption(), c.caption);
        EXPECT_EQ(Esegui("dump " + w + "." + c.soglia + " text\n"), "50\n");
        // Before any calculation "<" shows quindicina 1 with zeros.
        Esegui("click " + w + ".cmdPrecedente\n");
        EXPECT_EQ(f->lblDescrizioneQuindicina.Caption(), "Quindicina  1");
        EXPECT_EQ(f->lblTabella.Cell(0).Caption, "0");
        EXPECT_FALSE(f->lblTabella.Cell(0).Bold);

        Esegui("click " + w + ".chkRuota(2)\nset " + w + ".txtNumeroVolte 4\nset " + w +
               ".optColpi(2) 1\n"
               "click " +
               w + ".cmdSuccessiva\nclick " + w + ".cmdCalcola\n");
        EXPECT_EQ(f->RuotaScelta, 2);
        const Libro atteso = Atteso(c.regola, 2, static_cast<std::int32_t>(archivio.size()), 4, 2);
        const auto righe = RigheTabulatoRuota(atteso, "Cagliari  ");
        ASSERT_EQ(f->ListView1.Count(), static_cast<int>(righe.size()));
        EXPECT_EQ(f->ListView1.Item(1).Text(), "CAGLIARI Probabilità d'uscita dei numeri da  1 a 15 ");
        EXPECT_EQ(f->ListView1.Item(5).Text(), righe[4]);
        // The quindicina on screen stays on screen.
        EXPECT_EQ(f->lblDescrizioneQuindicina.Caption(), "Quindicina  2");
        const auto g = Griglia(&atteso, FamigliaLibro::Quindicine, 2, 2, false);
        for (int i = 0; i < 225; ++i) {
            EXPECT_EQ(f->lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(f->lblTabella.Cell(i).Bold, g.Evidenziate[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(f->lblEtic[0].Caption(), "16");
        EXPECT_EQ(f->lblEtic[29].Caption(), "30");
        // Highlight by column.
        Esegui("set " + w + ".optEvidenzia(1) 1\n");
        const auto v = Griglia(&atteso, FamigliaLibro::Quindicine, 2, 2, true);
        for (int i = 0; i < 225; ++i)
            EXPECT_EQ(f->lblTabella.Cell(i).Bold, v.Evidenziate[static_cast<std::size_t>(i)]) << i;

        // "<" of the date steps to the draw before; the change clears the results.
        Esegui("click " + w + ".cmdDataPrec\n");
        EXPECT_EQ(f->txtDataFine.Text(), GiornoLotto(78));
        EXPECT_EQ(f->ListView1.Count(), 0);
        EXPECT_EQ(f->PrimiSortiti(), nullptr);
        EXPECT_EQ(f->lblTabella.Cell(0).Caption, "");
        EXPECT_EQ(f->lblDescrizioneQuindicina.Caption(), "Quindicina  2");
        // A refused date steps nothing and a calculation on it leaves things as they are.
        Esegui("click " + w + ".cmdCalcola\n");
        ASSERT_NE(f->PrimiSortiti(), nullptr);
        EXPECT_EQ(f->PrimiSortiti()->Primi, Atteso(c.regola, 2, 79, 4, 2).Primi);
        const int mostrate = f->ListView1.Count();
        Esegui("answer msgbox ok\nset " + w + ".txtDataFine 31/02/2005\nanswer msgbox ok\nclick " + w +
               ".cmdDataSucc\n");
        EXPECT_EQ(f->txtDataFine.Text(), "31/02/2005");
        EXPECT_EQ(f->ListView1.Count(), 0);
        Esegui("set " + w + ".txtDataFine " + GiornoLotto(79) + "\nclick " + w + ".cmdCalcola\n");
        EXPECT_GT(f->ListView1.Count(), 0);
        EXPECT_EQ(f->ListView1.Count(), mostrate);
        Esegui("answer msgbox ok\nset " + w + ".txtDataFine 01/01/2099\nanswer msgbox ok\nclick " + w +
               ".cmdCalcola\n");
        EXPECT_EQ(f->txtDataFine.Text(), "01/01/2099");
        EXPECT_EQ(f->PrimiSortiti(), nullptr);
        // ">" at the last draw does nothing.
        Esegui("set " + w + ".txtDataFine " + GiornoLotto(79) + "\nclick " + w + ".cmdDataSucc\n");
        EXPECT_EQ(f->txtDataFine.Text(), GiornoLotto(79));
        Esegui("close " + w + "\n");
    }
}

TEST_F(TabulatoFinestra, PairingsAndTendencyOfTheOneWheelWindows) {
    Apri();
    Esegui("open frmLibro\nclick frmLibro.chkRuota(2)\nset frmLibro.txtNumeroVolte 5\nclick "
           "frmLibro.cmdProbabiliAbbinamenti\n");
    auto& f = ui::form<frmLibro>();
    // The press calculated first; the grid shown is quindicina 1.
    ASSERT_NE(f.PrimiSortiti(), nullptr);
    const Libro atteso = Atteso(RegolaLibro::DecineDellaQuindicina, 2, 80, 5);
    auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(pa.Label1.Caption(), "Probabili abbinamenti su Cagliari");
    const auto righe = RigheProbabiliAbbinamenti(Griglia(&atteso, FamigliaLibro::Quindicine, 1, 1, false));
    ASSERT_EQ(pa.lstPronostico.ListCount(), static_cast<int>(righe.size()));
    EXPECT_EQ(pa.lstPronostico.List(0), righe[0]);

    Esegui("set frmLibro.cboPercentuale 10\nset frmLibro.chkLaterali 1\nclick frmLibro.cmdTendenzaBreve\n");
    shell::frmTendenza* t = nullptr;
    for (ui::Form* w : ui::app().Forms())
        if (auto* x = dynamic_cast<shell::frmTendenza*>(w)) t = x;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lblDescrizione.Caption(), "Tendenza a breve su Cagliari dopo il " + GiornoLotto(79));
    rational::seguito::OpzioniTendenza o;
    o.Soglia = 10;
    o.Laterali = true;
    o.SoloDecina = true;
    o.GruppoProprio = o.GruppoLaterali = o.Sommario = common::TipoGruppi::Quindicina;
    o.PrimaDelSecondo = true;
    const auto tab = common::TabellaLotto(archivio, 1, 80, {});
    const auto attese =
        rational::seguito::TendenzaBreve(Atteso(RegolaLibro::DecineDellaQuindicina, 2, 80, 5).Primi, tab, 2, 80, o,
                                         [](std::int32_t d) { return GiornoLotto(d - 1); });
    ASSERT_EQ(t->lstPronostico.ListCount(), static_cast<int>(attese.size()));
    for (int i = 0; i < t->lstPronostico.ListCount(); ++i)
        EXPECT_EQ(t->lstPronostico.List(i), attese[static_cast<std::size_t>(i)]);
}

TEST_F(TabulatoFinestra, OneWheelPrintoutAndReports) {
    Apri();
    for (const char* nome : {"frmLibro", "frmQuindicine"}) {
        const std::string w = nome;
        const bool libro = w == "frmLibro";
        Esegui("open " + w + "\nclick " + w + ".chkRuota(2)\nset " + w + ".txtNumeroVolte 4\nset " + w +
               ".optColpi(2) 1\n");
        // Nothing listed: the print does nothing.
        const std::size_t documenti = platform.Documents().size();
        Esegui("click " + w + ".cmdStampa\n");
        EXPECT_EQ(platform.Documents().size(), documenti);
        Esegui("click " + w + ".cmdCalcola\n");
        for (int i : {1, 2, 4, 5, 6}) Esegui("set " + w + ".chkDecina(" + std::to_string(i) + ") 0\n");
        Esegui("answer printer 1\nclick " + w + ".cmdStampa\n");
        ASSERT_EQ(platform.Documents().size(), documenti + 1);
        ASSERT_EQ(platform.Documents().back().Pages.size(), 1u);
        const auto righe = prova::RigheStampate(platform.Documents().back().Pages.at(0));
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.find("CAGLIARI   Probabilità d'uscita dei numeri da 31 a 45  (entro il 2' colpo)") !=
                   std::string::npos;
        })) << righe.size();

        const auto file = dir.path() / (w + ".txt");
        Esegui("answer save " + file.string() + "\nclick " + w + ".cmdPrintToFile\n");
        const std::string d = GiornoLotto(79);
        EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2],
                  "CA" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
        std::string byte;
        ASSERT_TRUE(common::LeggiFileIntero(file, byte));
        const Libro atteso = Atteso(libro ? RegolaLibro::DecineDellaQuindicina : RegolaLibro::Gruppo, 2, 80, 4, 2);
        if (libro) {
            EXPECT_EQ(byte.substr(0, 12 + 9), std::string(10, ' ') + "\r\nCAGLIARI ");
        } else {
            const auto attese = RigheRapportoQuindicine(&atteso, "Cagliari  ", d);
            EXPECT_EQ(attese[0], "CAGLIARI probabilità di uscita dei numeri al " + d);
            std::string tutto;
            for (const auto& r : attese) tutto += r + "\r\n";
            EXPECT_EQ(byte, tutto);
        }
        Esegui("close " + w + "\n");
    }
    Libro l;
    l.Primi[1 * 91 + 2] = 1;
    l.Primi[1 * 91 + 3] = 12;
    EXPECT_EQ(RigheRapportoQuindicine(&l, "Bari      ", "x")[2].substr(0, 28), "Num.  1 :   S    10    93   ");
}

TEST_F(TabulatoFinestra, NinetyNumberBooksOnALottoWheel) {
    Apri();
    struct Caso {
        const char* nome;
        RegolaLibro regola;
        const char* caption;
    };
    for (const Caso& c :
         {Caso{"frmLibroCompleto", RegolaLibro::DecineDellaQuindicina, "Libro (con i 90 n.)"},
          Caso{"frmQuindicineComplete", RegolaLibro::Gruppo, "Quintara - Tabulato quindicine (con i 90 n.)"}}) {
        const std::string w = c.nome;
        Esegui("open " + w + "\n");
        FinestraLibro* f = c.regola == RegolaLibro::Gruppo
                               ? static_cast<FinestraLibro*>(&ui::form<frmQuindicineComplete>())
                               : &ui::form<frmLibroCompleto>();
        EXPECT_EQ(f->Caption(), c.caption);
        EXPECT_EQ(f->chkInputNumeri == nullptr, c.regola == RegolaLibro::Gruppo);
        Esegui("click " + w + ".chkRuota(2)\nset " + w + ".txtNumeroVolte 4\nclick " + w + ".cmdCalcola\n");
        EXPECT_EQ(f->RuotaScelta, 2);
        const SorgenteLibro s(common::TabellaLotto(archivio, 1, 80, {}), 2, FamigliaLibro::Quindicine,
                              c.regola);
        const Libro atteso = CalcolaLibro(s, {80, 4, 0});
        ASSERT_NE(f->LibroCorrente(), nullptr);
        EXPECT_EQ(f->LibroCorrente()->Primi, atteso.Primi);
        const auto tab = RigheTabulato(atteso, "Cagliari  ");
        ASSERT_EQ(f->ListView1.Count(), static_cast<int>(tab.size()));
        EXPECT_EQ(f->ListView1.Item(1).Text(), "CAGLIARI Probabilità d'uscita dei numeri da  1 a 15 ");
        EXPECT_EQ(f->ListView4.Item(3).Text(), RigheAmbo(atteso, GiornoLotto(79))[2]);
        Esegui("click " + w + ".cmdSuccConfrontata\n");
        const auto g = Griglia(&atteso, FamigliaLibro::Quindicine, 1, 2, false);
        for (int i = 0; i < 225; ++i)
            EXPECT_EQ(f->lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]) << i;

        // A refused end date leaves the counts, the lists and the grid as they were.
        Esegui("answer msgbox ok\nclick " + w + ".cmdCalcola\n");
        f->txtDataFine.Change = nullptr; // only the calculation's own refusal is looked at here
        Esegui("set " + w + ".txtDataFine 31/02/2005\nanswer msgbox ok\nclick " + w + ".cmdCalcola\n");
        ASSERT_NE(f->LibroCorrente(), nullptr);
        EXPECT_EQ(f->LibroCorrente()->Primi, atteso.Primi);
        EXPECT_EQ(f->ListView1.Count(), static_cast<int>(tab.size()));
        EXPECT_EQ(f->lblTabella.Cell(0).Caption, g.Celle[0]);

        // The text report of the listing, named after the wheel and the end date.
        Esegui("set " + w + ".txtDataFine " + GiornoLotto(79) + "\nclick " + w +
               ".cmdCalcola\n"
               "answer save " +
               (dir.path() / "rapporto.txt").string() + "\nclick " + w + ".cmdPrintToFile\n");
        const std::string d = GiornoLotto(79);
        EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2],
                  "CA" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
        std::string byte;
        ASSERT_TRUE(common::LeggiFileIntero(dir.path() / "rapporto.txt", byte));
        EXPECT_EQ(byte.substr(0, 12 + 9), std::string(10, ' ') + "\r\nCAGLIARI ");
        // The drawn pages of quindicina 1 only: 15 blocks, two a page.
        for (int i = 2; i <= 6; ++i) Esegui("set " + w + ".chkDecina(" + std::to_string(i) + ") 0\n");
        const std::size_t documenti = platform.Documents().size();
        Esegui("answer printer 1\nclick " + w + ".cmdStampa\n");
        ASSERT_EQ(platform.Documents().size(), documenti + 1);
        EXPECT_EQ(platform.Documents().back().Pages.size(), 8u);
        auto contiene = [](const std::vector<std::string>& righe, const std::string& testo) {
            return std::any_of(righe.begin(), righe.end(),
                               [&](const std::string& r) { return r.find(testo) != std::string::npos; });
        };
        EXPECT_TRUE(contiene(prova::RigheStampate(platform.Documents().back().Pages.at(0)),
                             "CAGLIARI   Probabilità d'uscita del numero: 1"));
        // The forecast printout of the next draws recalculates up to the draw before.
        Esegui("set " + w + ".txtDataEstrazione " + GiornoLotto(77) + "\nset " + w +
               ".txtNumeroColpi 3\n"
               "answer printer 1\nclick " +
               w + ".cmdStampaEstrazioni\n");
        EXPECT_EQ(f->txtDataFine.Text(), GiornoLotto(76));
        ASSERT_NE(f->LibroCorrente(), nullptr);
        EXPECT_EQ(f->LibroCorrente()->Primi, CalcolaLibro(s, {77, 4, 0}).Primi);
        ASSERT_EQ(platform.Documents().size(), documenti + 2);
        const auto previsioni = prova::RigheStampate(platform.Documents().back().Pages.at(0));
        EXPECT_TRUE(contiene(previsioni, "Cagliari"));
        EXPECT_TRUE(contiene(previsioni, c.regola == RegolaLibro::Gruppo ? "Estrazione 1" : "Estrazione  1"));
        Esegui("close " + w + "\n");
    }
}

} // namespace
