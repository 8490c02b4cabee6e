// The Lotto update file: validated whole before anything is appended.
#include "ArchiviProva.h"

#include "archive/maintenance/Aggiornamento.h"
#include "archive/maintenance/AggiornamentoLotto.h"
#include "common/ArchivioLotto.h"
#include "vb/vb.h"

#include <csignal>
#include <cstring>
#include <utility>
#include <sys/resource.h>

using namespace archive;
using Esito = FileAggiornamento::Esito;
using testsupport::ReadFile;

namespace {

TEST(ControllaFileAggiornamento, WholeFileChecks) {
    auto e = [](const char* d) { return prova::Estrazione(d, {{1, 2, 3, 4, 5}}); };
    std::int32_t ultima = vb::DateSerial(2024, 4, 10);
    // Four records of 66 bytes. The second carries the archive's last date, so the two after it
    // are the new ones.
    std::string buono = prova::Bytes({e("04/04/2024"), e("10/04/2024"), e("14/04/2024"), e("24/04/2024")});
    std::string medioRotto = buono;
    // Record 2 starts at byte 66 and its date lies 3 bytes further on, as eight digits for day,
    // month and year; the other spoiled copy gets day 32 of December 9999 there.
    medioRotto[66 + 3] = 'x';
    std::string oltreIlCalendario = buono;
    oltreIlCalendario.replace(66 + 3, 8, "32129999");
    // A file must reach back to the archive's last draw: one that starts on 14/04 when the archive
    // ends on 10/04 is Discontinuo, as draws between may be lacking. With ultima 0, the empty
    // archive, there is nothing to join up with and both records are new.
    struct Caso {
        const char* nome;
        std::string bytes;
        std::int32_t ultima;
        Esito esito;
        // How many records are later than ultima; a refused file gives none, even if some of its
        // records are good.
        std::size_t nuovi;
        std::string dove = {}; // a damaged file: the record and why
    } casi[] = {
        {"normal, overlapping", buono, ultima, Esito::Valido, 2},
        {"empty", "", ultima, Esito::Corrotto, 0, "0: file vuoto"},
        {"partial last record", buono + "abc", ultima, Esito::Corrotto, 0, "5: record incompleto (3 byte su 66)"},
        {"malformed middle record", medioRotto, ultima, Esito::Corrotto, 0, "2: data non valida"},
        {"a day past the calendar's last month", oltreIlCalendario, ultima, Esito::Corrotto, 0, "2: data non valida"},
        {"duplicate dates", prova::Bytes({e("04/04/2024"), e("14/04/2024"), e("14/04/2024")}), ultima, Esito::Corrotto, 0,
         "3: data 14/04/2024 non successiva a quella del record precedente"},
        {"out of order", prova::Bytes({e("04/04/2024"), e("24/04/2024"), e("14/04/2024")}), ultima, Esito::Corrotto, 0,
         "3: data 14/04/2024 non successiva a quella del record precedente"},
        {"gap after the archive", prova::Bytes({e("14/04/2024"), e("24/04/2024")}), ultima, Esito::Discontinuo, 0},
        {"nothing new", prova::Bytes({e("04/04/2024"), e("10/04/2024")}), ultima, Esito::Valido, 0},
        {"empty archive takes all", prova::Bytes({e("04/04/2024"), e("14/07/2024")}), 0, Esito::Valido, 2},
    };
    for (const auto& c : casi) {
        // The day that counts as today is passed in, so the verdicts do not change with the real
        // clock.
        auto f = ControllaFileAggiornamento(c.bytes, c.ultima, vb::DateSerial(2026, 12, 12));
        EXPECT_EQ(f.esito, c.esito) << c.nome;
        EXPECT_EQ(f.nuovi.size(), c.nuovi) << c.nome;
        if (!c.dove.empty()) {
            EXPECT_EQ(std::to_string(f.recordErrato) + ": " + f.motivo, c.dove) << c.nome;
        }
        // As the file streams in, however it is cut, the verdict is the same.
        for (std::size_t pezzo : {1u, 7u, 65u, 67u, 200u}) {
            ControlloFile<common::RecordEstrazione> controllo(c.ultima, vb::DateSerial(2026, 12, 12));
            // Sizes of 1, 7, 65 and 67 bytes make the cuts wander through the 66-byte records, and
            // 200 bytes bring three whole records and part of a fourth. An empty file gets no call
            // to Aggiungi, and Fine alone has to refuse it.
            for (std::size_t i = 0; i < c.bytes.size(); i += pezzo)
                controllo.Aggiungi(std::string_view(c.bytes).substr(i, pezzo));
            auto g = controllo.Fine();
            EXPECT_EQ(g.esito, c.esito) << c.nome << " in pieces of " << pezzo;
            EXPECT_EQ(g.nuovi.size(), c.nuovi) << c.nome << " in pieces of " << pezzo;
        }
    }
}

// A file of the other game, or of a length no whole number of records, is refused naming why: the
// length, and the game whose records it holds when its first one is dated.
TEST(ControllaFileAggiornamento, TheOtherGamesFileIsNamed) {
    // Ten draws are 660 bytes, exactly 33 records of 20, so the length raises no doubt and the
    // file is refused on the date of its first record instead.
    std::vector<common::RecordEstrazione> lotto;
    for (int i = 1; i <= 10; ++i) lotto.push_back(prova::Estrazione(vb::FormatData(vb::DateSerial(2024, 4, i)), {{1, 2, 3, 4, 5}}));
    std::vector<common::RecordSuperEnalotto> super{prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40),
                                                   prova::Super("04/04/2024", {9, 2, 3, 4, 5, 6}, 7, 0, 41)};
    // The records go out as their raw 20 bytes each, 40 for the two. That is less than one Lotto
    // record, hence the incomplete record 1; doubled to 80 they fill one whole record with 14
    // bytes over, and the message speaks of the length.
    const std::string superBytes(reinterpret_cast<const char*>(super.data()), super.size() * 20);
    const std::int32_t ultima = vb::DateSerial(2024, 4, 2), oggi = vb::DateSerial(2026, 12, 12);
    // Two Lotto draws are 132 bytes, which is 6 * 20 + 12 but also 2 * 66, so the other game can
    // be named. Cut to 130 bytes the file fits neither record length and the message names no
    // game.
    struct Caso {
        const char* nome;
        bool superenalotto; // the game that reads the file
        std::string bytes, dove;
    } casi[] = {
        {"two Lotto draws to the SuperEnalotto", true, prova::Bytes({lotto[0], lotto[1]}),
         "0: lunghezza di 132 byte, non multipla dei 20 byte di un record: è un file del Lotto"},
        {"ten Lotto draws, whole SuperEnalotto records", true, prova::Bytes(lotto),
         "1: data non valida: è un file del Lotto"},
        {"two SuperEnalotto draws to the Lotto", false, superBytes,
         "1: record incompleto (40 byte su 66): è un file del SuperEnalotto"},
        {"four SuperEnalotto draws to the Lotto", false, superBytes + superBytes,
         "0: lunghezza di 80 byte, non multipla dei 66 byte di un record: è un file del SuperEnalotto"},
        {"a Lotto file cut short, to the SuperEnalotto", true, prova::Bytes({lotto[0], lotto[1]}).substr(0, 130),
         "0: lunghezza di 130 byte, non multipla dei 20 byte di un record"},
    };
    for (const Caso& c : casi) {
        std::size_t record = 0;
        std::string motivo;
        if (c.superenalotto) {
            const auto f = ControllaFileAggiornamentoSuper(c.bytes, ultima, oggi);
            EXPECT_EQ(f.esito, FileAggiornamentoSuper::Esito::Corrotto) << c.nome;
            record = f.recordErrato;
            motivo = f.motivo;
        } else {
            const auto f = ControllaFileAggiornamento(c.bytes, ultima, oggi);
            EXPECT_EQ(f.esito, Esito::Corrotto) << c.nome;
            record = f.recordErrato;
            motivo = f.motivo;
        }
        EXPECT_EQ(std::to_string(record) + ": " + motivo, c.dove) << c.nome;
    }
}

