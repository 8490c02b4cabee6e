// The worked examples of the help ("Esempio." paragraphs) run as a user follows them, on the
// demo folder: each example's steps drive its window, and every number and outcome the example
// quotes must be what the window shows. An example that drifts from its window fails here.
#include "GuidaSuDemo.h"
#include "support/GiroFinestre.h"

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

using namespace prova;

namespace {

namespace fs = std::filesystem;

// A value an example quotes: as the help writes it, and as the window shows it (the same
// text when the two agree letter for letter, a quotation's marks left out on the window).
struct Valore {
    // Not explicit, so a bare string in a row's list turns into a Valore by itself. Flat strings
    // in the list are one value each; a braced pair is a single value with two wordings. The text
    // goes to both fields, then the window's copy may lose its outer quotation marks: "\"(7268)\""
    // leaves guida as "(7268)" with its marks, because the help prints them, and finestra as
    // (7268) without them, because the window's label has none.
    Valore(const char* s) : guida(s), finestra(s) {
        // The marks go only when they stand at both ends. The size test comes first because a
        // string of one quotation mark has the same character as front and back: size() - 2 would
        // then wrap round to a huge unsigned count. It also keeps front() and back() from being
        // called on an empty string. A value with a mark at one end only, or with marks in the
        // middle, is left as it is.
        if (finestra.size() > 1 && finestra.front() == '"' && finestra.back() == '"')
            finestra = finestra.substr(1, finestra.size() - 2);
    }
    // For a value that the help puts in a sentence and the window shows as bare cells. Nothing is
    // stripped here, so quotation marks written in f are searched for in the window's output too.
    // That is wanted where a dump prints them, as in "frmHelp shown \"  Help per Markers\"". The
    // first argument is the help's wording and the second the window's; swapped, both searches
    // would look in the wrong text.
    Valore(const char* g, const char* f) : guida(g), finestra(f) {}
    // Both are kept as written in the table and pass through Piana only when they are searched
    // for, so a failure message quotes the row's own words. The order matters for the two
    // constructors, which set guida first and finestra second.
    std::string guida, finestra;
};

// One row of the tables below, and the parameter of one test. It has no constructor, so a row is
// filled by position: page, section, steps, values. The same type serves the worked examples and
// the other statements of the help, since both are checked in the same way: run the steps, then
// look for each value once in the help's section and once in the output.
struct Esempio {
    // pagina is a file name in the Help folder, with its extension. sezione is the id of an h2 or
    // h3 heading in that page. Joined with "#" they make the key by which the coverage test at the
    // end of the file pairs rows with the help's paragraphs, so a renamed heading id has to be
    // renamed here too.
    std::string pagina, sezione; // the page of the help and the section the example stands in
    // One command to a line. The dump and echo lines produce the text in which the values are
    // looked for. An echo with a word of its own, such as "echo Bari:", is worth adding wherever
    // the same digits could turn up elsewhere in the output: the value then starts with that word
    // and can match in one place only.
    std::string passi;           // the example's steps, as scenario lines ("{cartella}" the program folder)
    // Each value is searched for on its own, so their order in the list does not matter and two of
    // them may overlap. To check that things stand next to each other or in a given order, put
    // them in one value: "56 42 ..." as a single text says more than "56" and "42" apart.
    std::vector<Valore> valori;  // what it quotes
};

// Text as a reader meets it: every run of blanks (tabs and line ends too) one blank. An
// ordinal's mark is kept as written: the windows show "2° colpo", printouts and files "2' colpo",
// and the help quotes each as it stands.
std::string Piana(const std::string& s) {
    // Built one character at a time, because whether a blank is kept depends on what has been
    // written so far. Both sides of each comparison go through this function, so a list's tabs and
    // line ends, the help's line breaks in the html and a blank typed in the table all count the
    // same.
    std::string out;
    // The walk is by byte, not by letter. The four blanks tested below are single ASCII bytes that
    // cannot occur inside a multi-byte UTF-8 letter, so accented letters and the ordinal mark come
    // through whole.
    for (const char ch : s) {
        // The bytes of accented letters are negative where char is signed. Through unsigned char
        // they become values above 127, which match none of the blanks.
        const unsigned char c = static_cast<unsigned char>(ch);
        // Just these four count as blanks. A non-breaking space is not among them and is copied
        // like a letter, so it has to appear on both sides for a text to be found.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // The first test drops blanks at the start, the second folds a run into one. For "  a
            // \t\nb" the two leading blanks are skipped because out is empty, the blank after "a"
            // is written, and the tab and the line end find a blank already there: the result is
            // "a b". A tab is written as a plain space, which is why the columns of a list read as
            // words in one sentence.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            // The byte as it came, not the converted one: letter case, punctuation and accents are
            // left alone, so the searches stay sensitive to all three.
            out += ch;
        }
    }
    // The loop leaves at most one blank at the end, so removing one is enough. The test for an
    // empty string is needed because back() may not be called on one; a text of blanks alone never
    // wrote anything and comes out empty. As both ends are trimmed, a blank at the start or end of
    // a value in the table takes no part in the search.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    // Running the function again on its own result changes nothing, so it does no harm that some
    // texts pass through it twice, as the sections do when SenzaTag has already flattened them.
    return out;
}

// Reads the page from the source tree, through a path fixed when the test is built, and not from
// the demo folder the program runs in. An edit to a help page is therefore seen by the next run of
// the test without copying anything, and the tests that call this need the source tree to be
// there. The html is returned raw; callers choose between Sezioni, which cuts it, and SenzaTag,
// which turns it into text.
std::string LeggiPagina(const std::string& pagina) {
    // The page name is put on as the last part of the path, so it has to carry its extension:
    // "index.html" and not "index". The page is read again on each call, with no copy kept between
    // tests.
    return testsupport::ReadFile(fs::path(QUINTARA_SOURCE_DIR) / "src/app/Help" / pagina);
}

// A piece of a page with its tags dropped and its entities read.
std::string SenzaTag(std::string html) {
    // Tags go before entities are read. The other way round, an "&lt;" in the text would have
    // become a "<" that this pattern takes for the start of a tag, and everything up to the next
    // ">" would be lost. A tag is replaced by nothing, not by a blank: "<b>Esempio.</b> Con" gives
    // "Esempio. Con", while two words parted by nothing but a tag run together. The class [^>]
    // includes line ends, so a tag broken over two lines goes as well.
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    // "&amp;" has to be the last of the list. Html that writes "&amp;lt;" means the text "&lt;":
    // none of the first three finds itself in it, and the last makes it "&lt;". With "&amp;"
    // first, the next pass would turn that into "<". Each search goes on from p + 1, past the
    // character just written, so "&amp;amp;" becomes "&amp;" and is not read twice. Any entity
    // outside these four stays as the page has it.
    for (const auto& [entita, testo] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (auto p = html.find(entita); p != std::string::npos; p = html.find(entita, p + 1))
            html.replace(p, std::string(entita).size(), testo);
    // Flattened at the end, when the tags are gone, because the blanks on either side of a removed
    // tag meet only then: "a <b> b" leaves two in a row. The html is taken by value, so the
    // replacements work on a copy and the caller's page is untouched.
    return Piana(html);
}

// The sections of a page by id, as html: each heading (h2 or h3) to the next one; the text
// under a heading without an id goes under "".
std::map<std::string, std::string> Sezioni(const std::string& html) {
    // The map owns copies of the slices, so it can outlive the html it was cut from; callers pass
    // the result of LeggiPagina directly and rely on this. Taken together the slices hold the
    // whole page, with no character lost or counted twice.
    std::map<std::string, std::string> out;
    // The id is seen only as the first attribute, one blank after the tag's name; a heading with
    // another attribute before it counts as one without an id. The optional group lets such a
    // heading match all the same, so it still ends the section before it. The raw string has a
    // delimiter of its own because the pattern contains a parenthesis followed by a quotation
    // mark, which would close a plain one. It is static so that the expression is compiled once
    // for all pages.
    static const std::regex titolo(R"re(<h[23]( id="([^"]+)")?)re");
    // The id of the section being read, not of the heading just met. It starts empty, so what
    // comes before the first heading (the page's head and title) goes under "" with the text of
    // headings that have no id.
    std::string id;
    // Where the current section starts in the page. It moves to each heading in turn, and the last
    // value is used once more after the loop.
    std::size_t inizio = 0;
    // Headings come in page order and h2 and h3 count the same. A section therefore ends at the
    // next heading of either level: the text under an h3 belongs to the h3 and not also to the h2
    // above it, and an example has to be filed under the nearest heading before it. The iterator
    // walks html itself, which the reference keeps alive for the whole loop.
    for (auto it = std::sregex_iterator(html.begin(), html.end(), titolo); it != std::sregex_iterator(); ++it) {
        // position() is a signed distance from the start of the page; the cast gives it the type
        // substr and the subtraction below work with.
        const auto qui = static_cast<std::size_t>(it->position());
        // A heading closes the section before it, which is why the slice is stored under the old
        // id before id changes. With "<p>a</p><h2 id=\"x\">T</h2>b" the first turn stores
        // "<p>a</p>" under "". The addition, in place of an assignment, gathers all headings
        // without an id in one entry and joins two that share one.
        out[id] += html.substr(inizio, qui - inizio);
        // Group 2 is the text between the quotation marks; group 1 would include the attribute's
        // name. When the heading has no id the group took no part in the match and str() gives an
        // empty string, so its text goes under "".
        id = (*it)[2].str();
        // The next slice starts at the heading's own "<", so the heading's words are part of its
        // section and can be quoted by a row like the text under it.
        inizio = qui;
    }
    // The last section has no heading after it to close it and is stored here, up to the end of
    // the page. In the short page above this stores "<h2 id=\"x\">T</h2>b" under "x". A page with
    // no heading at all reaches this line at once and goes whole under "".
    out[id] += html.substr(inizio);
    // Still html: the tags are left in, because the coverage test counts the bold "Esempio." by
    // its markup and the F1 test looks for href attributes. Whoever wants words calls SenzaTag on
    // a section.
    return out;
}

// The Strivon search the examples of its pages start from.
const std::string ricercaStrivon = R"(open frmStrivon
set frmStrivon.optTipo(0) 1
set frmStrivon.cboNumero #6
set frmStrivon.chkRuota(0) 0
set frmStrivon.chkRuota(1) 1
set frmStrivon.chkRuota(11) 1
set frmStrivon.chkRuotaG(0) 0
set frmStrivon.chkRuotaG(1) 1
set frmStrivon.cboColpi #5
set frmStrivon.optPeriodo(0) 1
set frmStrivon.DTPickerDa 11/12/2025
set frmStrivon.DTPickerA 12/12/2026
click frmStrivon.cmdCalcola
)";

// The rows live in a static local, built at the first call and kept until the program ends. The
// tests carry pointers to these rows, so the table must neither be returned by value nor changed
// after it is built. The pieces below are joined in front of the steps of the rows that need them;
// each ends with a line end, so that a row's own first command starts on a line of its own.
const std::vector<Esempio>& Esempi() {
    // Steps several examples start from, as a user repeats them before each.
    const std::string ricercaFernoVask = R"(open frmFernoVask
set frmFernoVask.chkRuota(0) 0
set frmFernoVask.chkRuota(1) 1
set frmFernoVask.chkRuota(11) 1
)";
    // The order counts: the delays are loaded first, and the table is filled from them by the
    // second click. It serves the two rows that look at frmTabella90 and at the presences opened
    // from it. The row that introduces the window writes the same clicks out, because it dumps the
    // list between the one and the other.
    const std::string tabellaQuarnel = R"(open frmQuarnel
click frmQuarnel.cmdCaricaRitardi
click frmQuarnel.cmdAggiorna
)";
    // Used by the two rows that go on from the same result, one to the sfaldamenti on the venue's
    // wheels and one straight to the search for the sfaldati. The last click moves on from the
    // group shown after the calculation, and the rows then expect "Cadenza 1" in the window. The
    // wheel, the type and this click all have to stand before the window is read.
    const std::string cadenzaTorino = R"(open frmDecCadFigSestine
