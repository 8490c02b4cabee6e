// The saved lunghette: written and read back field by field, the older shorter files, a table
// of damaged files with each reader's message, the previous draw's file, and what the window
// shows of a lunghetta (lists, separators, grid, comparison).
#include "rational/lunghette/FileLunghette.h"
#include "rational/lunghette/StampaLunghette.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace rational::lunghette;

// Fills every number from 1 to 90 with values that follow from n, so a field shifted by one place
// shows up when the file is read back. The other values are ones the damaged-file cases later
// change one at a time.
FileLunghetta Esempio() {
    FileLunghetta f;
    f.Sigla = "BA";
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        f.Segnalazioni[i] = n % 7;
        // Multiples of 3 get an empty text and the rest "1" plus a digit: n = 7 gives "12", n = 9
        // gives "". Empty fields between two separators must survive the round trip as well.
        f.Testi.Omnia[i] = n % 3 ? "1" + std::to_string(n % 5) : "";
        f.Testi.Tabulati[i] = n % 2 ? "S5" : "0";
        f.Testi.EstrattiOmnia[i] = n == 12 ? "3" : "";
    }
    f.DataRicerca = "12/05/2007";
    f.Tabulati = "5";
    f.Volte = "27";
    f.PercMinima = "50";
    f.NumeroRuote = "10";
    f.Tutti90 = 0;
    f.Maschera = "100000000000";
    f.IndiceEstrazione = "40";
    f.DataTabulato = "10/05/2007";
    f.Libro = 1;
    return f;
}

// Splits at CR LF and drops the pair. The text must end each line with CR LF, the last one
// included, since the next start is taken as two past the pair just found. An empty text gives no
// lines.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::size_t j = testo.find("\r\n", i);
        r.push_back(testo.substr(i, j - i));
        i = j + 2;
    }
    return r;
}

// Inverse of Righe: CR LF goes after each line, the last one too. No lines at all give an empty
// text, which is how the "empty file" case is built.
std::string Unisci(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& r : righe) s += r + "\r\n";
    return s;
}

// Replaces field k of line l (from 0).
std::string Campo(std::string riga, std::size_t k, const std::string& valore) {
    // Skips k separators to find where the field starts, so the line must have at least k of them.
    // Campo("BA;1;2", 1, "9") starts at 3, stops at the separator at 4 and gives "BA;9;2".
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < k; ++i) inizio = riga.find(';', inizio) + 1;
    // The last field has no separator after it, so its end is the end of the line.
    const std::size_t fine = riga.find(';', inizio);
    return riga.replace(inizio, (fine == std::string::npos ? riga.size() : fine) - inizio, valore);
}

TEST(FileLunghette, WrittenAndReadBackFieldByField) {
    const FileLunghetta f = Esempio();
    const std::string testo = TestoFileLunghetta(f);
    const auto righe = Righe(testo);
    // An assertion that stops the test, because the checks below index all four lines.
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0].substr(0, 5), "BA;1;");
    // 100 separators make 101 fields: the code at 0, the marks at 1 to 90, day, month and year at
    // 91 to 93, then seven parameters from the tabulati at 94 to the draw index at 100. The
    // damaged-file table relies on these positions.
    EXPECT_EQ(std::count(righe[0].begin(), righe[0].end(), ';'), 100);
    EXPECT_TRUE(righe[0].ends_with(";12;05;2007;5;27;50;10;0;100000000000;40"));
    EXPECT_EQ(righe[1].substr(0, 3), "T1;");
    // 92 fields: the tag T1, the 90 texts, and a last field at position 91 where the comparison
    // looks for its date.
    EXPECT_EQ(std::count(righe[1].begin(), righe[1].end(), ';'), 91);
    EXPECT_TRUE(righe[2].ends_with(";10/05/2007;1"));
    EXPECT_EQ(std::count(righe[3].begin(), righe[3].end(), ';'), 91);

    // The last argument is the highest draw index accepted here: the example's 40 passes, while
    // 101 is refused in the damaged-file table.
    const auto l = LeggiFileLunghetta(testo, ModoLettura::Apri, 100);
    ASSERT_EQ(l.Errore, "");
    EXPECT_EQ(l.File.Sigla, "BA");
    EXPECT_EQ(l.File.DataRicerca, "12/05/2007");
    EXPECT_EQ(l.File.Maschera, "100000000000");
    EXPECT_EQ(l.File.IndiceEstrazione, "40");
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(l.File.Segnalazioni[i], f.Segnalazioni[i]);
        EXPECT_EQ(l.File.Testi.Omnia[i], f.Testi.Omnia[i]);
        EXPECT_EQ(l.File.Testi.Tabulati[i], f.Testi.Tabulati[i]);
        EXPECT_EQ(l.File.Testi.EstrattiOmnia[i], f.Testi.EstrattiOmnia[i]);
    }
    const DatiLunghetta d = DatiDelFile(l.File, ModoLettura::Apri);
    EXPECT_EQ(d.DataTabulato, "10/05/2007");
    EXPECT_TRUE(d.UsaLibro);
    EXPECT_EQ(d.NumeroTabulati, "5");
    EXPECT_EQ(d.PercMinima, "50");
}

