// "Ritardi sincroni di livello" driven as the user drives it: each page calculated,
// sorted and printed, the refusals of too short an archive, the bet window and the help.
#include "ArchiviProva.h"
#include "FermataPagine.h"
#include "RitardiProva.h"
#include "RigheStampate.h"

#include "bets/Windows.h"
#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "stats/Windows.h"
#include "stats/delays/frmRitardoSincrono.h"
#include "support/ColonneLista.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <sstream>

using prova::Ruota;

namespace {

using ritardiprova::Vuota;
const char* const PocheEstrazioni = "Numero di estrazioni troppo basso per eseguire l'elaborazione!";

// A random archive of 260 draws in which Bari draws only the rows given, at its end.
std::vector<common::RecordEstrazione> ArchivioSituazione(const std::vector<Ruota>& righe) {
    auto a = prova::ArchivioCasuale(260, "05/01/2021", 5);
    const std::size_t primo = a.size() - righe.size();
    for (std::size_t d = 0; d < a.size(); ++d) {
        const Ruota r = d < primo ? Vuota : righe[d - primo];
        for (std::size_t p = 0; p < 5; ++p) a[d].Ruote[0][p] = static_cast<std::uint8_t>(r[p]);
    }
    return a;
}

// n groups (n up to 46) that all keep a number of their own (1..n), the others (47..90) coming and going.
std::vector<Ruota> GruppiNonVuoti(int n) {
    std::vector<Ruota> righe;
    for (int k = 0; k < n; ++k) {
        Ruota r{k + 1, 0, 0, 0, 0};
        for (int j = 1; j < 5; ++j) r[static_cast<std::size_t>(j)] = 47 + (k + (j - 1) * 11) % 44;
        righe.push_back(r);
    }
    return righe;
}

// Bari and Cagliari as worked by hand in the calculation's tests, at the end of 420 draws
// that repeat 50 51 52 53 54 on every wheel.
std::vector<common::RecordEstrazione> ArchivioMultiruota() {
    const std::vector<Ruota> bari{
        {1, 2, 3, 4, 5},      {2, 3, 60, 61, 62},   {4, 63, 64, 65, 66}, {5, 67, 68, 69, 70}, {71, 72, 73, 74, 75},
        {76, 77, 78, 79, 80}, {1, 81, 82, 83, 84}, {81, 82, 83, 84, 85}, {86, 87, 88, 89, 90}, {2, 3, 4, 5, 6},
    };
    auto a = prova::ArchivioCasuale(420, "05/01/2021", 9);
    for (std::size_t d = 0; d < a.size(); ++d)
        for (std::size_t w = 0; w < 11; ++w) {
            Ruota r{50, 51, 52, 53, 54};
            const std::size_t b = d >= 410 ? d - 410 : 99;
            if (w == 0 && b < 10) r = bari[b];
            if (w == 1 && b < 10) r = b == 0 ? Ruota{1, 2, 3, 4, 5} : b == 1 ? Ruota{2, 3, 4, 5, 6} : Ruota{7, 8, 9, 10, 11};
            for (std::size_t p = 0; p < 5; ++p) a[d].Ruote[w][p] = static_cast<std::uint8_t>(r[p]);
        }
    return a;
}

class RitardoSincronoFinestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& a) {
        archivio = a;
        Lotto(a);
        Registra();
    }
    void Registra() {
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::RegisterCommonWindows();
        bets::RegisterBetsWindows();
        stats::RegisterStatsWindows();
    }
    std::string DataDi(std::int32_t n) const { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(n - 1)])); }
    // Page 0 calculated up to draw fine.
    std::string Situazione(std::int32_t fine, const std::string& ordine = "Ordina per ritardo sincrono") {
        return Esegui("open frmRitardoSincrono\n"
                      "set frmRitardoSincrono.DTPickerDa " + DataDi(1) + "\n"
                      "set frmRitardoSincrono.DTPickerA " + DataDi(fine) + "\n"
                      "set frmRitardoSincrono.cboOrdinamento(0) \"" + ordine + "\"\n"
                      "click frmRitardoSincrono.cmdRileva\n");
    }
    stats::frmRitardoSincrono& f() { return ui::form<stats::frmRitardoSincrono>(); }
    // The pages of the last document printed, as lines.
    std::vector<std::vector<std::string>> Pagine() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& p : platform.Documents().back().Pages) out.push_back(prova::RigheStampate(p));
        return out;
    }
    std::vector<common::RecordEstrazione> archivio;
};

