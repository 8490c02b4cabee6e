// The bet panel of the system windows, hosted by a bare window in each of its two forms:
// stake boxes and the bet check, the print range, slips of a range, the bet file.
#include "SchedinaProva.h"

#include "bets/systems/PannelloBollette.h"
#include "bets/wagers/RecordGiocata.h"
#include "bets/slips/modStampaSchedinaC.h"
#include "common/Context.h"
#include "ui/App.h"
#include "ui/Constants.h"

#include <algorithm>
#include <set>

namespace {

using bets::FinestraSistema;
using bets::Importo;
using bets::SchedaBolletta;

// The base form is built before the panel member, so the reference handed to `Pannello` already
// points at a constructed `ui::Form`.
class frmOspite : public ui::Form {
public:
    frmOspite(const char* nome, FinestraSistema tipo) : ui::Form(nome), Pannello(*this, tipo) {}
    bets::PannelloBollette Pannello;
};

// Numbers fill `Numeri` from index 0 and `Quanti` tells how many count. The ambo stake stays at
// its default for the reduced system, whose stakes come from the boxes, and is passed in for the
// orthogonal one.
SchedaBolletta Scheda(std::vector<int> numeri, Importo ambo = {}) {
    SchedaBolletta s;
    for (std::size_t i = 0; i < numeri.size(); ++i) s.Numeri[i] = static_cast<std::uint8_t>(numeri[i]);
    s.Quanti = static_cast<int>(numeri.size());
    s.Importi[bets::ImportoAmbo] = ambo;
    return s;
}

// Fixture whose list, `schede`, is read through callbacks when the panel asks for it. A test can
// therefore replace the list after `Apri` and show the panel again to work on the new one.
class Pannello : public prova::Stampa {
protected:
    void SetUp() override {
        Stampa::SetUp();
        std::filesystem::create_directories(dir / "Giocate");
        // Both names are registered with factories that build a `frmOspite`; the `static_cast` in
        // `Apri` relies on that.
        ui::app().RegisterForm("frmRidotti", ui::Instancing::Single,
                               [] { return std::make_unique<frmOspite>("frmRidotti", FinestraSistema::Ridotti); });
        ui::app().RegisterForm("frmOrtogonali", ui::Instancing::Single,
                               [] { return std::make_unique<frmOspite>("frmOrtogonali", FinestraSistema::Ortogonali); });
    }

