// The one-wheel quindicine tabulati (Libro and Quindicine tabulato) driven as the user drives them:
// wheel, calculate, listing, grid with its stepping and highlight, end-date arrows and clearing.
#include "ArchiviProva.h"
#include "RuoteProva.h"
#include "LibroProva.h"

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

#include <map>


namespace {

using namespace rational::libri;

const auto GiornoLotto = ruoteprova::Giorno;

// A book's report opens with the heading of the other reports: ten blanks, the window's title
// with the time, ten blanks, the game and wheel, the end date, the parameters, ten blanks.
// Answers the lines after it.
std::vector<std::string> Testata(const std::string& byte, const std::string& titolo, const std::string& ruota,
                                 const std::string& data, const std::string& parametri) {
    const auto righe = prova::RigheCrLf(byte);
    const std::string dieci(10, ' ');
    if (righe.size() < 7) {
        ADD_FAILURE() << "no heading: " << righe.size() << " lines";
        return {};
    }
    EXPECT_EQ(righe[0], dieci);
    EXPECT_EQ(vb::Trim(righe[1]).rfind("Quintara - " + titolo + " - ", 0), 0u) << righe[1];
    EXPECT_EQ(righe[2], dieci);
    EXPECT_EQ(vb::Trim(righe[3]), ruota);
    EXPECT_EQ(vb::Trim(righe[4]), "Al " + data);
    EXPECT_EQ(vb::Trim(righe[5]), parametri);
    EXPECT_EQ(righe[6], dieci);
    return {righe.begin() + 7, righe.end()};
}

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
        EXPECT_EQ(t->lstPronostico.List(i), vb::OrdinaliConGrado(attese[static_cast<std::size_t>(i)]));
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
        const auto letto = Testata(byte, libro ? "Libro" : "Tabulato quindicine", "Lotto - Ruota : Cagliari", d,
                                   "Primo sortito per 4 volte - entro il 2' colpo");
        if (libro) {
            EXPECT_EQ(letto, RigheTabulatoRuota(atteso, "Cagliari  "));
        } else {
            const auto attese = RigheRapportoQuindicine(&atteso, "Cagliari  ", d);
            EXPECT_EQ(attese[0], "CAGLIARI probabilità di uscita dei numeri al " + d);
            EXPECT_EQ(letto, attese);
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
               (dir.path() / (w + ".txt")).string() + "\nclick " + w + ".cmdPrintToFile\n");
        const std::string d = GiornoLotto(79);
        EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2],
                  "CA" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
        std::string byte;
        ASSERT_TRUE(common::LeggiFileIntero(dir.path() / (w + ".txt"), byte));
        EXPECT_EQ(Testata(byte, std::string(c.caption).substr(c.regola == RegolaLibro::Gruppo ? 11 : 0), "Lotto - Ruota : Cagliari", d,
                          "Primo sortito per 4 volte - nessun limite di colpi"),
                  tab);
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

// An empty count, or a negative one, examines no outing: S in every cell of the listing, 0 in
// the grid, and no message; the print then has nothing to say but the listing. A sign alone is
// no number: refused with the window's message, nothing listed.
TEST_F(TabulatoFinestra, NoNumberOrANegativeCountExaminesNoOuting) {
    Apri();
    const Libro vuoto;
    for (const char* nome : {"frmLibro", "frmQuindicine"})
        for (const std::string volte : {"-5", "", "+", "-"}) {
            const std::string w = nome;
            Esegui("open " + w + "\nclick " + w + ".chkRuota(1)\nset " + w + ".txtNumeroVolte \"" + volte +
                   "\"\nclick " + w + ".cmdCalcola\n");
            const auto& f = w == "frmLibro" ? static_cast<const FinestraTabulatoQuindicine&>(ui::form<frmLibro>())
                                            : ui::form<frmQuindicine>();
            if (volte == "+" || volte == "-") {
                EXPECT_EQ(Messaggi(), std::vector<std::string>{"Inserire un numero valido!"}) << w << " " << volte;
                EXPECT_EQ(f.ListView1.Count(), 0) << w << " " << volte;
                platform.ClearEvents();
            } else {
                EXPECT_TRUE(Messaggi().empty()) << w << " " << volte << ": " << Messaggi().front();
                EXPECT_EQ(ruoteprova::Testi(f.ListView1), RigheTabulatoRuota(vuoto, "Bari      ")) << w << " " << volte;
                EXPECT_EQ(f.ListView1.Item(5).Text(), "      S   S   S   S   S   S   S   S   S   S   S   S   S   S   S   %");
                for (int i = 0; i < 225; ++i) ASSERT_EQ(f.lblTabella.Cell(i).Caption, "0") << w << " " << volte << " " << i;
            }
            Esegui("close " + w + "\n");
        }
}