set frmDecCadFigSestine.chkRuota(9) 1
set frmDecCadFigSestine.optTipo(1) 1
click frmDecCadFigSestine.cmdCalcola
click frmDecCadFigSestine.cmdSuccessiva
)";
    // The comparative search's row Tot. as the box beside the number shows it.
    const auto rigaTot = [](const std::string& quale, const std::string& eco) {
        // The text starts with a line end, so it can follow a piece of script that ends without
        // one, and it ends without one itself, so that two calls can be joined. The echo puts a
        // word before the boxes: called with "now", the output reads "now: B B C B F E C B D".
        // Without the word, the three views of the same boxes could not be told apart, since any
        // of them could supply the letters searched for.
        std::string righe = "\nset frmRicerca9_18_27_Comparativa.CboQuale " + quale + "\necho " + eco + ":";
        // Nine boxes, indexes 31 to 39, in ascending order, so that the letters come out in the
        // order in which the example lists them. Nine lines for three views make twenty-seven
        // dumps in the one row that uses this.
        for (int k = 31; k <= 39; ++k)
            righe += "\ndump frmRicerca9_18_27_Comparativa.txtRisult(" + std::to_string(k) + ")";
        // For the comparison the same boxes are read after the choice has been changed to
        // "Comparazione": the differences in the example, "-1 +1 - +1 -1 - +1 -1 -", are then what
        // the window itself shows and are not worked out here.
        return righe;
    };
    // The figures hold for the demo folder's archive alone and can be checked by hand against the
    // example. From draw 3549 to draw 10816 there are 10816 - 3549 + 1 = 7268; the sums of 56 and
    // 42 give 98, past 90, so 8; 1463 positive cases out of 2206 are 66,32 %; six quartine of 6
    // pairs, six terzine of 3 and one pair make 36 + 18 + 1 = 55. A row's place in the list goes
    // into its test's name, so a row put in the middle renames the ones after it.
    static const std::vector<Esempio> esempi = {
        // --- ciclometria.html -----------------------------------------------------------
        {"ciclometria.html",
         "venticinque",
         R"(open frmSommeRuote
click frmSommeRuote.cmdRuota(1)
click frmSommeRuote.cmdRuota(2)
click frmSommeRuote.cmdPrecedente
click frmSommeRuote.cmdPrecedente
dump frmSommeRuote.lblDataEstrazione
set frmSommeRuote.UpDown1 9
click frmSommeRuote.cmdControlla
dump frmSommeRuote.lstRisultati
dump frmSommeRuote.lblVincite
click frmSommeRuote.cmdPrecedente
click frmSommeRuote.cmdControlla
dump frmSommeRuote.lblDataEstrazione
dump frmSommeRuote.lstRisultati
dump frmSommeRuote.lblVincite)",
         {"08/12/2026",
          {"il 64 esce su Bari", "64 su Bari al 1° colpo"},
          {"con il 22 su Cagliari al primo colpo", "64 22 su Cagliari al 1° colpo"},
          "\"64 22 su Cagliari al 1° colpo\"",
          {"il 6 su Bari", "6 su Bari al 2° colpo"},
          {"29 su Cagliari al secondo", "29 su Cagliari al 2° colpo"},
          {"Vincite: 3 ambate 1 ambo", "Vincite: 3 ambate 1 ambo 05/12/2026"},
          "05/12/2026",
          "42 su Bari al 2° colpo",
          "Vincite: 2 ambate 1 ambo"}},
        // --- ambetti.html ---------------------------------------------------------------
        {"ambetti.html",
         "generazione",
         R"(open frmAmbetti
set frmAmbetti.txtNumero(0) 10
set frmAmbetti.txtNumero(1) 20
click frmAmbetti.Command1
dump frmAmbetti.List1)",
         {{"Con la serie 10 e 20 l'elenco riporta 10-19, 10-21, 9-20 e 11-20", "10 - 19 10 - 21 9 - 20 11 - 20"}}},
        // --- aurelan.html ---------------------------------------------------------------
        {"aurelan.html",
         "aurelan",
         R"(open frmMarkers
dump frmMarkers.chkRuota(1)
dump frmMarkers.txtDataInizio
dump frmMarkers.txtDataFine
dump frmMarkers.txtNumeroEstrazioni
set frmMarkers.cboNumero #0
click frmMarkers.cmdCalcola
dump frmMarkers.lblCasi
dump frmMarkers.ListView(1)
dump frmMarkers.ListView(2))",
         {{"Markers con la ruota di Bari, dal 07/01/1939 al 12/12/2026, il numero 1 e 9 colpi successivi",
           "1 07/01/1939 12/12/2026 9"},
          "\"Sortite del 1 nel periodo considerato : 376 su 7268 estrazioni\"",
          {"in 1° posizione, nei nove colpi dopo quelle sortite, è uscito più spesso il 64 (52 volte)",
           "N. Sor. 64 52"},
          {"in 2° posizione il 53 (59 volte)", "N. Sor. 53 59"}}},
        {"aurelan.html",
         "aurelan-aiuto",
         R"(open frmMarkers
click frmMarkers.cmdHelp
dump forms
dump frmHelp.List1)",
         {{"apre \"Help per Markers\"", "frmHelp shown \"  Help per Markers\""},
          {"come leggere le cinque liste delle posizioni", "per ciascuna delle cinque posizioni della ruota"}}},
        {"aurelan.html",
         "aurelan-stop",
         R"(open frmSciaNumerica
during-yield during-yield during-yield dump frmElaborazioni2.Label7(1)
during-yield during-yield during-yield dump frmElaborazioni2.lblElaborato
during-yield during-yield during-yield click frmElaborazioni2.CmdStop
click frmSciaNumerica.cmdCalcola
echo [
dump frmSciaNumerica.lblVeggente(1)
echo ])",
         {{"la finestrella conta \"Analisi del numero\" 1, 2, 3", "Analisi del numero 2"},
          {"per esempio al numero 2, e i \"Numeri previsti :\" restano vuoti", "2 [ ]"}}},
        // --- ciclometria.html -----------------------------------------------------------
        {"ciclometria.html",
         "distanze",
         R"(open frmDistanzeMetriche
set frmDistanzeMetriche.txtDataFine 13/11/2026
click frmDistanzeMetriche.cmdPrecedente
dump frmDistanzeMetriche.lblDataEstrazione
dump frmDistanzeMetriche.ListView1
click frmDistanzeMetriche.ListView1 1
dump frmDistanzeMetriche.txtAmbata(0)
dump frmDistanzeMetriche.lblColpi
click frmDistanzeMetriche.cmdControlla
dump frmDistanzeMetriche.lstRisultati)",
         {{"al 12/11/2026 la figura CA - TO dà l'ambata 16", "12/11/2026 Combinazione CA - TO"},
          {"l'ambata 16: con 9 colpi successivi", "MI - NA 16 9"},
          {"esce su Cagliari al 2° colpo", "16 in 4° pos su Cagliari al 2° colpo"},
          {"su Torino al 5°", "16 in 3° pos su Torino al 5° colpo"},
          "\"16 in 4° pos su Cagliari al 2° colpo\""}},
        {"ciclometria.html",
         "distanzescelte",
         R"(open frmDistanzeScelte1
click frmDistanzeScelte1.cmdPrecedente
dump frmDistanzeScelte1.lblDataEstrazione
dump frmDistanzeScelte1.ListView1
click frmDistanzeScelte1.ListView1 1
dump frmDistanzeScelte1.txtAmbata(0)
dump frmDistanzeScelte1.txtAmbata(1)
dump frmDistanzeScelte1.txtAmbata(2)
dump frmDistanzeScelte1.txtAmbata(3)
dump frmDistanzeScelte1.txtAmbata(4)
dump frmDistanzeScelte1.txtAmbata(5))",
         {{"Al 10/12/2026 il triangolo 40 - 67 - 22", "10/12/2026 Combinazione 40 - 67 - 22"},
          {"l'ambata 39; con la sezione libera si giocano 40, 38, 49, 29 e il 22", "39 40 38 49 29 22"}}},
        {"ciclometria.html",
         "reportlibere",
         R"(open frmRicercaLiberaDoppia
set frmRicercaLiberaDoppia.txtDistanza(1) 7
set frmRicercaLiberaDoppia.txtDistanza(2) 21
set frmRicercaLiberaDoppia.txtAmbata(0) 28
click frmRicercaLiberaDoppia.cmdReport
dump frmReportRicercaLibera.DTPickerDa
dump frmReportRicercaLibera.DTPickerA
dump frmReportRicercaLibera.lblColpi
click frmReportRicercaLibera.cmdCalcola
dump frmReportRicercaLibera.lstReport)",
         {{"dal 07/01/1939 al 12/12/2026 con 9 colpi", "07/01/1939 12/12/2026 9"},
          {"7 e 21 da ricercare su due ruote e il 28 da giocare", "Numeri cercati: 7-21 I numeri da giocare:28"},
          {"2206 casi utili, 1463 positivi (66,32 %)", "2206 casi utili e 1463 casi positivi (66,32 %)"}}},
        {"ciclometria.html",
         "sommativi",
         R"(open frmMetodoSommativo
dump frmMetodoSommativo.lblDataEstrazione
click frmMetodoSommativo.lblEstratto(1)
click frmMetodoSommativo.lblEstratto(7)
dump frmMetodoSommativo.lblEstratto(1)
dump frmMetodoSommativo.lblEstratto(7)
dump frmMetodoSommativo.txtAmbata(0)
dump frmMetodoSommativo.txtAmbata(1)
dump frmMetodoSommativo.txtAmbata(2)
dump frmMetodoSommativo.txtAmbata(3)
dump frmMetodoSommativo.txtAmbata(4)
dump frmMetodoSommativo.txtAmbata(5))",
         {{"al 12/12/2026 il primo estratto di Bari (56) e il secondo di Cagliari (42)", "12/12/2026 56 42"},
          {"l'ambata 8; con gli spostamenti iniziali si giocano 8, 9, 7, 90, 70 e il vertibile 80",
           "42 8 9 7 90 70 80"}}},
        {"ciclometria.html",
         "sommeinterne",
         R"(open frmSommeInterne
dump frmSommeInterne.lblDataEstrazione
click frmSommeInterne.lblEstratto(1)
click frmSommeInterne.lblEstratto(7)
dump frmSommeInterne.lblEstratto(1)
dump frmSommeInterne.lblEstratto(7)
echo Bari:
dump frmSommeInterne.lblEstratto(2)
dump frmSommeInterne.lblEstratto(3)
dump frmSommeInterne.lblEstratto(4)
dump frmSommeInterne.lblEstratto(5)
echo Cagliari:
dump frmSommeInterne.lblEstratto(6)
dump frmSommeInterne.lblEstratto(8)
dump frmSommeInterne.lblEstratto(9)
dump frmSommeInterne.lblEstratto(10)
echo numbers:
dump frmSommeInterne.txtAmbata(0)
dump frmSommeInterne.txtAmbata(1)
dump frmSommeInterne.txtAmbata(2)
dump frmSommeInterne.txtAmbata(3)
dump frmSommeInterne.txtAmbata(4)
dump frmSommeInterne.txtAmbata(5)
dump frmSommeInterne.txtAmbata(6)
dump frmSommeInterne.txtAmbata(7)
dump frmSommeInterne.txtAmbata(8)
dump frmSommeInterne.txtAmbata(9))",
         {{"al 12/12/2026, segnati il primo estratto di Bari (56) e il secondo di Cagliari (42)", "12/12/2026 56 42"},
          {"gli altri estratti di Bari (40, 52, 10, 6)", "Bari: 40 52 10 6"},
          {"quelli di Cagliari (88, 29, 50, 60)", "Cagliari: 88 29 50 60"},
          {"il capogioco è 8 (98 fuori 90); gli altri estratti di Bari (40, 52, 10, 6) più 42 danno 82, 4, 52, 48; "
           "quelli di "
           "Cagliari (88, 29, 50, 60) più 56 danno 54, 85, 16, 26; il vertibile è 80",
           "numbers: 8 82 4 52 48 54 85 16 26 80"}}},
        // --- estrazioni.html ------------------------------------------------------------
        {"estrazioni.html",
         "analisi",
         R"(open frmConsultaEstrazioni
menu frmConsultaEstrazioni.mnuVisualizzaRiepilogo
click frmConsultaEstrazioni.cmdNumeriRipetuti
dump forms
dump frmAnalisi.lstAnalisi)",
         {{"all'ultima estrazione (12/12/2026)", "\"Estrazione del 12/12/2026\""},
          "\"---> 11 numeri ripetuti <---\"",
          "\"49 : MI,PA,NZ\""}},
        {"estrazioni.html",
         "aggiorna",
         R"(open frmEsportazione
answer msgbox ok
click frmEsportazione.cmdEsporta
open frmAggiornamenti
dump frmAggiornamenti.lblNumero
dump frmAggiornamenti.lblAnno
dump frmAggiornamenti.lblUltima
answer open "{cartella}/Archivi export/AggiornamentoQnt.bin"
click frmAggiornamenti.cmdApri
echo file:
dump frmAggiornamenti.lblFile
dump frmAggiornamenti.cmdAggiorna enabled
dump messages)",
         {{"l'archivio finisce con l'estrazione 149 / 2026 del 12/12/2026", "149 2026 12/12/2026"},
          {"sotto compare 12/12/2026, \"Aggiorna\" resta spento", "file: 12/12/2026 False"},
          {"il messaggio \"Il file non contiene estrazioni successive all'ultima dell'archivio (12/12/2026): non c'è "
           "nulla da aggiungere.\" dice perché",
           "MsgBox \"Il file non contiene estrazioni successive all'ultima dell'archivio (12/12/2026): non c'è nulla "
           "da aggiungere."},
          {"un file di estrazioni reali caricato lì non aggiunge nulla",
           "Le estrazioni della cartella dimostrativa sono inventate: un file di estrazioni reali non le sostituisce"}}},
        // --- fernovask.html -------------------------------------------------------------
        {"fernovask.html",
         "fernovask",
         ricercaFernoVask + R"(dump frmFernoVask.chkRuotaG(1)
dump frmFernoVask.txtColpi
dump frmFernoVask.txtSortite
dump frmFernoVask.DTPickerA
click frmFernoVask.cmdCalcola
dump frmFernoVask.lblInfo
dump frmFernoVask.ListView1)",
         {{"ruota di gioco BA, 5 colpi, le ultime 20 sortite della spia al 12/12/2026", "1 5 20 12/12/2026"},
          {"la ricerca fa 2 confronti", "2 di 2 confronti effettuati"},
          {"mette in testa la spia 22 su BA con lo spiato 74, 14 presenze su 20 (70,0%), ritardo attuale 3, scompenso "
           "+85 e "
           "\"No\" in \"Spia presente\"",
           "Precursori presenti 22 BA tutte 74 BA tutte 14 20 70,0 3 24 18 19 +85 70,0017 No"}}},
        {"fernovask.html",
         "fernovask-dettagli",
         ricercaFernoVask + R"(click frmFernoVask.cmdCalcola
click frmFernoVask.ListView1 1
dump frmFernoVaskDettagli.txtDettaglioSpiato
dump frmFernoVaskDettagli.txtValore
dump frmFernoVaskDettagli.lblContoItems
dump frmFernoVaskDettagli.listViewSpia)",
         {{"Per la coppia 22 → 74 su Bari", "74 su BA pos. tutte"},
          {"il dettaglio conta 20 sortite e 14 presenze", "14/ 20 Sortite della spia: 20"},
          {"il 28/11/2026 la spia 22 esce in 2ª posizione e il 74 esce su BA il 05/12/26 al 3° colpo",
           "28/11/2026 BA 22 p2 05/12/26 : BA 74 p4 3° C"},
          {"il 07/07/2026 il 74 esce al 1° colpo con gli ambi 74 6, 74 48 e 74 89",
           "07/07/2026 BA 22 p4 09/07/26 : BA 74 p4 1° C 74 6 - 74 48 - 74 89"}}},
        // --- index.html -----------------------------------------------------------------
        {"index.html",
         "cerca",
         R"(open frmCercaArgomento
set frmCercaArgomento.txtParola Omnia
key frmCercaArgomento Enter
dump frmCercaArgomento.lstArgomenti
dblclick frmCercaArgomento.lstArgomenti
dump messages)",
         {{"la prima riga dell'elenco è \"Previsionistica razionale › Lunghette\"",
           "> Previsionistica razionale › Lunghette"},
          {"il doppio clic apre la guida alla sezione delle lunghette", "\"razionale.html#lunghette\""}}},
        {"index.html",
         "periodo",
         R"(dump frmDati.txtNumEstrazioneInizio
dump frmDati.dtpDataInizio
dump frmDati.txtNumEstrazioneFine
dump frmDati.dtpDataFine
dump frmDati.lblQuanteEstrazioni)",
         {{"dall'estrazione 3549 del 07/01/1939 alla 10816 del 12/12/2026", "3549 07/01/1939 10816 12/12/2026"},
          "\"(7268)\""}},
        // --- previsioni.html ------------------------------------------------------------
        {"previsioni.html",
         "frp",
         R"(open frmVantesi3
dump frmVantesi3.chkRuota(1)
dump frmVantesi3.DTPickerA
set frmVantesi3.txtEstrazioni 50
set frmVantesi3.txtNumero(1) 7
set frmVantesi3.txtNumero(2) 21
set frmVantesi3.txtNumero(3) 45
set frmVantesi3.txtNumero(4) 63
click frmVantesi3.cmdCalcola
dump frmVantesi3.lblMedia
dump frmVantesi3.txtNumeroTrovato(0)
dump frmVantesi3.txtNumeroTrovato(1)
dump frmVantesi3.lblFreq(0)
dump frmVantesi3.lblFreq(1)
dump frmVantesi3.ListView
dump frmVantesi3.lblPosizioni(30))",
         {{"Bari al 12/12/2026", "1 12/12/2026"},
          {"il 45 e il 63 sono usciti 5 volte ciascuno (media 2,8)", "(media: 2,8) 45 63 5 5"},
          {"l'ambo 45-63 ha ritardo 2 e quattro precursori presenti, e ha il valore più alto, 207",
           "45-63 2 17 40 70 79 207"},
          {"(per esempio \"4° e 2°\":", "Posizioni probabili: 4° e 2°"}}},
        {"previsioni.html",
         "ambate",
         R"(open frmPrevisioneAmbate
set frmPrevisioneAmbate.chkRuota(1) 1
set frmPrevisioneAmbate.chkRuota(11) 1
dump frmPrevisioneAmbate.cboCicli
dump frmPrevisioneAmbate.lblEstrazioni
dump frmPrevisioneAmbate.DTPickerA
dump frmPrevisioneAmbate.cboScelta
click frmPrevisioneAmbate.cmdCalcola
dump frmPrevisioneAmbate.ListView(0))",
         {{"10 cicli (90 estrazioni) al 12/12/2026, Ciclicità", "10 (90 estrazioni) 12/12/2026 Ciclicità"},
          {"l'1 è uscito 11 volte e ha ritardo 4; 90 / 11 fa circa 8, meno 4 dà \"4 estrazioni\"",
           "Probabile sortita entro 1 11 4 4 estrazioni"}}},
        {"previsioni.html",
         "formazioni",
         R"(open frmPrevisioneAmbi
set frmPrevisioneAmbi.chkRuota(0) 0
set frmPrevisioneAmbi.chkRuota(1) 1
dump frmPrevisioneAmbi.DTPickerA
click frmPrevisioneAmbi.cmdCalcola
dump frmPrevisioneAmbi.ListView1
dump frmPrevisioneAmbi.lblFrequente)",
         {{"\"Cadenza 9\" (9 19 29 … 89) non dà ambo da 57 estrazioni contro una media di 13,1: Differenza + 43, Cicli "
           "rit. 4,351",
           "Cadenza 9 9 19 29 39 49 59 69 79 89 57 13,1 + 43 4,351"},
          {"i numeri più ricorrenti sono il 39 e il 69 (3 volte)", "Numeri più ricorrenti: 39 69 (3 volte)"}}},
        {"previsioni.html",
         "precursori",
         R"(open frmPrecursori
dump frmPrecursori.chkRuota(1)
dump frmPrecursori.cboNumeroEstrazioni
dump frmPrecursori.DTPickerA
click frmPrecursori.cmdCalcola
dump frmPrecursori.ListView(1))",
         {{"Bari, 1 estrazione precedente, fino al 12/12/2026", "1 1 12/12/2026"},
          {"il 37 è il numero più annunciato, con valore 96, seguito da 30, 65, 7 e 78",
           "Numero Valore precursori 37 96 30 68 65 66 7 65 78 65"}}},
        {"previsioni.html",
         "rifre",
         R"(open frmMetodoRiFre
dump frmMetodoRiFre.cboScelta
dump frmMetodoRiFre.cboEstrazioni
dump frmMetodoRiFre.DTPickerA
click frmMetodoRiFre.cmdCalcola
dump frmMetodoRiFre.ListView(0))",
         {{"Ambate, 360 estrazioni al 12/12/2026", "Ambate 360 12/12/2026"},
          {"primo il 53 su Genova, con ritardo 99 e frequenza 12, 19 punti", "1 Genova 53 99 12 19"},
          {"secondo il 7 su Bari (ritardo 76, frequenza 11, 21 punti)", "2 Bari 7 76 11 21"},
          {"Il 9 su Bari, con il ritardo più alto (161), è solo quinto perché è uscito 14 volte", "5 Bari 9 161 14"}}},
        {"previsioni.html",
         "ammortizzatori",
         R"(open frmAmmortizzatoriRitardo
dump frmAmmortizzatoriRitardo.DTPickerA
click frmAmmortizzatoriRitardo.cmdCalcola
dump frmAmmortizzatoriRitardo.ListView1)",
         {{"al 12/12/2026, in testa c'è Bari con il 9: capolista da 63 estrazioni, ritardo 161, rapporto 0,391",
           "12/12/2026 Numero (i) Ruota R P D Ritardo cronologico Rapporto Scala A Scala B 9 BA 63 161 0,391"}}},
        {"previsioni.html",
         "piramide",
         R"(open frmPiramide
set frmPiramide.txtNumero(0) 5
set frmPiramide.txtNumero(1) 12
set frmPiramide.txtNumero(2) 47
click frmPiramide.cmdElabora
dump frmVediPiramide.lblPiramide(0)
dump frmVediPiramide.lblPiramide(1)
dump frmVediPiramide.lblPiramide(2)
dump frmVediPiramide.lblPiramide(3)
dump frmVediPiramide.lblPiramide(4)
dump frmVediPiramide.lblPiramide(5))",
         {{"in cima 1 (R.6 = 1)", "1 - R.6 = 1"},
          {"poi 2998, 298, 28", "28 - R.5 = 10 298 - R.4 = 19 2998 - R.3 = 28"},
          {"la seconda è 56362", "56362 - R.2 = 22"},
          {"la prima fila è 051247 (R.1 = 19)", "051247 - R.1 = 19"}}},
        {"previsioni.html",
         "tempiattesa",
         R"(open frmAmbataTempiAttesa
dump frmAmbataTempiAttesa.chkRuota(1)
dump frmAmbataTempiAttesa.DTPickerA
dump frmAmbataTempiAttesa.txtEstrazione(2)
dump frmAmbataTempiAttesa.txtUscite
set frmAmbataTempiAttesa.chkNumero(1) 0
set frmAmbataTempiAttesa.chkNumero(2) 1
set frmAmbataTempiAttesa.chkNumero(3) 0
set frmAmbataTempiAttesa.chkNumero(4) 0
set frmAmbataTempiAttesa.chkNumero(5) 0
click frmAmbataTempiAttesa.cmdCalcola
dump frmAmbataTempiAttesa.ListView(0))",
         {{"Bari al 12/12/2026 con la spia 40 e 27 uscite", "1 12/12/2026 40 27"},
          {"il 16 ha un'attesa media di 17,4 estrazioni e cade \"In sortita\"",
           "40 BA 27 10361 10780 16 17,4 12/12/2026 In sortita"},
          {"il 48 (attesa 18,7) è previsto tra 2 estrazioni", "48 18,7 10818 2-"}}},
        {"previsioni.html",
         "simpatici",
         R"(open frmNumeriSimpatici
click frmNumeriSimpatici.lblTabella(7)
click frmNumeriSimpatici.lblTabella(21)
set frmNumeriSimpatici.chkRuota(0) 0
set frmNumeriSimpatici.chkRuota(1) 1
dump frmNumeriSimpatici.txtNumeroEstrazioni
click frmNumeriSimpatici.cmdCalcola
dump frmNumeriSimpatici.lblEstrazioniConsiderate
dump frmNumeriSimpatici.ListView2
dump frmNumeriSimpatici.ListView1)",
         {{"5 estrazioni successive: su 7263 estrazioni considerate", "5 7263"},
          {"l'8 e il 22 sono usciti 376 volte ciascuno, insieme 23", "22 376 8 376 8-22 23"},
          {"il simpatico più frequente è il 63, con 271 sortite", "5° p. 63 271"}}},
        {"previsioni.html",
         "spia",
         R"(open frmSpia
dump frmSpia.chkRuota(1)
dump frmSpia.cboColpi
set frmSpia.txtSpia 7
set frmSpia.txtSpiato 21
dump frmSpia.cboDecina
click frmSpia.cmdCalcola
dump frmSpia.ListView1
dump frmSpia.lblTotUscite)",
         {{"Bari, spia 7, spiato 21, 3 colpi, decina 21 - 30", "1 3 21 - 30"},
          {"il 23 è uscito 98 volte nei 3 colpi dopo l'evento (32 al primo, 28 al secondo, 38 al terzo), il 30 90 "
           "volte",
           "9° Colpo 23 98 32 28 38 30 90"},
          {"413 eventi", "Uscite del 21 dopo il 7 nel periodo considerato : 413"}}},
        {"previsioni.html",
         "sommespia",
         R"(open frmSommeSpia
type frmSommeSpia.txtSommaTot(1) 100
leave frmSommeSpia.txtSommaTot(1)
type frmSommeSpia.txtSommaTot(2) 45
leave frmSommeSpia.txtSommaTot(2)
set frmSommeSpia.chkRuota(0) 0
set frmSommeSpia.chkRuota(1) 1
dump frmSommeSpia.txtNumeroEstrazioni
click frmSommeSpia.cmdCalcola
dump frmSommeSpia.lblEstrazioniConsiderate
dump frmSommeSpia.ListView2
dump frmSommeSpia.ListView1)",
         {{"5 estrazioni successive: su 7263 estrazioni", "5 7263"},
          {"la somma 100 è uscita 638 volte, la 45 346, insieme 31", "100 638 45 346 100-45 31"},
          {"lo spiato più frequente è il 23, con 340 sortite", "5° p. 23 340"}}},
        // --- quarnel.html ---------------------------------------------------------------
        {"quarnel.html",
         "quarnel",
         R"(open frmQuarnel
dump frmQuarnel.cboSceltaelaborazione
dump frmQuarnel.chkRuota(1)
dump frmQuarnel.DTPickerA
click frmQuarnel.cmdCaricaRitardi
dump frmQuarnel.ListView
click frmQuarnel.cmdAggiorna
dump frmTabella90.ListView)",
         {{"elaborazione \"Ambi diametrali e terzine per ambo\", ruota di Bari, data 12/12/2026",
           "Ambi diametrali e terzine per ambo 1 12/12/2026"},
          {"dà all'ambo diametrale 36-81 il ritardo 2050", "36-81 37 2 2050"},
          {"(6-51 segue con 1387)", "6-51 7 2 1387"},
          {"alla terzina 9-39-69 il ritardo 435", "9-39-69 57 3 435"},
          {"la terzina 10-40-70 ha ritardo 0 e la X in \"V.\"", "10-40-70 58 3 0 X"},
          {"una B accanto a 9, 36, 39, 69 e 81", "9 B 54"},
          {"69 e 81", "24 69 B"},
          {"36, 39", "36 B 81 B"},
          {"39, 69", "39 B 84"}}},
        {"quarnel.html",
         "quarnel-tabella",
         tabellaQuarnel + R"(dump frmTabella90.ListView
click frmQuarnel.chkRuota(2)
dump frmQuarnel.lblNomeRuota
click frmQuarnel.cmdCaricaRitardi
click frmQuarnel.cmdAggiorna
dump frmTabella90.ListView)",
         {{"i numeri 9, 36, 39, 69 e 81 hanno una B", "36 B 81 B"},
          {"ripetendo su Cagliari si aggiungono le C delle sue formazioni", "Cagliari N. Ruote N. Ruote"},
          {"le C", "42 C 87 C"}}},
        {"quarnel.html",
         "quarnel-presenze",
         tabellaQuarnel + R"(click frmTabella90.cmdPresenze
dump frmPresenze.ListViewPresenze)",
         {{"\"0\" con gli 85 numeri senza presenze",
           "Pres. Numeri 0 "
           "1-2-3-4-5-6-7-8-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30-31-32-33-34-35-37-"
           "38-40-41-42-43-44-45-46-47-48-49-50-51-52-53-54-55-56-57-58-59-60-61-62-63-64-65-66-67-68-70-71-72-73-74-"
           "75-76-77-"
           "78-79-80-82-83-84-85-86-87-88-89-90"},
          {"\"1\" con 9-36-39-69-81", "1 9-36-39-69-81"}}},
        {"quarnel.html",
         "quarnel-ambi",
         R"(open frmPrevisioneAmbiQuarnel
dump frmPrevisioneAmbiQuarnel.DTPickerA
click frmPrevisioneAmbiQuarnel.cmdCalcola
dump frmPrevisioneAmbiQuarnel.ListView1)",
         {{"al 12/12/2026", "12/12/2026"},
          {"Bari mostra l'ambo diametrale 36-81", "Formazione BA CA FI GE MI NA PA RO TO VE NZ Ambo diametr. 36-81"},
          {"la terzina 9", "Terzina simm. 9 29"},
          {"la cinquina 10", "Cinquina pent. 10 15"},
          {"la sestina 4", "Sestina esag. 4 2"},
          {"la cadenza 9", "Cadenza 9 1"},
          {"per 57 numeri in tutto", "N. totali 57"}}},
        {"quarnel.html",
         "quarnel-quadrature",
         R"(open frmQuadrature
set frmQuadrature.txtNumeriControllo(0) 12-57-80
click frmQuadrature.cmdOk
dump frmQuadrature.txtNumeriControllo(1)
dump frmQuadrature.txtNumeriControllo(2)
dump frmQuadrature.txtNumeriControllo(3))",
         {{"La base 12-57-80 dà 78-33-10, poi 57-12-35 e infine 33-78-55", "78-33-10 57-12-35 33-78-55"}}},
        {"quarnel.html",
         "quarnel-convergenze",
         R"(open frmConvergenze
set frmConvergenze.txtSerieNumeri(0) 12-57-80-33
set frmConvergenze.txtSerieNumeri(1) 33-78-10-57
click frmConvergenze.cmdConvergi
dump frmConvergenze.txtSerieNumeri(2)
dump frmConvergenze.lblQuanteConvergenze)",
         {{"convergono in 33-57: due convergenze", "33-57 2"}}},
        // --- razionale.html -------------------------------------------------------------
        {"razionale.html",
         "lettura",
         R"(open frmQuindicine
dump frmQuindicine.chkRuota(1)
dump frmQuindicine.txtNumeroVolte
dump frmQuindicine.txtDataFine
click frmQuindicine.cmdCalcola
echo grid:
dump frmQuindicine.lblTabella
dump frmQuindicine.lblTabella bold
dump frmQuindicine.ListView1)",
         {{"Ruota di Bari, 27 uscite fino al 12/12/2026", "1 27 12/12/2026"},
          {"Nella riga del 12 la colonna del 3 vale 50 e quella del 6 vale 80",
           "20 30 50 0 20 80 0 0 20 20 20 40 40 20 10"},
          {"La casella del 6 è evidenziata", "161:50 170:80 181:40"},
          {"La colonna del 4 vale 0 e nel tabulato di testo mostra S", "-- -- 20 30 50 S 20 80 S S 20"}}},
        {"razionale.html",
         "libro",
         R"(open frmLibro
dump frmLibro.chkRuota(1)
dump frmLibro.txtNumeroVolte
dump frmLibro.txtDataFine
click frmLibro.cmdCalcola
dump frmLibro.lblTabella
dump frmLibro.lblTabella bold)",
         {{"ruota di Bari, 27 uscite fino al 12/12/2026", "1 27 12/12/2026"},
          {"la riga del 12 vale 92 alla colonna del 6", "20 60 50 0 40 92 0 10 30 30 20 50 10 20 20"},
          {"È il valore più alto della riga, quindi è evidenziato", " 170:92 "}}},
        {"razionale.html",
         "raz-quindicine",
         R"(open frmQuindicine
click frmQuindicine.cmdCalcola
dump frmQuindicine.lblTabella
dump frmQuindicine.ListView1)",
         {{"la riga del 12 vale 80 alla colonna del 6 e 0 alle colonne del 4, del 7 e dell'8",
           "20 30 50 0 20 80 0 0 20 20 20 40 40 20 10"},
          {"(S nel tabulato)", "20 30 50 S 20 80 S S 20"}}},
        {"razionale.html",
         "libro90",
         R"(open frmLibroCompleto
set frmLibroCompleto.cboPercentuale 91
click frmLibroCompleto.cmdCalcola
dump frmLibroCompleto.lblTabella
click frmLibroCompleto.cmdAbbinamenti
dump frmLibroCompleto.ListView2)",
         {{"la riga del 12 vale 92 alla colonna del 6", "20 60 50 0 40 92 0 10 30 30 20 50 10 20 20"},
          {"Con la percentuale a 91 \"Abbinam. ambate\" elenca il 6 nella riga del 12", "n.12 => 91 % con: 6"}}},
        {"razionale.html",
         "raz-quindicine90",
         R"(open frmQuindicineComplete
click frmQuindicineComplete.cmdCalcola
dump frmQuindicineComplete.lblTabella)",
         {{"la riga del 12 vale 80 alla colonna del 6 e 0 a quelle del 4, del 7 e dell'8",
           "20 30 50 0 20 80 0 0 20 20 20 40 40 20 10"}}},
        {"razionale.html",
         "librisuper",
         R"(open frmLibroCompletoSuper
click frmLibroCompletoSuper.cmdCalcola
click frmLibroCompletoSuper.cmdSuccConfrontata
click frmLibroCompletoSuper.cmdSuccConfrontata
click frmLibroCompletoSuper.cmdSuccConfrontata
dump frmLibroCompletoSuper.lblEtic(8)
dump frmLibroCompletoSuper.lblTabella)",
         {{"considerata 1 e confrontata 4, la riga del 2 vale 91 alla colonna del 54",
           "54 50 80 10 20 40 30 30 20 20 60 50 40 20 50 10 30 60 30 50 10 0 50 30 91 20"}}},
        {"razionale.html",
         "raz-sestinesuper",
         R"(open frmSestineLumiraCompleteSuper
click frmSestineLumiraCompleteSuper.cmdCalcola
dump frmSestineLumiraCompleteSuper.lblTabella)",
         {{"la riga del 31 vale 92 alla colonna del 46", "20 80 60 70 40 30 60 50 40 92 50 30"}}},
        {"razionale.html",
         "tabulati90",
         R"(open frmDecineCompleteTutte
click frmDecineCompleteTutte.cmdSede(0)
dump frmDecineCompleteTutte.cmdSede(0) caption
set frmDecineCompleteTutte.txtNumeroDifferenza 3
click frmDecineCompleteTutte.cmdCalcola
dump frmDecineCompleteTutte.lblTabella
click frmDecineCompleteTutte.Command1
dump frmDecineCompleteTutte.ListView5)",
         {{"\"Sede estraz. di Roma\"", "Sede estraz. di Roma"},
          {"la riga dell'1 vale 91 alla colonna dell'8 (10 volte)",
           "Sede estraz. di Roma 60 80 50 30 90 40 60 91 50 50"},
          {"Con Diff 3 il \"Tabulato comparativo\" mostra +20 sotto l'8",
           "(Diff. 3) 1) 1 2 3 4 5 6 7 8 9 10 -- -- -- -- -- -- -- -- -- -- -20 -10 -10 +20 -10 +30 %"}}},
        {"razionale.html",
         "raz-decine90",
         R"(open frmDecineComplete
click frmDecineComplete.cmdCalcola
dump frmDecineComplete.lblTabella)",
         {{"la riga del 7 vale 70 alla colonna del 2", "10 30 70 40 40 70 40 20 30 10 20 70 30 20 30 70 20 50 20 20"}}},
        {"razionale.html",
         "sestine",
         R"(open frmSestineLumiraComplete
click frmSestineLumiraComplete.cmdCalcola
dump frmSestineLumiraComplete.lblTabella
dump frmSestineLumiraComplete.lblTabella bold)",
         {{"la riga del 46 vale 94 alla colonna del 76", "30 70 80 60 20 40 20 40 60 20 30 94"},
          {"il valore più alto della riga", "23:94"}}},
        {"razionale.html",
         "raz-sestinetutte",
         R"(open frmSestineLumiraCompleteTutte
click frmSestineLumiraCompleteTutte.cmdSede(2)
dump frmSestineLumiraCompleteTutte.cmdSede(2) caption
click frmSestineLumiraCompleteTutte.cmdCalcola
dump frmSestineLumiraCompleteTutte.cboRuota
set frmSestineLumiraCompleteTutte.cboPercentualeRiepilogo 94
click frmSestineLumiraCompleteTutte.cmdRiepilogo
dump frmSestineLumiraCompleteTutte.ListViewRiepilogo)",
         {{"\"Sede estraz. di Napoli\"", "Sede estraz. di Napoli BA"},
          {"il riepilogo dà 25 a 95 sotto il 56", "Num. Perc. Segnalati 56 95 25"},
          {"19 a 94 e 1 a 96 sotto il 40", "40 94 19 40 96 1"},
          {"87 a 94 e 40 a 96 sotto il 10", "10 94 87 10 96 40"},
          {"nelle righe Tutti 19 87 a 94, 25 a 95, 1 40 a 96", "Tutti 94 19 87 Tutti 95 25 Tutti 96 1 40"}}},
        {"razionale.html",
         "gruppitabulato",
         R"(open frmDecCadFigSestineTutte
click frmDecCadFigSestineTutte.cmdSede(1)
dump frmDecCadFigSestineTutte.cmdSede(1) caption
dump frmDecCadFigSestineTutte.optTipo(0)
dump frmDecCadFigSestineTutte.txtNumeroVolte
click frmDecCadFigSestineTutte.cmdCalcola
dump frmDecCadFigSestineTutte.lblDescrizioneDecina
dump frmDecCadFigSestineTutte.lblTabella
set frmDecCadFigSestineTutte.chkTipoAnalisi 1
click frmDecCadFigSestineTutte.cmdCalcola
echo zero:
dump frmDecCadFigSestineTutte.lblTabella)",
         {{"\"Sede estraz. di Milano\"", "Sede estraz. di Milano True 27"},
          {"nella griglia della decina 1 la riga del 4 vale 93 alla colonna del 5 (12 volte)",
           "90 40 60 70 93 50 70 80 40 40"},
          {"la stessa casella sale a 106", "108 91 102 95 106 104 99 99 95 96"}}},
        {"razionale.html",
         "raz-gruppiruota",
         R"(open frmDecCadFigRazionale
set frmDecCadFigRazionale.chkRuota(9) 1
set frmDecCadFigRazionale.optTipo(2) 1
click frmDecCadFigRazionale.cmdCalcola
dump frmDecCadFigRazionale.lblDescrizioneDecina
dump frmDecCadFigRazionale.lblEtic(1)
dump frmDecCadFigRazionale.lblTabella)",
         {{"la riga del 55 vale 70 alla colonna del 10", "Figura 1 10"},
          {"la riga del 55 vale 70", "40 60 0 20 70 30 40 50 30 40 50 30 10 30"}}},
        {"razionale.html",
         "raz-gruppiruotasestine",
         cadenzaTorino + R"(dump frmDecCadFigSestine.lblDescrizioneDecina
click frmDecCadFigSestine.cmdSfaldamentiInSede
dump frmDecCadFigSestine.lblDescrizioneRuote
set frmDecCadFigSestine.cboNumero 1
dump frmDecCadFigSestine.lblNumeroSegnalato(0)
set frmDecCadFigSestine.chkSegnalato(0) 1
click frmDecCadFigSestine.cmdTrovaSfaldamenti
dump frmDecCadFigSestine.lvSfaldamenti
dump frmDecCadFigSestine.lblSiglaRuota(0)
dump frmDecCadFigSestine.lblTotale(0)
click frmDecCadFigSestine.cmdOkSfaldamenti
click frmDecCadFigSestine.cmdRicercaSfaldamenti
dump frmNumeriSfaldati.lstPronostico)",
         {{"cadenza 1", "Cadenza 1"},
          {"Per la spia 1 la griglia segnala il 61", "Verifica segnalazioni sulle ruote di GE MI TO VE 61"},
          {"la riga 06/11/2025, 13/11/2025, TO, 61", "06/11/2025 13/11/2025 TO 61"},
          {"il totale di Genova è 2", "GE 2"},
          {"dà 1, 11, 31, 51, 61, 71 e 81", "1 11 31 51 61 71 81"}}},
        {"razionale.html",
         "sfaldamenti",
         cadenzaTorino + R"(click frmDecCadFigSestine.cmdRicercaSfaldamenti
dump frmNumeriSfaldati.Label1
dump frmNumeriSfaldati.Label2
dump frmNumeriSfaldati.lstPronostico)",
         {{"Ruota di Torino, Cadenze, 27 uscite fino al 12/12/2026, cadenza 1, entro 3 colpi dopo le ultime 2 sortite",
           "Numeri sfaldati in Cadenza 1 su Torino nelle ultime 2 sortite entro 3 colpi"},
          {"l'elenco dà 1, 11, 31, 51, 61, 71 e 81", "entro 3 colpi 1 11 31 51 61 71 81"}}},
        {"razionale.html",
         "evoluzione",
         R"(open frmDecCadFigRazionale
set frmDecCadFigRazionale.chkRuota(8) 1
click frmDecCadFigRazionale.cmdCalcola
click frmDecCadFigRazionale.cmdSuccessiva
click frmDecCadFigRazionale.cmdSuccessiva
dump frmDecCadFigRazionale.lblDescrizioneDecina
click frmDecCadFigRazionale.cmdEvoluzione
dump frmEvoluzione.lblRuotaConsiderata
dump frmEvoluzione.lblDataEst(2)
dump frmEvoluzione.lblNumero(6)
dump frmEvoluzione.lblNumero(7)
dump frmEvoluzione.lblNumero(8)
dump frmEvoluzione.lblNumero(9)
dump frmEvoluzione.lblNumero(10)
dump frmEvoluzione.lblNumeroUscito(2)
dump frmEvoluzione.lblNumeriPrevisti(2)
dump frmEvoluzione.lblPercentuale(2)
dump frmEvoluzione.lblEsiti(2)
dump frmEvoluzione.lblNumeroUscito(20)
dump frmEvoluzione.lblNumeriPrevisti(20)
dump frmEvoluzione.lblPercentuale(20)
dump frmEvoluzione.lblEsiti(20)
dump frmEvoluzione.lblDataEst(18)
dump frmEvoluzione.lblEsiti(18)
dump frmEvoluzione.lblEsiti(36)
dump frmEvoluzione.lblEsiti(54))",
         {{"su Roma, Decine, decina 3 (21-30)", "Decina 3 Roma"},
          {"Nella riga del 05/11/2026 (34 53 24 29 31) il blocco \"1° Numero\" mostra 24, previsti \"25 29\", % 80 ed "
           "esito \"8° 4°\"",
           "05/11/2026 34 53 24 29 31 24 25 29 80 8° 4°"},
          {"Il blocco \"2° Numero\" dà 29, previsti \"25 27\" a 90, esito \"8° 1°\"", "29 25 27 90 8° 1°"},
          {"Nella riga del 12/12/2026 il blocco \"1° Numero\" ha per esito \"Ic Ic Ic\" (gli altri blocchi \"-\")",
           "12/12/2026 Ic Ic Ic - -"}}},
        {"razionale.html",
         "raz-sfaldamento",
         R"(open frmDecCadFigRazionale
set frmDecCadFigRazionale.chkRuota(9) 1
set frmDecCadFigRazionale.optTipo(1) 1
click frmDecCadFigRazionale.cmdCalcola
click frmDecCadFigRazionale.cmdSuccessiva
dump frmDecCadFigRazionale.lblEtic(0)
click frmDecCadFigRazionale.lblEtic(0)
dump frmProbabiliDecCadFigure.lblTitolo
dump frmProbabiliDecCadFigure.ListView2)",
         {{"Ruota di Torino, cadenza 1, clic sull'1", "1 Analisi n.1 in cadenza su Torino"},
          {"la riga \"25/01/2024 TO 01/02/2024 TO 3° colpo\" con 31 sotto 3°",
           "25/01/2024 TO 01/02/2024 TO 3° colpo 31"}}},
        {"razionale.html",
         "tendenza",
         R"(open frmQuindicine
click frmQuindicine.cmdCalcola
dump frmQuindicine.cboPercTendenza
click frmQuindicine.cmdTendenzaBreve
dump frmTendenza.lblDescrizione
dump frmTendenza.lstPronostico)",
         {{"percentuale minima 50", "50 Tendenza a breve su Bari dopo il 12/12/2026"},
          {"La finestra scrive \"40 --> 37 al 70%\" e \"03/11/2026: 37 al 1° colpo\", e sotto \"Evoluzioni:\" il 37 "
           "con i suoi "
           "vicini, 36 37 38",
           "40 --> 37 al 70% 03/11/2026: 37 al 1° colpo Evoluzioni: 36 37 38"}}},
        {"razionale.html",
         "abbinamenti",
         R"(open frmQuindicine
click frmQuindicine.cmdCalcola
dump frmQuindicine.lblTabella
click frmQuindicine.cmdProbabiliAbbinamenti
dump frmProbabiliAbbinamenti.lstPronostico)",
         {{"la riga del 12 ha 80 al 6 e poi 50 al 3", "20 30 50 0 20 80 0 0 20 20 20 40 40 20 10"},
          {"la riga scritta è \"12: 3,6,14\"", "11: 12 12: 3,6,14 13:"}}},
        {"razionale.html",
         "somme",
         R"(open frmDecineComplete
click frmDecineComplete.cmdCalcola
click frmDecineComplete.cmdTabellina
dump frmTabelline.lblDescrizione
dump frmTabelline.lblSommaOrizz(0)
dump frmTabelline.lblScarto(0)
dump frmTabelline.lblSommaOrizz(1)
dump frmTabelline.lblScarto(1))",
         {{"di Bari, 27 uscite fino al 12/12/2026", "Ruota : Bari al 12/12/2026"},
          {"la riga dell'1 somma 290 e il suo scarto è 290 - 270 = 20; quella del 2 somma 300, scarto 30",
           "290 20 300 30"}}},
        {"razionale.html",
         "tabelle",
         R"(open frmGeneraTabella
dump frmGeneraTabella.chkRuota(1)
set frmGeneraTabella.txtDataInizio 05/12/2026
set frmGeneraTabella.txtDataFine 12/12/2026
set frmGeneraTabella.cboMinimo 9
click frmGeneraTabella.cmdCalcola
dump frmGeneraTabella.ListView2)",
         {{"Nella riga del 12/12/26 (estratti 56 40 52 10 6) la colonna Decina 0 vale \".....B...C\"",
           "12/12/26 .....B...C .....A.... ....B..999 .........C ....9..... 9F...D9... ..9.9....9 .A........ "
           "..A....... 56 40 52 10 6"}}},
        {"razionale.html",
         "raz-tabelle15",
         R"(open frmGeneraTabella15
set frmGeneraTabella15.txtDataInizio 10/12/2026
set frmGeneraTabella15.txtDataFine 12/12/2026
click frmGeneraTabella15.cmdCalcola
dump frmGeneraTabella15.ListView2)",
         {{"nella riga del 12/12/26 la Quindicina 2 vale \"A........B..999\"",
           "12/12/26 .....B...C..... A........B..999"}}},
        {"razionale.html",
         "raz-tabellesestine",
         R"(open frmGeneraTabellaSestine
set frmGeneraTabellaSestine.txtDataInizio 10/12/2026
set frmGeneraTabellaSestine.txtDataFine 12/12/2026
dump frmGeneraTabellaSestine.txtVolte
dump frmGeneraTabellaSestine.txtEstrazioniDa
dump frmGeneraTabellaSestine.txtEstrazioniA
click frmGeneraTabellaSestine.cmdCalcola
dump frmGeneraTabellaSestine.ListView2
set frmGeneraTabellaSestine.chkEstesa 1
dump frmGeneraTabellaSestine.ListView3)",
         {{"8 volte, estrazioni da 0 a 9", "8 0 9"},
          {"nella riga del 12/12/26 la colonna Ses.10 vale \"CBC.9.\"", "...F.. .....A ...... CBC.9. ...D.."},
          {"nella vista estesa la stessa colonna si legge sotto \"10 25 40 55 70 85\"", "10 25 40 55 70 85"}}},
        {"razionale.html",
         "raz-tabellesedi",
         R"(open frmGeneraTabellaSedi
click frmGeneraTabellaSedi.cmdSede(2)
dump frmGeneraTabellaSedi.lblSede
set frmGeneraTabellaSedi.txtDataInizio 12/12/2026
set frmGeneraTabellaSedi.txtDataFine 12/12/2026
click frmGeneraTabellaSedi.cmdCalcola
dump frmGeneraTabellaSedi.ListView2)",
         {{"\"Sede estraz. di Napoli\"", "Sede estraz. di Napoli"},
          {"la tabella ha tre righe datate 12/12/26, una per NA, BA e PA", "5 NA 12/12/26"},
          {"Nella riga BA (56 40 52 10 6) la Decina 0 vale \"A....G...F\"", "12/12/26 A....G...F"},
          {"(56 40 52 10 6)", "56 40 52 10 6 BA 12/12/26"},
          {"PA", "78 PA"}}},
        {"razionale.html",
         "raz-tabellapr",
         R"(open frmGeneraTabella
set frmGeneraTabella.txtDataInizio 01/11/2026
set frmGeneraTabella.txtDataFine 12/12/2026
click frmGeneraTabella.cmdCalcola
click frmGeneraTabella.cmdTabella
dump frmTabellaPR.lblRuota
dump frmTabellaPR.lblData
dump frmTabellaPR.lblGridNumero
set frmTabellaPR.cboFormazione Cadenze
echo tens:
dump frmTabellaPR.lblGridDecina
echo units:
dump frmTabellaPR.lblGridUnita)",
         {{"Ruota di Bari", "BARI"},
          {"la prima pagina mostra le righe dal 03/11/26 al 12/12/26", "BARI 03/11/26 05/11/26"},
          {"al 12/12/26", "10/12/26 12/12/26"},
          {"accanto al 03/11/26 gli estratti 66 40 54 62 65", "66 40 54 62 65 72 37 13 52 64"},
          {"la colonna del 10 passa accanto a quelle del 20, 30 … 90", "tens: 1 2 3 4 5 6 7 8 9 0 1 2"},
          {"accanto a quelle del 20, 30", "units: 0 0 0 0 0 0 0 0 0 1 1 1"}}},
        {"razionale.html",
         "ricerca91827",
         R"(open frmRicerca9_18_27
click frmRicerca9_18_27.cmdSede(2)
dump frmRicerca9_18_27.cboDecineCadenze
dump frmRicerca9_18_27.txtDataFine
click frmRicerca9_18_27.cmdCalcola
dump frmRicerca9_18_27.ListView1)",
         {{"Decine, fino al 12/12/2026", "Decine 12/12/2026"},
          {"Le righe dell'1 sono \"415362245\", \"454556522\", \"673525531\" e il totale \"EDCDDDC9.\"",
           "01 415362245 11 254446341 21 274343465 31 535266436 41 352443543 51 354453155 61 467234442 71 275365534 81 "
           "534434334 454556522 246545154 355752361 525555142 453456433 355337463 165236637 343334474 326342365 "
           "673525531 "
           "644445334 554667151 532666333 665154554 233825255 355334244 634444165 274544526 EDCDDDC9."}}},
        {"razionale.html",
         "comparativa",
         R"(open frmRicerca9_18_27_Comparativa
dump frmRicerca9_18_27_Comparativa.chkRuota(0)
dump frmRicerca9_18_27_Comparativa.chkRuota(11)
set frmRicerca9_18_27_Comparativa.chkRuota(3) 1
set frmRicerca9_18_27_Comparativa.chkRuota(6) 1
set frmRicerca9_18_27_Comparativa.chkRuota(7) 1
set frmRicerca9_18_27_Comparativa.chkRuota(11) 0
dump frmRicerca9_18_27_Comparativa.cboDecineCadenze
dump frmRicerca9_18_27_Comparativa.cboNumero
dump frmRicerca9_18_27_Comparativa.cboDifferenza
click frmRicerca9_18_27_Comparativa.cmdCalcola
)" + rigaTot("\"Situazione attuale\"", "now") +
             rigaTot("\"Situazione precedente\"", "before") + rigaTot("Comparazione", "compared"),
         {{"la finestra si apre con \"Tutte\" e Nazionale spuntate", "1 1"},
          {"Decine, numero 1, distanza 1", "Decine 1 1"},
          {"la situazione attuale dà B B C B F E C B D", "now: B B C B F E C B D"},
          {"la precedente C A C A G E B C D", "before: C A C A G E B C D"},
          {"la comparazione -1 +1 - +1 -1 - +1 -1 -", "compared: -1 +1 - +1 -1 - +1 -1 -"}}},
        {"razionale.html",
         "cinquina",
         R"(open frmStatisticaCinquina
dump frmStatisticaCinquina.chkRuota(1)
dump frmStatisticaCinquina.txtPresenze
set frmStatisticaCinquina.txtNumeroVolte 18
click frmStatisticaCinquina.cmdCalcola
dump frmStatisticaCinquina.lblDescrizione
dump frmStatisticaCinquina.ListView2)",
         {{"ruota di Bari, estrazione del 12/12/2026 (56 40 52 10 6), 18 volte, soglia 0",
           "1 0 Ruota di Bari - Estrazione del 12/12/2026 - Numeri sortiti: 56 40 52 10 6"},
          {"Nel blocco -1 la riga del 56 ha in Decina 3 \"2022100412\" e sotto il totale 14",
           "56 1 0212020110 2120212100 1100102322 2022100412 3301101001 0001012012 1002001012 1112011112 0101200122 -1 "
           "9 11 12 14"}}},
        {"razionale.html",
         "raz-cinquinabis",
         R"(open frmStatisticaCinquinaBis
dump frmStatisticaCinquinaBis.txtNumeroVolte
click frmStatisticaCinquinaBis.cmdCalcola
dump frmStatisticaCinquinaBis.lblDescrizione
dump frmStatisticaCinquinaBis.ListView2
dump frmStatisticaCinquinaBis.ListViewRiepilogo)",
         {{"Ruota di Bari, 12/12/2026 (56 40 52 10 6), 27 volte",
           "27 Ruota di Bari - Estrazione del 12/12/2026 - Numeri sortiti: 56 40 52 10 6"},
          {"la riga Totale dà 245 alla decina 21-30, la più alta", "Totale 216 227 245 221 208 238 198 233 229"},
          {"In testa al riepilogo l'1 ha Totale 11 con 1, 7 e 3 nelle colonne +1, +2, +3",
           "N. Totale +1 +2 +3 1 11 1 7 3"}}},
        {"razionale.html",
         "raz-cinquinadecine",
         R"(open frmStatisticaCinquinaDecine
dump frmStatisticaCinquinaDecine.txtNumeroVolte
set frmStatisticaCinquinaDecine.txtAvanzamento 0
click frmStatisticaCinquinaDecine.cmdCalcola
dump frmStatisticaCinquinaDecine.lblDescrizione
dump frmStatisticaCinquinaDecine.ListView2)",
         {{"27 volte, fino alla +0", "27 Ruota di Bari - Estrazione del 12/12/2026"},
          {"la riga del 10 ha in Decina 0 \"0212121000\"", "10 4 0212121000 ----------"},
          {"la riga del 56 ha la sua decina 51-60 piena e il resto a trattini",
           "56 1 ---------- ---------- ---------- ---------- ---------- 2101202110 ---------- ---------- ----------"}}},
        {"razionale.html",
         "segnalazioni",
         R"(open frmVerificaSegnalazioni
dump frmVerificaSegnalazioni.chkRuota(1)
dump frmVerificaSegnalazioni.txtNumeroNumeri
dump frmVerificaSegnalazioni.txtNumeroVolte
dump frmVerificaSegnalazioni.txtDataFine
set frmVerificaSegnalazioni.chkNonSegnalare 0
set frmVerificaSegnalazioni.txtDecina 2
click frmVerificaSegnalazioni.cmdCalcola
dump frmVerificaSegnalazioni.lstRisultati
dump frmVerificaSegnalazioni.lstClassifica)",
         {{"ruota di Bari, ultimi 3 numeri sortiti in decina 2 (21-30), 27 volte, al 12/12/2026", "1 3 27 12/12/2026"},
          {"L'elenco dà \"22 ---> 21 25 27\" e \"25(2) ---> 25 26\"", "22 ---> 21 25 27 25(2) ---> 25 26"},
          {"la classifica mette in testa il 25 con 190, poi 26 con 80, 27 e 21 con 50",
           "25: 190 26: 80 27: 50 21: 50"}}},
        {"razionale.html",
         "percentuali",
         R"(open frmRiepilogoPR
dump frmRiepilogoPR.chkRuota(1)
dump frmRiepilogoPR.lblDescrizioneDecina
dump frmRiepilogoPR.txtNumeroEstrazioni
dump frmRiepilogoPR.txtNumeroVolte
dump frmRiepilogoPR.cboPercentualeVisualizzazione
dump frmRiepilogoPR.cboPercentualeSegnalazione(0)
dump frmRiepilogoPR.cboPercentualeSegnalazione(1)
click frmRiepilogoPR.cmdCalcola
dump frmRiepilogoPR.ListViewRiepiloghi
dump frmRiepilogoPR.ListView1)",
         {{"ruota di Bari, Decina 1, ultime 10 estrazioni al 12/12/2026, 27 volte, minimi 10, 50 (O) e 40 (V)",
           "1 Decina 1 10 27 10 50 40"},
          {"il riepilogo dà al 5 Segnalati 6, Somma val. 400, Ritardo 45 e Scompenso +44",
           "Segnalati ---> 2 2 2 0 6 0 3 0 1 0 Somma val. ---> 110 230 230 70 400 40 340 170 200 0 Ritardo Tutti 0 4 "
           "12 6 2 45 "
           "0 76 25 161 0 Scompenso -250 -167 +15 +128 +48 +44"},
          {"*50 % il 21/11/2026 e il 24/11/2026 dopo il 10", "21/11/2026 10 20 % 20 % *50 % 30 % *50 %"},
          {"il 24/11/2026 dopo il 10", "24/11/2026 10 10 % 20 % *50 % 30 % *50 %"},
          {"*60 % il 05/12 e l'08/12 dopo il 4", "05/12/2026 4 *40 % 20 % 30 % *50 % *60 %"},
          {"l'08/12 dopo il 4", "08/12/2026 4 *40 % 20 % 30 % *60 % *60 %"}}},
        {"razionale.html",
         "raz-ricapitolo",
         R"(open frmRiepilogoPR
click frmRiepilogoPR.cmdCalcola
dump frmRiepilogoPR.cmdRicapitolo(0) caption
click frmRiepilogoPR.cmdRicapitolo(0)
dump frmRicapitoloTabulati.ListView1
column frmRicapitoloTabulati.ListView1 6
echo by Scompenso:
dump frmRicapitoloTabulati.ListView1)",
         {{"\"Ricap.\" Ruota", "Ruota Ruota Numero"},
          {"la riga del 5 dice BA, 5, Segnalati 6, Somma valori 400, Ritardo 45, Scompenso +44", "BA 5 6 400 45 +44"},
          {"salgono in testa i numeri usciti più spesso della media: il 47 (+217), il 25 (+214), il 68 (+197)",
           "by Scompenso: Ruota Numero Segnalati Somma valori Ritardo Scompenso BA 47 1 160 15 +217 BA 25 0 0 2 +214 "
           "BA 68 1 "
           "250 13 +197"}}},
        {"razionale.html",
         "lunghette",
         R"(open frmLunghette
dump frmLunghette.cboRuota
dump frmLunghette.txtTabulati
dump frmLunghette.DTPickerA
dump frmLunghette.txtNumeroVolte
dump frmLunghette.cboDecQui
dump frmLunghette.cboPercMinima
click frmLunghette.cmdGeneraLunghetta
dump frmLunghette.ListView1(0))",
         {{"ruota di Bari, 5 tabulati al 12/12/2026, 27 volte, Suddivisione Quindicine, percentuale minima 50",
           "BARI 5 12/12/2026 27 Quindicine 50"},
          {"Il 4 ha Omnia \"23\" e Tab.Sort. \"23\"", "4 23 1101 23"},
          {"Il suo Tabulati \"1101\"", "4 23 1101"},
          {"Il 14, con Tabulati \"0S\"", "14 0S 15"}}},
        {"razionale.html",
         "tabulatolibero",
         R"(open frmQuindicineCompleteGaruzziSedi
click frmQuindicineCompleteGaruzziSedi.cmdSede(0)
dump frmQuindicineCompleteGaruzziSedi.lblDescrizioneRuote
dump frmQuindicineCompleteGaruzziSedi.txtNumeroVolte
dump frmQuindicineCompleteGaruzziSedi.txtDataFine
set frmQuindicineCompleteGaruzziSedi.cboVert "Decina naturale 1"
set frmQuindicineCompleteGaruzziSedi.cboOrizz "Decina naturale 2"
click frmQuindicineCompleteGaruzziSedi.cmdCalcola
click frmQuindicineCompleteGaruzziSedi.cmdTabella
dump frmQuindicineCompleteGaruzziSedi.txtVert(3)
dump frmQuindicineCompleteGaruzziSedi.txtOrizz(2)
dump frmQuindicineCompleteGaruzziSedi.lblTabella)",
         {{"\"Sede estraz. di Roma\", 27 uscite fino al 12/12/2026", "Sede di Roma 27 12/12/2026"},
          {"la cella del 13 sotto il 22 vale 95",
           "13 22 60 90 30 91 60 90 80 90 30 40 91 70 70 60 90 91 80 30 20 20 70 95"}}},
        {"razionale.html",
         "abbinamentipercentuale",
         R"(open frmVediAbbinamentiPercentuale
click frmVediAbbinamentiPercentuale.cmdSede(2)
dump frmVediAbbinamentiPercentuale.cmdSede(2) caption
dump frmVediAbbinamentiPercentuale.txtNumeroVolte
click frmVediAbbinamentiPercentuale.cmdCalcola
set frmVediAbbinamentiPercentuale.cboNumero 18
set frmVediAbbinamentiPercentuale.cboPercentuale 91
echo at 91:
dump frmVediAbbinamentiPercentuale.txtVediAbbinamenti
set frmVediAbbinamentiPercentuale.cboPercentuale 94
echo at 94: [
dump frmVediAbbinamentiPercentuale.txtVediAbbinamenti
echo ])",
         {{"\"Sede estraz. di Napoli\" (Bari, Napoli, Palermo), 27 volte", "Sede estraz. di Napoli 27"},
          {"con percentuale minima 91 l'elenco dà 54 89", "at 91: 54 89"},
          {"con 94 l'elenco resta vuoto", "at 94: [ ]"}}},
        {"razionale.html",
         "previsione",
         R"(open frmExcelPrevisione
dump frmExcelPrevisione.chkRuota(1)
dump frmExcelPrevisione.txtNumeroVolte
set frmExcelPrevisione.txtDataFine 03/12/2026
set frmExcelPrevisione.cboPercentuale 70
click frmExcelPrevisione.cmdPrevisione
echo max:
dump frmExcelPrevisione.lblPercDecine(0)
echo 61-70:
dump frmExcelPrevisione.lblVerificaDecine(69)
dump frmExcelPrevisione.lblPercDecine(69)
dump frmExcelPrevisione.lblVerificaDecine(70)
dump frmExcelPrevisione.lblPercDecine(70)
echo 71:
dump frmExcelPrevisione.lblVerificaDecine(71)
echo end)",
         {{"ruota di Bari, estrazione del 03/12/2026, 27 volte, minimo 70: la scritta dice max 70", "1 27 max: 70"},
          {"nella decina 61-70 sono proposti il 70 a 70 e il suo vicino 69 a 10", "61-70: 69 10 70 70 71:"},
          {"l'altro vicino, il 71, è di un'altra decina e non compare", "71: end"}}},
        {"razionale.html",
         "raz-verificacolpi",
         R"(open frmExcelPrevisione
set frmExcelPrevisione.txtDataFine 03/12/2026
set frmExcelPrevisione.cboPercentuale 70
click frmExcelPrevisione.cmdPrevisione
set frmExcelPrevisione.chkDecina(7) 1
dump frmExcelPrevisione.txtNumeroColpi
click frmExcelPrevisione.cmdVerifica
dump frmVerificaColpi.lstRisultati)",
         {{"5 colpi: la lista dà \"Nessun risultato utile\"", "5 Nessun risultato utile"},
          "\"Verifica effettuata su BA nei 4 colpi successivi\""}},
        {"razionale.html",
         "direttrici",
         R"(open frmDirettrici
dump frmDirettrici.chkRuota(1)
dump frmDirettrici.dtpData
dump frmDirettrici.lblDirAperte
set frmDirettrici.DTPickerDa 01/01/2000
click frmDirettrici.cmdCalcola
dump frmDirettrici.lblRicorrenze
dump frmDirettrici.ListView
dump frmDirettrici.ListViewRicorrenze
answer msgbox ok
click frmDirettrici.ListView 1
dump messages)",
         {{"ruota di Bari, decina 1-10, al 12/12/2026: la direttrice aperta è \" 1- 4- 6- 8-10\"",
           "1 12/12/2026 1- 4- 6- 8-10"},
          {"la finestra rileva 10 ricorrenze precedenti", "Rilevate 10 ricorrenze precedenti"},
          {"il 6 è uscito 3 volte dopo di esse, il numero più frequente", "5 1 6 3 7 2"},
          {"la prima ricorrenza, il 16/05/2001, è stata seguita da 8 e 1", "Data eventi Sortiti 16/05/2001 8 1"},
          {"\"1 volta/e al 1° colpo\", media colpi 1,00", "1 volta/e al 1° colpo Media colpi: 1,00"}}},
        {"razionale.html",
         "raz-direttricisestine",
         R"(open frmDirettriciSestine
dump frmDirettriciSestine.chkRuota(1)
dump frmDirettriciSestine.dtpData
dump frmDirettriciSestine.lblDirAperte
set frmDirettriciSestine.DTPickerDa 01/01/2000
click frmDirettriciSestine.cmdCalcola
dump frmDirettriciSestine.lblRicorrenze
dump frmDirettriciSestine.ListView
dump frmDirettriciSestine.ListViewRicorrenze)",
         {{"ruota di Bari, sestina 1, al 12/12/2026: la direttrice aperta è \" 1-31\"", "1 12/12/2026 1-31"},
          {"Dal 01/01/2000 si rilevano 12 ricorrenze precedenti", "Rilevate 12 ricorrenze precedenti"},
          {"dopo di esse il 16 è uscito 5 volte, il 31, il 46 e il 61 due volte, il 76 una",
           "16 5 31 2 46 2 61 2 76 1"},
          {"l'ultima ricorrenza, il 14/03/2026, è stata seguita dal 46", "18/01/2025 16 14/03/2026 46"}}},
        {"razionale.html",
         "gruppi",
         R"(open frmGruppiFormazione
dump frmGruppiFormazione.chkRuota(1)
dump frmGruppiFormazione.cboQuante
set frmGruppiFormazione.txtDataInizio 08/12/2026
set frmGruppiFormazione.txtDataFine 12/12/2026
click frmGruppiFormazione.cmdCalcola
dump frmGruppiFormazione.ListView2
set frmGruppiFormazione.cboMinimo 9
click frmGruppiFormazione.cmdRiepilogo
dump frmGruppiFormazione.ListView3)",
         {{"ruota di Bari, dal 08/12/2026 al 12/12/2026, alla 27", "1 27"},
          {"nella riga del 12/12/26 la colonna Decina 0 vale \"..34....9.\"", "12/12/26 ..34....9."},
          {"Il riepilogo con minimo 9 elenca 11 14 26 36 42 48 51 70; l'11 vale C",
           "5464173432 C1693.35.4 1673391.31 14841A2..5 8B682179.1 A4421423.2 724521365A"}}},
        {"razionale.html",
         "gruppinew",
         R"(open frmGruppiFormazioneNew
dump frmGruppiFormazioneNew.chkRuota(1)
dump frmGruppiFormazioneNew.txtNumeroVolte
dump frmGruppiFormazioneNew.txtDataFine
set frmGruppiFormazioneNew.cboMinimo 60
click frmGruppiFormazioneNew.cmdCalcola
echo column 1:
dump frmGruppiFormazioneNew.lblUltimoEstratto(0)
dump frmGruppiFormazioneNew.lblUltimoEstratto(9)
echo column 7:
dump frmGruppiFormazioneNew.lblUltimoEstratto(6)
dump frmGruppiFormazioneNew.lblUltimoEstratto(15)
echo spies of column 1:
dump frmGruppiFormazioneNew.lblSpia1(0)
dump frmGruppiFormazioneNew.lblSpia1(9)
echo spies of column 6:
dump frmGruppiFormazioneNew.lblSpia1(5)
dump frmGruppiFormazioneNew.lblSpia1(14)
echo group:
dump frmGruppiFormazioneNew.txtGruppo
set frmGruppiFormazioneNew.cboMinimo 30
click frmGruppiFormazioneNew.cmdCalcola
echo group at 30:
dump frmGruppiFormazioneNew.txtGruppo)",
         {{"ruota di Bari, N = 27, fino al 12/12/2026", "1 27 12/12/2026"},
          {"Nella colonna 1 l'ultimo estratto è 6 10", "column 1: 6 10"},
          {"nella colonna 7 è 64 67", "column 7: 64 67"},
          {"Le spie alla -27 della colonna 1 sono 3 e 5", "spies of column 1: 3 5"},
          {"quelle della colonna 6 sono 54 e 52", "spies of column 6: 54 52"},
          {"Con segnalazione minima \"60\" il gruppo è \"3-15-17-47-56-66-68-76-89\"",
           "group: 3-15-17-47-56-66-68-76-89"},
          {"il gruppo sale a 19 numeri, da 3-5-6 fino a 76-89",
           "group at 30: 3-5-6-15-17-21-23-28-30-40-47-54-56-60-62-66-68-76-89"}}},
        {"razionale.html",
         "gruppiestrazione",
         R"(open frmGruppiFormazione2
dump frmGruppiFormazione2.chkRuota(1)
dump frmGruppiFormazione2.txtNumeroVolte
click frmGruppiFormazione2.cmdCalcola
dump frmGruppiFormazione2.lblDescrizione
dump frmGruppiFormazione2.ListView2)",
         {{"ruota di Bari, 12/12/2026 (56 40 52 10 6), 18 volte",
           "1 18 Ruota di Bari - Estrazione del 12/12/2026 - Numeri sortiti: 56 40 52 10 6"},
          {"Nel blocco del 56 la riga del 12/12/2026 ha in Decina 5 \"111.111...\"",
           "12/12/2026 ....111.11 1......... .......... ........11 1......... 111.111..."},
          {"Nella riga Totali il 5 ha 35 segni",
           "111332 22 2 111111 111111111 11 1 11133 31 11111 3331333221 111111111 11 111 11 "
           "1111 111 Totali 7037537456"},
          {"le somme per decina danno 277 alla decina 51-60, la più ricca", "197 135 114 145 132 277 132 109 109"}}},
        {"razionale.html",
         "raz-gruppinumero",
         R"(open frmGruppiFormazione3
dump frmGruppiFormazione3.chkRuota(1)
dump frmGruppiFormazione3.txtNumeroVolte
set frmGruppiFormazione3.cboNumeri 56
click frmGruppiFormazione3.cmdCalcola
dump frmGruppiFormazione3.lblDescrizione
dump frmGruppiFormazione3.ListView2)",
         {{"ruota di Bari, numero 56, 18 volte fino al 12/12/2026", "1 18"},
          {"Nei totali la decina 51-60 si legge \"4432009214\" con sopra",
           "221 .356532.34 41..133212 2456532235 3323321245 "
           "31..223112 4432009214"}}},
        {"razionale.html",
         "ambiposizione",
         R"(open frmAmbiPosizione
dump frmAmbiPosizione.chkRuota(1)
dump frmAmbiPosizione.txtDataFine
set frmAmbiPosizione.txtNumeroVolte 10
click frmAmbiPosizione.cmdCalcola
echo per decade:
dump frmAmbiPosizione.lblQuantiAmbi(0)
dump frmAmbiPosizione.lblQuantiAmbi(1)
dump frmAmbiPosizione.lblQuantiAmbi(2)
dump frmAmbiPosizione.lblQuantiAmbi(3)
dump frmAmbiPosizione.lblQuantiAmbi(4)
dump frmAmbiPosizione.lblQuantiAmbi(5)
dump frmAmbiPosizione.lblQuantiAmbi(6)
dump frmAmbiPosizione.lblQuantiAmbi(7)
dump frmAmbiPosizione.lblQuantiAmbi(8)
echo chart:
dump frmAmbiPosizione.MSChart1
dump frmAmbiPosizione.lblAmbate
dump frmAmbiPosizione.ListView1)",
         {{"ruota di Bari, estrazione del 12/12/2026, 10 volte", "1 12/12/2026"},
          {"Gli ambi per decina sono 48, 54, 46, 30, 45, 40, 40, 50 e 32", "per decade: 48 54 46 30 45 40 40 50 32"},
          {"la più ricca è la decina 1 (11-20), con 113 ambate", "chart: 11 14 12 12"},
          {"con 113 ambate", "20 11 113 ambate"},
          {"il 17 ha 15 X, il 18 solo 5", "17 15 XXXXXXXXXXXXXXX 18 5 XXXXX"}}},
        // --- sistemi.html ---------------------------------------------------------------
        {"sistemi.html",
         "ortogonali",
         R"(open frmSistemiOrtogonali
click frmSistemiOrtogonali.lblTabella(0)
click frmSistemiOrtogonali.lblTabella(1)
click frmSistemiOrtogonali.lblTabella(2)
click frmSistemiOrtogonali.lblTabella(3)
click frmSistemiOrtogonali.lblTabella(4)
click frmSistemiOrtogonali.lblTabella(5)
click frmSistemiOrtogonali.lblTabella(6)
click frmSistemiOrtogonali.lblTabella(7)
click frmSistemiOrtogonali.lblTabella(8)
click frmSistemiOrtogonali.lblTabella(9)
click frmSistemiOrtogonali.lblTabella(10)
set frmSistemiOrtogonali.txtEur 1
click frmSistemiOrtogonali.cmdCalcola
dump frmSistemiOrtogonali.ListView1
dump frmSistemiOrtogonali.lblDescrizione(0)
dump frmSistemiOrtogonali.lblDescrizione(2)
dump frmSistemiOrtogonali.lblDescrizione(3)
dump frmSistemiOrtogonali.lblDescrizione(4)
dump frmSistemiOrtogonali.lblDescrizione(5))",
         {{"sei quartine da 6 euro (1 2 3 4, 1 5 6 7, 1 8 9 10, 2 5 8 11, 3 6 9 11, 4 7 10 11)",
           "1 1. 2. 3. 4 6 2 1. 5. 6. 7 6 3 1. 8. 9.10 6 4 2. 5. 8.11 6 5 3. 6. 9.11 6 6 4. 7.10.11 6"},
          {"sei terzine da 3 euro (2 6 10, 2 7 9, 3 5 10, 3 7 8, 4 5 9, 4 6 8)",
           "7 2. 6.10 3 8 2. 7. 9 3 9 3. 5.10 3 10 3. 7. 8 3 11 4. 5. 9 3 12 4. 6. 8 3"},
          {"l'ambo 1 11 da 1 euro", "13 1.11 1"},
          "\"55 ambi in gioco suddivisi in :\"",
          "\"6 quartine - 6 terzine\"",
          "\"1 ambo singolo\"",
          "\"13 schede da compilare\"",
          "\"Spesa totale : 55 Euro\""}},
        // --- strumenti.html -------------------------------------------------------------
        {"strumenti.html",
         "combinazioni",
         R"(open frmCalcoloCombinazioni
set frmCalcoloCombinazioni.txtnumeri 2
set frmCalcoloCombinazioni.txtFormazionitotali 90
click frmCalcoloCombinazioni.cmdCalcola
dump frmCalcoloCombinazioni.txtRes
dump frmCalcoloCombinazioni.lblCifre
set frmCalcoloCombinazioni.txtnumeri 3
click frmCalcoloCombinazioni.cmdCalcola
dump frmCalcoloCombinazioni.txtRes
set frmCalcoloCombinazioni.txtnumeri 5
click frmCalcoloCombinazioni.cmdCalcola
dump frmCalcoloCombinazioni.txtRes)",
         {{"dà 4.005 \"(4 cifre)\"", "4.005 (4 cifre)"},
          {"Con 3 e 90 si ottengono 117.480 terni", "(4 cifre) 117.480"},
          {"con 5 e 90 le 43.949.268 cinquine", "117.480 43.949.268"}}},
        // --- statistiche.html -----------------------------------------------------------
        {"statistiche.html",
         "valori",
         R"(open frmValoriCredibili
dump frmValoriCredibili.cboValoriVisualizzati
dump frmValoriCredibili.DTPickerA
click frmValoriCredibili.cmdCalcola
dump frmValoriCredibili.ListView1)",
         {{"con \"Vedi i ritardi\" all'ultima estrazione", "Vedi i ritardi 12/12/2026"},
          {"la riga del numero 1 legge BA 4, CA 17, … TO 33, VE 25, NZ 25 e TUTTE 2",
           "Numero BA CA FI GE MI NA PA RO TO VE NZ TUTTE 1 4 17 6 18 2 10 7 22 33 25 25 2"}}},
        {"statistiche.html",
         "ciclichenumeri",
         R"(open frmAmbataCicli
dump frmAmbataCicli.chkRuota(0)
dump frmAmbataCicli.chkRuota(11)
set frmAmbataCicli.chkRuota(1) 1
set frmAmbataCicli.chkRuota(11) 0
click frmAmbataCicli.cmdCalcola
dump frmAmbataCicli.lblDescrizioneJob
dump frmAmbataCicli.ListView
dump frmAmbataCicli.lstInfo)",
         {{"la finestra si apre con \"Tutte\" e Nazionale", "1 1 Ultime"},
          {"le ultime 180 estrazioni in cicli da 18, la finestra fa 10 cicli",
           "180 estrazioni fino al 12/12/2026 in 10 cicli da 18 estrazioni"},
          "\"Media teorica per ciclo : 1,0\"",
          "\"Sortite teoriche totali : 10,0\"",
          {"Il 9 ha \"Ritardo att.\" 161 e solo 2 sortite, nel 1° e nel 2° ciclo", "9 161 2 1 1 0 0 0 0 0 0 0 0"},
          {"\"Assente per 8 cicli consecutivi\"", "Assente per 8 cicli consecutivi: n. 9"}}},
        {"statistiche.html",
         "accoppiamentiambate",
         R"(open frmAbbinamenti
set frmAbbinamenti.cboNumero #9
set frmAbbinamenti.chkRuota(1) 1
set frmAbbinamenti.DTPickerDa 04/01/1947
dump frmAbbinamenti.DTPickerA
click frmAbbinamenti.cmdCalcola
dump frmAbbinamenti.lblCasi
dump frmAbbinamenti.Label2(0)
dump frmAbbinamenti.ListView(1)
dump frmAbbinamenti.Label2(1)
dump frmAbbinamenti.ListView(2))",
         {{"dal 04/01/1947 al 12/12/2026", "12/12/2026"},
          "\"Sortite del 10 nel periodo considerato : 366\"",
          {"in \"Assoluto\" il 19 e il 30 sono usciti con lui 26 volte ciascuno", "Assoluto N. Sortite 19 26 30 26"},
          {"in \"In decina\" il 6 è il primo con 23 volte", "In decina N. Sortite 6 23"}}},
        {"statistiche.html",
         "spazideterminati",
         R"(open frmSpaziDeterminati
dump frmSpaziDeterminati.DTPickerA
click frmSpaziDeterminati.cmdCalcola
dump frmSpaziDeterminati.ListView1)",
         {{"all'ultima estrazione", "12/12/2026"},
          {"il numero 1 ha lo spazio 1 su TO con RC 33 e RS 10", "RS RC | 1 | 10 TO 33 |"}}},
        {"statistiche.html",
         "maggiorritardo",
         R"(open frmWizard
dump frmWizard.cboFormazione
dump frmWizard.DTPickerA
click frmWizard.cmdElabora
dump frmWizard.ListView1)",
         {{"per ambo, cadenze, una ruota, all'ultima estrazione", "le cadenze 12/12/2026"},
          {"in cima stanno la Cadenza 6 a VE e la Cadenza 9 a BA, entrambe con ritardo 57 e \"Cicli rit.\" 4,351",
           "Cicli rit. Cadenza 6 6 16 26 36 46 56 66 76 86 VE 57 4,351 Cadenza 9 9 19 29 39 49 59 69 79 89 BA 57 "
           "4,351"}}},
        {"strivon.html",
         "strivon-capogioco",
         ricercaStrivon + R"(click frmStrivon.ListViewOrdin2 1
dump frmStrivon.txtCapogioco
set frmStrivon.txtDataFine 01/12/2026
click frmStrivon.cmdAlgoAbbinati
click frmStrivon.cmdNumAbbinati
answer msgbox ok
click frmStrivon.cmdVediNumeri
dump frmCapoAbbinamentiStrivon.txtRuote
dump frmCapoAbbinamentiStrivon.Label1(1)
dump frmCapoAbbinamentiStrivon.txtCapoGioco
dump frmCapoAbbinamentiStrivon.txtAbbinamentiAlgoritmi
dump frmCapoAbbinamentiStrivon.txtAbbinamentiCapogioco)",
         {{"capogioco \"3' su MI x 72\"", "3' su MI x 72"},
          {"dopo il 01/12/2026 e dopo i due \"Cerca\" fatti con quella data, la finestra propone su BA per 6 colpi il "
           "capogioco 54",
           "BA per 6 colpi dopo l'estrazione del 01/12/2026 54"},
          {"con gli abbinamenti degli algoritmi 17 18 66 e quelli del capogioco 25 3 5", "54 17 18 66 25 3 5"}}},
        {"strivon.html",
         "strivon-riepilogo",
         ricercaStrivon + R"(click frmStrivon.ListViewOrdin2 1
click frmStrivon.cmdReport(0)
dump frmReportStrivon.lstReport)",
         {{"Per la spia 7 e \"3' su MI x 72\"", "Condizione di gioco: sortita del n. 07 in qualsiasi posizione"},
          {"\"3' su MI x 72\"", "Calcolo capogioco: 3° su MI x 72"},
          {"il riepilogo dà 14 casi rilevati, 11 favorevoli (78,6 %), 2 negativi, 1 in gioco e un'attesa media di 3,5 "
           "colpi",
           "Casi rilevati : 14 Casi favorevoli : 11 (78,6 %) Casi negativi : 2 (14,3 %) Casi in gioco : 1"},
          {"un'attesa media di 3,5 colpi", "Attesa media : 3,5 colpi"}}},
        {"strivon.html",
         "strivon-dettaglio",
         ricercaStrivon + R"(click frmStrivon.ListViewOrdin2 1
click frmStrivon.cmdReport(0)
click frmReportStrivon.cmdDettaglio
dump frmDettaglioStrivon.lvDettaglioVincite)",
         {{"la prima vincita è la sortita del 17/11/2026 su NZ: il capogioco 18 è uscito su BA il 21/11/2026 al 2° "
           "colpo e di nuovo "
           "il 26/11/2026 al 4°",
           "00001 17/11/2026 NZ C: 18 18 21/11/2026 2 BA 00002 \" \" \" 18 26/11/2026 4 BA 00003"}}},
        // --- trevanza.html --------------------------------------------------------------
        // Row M is the grid's row 0 and row L its row 12: the opening ticks leave M unticked.
        {"trevanza.html",
         "trevanza",
         R"(open frmTrevanza
dump frmTrevanza.chkRuota(1)
dump frmTrevanza.cboTipoRicerca
dump frmTrevanza.chkIsotopi
dump frmTrevanza.txtRipetizioni
dump frmTrevanza.chkQuale(0)
dump frmTrevanza.chkQuale(11)
dump frmTrevanza.chkQuale(12)
dump frmTrevanza.chkQuale(13)
dump frmTrevanza.chkQuale(21)
dump frmTrevanza.chkQuale(22)
click frmTrevanza.cmdCalcola
echo row M:
dump frmTrevanza.lblDataEst(0)
echo row L:
dump frmTrevanza.lblDataEst(12)
dump frmTrevanza.lblRicorrenze(1)
dump frmTrevanza.lblRicorrenze(2)
dump frmTrevanza.lblRicorrenze(3)
dump frmTrevanza.lblRicorrenze(4)
dump frmTrevanza.lblRicorrenze(5)
dump frmTrevanza.lblTotRicorrenze
dump frmTrevanza.ListView1
set frmTrevanza.chkQuale(0) 1
click frmTrevanza.cmdCalcola
echo with row M:
dump frmTrevanza.lblDataEst(0)
dump frmTrevanza.lblTotRicorrenze)",
         {{"\"Estratti isotopi e non\" con \"Isotopi\", \"tutti i selezionati\", 8 ripetizioni e le righe L e da N a V "
           "spuntate, come la finestra si apre (la riga M non è spuntata)",
           "1 Estratti isotopi e non 1 8 0 0 1 1 1 0"},
          {"la ricerca si ferma sull'estrazione del 22/06/2017, la riga M, che con queste spunte non si vede",
           "row M: row L:"},
          {"la riga L sopra di essa mostra quella del 20/06/2017. Lì ognuno dei cinque estratti si è ripetuto 8 volte "
           "nella sua posizione (totale 40)",
           "row L: 20/06/2017 8 8 8 8 8 40"},
          {"In testa alla classifica ci sono il 29 e il 30, usciti 30 volte ciascuno", "X Y 29 30"},
          {"il 30, usciti 30 volte", "30 30"},
          {"Le ripetizioni si contano sull'estrazione ritrovata, la riga M, che sia spuntata o no",
           "with row M: 22/06/2017 40"}}},
        // --- kerrow.html ----------------------------------------------------------------
        {"kerrow.html",
         "kerrow",
         R"(open frmMetodoBrenvoli
set frmMetodoBrenvoli.chkRuota(0) 0
set frmMetodoBrenvoli.chkRuota(1) 1
set frmMetodoBrenvoli.chkRuota(11) 1
dump frmMetodoBrenvoli.txtQuantiAlgoritmi
dump frmMetodoBrenvoli.DTPickerA
dump frmMetodoBrenvoli.optVerifiche(0)
click frmMetodoBrenvoli.cmdCalcola
dump frmMetodoBrenvoli.ListView
click frmMetodoBrenvoli.ListView 1
dump frmMetodoBrenvoli.txtNumeriAlgo
dump frmMetodoBrenvoli.ListView1)",
         {"900 algoritmi possibili",
          "01/12/2016",
          {"\"2° su NZ + 86\" con \"Freq.\" 79 e \"Quan.\" 98",
           "Algoritmo Freq. Quan. N.ri 2° su NZ + 86 79 98 81 (4)"},
          {"l'81", "81 Data I or. 1° 2°"},
          {"il 14/01/2017 l'ambata è uscita al 6° colpo (\"Cp\" 6)", "Cp 14/01/2017 1 24 17 41 16 79 6"}}},
        // --- kestrel.html ---------------------------------------------------------------
        {"kestrel.html",
         "kestrel",
         R"(open frmKestrel
dump frmKestrel.cboRuota
dump frmKestrel.txtPeso(1)
dump frmKestrel.txtPeso(14)
set frmKestrel.DTPPrevisione 14/11/2026
leave frmKestrel.DTPPrevisione
click frmKestrel.cmdCalcola
dump frmKestrel.lblGiocata
click frmKestrel.cmdMemoGiocata
click frmKestrel.cmdComandi(2)
click frmKestrel.cmdVediGiocate
click frmKestrel.ListView2 1
dump frmKestrel.lstEsiti
set frmKestrel.DTPPrevisione 12/12/2026
leave frmKestrel.DTPPrevisione
click frmKestrel.cmdCalcola
echo after the earlier date:
dump frmKestrel.ListView1
click frmKestrel.Check1
click frmKestrel.Check1
dump frmKestrel.DTPPrevisione
click frmKestrel.cmdCalcola
echo dates set back:
dump frmKestrel.ListView1
close frmKestrel
open frmKestrel
click frmKestrel.cmdCalcola
echo freshly opened:
dump frmKestrel.ListView1
click frmKestrel.cmdMemoGiocata
click frmKestrel.cmdComandi(2)
click frmKestrel.cmdVediGiocate
click frmKestrel.ListView2 2
dump frmKestrel.lstEsiti)",
         {{"ruota di Bari", "Bari"},
          {"tutti i pesi a 2", "2\n2"},
          "72 - 23 - 25 - 49 - 76 - 30 - 50 - 89 - 68 - 73",
          {"\"1° Colpo : 73\", \"2° Colpo : 25\", \"3° Colpo : 25\", \"4° Colpo : 72\", \"7° Colpo : 25\" e \"10° "
           "Colpo : 25\"",
           "1° Colpo : 73 2° Colpo : 25 3° Colpo : 25 4° Colpo : 72 7° Colpo : 25 10° Colpo : 25 after"},
          {"dà il 72 con 314 punti e il 23 con 268",
           "after the earlier date: Numero Punteggio acquisito 72 314 23 268"},
          {"mette in testa il 72 con 318 punti e il 23 con 242",
           "dates set back: Numero Punteggio acquisito 72 318 23 242"},
          {"mette in testa il 72 con 318 punti e il 23 con 242",
           "freshly opened: Numero Punteggio acquisito 72 318 23 242"},
          "Previsione in corso..."}},
        // --- strivon.html ---------------------------------------------------------------
        {"strivon.html",
         "strivon",
         ricercaStrivon + R"(dump frmStrivon.lblSortite
dump frmStrivon.ListViewOrdin2
click frmStrivon.ListViewOrdin2 1
dump frmStrivon.lblCapo
click frmStrivon.cmdNumAbbinati
echo at the date offered:
dump frmStrivon.lstNumeriAbbinati
set frmStrivon.txtDataFine 01/12/2026
answer msgbox ok
click frmStrivon.cmdVediNumeri
dump frmCapoAbbinamentiStrivon.txtRuote
dump frmCapoAbbinamentiStrivon.txtCapoGioco
dump frmCapoAbbinamentiStrivon.Label1(1)
dump messages
click frmStrivon.cmdNumAbbinati
echo at the date set:
dump frmStrivon.lstNumeriAbbinati)",
         {{"la riga sopra la lista dice 14 sortite", "nel periodo considerato: 14"},
          {"in testa c'è \"3° su MI x 72\" con 11 / 14 e 84,6 % su 13 casi",
           "Sortite 3° su MI x 72 11 / 14 84,6 % 7 13"},
          {"dà l'ambata 54", "BA 54"},
          {"per 6 colpi su BA", "per 6 colpi dopo l'estrazione del 01/12/2026"},
          {"l'avviso che il 7 non è uscito sulle ruote di ricerca quel giorno",
           "Numero spia 7 non presente nelle ruote di ricerca il 01/12/2026"},
          {"dà per primi il 25, il 3 e il 5", "at the date set: 40,0% n. 25 30,0% n. 3 30,0% n. 5"},
          {"con il capogioco 18, sarebbero il 12, il 35 e il 25",
           "18 at the date offered: 40,0% n. 12 40,0% n. 35 30,0% n. 25"}}},
    };
    // A reference to the static table, the same object at each call. Voci takes the addresses of
    // its rows, and those addresses stay good because nothing adds to the vector once it is built.
    return esempi;
}