class Accoda : public prova::Cartella {};

// Appends into a new year, then makes the write of the year index fail and checks that neither the
// archive nor the draw count has moved.
TEST_F(Accoda, AppendsWithYearRecordsAndFailsWhole) {
    Lotto({prova::Estrazione("28/12/2023", {}, 150), prova::Estrazione("30/12/2023", {}, 151)});
    EXPECT_TRUE(AccodaEstrazioni({prova::Estrazione("02/01/2024", {}, 1), prova::Estrazione("04/01/2024", {}, 2)}));
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 4);
    std::string anni = ReadFile(dir / "Archivi/anni.ind");
    // A year record has 12 bytes: the year, the position of its first draw in the archive padded
    // to seven characters, and a carriage return. The first draw of 2024 is the third of the
    // archive, hence 20243; the other record is for 2023.
    EXPECT_EQ(anni.substr(anni.size() - 12), "20243      \r");
    EXPECT_EQ(anni.size(), 2u * 12);

    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    std::filesystem::remove(dir / "Archivi/anni.ind");
    // A directory under the file's name makes the year index impossible to write, whatever rights
    // the test runs with.
    std::filesystem::create_directories(dir / "Archivi/anni.ind");
    EXPECT_FALSE(AccodaEstrazioni({prova::Estrazione("02/01/2025", {}, 1)}));
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 4);
}

} // namespace

