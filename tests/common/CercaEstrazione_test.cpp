/*
 * Checks the search for a draw by date, earlier or later, against a linear scan and against cases
 * set by hand. ConfrontaConScansione picks random dates inside the archive and expects the search
 * and Scansione to name the same draw, with the year index intact or damaged. Other tests cover
 * dates between draws, refused dates with their exact messages, an empty archive, and the second
 * archive, searched from 1947. The search is given only a date and a direction, so each test must
 * store its draws first.
 */
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "vb/vb.h"

#include <random>

using namespace common;
using prova::Estrazione;

namespace {

class Cerca : public prova::Cartella {
protected:
    // The draw a plain scan gives: the last on or before the date, or the first on or after it.
    static std::int32_t Scansione(const std::vector<RecordEstrazione>& draws, std::int32_t serial, bool precedente) {
        // Draw numbers start at 1, so 0 means no draw fits. The scan relies on ascending dates:
        // the earlier search overwrites its result up to the last match, the later one stops at
        // the first. With draws on the 28th and the 30th, the 29th gives 1 earlier and 2 later.
        std::int32_t risultato = 0;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            std::int32_t d = prova::Data(draws[i]);
            if (precedente && d <= serial) risultato = static_cast<std::int32_t>(i + 1);
            if (!precedente && d >= serial) return static_cast<std::int32_t>(i + 1);
        }
        return risultato;
    }

    // The list must be the one already stored with Lotto, and not empty, since its first and last
    // dates set the range. The seed fixes the dates tried, so a failure can be repeated.
    void ConfrontaConScansione(const std::vector<RecordEstrazione>& draws, unsigned seed) {
        std::mt19937 rng(seed);
        std::int32_t primo = prova::Data(draws.front()), ultimo = prova::Data(draws.back());
        // Both ends are included and nothing falls outside them, so a draw exists in either
        // direction: atteso is at least 1 and atteso - 1 is a valid index.
        std::uniform_int_distribution<std::int32_t> giorno(primo, ultimo);
        for (int k = 0; k < 400; ++k) {
            std::int32_t serial = giorno(rng);
            for (bool precedente : {true, false}) {
                const RisultatoCercaEstrazione r = CercaEstrazione(vb::FormatData(serial), precedente);
                SCOPED_TRACE(vb::FormatData(serial) + (precedente ? " earlier" : " later"));
                ASSERT_FALSE(r.ErroreData);
                std::int32_t atteso = Scansione(draws, serial, precedente);
                ASSERT_EQ(r.EstrazioneTrovata, atteso);
                EXPECT_EQ(r.DataEstrazioneTrovata, prova::Data(draws[static_cast<std::size_t>(atteso - 1)]));
            }
        }
        // Dates inside the archive must raise no message in any of the 800 searches.
        EXPECT_TRUE(Messaggi().empty());
    }
};

TEST_F(Cerca, AgreesWithAPlainScan) {
    auto draws = prova::ArchivioCasuale(1500, "29/12/1998", 7);
    Lotto(draws);
    ConfrontaConScansione(draws, 11);
}

TEST_F(Cerca, AgreesWithAPlainScanWhateverTheYearIndexSays) {
    auto draws = prova::ArchivioCasuale(900, "03/01/2000", 8);
    auto anni = prova::IndiceAnni(draws);
    // A year without entry, a year whose first draw is set too late, one past the archive,
    // one before it.
    anni.erase(anni.begin() + 1);
    // Positions are those after the erase. The year stays as it was and only its first draw is
    // falsified; the length 4 is passed because Anno is read as a field of exactly four
    // characters.
    anni[2] = NuovoRecordAnno(std::stoi(std::string(anni[2].Anno, 4)), 500);
    anni[3] = NuovoRecordAnno(std::stoi(std::string(anni[3].Anno, 4)), 99999);
    anni[4] = NuovoRecordAnno(std::stoi(std::string(anni[4].Anno, 4)), -3);
    Lotto(draws);
    // Written after Lotto, so that the falsified index is the one on disk when it is reopened. The
    // records go out as their raw bytes in memory.
    testsupport::WriteFile(dir / "Archivi/anni.ind",
                           std::string(reinterpret_cast<const char*>(anni.data()), anni.size() * sizeof(RecordAnno)));
    // Read as it stands: opening the archives would rebuild it.
    ctx().Anni.Riapri();
    ConfrontaConScansione(draws, 12);
}

TEST_F(Cerca, DatesAroundTheDraws) {
    // Draws of 2000 and 2001; the year index names draw 3 for 2001.
    Lotto({Estrazione("28/12/2000"), Estrazione("30/12/2000"), Estrazione("04/01/2001"), Estrazione("06/01/2001")});
    // The earlier search from 02/01/2001 must step back over the year boundary: the index leads to
    // draw 3, but the answer is draw 2, of the year before.
    struct Caso {
        const char* data;
        bool precedente;
        std::int32_t atteso;
    } casi[] = {
        {"30/12/2000", true, 2},  {"30/12/2000", false, 2}, // a draw date, whatever the tie rule
        {"29/12/2000", true, 1},  {"29/12/2000", false, 2}, // between two draws
        {"02/01/2001", true, 2},  {"02/01/2001", false, 3}, // before the year's first draw
        {"28/12/2000", false, 1}, {"06/01/2001", true, 4},  // the first and the last draw
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.data) + (c.precedente ? " earlier" : " later"));
        const RisultatoCercaEstrazione r = CercaEstrazione(c.data, c.precedente);
        EXPECT_FALSE(r.ErroreData);
        EXPECT_EQ(r.EstrazioneTrovata, c.atteso);
    }
}