int Conta(const std::vector<std::string>& righe, const std::string& testo) {
    int n = 0;
    for (const auto& r : righe) n += r.find(testo) != std::string::npos;
    return n;
}

TEST_F(RitardoSincronoFinestra, SituationListsEachOrderWithItsBestGroups) {
    Apri(ArchivioSituazione({{1, 2, 3, 4, 5},
                             {6, 7, 8, 9, 10},
                             {1, 11, 12, 13, 14},
                             {2, 6, 15, 16, 17},
                             {18, 19, 15, 21, 11},
                             {3, 4, 5, 7, 8}}));
    EXPECT_FALSE(f().cmdStampa[0].Enabled());
    Situazione(260);
    EXPECT_EQ(Esegui("dump frmRitardoSincrono.ListView(0)\n"),
              "Rit cronol.\tn1\tn2\tn3\tn4\tn5\tRit sincrono\tRapporto\tLiv.\tNote\n"
              "     3\t1\t\t12\t13\t14\t1\t0,3333333\t4\tMigliore quartina\n"
              "     2\t2\t6\t\t16\t17\t1\t0,5000000\t4\t\n"
              "     1\t18\t19\t15\t21\t11\t1\t---\t5\tMigliore cinquina\n"
              "     4\t\t\t\t9\t10\t0\t---\t2\tMigliore coppia\n"
              "     0\t3\t4\t5\t7\t8\t0\t---\t5\t\n");
    const auto& situazione = f().ListView[0];
    const auto& voce = situazione.Item(1);
    using testsupport::Colonna;
    EXPECT_EQ(voce.cells[Colonna(situazione, "n1")].ForeColor, 8388608u);       // navy numbers
    EXPECT_EQ(voce.cells[Colonna(situazione, "Rit sincrono")].ForeColor, 128u); // dark red delay
    EXPECT_EQ(voce.cells[Colonna(situazione, "Rapporto")].ForeColor, 16384u);   // dark green ratio
    EXPECT_TRUE(f().cmdStampa[0].Enabled());
    // Each note whole in its column, with the cell's margins: "Migliore cinquina", not "Migliore cinqu...".
    const int note = Colonna(situazione, "Note");
    for (int i = 1; i <= situazione.Count(); ++i)
        EXPECT_LE(ui::TextWidth(situazione.CellText(i, note), situazione.Font()) + 120,
                  situazione.ColumnHeaders()[static_cast<std::size_t>(note)].Width)
            << situazione.CellText(i, note);

    Situazione(260, "Ordina per rapporto sincrono/cronologico");
    EXPECT_EQ(Esegui("dump frmRitardoSincrono.ListView(0)\n"),
              "Rit cronol.\tn1\tn2\tn3\tn4\tn5\tRit sincrono\tRapporto\tLiv.\tNote\n"
              "     2\t2\t6\t\t16\t17\t1\t0,5000000\t4\tMigliore quartina\n"
              "     3\t1\t\t12\t13\t14\t1\t0,3333333\t4\t\n");

    // The printout: the heading names the 250 draws used and the wheel; the rows stand
    // under the table head's columns.
    platform.AnswerPrinter(1);
    Esegui("click frmRitardoSincrono.cmdStampa(0)\n");
    const auto pagine = Pagine();
    ASSERT_EQ(pagine.size(), 1u);
    const auto& r = pagine[0];
    const std::string periodo = "Dal " + DataDi(11) + " al " + DataDi(260) + " sulla ruota di Bari      ";
    ASSERT_GE(r.size(), 13u);
    EXPECT_EQ(r[1].rfind(std::string(13, ' ') + "Ritardi sincroni di livello - ", 0), 0u) << r[1];
    EXPECT_EQ(r[2], std::string(12, ' ') + periodo);
    EXPECT_EQ(r[3], std::string(29, ' ') + " Situazione attuale");
    EXPECT_EQ(r[4], std::string(72, ' ') + "Pag. 1");
    EXPECT_EQ(r[6], "  | Rit.cron.| n1 | n2 | n3 | n4 | n5 | Rit.sinc.| Rapporto | Liv |   Note   |");
    EXPECT_EQ(r[8], "  |          |    |    |    |    |    |          |          |     |          |");
    EXPECT_EQ(r[9], "  |    2     | 2  | 6  |    | 16 | 17 |    1     | 0,5000000|  4  | Quartina |");
    EXPECT_EQ(r[11], r[8]);
    EXPECT_EQ(r[12], r[5]);
}

