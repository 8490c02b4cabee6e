/*
 * Turns the controls of a spy search into its interval, wheels and positions, then keeps, shows
 * and prints what the search found. The three readers come before the search and answer through
 * reference parameters; two of them can refuse the input by returning false. ElenchiSpie::Mostra
 * then adds rows to the screen lists and to the stores behind them, Svuota empties both, and Voci
 * gives the stored rows back.
 */
#include "forecast/spies/ListeSpie.h"

#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace forecast::spie {

namespace {

// Pads by the count of numbers to keep the column aligned: 7 and 45 give four blanks and " 7-45",
// a terno gets two blanks. Only the first Quanti entries of Numeri are read.
std::string TestoSpiato(const RigaSpiata& r) {
    if (r.Quanti == 1) return vb::ADestra(r.Numeri[0], 10);
    std::string t = r.Quanti == 2 ? "    " : "  ";
    for (int i = 0; i < r.Quanti; ++i) t += (i > 0 ? "-" : "") + vb::ADestra(r.Numeri[static_cast<std::size_t>(i)], 2);
    return t;
}

} // namespace

bool LeggiIntervalloSpie(const ui::OptionButton& successive, const ui::TextBox& quante, ui::DatePicker& da,
                         ui::DatePicker& a, ui::Label& messaggio, ui::Label& considerate, bool superEnalotto,
                         std::int32_t& n, common::Periodo& periodo) {
    const auto avviso = [](const char* testo) {
        ui::MsgBox(testo, ui::vbExclamation, ui::app().Title);
        return false;
    };
    // n = 0 stands for the same draw. That is why a 0 typed with the "successive" option is
    // refused: it would pass for the other kind of search.
    n = successive.Value() ? vb::ValTroncato(quante.Text(), vb::LimiteLng) : 0;
    if (successive.Value() && n == 0) return avviso("E' necessario selezionare il numero di estrazioni successive !");
    considerate.SetCaption("");
    common::ModoPeriodo modo;
    modo.SuperEnalotto = superEnalotto;
    if (!common::LeggiPeriodo(&da, a, periodo, modo)) return false;
    std::int32_t serial = 0;
    // The pickers are set to the period actually read, so the window shows what is searched; a
    // date that does not parse leaves its picker alone.
    if (vb::ParseData(periodo.DataInizio, serial)) da.SetValue(serial);
    if (vb::ParseData(periodo.DataFine, serial)) a.SetValue(serial);
    messaggio.SetCaption(n >= 1 ? "(Le ultime " + std::to_string(n) + " estrazioni vengono considerate solo come successive)"
                                : "");
    // The last n draws serve only as followers, so the last draw for spies is Fine - n. With
    // Inizio 100 and Fine 104, n = 4 still leaves draw 100, while n = 5 gives 99 and is refused.
    if (periodo.Fine - n < periodo.Inizio) return avviso("Data finale minore della data iniziale !");
    return true;
}

// Place 0 of the result stays false, as box 0 is no wheel. With no box ticked the array is all
// false and the text empty, and no message appears: the caller has to handle that.
std::array<bool, 12> RuoteSpie(const ui::ControlArray<ui::CheckBox>& chkRuota, std::string& testo) {
    std::array<bool, 12> ruote{};
    testo.clear();
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) {
            ruote[static_cast<std::size_t>(w)] = true;
            testo += " " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
        }
    // Runs after the single boxes so that its text replaces theirs. It stops at 10: wheel 11
    // counts only if its own box is ticked.
    if (chkRuota[0].Value() == ui::vbChecked) {
        for (int w = 1; w <= 10; ++w) ruote[static_cast<std::size_t>(w)] = true;
        testo = " Tutte";
    }
    return ruote;
}

bool PosizioniSpie(const ui::CheckBox& determinata, const ui::ControlArray<ui::CheckBox>& caselle, const std::string& nome,
                   const std::string& avviso, std::uint32_t& posti, std::string& testo) {
    // All five positions, one bit each: the answer when no restriction is asked, whatever the
    // single boxes hold.
    posti = 0x1F;
    testo.clear();
    if (determinata.Value() != ui::vbChecked) return true;
    posti = 0;
    testo = "Pos. determinata " + nome + " :";
    for (int q = 1; q <= 5; ++q)
        if (caselle[q].Value() == ui::vbChecked) {
            posti |= Posto(q);
            testo += " " + std::to_string(q);
        }
    if (posti != 0) return true;
    ui::MsgBox(avviso, ui::vbExclamation, ui::app().Title);
    return false;
}