namespace {

TEST_F(Accoda, SuperEnalottoFileChecksAndAFailedAppendLeavesTheArchive) {
    Lotto({prova::Estrazione("28/12/2023", {}, 150)});
    SuperEnalotto({prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40)});
    auto s = [](const char* d, int n) { return prova::Super(d, {1, 2, 3, 4, 5, 6}, 7, 0, n); };
    // The overlapping record has no superstar while the archived one has 8: the overlap goes by
    // date, and the archived copy stays.
    std::vector<common::RecordSuperEnalotto> file{s("02/04/2024", 40), s("04/04/2024", 41), s("14/07/2024", 42)};
    std::string bytes(reinterpret_cast<const char*>(file.data()), file.size() * 20);
    std::int32_t ultima = vb::DateSerial(2024, 4, 2);
    std::int32_t oggi = vb::DateSerial(2026, 12, 12);
    EXPECT_EQ(ControllaFileAggiornamentoSuper(bytes, ultima, oggi).nuovi.size(), 2u);
    EXPECT_EQ(ControllaFileAggiornamentoSuper(bytes + "x", ultima, oggi).esito, FileAggiornamentoSuper::Esito::Corrotto);
    EXPECT_EQ(ControllaFileAggiornamentoSuper(bytes.substr(20), ultima, oggi).esito,
              FileAggiornamentoSuper::Esito::Discontinuo);

    // A file size limit just above the archive: the write fails as on a full disk.
    std::string archivio = ReadFile(dir / "Archivi/SuperEnalotto.ind");
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write return an error.
    auto vecchio = std::signal(SIGXFSZ, SIG_IGN);
    rlimit prima;
    getrlimit(RLIMIT_FSIZE, &prima);
    rlimit stretto = prima;
    // Lowering the soft limit alone allows it to be raised again afterwards. Ten spare bytes are
    // half a record, so part of the new data can reach the file and has to be taken back out.
    stretto.rlim_cur = archivio.size() + 10;
    setrlimit(RLIMIT_FSIZE, &stretto);
    bool ok = AccodaEstrazioniSuper(ControllaFileAggiornamentoSuper(bytes, ultima, oggi).nuovi);
    // Both settings are process-wide, so they are put back before the checks run, the limit first
    // so that the signal cannot strike while it is still tight.
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, vecchio);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), archivio);
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 1);

    // The same append goes through once the limit is gone, so the failure left nothing behind that
    // blocks a retry.
    EXPECT_TRUE(AccodaEstrazioniSuper(ControllaFileAggiornamentoSuper(bytes, ultima, oggi).nuovi));
    EXPECT_EQ(ReadFile(dir / "Archivi/SuperEnalotto.ind"), archivio + bytes.substr(20));
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 3);
}

} // namespace