// The count of the Lotto quindicine books and the Libro's typed numbers take two characters: a
// third key is not taken, so no typed number ever reaches three digits.
TEST_F(TabulatoFinestra, CountAndTypedNumbersTakeTwoCharacters) {
    Apri();
    for (const char* nome : {"frmLibro", "frmQuindicine", "frmLibroCompleto", "frmQuindicineComplete"}) {
        const std::string w = nome;
        EXPECT_EQ(Esegui("open " + w + "\nset " + w + ".txtNumeroVolte \"\"\ntype " + w + ".txtNumeroVolte 123\ndump " +
                         w + ".txtNumeroVolte\n"),
                  "12\n")
            << w;
        Esegui("close " + w + "\n");
    }
    EXPECT_EQ(
        Esegui("open frmLibroCompleto\nset frmLibroCompleto.chkInputNumeri 1\ntype frmLibroCompleto.txtEtic(0) 123\n"
               "leave frmLibroCompleto.txtEtic(0)\ndump frmLibroCompleto.txtEtic(0)\n"),
        "12\n");
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
    // The SuperEnalotto book's count takes any digits, as before.
    EXPECT_EQ(Esegui("open frmLibroCompletoSuper\nset frmLibroCompletoSuper.txtNumeroVolte \"\"\n"
                     "type frmLibroCompletoSuper.txtNumeroVolte 123\ndump frmLibroCompletoSuper.txtNumeroVolte\n"),
              "123\n");
}

// One rule for the probable pairings of every book: a row pairs the columns of its highest and
// second values, and only those columns bring the other rows of their own highest value. Row 4
// holds 10 in column 2 alone, as row 11 does: "4: 2,11", and the empty column 1 brings nobody.
TEST_F(TabulatoFinestra, ProbablePairingsBringOnlyThePairedColumnsRows) {
    // Bari: 11, then 2 (after 11), 4, then 2 (after 4), then 60.
    archivio.clear();
    const int bari[] = {11, 2, 4, 2, 60};
    for (int i = 0; i < 5; ++i)
        archivio.push_back(prova::Estrazione(GiornoLotto(i), {prova::Ruota{bari[i], 0, 0, 0, 0}}, i + 1));
    Lotto(archivio);
    common::RegisterCommonWindows();
    shell::RegisterShellWindows();
    rational::RegisterRationalWindows();
    for (const char* nome : {"frmLibro", "frmQuindicine", "frmLibroCompleto", "frmQuindicineComplete"}) {
        const std::string w = nome;
        Esegui("open " + w + "\nclick " + w + ".chkRuota(1)\nset " + w + ".txtDataFine " + GiornoLotto(4) +
               "\nclick " + w + ".cmdCalcola\nclick " + w + ".cmdProbabiliAbbinamenti\n");
        auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
        std::map<std::string, std::string> righe;
        for (int i = 0; i < pa.lstPronostico.ListCount(); ++i) {
            const std::string r = pa.lstPronostico.List(i);
            righe[r.substr(0, r.find(':'))] = r;
        }
        EXPECT_EQ(righe["4"], "4: 2,11") << w;
        EXPECT_EQ(righe["11"], "11: 2,4") << w;
        EXPECT_EQ(righe["2"], "2: 4") << w;
        Esegui("close frmProbabiliAbbinamenti\nclose " + w + "\n");
    }
}

// The text report writes what a calculation found: before one there is nothing to write, so no
// save dialog opens and no file is made, as the decine and sestine tabulati already do.
TEST_F(TabulatoFinestra, NoReportBeforeACalculation) {
    Apri();
    for (const char* nome : {"frmLibro", "frmQuindicine", "frmLibroCompleto", "frmQuindicineComplete"}) {
        const std::string w = nome;
        Esegui("open " + w + "\nclick " + w + ".cmdPrintToFile\n");
        EXPECT_TRUE(platform.EventsOf("ShowSave").empty()) << w;
        // Nor after the results were cleared.
        Esegui("click " + w + ".cmdCalcola\nclick " + w + ".chkRuota(2)\nclick " + w + ".cmdPrintToFile\n");
        EXPECT_TRUE(platform.EventsOf("ShowSave").empty()) << w;
        Esegui("close " + w + "\n");
    }
}