TEST(FileLunghette, OlderShorterFilesLoad) {
    auto righe = Righe(TestoFileLunghetta(Esempio()));
    righe.pop_back();                                   // no line 4
    righe[2] = righe[2].substr(0, righe[2].rfind(";")); // no book flag
    righe[2] = righe[2].substr(0, righe[2].rfind(";")); // no tabulato date: 91 fields
    const auto l = LeggiFileLunghetta(Unisci(righe), ModoLettura::Apri, 100);
    ASSERT_EQ(l.Errore, "");
    EXPECT_FALSE(l.File.ConEstratti);
    EXPECT_EQ(l.File.Testi.EstrattiOmnia[12], "");
    EXPECT_EQ(DatiDelFile(l.File, ModoLettura::Apri).DataTabulato, "12/05/2007");
    // -1 marks a flag that was absent, as distinct from the stored value 1.
    EXPECT_EQ(l.File.Libro, -1);
    // The comparison takes line 2's date.
    righe[1] = Campo(righe[1], 91, "11/05/2007");
    const auto c = LeggiFileLunghetta(Unisci(righe), ModoLettura::Confronta, 100);
    ASSERT_EQ(c.Errore, "");
    EXPECT_EQ(DatiDelFile(c.File, ModoLettura::Confronta).DataTabulato, "11/05/2007");
    EXPECT_FALSE(DatiDelFile(c.File, ModoLettura::Confronta).UsaLibro);
}