// What the sections say a window does, beyond their examples, run the same way: the help's
// words and what the window shows.
const std::vector<Esempio>& Affermazioni() {
    // The print choice of a search window as the user opens it and leaves it with Esc.
    const auto sceltaStampa = [](const std::string& w) {
        // Starts with a line end, for the rows whose raw string stops right after the click on the
        // calculation. It needs a result in the window, so it comes after that click. The captions
        // are read while the choice is open and the frame's visibility after Esc, with an echo
        // between: the end of the output then reads "Stampa solo statistiche finali after Esc:
        // False", which shows in a single value that the choice was there and has gone.
        return "\nclick " + w + ".cmdStampa\ndump " + w + ".cmdStampaAnalitica caption\ndump " + w +
               ".cmdStampaSintetica caption\nkey " + w + " Esc\necho after Esc:\ndump " + w + ".frameSceltaStampa visible";
    };
    // Each window opened in turn, the wheel boxes given dumped, and closed.
    const auto spunte = [](const std::vector<std::string>& finestre, const std::vector<int>& ruote) {
        // Grows by one block for each window; unlike the piece above it starts without a line end
        // and finishes with one, so the text before it has to end its last line.
        std::string righe;
        // The order of the windows is the order of the digits in the output, and nothing in the
        // output names the window. A window added to a call needs its digits added at the same
        // place in the expected value.
        for (const std::string& f : finestre) {
            // The ticks are read right after the opening, with nothing set in between, because
            // what is checked is what a window finds when it opens.
            righe += "open " + f + "\n";
            // One digit for each wheel asked for. Nine windows with wheels 0, 3 and 7 print "0 1
            // 1" nine times over, which is the value the first group expects; four windows with
            // wheels 3 and 11 print eight ones.
            for (const int r : ruote) righe += "dump " + f + ".chkRuota(" + std::to_string(r) + ")\n";
            // Closed before the next one opens, so that no two windows of the list are open
            // together, and the ticks have to reach the next window by way of what the program
            // keeps for the group.
            righe += "close " + f + "\n";
        }
        // For one window, spunte({"frmRitardi"}, {3, 7, 11}) gives an open line, three dump lines
        // and a close line. The row expects "1 1 0" from it: wheels 3 and 7 as the first group
        // left them, and 11 still unticked although the second group has ticked it.
        return righe;
    };
    // Rows of the same shape as the examples, for sentences outside an "Esempio." paragraph. The
    // coverage test does not count them, so a section may have several rows here or none. Many
    // check that something is absent: an echo before and another after a dump of an empty list
    // make the two words meet, as in "after a wheel: end", which could not be found if the list
    // had printed a row. The same means shows that no message came up between two steps.
    static const std::vector<Esempio> affermazioni = {
        {"statistiche.html",
         "valori",
         R"(open frmValoriCredibili
click frmValoriCredibili.cmdCalcola
echo messages:
dump messages
echo table:
dump frmValoriCredibili.ListView1)",
         {{"riempie la tabella tutta in una volta: il calcolo non si interrompe (Esc non lo ferma)",
           "messages: table: Numero BA CA FI GE MI NA PA RO TO VE NZ TUTTE 1 4 17 6 18 2 10 7 22 33 25 25 2"}}},
        {"index.html",
         "periodo",
         R"(set frmDati.dtpDataFine 13/11/2026
dump frmDati.dtpDataFine
set frmDati.dtpDataInizio 12/11/2025
dump frmDati.dtpDataInizio)",
         {{"per l'inizio vale l'estrazione di quel giorno o la prima dopo, per la fine quella di quel giorno o "
           "l'ultima prima",
           "moved: set frmDati.dtpDataFine 13/11/2026 -> 12/11/2026 12/11/2026 "
           "moved: set frmDati.dtpDataInizio 12/11/2025 -> 13/11/2025 13/11/2025"}}},
        {"ciclometria.html",
         "distanze",
         R"(set frmDati.dtpDataFine 12/11/2026
open frmDistanzeMetriche
dump frmDistanzeMetriche.lblDataEstrazione caption
set frmDistanzeMetriche.txtDataFine 14/11/2026
leave frmDistanzeMetriche.txtDataFine
echo typed:
dump frmDistanzeMetriche.lblDataEstrazione caption
click frmDistanzeMetriche.cmdPrecedente
echo after <:
dump frmDistanzeMetriche.lblDataEstrazione caption
set frmDistanzeMetriche.txtDataFine 13/11/2026
click frmDistanzeMetriche.cmdPrecedente
echo the day after and <:
dump frmDistanzeMetriche.lblDataEstrazione caption)",
         {{"La finestra si apre sull'estrazione della data finale del periodo", "12/11/2026 typed: 12/11/2026"},
          {"si può scrivere un giorno, ma il tabellone resta dov'era: le frecce partono da quel giorno, \"<\" verso "
           "la prima estrazione con una figura prima di esso",
           "after <: 12/11/2026"},
          {"Per vedere l'estrazione di un giorno si scrive il giorno dopo e si preme \"<\"",
           "the day after and <: 12/11/2026"}}},
        {"ciclometria.html",
         "sommativi",
         R"(set frmDati.dtpDataFine 12/11/2026
open frmMetodoSommativo
dump frmMetodoSommativo.lblDataEstrazione caption
echo box shown:
dump frmMetodoSommativo.txtDataFine visible)",
         {{"La data non si scrive: la finestra si apre sull'estrazione della data finale del periodo",
           "12/11/2026 box shown: False"}}},
        {"ciclometria.html",
         "sommeinterne",
         R"(set frmDati.dtpDataFine 12/11/2026
menu frmMain.mnuCicloTestMetodi
dump forms
open frmSommeInterne
dump frmSommeInterne.lblDataEstrazione caption
echo box shown:
dump frmSommeInterne.txtDataFine visible)",
         {{"nel menu \"Ciclometria/sommativi\" c'è il solo Metodo sommativo (\"Test metodi sommativi\")",
           "frmMetodoSommativo shown \" Metodo sommativo\""},
          {"la data non si scrive: si parte dall'estrazione della data finale del periodo",
           "12/11/2026 box shown: False"}}},
        {"estrazioni.html",
         "analisi",
         R"(open frmConsultaEstrazioni
click frmConsultaEstrazioni.cmdNumeriRipetuti
click frmConsultaEstrazioni.cmdRuota(1)
echo one wheel:
dump forms
dump frmAnalisi.lstAnalisi
click frmConsultaEstrazioni.cmdReset
echo after Reset:
dump forms
echo end)",
         {{"Il passaggio della consultazione a una sola ruota la chiude e la riapre con l'elenco di quella ruota",
           "frmAnalisi shown \"Estrazione del 12/12/2026\" ---> 11 numeri ripetuti <--- 10 25 65"},
          {"la chiudono solo \"Reset\"", "after Reset: frmMain shown \" Quintara 11.2.4\" frmDati shown \"  "
                                         "Impostazione date per il Lotto\" frmConsultaEstrazioni shown \"Quintara - "
                                         "Consulta estrazioni\" frmGraficiSommeDistanzeMeltrani hidden \"  Somme e "
                                         "distanze 30 estrazioni\" end"}}},
        {"strivon.html",
         "strivon",
         ricercaStrivon + R"(click frmStrivon.ListViewOrdin2 1
dump frmStrivon.lblCapo
set frmStrivon.txtDataFine 01/12/2026
leave frmStrivon.txtDataFine
echo after the date typed:
dump frmStrivon.lblCapo)",
         {{"o si scrive: uscendo dalla casella il numero segue la data scritta", "18 after the date typed: 54"}}},
        // The one-wheel book and its quindicine twin: both buttons refuse before a run and once a
        // change emptied the results; a key typed in the count empties them, a wheel ticked too.
        {"razionale.html",
         "libro",
         R"(open frmLibro
click frmLibro.cmdStampa
click frmLibro.cmdPrintToFile
echo before a run:
dump messages
click frmLibro.cmdCalcola
type frmLibro.txtNumeroVolte 8
echo after a key:
dump frmLibro.ListView1
click frmLibro.cmdStampa
click frmLibro.cmdPrintToFile
echo refused:
dump messages
click frmLibro.cmdCalcola
click frmLibro.chkRuota(3)
echo after a wheel:
dump frmLibro.ListView1
echo end)",
         {{"Prima di un calcolo, e dopo un cambio che ha svuotato i risultati, i due pulsanti avvisano \"Non c'è "
           "nulla da stampare!\"",
           "before a run: MsgBox \"Non c'è nulla da stampare!\" \"48\" \"Quintara11\" -> 1 MsgBox \"Non c'è nulla "
           "da stampare!\" \"48\" \"Quintara11\" -> 1 after a key:"},
          {"e così ogni tasto battuto nel numero di uscite",
           "after a key: refused: MsgBox \"Non c'è nulla da stampare!\" \"48\" \"Quintara11\" -> 1 MsgBox \"Non c'è "
           "nulla da stampare!\" \"48\" \"Quintara11\" -> 1"},
          {"Ogni cambio di ruota", "after a wheel: end"}}},
        {"razionale.html",
         "raz-quindicine",
         R"(open frmQuindicine
click frmQuindicine.cmdStampa
click frmQuindicine.cmdPrintToFile
echo before a run:
dump messages
click frmQuindicine.cmdCalcola
type frmQuindicine.txtNumeroVolte 8
echo after a key:
dump frmQuindicine.ListView1
click frmQuindicine.cmdStampa
click frmQuindicine.cmdPrintToFile
echo refused:
dump messages)",
         {{"prima di un calcolo, e dopo un cambio che ha svuotato i risultati, avvisano anch'essi \"Non c'è nulla "
           "da stampare!\"",
           "before a run: MsgBox \"Non c'è nulla da stampare!\" \"48\" \"Quintara11\" -> 1 MsgBox \"Non c'è nulla "
           "da stampare!\" \"48\" \"Quintara11\" -> 1 after a key:"},
          {"e così ogni tasto battuto nel numero di uscite",
           "after a key: refused: MsgBox \"Non c'è nulla da stampare!\" \"48\" \"Quintara11\" -> 1 MsgBox \"Non c'è "
           "nulla da stampare!\" \"48\" \"Quintara11\" -> 1"}}},
        // Before a calculation the print and file buttons say so.
        {"razionale.html",
         "raz-sestinesuper",
         R"(game SuperEnalotto
open frmSestineLumiraCompleteSuper
click frmSestineLumiraCompleteSuper.cmdStampa
click frmSestineLumiraCompleteSuper.cmdPrintToFile
dump messages)",
         {{"Senza un calcolo avvisano \"Non c'è nulla da stampare!\"",
           "MsgBox \"Non c'è nulla da stampare!\" \"48\" \"Quintara11\" -> 1 MsgBox \"Non c'è nulla da stampare!\" "
           "\"48\" \"Quintara11\" -> 1"}}},
        {"razionale.html",
         "raz-gruppiruota",
         R"(open frmDecCadFigRazionale
click frmDecCadFigRazionale.cmdStampa
click frmDecCadFigRazionale.cmdPrintToFile
dump messages)",
         {{"senza calcolo avvisano \"Non c'è nulla da stampare!\"",
           "MsgBox \"Non c'è nulla da stampare!\" \"48\" \"Quintara11\" -> 1 MsgBox \"Non c'è nulla da stampare!\" "
           "\"48\" \"Quintara11\" -> 1"}}},
        {"razionale.html",
         "segnalazioni",
         R"(open frmVerificaSegnalazioni
click frmVerificaSegnalazioni.cmdStampa
click frmVerificaSegnalazioni.cmdPrintToFile
dump messages)",
         {{"con l'elenco vuoto avvisano \"Non c'è nulla da stampare!\"",
           "MsgBox \"Non c'è nulla da stampare!\" \"48\" \"Quintara11\" -> 1 MsgBox \"Non c'è nulla da stampare!\" "
           "\"48\" \"Quintara11\" -> 1"}}},
        {"razionale.html",
         "cinquina",
         R"(open frmStatisticaCinquina
set frmStatisticaCinquina.txtNumeroVolte 18
click frmStatisticaCinquina.cmdCalcola
dump frmStatisticaCinquina.ListView2)",
         {{"Nei blocchi -1 e +1 sotto ogni riga ci sono i totali per decina, e le righe \"Tot -1\" e \"Tot +1\"",
           "Tot +1"}}},
        {"kerrow.html",
         "kerrow",
         R"(open frmMetodoBrenvoli
set frmMetodoBrenvoli.cboSorte #0
set frmMetodoBrenvoli.UpDownAddendi 3
dump frmMetodoBrenvoli.txtAddendi
set frmMetodoBrenvoli.cboSorte #1
set frmMetodoBrenvoli.UpDownAddendi 3
dump frmMetodoBrenvoli.txtAddendi
set frmMetodoBrenvoli.cboSorte #2
set frmMetodoBrenvoli.UpDownAddendi 3
dump frmMetodoBrenvoli.txtAddendi)",
         {{"(da 1 a 3 per \"Ambata\", fino a 2 per \"Ambo\", 1 per \"Terno\"",
           "3 moved: set frmMetodoBrenvoli.UpDownAddendi 3 -> 2 2 ignored: set frmMetodoBrenvoli.UpDownAddendi 3 1"}}},
        {"aurelan.html",
         "aurelan",
         R"(open frmAurelan
dump frmAurelan.Command1(0) caption
dump frmAurelan.Command1(1) caption
dump frmAurelan.Command1(2) caption
dump frmAurelan.Command1(3) caption
dump frmAurelan.Command1(4) caption)",
         {{"Ogni pulsante porta il nome del suo metodo e lo apre",
           "Markers Isotopia ambica Isotopia ambo in distanza interna Terminator Scia inversa"}}},
        {"razionale.html",
         "raz-tabellesedi",
         R"(open frmGeneraTabellaSedi
dump frmGeneraTabellaSedi.lblSede
set frmGeneraTabellaSedi.txtDataInizio 12/12/2026
set frmGeneraTabellaSedi.txtDataFine 12/12/2026
click frmGeneraTabellaSedi.cmdCalcola
dump messages
dump frmGeneraTabellaSedi.ListView2)",
         {{"(come \"Tutte\" con la Nazionale, la scelta iniziale) la finestra si apre sulla sede di Roma",
           "Sede estraz. di Roma"},
          {"pronta per il calcolo", "85 RO 12/12/26"}}},
        {"statistiche.html",
         "rilievi",
         R"(open frmRilieviGeometrici
click frmRilieviGeometrici.cmdCalcola
dump messages
click frmRilieviGeometrici.lblTabella(0)
click frmRilieviGeometrici.cmdCancella
echo after Cancella tutto:
dump frmRilieviGeometrici.cmdCalcola enabled
click frmRilieviGeometrici.cmdCalcola
dump messages)",
         {{"\"Calcola\" resta attivo anche senza caselle segnate (o dopo \"Cancella tutto\") e dice che cosa manca: "
           "\"E' necessario selezionare almeno una casella !\"",
           "MsgBox \"E' necessario selezionare almeno una casella !\" \"48\" \"Quintara11\" -> 1 after Cancella tutto: "
           "True "
           "MsgBox \"E' necessario selezionare almeno una casella !\""}}},
        {"statistiche.html",
         "ricercafigure",
         R"(open frmRicercaFigure
click frmRicercaFigure.cmdCalcola
dump messages
click frmRicercaFigure.lblTabella(0)
set frmRicercaFigure.cboSorte #0
set frmRicercaFigure.chkPosDet 1
set frmRicercaFigure.chkPosizione(1) 0
click frmRicercaFigure.cmdCalcola
dump messages
set frmRicercaFigure.chkPosDet 0
set frmRicercaFigure.cboSorte #3
click frmRicercaFigure.cmdCalcola)" +
             sceltaStampa("frmRicercaFigure"),
         {{"\"Calcola\" resta attivo anche senza figure scelte (o dopo \"Cancella\") e dice che cosa manca: \"E' "
           "necessario selezionare almeno una figura !\"",
           "MsgBox \"E' necessario selezionare almeno una figura !\""},
          {"con \"Posizione deter.\" spuntata e nessuna posizione \"E' necessario selezionare almeno una posizione "
           "estrattiva !\"",
           "MsgBox \"E' necessario selezionare almeno una posizione estrattiva !\""},
          {"la stampa offre tutto il risultato, \"Stampa tutto (circa … pagine)\" (\"circa 1 pagina\" quando ne basta "
           "una), o \"Stampa solo statistiche finali\", e Esc chiude la scelta senza stampare",
           "Stampa tutto (circa 2 pagine) Stampa solo statistiche finali after Esc: False"}}},
        {"statistiche.html",
         "ricercanumeri",
         R"(open frmRicercaNumeri
click frmRicercaNumeri.lblTabella(0)
set frmRicercaNumeri.cboSorte #0
click frmRicercaNumeri.cmdCalcola)" +
             sceltaStampa("frmRicercaNumeri"),
         {{"stampa offre tutto il risultato, \"Stampa tutto (circa … pagine)\" (\"circa 1 pagina\" quando ne basta "
           "una), o "
           "\"Stampa solo statistiche finali\", e Esc chiude la scelta senza stampare",
           "Stampa tutto (circa 78 pagine) Stampa solo statistiche finali after Esc: False"}}},
        {"statistiche.html",
         "ricercagiochi",
         R"(open frmRicercaNumeri10eLotto
click frmRicercaNumeri10eLotto.lblTabella(0)
click frmRicercaNumeri10eLotto.cmdCalcola)" +
             sceltaStampa("frmRicercaNumeri10eLotto"),
         {{"la stampa offre \"Stampa la lista (circa … pagine)\" (\"circa 1 pagina\" quando ne basta una) o \"Stampa "
           "solo "
           "statistiche finali\", e Esc chiude la scelta senza stampare",
           "Stampa la lista (circa 25 pagine) Stampa solo statistiche finali after Esc: False"}}},
        {"statistiche.html",
         "ripetuti",
         R"(open frmNumeriRipetuti
click frmNumeriRipetuti.cmdCalcola
click frmNumeriRipetuti.cmdStampa
dump frmNumeriRipetuti.frameSceltaStampa visible
key frmNumeriRipetuti Esc
echo after Esc:
dump frmNumeriRipetuti.frameSceltaStampa visible)",
         {{"con \"Annulla\" (o Esc)", "True after Esc: False"}}},
        {"estrazioni.html",
         "sfaldamenti",
         R"(open frmSpoglioEstrazioni
dump frmSpoglioEstrazioni.imgRuota(0) visible
dump frmSpoglioEstrazioni.imgRuota(0) tooltip
dump frmSpoglioEstrazioni.imgRuota(9) tooltip
dump frmSpoglioEstrazioni.lblNazionale caption)",
         {{"Ogni riga della griglia comincia con il contrassegno della sua ruota (passandoci sopra con il mouse se ne "
           "legge il nome), l'ultima con la scritta \"Nazionale\"",
           "True Bari Venezia Nazionale"}}},
        {"sistemi.html",
         "verifica",
         R"(open frmGiocate10eLotto
click frmGiocate10eLotto.cmdNuovo
set frmGiocate10eLotto.txtEstratto(1) 1
set frmGiocate10eLotto.optImporto(2) 1
click frmGiocate10eLotto.cmdAggiungi
set frmGiocate10eLotto.txtEstratto(1) 6
click frmGiocate10eLotto.cmdAggiungi
answer msgbox yes
answer save {cartella}/Giocate/Default.gi1
close frmGiocate10eLotto
open frmVerifica10eLotto
echo opened:
dump frmVerifica10eLotto.ListView2
key frmVerifica10eLotto Enter
echo Return:
dump frmVerifica10eLotto.ListView2)",
         {{"quelle del 10eLotto e del SuperEnalotto aspettano il pulsante o Invio",
           "opened: N. Punti Vincita Return: N. Punti Vincita 2 Uno"}}},
        {"ciclometria.html",
         "libere",
         R"(open frmRicercaLiberaDoppia
set frmRicercaLiberaDoppia.txtDistanza(1) 7
set frmRicercaLiberaDoppia.txtDistanza(2) 21
set frmRicercaLiberaDoppia.txtAmbata(0) 28
click frmRicercaLiberaDoppia.cmdPrecedente
dump frmRicercaLiberaDoppia.ListView1
click frmRicercaLiberaDoppia.ListView1 1
click frmRicercaLiberaDoppia.cmdControlla
dump frmRicercaLiberaDoppia.lstRisultati
dump frmRicercaLiberaDoppia.lblVincite)",
         {{"(per esempio \"MI - VE\")", "Combinazione MI - VE"},
          {"la lista scrive ogni uscita (\"38 in 1° pos su Milano al 1° colpo\"), la riga sotto il totale (\"Vincite: "
           "1 "
           "ambata\")",
           "38 in 1° pos su Milano al 1° colpo Vincite: 1 ambata"}}},
        {"statistiche.html",
         "rilievi",
         R"(open frmRilieviGeometrici
click frmRilieviGeometrici.lblTabella(0)
click frmRilieviGeometrici.lblTabella(6)
set frmRilieviGeometrici.cboSorte #0
click frmRilieviGeometrici.cmdCalcola
dump frmRilieviGeometrici.lblNUmeroEstrazioni
dump frmRilieviGeometrici.lblestratti(0) tooltip
echo [
dump frmRilieviGeometrici.lblestratti(0) caption
echo ])",
         {{"\"Estrazioni analizzate\" (le estrazioni del periodo)", "7268"},
          {"che passando il mouse dice \"Sortite effettive\", resta vuota", "Sortite effettive [ ]"}}},
        {"estrazioni.html",
         "sfaldamenti",
         R"(open frmSpoglioEstrazioni
click frmSpoglioEstrazioni.lblTabella(55)
click frmSpoglioEstrazioni.lblTabella(39)
click frmSpoglioEstrazioni.lblTabella(51)
click frmSpoglioEstrazioni.cmdCalcola
echo counted:
dump frmSpoglioEstrazioni.lblAmbo(0) tooltip
dump frmSpoglioEstrazioni.lblterno(0) tooltip
dump frmSpoglioEstrazioni.lblquaterna(0) tooltip
dump frmSpoglioEstrazioni.cmdCancellaColonna(2) caption
click frmSpoglioEstrazioni.cmdCancellaColonna(2)
echo column A cleared:
dump frmSpoglioEstrazioni.lblAmbo(0) tooltip
dump frmSpoglioEstrazioni.lblterno(0) tooltip
click frmSpoglioEstrazioni.lblTabella(9)
echo a number more:
dump frmSpoglioEstrazioni.lblterno(0) tooltip
click frmSpoglioEstrazioni.cmdFormazione(1)
echo Decina:
dump frmSpoglioEstrazioni.cmdNumero(0) enabled
dump frmSpoglioEstrazioni.cmdNumero(8) enabled
dump frmSpoglioEstrazioni.cmdNumero(9) enabled
click frmSpoglioEstrazioni.cmdFormazione(2)
echo Figura:
dump frmSpoglioEstrazioni.cmdNumero(0) enabled
dump frmSpoglioEstrazioni.cmdNumero(1) enabled
dump frmSpoglioEstrazioni.cmdNumero(9) enabled
dump messages
answer open cancel
click frmSpoglioEstrazioni.cmdApri
dump messages)",
         {{"quante volte si legge passando il mouse sulla casella, nel suggerimento (una casella bianca dice \"0\")",
           "counted: 3 1 0"},
          {"il pulsante \"x\" la azzera su tutte le ruote, lasciando le altre tre come sono",
           "x column A cleared: 0 1"},
          {"Tutto il conto torna a zero quando cambiano i numeri seguiti: un clic sulla tabella", "a number more: 0"},
          {"per la decina da 0 a 8", "Decina: True True False"},
          {"per la figura da 1 a 9", "Figura: False True True"},
          {"elenca solo i file di giocate di Quintara (*.Gio)", "\"File giocate di Quintara (*.Gio)|*.Gio\""}}},
        {"trevanza.html",
         "trevanza",
         R"(open frmTrevanza
dump frmTrevanza.ListView1
click frmTrevanza.optRicercaEstrattiAmbiDecine(1)
dump frmTrevanza.ListView1
click frmTrevanza.optRicercaEstrattiAmbiDecine(2)
dump frmTrevanza.ListView1)",
         {{"si intitola \"N.\" per i numeri, \"Ambo\" per gli ambi e \"Decina\" per le decine",
           "N. Sortite A B C D E F G H I J K L M N O P Q R S T U V W X Y Ambo Sortite A"},
          {"\"Decina\" per le decine", "Y Decina Sortite A"}}},
        // The Nazionale of the demo folder draws from 07/05/2005: its 200th draw is on 29/08/2006, its
        // 201st on 31/08/2006. A period from 07/01/2006, when it drew throughout, is refused all the same.
        {"statistiche.html",
         "ritardicaselle",
         R"(open frmRitardiCaselle
set frmRitardiCaselle.chkRuota(0) 0
set frmRitardiCaselle.chkRuota(11) 1
set frmRitardiCaselle.DTPickerDa 07/01/2006
set frmRitardiCaselle.DTPickerA 11/03/2023
click frmRitardiCaselle.cmdCalcola
echo from 07/01/2006:
dump messages
set frmRitardiCaselle.DTPickerDa 29/08/2006
click frmRitardiCaselle.cmdCalcola
echo from the 200th draw:
dump messages
set frmRitardiCaselle.DTPickerDa 31/08/2006
click frmRitardiCaselle.cmdCalcola
echo from the 201st draw:
dump messages
dump frmRitardiCaselle.lblEstrazioni caption)",
         {{"la prima estrazione del periodo deve cadere almeno 200 estrazioni dell'archivio dopo la prima "
           "estrazione di ogni ruota scelta",
           "from the 200th draw: MsgBox \"La ruota NZ non dispone di estrazioni sufficienti. E' necessario rivedere "
           "la data di inizio. Ricerca impossibile!\""},
          {"cioè dalla duecentunesima estrazione della ruota in poi",
           "from the 201st draw: Totale estrazioni analizzate: 2588"},
          {"anche se la ruota è stata estratta per tutto il periodo: vale per la Nazionale, estratta dal maggio 2005",
           "from 07/01/2006: MsgBox \"La ruota NZ non dispone di estrazioni sufficienti."}}},
        {"strumenti.html",
         "progressioni",
         R"(open frmProgressioni
echo at opening:
dump frmProgressioni.cmdCalcola enabled
set frmProgressioni.cmbQuantita 1
set frmProgressioni.cmbDurata 10
type frmProgressioni.txtPuntata 1
advance 500
echo no sorte:
dump frmProgressioni.cmdCalcola enabled
set frmProgressioni.optSorte(1) 1
advance 500
echo Estratto:
dump frmProgressioni.cmdCalcola enabled
echo percentage:
dump frmProgressioni.Label6 caption
set frmProgressioni.txtPuntata 0
advance 500
echo stake 0:
dump frmProgressioni.cmdCalcola enabled
set frmProgressioni.txtPuntata 1
advance 500
click frmProgressioni.cmdCalcola
dump frmProgressioni.ListView1
modal frmSceltaDataProgressione: dump frmSceltaDataProgressione.Label14 caption; set frmSceltaDataProgressione.DTPicker1 17/01/2024; click frmSceltaDataProgressione.cmdOk
answer printer 1
click frmProgressioni.cmdStampa
dump printed
answer save {cartella}/progressione.txt
click frmProgressioni.cmdPrintToFile
dump file progressione.txt)",
         {{"Il pulsante di calcolo resta grigio finché non c'è una sorte scelta e i valori non sono validi",
           "at opening: False no sorte: False Estratto: True"},
          // An estratto of one number comes on one wheel with the odds 1 in 18: 1 - (17/18)^10 over 10 draws.
          {"la probabilità che la sorte esca almeno una volta nei colpi della durata scelta", "percentage: 43,53"},
          {"una puntata diversa da zero", "stake 0: False"},
          {"\"Giocata n.\" (il numero del colpo, senza data)", "Giocata n. Puntata Totale Vincita Utile 1 1,0 1,0 11,2"},
          {"Il pulsante di stampa chiede prima, nella finestrella \"Inserisci data\" (\"Inserire la data di inizio "
           "della progressione\"",
           "Inserire la data di inizio della progressione"},
          {"stampa la lista con la data di ogni colpo accanto al suo numero, sui giorni di estrazione",
           "\" 1 18/01/2024 1,0 1,0 11,2 10,2\""},
          {"quello del file la scrive come report di testo, senza date", "Gioc. N. Puntata Totale Vincita Utile 1 1,0"}}},
        // Of the demo folder's 6851 sestine from 04/01/1947, 2650 hold exactly one number from 11 to 20
        // and 3580 at least one.
        {"statistiche.html",
         "formazioniclassiche",
         R"(game SuperEnalotto
menu frmMain.mnuStatFormazioniClassicheSuperEnalotto
click frmFormazioniClassicheSuperEnalotto.cmdCalcola
echo Uno:
dump frmFormazioniClassicheSuperEnalotto.ListView1
set frmFormazioniClassicheSuperEnalotto.cboSorte Due
click frmFormazioniClassicheSuperEnalotto.cmdCalcola
echo Due:
dump frmFormazioniClassicheSuperEnalotto.ListView1)",
         {{"con \"Uno\" la Frequenza dice quante estrazioni hanno avuto esattamente un numero del gruppo, non almeno "
           "uno",
           "Uno: Formazione Ritardo Rit. storico Frequenza 1. 2. 3. 4. 5. 6. 7. 8. 9.10 5 15 2634 "
           "11.12.13.14.15.16.17.18.19.20 2 19 2650"},
          {"una sestina con due numeri del gruppo va sotto \"Due\"", "11.12.13.14.15.16.17.18.19.20 0 48 816"}}},
        {"statistiche.html",
         "ambi",
         R"(open frmAmbi
click frmAmbi.cmdCalcola(0)
dump frmAmbi.ListView(0)
game SuperEnalotto
menu frmMain.mnuStatCoppieSuperEnalotto
click frmAmbiSuperenalotto.cmdCalcola(0)
dump frmAmbiSuperenalotto.ListView(0))",
         {{"il ritardo in corso non vi entra, e quando supera tutti quelli chiusi la colonna Ritardo mostra più di R. "
           "max",
           "Ambo Ritardo R. max R. med ( Freq.) 19.90 338 221 37 186"},
          {"con lo stesso R. max, il più lungo dei ritardi chiusi da un'uscita",
           "Coppia Ritardo R. max R. med ( Freq.) 5.17 2260 566 241 19"}}},
        // Numbers 1 2 3 on Bari alone, single numbers, ten delays: the delay running is the first
        // of the ten summed, the nine closed before it follow from R2.
        {"statistiche.html",
         "ritardiconsecutivi",
         R"(open frmRitardiConsecutivi
set frmRitardiConsecutivi.chkRuota(1) 1
set frmRitardiConsecutivi.chkRuota(11) 0
click frmRitardiConsecutivi.lblTabella(0)
click frmRitardiConsecutivi.lblTabella(1)
click frmRitardiConsecutivi.lblTabella(2)
click frmRitardiConsecutivi.cmdCalcola
dump frmRitardiConsecutivi.ListView(0))",
         {{"\"Rit. att.\" (il ritardo in corso, il primo dei ritardi sommati) e R2, R3, … i ritardi chiusi prima",
           "Rit. glob. Rit. att. R2 R3 R4"},
          {"l'1 ha Rit. glob. 265: il Rit. att. 4 più i nove ritardi chiusi prima (261), e Media rit. 26,50",
           "1 BA 26,50 265 4 2 5 21 3 8 64 13 46 99"}}},
        {"statistiche.html",
         "ritposdet",
         R"(open frmRitPosDet
dump frmRitPosDet.Frame1 caption
dump frmRitPosDet.lblDescLivello(5) caption)",
         {{"\"Ritardo calcolato\" è il titolo del riquadro che racchiude i sei elenchi", "Ritardo calcolato Somma"}}},
        {"statistiche.html",
         "ritmulti3",
         R"(open frmRitMulti3
dump frmRitMulti3.Frame2 caption)",
         {{"\"Ritardo calcolato\" è il titolo del riquadro che racchiude gli elenchi", "Ritardo calcolato"}}},
        {"statistiche.html",
         "terzineambo",
         R"(open frmTerzineAmbo
set frmTerzineAmbo.chkRuota(0) 0
set frmTerzineAmbo.chkRuota(11) 0
set frmTerzineAmbo.chkRuota(1) 1
click frmTerzineAmbo.cmdCalcola
echo from 1939:
dump frmTerzineAmbo.ListView
set frmTerzineAmbo.DTPickerDa 01/01/2020
click frmTerzineAmbo.cmdCalcola
echo from 2020:
dump frmTerzineAmbo.ListView
set frmTerzineAmbo.chkRuota(2) 1
set frmTerzineAmbo.cboContemporanee "2 Ruote"
click frmTerzineAmbo.cmdCalcola
echo two wheels:
dump frmTerzineAmbo.ListView
set frmTerzineAmbo.cboAnalisi "Ritardo totale"
click frmTerzineAmbo.cmdCalcola
dump frmTerzineAmbo.ListView
set frmTerzineAmbo.cboAnalisi "Terzina meno freq."
click frmTerzineAmbo.cmdCalcola
echo least frequent:
dump frmTerzineAmbo.ListView)",
         {{"legge \"--\" quando il ritardo trovato è quello ancora in corso, più lungo di tutti quelli chiusi (Al "
           "dice allora \"In corso\"), con una ruota come con più",
           "from 2020: Terzina Ritardo max storico Ruote Dal Al Max attuale e terzina 2.45.61 1088 BA 02/01/2020 In "
           "corso --"},
          {"altrimenti dà il ritardo più alto ancora in corso nel gruppo di ruote, con la sua terzina",
           "from 1939: Terzina Ritardo max storico Ruote Dal Al Max attuale e terzina 7.11.16 2125 BA 24/05/2000 "
           "29/08/2015 1580: 49.64.87"},
          {"nel gruppo di ruote", "two wheels: Terzina Ritardo max storico Ruote Dal Al Max attuale e terzina "
                                  "19.35.48 821 BA - CA 28/04/2020 26/07/2025 771: 3.70.85"},
          {"Con \"Ritardo totale\" la colonna si intitola \"Max attuale, frequenza e terzina\"",
           "Max attuale, frequenza e terzina 41.70.85 1859-2 (1088-0 + 771-2) BA - CA 12/12/2026 1859-2 (1088-0 + "
           "771-2): 41.70.85"},
          {"con le due analisi della frequenza ogni riga vi legge \"--\", e così in Dal e Al", "least frequent: Terzina Frequenza minima Ruote Dal Al Max attuale e "
                                               "terzina 3.61.70 2 (0,18 %) BA - CA -- -- --"}}},
        // The 301st draw of the demo archive is on 07/10/1876, its 1501st on 07/10/1899, its 4124th
        // on 14/01/1950.
        {"statistiche.html",
         "spazideterminati",
         R"(open frmSpaziDeterminati
set frmSpaziDeterminati.DTPickerA 30/09/1876
click frmSpaziDeterminati.cmdCalcola
echo 300th:
dump messages
set frmSpaziDeterminati.DTPickerA 07/10/1876
click frmSpaziDeterminati.cmdCalcola
echo 301st:
dump messages
set frmSpaziDeterminati.chkPosDet 1
set frmSpaziDeterminati.chkPosizione(1) 1
set frmSpaziDeterminati.DTPickerA 30/09/1899
click frmSpaziDeterminati.cmdCalcola
echo one position 1500th:
dump messages
set frmSpaziDeterminati.DTPickerA 07/10/1899
click frmSpaziDeterminati.cmdCalcola
echo 1501st:
dump messages
set frmSpaziDeterminati.chkPosDet 0
set frmSpaziDeterminati.DTPickerA 07/01/1950
click frmSpaziDeterminati.cmdMaxStorici
echo maxima 4123rd:
dump messages
set frmSpaziDeterminati.DTPickerA 14/01/1950
click frmSpaziDeterminati.cmdMaxStorici
echo 4124th:
dump messages
dump frmSpaziDeterminati.fraStorici visible)",
         {{"con tutte le posizioni la data più bassa permessa è quella della 301ª estrazione dell'archivio "
           "(sull'archivio dimostrativo il 07/10/1876)",
           "300th: MsgBox \"Data non permessa - Scegliere una data superiore!\" \"16\" \"Errore\" -> 1 301st: one "
           "position 1500th: MsgBox \"Data non permessa"},
          {"1501 estrazioni con una posizione spuntata", "1500th: MsgBox \"Data non permessa - Scegliere una data "
                                                         "superiore!\" \"16\" \"Errore\" -> 1 1501st: maxima"},
          {"la data \"al\" deve essere almeno quella dell'estrazione seguente, la 4124ª (il 14/01/1950)",
           "maxima 4123rd: MsgBox \"Data non permessa - Scegliere una data superiore!\" \"16\" \"Errore\" -> 1 "
           "4124th: True"}}},
        {"metodi.html",
         "sincroni",
         R"(open frmRitardoSincrono
dump frmRitardoSincrono.chkRuota(1)
set frmRitardoSincrono.chkRuota(1) 0
set frmRitardoSincrono.chkRuota(3) 1
set frmRitardoSincrono.chkRuota(3) 0
dump frmRitardoSincrono.chkRuota(1)
dump frmRitardoSincrono.chkRuota(3))",
         {{"una resta sempre spuntata: spuntarne un'altra toglie la spunta alla prima, e la ruota spuntata non si "
           "toglie",
           "1 ignored: set frmRitardoSincrono.chkRuota(1) 0 ignored: set frmRitardoSincrono.chkRuota(3) 0 0 1"}}},
        {"razionale.html",
         "raz-direttricisestine",
         R"(open frmDirettriciSestine
type frmDirettriciSestine.DTPickerDa 01012000
dump frmDirettriciSestine.DTPickerDa
dump frmDirettriciSestine.DTPickerA
type frmDirettriciSestine.DTPickerA 31/06/2020
dump messages
dump frmDirettriciSestine.DTPickerA)",
         {{"01/01/2000 scritto nella casella \"Dal\" entra", "01/01/2000 12/12/2026"},
          {"31/06/2020 dà \"Data errata !\" e la casella tiene la data di prima",
           "MsgBox \"Data errata !\" \"48\" \"Quintara11\" -> 1 12/12/2026"}}},
        // Bari alone: the 9 is 161 draws late, 72 past the last band's heading.
        {"ambata.html",
         "fasce",
         R"(open frmAmbataFasce
set frmAmbataFasce.chkRuota(0) 0
set frmAmbataFasce.chkRuota(11) 0
set frmAmbataFasce.chkRuota(1) 1
click frmAmbataFasce.cmdCalcola
dump frmAmbataFasce.ListView(0))",
         {{"(\"72 - 89\", poi \"89 +\" con una sola ruota e tutte le posizioni)", "Fascia 72 - 89 Fascia 89 +"},
          {"l'ultima fascia raccoglie i ritardi oltre quel limite, da 90 in su, e il suo +72 è il ritardo meno 89",
           "9 161 +72"}}},
        {"previsioni.html",
         "tempiattesa",
         R"(open frmAmbataTempiAttesa
click frmAmbataTempiAttesa.cmdPrecedente
click frmAmbataTempiAttesa.cmdPrecedente
echo two back:
dump frmAmbataTempiAttesa.lblNumEstrazione
click frmAmbataTempiAttesa.cmdSuccessiva
echo one on:
dump frmAmbataTempiAttesa.lblNumEstrazione
click frmAmbataTempiAttesa.cmdPrecedente
click frmAmbataTempiAttesa.cmdUltima
echo last:
dump frmAmbataTempiAttesa.lblNumEstrazione)",
         {{"< e > la spostano di un'estrazione, >| la porta all'ultima",
           "two back: 10814 one on: 10815 last: 10816"}}},
        // The demo folder's period runs from record 3549 to record 10816.
        {"index.html",
         "periodo",
         R"(dump frmDati.txtNumEstrazioneInizio
dump frmDati.txtNumEstrazioneFine
dump frmDati.lblQuanteEstrazioni)",
         {{"compare quante estrazioni contiene il periodo, contando ogni record dell'archivio fra i due estremi",
           "3549 10816 (7268)"}}},
        // A picker of an analysis (the determined spaces' date) and the period's two.
        {"index.html",
         "date",
         R"(open frmSpaziDeterminati
type frmSpaziDeterminati.DTPickerA 31122020
echo eight figures:
dump frmSpaziDeterminati.DTPickerA
echo separators:
type frmSpaziDeterminati.DTPickerA 5/3/2020
dump frmSpaziDeterminati.DTPickerA
type frmSpaziDeterminati.DTPickerA 05.03.2019
dump frmSpaziDeterminati.DTPickerA
type frmSpaziDeterminati.DTPickerA 5-3-2018
dump frmSpaziDeterminati.DTPickerA
type frmSpaziDeterminati.DTPickerA 01/01/1800
echo before the archive:
dump frmSpaziDeterminati.DTPickerA
type frmSpaziDeterminati.DTPickerA 31/06/2020
echo no date:
dump messages
dump frmSpaziDeterminati.DTPickerA
type frmSpaziDeterminati.DTPickerA 0503
click frmSpaziDeterminati.cmdCalcola
echo half typed:
dump messages
dump frmSpaziDeterminati.DTPickerA
type frmDati.dtpDataFine 02/06/2026
type frmDati.dtpDataFine 31/12/2100
echo period end:
dump messages
dump frmDati.dtpDataFine
type frmDati.dtpDataInizio 01/01/1800
echo period start:
dump messages
dump frmDati.dtpDataInizio)",
         {{"otto cifre di seguito (31122020)", "eight figures: 31/12/2020"},
          {"oppure giorno, mese e anno separati da \"/\", \".\" o \"-\" (5/3/2020, 05.03.2020, 5-3-2020)",
           "separators: 05/03/2020 05/03/2019 05/03/2018"},
          {"è riportata a quel giorno (07/01/1871 per il Lotto dell'archivio dimostrativo)",
           "before the archive: 07/01/1871"},
          {"Una data che non esiste (31/06/2020) è rifiutata subito con \"Data errata !\" e la casella tiene la "
           "data di prima",
           "no date: MsgBox \"Data errata !\" \"48\" \"Quintara11\" -> 1 07/01/1871"},
          {"Una data scritta a metà (0503) è rifiutata quando si lascia la casella, con \"Inserire la data nel "
           "formato GG/MM/AAAA !\": la casella tiene la data di prima",
           "half typed: MsgBox \"Inserire la data nel formato GG/MM/AAAA !"},
          {"la casella tiene la data di prima", "\" \"48\" \"Quintara11\" -> 1 07/01/1871 period end"},
          {"e resta la casella attiva", "ignored: click frmSpaziDeterminati.cmdCalcola half typed:"},
          {"Nel periodo di ricerca una data fuori dall'archivio è rifiutata, e la casella tiene la data di prima",
           "period end: MsgBox \"La data non può essere superiore alla data ultima estrazione inserita (12/12/2026)\" "
           "\"48\" \"Quintara11\" -> 1 02/06/2026"},
          {"prima della prima estrazione con \"La data non può essere inferiore alla data inizio gestione archivi\"",
           "period start: MsgBox \"La data non può essere inferiore alla data inizio gestione archivi (07/01/1871)\" "
           "\"48\" \"Quintara11\" -> 1 07/01/1939"}}},
        {"statistiche.html",
         "ritardi",
         R"(open frmRitardi
dump frmRitardi.chkRuota(0) tooltip
dump frmRitardi.chkRuota(11) tooltip)",
         {{"Tutte per le dieci ruote da Bari a Venezia, senza la Nazionale", "Tutte le ruote (esclusa Nazionale)"},
          {"NZ per la Nazionale", "Ruota Nazionale"}}},
        {"index.html",
         "ruote",
         "open frmRitPosizione\nset frmRitPosizione.chkRuota(0) 0\nset frmRitPosizione.chkRuota(3) 1\n"
         "set frmRitPosizione.chkRuota(7) 1\nclose frmRitPosizione\necho first group:\n" +
             spunte({"frmRitardi", "frmFrequenze", "frmRitardiCaselle", "frmRitMulti", "frmRitPosDet", "frmRitPosAmbi",
                     "frmAmbi", "frmRitFreAmbetti", "frmGrafico"},
                    {0, 3, 7}) +
             "open frmTerzineAmbo\nset frmTerzineAmbo.chkRuota(0) 0\nset frmTerzineAmbo.chkRuota(3) 1\n"
             "set frmTerzineAmbo.chkRuota(11) 1\nclose frmTerzineAmbo\necho second group:\n" +
             spunte({"frmRitMulti3", "frmStatistica3per1", "frmNumeriRipetuti", "frmRicerca9_18_27"}, {3, 11}) +
             "echo the first group keeps its own:\n" + spunte({"frmRitardi"}, {3, 7, 11}),
         {{"le ruote spuntate in una si ritrovano spuntate nelle altre del suo gruppo quando si aprono",
           "first group: 0 1 1 0 1 1 0 1 1 0 1 1 0 1 1 0 1 1 0 1 1 0 1 1 0 1 1 second group:"},
          {"riunisce fra le altre Ricerca storica terzine per ambo multiruota, Ritardi multilivello 1-2-3, Tris per "
           "tre, Numeri/Coppie/Terzine ripetute e le ricerche 9-18-27",
           "second group: 1 1 1 1 1 1 1 1 the first group keeps its own: 1 1 0"}}},
        {"statistiche.html",
         "ritposambi",
         R"(open frmRitPosAmbi
echo start shown:
dump frmRitPosAmbi.DTPickerDa visible
dump frmRitPosAmbi.Label4 visible
echo end:
dump frmRitPosAmbi.Label7 caption
dump frmRitPosAmbi.DTPickerA visible)",
         {{"La finestra chiede solo la data finale (\"Ritardo di posizione degli ambi al\")",
           "start shown: False False end: Ritardo di posizione degli ambi al True"}}},
        {"ambetti.html",
         "ritardo",
         R"(open frmRitFreAmbetti
echo print, file, play:
dump frmRitFreAmbetti.cmdStampa visible
dump frmRitFreAmbetti.cmdPrintToFile visible
dump frmRitFreAmbetti.cmdGioca visible)",
         {{"la stampa (con molte righe: \"Sono previste … pagine. Confermi?\") e il file di testo riportano l'elenco",
           "print, file, play: True True False"}}},
        {"ambetti.html",
         "formazioniambetto",
         R"(open frmFormazioniAmbetto
dump frmFormazioniAmbetto.frameTipo caption
dump frmFormazioniAmbetto.cboFormazione tooltip
dump frmFormazioniAmbetto.frameRitardi caption
dump frmFormazioniAmbetto.cmdCalcola(0) caption
dump frmFormazioniAmbetto.cmdCalcola(1) caption
set frmFormazioniAmbetto.chkRuota(0) 0
set frmFormazioniAmbetto.chkRuota(1) 1
set frmFormazioniAmbetto.DTPickerDa 12/12/2026
set frmFormazioniAmbetto.DTPickerA 12/12/2026
click frmFormazioniAmbetto.cmdFormazione(1)
click frmFormazioniAmbetto.cmdNumero(0)
set frmFormazioniAmbetto.chkCapo 1
set frmFormazioniAmbetto.txtNumeroDefinito 7
set frmFormazioniAmbetto.cboNumeroRisultati "50 Risultati"
click frmFormazioniAmbetto.cmdCalcola(1)
echo Bari on 12/12/2026:
dump frmConsultaEstrazioni.txtEstratto(1)
dump frmConsultaEstrazioni.txtEstratto(2)
dump frmConsultaEstrazioni.txtEstratto(3)
dump frmConsultaEstrazioni.txtEstratto(4)
dump frmConsultaEstrazioni.txtEstratto(5)
dump frmFormazioniAmbetto.lblEstrazioniConsiderate
dump frmFormazioniAmbetto.ListView(0))",
         {{"Nel riquadro \"Tipo ricerca\" la casella \"Formazione per ambetto da ricercare\" sceglie la misura",
           "Tipo ricerca Formazione per ambetto da ricercare Risultati"},
          {"Nel riquadro \"Risultati\" il pulsante \"Ritardi\" cerca le formazioni assenti da più tempo, "
           "\"Frequenze\" quelle uscite più spesso",
           "Risultati Ritardi Frequenze"},
          // Bari drew 56 40 52 10 6: the 10 with the 6, neighbour of 5 and of 7.
          {"La Frequenza conta gli ambetti usciti, non le estrazioni: in una stessa estrazione una formazione "
           "può dare più ambetti, e ognuno conta",
           "1 Estrazioni analizzate"},
          {"La Frequenza conta gli ambetti usciti, non le estrazioni", " 5. 7.10 0 2"},
          {"nella terzina 6.7.10, il 10 uscito con il 6 non è un ambetto (il 6, vicino del 7, è nella terzina)",
           "Bari on 12/12/2026: 56 40 52 10 6"},
          {"nella terzina 6.7.10, il 10 uscito con il 6 non è un ambetto", " 6. 7.10 1 0"}}},
        {"statistiche.html",
         "formazioniambo",
         R"(open frmFormazioniAmbo
dump frmFormazioniAmbo.Frame1 caption
dump frmFormazioniAmbo.cboFormazione tooltip
dump frmFormazioniAmbo.frameRitardi caption
echo buttons:
dump frmFormazioniAmbo.cmdCalcola(0) caption
dump frmFormazioniAmbo.cmdCalcola(0) tooltip
dump frmFormazioniAmbo.cmdCalcola(1) tooltip
open frmFormazioniTerno
dump frmFormazioniTerno.Frame1 caption
dump frmFormazioniTerno.cboFormazione tooltip)",
         {{"Nel riquadro \"Tipo ricerca\" la casella \"Formazione per ambo da ricercare\" (o \"per terno\") sceglie "
           "la misura",
           "Tipo ricerca Formazione per ambo da ricercare Risultati"},
          {"Nel riquadro \"Tipo ricerca\"", "Tipo ricerca Formazione per terno da ricercare"},
          {"Sotto \"Risultati\" due pulsanti con un'immagine avviano la ricerca, il primo (\"Elabora la statistica "
           "sui ritardi con i parametri indicati\") quella dei ritardi, il secondo (\"Elabora la statistica sulle "
           "frequenze con i parametri indicati\") quella delle frequenze",
           "buttons: Elabora la statistica sui ritardi con i parametri indicati Elabora la statistica sulle "
           "frequenze con i parametri indicati"}}},
        {"ambata.html",
         "capogiocoabbinamenti",
         R"(open frmCapogiocoAbbinamenti
set frmCapogiocoAbbinamenti.optNumero 1
set frmCapogiocoAbbinamenti.txtNumero 7
click frmCapogiocoAbbinamenti.cmdCalcola
echo at the last draw:
dump frmCapogiocoAbbinamenti.ListView1
set frmCapogiocoAbbinamenti.optEstrazione 1
click frmCapogiocoAbbinamenti.cmdPrecedente
set frmCapogiocoAbbinamenti.optNumero 1
set frmCapogiocoAbbinamenti.txtNumero 7
click frmCapogiocoAbbinamenti.cmdCalcola
echo one draw before:
dump frmCapogiocoAbbinamenti.ListView1)",
         {{"in quante estrazioni della finestra \"dalla … alla\" presa intorno all'ultima estrazione del periodo",
           "one draw before: N. Sortite % di sortita Range attuale 6 7 17,50 % 1 presenza"},
          {"quando il periodo finisce con l'ultima estrazione dell'archivio quell'estrazione non c'è ancora e la "
           "colonna resta vuota in ogni riga",
           "at the last draw: N. Sortite % di sortita Range attuale 6 7 17,50 % 72 7 17,50 % 47 6 15,00 % 41"}}},
        {"statistiche.html",
         "frequenzegioco",
         R"(game SuperEnalotto
menu frmMain.mnuStatFrequenzeSuperEnalotto
echo period:
dump frmFrequenzeSuperEnalotto.Frame2 caption
dump frmFrequenzeSuperEnalotto.Label4 caption
dump frmFrequenzeSuperEnalotto.Label7(0) caption
click frmFrequenzeSuperEnalotto.cmdCalcola
echo under the grid:
dump frmFrequenzeSuperEnalotto.Label2 caption
dump frmFrequenzeSuperEnalotto.Label12 caption)",
         {{"nel periodo \"Dal\" … \"al\" del riquadro \"Opzioni\"", "period: Opzioni Dal al"},
          {"Sotto la griglia, sopra la legenda, si leggono le \"Estrazioni valide\" e la \"Sortita media\"",
           "under the grid: Estrazioni valide per la ricerca della Sestina:"},
          {"Sotto la griglia, sopra la legenda", "<------------ Numeri caldi"}}},
        {"sistemi.html",
         "giocate",
         R"(open frmGiocate
type frmGiocate.txtEstratto(1) 44
echo Lotto box:
dump frmGiocate.txtEstratto(1)
close frmGiocate
open frmGiocateSuper
set frmGiocateSuper.txtEstratto(1) 1
set frmGiocateSuper.txtEstratto(2) 2
set frmGiocateSuper.txtEstratto(3) 3
set frmGiocateSuper.txtEstratto(4) 4
set frmGiocateSuper.txtEstratto(5) 5
set frmGiocateSuper.txtEstratto(6) 95
click frmGiocateSuper.cmdAggiungi
echo five and a 95:
dump messages
set frmGiocateSuper.txtEstratto(7) 7
click frmGiocateSuper.cmdAggiungi
echo six and a 95:
dump messages)",
         {{"I numeri si scrivono nelle caselle in alto, uno per casella", "Lotto box: 44"},
          {"cinque numeri validi e un 95 nel \"Pannello A\" danno \"Inserire almeno sei numeri nel 1° pannello!\"",
           "five and a 95: MsgBox \"Inserire almeno sei numeri nel 1° pannello!\""},
          {"non \"Numero non permesso!\", che compare per un 95 accanto ad altri sei numeri validi",
           "six and a 95: MsgBox \"Numero non permesso!\""}}},
        {"statistiche.html",
         "terzineambo",
         R"(open frmTerzineAmbo
set frmTerzineAmbo.chkRuota(0) 0
set frmTerzineAmbo.chkRuota(1) 1
set frmTerzineAmbo.chkRuota(11) 1
set frmTerzineAmbo.DTPickerDa 01/01/1950
set frmTerzineAmbo.DTPickerA 31/12/1960
during-yield esc
click frmTerzineAmbo.cmdCalcola
dump messages
echo rows:
dump frmTerzineAmbo.ListView)",
         {{"con Bari e Nazionale dal 1950 al 1960 le righe di Bari restano e il messaggio nomina NZ",
           "MsgBox \"Nessuna estrazione valida nel periodo indicato per NZ !\""},
          {"le righe di Bari restano", "rows: Terzina Ritardo max storico Ruote Dal Al Max attuale e terzina 1. 5. 6 574 BA"},
          // Esc pressed during the run: Bari's rows are all there all the same, to its last triple.
          {"(Esc e la chiusura della finestra non la fermano)", "86.87.90 574 BA 07/01/1950 In corso --"}}},
        {"estrazioni.html",
         "aggiorna",
         R"(game SuperEnalotto
open frmAggiornamentiSuper
answer open {cartella}/Archivi/Estrazioni.ind
click frmAggiornamentiSuper.cmdApri
dump messages)",
         {{"un file del Lotto scelto per il SuperEnalotto, o il contrario, è detto tale: \"… è un file del Lotto, "
           "non del SuperEnalotto !\", con tra parentesi da che cosa lo si riconosce",
           "Estrazioni.ind è un file del Lotto, non del SuperEnalotto ! (lunghezza di 713856 byte, non multipla dei 20 "
           "byte di un record)"}}},
        {"ambetti.html",
         "formazioniambetto",
         R"(open frmFormazioniAmbetto
set frmFormazioniAmbetto.chkRuota(1) 1
during-yield esc
click frmFormazioniAmbetto.cmdCalcola(0)
echo after Esc:
dump frmFormazioniAmbetto.ListView(0))",
         {{"(Esc non la ferma)", "after Esc: Formazione Ritardo Frequenza"}, {"(Esc non la ferma)", "1. 7.81 332 201 1. 7.79 332 202"}}},
        {"statistiche.html",
         "accoppiamentiambate",
         R"(open frmAbbinamenti
set frmAbbinamenti.chkRuota(1) 1
during-yield esc
click frmAbbinamenti.cmdCalcola
echo after Esc:
dump frmAbbinamenti.lblCasi caption)",
         {{"\"Calcola\" esegue il conto tutto in una volta (Esc non lo ferma)",
           "after Esc: Sortite del 1 nel periodo considerato : 376"}}},
        {"statistiche.html",
         "freqposdet",
         R"(open frmFreqPosDet
set frmFreqPosDet.chkRuota(1) 1
during-yield esc
click frmFreqPosDet.cmdCalcola
echo after Esc:
dump frmFreqPosDet.ListView(5))",
         {{"\"Calcola\" esegue il conto tutto in una volta (Esc non lo ferma)", "after Esc: N. Freq. 63 454"}}},
        {"statistiche.html",
         "ciclichenumeri",
         R"(open frmAmbataCicli
during-yield esc
click frmAmbataCicli.cmdCalcola
echo after Esc:
dump frmAmbataCicli.ListView)",
         {{"il calcolo si fa tutto in una volta (Esc non lo ferma)", "after Esc: n. Ritardo att. Sortite tot. 1° C"}}},
        {"statistiche.html",
         "ritmulti",
         R"(open frmRitMulti
set frmRitMulti.chkRuota(1) 1
during-yield esc
click frmRitMulti.cmdCalcola
echo after Esc:
dump frmRitMulti.ListView(4))",
         {{"\"Calcola\" esegue il conto tutto in una volta (Esc non lo ferma)", "after Esc: N. Rit. 9 222"}}},
        // Esc during the run: the lists stay empty, to the line after them.
        {"ambata.html",
         "morvela",
         R"(open frmMorvela
set frmMorvela.chkRuota(1) 1
during-yield esc
click frmMorvela.cmdCalcola
echo after Esc:
dump frmMorvela.ListView1(0)
echo end of the list)",
         {{"Esc, o la chiusura della finestra, interrompe la ricerca, e una ricerca interrotta lascia le liste vuote",
           "after Esc: N. Abbinamenti Tot. Segnal. end of the list"}}},
        {"ambata.html",
         "morvela",
         R"(game SuperEnalotto
open frmMorvelaSuper
during-yield esc
click frmMorvelaSuper.cmdCalcola
echo after Esc:
dump frmMorvelaSuper.ListView1(0))",
         {{"La sua ricerca si fa tutta in una volta (Esc non la ferma)",
           "after Esc: N. Abbinamenti Tot. Segnal. 1 5 1 [0] 2 14-17-22-44-47-60-73-76 8 [2] XX"}}},
    };
    // As with the first table, a reference to the one static object whose rows the test parameters
    // point to. The two tables are separate vectors, so each has its own numbering from 0 in the
    // test names.
    return affermazioni;
}