TEST_F(RitardoSincronoFinestra, SituationNeeds250DrawsAndCountsOnlyTheWheelsDrawnDraws) {
    Apri(ArchivioSituazione({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}));
    Situazione(260);
    ASSERT_EQ(f().ListView[0].Count(), 2);
    // 249 draws up to the end date: a message, and the list stays.
    Situazione(249);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{PocheEstrazioni}));
    EXPECT_EQ(f().ListView[0].Count(), 2);
    // 250 draws: Bari drew none of them.
    Situazione(250);
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(Messaggi().size(), 1u);
    // A start date the archive does not reach: the date search's warning, nothing calculated.
    Situazione(260);
    Esegui("set frmRitardoSincrono.DTPickerDa 01/01/2020\nclick frmRitardoSincrono.cmdRileva\n");
    ASSERT_EQ(Messaggi().size(), 2u);
    EXPECT_EQ(Messaggi()[1].rfind("La data non può essere inferiore", 0), 0u) << Messaggi()[1];
    EXPECT_EQ(f().ListView[0].Count(), 2);
}

TEST_F(RitardoSincronoFinestra, SituationPrintoutPagesAndCopies) {
    struct Caso {
        int gruppi, copie;
        std::size_t pagine;
        int etichette2; // "Pag. 2" labels
    };
    // A page of 45 rows closes the table when no row is left for a second; 46 rows go on to
    // a second; each copy opens a sheet of its own, numbered from 1, however short.
    for (const Caso c : {Caso{45, 1, 1, 0}, Caso{46, 1, 2, 1}, Caso{5, 2, 2, 0}, Caso{45, 2, 2, 0}}) {
        SCOPED_TRACE(c.gruppi);
        Apri(ArchivioSituazione(GruppiNonVuoti(c.gruppi)));
        Situazione(260, "Ordina per ritardo cronologico");
        ASSERT_EQ(f().ListView[0].Count(), c.gruppi);
        platform.AnswerPrinter(c.copie);
        Esegui("click frmRitardoSincrono.cmdStampa(0)\n");
        const auto pagine = Pagine();
        ASSERT_EQ(pagine.size(), c.pagine);
        int etichette1 = 0, etichette2 = 0;
        for (const auto& p : pagine) {
            etichette1 += Conta(p, "Pag. 1");
            etichette2 += Conta(p, "Pag. 2");
            EXPECT_EQ(Conta(p, "Pag. "), 1);
        }
        EXPECT_EQ(etichette1, c.copie);
        EXPECT_EQ(etichette2, c.etichette2);
        // Every page ends its table with the empty bar row and the rule.
        for (const auto& p : pagine) {
            EXPECT_EQ(p.back(), "  *----------*----*----*----*----*----*----------*----------*-----*----------*");
            EXPECT_EQ(p[p.size() - 2], "  |          |    |    |    |    |    |          |          |     |          |");
        }
        f().Unload();
    }
}

