// The two SuperEnalotto books driven as the user drives them: calculate, step the groups and the
// draws, typed numbers, richiami, probable pairings, sums, tendency, text file and printouts.
#include "ArchiviProva.h"
#include "LibroProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/RapportoTesto.h"
#include "common/clsIni.h"
#include "common/Selezione.h"
#include "common/StampaProtetta.h"
#include "common/Periodo.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/frmLibroCompletoSuper.h"
#include "rational/books/frmSestineLumiraCompleteSuper.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "support/MemoriaMancante.h"
#include "vb/vb.h"

#include <random>

namespace {

using namespace rational::libri;

std::string Data(int i) { return vb::FormatData(vb::DateSerial(2005, 1, 4) + 3 * i); }

class LibroFinestra : public prova::Cartella {
protected:
    void Apri(int quante = 60) {
        std::mt19937 rng(60);
        std::uniform_int_distribution<int> num(1, 90);
        for (int i = 0; i < quante; ++i) {
            std::array<int, 6> e{};
            for (std::size_t p = 0; p < 6; ++p) {
                int x;
                do x = num(rng);
                while (std::find(e.begin(), e.begin() + static_cast<long>(p), x) != e.begin() + static_cast<long>(p));
                e[p] = x;
            }
            archivio.push_back(prova::Super(Data(i), e, num(rng)));
        }
        // Records before 04/01/1947 are filler, incomplete, as the program's archives keep them.
        std::vector<common::RecordSuperEnalotto> tutti(common::EstrazioneInizio1947 - 1,
                                                       prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
        tutti.insert(tutti.end(), archivio.begin(), archivio.end());
        SuperEnalotto(tutti);
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    // The book of the archive up to that draw, as the calculation makes it.
    Libro Atteso(FamigliaLibro f, std::int32_t fine, int volte) {
        const auto a = common::ctx().SuperEnalotto.Tutti();
        const SorgenteLibro s(common::TabellaSuperEnalotto(a, 1, static_cast<std::int32_t>(a.size()), {}), f);
        return CalcolaLibro(s, {fine, volte, 0});
    }
    std::vector<std::string> Righe(const std::string& controllo) {
        std::vector<std::string> out;
        std::istringstream in(Esegui("dump " + controllo + "\n"));
        for (std::string r; std::getline(in, r);) out.push_back(r);
        return out;
    }
    std::vector<common::RecordSuperEnalotto> archivio;
};

TEST_F(LibroFinestra, QuindicinaBookCalculatesStepsAndHandsOver) {
    Apri();
    Esegui("open frmLibroCompletoSuper\n");
    auto& f = ui::form<frmLibroCompletoSuper>();
    EXPECT_EQ(f.Caption(), "Libro (con i 90 n.) - SuperEnalotto");
    EXPECT_EQ(f.txtDataFine.Text(), Data(59));
    EXPECT_EQ(f.cboPercentuale.Text(), "70");
    EXPECT_EQ(f.cboPercTendenza.Text(), "80");
    Esegui("set frmLibroCompletoSuper.txtNumeroVolte 3\nset frmLibroCompletoSuper.optColpi(0) 1\n"
           "click frmLibroCompletoSuper.cmdCalcola\n");
    const Libro atteso = Atteso(FamigliaLibro::Quindicine, common::ctx().NumeroEstrazioniSuper, 3);
    EXPECT_EQ(f.ListView1.Count(), static_cast<int>(RigheTabulato(atteso).size()));
    EXPECT_EQ(f.ListView2.Item(1).Text(), "Abbinamenti per ambata al " + Data(59));
    EXPECT_EQ(f.ListView4.Item(1).Text(), "Abbinamenti per ambo al " + Data(59));
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Quindicina considerata  1");
    const auto griglia = Griglia(&atteso, FamigliaLibro::Quindicine, 1, 1, false);
    EXPECT_EQ(f.lblTabella.Cell(16).Caption, griglia.Celle[16]);
    EXPECT_EQ(f.lblTabella.Cell(16).Bold, griglia.Evidenziate[16]);

    // Groups: the compared quindicina up, the considered one held at 1.
    Esegui("click frmLibroCompletoSuper.cmdSuccConfrontata\nclick frmLibroCompletoSuper.cmdPrecConsiderata\n");
    EXPECT_EQ(f.lblDescrizioneConfrontata.Caption(), "Quindicina confrontata  2");
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Quindicina considerata  1");
    EXPECT_EQ(f.lblEtic[0].Caption(), "16");
    EXPECT_EQ(f.lblTabella.Cell(0).Caption, Griglia(&atteso, FamigliaLibro::Quindicine, 1, 2, false).Celle[0]);

    // Typed numbers: two equal rows, a refused 95 whose row stays empty, totals of the shown values.
    Esegui("set frmLibroCompletoSuper.chkInputNumeri 1\n"
           "set frmLibroCompletoSuper.txtEtic(0) 5\nleave frmLibroCompletoSuper.txtEtic(0)\n"
           "set frmLibroCompletoSuper.txtEtic(2) 5\nleave frmLibroCompletoSuper.txtEtic(2)\n");
    const auto scelti = GrigliaNumeriScelti(&atteso, FamigliaLibro::Quindicine, {5, 0, 5}, 2, false);
    EXPECT_EQ(f.lblTabella.Cell(3).Caption, scelti.Celle[3]);
    EXPECT_EQ(f.lblTabella.Cell(2 * 15 + 3).Caption, scelti.Celle[3]);
    EXPECT_EQ(f.lblTabella.Cell(15).Caption, "");
    EXPECT_EQ((*f.lblTotale)[1].Caption(), std::to_string(scelti.Totali[0]));
    const std::string esito = Esegui("set frmLibroCompletoSuper.txtEtic(1) 95\nleave frmLibroCompletoSuper.txtEtic(1)\n");
    EXPECT_EQ(Messaggi().back(), "numero errato!");
    EXPECT_NE(esito.find("ignored"), std::string::npos);
    EXPECT_EQ(f.lblTabella.Cell(15).Caption, "");
    // The refused number keeps the focus in its box: a click elsewhere is refused the same way
    // until the number is mended.
    EXPECT_NE(Esegui("click frmLibroCompletoSuper.cmdSuccConsiderata\n").find("ignored"), std::string::npos);
    EXPECT_EQ(Messaggi().back(), "numero errato!");
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Quindicina considerata  1");
    // Moving the considered quindicina ends the typed numbers.
    Esegui("set frmLibroCompletoSuper.txtEtic(1) \"\"\nclick frmLibroCompletoSuper.cmdSuccConsiderata\n");
    EXPECT_EQ(f.chkInputNumeri->Value(), ui::vbUnchecked);
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Quindicina considerata  2");
    EXPECT_EQ(f.lblEtic[15].Caption(), "16");

    // The lists: richiami, then back to the tabulato.
    Esegui("click frmLibroCompletoSuper.cmdRichiami\n");
    EXPECT_EQ(f.Frame1[0].Caption(), "Richiami");
    EXPECT_TRUE(f.ListView3.Visible());
    EXPECT_EQ(f.ListView3.Item(1).Text(), "Richiami al " + Data(59));
    Esegui("click frmLibroCompletoSuper.cmdAbbinamentiAmbo\nclick frmLibroCompletoSuper.cmdTabulato\n");
    EXPECT_TRUE(f.ListView1.Visible());
    EXPECT_FALSE(f.ListView4.Visible());

    // Hand-overs: the pairings and a tendency window.
    Esegui("click frmLibroCompletoSuper.cmdProbabiliAbbinamenti\n");
    auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(pa.Label1.Caption(), "Probabili abbinamenti SuperEnalotto");
    EXPECT_EQ(pa.lstPronostico.List(0), RigheProbabiliAbbinamenti(Griglia(&atteso, FamigliaLibro::Quindicine, 2, 2, false))[0]);
    Esegui("click frmLibroCompletoSuper.cmdTendenzaBreve\n");
    shell::frmTendenza* t = libroprova::Ultima<shell::frmTendenza>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lblDescrizione.Caption(), "Tendenza a breve SuperEnalotto dopo il " + Data(59));
    EXPECT_EQ(t->Tag(), "Tendenza a breve SuperEnalotto");
    EXPECT_EQ(t->lstPronostico.List(0), " ");

    // The text file: the heading of the other reports (the window, the game, the end date and the
    // parameters), then the tabulato; its name from the end draw's date.
    const auto file = dir.path() / "libro.txt";
    Esegui("answer save " + file.string() + "\nclick frmLibroCompletoSuper.cmdPrintToFile\n");
    const std::string d = Data(59);
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "LibroSuperEnalotto" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    const std::string dieci(10, ' ');
    const std::string inizio = dieci + "\r\n" + vb::Centrato("Quintara - Libro (con i 90 n.) - SuperEnalotto - " + common::DataOraTitolo()) +
                               "\r\n" + dieci + "\r\n" + vb::Centrato("SuperEnalotto") + "\r\n" + vb::Centrato("Al " + d) + "\r\n" +
                               vb::Centrato("Primo sortito per 3 volte - nessun limite di colpi") + "\r\n" + dieci +
                               "\r\nProbabilità d'uscita dei numeri da  1 a 15 \r\n";
    EXPECT_EQ(byte.substr(0, inizio.size()), inizio);

    // Printouts: the ambo list under its title, then the drawn pages of quindicina 1 (15 blocks on 8 pages).
    Esegui("click frmLibroCompletoSuper.cmdAbbinamentiAmbo\nanswer printer 1\nclick frmLibroCompletoSuper.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto lista = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(std::find_if(lista.begin(), lista.end(), [](const std::string& r) { return r.find("Libro Superenalotto") != std::string::npos; }),
              lista.end());
    // The group boxes start ticked, as the Lotto books' do.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.chkDecina[i].Value(), ui::vbChecked) << i;
    Esegui("click frmLibroCompletoSuper.cmdTabulato\n");
    for (int i = 2; i <= 6; ++i) Esegui("set frmLibroCompletoSuper.chkDecina(" + std::to_string(i) + ") 0\n");
    Esegui("answer printer 1\nclick frmLibroCompletoSuper.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[1].Pages.size(), 8u);

    // Stepping the forecast draw back moves the end date to the draw before it and clears the results.
    Esegui("click frmLibroCompletoSuper.cmdPrecedente\n");
    EXPECT_EQ(f.txtDataEstrazione.Text(), Data(58));
    EXPECT_EQ(f.txtDataFine.Text(), Data(57));
    EXPECT_EQ(f.ListView1.Count(), 0);
    Esegui("set frmLibroCompletoSuper.txtDataEstrazione " + Data(59) + "\nclick frmLibroCompletoSuper.cmdSuccessiva\n");
    EXPECT_EQ(f.txtDataEstrazione.Text(), Data(59)); // the last draw: nothing moves

    // The forecast printout of 5 draws from draw 50: the book ends at draw 49. The steps cleared
    // the run, and with it what the printout carries on: it says so until a run is shown again.
    Esegui("set frmLibroCompletoSuper.txtDataEstrazione " + Data(49) + "\nset frmLibroCompletoSuper.txtNumeroColpi 5\n"
           "answer printer 1\nclick frmLibroCompletoSuper.cmdStampaEstrazioni\n");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), common::NullaDaStampare);
    EXPECT_EQ(platform.Documents().size(), 2u);
    platform.ClearAnswers();
    Esegui("click frmLibroCompletoSuper.cmdCalcola\nset frmLibroCompletoSuper.txtDataEstrazione " + Data(49) +
           "\nanswer printer 1\nclick frmLibroCompletoSuper.cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(48));
    ASSERT_EQ(platform.Documents().size(), 3u);
    const auto previsioni = prova::RigheStampate(platform.Documents()[2].Pages.at(0));
    EXPECT_NE(std::find_if(previsioni.begin(), previsioni.end(),
                           [](const std::string& r) { return r.find("Libro SuperEnalotto") != std::string::npos; }),
              previsioni.end());
}

// The three lists of the book print over as many pages as they fill, each page opened by the
// title block, every line of the list printed once and none below the printable area.
TEST_F(LibroFinestra, ListPrintoutsRunOverThePagesTheyFillUnderTheirTitle) {
    Apri(400);
    Esegui("open frmLibroCompletoSuper\nset frmLibroCompletoSuper.txtNumeroVolte 1\n"
           "set frmLibroCompletoSuper.optColpi(0) 1\nset frmLibroCompletoSuper.cboPercentuale 10\n"
           "click frmLibroCompletoSuper.cmdCalcola\n");
    auto& f = ui::form<frmLibroCompletoSuper>();
    struct Caso {
        const char* pulsante;
        ui::ListView* elenco;
        bool lunga; // the recalls and ambo pairings of 400 random draws are few: lists of one page
    };
    for (const auto& [pulsante, elenco, lunga] : {Caso{"cmdAbbinamenti", &f.ListView2, true},
                                                  Caso{"cmdRichiami", &f.ListView3, false},
                                                  Caso{"cmdAbbinamentiAmbo", &f.ListView4, false}}) {
        SCOPED_TRACE(pulsante);
        Esegui(std::string("click frmLibroCompletoSuper.") + pulsante +
               "\nanswer printer 1\nclick frmLibroCompletoSuper.cmdStampa\n");
        const ui::PrintDocument& d = platform.Documents().back();
        EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{});
        if (lunga) {
            ASSERT_GE(d.Pages.size(), 2u) << "a list longer than a page: " << elenco->Count() << " lines";
        }
        std::size_t righe = 0;
        for (const ui::PrintPage& pagina : d.Pages) {
            const auto testi = prova::TestiDellaPagina(pagina);
            ASSERT_FALSE(testi.empty());
            EXPECT_NE(testi.front().find("Libro Superenalotto"), std::string::npos) << testi.front();
            righe += testi.size() - 1;
        }
        // The lines printed are the list's (its empty lines print nothing).
        int piene = 0;
        for (int i = 1; i <= elenco->Count(); ++i) piene += !elenco->Item(i).Text().empty();
        EXPECT_EQ(righe, static_cast<std::size_t>(piene));
    }
}

// A book that cannot get its memory shows nothing new: the user is told so, and the window keeps
// what it showed, with the outputs of the run before it: nothing to print before any run, the
// book shown and its text file after one.
TEST_F(LibroFinestra, ABookOutOfMemoryLeavesTheBookShownBefore) {
    if (!testsupport::MemoriaMancante::Possibile()) GTEST_SKIP() << "this build keeps the allocation functions";
    Apri();
    Esegui("open frmLibroCompletoSuper\nset frmLibroCompletoSuper.txtNumeroVolte 3\n");
    auto& f = ui::form<frmLibroCompletoSuper>();
    // The first count indexes the archive, in tables far larger than anything else a click makes.
    const auto calcolaSenzaMemoria = [&] {
        const testsupport::MemoriaMancante poca(64 << 10);
        Esegui("click frmLibroCompletoSuper.cmdCalcola\n");
    };
    calcolaSenzaMemoria();
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{common::MemoriaInsufficienteCalcolo}));
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.lblTabella.Cell(16).Caption, "");
    const auto file = dir.path() / "libro.txt";
    Esegui("answer printer 1\nclick frmLibroCompletoSuper.cmdStampa\n"
           "answer save " + file.string() + "\nclick frmLibroCompletoSuper.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back(), common::NullaDaStampare);
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    platform.ClearAnswers();

    // A book shown; then a draw is added to the archive, which the next count indexes afresh.
    Esegui("click frmLibroCompletoSuper.cmdCalcola\n");
    ASSERT_GT(f.ListView1.Count(), 0);
    const auto tabulato = f.ListView1.Dump();
    const std::string cella = f.lblTabella.Cell(16).Caption;
    const auto rapporto = [&] {
        std::filesystem::remove(file);
        Esegui("answer save " + file.string() + "\nclick frmLibroCompletoSuper.cmdPrintToFile\n");
        std::string testo;
        EXPECT_TRUE(common::LeggiFileIntero(file, testo));
        // From the game's line on: the title above it names the minute it was written.
        return testo.substr(std::min(testo.find("SuperEnalotto\r\n"), testo.size()));
    };
    const std::string scritto = rapporto();
    std::vector<common::RecordSuperEnalotto> tutti(common::EstrazioneInizio1947 - 1,
                                                   prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    tutti.insert(tutti.end(), archivio.begin(), archivio.end());
    tutti.push_back(prova::Super(Data(60), {1, 2, 3, 4, 5, 6}, 7));
    SuperEnalotto(tutti);
    const std::size_t messaggi = Messaggi().size();
    calcolaSenzaMemoria();
    ASSERT_EQ(Messaggi().size(), messaggi + 1);
    EXPECT_EQ(Messaggi().back(), common::MemoriaInsufficienteCalcolo);
    EXPECT_EQ(f.ListView1.Dump(), tabulato);
    EXPECT_EQ(f.lblTabella.Cell(16).Caption, cella);
    EXPECT_EQ(rapporto(), scritto);
    EXPECT_TRUE(f.cmdCalcola.Enabled());
}

TEST_F(LibroFinestra, RefusedInputsAndEmptyResults) {
    Apri();
    Esegui("open frmLibroCompletoSuper\nset frmLibroCompletoSuper.txtNumeroVolte 40000\nclick frmLibroCompletoSuper.cmdCalcola\n");
    auto& f = ui::form<frmLibroCompletoSuper>();
    EXPECT_EQ(Messaggi().back(), "Inserire un numero valido!");
    EXPECT_EQ(f.ListView1.Count(), 0);
    // Printing before any calculation opens no dialog; a print count that is no number is refused.
    Esegui("click frmLibroCompletoSuper.cmdStampa\n");
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
    Esegui("set frmLibroCompletoSuper.txtNumeroColpi x\nclick frmLibroCompletoSuper.cmdStampaEstrazioni\n");
    EXPECT_EQ(Messaggi().back(), "Inserire il numero di estrazioni da stampare !");
    // N of 0: every cell "  S", no ambo line.
    Esegui("set frmLibroCompletoSuper.txtNumeroVolte 0\nclick frmLibroCompletoSuper.cmdCalcola\n");
    EXPECT_EQ(f.ListView4.Item(3).Text(), "Nessun risultato da visualizzare");
    EXPECT_EQ(f.ListView1.Item(5).Text(), "      S   S   S   S   S   S   S   S   S   S   S   S   S   S   S   %");
    // Print settings that are no numbers fall back to 9 points and 70 lines a page: nine draws on two pages.
    common::ScriviImpostazioni("Options", {{"SizeFontStampa", "grande"}});
    common::ScriviImpostazioni("Options", {{"RighePagina", "x"}});
    Esegui("set frmLibroCompletoSuper.txtNumeroVolte 3\nset frmLibroCompletoSuper.txtDataEstrazione " + Data(50) +
           "\nset frmLibroCompletoSuper.txtNumeroColpi 9\nanswer printer 1\nclick frmLibroCompletoSuper.cmdStampaEstrazioni\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u);
    for (const auto& op : platform.Documents()[0].Pages[0].Ops) {
        const auto* t = std::get_if<ui::TextOp>(&op);
        if (t && t->Text == "Libro SuperEnalotto") {
            EXPECT_EQ(t->Font.Size, 12); // 9 + 3 for the title
        }
    }
    Esegui("set frmLibroCompletoSuper.txtDataFine " + Data(58) + "\n");
    // The end date steps back and forth one draw, never past the last (the refused printout above
    // had already pulled it back to the draw before the forecast draw).
    EXPECT_EQ(f.txtDataFine.Text(), Data(58));
    Esegui("click frmLibroCompletoSuper.cmdDataPrec\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(57));
    Esegui("click frmLibroCompletoSuper.cmdDataSucc\nclick frmLibroCompletoSuper.cmdDataSucc\nclick frmLibroCompletoSuper.cmdDataSucc\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(59));
    // Before a calculation, or once its results were cleared, there is no report: no save dialog,
    // no file, as the decine and sestine tabulati do.
    const std::size_t salvataggi = platform.CountOf("ShowSave");
    Esegui("click frmSestineLumiraCompleteSuper.cmdPrintToFile\nclick frmLibroCompletoSuper.cmdPrintToFile\n");
    EXPECT_EQ(platform.CountOf("ShowSave"), salvataggi);
}

// The forecast printouts print the book they compute up to the draw before the first printed one
// (the detailed one up to its draw): when that book is refused, nothing is printed, not the
// book of the count shown before, even where the end date stays as it was.
// Before the first run the printout reads the boxes (after one, it carries the run shown).
TEST_F(LibroFinestra, AForecastPrintoutWhoseBookIsRefusedPrintsNothing) {
    Apri();
    const std::string w = "frmSestineLumiraCompleteSuper.";
    for (const bool dettagliata : {false, true}) {
        SCOPED_TRACE(dettagliata);
        Esegui("open frmSestineLumiraCompleteSuper\nset " + w + "txtDataEstra " + Data(50) + "\nset " + w +
               "chkDettagliata " + (dettagliata ? "1" : "0") + "\n");
        ASSERT_EQ(ui::form<frmSestineLumiraCompleteSuper>().ListView1.Count(), 0);
        Esegui("set " + w + "txtNumeroVolte 40000\nanswer printer 1\nclick " + w + "cmdStampaEstrazioni\n");
        EXPECT_EQ(Messaggi().back(), "Inserire un numero valido!");
        EXPECT_TRUE(platform.Documents().empty());
        EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
        platform.ClearAnswers();
        Esegui("close frmSestineLumiraCompleteSuper\n");
    }
}

// The drawn pages of both books start with every group ticked; with none, the user is told there
// is nothing to print.
TEST_F(LibroFinestra, APrintWithNoGroupTickedSaysSo) {
    Apri();
    libroprova::StampaSenzaGruppi([this](const std::string& t) { return Esegui(t); }, platform, "frmLibroCompletoSuper", 6);
    libroprova::StampaSenzaGruppi([this](const std::string& t) { return Esegui(t); }, platform,
                                  "frmSestineLumiraCompleteSuper", 15);
}

TEST_F(LibroFinestra, SestinaBookSumsAndDetailedForecast) {
    Apri();
    Esegui("open frmSestineLumiraCompleteSuper\nset frmSestineLumiraCompleteSuper.txtNumeroVolte 4\n"
           "click frmSestineLumiraCompleteSuper.cmdCalcola\n");
    auto& f = ui::form<frmSestineLumiraCompleteSuper>();
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Sestina considerata  1");
    const Libro atteso = Atteso(FamigliaLibro::SestineLumira, common::ctx().NumeroEstrazioniSuper, 4);
    EXPECT_EQ(f.ListView2.Count(), static_cast<int>(RigheAmbata(atteso, 7, Data(59)).size()));
    // Sestina 15 against 15; the highlight switch keeps the groups.
    for (int i = 0; i < 16; ++i)
        Esegui("click frmSestineLumiraCompleteSuper.cmdSuccConsiderata\nclick frmSestineLumiraCompleteSuper.cmdSuccConfrontata\n");
    Esegui("set frmSestineLumiraCompleteSuper.optEvidenzia(1) 1\n");
    EXPECT_EQ(f.lblDescrizioneConfrontata.Caption(), "Sestina confrontata  15");
    EXPECT_EQ(f.lblEtic[6].Caption(), "15");
    EXPECT_EQ(f.lblEtic[11].Caption(), "90");
    // The table of sums of the grid shown.
    Esegui("click frmSestineLumiraCompleteSuper.cmdTabellina\n");
    shell::frmTabelline* t = libroprova::Ultima<shell::frmTabelline>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lblDescrizione.Caption(), "Sest. Lumira al " + Data(59));
    const auto g = Griglia(&atteso, FamigliaLibro::SestineLumira, 15, 15, true);
    const auto somme = rational::seguito::SommeDellaGriglia(g.Valori(), 40);
    EXPECT_EQ(t->lblScarto[0].Caption(), std::to_string(somme.Scarti[0]));
    EXPECT_EQ(t->lblTabella[0].Caption(), g.Celle[0] == "0" ? "S" : g.Celle[0]);
    EXPECT_EQ(t->lblEtic[6].Caption(), "");
    // The tendency and the pairings under the sestina book's own titles.
    Esegui("click frmSestineLumiraCompleteSuper.cmdTendenzaBreve\nclick frmSestineLumiraCompleteSuper.cmdProbabiliAbbinamenti\n");
    shell::frmTendenza* tendenza = libroprova::Ultima<shell::frmTendenza>();
    ASSERT_NE(tendenza, nullptr);
    EXPECT_EQ(tendenza->lblDescrizione.Caption(), "Tendenza a breve dopo il " + Data(59));
    EXPECT_EQ(tendenza->Tag(), "SuperEnalotto");
    auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(pa.Label1.Caption(), "Probabili abbinamenti SuperEnalotto");
    EXPECT_EQ(pa.Tag(), "Superenalotto");
    // The text file's name: the book's, a blank and the end date's digits. The list spells the
    // game and Lumira as the program does; the report keeps its lines as they were.
    const auto file = dir.path() / "sestine.txt";
    Esegui("answer save " + file.string() + "\nclick frmSestineLumiraCompleteSuper.cmdPrintToFile\n");
    const std::string d = Data(59);
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2],
              "SestineLumiraSuperEnalotto " + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
    EXPECT_EQ(f.ListView1.Item(1).Text(), "SuperEnalotto probabilità d'uscita dei numeri in sestina Lumira  1");
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    const auto rapporto = prova::RigheCrLf(byte);
    const auto tabulato = RigheTabulato(atteso);
    ASSERT_GE(rapporto.size(), tabulato.size());
    EXPECT_TRUE(std::equal(tabulato.begin(), tabulato.end(), rapporto.end() - static_cast<std::ptrdiff_t>(tabulato.size())));
    EXPECT_NE(std::find(rapporto.begin(), rapporto.end(), "Superenalotto probabilità d'uscita dei numeri in sestina lumira  15"),
              rapporto.end());
    // The plain forecast printout of three draws from draw 50, under the sestina ruler.
    Esegui("set frmSestineLumiraCompleteSuper.txtDataEstra " + Data(50) +
           "\nset frmSestineLumiraCompleteSuper.txtNumeroColpi 3\nanswer printer 1\nclick frmSestineLumiraCompleteSuper.cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(49));
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto piane = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(std::find_if(piane.begin(), piane.end(),
                           [](const std::string& r) { return r.find("Sest. lumira SuperEnalotto") != std::string::npos; }),
              piane.end());
    // The richiami change with the threshold only: the other lists stay.
    Esegui("set frmSestineLumiraCompleteSuper.cboPercentuale 91\n");
    EXPECT_GT(f.ListView1.Count(), 0);
    // The detailed forecast form of one draw: the book ends at that draw.
    Esegui("set frmSestineLumiraCompleteSuper.chkDettagliata 1\nset frmSestineLumiraCompleteSuper.txtDataEstra " + Data(40) +
           "\nanswer printer 1\nclick frmSestineLumiraCompleteSuper.cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(40));
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto righe = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    EXPECT_NE(std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return r.find("Conf.tot") != std::string::npos; }),
              righe.end());
    EXPECT_NE(std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return r.find("Freq.tot") != std::string::npos; }),
              righe.end());
    // The drawn pages of sestina 4: one number a page.
    for (int i = 1; i <= 15; ++i)
        if (i != 4) Esegui("set frmSestineLumiraCompleteSuper.chkDecina(" + std::to_string(i) + ") 0\n");
    Esegui("answer printer 1\nclick frmSestineLumiraCompleteSuper.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 3u);
    EXPECT_EQ(platform.Documents()[2].Pages.size(), 6u);
}

} // namespace