// Takes the running program and its commands from GuidaSuDemo and the row from WithParamInterface.
// The parameter is a pointer and not a copy: the rows hold long texts, and an address costs
// nothing to hand about. It is valid for the whole run because both tables are static. The class
// adds nothing of its own, so that the tests without a parameter further down can use GuidaSuDemo
// as it is.
class EsempiGuida : public GuidaSuDemo, public ::testing::WithParamInterface<const Esempio*> {};

// The one body for the rows of both tables. It reads the help's section first, then runs the
// steps, and then looks for each value on both sides. Each side alone would prove little: the help
// could say something the window no longer shows, or the table could have drifted from the help
// while still agreeing with the window.
TEST_P(EsempiGuida, ComesOutOnTheDemoFolderAsWritten) {
    // The pointer comes from Voci and is the address of an element, so it is not null.
    const Esempio& e = *GetParam();
    // The page is read and cut again for each row. The map is a value of its own, and keeping it
    // in a variable lets the next two lines look in it without cutting the page twice.
    const auto sezioni = Sezioni(LeggiPagina(e.pagina));
    // Has to stop the test: the at() below throws for a section that is not there. The message
    // gives page and id as in a link, "index.html#cerca", which is enough to find the heading that
    // was renamed or dropped.
    ASSERT_TRUE(sezioni.count(e.sezione)) << e.pagina << "#" << e.sezione;
    // The section alone, not the page, so that a sentence moved under another heading is reported
    // even though the page still has it.
    const std::string guida = SenzaTag(sezioni.at(e.sezione));
    // "{cartella}" in a step stands for the program folder, as a user picks a file in it.
    std::string passi = e.passi;
    // The search starts from the beginning each time and ends when no mark is left, so the
    // folder's own path must not contain the mark. 10 is the length of "{cartella}", eight letters
    // and two braces; it has to change with the mark. The steps were copied just before because
    // the row is const and shared. The path differs from run to run, which is why the table cannot
    // write it out.
    for (auto p = passi.find("{cartella}"); p != std::string::npos; p = passi.find("{cartella}"))
        passi.replace(p, 10, dir.path().string());
    // All the steps go in one call and all the output comes back in one text, in the order of the
    // dump and echo lines. The values are searched for after the last step and not between steps,
    // so a state that a later step changes has to be dumped before that step.
    const std::string out = Esegui(passi);
    // The search minds the case: a message box titled "Errore", as in the row on the determined
    // spaces, does not count, while a lower-case "error" does, even inside a longer word. It is an
    // expectation and not an assertion, so the values below are still compared and the report
    // shows what the window did give.
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    // Flattened once for all the values. Lists print their rows on lines of their own; here the
    // end of one row is followed by the start of the next after a single blank, which lets a value
    // run across rows.
    const std::string finestra = Piana(out);
    // Both checks of each value are made even if an earlier one failed, so one run lists all the
    // figures that moved.
    for (const Valore& v : e.valori) {
        // Fails when the page was edited and the table was not. The message quotes the table's
        // wording before flattening; the text looked for is the flattened one, so a different line
        // break in the page is not a difference. A section without tags and entities is what is
        // searched, so the table writes "<" and quotation marks as a reader sees them.
        EXPECT_NE(guida.find(Piana(v.guida)), std::string::npos) << "the help no longer says: " << v.guida;
        // Found anywhere is enough: the check says that the text occurs, not that it occurs once.
        // A short value such as "69" would match almost any table of numbers, which is why the
        // rows add a neighbouring cell, a title or an echoed word, as in "24 69 B". The whole
        // output goes into the message, since the figure that is there now can be read from it.
        EXPECT_NE(finestra.find(Piana(v.finestra)), std::string::npos)
            << "the window does not show: " << v.finestra << "\n"
            << out;
    }
}