TEST(FileLunghette, DamagedFilesGiveTheFirstFailedCheck) {
    const auto buono = Righe(TestoFileLunghetta(Esempio()));
    using Guasto = std::function<void(std::vector<std::string>&)>;
    // One kind of damage and the message expected from each reading mode. A null Confronta means
    // that the comparison accepts the file although opening refuses it.
    struct Caso {
        const char* Nome;
        Guasto Rompi;
        const char* Apri;
        const char* Confronta;
    };
    // One character over the limit, the shortest text that must be refused. Two of the lambdas
    // below hold it by reference, so it has to outlive the table.
    const std::string lungo(LunghezzaMassimaTesto + 1, '1');
    // The messages depend on which check fails first, not only on the field. A percentage of 0
    // stops at "Perc. minima", while 55 passes that check and is refused later under "N. records",
    // and only when opening.
    const Caso casi[] = {
        {"empty file", [](auto& r) { r.clear(); }, "Dati non conformi", "Dati non conformi"},
        {"100 fields", [](auto& r) { r[0] = r[0].substr(0, r[0].rfind(';')); }, "Dati non conformi",
         "Dati non conformi"},
        {"102 fields", [](auto& r) { r[0] += ";1"; }, "Dati non conformi", "Dati non conformi"},
        {"day 32", [](auto& r) { r[0] = Campo(r[0], 91, "32"); }, "Dati non conformi", "Dati non conformi"},
        {"month 0", [](auto& r) { r[0] = Campo(r[0], 92, "0"); }, "Dati non conformi", "Dati non conformi"},
        {"wrong wheel", [](auto& r) { r[0] = Campo(r[0], 0, "XX"); }, "Ruota selezionata", "Ruota"},
        {"no tabulati", [](auto& r) { r[0] = Campo(r[0], 94, "0"); }, "Numero tabulati", "N. tabulati"},
        {"tabulati beyond 16 bits", [](auto& r) { r[0] = Campo(r[0], 94, "99999"); }, "Numero tabulati", "N. tabulati"},
        {"no repetitions", [](auto& r) { r[0] = Campo(r[0], 95, "x"); }, "Numero ripetizioni", "N. ripetizioni"},
        {"percentage 0", [](auto& r) { r[0] = Campo(r[0], 96, "0"); }, "Perc. minima", "Perc. minima"},
        {"percentage not in the list", [](auto& r) { r[0] = Campo(r[0], 96, "55"); }, "N. records", nullptr},
        {"no wheels", [](auto& r) { r[0] = Campo(r[0], 97, "0"); }, "Numero ruote", "Numero ruote"},
        {"short mask", [](auto& r) { r[0] = Campo(r[0], 99, "1000"); }, "Lista ruote", "Lista ruote"},
        {"mask of letters", [](auto& r) { r[0] = Campo(r[0], 99, "10000000000x"); }, "Lista ruote", "Lista ruote"},
        {"empty draw index", [](auto& r) { r[0] = Campo(r[0], 100, ""); }, "N. estrazione eòaborata",
         "N. estrazione eòaborata"},
        {"draw beyond the archive", [](auto& r) { r[0] = Campo(r[0], 100, "101"); }, "N. estrazione eòaborata",
         "N. estrazione eòaborata"},
        {"all-90 flag 2", [](auto& r) { r[0] = Campo(r[0], 98, "2"); }, "N. records", "N. records"},
        {"count beyond 16 bits", [](auto& r) { r[0] = Campo(r[0], 5, "70000"); }, "N. records", "N. records"},
        {"impossible date",
         [](auto& r) {
             // Day 31 and month 02 each pass their own range check, unlike day 32 or month 0. Only
             // the two together make a date that does not exist, hence the different message.
             r[0] = Campo(r[0], 91, "31");
             r[0] = Campo(r[0], 92, "02");
         },
         "N. records", nullptr},
        {"missing line 2", [](auto& r) { r.resize(1); }, "N. records", "N. records"},
        {"short line 2", [](auto& r) { r[1] = "T1;1;2"; }, "Omnia", "Omnia"},
        {"over-long Omnia text", [&](auto& r) { r[1] = Campo(r[1], 3, lungo); }, "Omnia", "Omnia"},
        {"short line 3", [](auto& r) { r[2] = "T2"; }, "Tabulati", "Tabulato"},
        {"over-long tabulato text", [&](auto& r) { r[2] = Campo(r[2], 90, lungo); }, "Tabulati", "Tabulato"},
        {"book flag 7", [](auto& r) { r[2] = Campo(r[2], 92, "7"); }, "N. records", "N. records"},
        {"bad tabulato date", [](auto& r) { r[2] = Campo(r[2], 91, "99/99/2007"); }, "N. records", nullptr},
        {"short line 4", [](auto& r) { r[3] = "T3;;"; }, "Sortite", nullptr},
    };
    for (const auto& c : casi) {
        // A fresh copy for each case, so that damage does not build up from one to the next.
        auto righe = buono;
        c.Rompi(righe);
        const std::string testo = Unisci(righe);
        EXPECT_EQ(LeggiFileLunghetta(testo, ModoLettura::Apri, 100).Errore,
                  std::string("File incongruente! Caricamento impossibile (") + c.Apri + ")")
            << c.Nome;
        const auto conf = LeggiFileLunghetta(testo, ModoLettura::Confronta, 100);
        // Both modes read the same text, but the comparison may give another wording, such as
        // "Ruota" for "Ruota selezionata", or no error at all.
        if (c.Confronta)
            EXPECT_EQ(conf.Errore, std::string("File incongruente! Caricamento impossibile (") + c.Confronta + ")")
                << c.Nome;
        else EXPECT_EQ(conf.Errore, "") << c.Nome;
    }
}

