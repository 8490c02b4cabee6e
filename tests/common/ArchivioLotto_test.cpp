/*
 * Checks the draw archives on disk and in memory together: records are written through the
 * Cartella fixture, ApriArchivi loads them into the shared context, and the results of the reading
 * and writing functions are compared with that context and with the file bytes. Draws, wheels and
 * positions count from 1. A write either brings file, memory and year index forward together or
 * throws and leaves the archive alone. The reading functions answer a request out of range with a
 * fallback value, whereas Leggi on the archive throws. The current game and the number
 * restrictions also live in the context, so a test sets them before the call.
 */
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Errore.h"
#include "common/SuperEnalotto.h"

#include <cstring>
#include <optional>

using namespace common;
using prova::Estrazione;
using prova::EstrazioneUguale;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

class Archivio : public prova::Cartella {};

// A draw takes 66 bytes: two weekday characters, the number within the year, eight date characters
// and 11 wheels of 5 bytes. Wheel w starts at 11 + 5 x (w - 1), which puts Cagliari at 16 and the
// last number of Nazionale at 65.
TEST_F(Archivio, RecordLayoutIsByteExact) {
    RecordEstrazione r = Estrazione("07/01/1871", {{1, 2, 3, 4, 5}, {90, 89, 88, 87, 86}}, 150);
    r.Ruote[10][4] = 77;
    Lotto({r});
    std::string bytes = ReadFile(dir / "Archivi/Estrazioni.ind");
    ASSERT_EQ(bytes.size(), 66u);
    EXPECT_EQ(bytes.substr(0, 2), "77") << "07/01/1871 was a Saturday";
    // 150 does not fit a signed byte, so the cast is needed to compare it as stored.
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 150) << "draw number within the year as one byte";
    EXPECT_EQ(bytes.substr(3, 8), "07011871");
    EXPECT_EQ(bytes[11], 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 90) << "Cagliari starts at byte 16";
    EXPECT_EQ(bytes[65], 77) << "Nazionale's fifth number is the last byte";
    EXPECT_EQ(ctx().Estrazioni.Leggi(1).NumeroAnno, 150);

    // A year entry is 12 bytes: four for the year, seven for its first draw, left-aligned and
    // padded with spaces, and a carriage return.
    RecordAnno anno = NuovoRecordAnno(1947, 3966);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&anno), 12), "19473966   \r");
    anno = NuovoRecordAnno(2024, 10501);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&anno), 12), "202410501  \r");
}

TEST_F(Archivio, CountsWholeRecordsOnly) {
    auto draws = prova::ArchivioCasuale(3, "02/01/2001", 1);
    Lotto(draws);
    std::string bytes = ReadFile(dir / "Archivi/Estrazioni.ind");
    // 40 bytes are less than a record of 66, so the file is 3 x 66 + 40 = 238 bytes long and still
    // counts 3 draws.
    WriteFile(dir / "Archivi/Estrazioni.ind", bytes + std::string(40, '\x05'));
    ApriArchivi();
    EXPECT_EQ(ctx().NumeroEstrazioni, 3) << "a partial trailing record is never a draw";
    // The same missing draw gives 0 through LeggiEstratto and an exception through Leggi.
    EXPECT_EQ(LeggiEstratto(4, 1, 1), 0);
    EXPECT_THROW(ctx().Estrazioni.Leggi(4), ErroreRuntime);

    std::filesystem::remove(dir / "Archivi/Estrazioni.ind");
    ApriArchivi();
    EXPECT_EQ(ctx().NumeroEstrazioni, 0) << "a missing archive is an empty one";
}