// Turns a table into the list of parameters. The vector given must outlive all the tests, because
// addresses into it are kept: a temporary would leave the pointers to nothing. Both calls pass a
// static table.
std::vector<const Esempio*> Voci(const std::vector<Esempio>& tavola) {
    // Filled in table order, which becomes the index of the parameter and so the number at the end
    // of each test's name.
    std::vector<const Esempio*> voci;
    // e has to be a reference. With a copy, the address would be that of the loop's variable, the
    // same on each turn and gone afterwards.
    for (const Esempio& e : tavola) voci.push_back(&e);
    // The list of pointers itself may be a temporary in the calls below: what has to last is the
    // rows they point to.
    return voci;
}

// Names a test after its page and section in place of a bare number, so that the failing list
// tells where to look and a filter can pick the tests of one page. The framework wants names that
// are unique in the suite and made of letters, digits and underscores; the last two steps see to
// both.
std::string NomeVoce(const ::testing::TestParamInfo<const Esempio*>& info) {
    const Esempio& e = *info.param;
    // The page without its extension, the section and the index: the row at index 4 for
    // "aurelan.html" and "aurelan-stop" starts as "aurelan_aurelan-stop_4". The index is needed
    // because several rows of the second table share a page and a section, as those for
    // "statistiche.html" and "ambi" would if another were added, and two equal names are refused.
    std::string nome = e.pagina.substr(0, e.pagina.find('.')) + "_" + e.sezione + "_" + std::to_string(info.index);
    // Walks by reference, to change the name in place. The character that matters is the hyphen of
    // ids such as "aurelan-stop". The cast below is required by isalnum, whose argument must be
    // the value of an unsigned char: a negative char would be outside what the function accepts.
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // For the row above this gives "aurelan_aurelan_stop_4". Replacing characters could make two
    // different sections alike, but the index at the end still keeps the names apart.
    return nome;
}

