/*
 * Lays out the printed reports as a list of styled text lines with page breaks. Every report
 * writes through Cursore, which builds one line at a time and appends it to the document when the
 * line is ended. Some functions return a new document, while the table functions append to one
 * they are given, so a heading can be followed by its tables.
 */
#include "common/SoloCalcolo.h"
#include "common/TestataRapporto.h"
#include "forecast/isotopy/StampaAurelan.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast::isotopy {

namespace {

// The printer's cursor over lines of text: Tab moves to a column (on a new line when the
// line is past it), Testo writes at the cursor, Fine ends the line.
class Cursore {
public:
    // The cursor keeps a reference, so the document must outlive it.
    explicit Cursore(DocumentoStampa& d, bool grassetto = false, double dimensione = 12)
        : d_(d), grassetto_(grassetto), dimensione_(dimensione) {}
    Cursore& Tab(int colonna) {
        const auto c = static_cast<std::size_t>(std::max(colonna, 1) - 1);
        // Columns count from 1. With 9 characters written, Tab(10) continues on the same line;
        // with 12 it ends that line first and starts at column 10 of the next.
        if (aperta_ && vb::Len(riga_) > c) Fine();
        common::RiempiFinoAColonna(riga_, c + 1);
        aperta_ = true;
        return *this;
    }
    // Text reaches the document only at Fine; a line left open when the cursor goes away is lost.
    Cursore& Testo(const std::string& t) {
        riga_ += t;
        aperta_ = true;
        return *this;
    }
    // Weight and size are read here, so changing them affects the line still open as a whole. On
    // an empty line this adds a blank one.
    void Fine() {
        d_.push_back({riga_, grassetto_, dimensione_, false});
        riga_.clear();
        aperta_ = false;
    }
    // On an open line this appends and closes it, so an empty Riga gives a blank line only when
    // nothing is pending.
    void Riga(const std::string& t = {}) { Testo(t).Fine(); }
    void Centrata(const std::string& t) { Tab(std::max(1, vb::RientroCentrato(t))).Testo(t).Fine(); }
    void NuovaPagina() {
        // The pending line is written out first, so that its text stays on the page it belongs to.
        if (aperta_) Fine();
        d_.push_back({"", grassetto_, dimensione_, true});
    }
    bool Aperta() const { return aperta_; }
    void Grassetto(bool g) { grassetto_ = g; }
    void Dimensione(double s) { dimensione_ = s; }

private:
    DocumentoStampa& d_;
    bool grassetto_;
    double dimensione_;
    std::string riga_;
    bool aperta_ = false;
};

} // namespace

DocumentoStampa StampaAiuto(const std::string& titolo, const std::vector<std::string>& righe) {
    DocumentoStampa d;
    Cursore c(d, true);
    c.Tab(10).Testo(titolo).Fine();
    c.Riga();
    c.Grassetto(false);
    for (const std::string& r : righe) c.Riga(r);
    c.Riga();
    return d;
}

DocumentoStampa TestataAurelan(const std::string& titolo, const std::vector<std::string>& centrate) {
    DocumentoStampa d;
    Cursore c(d, true);
    c.Riga();
    c.Riga();
    c.Centrata(titolo);
    c.Riga();
    for (const std::string& t : centrate) c.Centrata(t);
    c.Riga();
    return d;
}

// At most six rows are printed, as many as the longest list needs. Each cell names its list, the
// index in that list's row, its column and its width; Lista must be a valid index into liste.
void TabellaAurelan(DocumentoStampa& d, int colonnaTestata, const std::vector<std::string>& testata,
                    const std::vector<std::vector<Riga>>& liste, const std::vector<CellaTabella>& celle) {
    Cursore c(d);
    for (const std::string& t : testata) c.Tab(colonnaTestata).Testo(t).Fine();
    c.Riga();
    std::size_t righe = 0;
    for (const auto& l : liste) righe = std::max(righe, std::min<std::size_t>(l.size(), 6));
    for (std::size_t r = 0; r < righe; ++r) {
        for (const CellaTabella& k : celle) {
            const auto& lista = liste[static_cast<std::size_t>(k.Lista)];
            // A shorter list leaves its cell out, and the next Tab pads the gap, so the later
            // columns stay aligned.
            if (r >= lista.size() || static_cast<std::size_t>(k.Cella) >= lista[r].size()) continue;
            // Trimming comes first because cells may carry a leading space, which would spoil the
            // right alignment.
            c.Tab(k.Colonna).Testo(vb::ADestra(vb::Trim(lista[r][static_cast<std::size_t>(k.Cella)]),
                                               static_cast<std::size_t>(k.Larghezza)));
        }
        c.Fine();
    }
}