namespace {

// Each bad record comes second, after one that overlaps the archive: the whole file is
// refused, the first bad record named, and the archive is left as it was. The headless
// clock says 12/12/2026.
class RecordNonValidi : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto({primoLotto});
        SuperEnalotto({primoSuper});
    }
    // Checks the file as the update windows do, then tries the append anyway.
    std::pair<EsitoFile, std::string> ControllaEAccoda(bool super, const std::string& bytes) {
        const char* nome = super ? "Archivi/SuperEnalotto.ind" : "Archivi/Estrazioni.ind";
        std::string prima = ReadFile(dir / nome);
        Aggiornamento file(super);
        EsitoFile esito = file.Controlla(bytes);
        std::string messaggio = esito == EsitoFile::NonValido ? file.MessaggioNonValido() : "";
        EXPECT_EQ(file.Nuovi(), 0u);
        // With nothing new to add, Accoda succeeds and writes nothing, so true here does not mean
        // that the file was accepted.
        EXPECT_TRUE(file.Accoda());
        EXPECT_EQ(ReadFile(dir / nome), prima);
        return {esito, messaggio};
    }
    // Two complete wheels, so that a case can spoil either one; the nine others are absent, which
    // is allowed.
    static common::RecordEstrazione Lotto2(const char* data) {
        return prova::Estrazione(data, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 41);
    }
    static common::RecordSuperEnalotto Super2(const char* data) {
        return prova::Super(data, {11, 12, 13, 14, 15, 16}, 17, 18, 41);
    }
    common::RecordEstrazione primoLotto = prova::Estrazione("02/04/2024", {{1, 2, 3, 4, 5}}, 40);
    common::RecordSuperEnalotto primoSuper = prova::Super("02/04/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 40);
};