    // The panel of a loaded window whose list is `schede`, developed in k numbers.
    bets::PannelloBollette& Apri(FinestraSistema tipo, int k = 3) {
        auto* f = static_cast<frmOspite*>(
            &ui::app().OpenForm(tipo == FinestraSistema::Ridotti ? "frmRidotti" : "frmOrtogonali"));
        f->Show();
        auto& p = f->Pannello;
        p.Elenco.Quante = [this] { return static_cast<std::int32_t>(schede.size()); };
        // The panel numbers its schede from 1 and the vector from 0, hence `n - 1`. `at` throws
        // for 0 or for a number past the end, so a wrong index from the panel fails the test
        // instead of reading stray memory.
        p.Elenco.Scheda = [this](std::int32_t n, SchedaBolletta& s) { s = schede.at(static_cast<std::size_t>(n - 1)); };
        // `k` is captured by value because the callback outlives this call; a reference to the
        // parameter would dangle once `Apri` returns.
        p.Elenco.Sviluppo = [k] { return k; };
        p.Elenco.NomeSistema = [tipo] { return std::string(tipo == FinestraSistema::Ridotti ? "TerzineAmbo" : "15Numeri"); };
        p.SistemaSalvato = [this] { ++salvataggi; };
        return p;
    }
    // Clears the twelve boxes first, so the given wheels replace the previous choice rather than
    // add to it. An empty list leaves no wheel ticked.
    static void Ruote(bets::PannelloBollette& p, std::vector<int> ruote) {
        for (int i = 0; i <= 11; ++i) p.chkRuota[i].SetValue(0);
        for (int i : ruote) p.chkRuota[i].SetValue(1);
    }
    // Stake boxes have the indexes 1 to 5 and 11, with a gap between, so loops over them list the
    // indexes. Boxes not named in `importi` end up empty.
    static void Importi(bets::PannelloBollette& p, std::vector<std::pair<int, std::string>> importi) {
        for (int i : {1, 2, 3, 4, 5, 11}) p.txtImporto[i].SetText("");
        for (auto& [i, t] : importi) p.txtImporto[i].SetText(t);
    }
    // Returns what was added to the message list since the last call and moves the mark forward.
    // Calling it and dropping the result discards older messages, so that the next check sees just
    // what the following step produced.
    std::vector<std::string> MessaggiNuovi() {
        auto tutti = Messaggi();
        std::vector<std::string> nuovi(tutti.begin() + static_cast<std::ptrdiff_t>(visti_), tutti.end());
        visti_ = tutti.size();
        return nuovi;
    }
    // The dot places a slip of these numbers, wheels and stakes (row, amount) must carry.
    static std::multiset<std::pair<double, double>> Attesi(std::vector<int> numeri, std::vector<int> ruote,
                                                          std::vector<std::pair<int, std::vector<int>>> importi) {
        // The place tables in the context are filled here, and must be before the lookups below
        // read them.
        bets::ImpostaSchedinaLotto();
        const auto& c = common::ctx();
        // A multiset leaves the order of the dots free but still counts repeats: a dot printed
        // twice, or one missing, makes the comparison with `Posti` fail.
        std::multiset<std::pair<double, double>> out;
        for (int n : numeri) out.insert({c.CaselleNumeri[std::size_t(n)].X, c.CaselleNumeri[std::size_t(n)].Y});
        for (int w : ruote) out.insert({c.CaselleRuote[std::size_t(w)].X, c.CaselleRuote[std::size_t(w)].Y});
        // `riga` is a row of the slip, which can differ from the index of the stake box: Ambetto
        // is box 11 but row 7, while Ambo is 2 in both.
        for (auto& [riga, colonne] : importi)
            for (int j : colonne) out.insert({c.CaselleImporti[std::size_t(riga)][std::size_t(j)].X,
                                              c.CaselleImporti[std::size_t(riga)][std::size_t(j)].Y});
        return out;
    }
    static std::multiset<std::pair<double, double>> Posti(const ui::PrintPage& pagina) {
        std::multiset<std::pair<double, double>> out;
        for (const auto& p : Punti(pagina)) out.insert(prova::Posto(p));
        return out;
    }