// The first argument comes in front of the suite's name, so these tests run as
// "Esempi/EsempiGuida.ComesOutOnTheDemoFolderAsWritten/ciclometria_venticinque_0". Filtering on
// "Esempi/" picks the worked examples alone.
INSTANTIATE_TEST_SUITE_P(Esempi, EsempiGuida, ::testing::ValuesIn(Voci(Esempi())), NomeVoce);
// The same suite and body over the second table. The prefix has to differ from the one above: the
// numbers start again from 0, and without it the names of the two sets could meet.
INSTANTIATE_TEST_SUITE_P(Affermazioni, EsempiGuida, ::testing::ValuesIn(Voci(Affermazioni())), NomeVoce);

// What the help says Esc does while a window calculates, each statement run as a user
// checks it: the window set up, Esc pressed during its run, then the same run again without
// Esc. A run that Esc stops shows something else than the whole run (an empty or shorter
// list, the totals or the result of the run before, a word of its own); one that Esc does not
// stop shows the whole run all the same. The sections whose rows above already press Esc
// during the run (Morvela, Ritardi multilivello and the others that count in one go) are not
// repeated here. All rows run in one program on the demo folder, in turn: each compares its
// two runs in the same state, so what an earlier row left set changes nothing of its check.
struct EscInCorsa {
    // As in the other tables, but pagina may also be "Help.ini", and then sezione is the number
    // between square brackets of a topic in that file. TestoSezione tells the two cases apart.
    std::string pagina, sezione;
    // More than one where the section says two things of a stop, for example that Esc does not
    // stop the search and that the button does. Each sentence is searched for on its own in the
    // section, so they need not stand side by side there.
    std::vector<std::string> frasi;        // what the section says of Esc
    // Run once, with its output kept. It may hold a whole run of its own, when the row has to show
    // what an interrupted run leaves behind, or a run stopped with the button; what those print is
    // compared with mostrati.
    std::string passi;                     // the window opened and set up
    // Run twice on the same open window, so running it again must give the same result. That is
    // why the rows that read lstDisplay click cmdCancellaElenco first: both runs then write into
    // an empty list, and a difference comes from Esc and not from rows added after the earlier
    // ones.
    std::string avvio;                     // the line that starts the run
    // Run after both runs, in the same order, to make the two texts that are compared. They have
    // to show something that depends on how far the run got. A list is enough in most rows; some
    // ask for the window's controls instead, and some add an echo at the end so that an empty list
    // can be recognised by the two words that meet.
    std::vector<std::string> righe;        // what shows the result: scenario lines (dump, echo)
    // Chooses which way the two runs are compared: true asks for different outputs, false for
    // equal ones. It has no effect in a row whose confronto is false, because it is read inside
    // that comparison.
    bool ferma;                            // Esc stops the run
    // Texts looked for in the output of the set-up and of the run with Esc, taken together. A
    // difference between two runs says that Esc did something; these say what, such as "(ricerca
    // interrotta)" or an empty list. The default lets most rows end at ferma.
    std::vector<std::string> mostrati = {}; // what the window shows after Esc (or a stop in the set-up)
    // When false, the run without Esc is left out and the row rests on its sentences and on
    // mostrati, which it must therefore fill in. One row does so, the one that builds the stored
    // tables and looks for "AGGIORNAMENTO TABELLA INTERROTTO AL". As the last field it can be
    // given only by a row that also gives mostrati.
    bool confronto = true;                 // run again without Esc (false: the whole run is too long)
};

// A section's text as a reader meets it: a page's section, or a topic of the Aurelan methods'
// help text (its "[32]" heading to the next), which their help window shows.
std::string TestoSezione(const std::string& pagina, const std::string& sezione) {
    // The name decides which reader is used: the methods' texts are in a plain file with bracketed
    // headings, kept with their own sources and not in the Help folder, and have no tags to drop.
    // Both ways give flattened text, so the caller searches them alike, and both give an empty
    // string for a section that is not there.
    if (pagina == "Help.ini") {
        // Read from the source tree like the html pages, so the text checked is the one in the
        // sources.
        const std::string testo =
            testsupport::ReadFile(fs::path(QUINTARA_SOURCE_DIR) / "src/forecast/isotopy/Help.ini");
        // The line end in front makes sure that a heading is meant and not a number in brackets
        // within a sentence. A heading therefore needs a line before it to be found. The closing
        // bracket is part of the search too, so "[3]" is not taken for the beginning of "[32]".
        const auto inizio = testo.find("\n[" + sezione + "]");
        // Tested before any arithmetic, because adding 1 to npos gives 0 and the text would start
        // from the top of the file. The empty string is reported by the caller, which knows the
        // row.
        if (inizio == std::string::npos) return "";
        // inizio is the line end before the heading, so the text starts one further, at the
        // bracket, and runs up to the line end before the next heading: the length is that
        // position less inizio less 1. With "\n[32]ab\n[33]" inizio is 0, the next heading is
        // found at 7 and the six characters "[32]ab" are taken. For the last topic the search
        // gives npos; the length is then far larger than the rest, and substr stops at the end of
        // the file.
        return Piana(testo.substr(inizio + 1, testo.find("\n[", inizio + 1) - inizio - 1));
    }
    // Sezioni again, whole page at a time; here the map is needed twice, to ask whether the id is
    // there and to read it.
    const auto sezioni = Sezioni(LeggiPagina(pagina));
    // count comes before at, which would throw. A missing section and a section without text both
    // come out empty, and the caller treats the two alike.
    return sezioni.count(sezione) ? SenzaTag(sezioni.at(sezione)) : "";
}