TEST_F(Archivio, WritesReopenAndRecount) {
    auto draws = prova::ArchivioCasuale(3, "02/01/2001", 2);
    Lotto(draws);
    RecordEstrazione nuova = EstrazioneUguale("09/01/2001", {10, 20, 30, 40, 50}, 4);
    // Writing at the count plus one appends: the archive holds 3 draws and position 4 is the next
    // free one.
    ScriviEstrazioni(4, std::span(&nuova, 1));
    EXPECT_EQ(ctx().NumeroEstrazioni, 4);
    EXPECT_EQ(LeggiEstratto(4, 11, 5), 50);

    RecordEstrazione corretta = EstrazioneUguale("04/01/2001", {1, 2, 3, 4, 5}, 2);
    ScriviEstrazioni(2, std::span(&corretta, 1));
    EXPECT_EQ(ctx().NumeroEstrazioni, 4) << "a correction is written in place";
    EXPECT_EQ(LeggiEstratto(2, 3, 3), 3);
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").size(), 4u * 66);
    // With 4 draws stored, position 5 is the last one accepted; 6 would leave a hole.
    EXPECT_THROW(ScriviEstrazioni(6, std::span(&corretta, 1)), ErroreRuntime) << "no gap can be left";

    // The year index follows the archive: a draw of a new year adds its entry.
    RecordEstrazione anno = EstrazioneUguale("03/01/2002", {6, 7, 8, 9, 10}, 1);
    ScriviEstrazioni(5, std::span(&anno, 1));
    ASSERT_EQ(ctx().Anni.Conta(), 2);
    // Year 2002 with first draw 5, the position just written.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&ctx().Anni.Leggi(2)), 12), "20025      \r");
}

TEST_F(Archivio, AFailedWriteLeavesFileAndMemoryAsTheyWere) {
    auto draws = prova::ArchivioCasuale(2, "02/01/2001", 3);
    Lotto(draws);
    const std::string prima = ReadFile(dir / "Archivi/Estrazioni.ind");
    // The folder goes away under the open archive: nothing can be written there.
    std::filesystem::rename(dir / "Archivi", dir / "Altrove");
    RecordEstrazione nuova = EstrazioneUguale("09/01/2001", {10, 20, 30, 40, 50});
    // The exception must come before the draw reaches memory, so both counts below stay at 2.
    EXPECT_THROW(ScriviEstrazioni(3, std::span(&nuova, 1)), ErroreRuntime);
    EXPECT_EQ(ctx().NumeroEstrazioni, 2);
    EXPECT_EQ(ctx().Estrazioni.Conta(), 2);
    // The failed write must not create the folder again either; the rename back also needs that
    // name free.
    EXPECT_FALSE(std::filesystem::exists(dir / "Archivi"));
    std::filesystem::rename(dir / "Altrove", dir / "Archivi");
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), prima);
    // The two entries are Estrazioni.ind and anni.ind, both written by Lotto.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Archivi"), {}), 2)
        << "no temporary file is left behind";
}

// Another program stored a draw after this one read the archive: a write made from the draws read is
// refused and the archive stays as the other program left it, for the Lotto and the SuperEnalotto.
TEST_F(Archivio, AWriteMadeFromTheDrawsReadLeavesAnArchiveChangedSince) {
    Lotto(prova::ArchivioCasuale(3, "02/01/2001", 2));
    const RecordEstrazione altra = EstrazioneUguale("09/01/2001", {10, 20, 30, 40, 50}, 4);
    const std::string lotto =
        ReadFile(dir / "Archivi/Estrazioni.ind") + std::string(reinterpret_cast<const char*>(&altra), sizeof altra);
    // Written straight to the file and not through the program, so the context still counts 3
    // draws while the disk holds 4.
    WriteFile(dir / "Archivi/Estrazioni.ind", lotto);
    const RecordEstrazione nostra = EstrazioneUguale("09/01/2001", {1, 2, 3, 4, 5}, 4);
    // Position 4 is a plain append for the archive in memory, but on disk it would replace the
    // draw stored meanwhile, hence the refusal.
    EXPECT_THROW(ScriviEstrazioni(4, std::span(&nostra, 1)), ErroreRuntime);
    EXPECT_TRUE(ReadFile(dir / "Archivi/Estrazioni.ind") == lotto);

    SuperEnalotto({prova::Super("02/01/2001", {1, 2, 3, 4, 5, 6}), prova::Super("04/01/2001", {7, 8, 9, 10, 11, 12})});
    const RecordSuperEnalotto terza = prova::Super("06/01/2001", {13, 14, 15, 16, 17, 18});
    const std::string super = ReadFile(dir / "Archivi/SuperEnalotto.ind") +
                              std::string(reinterpret_cast<const char*>(&terza), sizeof terza);
    WriteFile(dir / "Archivi/SuperEnalotto.ind", super);
    const RecordSuperEnalotto nostraSuper = prova::Super("06/01/2001", {21, 22, 23, 24, 25, 26});
    // The same clash at position 3: two draws were read and a third is already in the file.
    EXPECT_THROW(ScriviEstrazioniSuper(3, std::span(&nostraSuper, 1)), ErroreRuntime);
    EXPECT_TRUE(ReadFile(dir / "Archivi/SuperEnalotto.ind") == super);
}