// The print of the drawn pages with no quindicina ticked says there is nothing to print.
TEST_F(TabulatoFinestra, APrintWithNoGroupTickedSaysSo) {
    Apri();
    for (const char* w : {"frmLibro", "frmQuindicine", "frmLibroCompleto"})
        libroprova::StampaSenzaGruppi([this](const std::string& t) { return Esegui(t); }, platform, w, 6);
}

// The Libro's typed numbers: each row's total at its right beside the columns' totals under the
// grid, the highest of each kind highlighted; "Somma orizz. + vert" adds the other direction.
TEST_F(TabulatoFinestra, TypedNumbersWithRowTotalsAndTheSumOfBothDirections) {
    Apri();
    Esegui("open frmLibroCompleto\nclick frmLibroCompleto.chkRuota(2)\nset frmLibroCompleto.txtNumeroVolte 6\n"
           "click frmLibroCompleto.cmdCalcola\nclick frmLibroCompleto.cmdSuccConfrontata\n");
    auto& f = ui::form<frmLibroCompleto>();
    ASSERT_NE(f.chkSommaOrVert, nullptr);
    EXPECT_EQ(f.chkSommaOrVert->Caption(), "Somma orizz. + vert");
    EXPECT_FALSE(f.chkSommaOrVert->Visible());
    const Libro atteso = CalcolaLibro(SorgenteLibro(common::TabellaLotto(archivio, 1, 80, {}), 2,
                                                    FamigliaLibro::Quindicine, RegolaLibro::DecineDellaQuindicina),
                                      {80, 6, 0});
    // Rows 5, an empty box, 20 and 5 again against quindicina 2.
    const int scelti[] = {5, 0, 20, 5};
    Esegui("set frmLibroCompleto.chkInputNumeri 1\nset frmLibroCompleto.txtEtic(0) 5\nset frmLibroCompleto.txtEtic(2) 20\n"
           "set frmLibroCompleto.txtEtic(3) 5\nleave frmLibroCompleto.txtEtic(3)\n");
    EXPECT_TRUE(f.chkSommaOrVert->Visible());
    EXPECT_TRUE((*f.lblTotale)[30].Visible());
    EXPECT_FALSE(f.lblDescrizioneConsiderata.Visible());
    for (bool somma : {false, true}) {
        if (somma) Esegui("set frmLibroCompleto.chkSommaOrVert 1\n");
        std::vector<int> righe(15, 0);
        for (int r = 0; r < 15; ++r) {
            const int n = r < 4 ? scelti[r] : 0;
            for (int c = 0; c < 15; ++c) {
                const int x = 16 + c;
                const std::string cella = f.lblTabella.Cell(r * 15 + c).Caption;
                if (n == 0) {
                    EXPECT_EQ(cella, "") << r << " " << c;
                    continue;
                }
                int v = rational::seguito::PercentualeTabulato(atteso.Conteggio(n, x));
                if (somma) v += rational::seguito::PercentualeTabulato(atteso.Conteggio(x, n));
                EXPECT_EQ(cella, std::to_string(v)) << somma << " " << r << " " << c;
                righe[static_cast<std::size_t>(r)] += v;
            }
        }
        const int alto = *std::max_element(righe.begin(), righe.end());
        ASSERT_GT(alto, 0);
        for (int r = 0; r < 15; ++r) {
            const ui::Label& t = (*f.lblTotale)[16 + r];
            EXPECT_EQ(t.Caption(), std::to_string(righe[static_cast<std::size_t>(r)])) << somma << " " << r;
            const bool evidenziato = righe[static_cast<std::size_t>(r)] == alto;
            EXPECT_EQ(t.BackColor(), evidenziato ? 0xC0u : ColoreListe()) << somma << " " << r;
        }
        // Rows 0 and 3 hold the same number: their totals tie at the highest.
        EXPECT_EQ((*f.lblTotale)[16].Caption(), (*f.lblTotale)[19].Caption());
    }
    // Leaving the typed numbers hides the totals and the sum box, which keeps its tick.
    Esegui("set frmLibroCompleto.chkInputNumeri 0\n");
    EXPECT_FALSE(f.chkSommaOrVert->Visible());
    EXPECT_FALSE((*f.lblTotale)[16].Visible());
    EXPECT_EQ(f.chkSommaOrVert->Value(), ui::vbChecked);
}

} // namespace