// The table of the test on Esc. It is walked by one test in a single program, unlike the two
// above, whose rows each become a test; so the order of the rows is also the order in which the
// windows are opened and the settings changed.
const std::vector<EscInCorsa>& EscNellaGuida() {
    // Two short names for the column that says whether Esc stops the run, F for a run that stops
    // and N for one that goes on. In rows of this length they show the answer better than two bare
    // words in the midst of the texts.
    const bool F = true, N = false;
    // A window opened and set up by the lines given.
    const auto apri = [](const std::string& w, const std::vector<std::string>& righe = {}) {
        // apri("frmX", {"set frmX.chkRuota(1) 1"}) gives "open frmX" and the set line, each with
        // its line end. As the text always finishes with one, calls can be joined with each other,
        // put after a "game" or "menu" line, or followed by the lines of the run.
        std::string s = "open " + w + "\n";
        // The lines go in as they are, with the window's name written out in each, so a row may
        // also act on another window: the report of the sommativi is opened and set from the
        // window before it. The list is empty by default, and then the opening alone is returned.
        for (const std::string& r : righe) s += r + "\n";
        // The window stays open at the end: the runs that follow need it, and the test closes it
        // when the row is done.
        return s;
    };
    // Has to come first in a row's set-up, before the opening, for two reasons: the windows that
    // follow belong to that game, and the test recognises such a row by its first five characters,
    // "game ", when it puts the program back to the Lotto afterwards.
    const std::string super = "game SuperEnalotto\n";
    // The set-up of the Strivon row cuts the shared search before its last "click", so that the
    // line which starts the run is left to the next field; kept in both, the run would already be
    // done before Esc is tried. The last row moves the start of the program's own period to 2020,
    // and as it stands at the end no other row is run after that change. A row added here should
    // leave no other lasting setting behind, or should stand after those that need the old one.
    static const std::vector<EscInCorsa> righe = {
        // --- ambata.html ------------------------------------------------------------------
        {"ambata.html",
         "ritardi",
         {"Esc non ferma il calcolo: lo ferma il pulsante della finestra \"Elaborazione in corso...\""},
         apri("frmAmbataRitardi", {"set frmAmbataRitardi.chkRuota(1) 1"}),
         "click frmAmbataRitardi.cmdCancellaElenco\nclick frmAmbataRitardi.cmdCalcola",
         {"dump frmAmbataRitardi.lstDisplay"},
         N},
        {"ambata.html",
         "frequenzeambata",
         {"Esc interrompe il calcolo."},
         apri("frmAmbataFrequenze", {"set frmAmbataFrequenze.chkRuota(1) 1"}),
         "click frmAmbataFrequenze.cmdCancellaElenco\nclick frmAmbataFrequenze.cmdCalcola",
         {"dump frmAmbataFrequenze.lstDisplay"},
         F},
        {"ambata.html",
         "formazionispia",
         {"Esc non ferma il calcolo: lo ferma il pulsante della finestra \"Elaborazione in corso...\""},
         apri("frmAmbataFormazioni", {"set frmAmbataFormazioni.chkRuota(1) 1"}),
         "click frmAmbataFormazioni.cmdCancellaElenco\nclick frmAmbataFormazioni.cmdCalcola",
         {"dump frmAmbataFormazioni.lstDisplay"},
         N},
        {"ambata.html",
         "fasce",
         {"Esc interrompe il calcolo."},
         apri("frmAmbataFasce", {"set frmAmbataFasce.chkRuota(1) 1"}),
         "click frmAmbataFasce.cmdCalcola",
         {"dump frmAmbataFasce.ListView(0)"},
         F},
        {"ambata.html",
         "frequenzecicliche",
         {"Esc interrompe il calcolo e l'elenco resta incompleto (\"ELABORAZIONE INTERROTTA\")"},
         apri("frmAmbataSortiECicli"),
         "click frmAmbataSortiECicli.cmdCalcola",
         {"dump frmAmbataSortiECicli.ListView", "dump frmAmbataSortiECicli.ProgressBar1"},
         F,
         {"ELABORAZIONE INTERROTTA"}},
        {"ambata.html",
         "capogiocoabbinamenti",
         {"Esc interrompe la ricerca."},
         apri("frmCapogiocoAbbinamenti", {"set frmCapogiocoAbbinamenti.chkRuota(1) 1"}),
         "click frmCapogiocoAbbinamenti.cmdCalcola",
         {"dump frmCapogiocoAbbinamenti.ListView1"},
         F},
        // --- ambetti.html -----------------------------------------------------------------
        {"ambetti.html",
         "ritardo",
         {"\"Calcola\" esegue la ricerca (Esc la interrompe)"},
         apri("frmRitFreAmbetti", {"set frmRitFreAmbetti.chkRuota(1) 1"}),
         "click frmRitFreAmbetti.cmdCalcola(0)",
         {"dump frmRitFreAmbetti.ListView(0)"},
         F},
        {"ambetti.html",
         "ricerca",
         {"Esc la interrompe"},
         "menu frmMain.mnuAmbettiRicerca\n" +
             apri("frmRicercaNumeriAmpia",
                  {"click frmRicercaNumeriAmpia.lblTabella(4)", "click frmRicercaNumeriAmpia.lblTabella(5)",
                   "set frmRicercaNumeriAmpia.cboSorte Ambetti"}),
         "click frmRicercaNumeriAmpia.cmdCalcola(0)",
         {"dump frmRicercaNumeriAmpia.ListView1"},
         F},
        // --- aurelan.html -----------------------------------------------------------------
        {"aurelan.html",
         "aurelan",
         {"Isotopia ambo in distanza interna si ferma con Esc"},
         apri("frmIsotopiaInDistanza2", {"click frmIsotopiaInDistanza2.cmdRileva"}),
         "click frmIsotopiaInDistanza2.cmdCalcola",
         {"dump frmIsotopiaInDistanza2.ListView1"},
         F},
        {"aurelan.html",
         "aurelan-stop",
         {"Esc non serve qui: questi due calcoli si fermano solo con il pulsante"},
         apri("frmTerminator2"),
         "click frmTerminator2.cmdCalcola",
         {"dump frmTerminator2.ListView1"},
         N},
        {"aurelan.html",
         "aurelan-stop",
         {"Esc non serve qui: questi due calcoli si fermano solo con il pulsante"},
         apri("frmSciaNumerica"),
         "click frmSciaNumerica.cmdCalcola",
         {"dump controls frmSciaNumerica"},
         N},
        // The methods' own help texts, shown by their help buttons.
        {"Help.ini",
         "32",
         {"Esc interrompe il calcolo"},
         apri("frmIsotopiaInDistanza2", {"click frmIsotopiaInDistanza2.cmdRileva"}),
         "click frmIsotopiaInDistanza2.cmdCalcola",
         {"dump frmIsotopiaInDistanza2.ListView1"},
         F},
        {"Help.ini",
         "34",
         {"Il calcolo è breve: Esc non ha nulla da fermare."},
         apri("frmMarkers", {"set frmMarkers.chkRuota(1) 1"}),
         "click frmMarkers.cmdCalcola",
         {"dump frmMarkers.ListView(1)"},
         N},
        // --- ciclometria.html: the reports ----------------------------------------------
        {"ciclometria.html",
         "distanze",
         {"nel report non ferma il calcolo"},
         apri("frmReportDistanzeMetriche", {"set frmReportDistanzeMetriche.DTPickerDa 01/01/2026"}),
         "click frmReportDistanzeMetriche.cmdCalcola",
         {"dump frmReportDistanzeMetriche.lstReport"},
         N},
        {"ciclometria.html",
         "distanzescelte",
         {"nel report non ferma il calcolo"},
         apri("frmReportDistanzeScelte", {"set frmReportDistanzeScelte.DTPickerDa 01/01/2026"}),
         "click frmReportDistanzeScelte.cmdCalcola",
         {"dump frmReportDistanzeScelte.lstReport"},
         N},
        {"ciclometria.html",
         "doppiadistanza45",
         {"nel report non ferma il calcolo"},
         apri("frmReportDD45", {"set frmReportDD45.DTPickerDa 01/01/2026"}),
         "click frmReportDD45.cmdCalcola",
         {"dump frmReportDD45.lstReport"},
         N},
        {"ciclometria.html",
         "reportlibere",
         {"Esc non ferma il calcolo: lo ferma il pulsante della finestra \"Elaborazione in corso...\""},
         apri("frmReportRicercaLiberaSingola", {"set frmReportRicercaLiberaSingola.txtNumeroDaCercare(1) 12",
                                                "set frmReportRicercaLiberaSingola.txtNumeroDaGiocare(1) 42",
                                                "set frmReportRicercaLiberaSingola.DTPickerDa 01/01/2026"}),
         "click frmReportRicercaLiberaSingola.cmdCalcola",
         {"dump frmReportRicercaLiberaSingola.lstReport"},
         N},
        {"ciclometria.html",
         "reportsommativi",
         {"Esc non ferma il calcolo: lo ferma il pulsante della finestra \"Elaborazione in corso...\""},
         apri("frmMetodoSommativo",
              {"click frmMetodoSommativo.lblEstratto(1)", "click frmMetodoSommativo.lblEstratto(6)",
               "click frmMetodoSommativo.cmdReport", "set frmReportMetodoSommativo.DTPickerDa 01/01/2026"}),
         "click frmReportMetodoSommativo.cmdCalcola",
         {"dump frmReportMetodoSommativo.lstReport"},
         N},
        // --- estrazioni.html --------------------------------------------------------------
        {"estrazioni.html",
         "deccadfig",
         {"Esc lo ferma: un report fermato lascia la lista vuota"},
         apri("frmReportDecCadFig", {"set frmReportDecCadFig.DTPickerDa 01/01/2026"}),
         "click frmReportDecCadFig.cmdCalcola",
         {"dump frmReportDecCadFig.lstReport", "echo end of the list"},
         F,
         {"Report end of the list"}},
        // A search of 10 first, then of 10 and 20 stopped: the totals stay those of the 10.
        {"estrazioni.html",
         "laterale",
         {"Esc la ferma: una ricerca fermata non elenca nulla e lascia i totali della precedente"},
         apri("frmRicercaNumeriLaterali",
              {"set frmRicercaNumeriLaterali.txtNumero(1) 10", "click frmRicercaNumeriLaterali.cmdCalcola",
               "echo totals of the 10:", "dump frmRicercaNumeriLaterali.lblestratti(0)",
               "set frmRicercaNumeriLaterali.txtNumero(2) 20"}),
         "click frmRicercaNumeriLaterali.cmdCalcola",
         {"dump frmRicercaNumeriLaterali.ListView1", "echo totals:", "dump frmRicercaNumeriLaterali.lblestratti(0)"},
         F,
         {"totals of the 10: 266", "Data 1° 2° 3° 4° 5° Rit. Ruota Prog. totals: 266"}},
        {"estrazioni.html",
         "conversioni",
         {"Esc la ferma"},
         apri("frmConversioni"),
         "click frmConversioni.cmdControlla",
         {"echo written:", "dump frmConversioni.lblEstrazioni", "dump frmConversioni.lblUltima", "echo end"},
         F,
         {"written: end"}},
        // --- fernovask.html ---------------------------------------------------------------
        {"fernovask.html",
         "fernovask",
         {"(\"(ricerca interrotta)\" se si è premuto Esc"},
         apri("frmFernoVask", {"set frmFernoVask.chkRuota(1) 1"}),
         "click frmFernoVask.cmdCalcola",
         {"dump frmFernoVask.lblInfo", "dump frmFernoVask.ListView1"},
         F,
         {"(ricerca interrotta)"}},
        // --- index.html: a stop window without Esc --------------------------------------
        {"index.html",
         "interrompere",
         {"per fermare si usa il pulsante (o Esc, dove la sezione della finestra dice che la ferma)"},
         apri("frmWizard"),
         "click frmWizard.cmdElabora",
         {"dump frmWizard.ListView1"},
         N},
        // --- kerrow.html, kestrel.html ----------------------------------------------------
        {"kerrow.html",
         "kerrow",
         {"Esc la interrompe (\"ELABORAZIONE INTERROTTA!\")"},
         apri("frmMetodoBrenvoli"),
         "click frmMetodoBrenvoli.cmdCalcola",
         {"dump frmMetodoBrenvoli.ListView", "dump frmMetodoBrenvoli.ProgressBar1"},
         F,
         {"ELABORAZIONE INTERROTTA!"}},
        // A run for 14/11/2026 first: the one for 12/12/2026 stopped leaves its numbers.
        {"kestrel.html",
         "kestrel",
         {"Esc interrompe il calcolo, che allora non scrive nulla e lascia com'era il risultato precedente"},
         apri("frmKestrel", {"set frmKestrel.DTPPrevisione 14/11/2026", "leave frmKestrel.DTPPrevisione",
                             "click frmKestrel.cmdCalcola", "echo before:", "dump frmKestrel.lblGiocata",
                             "set frmKestrel.DTPPrevisione 12/12/2026", "leave frmKestrel.DTPPrevisione"}),
         "click frmKestrel.cmdCalcola",
         {"echo after:", "dump frmKestrel.lblGiocata"},
         F,
         {"before: 72 - 23 - 25 - 49 - 76 - 30 - 50 - 89 - 68 - 73 after: 72 - 23 - 25 - 49 - 76 - 30 - 50 - 89 - 68 - "
          "73"}},
        // --- metodi.html ------------------------------------------------------------------
        {"metodi.html",
         "sincroni",
         {"Esc interrompe un calcolo in corso."},
         apri("frmRitardoSincrono", {"set frmRitardoSincrono.chkRuota(1) 1"}),
         "click frmRitardoSincrono.cmdRileva",
         {"dump frmRitardoSincrono.ListView(0)"},
         F},
        {"metodi.html",
         "sincroni",
         {"Esc interrompe un calcolo in corso."},
         super + apri("frmRitardoSincronoSuperEnalotto"),
         "click frmRitardoSincronoSuperEnalotto.cmdRileva",
         {"dump frmRitardoSincronoSuperEnalotto.ListView(0)"},
         F},
        // --- previsioni.html --------------------------------------------------------------
        {"previsioni.html",
         "frp",
         {"Esc interrompe il calcolo."},
         apri("frmVantesi3",
              {"set frmVantesi3.txtNumero(1) 3", "set frmVantesi3.txtNumero(2) 5", "set frmVantesi3.txtNumero(3) 6"}),
         "click frmVantesi3.cmdCalcola",
         {"dump frmVantesi3.ListView"},
         F},
        {"previsioni.html",
         "ambate",
         {"Esc interrompe il calcolo."},
         apri("frmPrevisioneAmbate", {"set frmPrevisioneAmbate.chkRuota(1) 1"}),
         "click frmPrevisioneAmbate.cmdCalcola",
         {"dump frmPrevisioneAmbate.ListView(0)"},
         F},
        {"previsioni.html",
         "formazioni",
         {"Esc non ferma il calcolo: lo ferma il pulsante della finestra \"Elaborazione in corso...\""},
         apri("frmPrevisioneAmbi"),
         "click frmPrevisioneAmbi.cmdCalcola",
         {"dump frmPrevisioneAmbi.ListView1"},
         N},
        {"previsioni.html",
         "maggiore",
         {"Esc non ferma il calcolo: lo ferma il pulsante della finestra \"Elaborazione in corso...\""},
         apri("frmWizard"),
         "click frmWizard.cmdElabora",
         {"dump frmWizard.ListView1"},
         N},
        {"previsioni.html",
         "precursori",
         {"Esc interrompe il calcolo."},
         apri("frmPrecursori", {"set frmPrecursori.chkRuota(1) 1"}),
         "click frmPrecursori.cmdCalcola",
         {"dump frmPrecursori.ListView(0)"},
         F},
        {"previsioni.html",
         "precursoriext",
         {"Esc non ferma la ricerca: la ferma il pulsante della finestra che mostra \"Analisi estrazioni...\""},
         apri("frmPrecursoriExt", {"set frmPrecursoriExt.chkRuota(1) 1"}),
         "click frmPrecursoriExt.cmdCalcola",
         {"dump frmPrecursoriExt.ListView(0)"},
         N},
        {"previsioni.html",
         "rifre",
         {"Esc interrompe il calcolo."},
         apri("frmMetodoRiFre"),
         "click frmMetodoRiFre.cmdCalcola",
         {"dump frmMetodoRiFre.ListView(0)"},
         F},
        // Building the stored tables over the whole archive takes seconds: Esc's run alone.
        {"previsioni.html",
         "ammortizzatori",
         {"Esc interrompe l'aggiornamento (\"AGGIORNAMENTO TABELLA INTERROTTO AL …\")"},
         apri("frmAmmortizzatoriRitardo"),
         "click frmAmmortizzatoriRitardo.cmdCalcola",
         {"dump frmAmmortizzatoriRitardo.ProgressBar1", "dump frmAmmortizzatoriRitardo.ListView1",
          "echo end of the list"},
         F,
         {"AGGIORNAMENTO TABELLA INTERROTTO AL", "Scala B end of the list"},
         false},
        {"previsioni.html",
         "trispertre",
         {"Esc non ferma il calcolo: lo ferma il pulsante della finestra \"Elaborazione in corso...\""},
         apri("frmStatistica3per1"),
         "click frmStatistica3per1.cmdCalcola",
         {"dump frmStatistica3per1.ListViewAmbate"},
         N},
        {"previsioni.html",
         "tempiattesa",
         {"Esc interrompe il calcolo."},
         apri("frmAmbataTempiAttesa", {"set frmAmbataTempiAttesa.chkRuota(1) 1"}),
         "click frmAmbataTempiAttesa.cmdCalcola",
         {"dump frmAmbataTempiAttesa.ListView(0)"},
         F},
        {"previsioni.html",
         "simpatici",
         {"Esc interrompe la ricerca."},
         apri("frmNumeriSimpatici", {"click frmNumeriSimpatici.lblTabella(7)", "set frmNumeriSimpatici.chkRuota(0) 0",
                                     "set frmNumeriSimpatici.chkRuota(1) 1"}),
         "click frmNumeriSimpatici.cmdCalcola",
         {"dump frmNumeriSimpatici.ListView1"},
         F},
        {"previsioni.html",
         "spia",
         {"Esc interrompe la ricerca."},
         apri("frmSpia", {"set frmSpia.txtSpia 5", "set frmSpia.txtSpiato 7"}),
         "click frmSpia.cmdCalcola",
         {"dump frmSpia.ListView1"},
         F},
        {"previsioni.html",
         "sommespia",
         {"Esc interrompe la ricerca."},
         apri("frmSommeSpia", {"set frmSommeSpia.txtSommaTot(1) 45", "leave frmSommeSpia.txtSommaTot(1)"}),
         "click frmSommeSpia.cmdCalcola",
         {"dump frmSommeSpia.ListView1"},
         F},
        // --- quarnel.html -----------------------------------------------------------------
        {"quarnel.html",
         "quarnel-ambi",
         {"\"Calcola\" esegue il calcolo (Esc lo interrompe)"},
         apri("frmPrevisioneAmbiQuarnel"),
         "click frmPrevisioneAmbiQuarnel.cmdCalcola",
         {"dump frmPrevisioneAmbiQuarnel.ListView1"},
         F},
        // --- razionale.html ---------------------------------------------------------------
        {"razionale.html",
         "tabelle",
         {"Esc o la chiusura della finestra fermano il calcolo"},
         apri("frmGeneraTabella"),
         "click frmGeneraTabella.cmdCalcola",
         {"dump frmGeneraTabella.ListView2"},
         F},
        {"razionale.html",
         "raz-tabelle15",
         {"Calcola (Esc lo ferma)"},
         apri("frmGeneraTabella15"),
         "click frmGeneraTabella15.cmdCalcola",
         {"dump frmGeneraTabella15.ListView2"},
         F},
        {"razionale.html",
         "raz-tabellesestine",
         {"Calcola (Esc lo ferma)"},
         apri("frmGeneraTabellaSestine"),
         "click frmGeneraTabellaSestine.cmdCalcola",
         {"dump frmGeneraTabellaSestine.ListView2"},
         F},
        {"razionale.html",
         "raz-tabellesedi",
         {"Calcola (Esc lo ferma)"},
         apri("frmGeneraTabellaSedi", {"click frmGeneraTabellaSedi.cmdSede(0)"}),
         "click frmGeneraTabellaSedi.cmdCalcola",
         {"dump frmGeneraTabellaSedi.ListView2"},
         F},
        {"razionale.html",
         "ricerca91827",
         {"Esc non lo ferma."},
         apri("frmRicerca9_18_27"),
         "click frmRicerca9_18_27.cmdCalcola",
         {"dump frmRicerca9_18_27.ListView1"},
         N},
        {"razionale.html",
         "percentuali",
         {"Calcola si ferma con Esc"},
         apri("frmRiepilogoPR"),
         "click frmRiepilogoPR.cmdCalcola",
         {"dump frmRiepilogoPR.ListView1"},
         F},
        // A year of draws, past the 64 after which the stop window comes up.
        {"razionale.html",
         "gruppi",
         {"Calcola non si ferma con Esc: su un periodo lungo apre la finestrella \"Elaborazione in corso...\", il cui "
          "pulsante lo "
          "ferma lasciando le righe già scritte"},
         apri("frmGruppiFormazione",
              {"set frmGruppiFormazione.txtDataInizio 01/01/2026", "leave frmGruppiFormazione.txtDataInizio",
               // The stop window comes up at the run's second yield.
               "during-yield during-yield click frmStoppaElaborazioni.cmdStop", "click frmGruppiFormazione.cmdCalcola",
               "echo stopped:", "dump frmGruppiFormazione.ListView2", "echo end"}),
         "click frmGruppiFormazione.cmdCalcola",
         {"dump frmGruppiFormazione.ListView2"},
         N,
         {"stopped: Data Decina 0",
          "22/10/26 1......... 1..4...... ..3....... ..3..6.... .........0 .......8.. .........0 "
          ".....6.... 1......... 43 87 59 32 36 end"}},
        // --- sistemi.html, trevanza.html ------------------------------------------------
        {"sistemi.html",
         "sistemi",
         {"(il tasto Esc qui non lo ferma)"},
         apri("frmSistemi",
              {"click frmSistemi.lblTabella(0)", "click frmSistemi.lblTabella(9)", "click frmSistemi.lblTabella(44)",
               "click frmSistemi.lblTabella(80)", "click frmSistemi.lblTabella(89)", "click frmSistemi.lblTabella(50)",
               "set frmSistemi.cboSviluppo Terzine", "set frmSistemi.cboGaranzia Ambo"}),
         "click frmSistemi.cmdCalcola",
         {"dump frmSistemi.ListView1"},
         N},
        {"trevanza.html",
         "trevanza",
         {"Esc non ferma la ricerca"},
         apri("frmTrevanza"),
         "click frmTrevanza.cmdCalcola",
         {"dump frmTrevanza.ListView1"},
         N},
        // --- statistiche.html -------------------------------------------------------------
        {"statistiche.html",
         "ritardi",
         {"Esc o la chiusura della finestra lo interrompono."},
         apri("frmRitardi", {"set frmRitardi.chkRuota(1) 1"}),
         "click frmRitardi.cmdCalcola",
         {"dump controls frmRitardi"},
         F},
        {"statistiche.html",
         "frequenze",
         {"\"Calcola le frequenze ...\" esegue il conto (Esc lo interrompe)"},
         apri("frmFrequenze", {"set frmFrequenze.chkRuota(1) 1"}),
         "click frmFrequenze.cmdCalcola",
         {"dump controls frmFrequenze"},
         F},
        {"statistiche.html",
         "ricerca",
         {"Esc interrompe la ricerca."},
         apri("frmRicercaNumeriAmpia", {"click frmRicercaNumeriAmpia.lblTabella(4)"}),
         "click frmRicercaNumeriAmpia.cmdCalcola(0)",
         {"dump frmRicercaNumeriAmpia.ListView1"},
         F},
        {"statistiche.html",
         "ambi",
         {"Esc interrompe un calcolo."},
         apri("frmAmbi", {"set frmAmbi.chkRuota(1) 1"}),
         "click frmAmbi.cmdCalcola(0)",
         {"dump frmAmbi.ListView(0)"},
         F},
        {"statistiche.html",
         "ambi",
         {"Esc interrompe un calcolo."},
         super + apri("frmAmbiSuperenalotto"),
         "click frmAmbiSuperenalotto.cmdCalcola(0)",
         {"dump frmAmbiSuperenalotto.ListView(0)"},
         F},
        {"statistiche.html",
         "ripetuti",
         {"Esc la interrompe."},
         apri("frmNumeriRipetuti", {"set frmNumeriRipetuti.chkRuota(1) 1"}),
         "click frmNumeriRipetuti.cmdCalcola",
         {"dump frmNumeriRipetuti.ListView2"},
         F},
        {"statistiche.html",
         "ritardicaselle",
         {"Esc lo interrompe."},
         apri("frmRitardiCaselle", {"set frmRitardiCaselle.chkRuota(0) 0", "set frmRitardiCaselle.chkRuota(1) 1"}),
         "click frmRitardiCaselle.cmdCalcola",
         {"dump controls frmRitardiCaselle"},
         F},
        {"statistiche.html",
         "ritmulti3",
         {"Esc interrompe il calcolo"},
         apri("frmRitMulti3", {"set frmRitMulti3.chkRuota(1) 1"}),
         "click frmRitMulti3.cmdCalcola",
         {"dump frmRitMulti3.ListView(0)"},
         F},
        {"statistiche.html",
         "ritposdet",
         {"\"Calcola\" esegue il conto tutto in una volta, senza barra di avanzamento (Esc non lo ferma)"},
         apri("frmRitPosDet", {"set frmRitPosDet.chkRuota(1) 1"}),
         "click frmRitPosDet.cmdCalcola",
         {"dump frmRitPosDet.ListView(5)"},
         N},
        {"statistiche.html",
         "ritposambi",
         {"si ferma con Esc o con la finestra di interruzione"},
         apri("frmRitPosAmbi", {"set frmRitPosAmbi.chkRuota(1) 1", "set frmRitPosAmbi.DTPickerA 31/12/1945"}),
         "click frmRitPosAmbi.cmdCalcola(0)",
         {"dump frmRitPosAmbi.ListView(0)"},
         F},
        {"statistiche.html",
         "ritposizione",
         {"\"Calcola\" (Esc lo interrompe e l'elenco resta vuoto)"},
         apri("frmRitPosizione", {"set frmRitPosizione.chkRuota(1) 1"}),
         "click frmRitPosizione.cmdCalcola",
         {"dump frmRitPosizione.ListView1", "echo end of the list"},
         F,
         {"Numero Ritardo Ritardo di posizione Rapporto end of the list"}},
        {"statistiche.html",
         "terni",
         {"Esc interrompe un calcolo lungo."},
         apri("frmTerni",
              {"set frmTerni.chkRuota(1) 1", "click frmTerni.cmdFormazione(1)", "click frmTerni.cmdNumero(1)"}),
         "click frmTerni.cmdCalcola(0)",
         {"dump frmTerni.ListView(0)"},
         F},
        {"statistiche.html",
         "terni",
         {"Esc interrompe un calcolo lungo."},
         super + apri("frmTerniSuperEnalotto",
                      {"click frmTerniSuperEnalotto.cmdFormazione(1)", "click frmTerniSuperEnalotto.cmdNumero(1)"}),
         "click frmTerniSuperEnalotto.cmdCalcola(0)",
         {"dump frmTerniSuperEnalotto.ListView(0)"},
         F},
        {"statistiche.html",
         "ricercanumeri",
         {"\"Calcola\" esegue (Esc interrompe)"},
         apri("frmRicercaNumeri", {"click frmRicercaNumeri.lblTabella(4)", "set frmRicercaNumeri.cboSorte Estratti"}),
         "click frmRicercaNumeri.cmdCalcola",
         {"dump frmRicercaNumeri.ListView1"},
         F},
        {"statistiche.html",
         "ruotedistinte",
         {"Esc, nella finestra della ricerca, le interrompe."},
         apri("frmRicercaNumeri",
              {"click frmRicercaNumeri.lblTabella(4)", "set frmRicercaNumeri.cboSorte Estratti",
               "set frmRicercaNumeri.chkRuota(0) 1", "set frmRicercaNumeri.cboSceltaElaboraz \"Ruote distinte\""}),
         "click frmRicercaNumeri.cmdCalcola",
         {"dump controls frmRicNumeriRuoteDistinte"},
         F},
        {"statistiche.html",
         "pravello",
         {"Esc interrompe la ricerca"},
         apri("frmRicercaNumeriPravello",
              {"set frmRicercaNumeriPravello.chkMese(2) 1", "set frmRicercaNumeriPravello.txtEstratto(1) 7"}),
         "click frmRicercaNumeriPravello.cmdCalcola",
         {"dump frmRicercaNumeriPravello.ListView1"},
         F},
        {"statistiche.html",
         "scompensati",
         {"\"Calcola\" esegue (Esc interrompe)"},
         apri("frmScompensati", {"set frmScompensati.chkRuota(1) 1"}),
         "click frmScompensati.cmdCalcola",
         {"dump frmScompensati.ListView(0)"},
         F},
        {"statistiche.html",
         "equilibrio",
         {"Esc interrompe"},
         apri("frmEquilibrioInstabile",
              {"click frmEquilibrioInstabile.lblTabella(0)", "click frmEquilibrioInstabile.lblTabella(1)",
               "click frmEquilibrioInstabile.lblTabella(2)"}),
         "click frmEquilibrioInstabile.cmdCalcola",
         {"dump frmEquilibrioInstabile.ListView(0)"},
         F},
        {"statistiche.html",
         "ritardiconsecutivi",
         {"Esc interrompe"},
         apri("frmRitardiConsecutivi",
              {"click frmRitardiConsecutivi.lblTabella(0)", "click frmRitardiConsecutivi.lblTabella(1)",
               "click frmRitardiConsecutivi.lblTabella(2)", "click frmRitardiConsecutivi.lblTabella(3)",
               "click frmRitardiConsecutivi.lblTabella(4)"}),
         "click frmRitardiConsecutivi.cmdCalcola",
         {"dump frmRitardiConsecutivi.ListView(0)"},
         F},
        {"statistiche.html",
         "formazioniclassiche",
         {"che si ferma con Esc o con la finestra di interruzione"},
         apri("frmFormazioniClassiche"),
         "click frmFormazioniClassiche.cmdCalcola",
         {"dump frmFormazioniClassiche.ListView1"},
         F},
        {"statistiche.html",
         "formazioniambo",
         {"(Esc non la ferma)",
          "Il pulsante della finestra \"Elaborazione in corso...\" ferma la ricerca, e una ricerca "
          "fermata lascia l'elenco vuoto"},
         apri("frmFormazioniAmbo", {"set frmFormazioniAmbo.chkRuota(1) 1", "during-yield click frmElaborazioni.cmdStop",
                                    "click frmFormazioniAmbo.cmdCalcola(0)",
                                    "echo stopped:", "dump frmFormazioniAmbo.ListView(0)", "echo end"}),
         "click frmFormazioniAmbo.cmdCalcola(0)",
         {"dump frmFormazioniAmbo.ListView(0)"},
         N,
         {"stopped: Formazione Ritardo Frequenza R.medio(ambi) R.max end"}},
        {"statistiche.html",
         "formazioniambo",
         {"(Esc non la ferma)"},
         apri("frmFormazioniTerno", {"set frmFormazioniTerno.chkRuota(1) 1", "set frmFormazioniTerno.chkCapo 1",
                                     "set frmFormazioniTerno.txtNumeroDefinito 7"}),
         "click frmFormazioniTerno.cmdCalcola(0)",
         {"dump frmFormazioniTerno.ListView(0)"},
         N},
        {"statistiche.html",
         "sestinesuper",
         {"Il pulsante di calcolo riempie l'elenco (Esc lo interrompe)"},
         super + apri("frmSestineSuperEnalotto", {"set frmSestineSuperEnalotto.DTPickerDa 01/01/2026"}),
         "click frmSestineSuperEnalotto.cmdCalcola",
         {"dump frmSestineSuperEnalotto.ListView1"},
         F},
        {"statistiche.html",
         "ritardigioco",
         {"Il pulsante di calcolo esegue (Esc interrompe)"},
         super + apri("frmRitardiSuperEnalotto"),
         "click frmRitardiSuperEnalotto.cmdCalcola",
         {"dump controls frmRitardiSuperEnalotto"},
         F},
        {"statistiche.html",
         "frequenzegioco",
         {"Il pulsante di calcolo esegue (Esc interrompe)"},
         super + apri("frmFrequenzeSuperEnalotto"),
         "click frmFrequenzeSuperEnalotto.cmdCalcola",
         {"dump controls frmFrequenzeSuperEnalotto"},
         F},
        {"statistiche.html",
         "ricercagiochi",
         {"Il pulsante di calcolo esegue (Esc interrompe)"},
         super + apri("frmRicercaNumeriSuperEnalotto", {"click frmRicercaNumeriSuperEnalotto.lblTabella(0)"}),
         "click frmRicercaNumeriSuperEnalotto.cmdCalcola",
         {"dump frmRicercaNumeriSuperEnalotto.ListView1"},
         F},
        {"statistiche.html",
         "maggiorritardo",
         {"(Esc non lo ferma)",
          "fermato, il calcolo per ambo elenca i casi trovati fin lì, quello per terno lascia l'elenco vuoto"},
         apri("frmWizardTerni", {"during-yield click frmElaborazioni.cmdStop", "click frmWizardTerni.cmdElabora",
                                 "echo terno stopped:", "dump frmWizardTerni.ListView1", "echo end"}) +
             apri("frmWizard", {"during-yield click frmElaborazioni.cmdStop", "click frmWizard.cmdElabora",
                                "echo ambo stopped:", "dump frmWizard.ListView1", "echo end"}),
         "click frmWizard.cmdElabora",
         {"dump frmWizard.ListView1"},
         N,
         {"terno stopped: Tipo Numeri Ruote Ritardo Cicli rit. end",
          "ambo stopped: Tipo Numeri Ruote Ritardo Cicli rit. Cadenza"}},
        {"statistiche.html",
         "rilievi",
         {"\"Calcola\" esegue (Esc lo interrompe: \"Elaborazione interrotta\")"},
         apri("frmRilieviGeometrici", {"click frmRilieviGeometrici.lblTabella(0)"}),
         "click frmRilieviGeometrici.cmdCalcola",
         {"dump frmRilieviGeometrici.ListView1", "dump frmRilieviGeometrici.lblDescrizioneSorte"},
         F,
         {"Elaborazione interrotta"}},
        // --- strivon.html -----------------------------------------------------------------
        {"strivon.html",
         "strivon",
         {"Esc la interrompe."},
         ricercaStrivon.substr(0, ricercaStrivon.rfind("click")),
         "click frmStrivon.cmdCalcola",
         {"dump frmStrivon.ListViewOrdin2"},
         F},
        // The figure search on the draws since 2020 (the program's period, as the user sets it).
        {"statistiche.html",
         "ricercafigure",
         {"\"Calcola\" esegue (Esc interrompe)"},
         "set frmDati.dtpDataInizio 01/01/2020\n" + apri("frmRicercaFigure", {"click frmRicercaFigure.lblTabella(2)"}),
         "click frmRicercaFigure.cmdCalcola",
         {"dump frmRicercaFigure.ListView1"},
         F},
    };
    // One table for the whole program, handed out by reference, as with the other two.
    return righe;
}