    std::vector<SchedaBolletta> schede;
    int salvataggi = 0;
    // How many messages `MessaggiNuovi` has already handed out.
    std::size_t visti_ = 0;
};

TEST_F(Pannello, BetCheckOfTheReducedSystemFollowsTheSlipRules) {
    struct Caso {
        const char* nome;
        int k;
        std::vector<std::pair<int, std::string>> importi;
        std::vector<int> ruote;
        std::string messaggio; // "" when accepted
    };
    // The limits apply to the sum of the boxes: 0,30 + 0,25 = 0,55 is under 1 Euro, 1,00 + 0,25 =
    // 1,25 is no multiple of 0,50, and 150 + 50 = 200 is still accepted. A point before three
    // digits and a comma groups thousands, so "1.500,00" exceeds the maximum, while in "1.23" it
    // is the decimal mark. Quaterna needs k of at least 4, cinquina at least 5.
    const std::vector<Caso> casi = {
        {"ambetto 1,00", 3, {{11, "1,00"}}, {1}, ""},
        {"no stake", 3, {}, {1}, "Inserire l'importo della giocata!"},
        {"0,30 + 0,25", 3, {{1, "0,30"}, {2, "0,25"}}, {1}, "L'importo minimo della giocata è di 1 Euro!"},
        {"1,00 + 0,25", 3, {{1, "1,00"}, {2, "0,25"}}, {1},
         "L'importo della giocata deve essere arrotondato ai 50 centesimi!"},
        {"200,00", 3, {{1, "150"}, {2, "50,00"}}, {1}, ""},
        {"200,50", 3, {{1, "150"}, {2, "50,50"}}, {1}, "L'importo massimo della giocata è di 200 Euro!"},
        {"1.500,00 as rewritten", 3, {{1, "1.500,00"}}, {1}, "L'importo massimo della giocata è di 200 Euro!"},
        {"1.23", 3, {{2, "1.23"}}, {1}, "L'importo deve essere arrotondato ai 5 centesimi!"},
        {"terzine, quaterna", 3, {{4, "1"}}, {1}, "Quantitativo di numeri insufficiente per la puntata!"},
        {"terzine, cinquina", 3, {{5, "1"}}, {1}, "Quantitativo di numeri insufficiente per la puntata!"},
        {"quartine, quaterna", 4, {{4, "1"}}, {1}, ""},
        {"quartine, cinquina", 4, {{5, "1"}}, {1}, "Quantitativo di numeri insufficiente per la puntata!"},
        {"sestine, cinquina", 6, {{5, "1"}}, {1}, ""},
        {"no wheel", 3, {{2, "1"}}, {}, "Inserire almeno una ruota!"},
    };
    for (const Caso& c : casi) {
        auto& p = Apri(FinestraSistema::Ridotti, c.k);
        Importi(p, c.importi);
        Ruote(p, c.ruote);
        // Drops whatever earlier rows or the setup reported, so `m` below holds the messages of
        // this check alone.
        MessaggiNuovi();
        EXPECT_EQ(p.ValidaGiocataSistema(), c.messaggio.empty()) << c.nome;
        auto m = MessaggiNuovi();
        if (c.messaggio.empty()) EXPECT_TRUE(m.empty()) << c.nome;
        else EXPECT_EQ(m, std::vector<std::string>{c.messaggio}) << c.nome;
    }
}

TEST_F(Pannello, StakeBoxesRewriteTheirAmountAndKeepTheTotal) {
    auto& p = Apri(FinestraSistema::Ridotti);
    EXPECT_EQ(p.txtImportoTotale->Text(), "€ 0,00");
    p.MostraPerSalvataggio();
    p.txtImporto[1].SetFocus();
    // While typing, the comma turns into a point and the total follows at once; the two-decimal
    // form with a comma appears when the focus leaves the box.
    p.txtImporto[1].UserType("1,5");
    EXPECT_EQ(p.txtImporto[1].Text(), "1.5");
    EXPECT_EQ(p.txtImportoTotale->Text(), "€ 1,50");
    p.txtImporto[2].SetFocus();
    EXPECT_EQ(p.txtImporto[1].Text(), "1,50");
    // Entering and leaving a box already rewritten must change nothing: "1,50" has to be read back
    // as 150 cents.
    p.txtImporto[1].SetFocus();
    p.txtImporto[2].SetFocus();
    EXPECT_EQ(p.txtImporto[1].Text(), "1,50");
    EXPECT_EQ(p.ImportoBox(1), Importo::Centesimi(150));
    EXPECT_EQ(p.txtImportoTotale->Text(), "€ 1,50");

    // The amount is checked on leaving the box, not while typing, so the message comes with the
    // move to box 3. The refused text is left as typed.
    p.txtImporto[2].UserType("1.23");
    p.txtImporto[3].SetFocus();
    EXPECT_EQ(MessaggiNuovi(), std::vector<std::string>{"L'importo deve essere arrotondato ai 5 centesimi!"});
    EXPECT_EQ(p.txtImporto[2].Text(), "1.23");
    // The refused amount keeps the focus, selected for typing over.
    EXPECT_EQ(p.txtImporto[2].Parent().ActiveControl(), &p.txtImporto[2]);
    // Typing "1" replaces the selected "1.23"; without the selection it would be added to the old
    // text.
    p.txtImporto[2].UserType("1");
    p.txtImporto[3].SetFocus();
    EXPECT_EQ(p.txtImporto[2].Text(), "1,00");
    // A zero stake is the same as none: the box is emptied instead of showing "0,00".
    p.txtImporto[3].UserType("0");
    p.txtImporto[4].SetFocus();
    EXPECT_EQ(p.txtImporto[3].Text(), "");

    p.cmdCancellaImporti_Click();
    for (int i : {1, 2, 3, 4, 5, 11}) EXPECT_EQ(p.txtImporto[i].Text(), "") << i;
    EXPECT_EQ(p.txtImportoTotale->Text(), "€ 0,00");
}

TEST_F(Pannello, PrintRangeMustLieInsideTheList) {
    schede = {Scheda({1, 2, 3}), Scheda({4, 5, 6}), Scheda({7, 8, 9})};
    auto& p = Apri(FinestraSistema::Ridotti);
    Importi(p, {{2, "1"}});
    Ruote(p, {1});
    p.MostraPerStampa();
    EXPECT_EQ(p.txtDalla.Text(), "1");
    EXPECT_EQ(p.txtAlla.Text(), "3");
    EXPECT_FALSE(p.cmdSalvaInArchivio.Visible());
    struct Caso {
        std::string dalla, alla;
        const ui::TextBox* focus; // nullptr when accepted
    };
    // A blank or zero start, and a start past the end, send the focus to `txtDalla`; an end past
    // the three schede sends it to `txtAlla`. A blank end is answered on `txtDalla`, like the
    // reversed range 3-2.
    const Caso casi[] = {{"", "3", &p.txtDalla},  {"0", "3", &p.txtDalla}, {"3", "2", &p.txtDalla},
                         {"1", "4", &p.txtAlla},  {"1", "", &p.txtDalla},  {"2", "2", nullptr}};
    for (const Caso& c : casi) {
        p.txtDalla.SetText(c.dalla);
        p.txtAlla.SetText(c.alla);
        // 0 stands for a cancelled printer dialog and 1, in the tests below, for a confirmed one.
        platform.AnswerPrinter(0);
        MessaggiNuovi();
        p.cmdOk.UserClick();
        auto m = MessaggiNuovi();
        if (c.focus) {
            EXPECT_EQ(m, std::vector<std::string>{"Valore errato!"}) << c.dalla << "-" << c.alla;
            EXPECT_EQ(ui::app().FindLoaded("frmRidotti")->ActiveControl(), c.focus) << c.dalla << "-" << c.alla;
        } else {
            EXPECT_TRUE(m.empty());
        }
    }
    // The accepted range met a cancelled printer dialog: nothing printed, the panel open.
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(p.picStampaBollette.Visible());

    // An empty list refuses every range.
    schede.clear();
    // Showing the panel again refills the range from the current count, so `txtAlla` goes from the
    // "2" left by the loop to "0".
    p.MostraPerStampa();
    EXPECT_EQ(p.txtAlla.Text(), "0");
    p.cmdOk.UserClick();
    EXPECT_EQ(MessaggiNuovi(), std::vector<std::string>{"Valore errato!"});
}

TEST_F(Pannello, ReducedSystemSlipsCarryNumbersWheelsAndStakesOnePageEach) {
    schede = {Scheda({1, 15, 33}), Scheda({2, 16, 34}), Scheda({3, 17, 35}), Scheda({4, 18, 36})};
    auto& p = Apri(FinestraSistema::Ridotti);
    Importi(p, {{2, "1,50"}, {11, "1"}});
    Ruote(p, {0, 11});
    p.MostraPerStampa();
    p.txtDalla.SetText("2");
    p.txtAlla.SetText("4");
    platform.AnswerPrinter(1);
    p.cmdOk.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 3u);
    // Ambo 1,50: the 1 and the 0,50 boxes (columns 8 and 9); Ambetto 1: column 8 of row 7.
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(Posti(pagine[std::size_t(n - 2)]),
                  Attesi({n, 14 + n, 32 + n}, {0, 11}, {{2, {8, 9}}, {7, {8}}}))
            << n;
    EXPECT_FALSE(p.picStampaBollette.Visible());

