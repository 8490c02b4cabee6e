// The Lotto and 10eLotto bet files: byte-exact records, the list texts they turn into,
// and whole-file reads and writes that refuse damaged files and never lose the old one.
#include "bets/wagers/RecordGiocata.h"

#include "common/Context.h"
#include "support/testsupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace bets;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Builds Lotto records of 118 bytes and 10eLotto records of 15, and checks their bytes, their list
// texts and whole files of them. Lotto and Dieci assemble the records through the setters,
// BytesGiocate and BytesGiocate10eLotto turn them into bytes, and the file tests compare those
// bytes with what lands on disk or comes back from it. A read reports the file as valid, empty,
// not valid or unreadable and leaves it as it was; a write that fails leaves the old file.
RecordGiocata Lotto(std::vector<int> numeri, std::string_view ruote, std::vector<std::pair<int, std::string>> importi) {
    RecordGiocata r;
    ImpostaNumeriRecord(r.Numeri, numeri);
    ImpostaRuoteRecord(r, ruote);
    // Blanks go in first, since this loop would wipe the amounts given. An unplayed slot is thus
    // eight spaces, not zero bytes; the loop starts at 1, so slot 0 keeps its zeros.
    for (int s = 1; s <= NumeroSorti; ++s) ImpostaImportoRecord(r, s, "");
    for (auto& [slot, testo] : importi) ImpostaImportoRecord(r, slot, testo);
    return r;
}

// A 10eLotto record has a single amount of 5 characters after its 10 number bytes, and no wheels.
RecordGiocata10eLotto Dieci(std::vector<int> numeri, std::string_view importo) {
    RecordGiocata10eLotto r;
    ImpostaNumeriRecord(r.Numeri, numeri);
    ImpostaImportoRecord(r, importo);
    return r;
}


} // namespace

