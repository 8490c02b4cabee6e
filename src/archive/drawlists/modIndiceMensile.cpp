/*
 * Walks the draws in archive order, numbers them within their calendar month and marks those that
 * close a month, then turns the result into the text of a grid's index column. The tables live in
 * one static object handed out by Tabelle(), so a grid has to run CalcolaIndiceMensile() and
 * ImpostaColoriElenco() before it reads them. The overload with arguments works on the dates it is
 * given and touches no archive.
 */
#include "archive/drawlists/modIndiceMensile.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "vb/vb.h"

namespace archive {

namespace {

// Months counted from year 0, so a gap of whole years never joins two months.
int Mese(std::int32_t serial) {
    int y = 0, m = 0, d = 0;
    vb::SplitDate(serial, y, m, d);
    // December 2023 gives 2023 * 12 + 12 = 24288 and January 2024 gives 24289, so neighbouring
    // months stay distinct.
    return y * 12 + m;
}

} // namespace

TabelleElenco& Tabelle() {
    static TabelleElenco t;
    return t;
}

std::int32_t CalcolaIndiceMensile(const std::vector<std::int32_t>& date, std::string_view giorni, TabelleElenco& t) {
    const std::size_t n = date.empty() ? 0 : date.size() - 1;
    t.IndiceMensile.assign(n + 1, 0);
    t.FineMese.assign(n + 1, false);
    if (n == 0) return 0;

    int corrente = Mese(date[1]);
    std::int32_t k = 0, massimo = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const int m = Mese(date[i]);
        if (m == corrente) {
            massimo = std::max(massimo, ++k);
        } else {
            // A month is known to be over only when a draw of another month turns up, so the mark
            // goes on the draw before.
            t.FineMese[i - 1] = true;
            corrente = m;
            k = 1;
        }
        t.IndiceMensile[i] = k;
    }

    std::array<bool, 8> giorno{};
    bool qualcuno = false;
    for (std::size_t p = 1; p <= 7; ++p) {
        giorno[p] = p <= giorni.size() && giorni[p - 1] == 'Y';
        qualcuno = qualcuno || giorno[p];
    }
    if (!qualcuno) giorno[7] = true; // Saturday alone

    // The last draw closes its month when the next draw day falls in another month.
    std::int32_t prossimo = date[n];
    // At least one flag is set by now, so this stops within seven days. With NNYNYYY and a last
    // draw on Saturday the 29th of a 30-day month, it passes Sunday and Monday and stops on
    // Tuesday the 2nd: another month, so the draw is marked.
    do ++prossimo;
    while (!giorno[static_cast<std::size_t>(vb::Weekday(prossimo))]);
    if (Mese(prossimo) != Mese(date[n])) t.FineMese[n] = true;
    return massimo;
}

std::int32_t CalcolaIndiceMensile() {
    const common::Context& c = common::ctx();
    const bool super = c.GiocoCorrente == common::GiocoSuperEnalotto;
    const std::int32_t n = super ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni;
    const std::int32_t riserva = vb::DateSerial(1871, 1, 7);
    std::vector<std::int32_t> date(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::int32_t s = 0;
        const bool valida = super ? common::DataRecord(c.SuperEnalotto.Leggi(i), s)
                                  : common::DataRecord(c.Estrazioni.Leggi(i), s);
        // A record without a valid date still takes its slot, with the fixed date above, so the
        // later indexes do not shift.
        date[static_cast<std::size_t>(i)] = valida ? s : riserva;
    }
    const std::string giorni = common::LeggiIni("Quintara11", "Options", "Giorni estrazione", "NNYNYYY");
    return CalcolaIndiceMensile(date, giorni, Tabelle());
}

void ImpostaColoriElenco(TabelleElenco& t) {
    t.ColoriSfondoElenco = {0, 192, 16711680, 32768, 65535, 12632319, 12632256, 16711935, 33023};
    t.ColoriTestoElenco = {65535, 65535, 65535, 65535, 0, 0, 0, 65535, 0};
    const ui::Color ruote[12] = {0,        16777215, 12632319, 12640511, 12648447, 12648384,
                                 16777152, 16761024, 16761087, 14737632, 8421631,  8438015};
    for (int w = 1; w <= 11; ++w) t.ColoriRuoteElenco[static_cast<std::size_t>(w)] = ruote[w];
}

void ImpostaColoriElenco() { ImpostaColoriElenco(Tabelle()); }

std::string TestoIndiceMensile(std::int32_t indice) {
    const TabelleElenco& t = Tabelle();
    // An index outside the tables, which are empty until the first calculation, gives no text.
    if (indice < 0 || static_cast<std::size_t>(indice) >= t.IndiceMensile.size()) return "";
    const std::string k = std::to_string(t.IndiceMensile[static_cast<std::size_t>(indice)]);
    return t.FineMese[static_cast<std::size_t>(indice)] ? "U" + k : k;
}

} // namespace archive