TEST(FileLunghette, PreviousDrawFileAndDefaultName) {
    const std::string riga = Righe(TestoFileLunghetta(Esempio()))[0];
    // The example line holds BA, draw 40 and 5 tabulati, so it precedes draw 41. The refusals that
    // follow change one condition each: the draw, the wheel, the number of tabulati, a draw of 0,
    // and a line with one field too many.
    EXPECT_TRUE(FilePrecedenteDi(riga, "BA", 41, 5));
    EXPECT_FALSE(FilePrecedenteDi(riga, "BA", 42, 5));
    EXPECT_FALSE(FilePrecedenteDi(riga, "CA", 41, 5));
    EXPECT_FALSE(FilePrecedenteDi(riga, "BA", 41, 6));
    EXPECT_FALSE(FilePrecedenteDi(riga, "BA", 0, 5));
    EXPECT_FALSE(FilePrecedenteDi(riga + ";x", "BA", 41, 5));
    // The date is turned round to year, month, day, so names sort by date within a wheel. The true
    // flag in the next call adds "_90" before the tabulati.
    EXPECT_EQ(NomeLunghetta("BA", "12/05/2007", false, "5"), "BA_2007_05_12_5");
    EXPECT_EQ(NomeLunghetta("BA", "15/01/2024", true, "5"), "BA_2024_01_15_90_5");
    // Nothing but the code's letters and digits: no separator or ".." leaves the folder.
    EXPECT_EQ(NomeLunghetta("BA", "12/05/2007", false, "../..\\x/7"), "BA_2007_05_12_7");
    // The date parts are "1.", ".." and "..07". Stripped of dots they leave "1", nothing and "07",
    // and the empty month and empty tabulati keep their underscores.
    EXPECT_EQ(NomeLunghetta("B/", "1./../..07", false, ""), "B_07__1_");
}

// Marks are set on 1 and 89, which add up to 90 and so count as complements of each other, and on
// 45, where 12 needs more than one decimal digit.
DatiLunghetta Dati() {
    DatiLunghetta d;
    d.Testi.Segnalazioni[1] = 3;
    d.Testi.Segnalazioni[89] = 2;
    d.Testi.Segnalazioni[45] = 12;
    d.Testi.Omnia[1] = "120";
    d.Testi.Tabulati[1] = "S5";
    d.DataRicerca = "12/05/2007";
    d.DataTabulato = "10/05/2007";
    d.NumeroVolte = "27";
    d.NumeroRuoteTesto = "10";
    d.NumeroTabulati = "5";
    d.PercMinima = "50";
    d.UsaLibro = true;
    return d;
}