// Lists and stores are emptied together, because Voci matches the rows on screen with the stored
// ones.
void ElenchiSpie::Svuota() {
    spiati_.Clear();
    ricercati_.Clear();
    vociSpiati_.Svuota();
    vociRicercati_.Svuota();
    corsa_.Svuota();
}

// Adds rows without clearing, so Svuota has to come first or the previous search stays in the
// lists.
void ElenchiSpie::Mostra(const RisultatoSimpatici& r, Sorte tipo, std::uint32_t posti, bool colonnePosizioni,
                         const std::string& prefisso, TestataSpie testata) {
    corsa_.Tieni(std::move(testata));
    for (const RigaSpiata& riga : r.Spiati) {
        VoceSpia v{TestoSpiato(riga), vb::ADestra(riga.Sortite, 4), {}};
        std::vector<std::string> celle{v.Sortite};
        if (colonnePosizioni)
            for (std::size_t p = 1; p <= 5; ++p) {
                // Counts by position exist only for single numbers at the places in posti; the
                // other cells get "-". With positions 1 and 3 the cells are count, "-", count,
                // "-", "-". PerPosizione is indexed from 1, Posizioni from 0.
                v.Posizioni[p - 1] = tipo == Sorte::Estratti && (posti & Posto(static_cast<int>(p)))
                                         ? vb::ADestra(riga.PerPosizione[p], 3)
                                         : std::string("-");
                celle.push_back(v.Posizioni[p - 1]);
            }
        vociSpiati_.Aggiungi(spiati_, v, v.Testo, celle).SetBold(true);
    }
    for (const RigaCombinazione& g : r.Ricercati) {
        const VoceSpia v{g.Testo, prefisso + std::to_string(g.Sortite), {}};
        vociRicercati_.Aggiungi(ricercati_, v, v.Testo, {v.Sortite});
    }
}

// The store is chosen by address, so the caller must pass the list control itself; any list other
// than spiati_ gets the rows of ricercati_. Positions are blanked in the returned copy only.
std::vector<VoceSpia> ElenchiSpie::Voci(const ui::ListView& lista, bool posizioni) const {
    std::vector<VoceSpia> voci = (&lista == &spiati_ ? vociSpiati_ : vociRicercati_).InOrdine(lista);
    if (!posizioni)
        for (VoceSpia& v : voci) v.Posizioni = {};
    return voci;
}

void StampaPagineSpie(const StampaElencoSpie& elenco, int dimensione) {
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        // The widest row sets the size: where it would run past the sheet at the size asked,
        // the rows print at the size that holds it, each on its line.
        std::size_t colonne = 1;
        // A trial layout, used only to find the longest row. Starting colonne at 1 keeps the
        // division below valid when there are no rows.
        for (const PaginaSpie& pagina : PagineElencoSpie(elenco, 1000, {}))
            for (const std::string& riga : pagina.Righe) colonne = std::max(colonne, vb::Len(vb::RTrim(riga)));
        pr.Font = ui::ColumnFont("Courier New", dimensione, pr.ScaleWidth() / static_cast<double>(colonne));
        // A text still wider than the sheet goes on at the next line, and a page holds fewer rows.
        const auto linee = [&](const std::string& t) {
            return static_cast<std::size_t>(std::ceil(pr.TextWidth(t) / pr.ScaleWidth()));
        };
        // The real layout has to follow the font change, since both the rows per page and linee
        // measure with the printer's current font. A text 1.2 sheets wide counts as 2 lines.
        const auto pagine = PagineElencoSpie(elenco, static_cast<std::size_t>(common::RigheCheStanno(pr, 1000)), linee);
        // Page breaks go between pages and between copies, never after the last one, which would
        // eject an empty sheet.
        for (int copia = 1; copia <= copie; ++copia) {
            for (std::size_t k = 0; k < pagine.size(); ++k) {
                if (k > 0) pr.NewPage();
                for (std::size_t i = 0; i < pagine[k].Righe.size(); ++i) {
                    pr.Font.Bold = i < pagine[k].Grassetto;
                    // A row's trailing blanks would only carry it past the edge.
                    pr.Print(i < pagine[k].Grassetto ? pagine[k].Righe[i] : vb::RTrim(pagine[k].Righe[i]));
                }
            }
            pr.Print("");
            if (copia < copie) pr.NewPage();
        }
    });
}

} // namespace forecast::spie