TEST_F(RecordNonValidi, EachBadRecordRefusesTheWholeFile) {
    using L = common::RecordEstrazione;
    using S = common::RecordSuperEnalotto;
    // A wheel must have five numbers or none: one zero on CA or a lone 9 on NZ makes it
    // incomplete. Both weekday fields must hold a valid day, and GiornoData must also agree with
    // the date. The clock stands at 12/12/2026, so 13/12 is one day too late.
    struct CasoLotto {
        const char* data;
        // Spoils one thing in a record that is otherwise valid, so the reason given can come from
        // that change alone.
        void (*guasta)(L&);
        const char* motivo;
    } lotto[] = {
        {"04/04/2024", [](L& r) { r.Ruote[0][2] = 255; }, "numero 255 sulla ruota BA"},
        {"04/04/2024", [](L& r) { r.Ruote[1][0] = 88, r.Ruote[1][3] = 88; }, "numero 88 ripetuto sulla ruota CA"},
        {"04/04/2024", [](L& r) { r.Ruote[1][4] = 0; }, "ruota CA incompleta"},
        {"04/04/2024", [](L& r) { r.Ruote[10][0] = 9; }, "ruota NZ incompleta"},
        {"04/04/2024", [](L& r) { std::memset(r.Ruote, 0, sizeof r.Ruote); }, "tutte le ruote mancanti"},
        {"04/04/2024", [](L& r) { r.NumeroAnno = 0; }, "numero dell'estrazione 0"},
        {"04/04/2024", [](L& r) { r.GiornoSettimana = 'X'; }, "giorno della settimana non valido"},
        {"04/04/2024", [](L& r) { r.GiornoData = '\xFF'; }, "giorno della settimana non valido"},
        {"04/04/2024", [](L& r) { r.GiornoData = '2'; }, "giorno della settimana diverso da quello della data"},
        {"31/12/9999", [](L&) {}, "data 31/12/9999 successiva a oggi"},
        {"13/12/2026", [](L&) {}, "data 13/12/2026 successiva a oggi"},
    };
    for (const auto& c : lotto) {
        L r = Lotto2(c.data);
        c.guasta(r);
        auto [esito, messaggio] = ControllaEAccoda(false, prova::Bytes({primoLotto, r}));
        EXPECT_EQ(esito, EsitoFile::NonValido) << c.motivo;
        EXPECT_EQ(messaggio, std::string("Il file di aggiornamento contiene un'estrazione non valida (record 2: ") +
                                 c.motivo + ") - Aggiornamento impossibile");
    }
    // The jolly must be 1 to 90 and differ from the six numbers, so 13 is refused because it is
    // among 11 to 16.
    struct CasoSuper {
        const char* data;
        void (*guasta)(S&);
        const char* motivo;
    } super[] = {
        {"04/04/2024", [](S& r) { r.Numeri[5] = 255; }, "numero 255 non valido"},
        {"04/04/2024", [](S& r) { r.Numeri[0] = 0; }, "numero 0 non valido"},
        {"04/04/2024", [](S& r) { r.Numeri[4] = 12; }, "numero 12 ripetuto"},
        {"04/04/2024", [](S& r) { r.Jolly = 0; }, "jolly 0 non valido"},
        {"04/04/2024", [](S& r) { r.Jolly = 91; }, "jolly 91 non valido"},
        {"04/04/2024", [](S& r) { r.Jolly = 13; }, "jolly 13 non valido"},
        {"04/04/2024", [](S& r) { r.SuperStar = 255; }, "superstar 255 non valido"},
        {"04/04/2024", [](S& r) { r.Concorso = 0; }, "numero dell'estrazione 0"},
        {"04/04/2024", [](S& r) { r.GiornoSettimana = '8'; }, "giorno della settimana non valido"},
        {"04/04/2024", [](S& r) { r.GiornoData = '6'; }, "giorno della settimana diverso da quello della data"},
        {"31/12/9999", [](S&) {}, "data 31/12/9999 successiva a oggi"},
    };
    for (const auto& c : super) {
        S r = Super2(c.data);
        c.guasta(r);
        auto [esito, messaggio] = ControllaEAccoda(true, prova::Bytes(std::vector<S>{primoSuper, r}));
        EXPECT_EQ(esito, EsitoFile::NonValido) << c.motivo;
        EXPECT_EQ(messaggio, std::string("Il file di aggiornamento contiene un'estrazione non valida (record 2: ") +
                                 c.motivo + ") - Aggiornamento impossibile");
    }
    // A bad record the archive already holds refuses the file too: no record is trusted unread.
    L vecchio = primoLotto;
    vecchio.Ruote[0][0] = 91;
    EXPECT_EQ(ControllaEAccoda(false, prova::Bytes({vecchio, Lotto2("04/04/2024")})).first, EsitoFile::NonValido);
}

TEST_F(RecordNonValidi, MissingWheelsNoSuperstarAndTodayAreAccepted) {
    // Wheels missing in the middle of a draw, a draw without superstar and one dated today.
    auto conBuchi = prova::Estrazione("04/04/2024", {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {6, 7, 8, 9, 90}}, 41);
    // Today itself passes, while the day after is refused in the test above. The draw number jumps
    // from 41 to 99, which the check accepts.
    auto oggi = prova::Estrazione("12/12/2026", {{1, 2, 3, 4, 5}}, 99);
    Aggiornamento lotto(false);
    ASSERT_EQ(lotto.Controlla(prova::Bytes({primoLotto, conBuchi, oggi})), EsitoFile::Valido);
    EXPECT_TRUE(lotto.Accoda());
    // The overlapping record equals the archived one, so the archive ends up byte for byte the
    // same as the file.
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), prova::Bytes({primoLotto, conBuchi, oggi}));

    // A superstar of 0 means none and passes, unlike a jolly of 0.
    auto senzaSuperstar = prova::Super("04/04/2024", {11, 12, 13, 14, 15, 16}, 17, 0, 41);
    Aggiornamento super(true);
    ASSERT_EQ(super.Controlla(prova::Bytes(std::vector{primoSuper, senzaSuperstar})), EsitoFile::Valido);
    EXPECT_TRUE(super.Accoda());
    EXPECT_EQ(common::ctx().NumeroEstrazioniSuper, 2);
}

} // namespace