TEST(Riepiloghi, ListsSeparatorsAndFilters) {
    OpzioniVista o;
    o.Ampiezza = 10;
    o.Correlati = false;
    o.Scompensati = false;
    const auto v = VisualizzaRisultati(Dati(), nullptr, o);
    // The first list covers 1 to 45 and the second 46 to 90. A separator follows each multiple of
    // the width except at the end of a list, so 90 gets none.
    EXPECT_EQ(v.Liste[0].size(), 49u); // 45 numbers, separators after 10, 20, 30, 40
    EXPECT_EQ(v.Liste[1].size(), 49u); // after 50, 60, 70, 80
    EXPECT_TRUE(v.Liste[0][10].Separatore);
    // The stored Omnia text is "120". With Correlati and Scompensati both off, its final 0 is not
    // shown.
    EXPECT_EQ(v.Liste[0][0].Celle[0].Testo, "12");
    EXPECT_EQ(v.Liste[0][0].Celle[2].Testo, "5");
    EXPECT_EQ(v.Liste[0][0].Celle[1].Testo, " ");
    o.Ampiezza = 15;
    const auto q = VisualizzaRisultati(Dati(), nullptr, o);
    // With a width of 15 the separators come after 15 and 30, and in the second list after 60 and
    // 75. The 45 and the 90 close their lists, so 45 + 2 = 47 rows.
    EXPECT_EQ(q.Liste[0].size(), 47u);
    EXPECT_EQ(q.Liste[1].size(), 47u);
    ASSERT_EQ(q.Riepilogo.size(), 5u); // two heading rows, sums, current, complements
    // The two heading rows are read downwards: tens above, units below, so the tenth column reads
    // 1 over 0.
    EXPECT_EQ(q.Riepilogo[0].Celle[0].Testo, "000000000111111");
    EXPECT_EQ(q.Riepilogo[1].Celle[0].Testo, "123456789012345");
    // Sums of quindicina 1: marks 3, complements K(1) = 3 + 2.
    EXPECT_EQ(q.Riepilogo[2].Celle[0].Testo, "     3 (5)");
    // One character for each number of the group, with a dot for a zero mark.
    EXPECT_EQ(q.Riepilogo[3].Celle[0].Testo, "3" + std::string(14, '.'));
    // Cell 2 covers 31 to 45, so 45 is at offset 14. Marks above 9 become letters, which keeps one
    // column per number: 12 is C.
    EXPECT_EQ(q.Riepilogo[3].Celle[2].Testo.substr(14), "C"); // 45 holds 12
    EXPECT_EQ(q.Riepilogo[3].Celle[6].Testo, "27(10)");
    EXPECT_EQ(q.Riepilogo[3].Celle[7].Testo, "5/50%");
    EXPECT_EQ(q.Riepilogo[4].Celle[6].Testo, "T 10/05/2007");
    EXPECT_EQ(q.Riepilogo[4].Celle[7].Testo, "(libro)");
    // The complements row adds the marks of n and 90 - n: for 1 that is 3 + 2 = 5.
    EXPECT_EQ(q.Riepilogo[4].Celle[0].Testo.substr(0, 1), "5");
}

TEST(Riepiloghi, ComparisonColoursAndDifferences) {
    DatiLunghetta c = Dati();
    DatiLunghetta p = Dati();
    p.Testi.Omnia[1] = "121"; // same length: not marked
    p.Testi.Tabulati[1] = "S4";
    p.Testi.Segnalazioni[1] = 1;
    p.DataRicerca = "10/05/2007";
    OpzioniVista o;
    const auto v = VisualizzaRisultati(c, &p, o);
    EXPECT_EQ(v.Intestazioni[2], "10/05/2007");
    // Cell 0 holds the Omnia text: "120" against "121" has equal length and so stays out of red,
    // while cells 2 and 3 of the same row are both red.
    EXPECT_NE(v.Liste[0][0].Celle[0].Colore, Rosso);
    EXPECT_EQ(v.Liste[0][0].Celle[2].Colore, Rosso);
    EXPECT_EQ(v.Liste[0][0].Celle[3].Colore, Rosso);
    // The comparison adds three rows to the usual five: a marker under each number that changed,
    // the size of the change, and the differences of the sums.
    ASSERT_EQ(v.Riepilogo.size(), 8u);
    EXPECT_EQ(v.Riepilogo[5].Celle[0].Testo.substr(0, 1), "^");
    EXPECT_EQ(v.Riepilogo[6].Celle[0].Testo.substr(0, 1), "2");
    // The signed difference is the second set minus the first: marks 1 - 3 = -2, complements 3 - 5
    // = -2. The seven characters leave eight free places of 15, so four spaces go in front.
    EXPECT_EQ(v.Riepilogo[7].Celle[0].Testo, "    -2 (-2)");
    EXPECT_EQ(v.Riepilogo[7].Celle[1].Testo, "     0 (0)");
}

