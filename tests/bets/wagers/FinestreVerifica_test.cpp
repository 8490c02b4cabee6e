// The verification, draw-by-draw and progression windows driven as the scenario runner
// drives them: open, set inputs, click, and read the lists, messages, pages and files.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "bets/Windows.h"
#include "bets/wagers/Premio.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/frmProgressioni.h"
#include "bets/wagers/frmSpoglioEstrazioni.h"
#include "common/Windows.h"
#include "script/Runner.h"

#include <algorithm>
#include <sstream>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// A Lotto bet record: numbers, wheels, stakes by slot (1..11) as texts.
std::string Giocata(std::vector<int> numeri, std::string ruote, std::map<int, std::string> poste) {
    std::string r(118, '\0');
    for (std::size_t i = 0; i < numeri.size(); ++i) r[i] = static_cast<char>(numeri[i]);
    for (std::size_t i = 0; i < 12; ++i) r[10 + i] = i < ruote.size() ? ruote[i] : ' ';
    for (int k = 1; k <= 11; ++k) {
        std::string t = poste.count(k) ? poste[k] : "";
        t.resize(8, ' ');
        r.replace(30 + 8 * static_cast<std::size_t>(k - 1), 8, t);
    }
    return r;
}

// The prize table: fields by record (1..11) and sorte (1..7).
std::string Premio(std::map<std::pair<int, int>, std::string> campi) {
    std::string out;
    for (int n = 1; n <= 11; ++n) {
        for (int k = 1; k <= 7; ++k) {
            std::string t = campi.count({n, k}) ? campi[{n, k}] : "--";
            t.resize(10, ' ');
            out += t;
        }
        out += '\r';
    }
    return out;
}

class Finestre : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::RegisterCommonWindows();
        bets::RegisterBetsWindows();
        std::filesystem::create_directories(dir / "Dati");
        std::filesystem::create_directories(dir / "Giocate");
        Lotto({prova::Estrazione("09/01/2024", {{1, 2, 3, 4, 5}}, 3),
               prova::Estrazione("11/01/2024", {{10, 20, 1, 2, 3}, {}, {}, {}, {}, {30, 4, 20, 5, 10}}, 4)});
        WriteFile(dir / "Dati/Premio.ind", Premio({{{3, 2}, "83.33"}, {{1, 1}, "11.23"}, {{11, 1}, "6"}, {{11, 2}, "500"}}));
    }
};

TEST_F(Finestre, LottoVerificationListsWinsStepsDrawsAndPrints) {
    WriteFile(dir / "Giocate/Default.gio",
              Giocata({10, 20, 30}, "10000100000 ", {{2, "2,00"}}) + Giocata({7}, "00000000000 ", {{1, "1,00"}}));
    std::string out = Esegui(R"(open frmVerifica
dump frmVerifica.lblNomeArchivio caption
dump frmVerifica.ListView2
dump frmVerifica.lblVincitaTotale caption
click frmVerifica.cmdCambioData(1)
dump frmVerifica.lblEstrazione caption
dump frmVerifica.ListView2
answer printer 1
click frmVerifica.cmdCambioData(0)
click frmVerifica.cmdStampaVincite
)");
    EXPECT_NE(out.find("Default\n"), std::string::npos) << out;
    // On screen a count of 1 reads in the singular; the printout keeps the words.
    EXPECT_NE(out.find("1\tBA\t        83,33\t1 Ambo\n"), std::string::npos) << out;
    EXPECT_NE(out.find("1\tNA\t       249,99\t3 Ambi"), std::string::npos) << out;
    EXPECT_NE(out.find("\t\t       333,32\tTotale NETTO bolletta 1"), std::string::npos) << out;
    // The bet without wheels is noted and skipped; the total still comes.
    EXPECT_NE(out.find("2\t\t\tNessuna ruota giocata: bolletta non verificata"), std::string::npos) << out;
    EXPECT_NE(out.find("€        333,32\n"), std::string::npos) << out;
    EXPECT_NE(out.find("n.  3 di martedì 09/01/2024\n"), std::string::npos) << out;
    ASSERT_EQ(platform.Documents().size(), 1u);
    const std::string pagine = ui::Dump(platform.Documents().back());
    EXPECT_NE(pagine.find("Estrazione verificata : n.  4 di giovedì 11/01/2024"), std::string::npos) << pagine;
    EXPECT_NE(pagine.find("3 Ambi"), std::string::npos) << pagine;
    EXPECT_NE(pagine.find("83,33    1 Ambi\""), std::string::npos) << pagine;
    EXPECT_EQ(pagine.find("Ambo"), std::string::npos) << pagine;
}

TEST_F(Finestre, AFaultInOneBetAsksWhetherToGoOn) {
    // A win beyond any amount makes the first bet fail: the largest prize times the largest stake.
    WriteFile(dir / "Dati/Premio.ind", Premio({{{3, 2}, "9999999999"}, {{1, 1}, "11.23"}, {{11, 1}, "6"}, {{11, 2}, "500"}}));
    const std::string bets = Giocata({10, 20, 30}, "10000100000 ", {{2, "99999999"}}) + Giocata({20}, "10000000000 ", {{1, "1,00"}});
    WriteFile(dir / "Giocate/Default.gio", bets + bets);
    // Yes: skip the bet and go on; the other bets are checked.
    std::string out = Esegui("answer msgbox yes\nanswer msgbox yes\nopen frmVerifica\ndump frmVerifica.ListView2\n");
    EXPECT_NE(out.find("2\tBA\t        11,23\t1 Estratto semplice"), std::string::npos) << out;
    EXPECT_NE(out.find("4\tBA\t        11,23\t1 Estratto semplice"), std::string::npos) << out;
    EXPECT_EQ(out.find("Ambi"), std::string::npos) << out;
    // No: the check stops with what it has.
    out = Esegui("answer msgbox no\nclick frmVerifica.cmdVerifica\ndump frmVerifica.ListView2\n");
    EXPECT_EQ(out.find("Estratt"), std::string::npos) << out;
    // Cancel: the window closes.
    out = Esegui("answer msgbox cancel\nclick frmVerifica.cmdVerifica\ndump forms\n");
    EXPECT_EQ(out.find("frmVerifica"), std::string::npos) << out;
    EXPECT_EQ(Messaggi().size(), 4u);
}