TEST_F(RitardoSincronoFinestra, Rls1GlobaleLevelListHeadersAndPrintout) {
    auto a = ArchivioMultiruota();
    a.resize(420);
    Apri(a);
    Esegui("open frmRitardoSincrono\nclick frmRitardoSincrono.cmdComandi(1)\n"
           "click frmRitardoSincrono.cmdRilevaLivelli\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Inserire il livello da ricercare"}));
    EXPECT_EQ(f().lblDescrizione.Caption(), "Rls1 Globale");
    EXPECT_FALSE(f().ListView[0].Visible());

    // Bari over the whole archive: 1 alone for 2 of the 5 draws of its last closed
    // interval and for 2 of the 3 draws since.
    Esegui("type frmRitardoSincrono.txtLivello 1x\nclick frmRitardoSincrono.cmdRilevaLivelli\n");
    EXPECT_EQ(f().txtLivello.Text(), "1");
    ASSERT_EQ(f().ListView[1].Count(), 90);
    const auto righe = Esegui("dump frmRitardoSincrono.ListView(1)\n");
    EXPECT_EQ(righe.substr(0, righe.find('\n', righe.find('\n') + 1) + 1),
              "Numero\tRLS1 Globale 1 attuale\tRLS1 Globale 1 storico\tNote\n"
              "   1\t0,6666667\t0,4000000\tMax storico\n");
    EXPECT_NE(righe.find("\n   90\t---\t---\t\n"), std::string::npos);
    const auto& uno = f().ListView[1].Item(1);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(uno.cells[static_cast<std::size_t>(c)].ForeColor, 128u) << c;

    // A new level empties the list; a level of 10 widens the printed table.
    Esegui("set frmRitardoSincrono.txtLivello 10\n");
    EXPECT_EQ(f().ListView[1].Count(), 0);
    Esegui("click frmRitardoSincrono.cmdRilevaLivelli\nanswer printer 1\nclick frmRitardoSincrono.cmdStampa(1)\n");
    const auto pagine = Pagine();
    ASSERT_EQ(pagine.size(), 2u); // 46 numbers a page
    const auto& p = pagine[0];
    EXPECT_EQ(p[2], std::string(12, ' ') + "Dal " + DataDi(1) + " al " + DataDi(420) + " sulla ruota di Bari      ");
    EXPECT_EQ(p[3], std::string(31, ' ') + " Rls1 Globale 10");
    EXPECT_EQ(p[4], std::string(69, ' ') + "Pag. 1");
    EXPECT_EQ(p[5], "  *--------*-------------------------*-------------------------*------------*");
    EXPECT_EQ(p[6], "  | Numero | RLS1 Globale 10 attuale | RLS1 Globale 10 storico |    Note    |");
    EXPECT_EQ(p[9], "       1" + std::string(12, ' ') + "1,0666667" + std::string(16, ' ') + "---");
    EXPECT_EQ(Conta(pagine[1], "Pag. 2"), 1);
}

// The list of a level scrolled to its end and calculated again shows the new list from its
// first row, as a list cleared and filled; scrolled, it stays where the wheel put it.
TEST_F(RitardoSincronoFinestra, ALevelCalculatedAgainShowsItsFirstRow) {
    auto a = ArchivioMultiruota();
    a.resize(420);
    Apri(a);
    Esegui("open frmRitardoSincrono\nclick frmRitardoSincrono.cmdComandi(1)\n"
           "type frmRitardoSincrono.txtLivello 1\nclick frmRitardoSincrono.cmdRilevaLivelli\n");
    ASSERT_EQ(f().ListView[1].Count(), 90);
    const std::string lista = "frmRitardoSincrono.ListView(1)";
    EXPECT_EQ(Esegui("dump " + lista + " top\n"), "1\n");
    Esegui("wheel " + lista + " -120\n");
    EXPECT_EQ(Esegui("dump " + lista + " top\n"), "4\n");
    std::string allaFine;
    for (int i = 0; i < 40; ++i) allaFine += "wheel " + lista + " -120\n";
    Esegui(allaFine);
    const int ultima = std::stoi(Esegui("dump " + lista + " top\n"));
    EXPECT_GT(ultima, 60);
    EXPECT_LE(ultima, 90);
    Esegui("wheel " + lista + " -120\n");
    EXPECT_EQ(std::stoi(Esegui("dump " + lista + " top\n")), ultima) << "the last page stays";
    Esegui("click frmRitardoSincrono.cmdRilevaLivelli\n");
    ASSERT_EQ(f().ListView[1].Count(), 90);
    EXPECT_EQ(Esegui("dump " + lista + " top\n"), "1\n");
    Esegui("wheel " + lista + " 120\n");
    EXPECT_EQ(Esegui("dump " + lista + " top\n"), "1\n") << "nothing above the first row";
}