void TabellaMarkers(DocumentoStampa& d, const std::array<std::vector<Riga>, 6>& posizioni) {
    Cursore c(d);
    for (const char* t : {"*-----------*-----------*-----------*-----------*-----------*",
                          "| 1' posiz. | 2' posiz. | 3' posiz. | 4' posiz. | 5' posiz. |",
                          "*-----------*-----------*-----------*-----------*-----------*",
                          "  Num.   %    Num.   %    Num.   %    Num.   %    Num.   %   "})
        c.Tab(11).Testo(t).Fine();
    c.Riga();
    std::size_t righe = 0;
    // Slot 0 of posizioni is not read; the positions are 1 to 5.
    for (int i = 1; i <= 5; ++i) righe = std::max(righe, std::min<std::size_t>(posizioni[static_cast<std::size_t>(i)].size(), 6));
    for (std::size_t r = 0; r < righe; ++r) {
        for (int i = 1; i <= 5; ++i) {
            const auto& lista = posizioni[static_cast<std::size_t>(i)];
            if (r >= lista.size()) continue;
            // Each position is 12 columns wide, like the boxes of the heading: position 1 prints
            // at columns 14 and 18, position 2 at 26 and 30.
            c.Tab(12 * i + 2).Testo(vb::ADestra(vb::Trim(lista[r][0]), 2));
            c.Tab(12 * i + 6).Testo(vb::ADestra(vb::Trim(lista[r][1]), 3) + "%");
        }
        c.Fine();
    }
}

DocumentoStampa StampaScia(const std::array<std::string, 3>& titoli, const std::vector<Riga>& previsti) {
    DocumentoStampa d;
    Cursore c(d, true, 12);
    c.Riga();
    c.Riga();
    c.Centrata(titoli[0]);
    c.Riga();
    c.Centrata(titoli[1]);
    c.Centrata(titoli[2]);
    for (int i = 0; i < 3; ++i) c.Riga();
    c.Dimensione(16);
    // Seven lines are always printed; ranks beyond the list keep the wording with blank values.
    // Each row present needs at least two cells.
    for (std::size_t r = 0; r < 7; ++r) {
        const std::string numero = r < previsti.size() ? previsti[r][0] : "";
        const std::string valore = r < previsti.size() ? previsti[r][1] : "";
        c.Tab(11).Testo("Numero " + vb::ADestra(vb::Trim(numero), 2) + "   (" + valore + " valore scie presenti)").Fine();
    }
    return d;
}

DocumentoStampa StampaTerminator(const DatiStampaTerminator& s) {
    DocumentoStampa d;
    Cursore c(d, true);
    c.Riga();
    c.Riga();
    c.Centrata(s.Testata.empty() ? std::string() : s.Testata[0]);
    c.Riga();
    for (std::size_t i = 1; i < s.Testata.size() && i < 5; ++i) c.Centrata(s.Testata[i]);
    c.Riga();
    if (s.Testata.size() > 5) c.Centrata(s.Testata[5]);
    c.Centrata(s.Isolate);
    c.Grassetto(false);
    // Starting values for the space already taken by the heading, one more when its sixth line is
    // present.
    int l = s.Testata.size() > 5 ? 12 : 11;

    // Items per line at their columns, the line counter growing by one an item.
    const auto elenco = [&](const std::vector<std::string>& voci, const std::vector<int>& colonne, int colonnaSegue,
                            const char* segue) {
        for (std::size_t j = 0; j < voci.size(); ++j) {
            c.Tab(colonne[j % colonne.size()]).Testo(voci[j]);
            if (j % colonne.size() == colonne.size() - 1) c.Fine();
            // From 11, the break comes after the 44th item. The counter restarts at 4, so a full
            // following page takes 51. If the break falls inside a row, the first Riga closes that
            // row, and the next item keeps its column on the new page.
            if (++l == 55) {
                c.Riga();
                c.Tab(colonnaSegue).Testo("Segue --->").Fine();
                c.NuovaPagina();
                c.Riga();
                c.Riga();
                c.Tab(3).Testo(segue).Fine();
                c.Riga();
                l = 4;
            }
        }
        // The first call closes a last row that is not full; after a full row both calls give
        // blank lines.
        c.Riga();
        c.Riga();
    };
    if (!s.Sortite.empty()) {
        c.Riga();
        c.Tab(3).Testo(s.TotaleSortite).Fine();
        c.Riga();
        elenco(s.Sortite, {3, 23, 43, 63}, 63, "Segue (sortite)");
    }
    l += 2;
    // The test in elenco is an equality with 55, so the counter must enter it below that. The two
    // units just added can bring it to 55 or 56, which would never match; breaking the page here
    // prevents that.
    if (l > 54) {
        c.Riga();
        c.Tab(68).Testo("Segue --->").Fine();
        c.NuovaPagina();
        c.Riga();
        c.Riga();
        l = 4;
    }
    if (!s.Vergini.empty()) {
        c.Tab(3).Testo(s.TotaleVergini).Fine();
        c.Riga();
        elenco(s.Vergini, {3, 16, 29, 42, 55, 68}, 68, "Segue (vergini)");
    }
    c.Riga();
    c.Tab(16).Testo("------------------> Fine lista <------------------").Fine();
    return d;
}

} // namespace forecast::isotopy