    // Estratto 0,40 passes the bet check but no slip can show it: refused, nothing printed.
    Importi(p, {{1, "0,40"}, {2, "0,60"}});
    // The successful print closed the panel, so it has to be shown again before the next attempt.
    p.MostraPerStampa();
    MessaggiNuovi();
    platform.AnswerPrinter(1);
    p.cmdOk.UserClick();
    EXPECT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(MessaggiNuovi().size(), 1u);
    EXPECT_TRUE(p.picStampaBollette.Visible());
}

TEST_F(Pannello, OrthogonalSlipsMarkEachSchedaStakeOnTheAmboRow) {
    // Stakes at 1 Euro per ambo: six numbers hold 6 * 5 / 2 = 15 ambi, three hold 3, and two hold
    // 1.
    schede = {Scheda({1, 2, 3, 4, 5, 6}, Importo::Centesimi(1500)), Scheda({1, 7, 8}, Importo::Centesimi(300)),
              Scheda({9, 10}, Importo::Centesimi(100))};
    auto& p = Apri(FinestraSistema::Ortogonali);
    EXPECT_FALSE(p.Frame2);
    p.MostraPerStampa();
    platform.AnswerPrinter(1);
    p.cmdOk.UserClick();
    // The refusal leaves the panel open, so the next click works once wheels are ticked, without
    // showing it again.
    EXPECT_EQ(MessaggiNuovi(), std::vector<std::string>{"Inserire almeno una ruota!"});
    Ruote(p, {1, 6});
    platform.AnswerPrinter(1);
    p.cmdOk.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 3u);
    EXPECT_EQ(Posti(pagine[0]), Attesi({1, 2, 3, 4, 5, 6}, {1, 6}, {{2, {4, 5}}})); // 10 + 5
    // 3 Euro has a box of its own, column 6, and 1 Euro is column 8.
    EXPECT_EQ(Posti(pagine[1]), Attesi({1, 7, 8}, {1, 6}, {{2, {6}}}));
    EXPECT_EQ(Posti(pagine[2]), Attesi({9, 10}, {1, 6}, {{2, {8}}}));

    // A stake per ambo of 0,50: the single ambo stakes 0,50, below the slip's minimum.
    schede = {Scheda({1, 2, 3, 4, 5, 6}, Importo::Centesimi(750)), Scheda({9, 10}, Importo::Centesimi(50))};
    p.MostraPerStampa();
    MessaggiNuovi();
    p.cmdOk.UserClick();
    // One bad scheda refuses the whole range before anything prints. The sestina at 15 * 0,50 =
    // 7,50 would pass, yet the document count further down shows no slip came out of this attempt.
    EXPECT_EQ(MessaggiNuovi(), std::vector<std::string>{"L'importo minimo della giocata è di 1 Euro!"});
    // Its sestina alone is a bet the slip makes up: 5 + 2 + 0,50.
    p.txtAlla.SetText("1");
    platform.AnswerPrinter(1);
    p.cmdOk.UserClick();
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(Posti(platform.Documents()[1].Pages.at(0)), Attesi({1, 2, 3, 4, 5, 6}, {1, 6}, {{2, {5, 7, 9}}}));
}