TEST_F(RitardoSincronoFinestra, Rls1MultiruotaNeeds401DrawsListsAndPrints) {
    Apri(ArchivioMultiruota());
    Esegui("open frmRitardoSincrono\nclick frmRitardoSincrono.cmdComandi(2)\n"
           "set frmDati.txtNumEstrazioneFine 400\nclick frmRitardoSincrono.cmdRilevaMultiruota\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{PocheEstrazioni}));
    EXPECT_FALSE(f().cmdStampa[2].Enabled());

    Esegui("set frmDati.txtNumEstrazioneFine 420\nclick frmRitardoSincrono.cmdRilevaMultiruota\n");
    EXPECT_EQ(Esegui("dump frmRitardoSincrono.ListView(2)\n"),
              "Numero\tBa\tCa\tFi\tGe\tMi\tNa\tPa\tRo\tTo\tVe\tRapporto totale\n"
              "   1\tX\tX\t\t\t\t\t\t\t\t\t1,5555556\n");
    const auto& multiruota = f().ListView[2];
    const auto& uno = multiruota.Item(1);
    EXPECT_FALSE(uno.cells[testsupport::Colonna(multiruota, "Ba")].Bold);
    EXPECT_EQ(uno.cells[testsupport::Colonna(multiruota, "Ca")].ForeColor, 128u); // Cagliari has the greater ratio
    Esegui("set frmRitardoSincrono.cboOrdinamento(1) \"Ordina per numero\"\nclick frmRitardoSincrono.cmdRilevaMultiruota\n");
    ASSERT_EQ(f().ListView[2].Count(), 90);
    EXPECT_EQ(testsupport::Cella(multiruota, 2, "Rapporto totale"), "0,0000000");

    // A sheet holds 45 of the 46 rows under the heading and above the closing lines, so the 90
    // numbers fill two sheets a copy, the second full: no third opens for the heading alone.
    for (const int copie : {1, 2}) {
        SCOPED_TRACE(copie);
        platform.AnswerPrinter(copie);
        Esegui("click frmRitardoSincrono.cmdStampa(2)\n");
        const auto pagine = Pagine();
        ASSERT_EQ(pagine.size(), 2u * static_cast<std::size_t>(copie));
        for (std::size_t i = 0; i < pagine.size(); ++i) {
            EXPECT_EQ(Conta(pagine[i], "Pag. " + std::to_string(i % 2 + 1)), 1) << i;
            EXPECT_EQ(pagine[i].back(), "  *--------*----*----*----*----*----*----*----*----*----*----*--------------*");
        }
        EXPECT_EQ(Conta(pagine[1], "|    90  |"), 1);
        const auto& p = pagine[0];
        EXPECT_EQ(p[2], std::string(25, ' ') + "Dal " + DataDi(20) + " al " + DataDi(420));
        EXPECT_EQ(p[6], "  | Numero | BA | CA | FI | GE | MI | NA | PA | RO | TO | VE | Rapp. totale |");
        EXPECT_EQ(p[9], "  |    1   |  X |  X |    |    |    |    |    |    |    |    |   1,5555556  |");
    }
    // Only the X of the best wheel in bold.
    std::vector<std::string> grassetti;
    for (const auto& op : platform.Documents().back().Pages[0].Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->Font.Bold && t->Text == "X") grassetti.push_back(t->Text);
    EXPECT_EQ(grassetti.size(), 1u);
}

TEST_F(RitardoSincronoFinestra, PagesGiocaHelpAndACancelledPrint) {
    Apri(ArchivioSituazione({{1, 2, 3, 4, 5}}));
    Esegui("open frmRitardoSincrono\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), "Situazione attuale (Rls 1<--->5)");
    EXPECT_TRUE(f().FrameSincroni[0].Visible());
    EXPECT_FALSE(f().FrameSincroni[1].Visible());
    EXPECT_FALSE(f().FrameSincroni[3].Visible());
    EXPECT_EQ(f().cboOrdinamento[1].Text(), "Ordina per rapporto totale");
    EXPECT_EQ(f().cmdRileva.ToolTipText(), "Inizia l'elaborazione");
    // A disabled print button prints nothing; a cancelled dialog neither.
    Esegui("click frmRitardoSincrono.cmdStampa(0)\n");
    Situazione(260);
    Esegui("answer printer cancel\nclick frmRitardoSincrono.cmdStampa(0)\n");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(Messaggi().empty());

    Esegui("click frmRitardoSincrono.cmdComandi(2)\nclick frmRitardoSincrono.cmdGioca(2)\nclick frmRitardoSincrono.cmdHelp\n");
    ui::Form* giocate = ui::app().FindLoaded("frmGiocate");
    ASSERT_NE(giocate, nullptr);
    EXPECT_TRUE(giocate->Visible());
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "6110");
    // The wheel boxes keep one wheel: a click on Roma leaves Roma alone.
    Esegui("click frmRitardoSincrono.chkRuota(8)\n");
    EXPECT_EQ(f().chkRuota[8].Value(), 1);
    EXPECT_EQ(f().chkRuota[1].Value(), 0);
}

// Esc or the close box stops each page's calculation, and the page keeps what it showed.
TEST_F(RitardoSincronoFinestra, EscOrTheCloseBoxStopsEachPageAndTheListStays) {
    const prova::PaginaFermata pagine[] = {
        {0, "cmdRileva", "", "set frmRitardoSincrono.cboOrdinamento(0) \"Ordina per ritardo cronologico\"\n"},
        {1, "cmdRilevaLivelli", "set frmDati.txtNumEstrazioneFine 420\nset frmRitardoSincrono.txtLivello 2\n",
         "set frmRitardoSincrono.cboOrdinamento(2) \"Ordina per RLS1 storico\"\n"},
        {2, "cmdRilevaMultiruota", "set frmDati.txtNumEstrazioneFine 420\n",
         "set frmRitardoSincrono.cboOrdinamento(1) \"Ordina per numero\"\n"},
    };
    Apri(ArchivioMultiruota());
    for (const auto& p : pagine)
        prova::FermaPagina([this](const std::string& righe) { return Esegui(righe); }, "frmRitardoSincrono",
                           "open frmRitardoSincrono\nset frmRitardoSincrono.DTPickerDa " + DataDi(1) +
                               "\nset frmRitardoSincrono.DTPickerA " + DataDi(420) +
                               "\nclick frmRitardoSincrono.cmdComandi(" + std::to_string(p.Indice) + ")\n",
                           "chkRuota(3)", p);
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(RitardoSincronoFinestra, EveryPageOnTheDemoFolder) {
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    Registra();
    Esegui("open frmRitardoSincrono\n"
           "click frmRitardoSincrono.chkRuota(11)\n"
           "click frmRitardoSincrono.cmdRileva\n"
           "click frmRitardoSincrono.cmdComandi(1)\n"
           "set frmRitardoSincrono.txtLivello 3\n"
           "click frmRitardoSincrono.cmdRilevaLivelli\n"
           "click frmRitardoSincrono.cmdComandi(2)\n"
           "click frmRitardoSincrono.cmdRilevaMultiruota\n"
           "answer printer 1\n"
           "click frmRitardoSincrono.cmdComandi(0)\n"
           "click frmRitardoSincrono.cmdStampa(0)\n");
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_GT(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[1].Count(), 90);
    EXPECT_GT(f().ListView[2].Count(), 0);
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_NE(Pagine()[0][2].find("sulla ruota di Nazionale "), std::string::npos) << Pagine()[0][2];
}

} // namespace