TEST_F(Finestre, EmptyBetFileClearsThePreviousCheck) {
    WriteFile(dir / "Giocate/Default.gio", Giocata({10, 20, 30}, "10000100000 ", {{2, "2,00"}}));
    WriteFile(dir / "Giocate/Vuoto.gio", "");
    std::string out = Esegui("open frmVerifica\nanswer open " + (dir / "Giocate/Vuoto.gio").string() +
                             "\nclick frmVerifica.cmdApri\ndump frmVerifica.ListView2\ndump frmVerifica.lblVincitaTotale caption\n"
                             "dump frmVerifica.lblTotaleGiocate caption\n");
    // Neither the wins nor the grand total of the earlier file stay on screen.
    EXPECT_EQ(out.find("Ambi"), std::string::npos) << out;
    EXPECT_EQ(out.find("333,32"), std::string::npos) << out;
    EXPECT_NE(out.find("€ 0,00"), std::string::npos) << out;
}

TEST_F(Finestre, DamagedBetFileIsRefusedAndKept) {
    WriteFile(dir / "Giocate/Default.gio", std::string(119, '1'));
    std::string out = Esegui("open frmVerifica\ndump messages\ndump frmVerifica.ListView1\n");
    EXPECT_NE(out.find("non è valido."), std::string::npos) << out;
    EXPECT_EQ(ReadFile(dir / "Giocate/Default.gio").size(), 119u);
}