TEST_F(Pannello, SavingWritesEveryRecordThroughATemporaryFile) {
    schede = {Scheda({1, 15, 33}), Scheda({4, 5, 6})};
    auto& p = Apri(FinestraSistema::Ridotti);
    Importi(p, {{2, "1,50"}, {11, "1"}});
    Ruote(p, {1, 6});
    p.MostraPerSalvataggio();
    // Saving takes the whole list, so the range boxes are hidden.
    EXPECT_FALSE(p.txtDalla.Visible());
    const std::string file = (dir / "Giocate" / "Prova.gio").string();
    platform.AnswerSave(file);
    p.cmdSalvaInArchivio.UserClick();
    auto dialoghi = platform.EventsOf("ShowSave");
    ASSERT_EQ(dialoghi.size(), 1u);
    // The proposed name joins "Ridotto", the name from `NomeSistema`, an underscore and the
    // letters of the ticked wheels, here 1 and 6.
    EXPECT_EQ(dialoghi[0].args, (std::vector<std::string>{"Scegli il nome del File", "File giocate Quintara (*.Gio)|*.Gio",
                                                           "RidottoTerzineAmbo_BANA"}));
    EXPECT_EQ(MessaggiNuovi(), std::vector<std::string>{"Archivio " + file + " salvato"});
    EXPECT_EQ(salvataggi, 1);
    EXPECT_FALSE(p.picStampaBollette.Visible());

    std::vector<bets::RecordGiocata> records;
    ASSERT_EQ(bets::LeggiFileGiocate(file, records), bets::EsitoFileGiocate::Valido);
    ASSERT_EQ(records.size(), 2u);
    const std::array<std::uint8_t, 10> numeri = {1, 15, 33, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(records[0].Numeri, numeri);
    // Wheel n sets the n-th character, so 1 and 6 give ones in the first and sixth places. The
    // twelfth character is a blank.
    EXPECT_EQ(bets::CodiceRuoteRecord(records[0]), "10000100000 ");
    // Amounts are text of eight characters, filled with blanks on the right and written with two
    // decimals: the "1" set in box 11 is stored as "1,00".
    EXPECT_EQ(std::string(records[0].Importi[2].data(), 8), "1,50    ");
    EXPECT_EQ(std::string(records[0].Importi[11].data(), 8), "1,00    ");
    // An empty stake box is stored as eight blanks, while a slot that has no box, as checked
    // below, holds eight zero bytes. Code comparing raw records must tell the two apart.
    EXPECT_EQ(std::string(records[0].Importi[1].data(), 8), "        ");
    for (int slot : {0, 6, 7, 8, 9, 10})
        EXPECT_EQ(std::string(records[1].Importi[std::size_t(slot)].data(), 8), std::string(8, '\0')) << slot;

    // Over an existing file: No brings the dialog back, Yes replaces the whole file.
    schede = {Scheda({7, 8, 9})};
    Ruote(p, {0, 11});
    p.MostraPerSalvataggio();
    // Answers are queued in the order the dialogs ask for them: file, No, file again, Yes. With
    // the first save that makes three file dialogs.
    platform.AnswerSave(file);
    platform.AnswerMsgBox(ui::vbNo);
    platform.AnswerSave(file);
    platform.AnswerMsgBox(ui::vbYes);
    p.cmdSalvaInArchivio.UserClick();
    EXPECT_EQ(platform.CountOf("ShowSave"), 3u);
    ASSERT_EQ(bets::LeggiFileGiocate(file, records), bets::EsitoFileGiocate::Valido);
    // One record, not three: the new list took the place of the two old records and was not
    // appended to them.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(bets::CodiceRuoteRecord(records[0]), "11111111111 ");
    for (const auto& e : std::filesystem::directory_iterator(dir / "Giocate"))
        EXPECT_EQ(e.path().filename(), "Prova.gio") << "no temporary file left";

    // No file chosen; a folder that cannot take the file: a message, nothing written.
    MessaggiNuovi();
    p.MostraPerSalvataggio();
    platform.AnswerSave("");
    p.cmdSalvaInArchivio.UserClick();
    EXPECT_EQ(MessaggiNuovi(), std::vector<std::string>{"Scegliere un nome di file valido!"});
    platform.AnswerSave((dir / "Manca" / "X.gio").string());
    p.cmdSalvaInArchivio.UserClick();
    EXPECT_EQ(MessaggiNuovi(), std::vector<std::string>{"Impossibile salvare il file " + (dir / "Manca" / "X.gio").string() +
                                                        ": la cartella " + (dir / "Manca").string() + " non esiste."});
    // A missing folder is reported, not created.
    EXPECT_FALSE(std::filesystem::exists(dir / "Manca"));
    EXPECT_TRUE(p.picStampaBollette.Visible());
    // The callback ran for the two completed saves, not for the empty name or the missing folder.
    EXPECT_EQ(salvataggi, 2);
}

TEST_F(Pannello, OrthogonalBetFileHoldsTheAmboStakeOfEachScheda) {
    schede = {Scheda({1, 2, 3, 4, 5, 6}, Importo::Centesimi(1500)), Scheda({9, 10}, Importo::Centesimi(100))};
    auto& p = Apri(FinestraSistema::Ortogonali);
    Ruote(p, {0, 11});
    // With boxes 0 and 11 ticked the name ends in "TuNZ" instead of a string of wheel letters.
    EXPECT_EQ(p.NomeFilePredefinito(), "Ortogonale15Numeri_TuNZ");
    const std::string file = (dir / "Giocate" / "Orto.gio").string();
    platform.AnswerSave(file);
    p.cmdSalvaInArchivio_Click();
    std::vector<bets::RecordGiocata> records;
    ASSERT_EQ(bets::LeggiFileGiocate(file, records), bets::EsitoFileGiocate::Valido);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(bets::TestoImportoRecord(records[0], 2), "15,00");
    EXPECT_EQ(bets::TestoImportoRecord(records[1], 2), "1,00");
    // This form has no stake boxes, so slots 1, 3, 4, 5 and 11 hold zero bytes here, where the
    // reduced form writes text or blanks.
    for (int slot : {1, 3, 4, 5, 11})
        EXPECT_EQ(std::string(records[0].Importi[std::size_t(slot)].data(), 8), std::string(8, '\0')) << slot;
}

TEST_F(Pannello, ListsBeyondSixteenBitIndexesAreSavedAndPrintedWhole) {
    const int quante = 32770;
    // 32770 is past 32767, the largest signed 16-bit value. `i % 88` reaches at most 87, so the
    // numbers stay between 1 and 90.
    for (int i = 0; i < quante; ++i) schede.push_back(Scheda({1 + i % 88, 2 + i % 88, 3 + i % 88}));
    auto& p = Apri(FinestraSistema::Ridotti);
    Importi(p, {{2, "1"}});
    Ruote(p, {3});
    const std::string file = (dir / "Giocate" / "Grande.gio").string();
    platform.AnswerSave(file);
    p.cmdSalvaInArchivio_Click();
    std::vector<bets::RecordGiocata> records;
    ASSERT_EQ(bets::LeggiFileGiocate(file, records), bets::EsitoFileGiocate::Valido);
    ASSERT_EQ(records.size(), std::size_t(quante));
    // The last element is 32769, and 32769 % 88 = 33, so the last record must hold 34, 35 and 36.
    // A wrapped index would bring back other numbers.
    const int ultima = quante - 1;
    EXPECT_EQ(bets::NumeriRecord(records.back().Numeri), (std::vector<int>{1 + ultima % 88, 2 + ultima % 88, 3 + ultima % 88}));

    p.MostraPerStampa();
    EXPECT_EQ(p.txtAlla.Text(), "32770");
    // From 32769 to 32770 makes two pages, with both ends beyond the 16-bit limit. The first page
    // shows 32768 % 88 = 32, that is 33, 34 and 35.
    p.txtDalla.SetText("32769");
    platform.AnswerPrinter(1);
    p.cmdOk.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 2u);
    const int n = 32769; // scheda 32769 is element 32768
    EXPECT_EQ(Posti(platform.Documents()[0].Pages[0]),
              Attesi({1 + (n - 1) % 88, 2 + (n - 1) % 88, 3 + (n - 1) % 88}, {3}, {{2, {8}}}));
}

} // namespace