TEST(Riepiloghi, SumsAreCentredWithHalvesToEven) {
    // In a width of 10, texts of 8 and 9 characters are pushed to the right edge instead of being
    // centred. A text longer than the width comes back unchanged.
    EXPECT_EQ(CentraSomme("12345678", 10), "  12345678");   // W - 2
    EXPECT_EQ(CentraSomme("12345", 10), "  12345");         // W - 5: half of 5 is 2
    EXPECT_EQ(CentraSomme("12345678", 15), "    12345678"); // 7 gives 4
    EXPECT_EQ(CentraSomme("123456", 15), "    123456");     // 9 gives 4
    EXPECT_EQ(CentraSomme("123456789", 10), " 123456789");
    EXPECT_EQ(CentraSomme("12345678901", 10), "12345678901");
}

TEST(StampaLunghette, ReportPlacesTheColumns) {
    IntestazioneLunghetta t;
    t.DataRicerca = "12/05/2007";
    t.DataTabulato = "10/05/2007";
    t.Ruota = "BARI";
    t.Tutte = true;
    t.ConNazionale = true;
    t.Tabulati = "5";
    t.PercMinima = "50";
    OpzioniVista o;
    const auto v = VisualizzaRisultati(Dati(), nullptr, o);
    const auto r = RapportoLunghetta(t, v);
    EXPECT_EQ(r[1], "  Tabulati Omnia al 12/05/2007 - Tabulati PR al 10/05/2007 - Ruota: BARI - Calcolo effettuato su "
                    "Tutte le ruote + NZ5 tabulati  - Perc. minima segnalata: 50%");
    // The two lists stand side by side, 60 columns apart: the "N." headings are at 2 and 62, and
    // the first row of data, at index 5, carries 1 on the left and 46 on the right.
    EXPECT_EQ(r[3].size(), 120u);
    EXPECT_EQ(r[3].substr(2, 2), "N.");
    EXPECT_EQ(r[3].substr(5, 5), "Omnia");
    EXPECT_EQ(r[3].substr(62, 2), "N.");
    EXPECT_EQ(r[5].substr(0, 12), "  1  120    ");
    EXPECT_EQ(r[5].substr(27, 2), "S5");
    EXPECT_EQ(r[5].substr(62, 2), "46");
    // The summary's position depends on the list length, separators included: data starts at row 5
    // and two more rows come before the summary heading.
    const std::size_t riepilogo = 5 + v.Liste[0].size() + 2;
    EXPECT_EQ(r[riepilogo].substr(1, 4), "Data");
    EXPECT_EQ(r[riepilogo].substr(12, 12), "Quindicina 1");
    EXPECT_EQ(r[riepilogo].substr(108, 15), "Ripet./N.tab./%"); // the parameter heading overwrites the end
    // The summary heading takes one row, so Riepilogo[3], the current draw, falls four rows below
    // it.
    EXPECT_EQ(r[riepilogo + 4].substr(1, 10), "12/05/2007");
    EXPECT_EQ(r[riepilogo + 4].substr(115, 5), "5/50%");
    // Tutte has to be off for the single wheels to be named. ConNazionale is still true, yet the
    // text expected below lists only the two chosen wheels and keeps its trailing space.
    t.Tutte = false;
    t.Ruote[1] = t.Ruote[3] = true;
    // The limit and the 90-number flag each add a piece to the parameters text. Both were left
    // unset for the title checked above, which shows neither.
    t.LimiteColpi = 2;
    t.Tutti90 = true;
    EXPECT_EQ(IntestazioneRuote(t, "Calcolo effettuato su "), "Calcolo effettuato su BA FI ");
    EXPECT_EQ(IntestazioneParametri(t),
              "5 tabulati  - Con limitaz. colpi 2 - Con i 90 n.  - Perc. minima segnalata: 50%");
    const auto pagina = PaginaLunghetta(t, v);
    ASSERT_GE(pagina.Riepilogo.size(), 3u);
    // The flag beside each summary row is set for the sums at index 2 and not for the current draw
    // at index 3.
    EXPECT_TRUE(pagina.Riepilogo[2].second);
    EXPECT_FALSE(pagina.Riepilogo[3].second);
    // The page's summary heading leaves out the parameter title that the text report writes at
    // column 108.
    EXPECT_EQ(pagina.IntestazioneRiepilogo.find("N.tab"), std::string::npos);
}

} // namespace