// A bet file from elsewhere may repeat a number in a bet: counted twice it would make more
// hits than were drawn (five drawn shown as "Sei"); or hold a number no game draws (200,
// 255). Every window that loads a bet list, to check it or to play it, tells the file as
// not valid, keeps it and prices nothing from it.
TEST_F(Finestre, ABetRepeatingANumberOrOutside1To90MakesItsFileNotValid) {
    SuperEnalotto({prova::Super("09/01/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 4)});
    std::vector<prova::Ruota> ruote;
    for (int w = 0; w < 11; ++w) ruote.push_back({5 * w + 1, 5 * w + 2, 5 * w + 3, 5 * w + 4, 5 * w + 5});
    Lotto({prova::Estrazione("09/01/2024", {{1, 2, 3, 4, 5}}, 3), prova::Estrazione("11/01/2024", ruote, 4)});
    auto super = [](std::vector<int> a, std::vector<int> b, int superstar = 0) {
        std::string r(22, '\0');
        for (std::size_t i = 0; i < a.size(); ++i) r[i] = static_cast<char>(a[i]);
        for (std::size_t i = 0; i < b.size(); ++i) r[10 + i] = static_cast<char>(b[i]);
        r[20] = static_cast<char>(superstar);
        return r;
    };
    auto dieci = [](std::vector<int> numeri) {
        std::string r(15, '\0');
        for (std::size_t i = 0; i < numeri.size(); ++i) r[i] = static_cast<char>(numeri[i]);
        return r.replace(10, 5, "1,00 ");
    };
    const std::string lottoBuona = Giocata({10, 20, 30}, "10000100000 ", {{2, "2,00"}});
    struct Caso {
        const char* finestra;
        const char* file;
        std::string giocate; // a sound bet first, then the one that repeats a number
        const char* calcolo; // the button that prices the list, none in the bet windows
    };
    const Caso casi[] = {
        {"frmVerifica", "Default.gio", lottoBuona + Giocata({1, 30, 1}, "10000000000 ", {{2, "2,00"}}), "cmdVerifica"},
        {"frmVerificaSuperenalotto", "Default.gis", super({1, 2, 3, 64, 65, 66}, {}) + super({1, 2, 3, 4, 5, 5}, {}),
         "cmdVerifica"},
        {"frmVerificaSuperenalotto", "Default.gis", super({1, 2, 3, 64, 65, 66}, {70, 71, 72, 73, 74, 71}),
         "cmdVerifica"},
        {"frmVerifica10eLotto", "Default.gi1", dieci({1, 2, 6}) + dieci({1, 2, 6, 7, 11, 11}), "cmdVerifica"},
        {"frmGiocate", "Default.gio", lottoBuona + Giocata({5, 5}, "10000000000 ", {{2, "1,00"}}), nullptr},
        {"frmGiocateSuper", "Default.gis", super({1, 2, 3, 4, 5, 6}, {}) + super({9, 9, 3, 4, 5, 6}, {}), nullptr},
        {"frmGiocate10eLotto", "Default.gi1", dieci({1, 2}) + dieci({90, 3, 90}), nullptr},
        {"frmVerifica", "Default.gio", lottoBuona + Giocata({200, 12, 45}, "10000000000 ", {{2, "2,00"}}),
         "cmdVerifica"},
        {"frmVerifica", "Default.gio", lottoBuona + Giocata({1, 91}, "11111111111 ", {{1, "1,00"}}), "cmdVerifica"},
        {"frmVerificaSuperenalotto", "Default.gis", super({1, 2, 3, 64, 65, 66}, {}) + super({1, 2, 3, 4, 5, 255}, {}),
         "cmdVerifica"},
        {"frmVerificaSuperenalotto", "Default.gis", super({1, 2, 3, 64, 65, 66}, {70, 71, 72, 73, 74, 200}),
         "cmdVerifica"},
        {"frmVerificaSuperenalotto", "Default.gis",
         super({1, 2, 3, 64, 65, 66}, {}) + super({1, 2, 3, 4, 5, 6}, {}, 200), "cmdVerifica"},
        {"frmVerifica10eLotto", "Default.gi1", dieci({1, 2, 6}) + dieci({1, 2, 200}), "cmdVerifica"},
        {"frmGiocate", "Default.gio", lottoBuona + Giocata({200, 12, 45}, "10000000000 ", {{2, "1,00"}}), nullptr},
        {"frmGiocateSuper", "Default.gis", super({1, 2, 3, 4, 5, 6}, {}) + super({255, 2, 3, 4, 5, 6}, {}), nullptr},
        {"frmGiocate10eLotto", "Default.gi1", dieci({1, 2}) + dieci({91}), nullptr},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + " " + caso.giocate.substr(caso.giocate.size() / 2, 6));
        const auto file = dir / "Giocate" / caso.file;
        WriteFile(file, caso.giocate);
        const std::string w = caso.finestra;
        std::string righe = "open " + w + "\ndump messages\ndump " + w + ".ListView1\n";
        if (caso.calcolo) righe += "click " + w + "." + caso.calcolo + "\ndump " + w + ".ListView2\n";
        const std::string out = Esegui(righe + "dump messages\nclose " + w + "\n");
        EXPECT_NE(out.find("MsgBox \"Il file " + file.string() + " non è valido.\""), std::string::npos) << out;
        EXPECT_EQ(out.find("\n1\t"), std::string::npos) << "no bet listed, none priced: " << out;
        EXPECT_EQ(ReadFile(file), caso.giocate);
    }
    // The draw-by-draw check refuses the same file as a list to follow.
    const std::string fuori = lottoBuona + Giocata({200, 12, 45}, "10000000000 ", {{2, "1,00"}});
    WriteFile(dir / "Giocate/Fuori.Gio", fuori);
    const std::string out =
        Esegui("open frmSpoglioEstrazioni\nanswer open " + (dir / "Giocate/Fuori.Gio").string() +
               "\nclick frmSpoglioEstrazioni.cmdApri\ndump messages\ndump frmSpoglioEstrazioni.lstArchivio\n");
    EXPECT_NE(out.find("Archivio non valido !"), std::string::npos) << out;
    EXPECT_EQ(out.find("   : "), std::string::npos) << "no bet to follow: " << out;
    EXPECT_EQ(ReadFile(dir / "Giocate/Fuori.Gio"), fuori);
}

// A folder started empty and filled with a real history has no prize table: the program's
// own is installed, and the verification prices the wins with it.
TEST_F(Finestre, AFolderMadeWithoutTheDemoVerifiesWithTheShippedPrizes) {
    std::filesystem::remove_all(dir / "Dati");
    WriteFile(dir / "Giocate/Default.gio", Giocata({10, 20, 30, 40, 50}, "10000000000 ", {{2, "1,00"}}));
    std::string out = Esegui("open frmVerifica\ndump messages\ndump frmVerifica.ListView2\n");
    EXPECT_EQ(out.find("PREMIO.IND"), std::string::npos) << out;
    // 10-20 of the cinquina on Bari: one ambo of five numbers, 25.00 for a unit of stake.
    EXPECT_NE(out.find("1\tBA\t        25,00\t1 Ambo\n"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(dir / "Dati/Premio.ind"), bets::TabellaPremioSpedita());
}

TEST_F(Finestre, AnEmptyPrizeTableKeepsTheWindowClosed) {
    WriteFile(dir / "Dati/Premio.ind", "");
    std::string out = Esegui("open frmVerifica\ndump messages\ndump forms\n");
    EXPECT_NE(out.find("Archivio PREMIO.IND mancante"), std::string::npos) << out;
    EXPECT_EQ(out.find("frmVerifica shown"), std::string::npos) << out;
}

TEST_F(Finestre, SuperEnalottoVerificationNamesTheCategories) {
    SuperEnalotto({prova::Super("09/01/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 4)});
    std::string bet(22, '\0');
    for (int i = 0; i < 6; ++i) bet[static_cast<std::size_t>(i)] = static_cast<char>(i + 1 + (i >= 3 ? 60 : 0));
    bet[20] = 8;
    WriteFile(dir / "Giocate/Default.gis", bet);
    std::string out = Esegui(R"(open frmVerificaSuperenalotto
dump frmVerificaSuperenalotto.ListView1
click frmVerificaSuperenalotto.cmdVerifica
dump frmVerificaSuperenalotto.ListView2
)");
    EXPECT_NE(out.find("1\t 1. 2. 3.64.65.66\t\t 8\t-"), std::string::npos) << out;
    EXPECT_NE(out.find("1\tTre, Superstar A"), std::string::npos) << out;
}

TEST_F(Finestre, TenELottoVerificationListsPointsAndPrizes) {
    // Wheel w draws 5w+1 .. 5w+5: the 10eLotto numbers are the first two of Bari to Venezia.
    std::vector<prova::Ruota> ruote;
    for (int w = 0; w < 11; ++w) ruote.push_back({5 * w + 1, 5 * w + 2, 5 * w + 3, 5 * w + 4, 5 * w + 5});
    Lotto({prova::Estrazione("09/01/2024", {{1, 2, 3, 4, 5}}, 3), prova::Estrazione("11/01/2024", ruote, 4)});
    auto bet = [](std::vector<int> numeri, std::string posta) {
        std::string r(15, '\0');
        for (std::size_t i = 0; i < numeri.size(); ++i) r[i] = static_cast<char>(numeri[i]);
        posta.resize(5, ' ');
        return r.replace(10, 5, posta);
    };
    WriteFile(dir / "Giocate/Default.gi1",
              bet({1, 2, 6, 7, 11}, "1,50") + bet({3, 4, 5, 8, 9, 10, 13}, "2,00") + bet({1, 3}, ""));
    std::string out = Esegui(R"(open frmVerifica10eLotto
dump frmVerifica10eLotto.ListView1
click frmVerifica10eLotto.cmdVerifica
dump frmVerifica10eLotto.ListView2
click frmVerifica10eLotto.cmdCambioData(1)
dump frmVerifica10eLotto.ListView2
dump messages
)");
    EXPECT_NE(out.find("1\t 1. 2. 6. 7.11\t1,50 "), std::string::npos) << out;
    // Five of five pays 140 times the stake, seven played and none out once the stake; one of
    // two wins nothing.
    EXPECT_NE(out.find("N.\tPunti\tVincita\n1\tCinque\t       210,00\n2\tZero\t         2,00\n"), std::string::npos)
        << out;
    // The earlier draw can't be derived: an empty list and no message.
    EXPECT_NE(out.find("N.\tPunti\tVincita\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
}

// The three games' windows are one: each lists its game's bets, checks them against the
// draw shown, and prints both lists with its own columns and headers.
TEST_F(Finestre, EachGameChecksAndPrintsItsOwnLists) {
    // Wheel w draws 5w+1 .. 5w+5: the 10eLotto numbers are the first two of Bari to Venezia.
    std::vector<prova::Ruota> ruote;
    for (int w = 0; w < 11; ++w) ruote.push_back({5 * w + 1, 5 * w + 2, 5 * w + 3, 5 * w + 4, 5 * w + 5});
    Lotto({prova::Estrazione("09/01/2024", {{1, 2, 3, 4, 5}}, 3), prova::Estrazione("11/01/2024", ruote, 4)});
    SuperEnalotto({prova::Super("09/01/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 4)});
    std::string super(22, '\0');
    for (int i = 0; i < 6; ++i) super[static_cast<std::size_t>(i)] = static_cast<char>(i + 1 + (i >= 3 ? 60 : 0));
    super[20] = 8;
    std::string dieci(15, '\0');
    for (int i = 0; i < 5; ++i) dieci[static_cast<std::size_t>(i)] = "\1\2\6\7\13"[i];
    dieci.replace(10, 5, "1,50 ");
    struct Caso {
        const char* finestra;
        const char* file;
        std::string giocate;
        const char* vincite;     // the list of wins
        const char* rigaElenco;  // the printed line of the first bet
        const char* testata;     // a header line of the printed bet list
        const char* rigaVincita; // the printed line of the last win
        const char* totali;      // a header line of the printed list of wins ("Pag." at column 80)
    };
    const Caso casi[] = {
        {"frmVerifica", "Default.gio", Giocata({1, 2, 30}, "10000100000 ", {{2, "2,00"}}),
         "N.\tRuota\tVincita lorda\tDescrizione vincita\n1\tBA\t        83,33\t1 Ambo\n"
         "\t\t        83,33\tTotale NETTO bolletta 1\n",
         "\"     1     1. 2.30                      BA NA                                 2,00\"",
         "\"  Tot. € 2,00                                                                  Pag.  1\"",
         "\"                            83,33    Totale NETTO bolletta 1\"",
         "\"    Vincita totale : €         83,33                                           Pag.  1\""},
        {"frmVerificaSuperenalotto", "Default.gis", super, "N.\tDescrizione vincita\n1\tTre, Superstar A\n",
         "\"     1     1. 2. 3.64.65.66                                                8 \"",
         "\"     N.   Pannello 1                     Pannello 2                          Superstar\"",
         "\"     1     Tre, Superstar A \"", "\"     N.   Vincita\""},
        {"frmVerifica10eLotto", "Default.gi1", dieci, "N.\tPunti\tVincita\n1\tCinque\t       210,00\n",
         "\"     1     1. 2. 6. 7.11                1,50 \"", "\"     N.   Numeri                         Importo\"",
         "\"     1     Cinque          210,00\"", "\"     N.   Vincita    Importo Vincita\""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        WriteFile(dir / "Giocate" / caso.file, caso.giocate);
        const std::string w = caso.finestra;
        const std::size_t stampati = platform.Documents().size();
        const std::string out =
            Esegui("open " + w + "\nclick " + w + ".cmdVerifica\ndump " + w + ".ListView2\nanswer printer 1\nclick " +
                   w + ".cmdStampaTabulato\nanswer printer 1\nclick " + w + ".cmdStampaVincite\n");
        EXPECT_EQ(out, caso.vincite);
        ASSERT_EQ(platform.Documents().size(), stampati + 2);
        const std::string elenco = ui::Dump(platform.Documents()[stampati]);
        const std::string vincite = ui::Dump(platform.Documents()[stampati + 1]);
        EXPECT_NE(elenco.find(caso.rigaElenco), std::string::npos) << elenco;
        EXPECT_NE(elenco.find(caso.testata), std::string::npos) << elenco;
        EXPECT_NE(vincite.find(caso.rigaVincita), std::string::npos) << vincite;
        EXPECT_NE(vincite.find(caso.totali), std::string::npos) << vincite;
    }
}

// The SuperEnalotto check takes the bets its list shows; the Lotto and 10eLotto checks read
// their bet file again, so a file changed since it was listed is checked as it now is.
TEST_F(Finestre, TheCheckTakesTheBetsWhereItsGameKeepsThem) {
    SuperEnalotto({prova::Super("09/01/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 4)});
    std::string tre(22, '\0'), nessuno(22, '\0');
    for (int i = 0; i < 6; ++i) {
        tre[static_cast<std::size_t>(i)] = static_cast<char>(i + 1 + (i >= 3 ? 60 : 0));
        nessuno[static_cast<std::size_t>(i)] = static_cast<char>(i + 70);
    }
    WriteFile(dir / "Giocate/Default.gis", tre);
    std::string out = Esegui("open frmVerificaSuperenalotto\n");
    WriteFile(dir / "Giocate/Default.gis", nessuno);
    out = Esegui("click frmVerificaSuperenalotto.cmdVerifica\ndump frmVerificaSuperenalotto.ListView2\n");
    EXPECT_EQ(out, "N.\tDescrizione vincita\n1\tTre\n");

    WriteFile(dir / "Giocate/Default.gio", Giocata({10, 20, 30}, "10000100000 ", {{2, "2,00"}}));
    out = Esegui("open frmVerifica\n");
    WriteFile(dir / "Giocate/Default.gio", Giocata({10}, "10000000000 ", {{1, "1,00"}}));
    out = Esegui("click frmVerifica.cmdVerifica\ndump frmVerifica.ListView2\n");
    EXPECT_NE(out.find("1\tBA\t        11,23\t1 Estratto semplice\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Ambi"), std::string::npos) << out;
}

TEST_F(Finestre, DrawByDrawCheckTalliesTheBoardSelection) {
    std::string out = Esegui(R"(open frmSpoglioEstrazioni
click frmSpoglioEstrazioni.lblTabella(9)
click frmSpoglioEstrazioni.lblTabella(19)
click frmSpoglioEstrazioni.lblTabella(29)
)");
    // The check runs on the numbers chosen, whatever the count's label shows.
    ui::form<bets::frmSpoglioEstrazioni>().lblSelezionati.SetCaption("0");
    out += Esegui(R"(click frmSpoglioEstrazioni.cmdCalcola
dump frmSpoglioEstrazioni.lblAmbo(0) tooltip
dump frmSpoglioEstrazioni.lblAmbo(5) tooltip
dump frmSpoglioEstrazioni.lblterno(5) tooltip
click frmSpoglioEstrazioni.cmdCalcola
dump frmSpoglioEstrazioni.lblAmbo(5) tooltip
click frmSpoglioEstrazioni.cmdCancellaColonna(3)
dump frmSpoglioEstrazioni.lblterno(5) tooltip
dump frmSpoglioEstrazioni.lblAmbo(5) tooltip
click frmSpoglioEstrazioni.cmdFormazione(1)
click frmSpoglioEstrazioni.cmdNumero(8)
dump frmSpoglioEstrazioni.lblSelezionati caption
dump frmSpoglioEstrazioni.lblAmbo(5) tooltip
)");
    // A new selection (the decina 81-90 added to the three) starts the tally again.
    EXPECT_EQ(out, " 1\n 3\n 1\n 3\n0\n 3\n13\n0\n");
}

TEST_F(Finestre, DrawByDrawCheckFollowsATextList) {
    WriteFile(dir / "lista.txt", "Lista\r\n010020\r\n030004\r\n");
    std::string out = Esegui("open frmSpoglioEstrazioni\nset frmSpoglioEstrazioni.chkAutomatico 1\nanswer open " +
                             (dir / "lista.txt").string() +
                             "\nclick frmSpoglioEstrazioni.cmdApri\ndump frmSpoglioEstrazioni.lstArchivio\n"
                             "dump frmSpoglioEstrazioni.lblNomeArchivio caption\nclick frmSpoglioEstrazioni.cmdPrecedente\n"
                             "click frmSpoglioEstrazioni.cmdSuccessiva\ndump frmSpoglioEstrazioni.lblAmbo(0) tooltip\n"
                             "dump frmSpoglioEstrazioni.lblAmbo(5) tooltip\ndump frmSpoglioEstrazioni.txtEstratto(26) backcolor\n");
    EXPECT_EQ(out, "     1   : 010020\n     2   : 030004\n Lista\n 1\n 2\n255\n");
    WriteFile(dir / "cattiva.txt", "Lista\r\n01 02 03\r\n");
    out = Esegui("answer open " + (dir / "cattiva.txt").string() + "\nclick frmSpoglioEstrazioni.cmdApri\ndump messages\n");
    EXPECT_NE(out.find("Archivio non valido !"), std::string::npos) << out;
}

// A list whose formation holds a number twice is refused as a bet file holding one is: the one 10
// out on Bari of the last draw never counts an ambo. A list past the bound of formations is told.
TEST_F(Finestre, DrawByDrawCheckRefusesAFormationHoldingANumberTwice) {
    WriteFile(dir / "doppio.txt", "Lista\r\n001002\r\n010010\r\n");
    std::string out = Esegui("open frmSpoglioEstrazioni\nset frmSpoglioEstrazioni.chkAutomatico 1\nanswer open " +
                             (dir / "doppio.txt").string() + "\nclick frmSpoglioEstrazioni.cmdApri\ndump messages\n"
                             "dump frmSpoglioEstrazioni.lstArchivio\ndump frmSpoglioEstrazioni.lblNomeArchivio caption\n"
                             "click frmSpoglioEstrazioni.cmdPrecedente\nclick frmSpoglioEstrazioni.cmdSuccessiva\n"
                             "dump frmSpoglioEstrazioni.lblAmbo(0) tooltip\n");
    EXPECT_EQ(out.substr(out.find("MsgBox")), "MsgBox \"Archivio non valido !\" \"0\" \"Quintara11\" -> 1\n\n0\n");
    std::string lunga = "Lista\r\n";
    for (std::size_t i = 0; i <= bets::MassimoFormazioniTesto; ++i) lunga += "010\r\n";
    WriteFile(dir / "lunga.txt", lunga);
    out = Esegui("answer open " + (dir / "lunga.txt").string() + "\nclick frmSpoglioEstrazioni.cmdApri\ndump messages\n"
                 "dump frmSpoglioEstrazioni.lstArchivio\n");
    EXPECT_EQ(out.substr(out.rfind("MsgBox")), "MsgBox \"" + bets::MessaggioTroppeFormazioni() + "\" \"0\" \"Quintara11\" -> 1\n");
}

TEST_F(Finestre, ProgressionCalculatesOnTheTimerAndWritesItsReports) {
    std::string out = Esegui(R"(open frmProgressioni
set frmProgressioni.cmbQuantita 1
set frmProgressioni.optSorte(1) 1
set frmProgressioni.cmbDurata 10
type frmProgressioni.txtPuntata 1
dump frmProgressioni.cmdCalcola enabled
advance 500
dump frmProgressioni.cmdCalcola enabled
dump frmProgressioni.Label6 caption
click frmProgressioni.cmdCalcola
dump frmProgressioni.lblInfo caption
dump frmProgressioni.ListView1
)");
    EXPECT_NE(out.find("False\nTrue\n43,53\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Calcolata tassazione 6 % oltre i 500 euro"), std::string::npos) << out;
    EXPECT_NE(out.find("  10\t1,5\t10,5\t16,8\t6,3"), std::string::npos) << out;
    // The reports take the probability and the rows the window wrote, whatever its list and label show.
    auto& f = ui::form<bets::frmProgressioni>();
    f.Label6.SetCaption("1,00");
    f.List1.AddItem("estranea");
    out = Esegui("answer save " + (dir / "prog.txt").string() + "\nclick frmProgressioni.cmdPrintToFile\n");
    const std::string testo = ReadFile(dir / "prog.txt");
    EXPECT_NE(testo.find("43,53"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("estranea"), std::string::npos) << testo;
    EXPECT_NE(testo.find(" Sorte puntata....................: Estratto\r\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("    10        1,5       10,5       16,8        6,3\r\n"), std::string::npos) << testo;
    // The printed report dates each row from the chosen start, on drawing days.
    out = Esegui("modal frmSceltaDataProgressione: set frmSceltaDataProgressione.DTPicker1 17/01/2024; click "
                 "frmSceltaDataProgressione.cmdOk\nanswer printer 1\nclick frmProgressioni.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const std::string pagine = ui::Dump(platform.Documents().back());
    EXPECT_NE(pagine.find("  1   18/01/2024"), std::string::npos) << pagine;
    EXPECT_NE(pagine.find(" 10   02/02/2024"), std::string::npos) << pagine;
    EXPECT_NE(pagine.find("43,53"), std::string::npos) << pagine;
}

// The theoretical probability is the chance that the sorte comes at least once over the
// progression's draws, wheels and slips: never above 100, on screen and in both reports.
TEST_F(Finestre, ProgressionProbabilityIsAChanceOfSuccessOnScreenAndInTheReports) {
    struct Caso {
        const char* numeri;
        int sorte;
        const char* durata;
        const char* ruote;
        const char* bollette;
        const char* attesa;
    } casi[] = {
        {"1", 1, "30", "1", "1", "81,99"},   // the linear estimate gave 166,66
        {"1", 1, "150", "1", "1", "99,98"},  // and 833,33
        {"2", 1, "10", "1", "1", "69,2"},
        {"1", 1, "10", "3", "2", "96,75"},
        {"2", 2, "1", "1", "1", "0,25"},
        {"2", 6, "5", "1", "1", "29,17"},    // "3 pos"
        {"10", 7, "150", "10", "10", "100"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.numeri) + " numeri, sorte " + std::to_string(c.sorte) + ", " + c.durata);
        const std::string sorte = "frmProgressioni.optSorte(" + std::to_string(c.sorte) + ")";
        const std::string out = Esegui(std::string("open frmProgressioni\nset frmProgressioni.cmbQuantita ") + c.numeri +
                                       "\nset " + sorte + " 1\nset frmProgressioni.cboPos \"3 pos\"\nset frmProgressioni.cmbDurata " +
                                       c.durata + "\nset frmProgressioni.cmbRuote " + c.ruote +
                                       "\nset frmProgressioni.txtNumeroBollette " + c.bollette +
                                       "\ntype frmProgressioni.txtPuntata 1\nadvance 500\ndump frmProgressioni.Label6 caption\n"
                                       "close frmProgressioni\n");
        EXPECT_EQ(out, std::string(c.attesa) + "\n");
    }
    // Line 5 of the text report and of the printed report, after a calculation.
    Esegui(R"(open frmProgressioni
set frmProgressioni.cmbQuantita 1
set frmProgressioni.optSorte(1) 1
set frmProgressioni.cmbDurata 30
type frmProgressioni.txtPuntata 1
advance 500
click frmProgressioni.cmdCalcola
)");
    const std::string riga = " Probabilit\xC3\xA0 teoriche di riuscita.: 81,99 %";
    Esegui("answer save " + (dir / "prog.txt").string() + "\nclick frmProgressioni.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(dir / "prog.txt"));
    EXPECT_NE(std::find(testo.begin(), testo.end(), riga), testo.end()) << ReadFile(dir / "prog.txt");
    Esegui("modal frmSceltaDataProgressione: click frmSceltaDataProgressione.cmdOk\nanswer printer 1\n"
           "click frmProgressioni.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [&](const std::string& r) { return vb::Trim(r) == vb::Trim(riga); }))
        << ui::Dump(platform.Documents()[0]);
}

TEST_F(Finestre, ProgressionRefusesWhatItCannotCompute) {
    std::string out = Esegui(R"(open frmProgressioni
set frmProgressioni.cmbQuantita 1
set frmProgressioni.optSorte(1) 1
set frmProgressioni.cmbDurata 10
set frmProgressioni.cmbPercentual N/A
type frmProgressioni.txtPuntata 1
advance 500
click frmProgressioni.cmdCalcola
dump messages
)");
    EXPECT_NE(out.find("Inserire la % di guadagno oppure la somma desiderata"), std::string::npos) << out;
    // No slip, typed as 0 or left empty: the parameters stand, so the chance reads 0 and the
    // button is pressable, and the calculation says what is missing.
    for (std::string bollette : {"0", "\"\""}) {
        out = Esegui("set frmProgressioni.cmbRuote 1\nset frmProgressioni.cmbDurata 10\nset frmProgressioni.cmbPercentual "
                     "\"20 %\"\nset frmProgressioni.txtNumeroBollette 1\nadvance 500\ndump frmProgressioni.Label6 caption\n"
                     "set frmProgressioni.txtNumeroBollette " + bollette +
                     "\nadvance 500\ndump frmProgressioni.cmdCalcola enabled\ndump frmProgressioni.Label6 caption\n"
                     "click frmProgressioni.cmdCalcola\ndump messages\ndump frmProgressioni.ListView1\n");
        EXPECT_EQ(out.substr(0, 13), "43,53\nTrue\n0\n") << bollette << "\n" << out;
        const std::string fine = "MsgBox \"Inserire il numero di bollette da giocare!\" \"0\" \"Quintara11\" -> 1\n"
                                 "Giocata n.\tPuntata\tTotale\tVincita\tUtile\n";
        EXPECT_TRUE(out.ends_with(fine)) << bollette << "\n" << out;
    }
    // Less than half a wheel or a duration of 0: the button stays off.
    for (std::string riga : {"set frmProgressioni.cmbRuote 0.3", "set frmProgressioni.cmbDurata 0"}) {
        out = Esegui("set frmProgressioni.cmbRuote 1\nset frmProgressioni.txtNumeroBollette 1\nset frmProgressioni.cmbDurata "
                     "10\nadvance 500\n" + riga + "\nadvance 500\ndump frmProgressioni.cmdCalcola enabled\n");
        EXPECT_EQ(out, "False\n") << riga;
    }
}

// An item picked again over a text typed into its box shows again and counts: the duration
// picked after another typed, the percentage picked after the sum wrote "N/A" over it.
TEST_F(Finestre, ProgressionTakesTheItemPickedAgainOverWhatWasTyped) {
    const std::string p = "frmProgressioni.";
    const std::string out = Esegui("open frmProgressioni\nset " + p + "cmbQuantita 1\nset " + p + "optSorte(1) 1\ntype " + p +
                                   "txtPuntata 1\nset " + p + "cmbDurata 5\nadvance 500\ndump " + p + "Label6 caption\ntype " + p +
                                   "cmbDurata 9\nadvance 500\ndump " + p + "Label6 caption\nset " + p + "cmbDurata 5\nadvance 500\ndump " +
                                   p + "cmbDurata\ndump " + p + "Label6 caption\nclick " + p + "cmdCalcola\n");
    std::vector<std::string> righe;
    std::istringstream in(out);
    for (std::string r; std::getline(in, r);) righe.push_back(r);
    ASSERT_EQ(righe.size(), 4u) << out;
    EXPECT_NE(righe[0], righe[1]) << "nine draws have another chance than five";
    EXPECT_EQ(righe[2], "5");
    EXPECT_EQ(righe[3], righe[0]);
    auto& f = ui::form<bets::frmProgressioni>();
    EXPECT_EQ(f.ListView1.Count(), 5);

    const std::string percentuale =
        Esegui("set " + p + "cmbPercentual \"500 %\"\nset " + p + "Option2 1\ntype " + p + "Text1 50\ndump " + p +
               "cmbPercentual\nset " + p + "Option1 1\nset " + p + "cmbPercentual \"500 %\"\ndump " + p +
               "cmbPercentual\nadvance 500\nclick " + p + "cmdCalcola\n");
    EXPECT_EQ(percentuale, "N/A\n500 %\n");
    EXPECT_EQ(f.ListView1.Count(), 5);
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
}

TEST_F(Finestre, ProgressionPrintBreaksAfterRow45) {
    std::string out = Esegui(R"(open frmProgressioni
set frmProgressioni.cmbQuantita 1
set frmProgressioni.optSorte(1) 1
set frmProgressioni.cmbDurata 50
type frmProgressioni.txtPuntata 1
set frmProgressioni.cmbPercentual "1 %"
advance 500
click frmProgressioni.cmdCalcola
modal frmSceltaDataProgressione: click frmSceltaDataProgressione.cmdOk
answer printer 2
click frmProgressioni.cmdStampa
modal frmSceltaDataProgressione: click frmSceltaDataProgressione.cmdEsci
click frmProgressioni.cmdStampa
)");
    // Two copies, each its own job of two pages; leaving the dialog prints nothing.
    ASSERT_EQ(platform.Documents().size(), 2u) << out;
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u);
    const std::string pagine = ui::Dump(platform.Documents()[0]);
    // The dialog proposed the first drawing day after the last draw (Thursday 11/01/2024).
    EXPECT_NE(pagine.find("  1   12/01/2024"), std::string::npos) << pagine;
    EXPECT_EQ(ui::Dump(platform.Documents()[1]), pagine);
}

// The printed lists of the bet and verification windows: a list longer than a page goes on
// over as many pages as it fills, each page opened by the header with its own number, each
// copy numbered from page 1, and no row below the printable area of its page.
TEST_F(Finestre, ListsLongerThanAPageRunOverPagesThatEachOpenWithTheHeader) {
    std::string lotto, super, dieci;
    std::string unaSuper(22, '\0'), unaDieci(15, '\0');
    for (int i = 0; i < 6; ++i) unaSuper[static_cast<std::size_t>(i)] = static_cast<char>(i + 1);
    for (int i = 0; i < 5; ++i) unaDieci[static_cast<std::size_t>(i)] = static_cast<char>(i + 1);
    unaDieci.replace(10, 5, "1,00 ");
    for (int i = 0; i < 65; ++i) {
        lotto += Giocata({10, 20, 30}, "10000000000 ", {{2, "1,00"}});
        super += unaSuper;
        dieci += unaDieci;
    }
    struct Caso {
        const char* finestra;
        const char* file;
        const std::string& giocate;
        const char* pulsante;
        const char* testata; // the header's first text
        int righe;           // the numbered rows: the bets, or their wins (each with a total row after it)
        bool numerata;       // the header has "Pag." and the page number
    };
    const Caso casi[] = {
        {"frmVerifica", "Default.gio", lotto, "cmdStampaTabulato", "Archivio bollette", 65, true},
        {"frmVerifica", "Default.gio", lotto, "cmdStampaVincite", "Archivio bollette", 65, true},
        {"frmVerificaSuperenalotto", "Default.gis", super, "cmdStampaTabulato", "Archivio bollette", 65, true},
        {"frmVerifica10eLotto", "Default.gi1", dieci, "cmdStampaTabulato", "Archivio bollette", 65, true},
        {"frmGiocate", "Default.gio", lotto, "cmdStampaTabulato", "Archivio bollette", 65, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.finestra) + "." + caso.pulsante);
        WriteFile(dir / "Giocate" / caso.file, caso.giocate);
        const std::string w = caso.finestra;
        const std::size_t stampati = platform.Documents().size();
        Esegui("open " + w + "\nanswer printer 2\nclick " + w + "." + caso.pulsante + "\nclose " + w + "\n");
        ASSERT_EQ(platform.Documents().size(), stampati + 1);
        const ui::PrintDocument& d = platform.Documents().back();
        EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{}) << ui::Dump(d);
        // The bet windows print their copies as the printer's copies, the verification windows
        // one after the other in the document.
        const int copie = w == "frmGiocate" ? 1 : 2;
        ASSERT_GE(d.Pages.size(), static_cast<std::size_t>(2 * copie)) << ui::Dump(d);
        int pagina = 0, riga = 0, copia = 0;
        for (const ui::PrintPage& p : d.Pages) {
            const std::vector<std::string> testi = prova::TestiDellaPagina(p);
            ASSERT_FALSE(testi.empty());
            EXPECT_NE(testi.front().find(caso.testata), std::string::npos) << testi.front();
            if (riga == caso.righe) { // a copy is complete: the next starts at page 1
                riga = pagina = 0;
                ++copia;
            }
            ++pagina;
            if (caso.numerata) {
                const std::string pag = "Pag. " + vb::Str(pagina);
                EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                        [&](const std::string& t) { return t.find(pag) != std::string::npos; }))
                    << pag;
            }
            // The rows numbered on this page follow on from the page before.
            for (const std::string& t : testi)
                if (t.size() > 6 && t.substr(0, 6) == vb::ADestra(std::to_string(riga + 1), 6)) ++riga;
        }
        EXPECT_EQ(riga, caso.righe) << "every row printed, in order";
        EXPECT_EQ(copia, copie - 1);
    }
}

// Columns are characters: the page number stands at column 80 whatever the euro signs and
// accented letters before it, and a centred text is centred on its characters.
TEST(ColonneStampa, PlacesCountCharacters) {
    const std::string riga = bets::RigaColonne({{3, "Tot. \xE2\x82\xAC 2,00"}, {80, "Pag.  1"}});
    EXPECT_EQ(riga.find("Pag."), std::string("  Tot. \xE2\x82\xAC 2,00").size() + 66);
    EXPECT_EQ(vb::Len(riga.substr(0, riga.find("Pag."))), 79u);
    // 52 characters in 53 bytes: from column (96 - 52) / 2 = 22, after 21 blanks.
    const std::string verificata = bets::RigaEstrazioneVerificata("n. 114 di gioved\xC3\xAC 11/01/2024");
    EXPECT_EQ(verificata.find_first_not_of(' '), 21u) << verificata;
    EXPECT_EQ(bets::ColonnaCentrata("luned\xC3\xAC 1"), 44);
}

} // namespace