TEST_F(Cerca, RefusalsShowTheirMessageAndCarryNoDraw) {
    Lotto({Estrazione("28/12/2000"), Estrazione("30/12/2000"), Estrazione("04/01/2001")});
    const std::string formato =
        "Inserire la data nel formato GG/MM/AAAA !\r"
        "Se la data viene mostrata automaticamente con 2 sole cifre dell'anno,\r"
        "\xC3\xA8 necessario scriverla per intero nel formato <gg/MM/aaaa>";
    // The format is checked before the range: 7/1/1950 is also older than the archive, yet it gets
    // the format message. The two limits quoted in the range messages are the dates of the first
    // and last stored draws.
    struct Caso {
        const char* data;
        std::string messaggio;
    } casi[] = {
        {"7/1/1950", formato},
        {"", formato},
        {"30/12/200x", formato},
        {"31/04/2001", formato},
        {"02/13/2001", "Data errata !"},
        {"27/12/2000", "La data non pu\xC3\xB2 essere inferiore alla data inizio gestione archivi (28/12/2000)"},
        {"05/01/2001", "La data non pu\xC3\xB2 essere superiore alla data ultima estrazione inserita (04/01/2001)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        // Cleared at each turn, so that the single box counted below belongs to this date alone.
        platform.ClearEvents();
        const RisultatoCercaEstrazione r = CercaEstrazione(c.data, true);
        EXPECT_TRUE(r.ErroreData);
        EXPECT_EQ(r.EstrazioneTrovata, 0);
        auto boxes = platform.EventsOf("MsgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].args[0], c.messaggio);
        EXPECT_EQ(boxes[0].args[1], "48") << "exclamation icon";
        EXPECT_EQ(boxes[0].args[2], "Quintara11") << "the program's title";
    }
    // The upper limit is inclusive: the last draw's own date is accepted, while the day after it
    // was refused above.
    EXPECT_FALSE(CercaEstrazione("04/01/2001", true).ErroreData);
}

TEST_F(Cerca, AnEmptyArchiveIsReportedNotSearched) {
    Lotto({});
    // The date is well formed, so the one message expected can only concern the archive file.
    EXPECT_TRUE(CercaEstrazione("04/01/2001", false).ErroreData);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0], (dir / "Archivi/Estrazioni.ind").string() + " corrotto o mancante !");
}

class CercaSuper : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // Records 1..3965 before 1947, then 3966 on 09/01/1947, 3967 on 11/01/1947.
        std::vector<RecordSuperEnalotto> draws;
        // The loop stops one short of the constant, which places the first draw of 1947 at record
        // 3966. The fillers all carry a date of 1900.
        for (int i = 1; i < EstrazioneInizio1947; ++i) draws.push_back(prova::Super("01/01/1900", {1, 2, 3, 4, 5, 6}));
        draws.push_back(prova::Super("09/01/1947", {1, 2, 3, 4, 5, 6}));
        draws.push_back(prova::Super("11/01/1947", {7, 8, 9, 10, 11, 12}));
        SuperEnalotto(draws);
    }
};

TEST_F(CercaSuper, SearchesFrom1947) {
    // 05/01/1947 lies before the first draw of that year but is accepted: searching earlier gives
    // record 3965, the last filler, and searching later gives 3966.
    struct Caso {
        const char* data;
        bool precedente;
        std::int32_t atteso;
    } casi[] = {
        {"09/01/1947", true, 3966}, {"10/01/1947", true, 3966}, {"10/01/1947", false, 3967},
        {"11/01/1947", true, 3967}, {"05/01/1947", true, 3965}, {"05/01/1947", false, 3966},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        const RisultatoCercaEstrazione r = CercaEstrazioneSuperEnalotto(c.data, c.precedente);
        ASSERT_FALSE(r.ErroreData);
        EXPECT_EQ(r.EstrazioneTrovata, c.atteso);
        // The search also leaves the record it found in the context as the current draw. Data is
        // compared over exactly 8 characters, as a fixed field.
        EXPECT_EQ(std::string(ctx().EstrazioneSuperCorrente.Data, 8),
                  std::string(ctx().SuperEnalotto.Leggi(c.atteso).Data, 8));
    }
    // The lower limit here is 04/01/1947, not the date of a stored draw; the upper one is still
    // the last draw, 11/01/1947.
    EXPECT_TRUE(CercaEstrazioneSuperEnalotto("03/01/1947", true).ErroreData);
    EXPECT_TRUE(CercaEstrazioneSuperEnalotto("12/01/1947", true).ErroreData);
    auto m = Messaggi();
    // Two messages in all, one for each refused date, so the accepted searches in the loop showed
    // none.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "La data non pu\xC3\xB2 essere inferiore alla data inizio gestione archivi (04/01/1947)");
    EXPECT_EQ(m[1], "La data non pu\xC3\xB2 essere superiore alla data ultima estrazione inserita (11/01/1947)");
}

} // namespace