// A draw number out of range is brought to the nearest end: 0 and -4 give the first draw, 8 the
// last of three. When several forms are asked for, year first wins over short, and short wins over
// long.
TEST_F(Archivio, DataEstrazioneForms) {
    Lotto({Estrazione("07/01/1871"), Estrazione("14/01/1871"), Estrazione("21/01/2003")});
    struct Caso {
        std::int32_t n;
        bool breve, lunga, primo;
        const char* atteso;
    } casi[] = {
        {2, false, false, false, "14/01/1871"},
        {0, false, false, false, "07/01/1871"},
        {-4, false, false, false, "07/01/1871"},
        {8, false, false, false, "21/01/2003"},
        {3, true, false, false, "21/01/03"},
        {3, true, true, false, "21/01/03"},
        {3, false, false, true, "2003/01/21"},
        {3, true, true, true, "2003/01/21"},
        {3, false, true, false, "marted\xC3\xAC 21 gennaio 2003"},
        {1, false, true, false, "sabato 7 gennaio 1871"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(DataEstrazione(c.n, c.breve, c.lunga, c.primo), c.atteso);
    }
    ctx().GiocoCorrente = 7;
    EXPECT_EQ(DataEstrazione(2), "07/01/1871") << "a game outside 0 to 2";
}

TEST_F(Archivio, DataEstrazioneOfTheSuperEnalottoArchive) {
    Lotto({Estrazione("07/01/1871")});
    SuperEnalotto({prova::Super("03/12/1997", {1, 2, 3, 4, 5, 6}), prova::Super("06/12/1997", {1, 2, 3, 4, 5, 6})});
    ctx().GiocoCorrente = GiocoSuperEnalotto;
    // 99 is brought back to the second and last SuperEnalotto draw.
    EXPECT_EQ(DataEstrazione(99), "06/12/1997");
    // Asking for the date also leaves that draw in the context as the current one.
    EXPECT_EQ(std::string(ctx().EstrazioneSuperCorrente.Data, 8), "06121997");
    ctx().GiocoCorrente = Gioco10eLotto;
    // The 10eLotto takes its dates from the Lotto archive.
    EXPECT_EQ(DataEstrazione(1, true), "07/01/71");
    Lotto({});
    EXPECT_EQ(DataEstrazione(1), "07/01/1871") << "an empty archive never fails the caller";
}

TEST_F(Archivio, LeggiNumeriRuota) {
    // Bari 30 10 20 5 90; Cagliari not drawn; Firenze 4 9 0 ...: a missing third number.
    Lotto({Estrazione("07/01/1871", {{30, 10, 20, 5, 90}, {0, 0, 0, 0, 0}, {4, 9, 0, 1, 2}})});
    // Turns the number restriction on; the filtered cases then keep the numbers marked true in
    // NumeriConsentiti.
    ctx().Restrizioni.Numero = "Y";
    ctx().NumeriConsentiti.fill(true);
    // With 10 and 90 refused, Bari's 30 10 20 5 90 filters down to 30 20 5, and sorts to 5 20 30.
    // Refusing 4 and 9 leaves Firenze with nothing before its missing third number.
    ctx().NumeriConsentiti[10] = ctx().NumeriConsentiti[90] = ctx().NumeriConsentiti[0] = false;
    ctx().NumeriConsentiti[4] = ctx().NumeriConsentiti[9] = false;

    using V = std::vector<std::int32_t>;
    struct Caso {
        const char* caso;
        std::int32_t n, ruota;
        bool ordina, filtra;
        V atteso;
    } casi[] = {
        {"plain read in drawing order", 1, 1, false, false, {0, 30, 10, 20, 5, 90}},
        {"sorted", 1, 1, true, false, {0, 5, 10, 20, 30, 90}},
        {"filtered keeps the allowed numbers", 1, 1, false, true, {0, 30, 20, 5}},
        {"filtered and sorted", 1, 1, true, true, {0, 5, 20, 30}},
        {"wheel not drawn, filtered and sorted", 1, 2, true, true, {0}},
        {"wheel not drawn, sorted", 1, 2, true, false, {0, 0, 0, 0, 0, 0}},
        {"a missing number ends a filtered read unsorted", 1, 3, true, true, {0}},
        {"wheel 12", 1, 12, false, false, {0}},
        {"wheel 0", 1, 0, false, false, {0}},
        {"draw 0", 0, 1, false, false, {0}},
        {"draw past the archive", 2, 1, false, false, {0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        NumeriRuota r = LeggiNumeriRuota(c.n, c.ruota, c.ordina, c.filtra);
        // Element 0 is not a drawn number: the numbers start at 1 and UBound is the last index in
        // use. A result of just {0} therefore means that nothing was read, while an undrawn wheel
        // read without the filter still gives five zeros after it.
        V letti(r.v.begin(), r.v.begin() + r.UBound() + 1);
        EXPECT_EQ(letti, c.atteso);
    }
    // Every number refused: the sorted read says so with -1.
    ctx().NumeriConsentiti.fill(false);
    NumeriRuota r = LeggiNumeriRuota(1, 1, true, true);
    EXPECT_EQ(r.UBound(), 0);
    // Sets this case apart from the wheel not drawn, where element 0 stays 0.
    EXPECT_EQ(r[0], -1);
}

// Positions run from 1 to 5 and wheels from 1 to 11. Anything outside gives 0, the same answer as
// a wheel that was not drawn, so a caller cannot tell the two apart.
TEST_F(Archivio, LeggiEstratto) {
    Lotto({Estrazione("07/01/1871", {{30, 10, 20, 5, 90}})});
    struct Caso {
        std::int32_t n, ruota, posizione;
        std::int16_t atteso;
    } casi[] = {{1, 1, 5, 90}, {1, 1, 1, 30}, {1, 2, 1, 0}, {1, 1, 0, 0}, {1, 1, 6, 0},
                {1, 0, 1, 0},  {1, 12, 1, 0}, {0, 1, 1, 0}, {2, 1, 1, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.n << "/" << c.ruota << "/" << c.posizione);
        EXPECT_EQ(LeggiEstratto(c.n, c.ruota, c.posizione), c.atteso);
    }
}

TEST_F(Archivio, CaricaNomiRuote) {
    // Starts from blank names and loads them twice: the second call must leave them ten characters
    // wide, with no further padding.
    ctx().NomiRuote = {};
    CaricaNomiRuote();
    CaricaNomiRuote();
    for (const auto& nome : ctx().NomiRuote) EXPECT_EQ(nome.size(), 10u) << nome;
    EXPECT_EQ(ctx().NomiRuote[11], "Nazionale ");
    EXPECT_EQ(ctx().SigleRuote[0], "Tu");
    EXPECT_EQ(ctx().SigleRuote[11], "NZ");
}

TEST_F(Archivio, AggiornaUltimaEstrazioneHandsThePanelTheLastDraw) {
    Lotto({Estrazione("07/01/1871"), Estrazione("14/01/1871")});
    SuperEnalotto({prova::Super("03/12/1997", {1, 2, 3, 4, 5, 6})});
    std::vector<std::optional<Context::UltimaEstrazione>> visti;
    // Records what the panel is handed at each refresh. An empty optional means that there is no
    // last draw to show.
    ctx().AggiornaPannelloDati = [&](const std::optional<Context::UltimaEstrazione>& u) { visti.push_back(u); };

    AggiornaUltimaEstrazione();
    ctx().GiocoCorrente = GiocoSuperEnalotto;
    AggiornaUltimaEstrazione();
    // Switches the last draw off for the SuperEnalotto, so the third refresh comes empty although
    // the archive has a draw.
    ScriviImpostazioni("SettingsSuper", {{"UltimaEstrazione", "N"}});
    AggiornaUltimaEstrazione();
    // An unknown game also refreshes the panel, with nothing in it.
    ctx().GiocoCorrente = 5;
    AggiornaUltimaEstrazione();

    ASSERT_EQ(visti.size(), 4u) << "the panel is refreshed in every case";
    ASSERT_TRUE(visti[0]);
    EXPECT_EQ(visti[0]->Data, "14/01/1871");
    EXPECT_EQ(visti[0]->Indice, 2);
    ASSERT_TRUE(visti[1]);
    EXPECT_EQ(visti[1]->Data, "03/12/1997");
    EXPECT_EQ(visti[1]->Indice, 1);
    EXPECT_FALSE(visti[2]);
    EXPECT_FALSE(visti[3]);
}

} // namespace

namespace {

// The year index is the archive's dates read again: opening puts right one that says
// otherwise (missing, a wrong first draw, a year too many or too few), and leaves one
// that only spaces its numbers differently as it is.
TEST_F(Archivio, OpeningRebuildsAYearIndexThatDisagreesWithTheArchive) {
    // Three draws a week from the end of 2000 run into 2003, so the right index has four entries.
    // Two draws fall in 2000, which makes 3 the first draw of 2001.
    const auto draws = prova::ArchivioCasuale(400, "28/12/2000", 5);
    const std::string giusto = prova::Bytes(prova::IndiceAnni(draws));
    ASSERT_EQ(giusto.size(), 4u * 12);
    std::string primoSbagliato = giusto, annoInPiu = giusto + "2999400    \r";
    // Offset 16 is the number field of the second entry, after 12 bytes of the first and 4 of its
    // year. It now says 17 for 2001 where 3 is right.
    primoSbagliato.replace(16, 7, "17     ");
    // The first entry keeps its year and its value 1 but has two spaces before the number, so it
    // still means the same.
    const std::string spaziato = giusto.substr(0, 4) + "  1    \r" + giusto.substr(12);
    struct Caso {
        const char* nome;
        std::optional<std::string> indice;
        std::string atteso;
    } casi[] = {
        {"missing", std::nullopt, giusto},
        {"empty", "", giusto},
        {"wrong first draw", primoSbagliato, giusto},
        {"a year too many", annoInPiu, giusto},
        {"a year too few", giusto.substr(12), giusto},
        {"same meaning", spaziato, spaziato},
    };
    for (const Caso& c : casi) {
        // Lotto already opens the archive with an empty index, so the index under test goes in
        // afterwards and the archive is opened a second time.
        Lotto(draws, false);
        if (c.indice) WriteFile(dir / "Archivi/anni.ind", *c.indice);
        else std::filesystem::remove(dir / "Archivi/anni.ind");
        ApriArchivi();
        // In the last case the expected bytes are the oddly spaced ones, which shows that an index
        // with the right meaning is not rewritten.
        EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind"), c.atteso) << c.nome;
        EXPECT_EQ(ctx().Anni.Conta(), 4) << c.nome;
    }
}

// Whatever the write, the index on disk is the one the archive's dates give.
TEST_F(Archivio, EveryWriteKeepsTheYearIndexInStep) {
    auto draws = prova::ArchivioCasuale(5, "20/12/2001", 6);
    Lotto(draws);
    auto nuove = prova::ArchivioCasuale(40, "05/01/2002", 7);
    // The five draws fall in 2001 and the forty added ones in 2002, so this single write has to
    // add a year whose first draw is 6.
    ScriviEstrazioni(6, nuove);
    draws.insert(draws.end(), nuove.begin(), nuove.end());
    // The expected index is worked out by the test helper from the joined list, independently of
    // the program's own index.
    EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind"), prova::Bytes(prova::IndiceAnni(draws)));
    EXPECT_EQ(ctx().Anni.Conta(), 2);
    // A completed write leaves no Giornale.dat in the folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "Archivi/Giornale.dat"));
}

} // namespace