TEST(RecordGiocata, LottoRecordLayoutIsByteExact) {
    RecordGiocata r = Lotto({7}, "10000100000", {{ImportoAmbo, "1,00"}, {ImportoAmbetto, "12,50"}});
    std::string b = BytesGiocate(std::span(&r, 1));
    // 10 bytes of numbers, 12 of wheel code and 12 slots of 8 make 118. Slot n starts at 22 + 8n:
    // ambo, slot 2, at 38 and ambetto, slot 11, at 110.
    ASSERT_EQ(b.size(), 118u);
    EXPECT_EQ(b.substr(0, 10), std::string("\x07\0\0\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(b.substr(10, 12), "10000100000 ");
    EXPECT_EQ(b.substr(22, 8), std::string(8, '\0')) << "slot 0 is never written";
    EXPECT_EQ(b.substr(30, 8), std::string(8, ' '));
    EXPECT_EQ(b.substr(38, 8), "1,00    ");
    EXPECT_EQ(b.substr(110, 8), "12,50   ");

    EXPECT_EQ(NumeriRecord(r.Numeri), std::vector<int>{7});
    EXPECT_EQ(CodiceRuoteRecord(r), "10000100000 ");
    // Wheels count from 1, so 1 and 6 are the two flags set in the code, and 11 is the NZ flag.
    EXPECT_TRUE(RuotaGiocata(r, 1));
    EXPECT_TRUE(RuotaGiocata(r, 6));
    EXPECT_FALSE(RuotaGiocata(r, 11));
    EXPECT_EQ(TestoImportoRecord(r, ImportoAmbo), "1,00");
    EXPECT_EQ(TestoImportoRecord(r, ImportoEstratto), "");
    EXPECT_EQ(ImportoRecord(r, ImportoAmbetto), Importo::Centesimi(1250));
    EXPECT_EQ(ImportoRecord(r, ImportoTerno), Importo()) << "8 spaces count 0";
}

TEST(RecordGiocata, DieciELottoRecordLayoutIsByteExact) {
    RecordGiocata10eLotto r = Dieci({7, 90}, "1,50");
    std::string b = BytesGiocate10eLotto(std::span(&r, 1));
    // The literal is split because \0 followed by 1 would be read as one octal escape, and the
    // length is given because the text holds zero bytes.
    EXPECT_EQ(b, std::string("\x07\x5A\0\0\0\0\0\0\0\0" "1,50 ", 15));
    EXPECT_EQ(TestoNumeri(NumeriRecord(r.Numeri)), " 7.90");
    EXPECT_EQ(TestoImportoRecord(r), "1,50 ");
    EXPECT_EQ(TestoImportoRecord(Dieci({1}, "")), "     ");

    RecordGiocata10eLotto buco = Dieci({4, 0, 9}, "");
    EXPECT_EQ(NumeriRecord(buco.Numeri), (std::vector<int>{4, 9})) << "a byte 0 between numbers is skipped";
}

TEST(RecordGiocata, ListTexts) {
    EXPECT_EQ(TestoNumeri(std::vector<int>{5, 12, 90}), " 5.12.90");
    EXPECT_EQ(TestoNumeri(std::vector<int>{}), "");
    EXPECT_EQ(NumeriDaTesto(" 5.12.90"), (std::vector<int>{5, 12, 90}));
    EXPECT_EQ(NumeriDaTesto(""), std::vector<int>{});

    struct Caso { std::string_view codice, testo; };
    // The first ten flags together give Tutte, and the eleventh adds NZ. The code may have 11
    // characters, or the 12 of the record with its closing blank.
    for (Caso c : {Caso{"11111111110 ", "Tutte"}, Caso{"11111111111", "Tutte e NZ"}, Caso{"10000100000 ", "BA NA "},
                   Caso{"00000000001", "NZ "}, Caso{"00000000000", ""}})
        EXPECT_EQ(TestoRuote(c.codice), c.testo) << c.codice;

    EXPECT_EQ(TestoImportoLotto(Importo::Centesimi(250)), "2,50");
    EXPECT_EQ(TestoImportoLotto(Importo::Centesimi(5)), "0,05");
    EXPECT_EQ(TestoImportoLotto(Importo::Centesimi(123400)), "1234,00") << "no group separator in a file";
    struct Letto { std::string_view testo; std::int64_t centesimi; };
    // Comma and point both mark the decimals, blanks around the amount are ignored, and text that
    // is no number counts as 0.
    for (Letto l : {Letto{"2,50", 250}, Letto{"2.50", 250}, Letto{"  10,00 ", 1000}, Letto{"        ", 0},
                    Letto{"abc", 0}, Letto{std::string_view("\0\0\0", 3), 0}})
        EXPECT_EQ(ImportoDaTesto(l.testo), Importo::Centesimi(l.centesimi)) << l.testo;
}

TEST(RecordGiocata, FilesRoundTripByteExact) {
    testsupport::TempDir dir;
    // The records cover a partly filled panel, a full one and a single number, over two wheels,
    // all with NZ and all without: 3 x 118 = 354 bytes.
    std::vector<RecordGiocata> lotto = {Lotto({5, 18, 44}, "10000100000", {{ImportoAmbo, "1,00"}}),
                                        Lotto({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, CodiceTutteNZ, {{ImportoEstratto, "0,05"}}),
                                        Lotto({90}, CodiceTutte, {{ImportoDeterminato1 + 2, "3,00"}})};
    auto gio = dir / "Prova.gio";
    ASSERT_TRUE(ScriviFileGiocate(gio, lotto));
    std::string scritto = ReadFile(gio);
    EXPECT_EQ(scritto.size(), 354u);
    std::vector<RecordGiocata> letti;
    ASSERT_EQ(LeggiFileGiocate(gio, letti), EsitoFileGiocate::Valido);
    ASSERT_EQ(letti.size(), 3u);
    // Turning the records back into bytes compares all their fields at once, blanks and zeros
    // included.
    EXPECT_EQ(BytesGiocate(letti), scritto);
    EXPECT_EQ(NumeriRecord(letti[2].Numeri), std::vector<int>{90});

    std::vector<RecordGiocata10eLotto> dieci = {Dieci({7, 90}, "1,50"), Dieci({3}, ""), Dieci({1, 2}, "10,00")};
    auto gi1 = dir / "Prova.gi1";
    ASSERT_TRUE(ScriviFileGiocate10eLotto(gi1, dieci));
    EXPECT_EQ(ReadFile(gi1).size(), 45u);
    std::vector<RecordGiocata10eLotto> letti10;
    ASSERT_EQ(LeggiFileGiocate10eLotto(gi1, letti10), EsitoFileGiocate::Valido);
    EXPECT_EQ(BytesGiocate10eLotto(letti10), ReadFile(gi1));

    ASSERT_TRUE(ScriviFileGiocate(gio, {}));
    EXPECT_EQ(ReadFile(gio).size(), 0u) << "an empty list is an empty file";
    // letti still holds three records from the read above, so reading an empty file has to clear
    // it.
    EXPECT_EQ(LeggiFileGiocate(gio, letti), EsitoFileGiocate::Vuoto);
    EXPECT_TRUE(letti.empty());
    EXPECT_EQ(LeggiFileGiocate(dir / "Manca.gio", letti), EsitoFileGiocate::Vuoto);
    EXPECT_FALSE(std::filesystem::exists(dir / "Manca.gio")) << "reading never creates a file";
}

TEST(RecordGiocata, DamagedFilesAreRefusedAndLeftAlone) {
    testsupport::TempDir dir;
    RecordGiocata buono = Lotto({1}, "10000000000", {});
    std::string unRecord = BytesGiocate(std::span(&buono, 1));
    // A flag other than 0 or 1 spoils the file when it is in the first record; the x of tardi sits
    // in the second and passes.
    RecordGiocata cattivo = Lotto({1}, "10200000000", {});
    RecordGiocata tardi = Lotto({1}, "1x000000000", {});
    struct Caso { const char* nome; std::string bytes; EsitoFileGiocate esito; };
    std::vector<Caso> casi = {
        {"119 bytes", unRecord + "X", EsitoFileGiocate::NonValido},
        {"short", unRecord.substr(0, 100), EsitoFileGiocate::NonValido},
        {"flag 2 in record 1", BytesGiocate(std::span(&cattivo, 1)), EsitoFileGiocate::NonValido},
        {"only record 1 is tested", unRecord + BytesGiocate(std::span(&tardi, 1)), EsitoFileGiocate::Valido},
    };
    for (const Caso& c : casi) {
        auto f = dir / "Danno.gio";
        WriteFile(f, c.bytes);
        std::vector<RecordGiocata> letti;
        EXPECT_EQ(LeggiFileGiocate(f, letti), c.esito) << c.nome;
        if (c.esito == EsitoFileGiocate::NonValido) {
            EXPECT_TRUE(letti.empty()) << c.nome;
        }
        EXPECT_EQ(ReadFile(f), c.bytes) << c.nome << ": reading changes nothing";
    }
    auto gi1 = dir / "Danno.gi1";
    WriteFile(gi1, std::string(16, '\1'));
    std::vector<RecordGiocata10eLotto> letti10;
    EXPECT_EQ(LeggiFileGiocate10eLotto(gi1, letti10), EsitoFileGiocate::NonValido);
    EXPECT_EQ(LeggiFileGiocate10eLotto(dir.path(), letti10), EsitoFileGiocate::Illeggibile) << "a folder";
}

TEST(RecordGiocata, FailedWriteLeavesOldFile) {
    testsupport::TempDir dir;
    auto gio = dir / "Vecchio.gio";
    std::vector<RecordGiocata> vecchio = {Lotto({1, 2}, CodiceTutte, {{ImportoAmbo, "1,00"}})};
    ASSERT_TRUE(ScriviFileGiocate(gio, vecchio));
    std::string prima = ReadFile(gio);
    std::vector<RecordGiocata> nuovo(3, Lotto({3}, CodiceTutte, {{ImportoEstratto, "1,00"}}));
    {
        testsupport::FullDisk pieno(200); // the new list needs 354 bytes
        EXPECT_FALSE(ScriviFileGiocate(gio, nuovo));
    }
    EXPECT_EQ(ReadFile(gio), prima);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(RecordGiocata, PathsAndNames) {
    // The application folder is shared state: it is reset first so that nothing set earlier
    // counts, and again at the end so that /prog does not reach the tests that follow.
    common::ResetContext();
    common::ctx().PercorsoApp = "/prog";
    // The placeholder is that exact path with no extension, and it yields an empty list name,
    // while a real file is named without its folder and ending.
    EXPECT_TRUE(EPercorsoSegnaposto("/prog/Giocate/XXX"));
    EXPECT_FALSE(EPercorsoSegnaposto("/prog/Giocate/XXX.gio"));
    EXPECT_EQ(NomeElenco(PercorsoSegnaposto()), "");
    EXPECT_EQ(NomeElenco("/prog/Giocate/Default.gio"), "Default");
    for (const char* s : {"a.gio", "a.GIO", "a.Gio"}) EXPECT_TRUE(EstensioneGio(s)) << s;
    EXPECT_FALSE(EstensioneGio("a.gi1"));
    for (const char* s : {"a.txt", "a.TXT", "atxt"}) EXPECT_TRUE(NomeFileTesto(s)) << s;
    EXPECT_FALSE(NomeFileTesto("a.gio"));
    common::ResetContext();
}