// One test for all the rows, so that the program and the demo folder are started once. A row must
// not rely on a window left open by the one before: each opens its own, and the end of the loop
// closes what it opened and goes back to the Lotto. The comparison is between two runs of this
// same program, so most rows need no figures written down.
TEST_F(GuidaSuDemo, WhatTheHelpSaysOfEscHoldsWhenEscIsPressedDuringTheRun) {
    // In table order, and by reference, since the rows hold several lists of texts. A failed
    // expectation does not end the loop; the later rows are still tried.
    for (const EscInCorsa& r : EscNellaGuida()) {
        // Because the rows share one test, a failure would not tell which of them it belongs to.
        // This adds to each message a line such as "ambata.html#fasce: click
        // frmAmbataFasce.cmdCalcola". The run is included because the same section may have two
        // rows, one for each game or window.
        SCOPED_TRACE(r.pagina + "#" + r.sezione + ": " + r.avvio);
        // Taken before anything is run, so that a wrong page or section is told apart from a
        // window that behaves differently.
        const std::string guida = TestoSezione(r.pagina, r.sezione);
        // TestoSezione answers with an empty string when the section is missing, and then no
        // sentence could be found. The assertion ends the whole test, the rows after this one
        // included: a table that names a section which is not there has to be put right first.
        ASSERT_FALSE(guida.empty()) << r.pagina << "#" << r.sezione;
        // The section comes already flattened, so only the sentence needs it here. The tie to the
        // help works both ways: if the page changes what it says of Esc, the row fails until its
        // sentence and its F or N have been looked at again.
        for (const std::string& f : r.frasi)
            EXPECT_NE(guida.find(Piana(f)), std::string::npos) << "the help no longer says: " << f;
        // The lines that show the result, joined once and used after both runs. Building them in
        // one place keeps the two scripts the same, without which comparing the outputs would mean
        // nothing.
        std::string mostra;
        // Each line gets its line end, the last one too, so the text can close a script as it
        // stands.
        for (const std::string& riga : r.righe) mostra += riga + "\n";
        // The output of the set-up is kept because some rows print there what the stopped run is
        // measured against: the totals of a first search ("totals of the 10: 266"), the numbers of
        // an earlier date, or the list left by a run stopped with the button. It stays out of the
        // comparison of the two runs, as it is printed only once.
        const std::string prima = Esegui(r.passi);
        // The press is announced before the run starts, since the run does not give control back
        // to the script until it is over; it comes while the run yields. A single press is asked
        // for, meant for this run. The three parts go in one call, so that the result is read
        // right after the run it belongs to.
        const std::string conEsc = Esegui("during-yield esc\n" + r.avvio + "\n" + mostra);
        // A run that never yields leaves the press to the next one: the key reached a window
        // that was not listening.
        platform.DoEvents();
        // Clears a press that was taken but not acted upon, as may remain after a run that Esc
        // does not stop. Left there, it could stop the run without Esc further down, and the two
        // outputs would agree or differ for the wrong reason. It comes after the pending events
        // have been handled, so that a press delivered by them is cleared as well.
        platform.ForgetEsc();
        // Looks in the set-up and in the run together. A misspelt window or control would
        // otherwise go unnoticed in the rows that expect equal outputs, because the same wrong
        // line gives the same text both times. The search minds the case, so a title "Errore" does
        // not count.
        EXPECT_EQ((prima + conEsc).find("error"), std::string::npos) << prima << conEsc;
        // The two outputs are joined before flattening, so a text may begin in the set-up and end
        // in the run: the Kestrel row expects "before: 72 - 23 ..." and "after: 72 - 23 ..." in
        // one piece, which shows that the stopped run left the numbers as they were. Both sides
        // are flattened, as elsewhere, because lists print tabs and line ends.
        for (const std::string& v : r.mostrati)
            EXPECT_NE(Piana(prima + conEsc).find(Piana(v)), std::string::npos)
                << "the window does not show: " << v << "\n"
                << prima << conEsc;
        // Left out for the row whose whole run takes too long; for the others this comparison is
        // the real check on the window.
        if (r.confronto) {
            // The same lines once more without the press, on the window as the first run left it
            // and without the set-up being repeated. The two texts hold the output of the same
            // commands, so they can be compared as they are, without flattening.
            const std::string intera = Esegui(r.avvio + "\n" + mostra);
            // For a run that stops, any difference will do: a shorter list, an empty one, an old
            // total or a word such as "ELABORAZIONE INTERROTTA". Two equal outputs mean that the
            // press came to nothing, or that the lines chosen do not show where the run stopped.
            // For a run that goes on, the text must be equal to the last character, so a row may
            // not dump anything that changes from one run to the next by itself, such as a count
            // that adds up.
            if (r.ferma) EXPECT_NE(conEsc, intera) << "Esc did not stop the run";
            else EXPECT_EQ(conEsc, intera) << "Esc stopped the run";
        }
        // The row's windows go before the next row opens its own, and so does any window a run
        // opened. It comes before the change of game below, so that the game is not changed under
        // windows of the other one.
        testsupport::ChiudiAltreFinestre();
        // rfind with position 0 looks at the start of the text only and so asks whether it begins
        // with "game ". Those rows changed the program's game in their set-up; the rows after them
        // expect the Lotto, which none of them asks for by itself.
        if (r.passi.rfind("game ", 0) == 0) Esegui("game Lotto\n");
        // The messages are not looked at: no row of this table dumps them. Taking them here, at
        // the end of each row, keeps the messages of one row from standing beside those of the
        // next.
        Messaggi();
    }
}

// "Ciclicità" lists only the numbers whose delay is above 1, as its section says: a number
// drawn in the last two draws has no row, whatever its return works out at.
TEST_F(GuidaSuDemo, CyclicityListsOnlyTheNumbersWhoseDelayIsAboveOne) {
    // at() throws when the section is missing and the test fails there, with no need for an
    // assertion. The map is a temporary, but SenzaTag receives a copy of the section, so the text
    // is good after this line.
    const std::string guida = SenzaTag(Sezioni(LeggiPagina("previsioni.html")).at("ambate"));
    // The sentence is the reason for the test: if the page stops saying it, the check below has to
    // be thought over and not just left to pass.
    EXPECT_NE(guida.find("Sono elencati solo i numeri usciti nel periodo con un ritardo attuale sopra 1"),
              std::string::npos);
    // The window is used as it opens, with no wheel or number of cycles set, so the test does not
    // hold to particular figures: it states a rule that each row printed has to respect, whatever
    // the archive.
    const std::string out = Esegui("open frmPrevisioneAmbate\nclick frmPrevisioneAmbate.cmdCalcola\n"
                                   "dump frmPrevisioneAmbate.ListView(0)");
    // The output is read as lines here and not flattened as a whole, because the rule is about
    // single rows and their columns.
    std::istringstream righe(out);
    // Used for the heading first and then for each row in turn.
    std::string riga;
    // Reads the heading, so that the loop below starts at the first row. With no output at all the
    // test ends here, before the heading is compared.
    ASSERT_TRUE(std::getline(righe, riga));
    // The whole heading, not a part of it: the loop reads the columns by position, so a column
    // added, removed or moved has to fail here and not turn up as a strange delay further down.
    // Flattening takes away the separators between the columns.
    EXPECT_EQ(Piana(riga), "Numero Frequenza Ritardo Probabile sortita entro");
    // Counts the rows so that an empty list can be told from a list in which all rows are right.
    int contate = 0;
    // Goes to the end of the output. The dump is the last command, so all the lines left are rows
    // of the list; a line end after the last row does not give an extra empty line.
    while (std::getline(righe, riga)) {
        // A new stream for each line, so that a row with a field missing cannot take a number from
        // the row after it.
        std::istringstream campi(riga);
        // In the order of the heading: number, frequency, delay and the draws within which it is
        // expected.
        int numero = 0, frequenza = 0, ritardo = 0, entro = 0;
        // The last column holds a word after its figure, as in "1 11 4 4 estrazioni". Reading an
        // int stops before the word, and the rest of the line is dropped with the stream. If one
        // of the four is not a number the test ends, because the values compared below would not
        // be those of the row.
        ASSERT_TRUE(campi >> numero >> frequenza >> ritardo >> entro) << riga;
        // The point of the test: a delay of 0 or 1 must not appear. In the row above the delay is
        // 4, so the number belongs in the list.
        EXPECT_GT(ritardo, 1) << riga;
        // The forecast is at least one draw ahead; zero or less would speak of a draw already
        // made. In the help's example 90 draws over 11 appearances make about 8, less the delay of
        // 4 leaves 4.
        EXPECT_GE(entro, 1) << riga;
        // The upper end of what the column may show; with the line before it the value has to lie
        // from 1 to 5, both included. The 4 of the example is within it.
        EXPECT_LE(entro, 5) << riga;
        // Reached only by rows that could be read, since the assertion above leaves the test.
        ++contate;
    }
    // Without this an empty list would pass, as the loop would have had nothing to check. The
    // output is added to the message to show what came in place of the rows.
    EXPECT_GT(contate, 0) << out;
}

// "Valori oggettivi" counts from the "al" date alone, as its section says: the "dal" date shown
// beside it changes nothing of the table.
TEST_F(GuidaSuDemo, ObjectiveValuesDoNotReadTheStartDate) {
    // As in the test before, a missing section throws and fails the test by itself.
    const std::string guida = SenzaTag(Sezioni(LeggiPagina("statistiche.html")).at("valori"));
    // What the page promises, word for word; the three runs below put it to the proof.
    EXPECT_NE(guida.find("La data \"dal\" si vede accanto, ma il calcolo non la usa: cambiarla non cambia la tabella"),
              std::string::npos);
    // One text for each start date, holding the tables of both views one after the other.
    std::string tabelle[3];
    // Three starts far apart. The last is the date of the demo archive's last draw, so a
    // calculation that did read the start would have a single draw to work on and could not give
    // the table of the first. The number of dates has to match the array above and the loop.
    const char* date[] = {"04/01/1947", "01/01/2020", "12/12/2026"};
    // For each date both views are calculated, the delays and the frequencies, because the help's
    // statement is about the window and not about one of its tables. The start date is set before
    // the calculation in each pass, and the end date is not touched, so it is the same in all six
    // runs.
    for (int i = 0; i < 3; ++i)
        for (const char* vista : {"Vedi i ritardi", "Vedi le frequenze"})
            tabelle[i] += Esegui(std::string("open frmValoriCredibili\nset frmValoriCredibili.DTPickerDa ") + date[i] +
                                 "\nset frmValoriCredibili.cboValoriVisualizzati \"" + vista +
                                 "\"\nclick frmValoriCredibili.cmdCalcola\ndump frmValoriCredibili.ListView1\n");
    // Three outputs that are all empty would be equal too. "TUTTE" is the heading of the table's
    // last column, so finding it shows that there is a table to compare. One output is enough to
    // look at, since the other two have to equal it.
    ASSERT_NE(tabelle[0].find("TUTTE"), std::string::npos) << tabelle[0];
    // Compared as printed, without flattening: the same commands on the same window must give the
    // same text down to the separators.
    EXPECT_EQ(tabelle[1], tabelle[0]);
    // Also measured against the first, so a failure tells which of the two dates changed the
    // table.
    EXPECT_EQ(tabelle[2], tabelle[0]);
}

// The calibration windows as their section tells them: the five captions, a preview that
// follows the boxes before anything is saved, OK that draws the same slip and reads "Salvato"
// until the next change, and a slip printed before any calibration where the window shows it.
TEST_F(GuidaSuDemo, TheSlipCalibrationWindowsDoWhatTheirSectionSays) {
    // All five windows are described in this one section, so it is read once and used again inside
    // the loop for their captions.
    const std::string guida = SenzaTag(Sezioni(LeggiPagina("sistemi.html")).at("calibrazione"));
    // The sentences that the steps below act out. They are searched for as written here, without
    // Piana, so they have to be typed with single blanks, as the flattened section has them. They
    // are expectations: the windows are tried even when a sentence has been reworded.
    for (const char* frase : {"Il disegno della schedina segue i valori a ogni cambio, salvati o no",
                              "l'anteprima resta quella che si vedeva",
                              "Dopo il salvataggio il pulsante dice \"Salvato\", finché un valore non cambia e torna \"OK\"",
                              "Prima di ogni calibrazione le schedine si stampano con le misure che la finestra mostra"})
        EXPECT_NE(guida.find(frase), std::string::npos) << "the help no longer says: " << frase;

    // A Lotto slip printed before any calibration, and again once the window's values are saved.
    Esegui("open frmGiocate\nset frmGiocate.chkRuota(1) 1\nset frmGiocate.txtEstratto(1) 44\n"
           "set frmGiocate.txtEstratto(2) 5\nset frmGiocate.txtImporto(2) 1\nclick frmGiocate.cmdAggiungi");
    // A piece of script that prints the slip of the bet just added and shows what went to the
    // printer. It is used three times, before any calibration, after a save without changes and at
    // the end. The line for the modal window comes before the click that opens it, because the
    // click does not return until that window is closed. It starts with a line end, so it can be
    // put after other commands.
    const std::string stampa = "\nanswer printer 1\nmodal frmStampaBollette: set frmStampaBollette.txtAlla 1; click "
                               "frmStampaBollette.cmdOk\nclick frmGiocate.cmdStampaBollette\ndump printed";
    // The slip with the measures that hold before anything has been saved; the other two prints
    // are compared with it. It has to be made before a calibration window is opened and confirmed.
    const std::string primaDellaCalibrazione = Esegui(stampa);
    // Shows that something was drawn: the comparisons below would also hold between two empty
    // prints. The test ends here if not, as all that follows about the printed slip depends on it.
    ASSERT_NE(primaDellaCalibrazione.find("pset"), std::string::npos) << primaDellaCalibrazione;
    // Opens the first calibration window, confirms it with Enter without touching a value, closes
    // it and prints again. The same slip means that the measures the window shows at its opening
    // are those the program was already using. The bet window has stayed open from the first
    // steps, so the same bet is printed.
    EXPECT_EQ(Esegui("open frmProvaStampaC\nkey frmProvaStampaC Enter\nclose frmProvaStampaC" + stampa),
              primaDellaCalibrazione);

    // The five windows go through the same steps, with names that differ in the last letter alone.
    // They are strings and not plain pointers, because the scripts below are built by adding to
    // them.
    for (const std::string w :
         {"frmProvaStampaC", "frmProvaStampaD", "frmProvaStampaE", "frmProvaStampaF", "frmProvaStampaG"}) {
        // Names the window in the messages, as the checks below are the same for all five.
        SCOPED_TRACE(w);
        // The list of open windows gives each one's caption between quotation marks, which is
        // where the caption is taken from.
        const std::string finestre = Esegui("open " + w + "\ndump forms");
        // The window's name, the word shown and the opening mark together, so that a hidden window
        // does not count and the position found is a fixed distance from the caption.
        const auto inizio = finestre.find(w + " shown \"");
        // The positions below are reckoned from this one and mean nothing if the window is not in
        // the list, so the test ends here.
        ASSERT_NE(inizio, std::string::npos) << finestre;
        // 8 is the length of what follows the name up to the caption: a blank, the five letters of
        // "shown", another blank and the quotation mark. a is thus the first character of the
        // caption.
        const auto a = inizio + w.size() + 8;
        // From there to the next quotation mark, whose position less a is the caption's length.
        const std::string titolo = finestre.substr(a, finestre.find('"', a) - a);
        // Searched for with its quotation marks, so that a caption which is only part of another
        // is not accepted. It is not flattened: the help has to quote it just as the window shows
        // it.
        EXPECT_NE(guida.find("\"" + titolo + "\""), std::string::npos) << titolo;

        // The value the window opened with. Flattened to drop the line end, so that it can be put
        // back into a command as it is and read as a number.
        const std::string margine = Piana(Esegui("dump " + w + ".UpDownMargineSuperiore"));
        // Ends with a blank, ready for the value to be added. It is used twice, to move the margin
        // and to bring it back.
        const std::string spinner = "\nset " + w + ".UpDownMargineSuperiore ";
        // Dumps the drawing of the slip and then prints a bar. The bar closes a part of the
        // output, which is how the single script below is cut up again afterwards.
        const std::string anteprima = "\ndump " + w + ".picSchedina picture\necho |";
        // Reads the words on the button and not its state, since the help speaks of what the
        // button says.
        const std::string ok = "\ndump " + w + ".cmdOk caption";
        // One script in five stages, parted by bars: the preview as opened; the preview with the
        // margin lowered by 30; the button before and after Enter; the preview after the save; the
        // button once the margin is back at its first value. The margin is brought back but not
        // confirmed, and the window is then closed, so what stays saved is the value lowered by
        // 30. The print at the end of the test depends on this.
        const std::string out = Esegui(anteprima + spinner + std::to_string(std::stoi(margine) - 30) + anteprima +
                                       ok + "\nkey " + w + " Enter" + ok + "\necho |" + anteprima + spinner +
                                       margine + ok + "\nclose " + w);
        // One entry for each stage, in the order of the script.
        std::vector<std::string> parti;
        // Read back from the output of the single script above, so that the five stages belong to
        // one opening of the window.
        std::istringstream righe(out);
        // Cut at the bars in place of line ends, so a drawing that takes many lines stays in one
        // piece. The bar is dropped from the parts, and what comes after the last one makes a part
        // too.
        for (std::string parte; std::getline(righe, parte, '|');) parti.push_back(parte);
        // Four bars make five parts. The entries are read by index below, so the number must be
        // right; it would not be if a dump printed a bar of its own, or if a command gave nothing
        // after the last one.
        ASSERT_EQ(parti.size(), 5u) << out;
        EXPECT_NE(parti[0], parti[1]) << "the preview does not follow the box";
        // The two captions in one text, in the order in which they were read: "OK" while the new
        // margin was not yet saved, "Salvato" after Enter. Flattening turns the line end between
        // them into a blank.
        EXPECT_EQ(Piana(parti[2]), "OK Salvato");
        // Part 1 is the preview with the new margin, not saved, and part 3 the one after Enter.
        // They have to be equal, because saving must keep the drawing the user has just approved
        // and not go back to the earlier values or draw with others.
        EXPECT_EQ(parti[3], parti[1]) << "OK without changes draws another slip";
        // Setting the margin again after the save makes the button say "OK" once more, though the
        // value is the one the window opened with: what counts is the change since the last save.
        EXPECT_EQ(Piana(parti[4]), "OK");
    }
    // The Lotto slip's stored top margin is now the one saved last, 30 twips higher up.
    EXPECT_NE(Esegui(stampa), primaDellaCalibrazione);
}

// How to type a date is told once and reached from the windows with a picker: F1 in the period
// window opens its section, which points to the date section beside it, and F1 in an analysis
// opens a page that points to it too.
TEST_F(GuidaSuDemo, F1FromAWindowWithAPickerReachesHowToTypeADate) {
    // Window and the page with section that F1 has to open from it. The three cover the two ways
    // of reaching the section on dates: the period window, whose help is in the same page, and two
    // analyses whose help is in other pages.
    const auto pagine = std::map<std::string, std::string>{{"frmDati", "index.html#periodo"},
                                                           {"frmSpaziDeterminati", "statistiche.html#spazideterminati"},
                                                           {"frmDirettriciSestine", "razionale.html#raz-direttricisestine"}};
    // For each window, first that F1 opens the section expected, then that from there the reader
    // finds a link to the section on dates.
    for (const auto& [finestra, pagina] : pagine) {
        // No browser is needed: the address asked for is read among the messages.
        const std::string out = Esegui("open " + finestra + "\nkey " + finestra + " F1\ndump messages");
        // The folder in front and the quotation mark behind fix both ends of the address. Without
        // the mark "index.html#periodo" would also be found in a longer id that begins the same
        // way. What comes before the folder is left out, since it depends on where the program
        // runs.
        EXPECT_NE(out.find("/Help/" + pagina + "\""), std::string::npos) << finestra << ": " << out;
        // The part before the "#", that is the file to be read.
        const std::string file = pagina.substr(0, pagina.find('#'));
        // Kept as html, since the link is an attribute and SenzaTag would drop it with its tag.
        const std::string html = LeggiPagina(file);
        // Within the same page a link has the section alone, "#date"; from another page it has to
        // name the file too. The quotation marks are part of the search, so a link to a longer id
        // does not count.
        const std::string link = file == "index.html" ? "href=\"#date\"" : "href=\"index.html#date\"";
        // In index.html the link has to be in the very section that F1 opens, where the reader is;
        // elsewhere in that page it would go unseen. For the other pages anywhere will do. Sezioni
        // gives a temporary map here, and dove is a string of its own, copied before the map goes.
        const std::string dove = file == "index.html" ? Sezioni(html).at("periodo") : html;
        // Says nothing yet of where the link leads; the last line of the test sees to that.
        EXPECT_NE(dove.find(link), std::string::npos) << pagina;
    }
    // The target of the links. The pages could all point to "#date" with no heading of that id
    // there, and the browser would stop at the top of the page.
    EXPECT_TRUE(Sezioni(LeggiPagina("index.html")).count("date"));
}

// Each worked example of every page has its entry above, section by section.
TEST(EsempiGuidaCopertura, EveryWorkedExampleOfTheHelpIsRun) {
    // Both count by "page#section". They are counts and not sets, so that a second example added
    // to a section which already has a row is noticed.
    std::map<std::string, int> nellaGuida, nellaTavola;
    // The folder itself, without those inside it. The order in which the files come is not fixed
    // and does not matter, as the keys carry the page's name. Reading the folder, in place of a
    // list of pages, makes a new page count as soon as it is there.
    for (const auto& voce : fs::directory_iterator(fs::path(QUINTARA_SOURCE_DIR) / "src/app/Help")) {
        // Other files, such as pictures or style sheets, have no sections to count.
        if (voce.path().extension() != ".html") continue;
        // The name with its extension, which is how the tables write it; the keys of the two maps
        // must be formed in the same way to meet.
        const std::string pagina = voce.path().filename().string();
        // The map made by Sezioni lives as long as the loop does, and owns its texts, so the page
        // read for it may go at once. The paragraphs are counted in the html by their bold opening
        // word, which sets them apart from the same word in a sentence. Each search starts one
        // character after the last find, so each is counted once. An example under a heading
        // without an id gets a key that ends in "#", which no row has, and so it is reported.
        for (const auto& [id, testo] : Sezioni(LeggiPagina(pagina)))
            for (auto p = testo.find("<b>Esempio.</b>"); p != std::string::npos;
                 p = testo.find("<b>Esempio.</b>", p + 1))
                ++nellaGuida[pagina + "#" + id];
    }
    // The first table alone: the statements in the second are not worked examples and would upset
    // the count.
    for (const Esempio& e : Esempi()) ++nellaTavola[e.pagina + "#" + e.sezione];
    // Help against table. The square brackets give 0 for a key that is not there, so an example
    // without a row fails as 0 against 1 and needs no case of its own. The entry they add in doing
    // so has a key taken from the help, so it cannot trouble the loop after this one.
    for (const auto& [sezione, quanti] : nellaGuida)
        EXPECT_EQ(nellaTavola[sezione], quanti) << sezione << ": worked examples without an entry";
    // Table against help, for the rows whose example was removed or moved to another section. The
    // numbers need no second comparison: where the key is in both, the loop above has already
    // compared them. It asks with count, which adds nothing to the map.
    for (const auto& [sezione, quanti] : nellaTavola)
        EXPECT_TRUE(nellaGuida.count(sezione)) << sezione << ": an entry for an example the help no longer has";
}

} // namespace
