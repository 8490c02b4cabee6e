/*
 * Turns archive draws of three games into the points and text rows of a chart. The Da...
 * converters bring each game's record into one common draw, which both calculations then scan from
 * older to newer. Frequencies add up a weight per month over a window and group the months into
 * periods; delays count the draws between outings from the start of the archive. Both skip draws
 * that are not valid or fall on an unselected weekday, and both test hits through the same lookup
 * of chosen numbers.
 */
#include "common/SoloCalcolo.h"
#include "stats/charts/Grafico.h"

#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// Multiplies before dividing so that each division is exact: for m = 5, k = 2 the steps are 4 / 1
// = 4 and 4 * 5 / 2 = 10. Fewer hits than k give 0.
std::int64_t Combinazioni(int m, int k) {
    if (k < 0 || m < k) return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (m - k + i) / i;
    return c;
}

// The chosen numbers as a lookup by number.
std::array<bool, 91> Scelti(const ParametriGrafico& p) {
    std::array<bool, 91> s{};
    // Index 0 stays false, duplicates collapse into one entry, and numbers outside 1 to 90 are
    // dropped before they can index the array.
    for (int n : p.Numeri)
        if (n >= 1 && n <= 90) s[static_cast<std::size_t>(n)] = true;
    return s;
}

// How many chosen numbers a wheel drew at the chosen positions; -1 when the wheel was not
// drawn (a missing number drops what earlier positions found).
int ContaRuota(const EstrazioneGrafico& e, int ruota, const ParametriGrafico& p, const std::array<bool, 91>& scelti) {
    int m = 0;
    for (int pos = 1; pos <= 5; ++pos) {
        // Wheels lie one after another, five numbers each: wheel 2, position 3 is index 7.
        const std::uint8_t c = e.Numeri[static_cast<std::size_t>((ruota - 1) * 5 + pos - 1)];
        // Tested before the position filter, so a zero in an unselected position also marks the
        // wheel as not drawn.
        if (c == 0) return -1;
        if (p.Posizioni[static_cast<std::size_t>(pos)] && c <= 90 && scelti[c]) ++m;
    }
    return m;
}

// The chosen numbers among the first quanti of the draw.
int ContaNumeri(const EstrazioneGrafico& e, std::size_t quanti, const std::array<bool, 91>& scelti) {
    int m = 0;
    for (std::size_t i = 0; i < quanti; ++i) {
        const std::uint8_t c = e.Numeri[i];
        if (c >= 1 && c <= 90 && scelti[c]) ++m;
    }
    return m;
}

// What a draw adds to its month: per Lotto wheel the k-combinations of its hits, for
// SuperEnalotto those of the six numbers, for 10eLotto one per draw that has the sorte.
std::int64_t Peso(const EstrazioneGrafico& e, const ParametriGrafico& p, const std::array<bool, 91>& scelti) {
    switch (p.Gioco) {
    case GiocoGrafico::Lotto: {
        std::int64_t peso = 0;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const int m = ContaRuota(e, w, p, scelti);
            // Three hits with Sorte 2 add 3 combinations; a wheel that was not drawn returns -1
            // and adds nothing.
            if (m >= p.Sorte) peso += Combinazioni(m, p.Sorte);
        }
        return peso;
    }
    case GiocoGrafico::SuperEnalotto: return Combinazioni(ContaNumeri(e, 6, scelti), p.Sorte);
    case GiocoGrafico::DieciELotto: return ContaNumeri(e, 20, scelti) >= p.Sorte ? 1 : 0;
    }
    return 0;
}

// Also serves as the key that matches a chosen month against the labels, so both sides need the
// same two digits: 7 gives "07".
std::string DueCifre(int n) { return std::string{char('0' + n / 10 % 10), char('0' + n % 10)}; }

} // namespace

std::string EstrazioneGrafico::DataTesto() const {
    // The length is given explicitly because the eight characters, day, month and year, are read
    // without relying on a terminator: "05032020" becomes "05/03/2020".
    const std::string d(Data.data(), 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
}

EstrazioneGrafico DaLotto(const common::RecordEstrazione& r) {
    EstrazioneGrafico e;
    // A Lotto draw is valid even with wheels missing; ContaRuota deals with those one wheel at a
    // time.
    e.Valida = true;
    e.Giorno = r.GiornoSettimana;
    std::copy(r.Data, r.Data + 8, e.Data.begin());
    for (std::size_t w = 0; w < 11; ++w)
        for (std::size_t p = 0; p < 5; ++p) e.Numeri[w * 5 + p] = r.Ruote[w][p];
    return e;
}

EstrazioneGrafico DaSuperEnalotto(const common::RecordSuperEnalotto& r) {
    EstrazioneGrafico e;
    // A single zero among the six numbers excludes the whole draw from both calculations.
    e.Valida = std::all_of(r.Numeri, r.Numeri + 6, [](std::uint8_t n) { return n >= 1; });
    e.Giorno = r.GiornoSettimana;
    std::copy(r.Data, r.Data + 8, e.Data.begin());
    std::copy(r.Numeri, r.Numeri + 6, e.Numeri.begin());
    return e;
}

EstrazioneGrafico Da10eLotto(const common::RecordEstrazione& r, std::span<const std::int32_t> numeri) {
    EstrazioneGrafico e;
    e.Valida = numeri.size() >= 20;
    e.Giorno = r.GiornoSettimana;
    std::copy(r.Data, r.Data + 8, e.Data.begin());
    // Clamping before the narrowing cast keeps a bad value out of the playable range: 300 becomes
    // 255, which ContaNumeri ignores, whereas a plain cast would wrap it to 44. A short list is
    // copied as far as it goes, but the draw stays invalid.
    for (std::size_t i = 0; i < 20 && i < numeri.size(); ++i)
        e.Numeri[i] = static_cast<std::uint8_t>(std::clamp(numeri[i], 0, 255));
    return e;
}

bool GiornoSelezionato(const ParametriGrafico& p, char giorno) {
    if (!p.FiltroGiorni) return true;
    const int d = giorno - '0';
    // Only days 3 to 7 have a filter entry; a draw with another day code passes even when the
    // filter is on.
    if (d < 3 || d > 7) return true;
    return p.Giorni[static_cast<std::size_t>(d)];
}

std::string EtichettaPeriodo(const std::string& etichettaMese, int mesiPeriodo) {
    // Expects "MM/YY"; anything shorter comes back unchanged, which also protects the substr calls
    // below.
    if (mesiPeriodo == 1 || etichettaMese.size() < 5) return etichettaMese;
    if (mesiPeriodo == 12) return "   " + etichettaMese.substr(3);
    const int mese = std::atoi(etichettaMese.substr(0, 2).c_str());
    const char* sigla = mesiPeriodo == 2 ? "B" : mesiPeriodo == 3 ? "t" : mesiPeriodo == 4 ? "Q" : "S";
    // Numbers the period within its year: "05/24" with two-month periods gives (5 - 1) / 2 + 1 =
    // 3, hence "3B/24".
    return std::to_string((mese - 1) / mesiPeriodo + 1) + sigla + etichettaMese.substr(2);
}

std::vector<PuntoGrafico> FrequenzePeriodi(std::span<const EstrazioneGrafico> archivio, const ParametriGrafico& p) {
    const auto conta = static_cast<std::int32_t>(archivio.size());
    // The window is 1-based and inclusive at both ends, and is cut to the archive before any index
    // is formed.
    const std::int32_t s = std::max<std::int32_t>(p.Periodo.Inizio, 1), e = std::min(p.Periodo.Fine, conta);
    if (s > conta || s > e) return {};
    const EstrazioneGrafico& prima = archivio[static_cast<std::size_t>(s - 1)];
    // The first draw fixes the starting month and year of the axis, so an invalid one yields no
    // points at all.
    if (!prima.Valida) return {};
    const auto scelti = Scelti(p);
    const int d = std::clamp(p.MesiPeriodo, 1, 12);

    // The years in the order the scan meets them, each with its twelve month cells; the
    // tables grow with the window, so no span of years is too long.
    std::vector<std::string> anni{prima.Anno()};
    // Runs parallel to anni, so both must grow together; cell 0 of each year is unused so that
    // months index directly.
    std::vector<std::array<std::int64_t, 13>> celle(1);
    const int f = prima.Mese();
    int l = f;
    for (std::int32_t i = s; i <= e; ++i) {
        const EstrazioneGrafico& x = archivio[static_cast<std::size_t>(i - 1)];
        if (!x.Valida || !GiornoSelezionato(p, x.Giorno)) continue;
        // Compares only with the latest year, which relies on the archive being in date order.
        if (x.Anno() != anni.back()) {
            anni.push_back(x.Anno());
            celle.emplace_back();
        }
        // Set before the month filter, so the axis reaches the last accepted draw even when that
        // draw adds nothing.
        l = x.Mese();
        if (l < 1 || l > 12) continue;
        if (p.Mese != 0 && p.Mese != l) continue;
        celle.back()[static_cast<std::size_t>(l)] += Peso(x, p, scelti);
    }
    const std::int64_t y = static_cast<std::int64_t>(anni.size());
    // Counts months from the first to the last inclusive: November to February of the next listed
    // year is 12 + 2 - 11 + 1 = 4.
    const std::int64_t mesi = 12 * (y - 1) + l - f + 1;
    if (mesi <= 0 || f < 1 || f > 12) return {};

    // Month labels and cells in calendar order from month f of the first year.
    std::vector<std::string> etichette;
    std::vector<std::int64_t> serie;
    etichette.reserve(static_cast<std::size_t>(mesi));
    for (std::size_t a = 0; a < anni.size() && std::int64_t(etichette.size()) < mesi; ++a)
        for (int m = a == 0 ? f : 1; m <= 12 && std::int64_t(etichette.size()) < mesi; ++m) {
            etichette.push_back(DueCifre(m) + "/" + anni[a].substr(2, 2));
            serie.push_back(celle[a][static_cast<std::size_t>(m)]);
        }

    std::vector<PuntoGrafico> punti;
    if (p.Mese == 0) {
        // Periods follow the calendar: the first month of the window may fall inside one.
        int fase = (f - 1) % d + 1;
        for (std::size_t x = 0; x < etichette.size(); ++x) {
            // Starting in May with three-month periods, the phase is 2, so the first point holds
            // only May and June and July opens the next. The phase runs on across years, so it
            // stays on the calendar only when d divides 12.
            if (punti.empty() || fase == 1) punti.push_back({EtichettaPeriodo(etichette[x], d), 0});
            punti.back().Valore += serie[x];
            if (++fase > d) fase = 1;
        }
    } else {
        // With one month chosen there is a point per year and no grouping; a year without hits
        // keeps its zero.
        const std::string mese = DueCifre(p.Mese);
        for (std::size_t x = 0; x < etichette.size(); ++x)
            if (etichette[x].compare(0, 2, mese) == 0) punti.push_back({etichette[x], serie[x]});
    }
    return punti;
}

std::vector<UscitaGrafico> ElencoRitardi(std::span<const EstrazioneGrafico> archivio, const ParametriGrafico& p) {
    const std::int32_t fine = std::min(p.FineRitardi, static_cast<std::int32_t>(archivio.size()));
    const auto scelti = Scelti(p);
    std::vector<UscitaGrafico> uscite;
    // Each delay is the difference between the running count and its value at the previous outing,
    // so the first one is measured from the start of the archive.
    std::int64_t contate = 0, ultima = 0;
    for (std::int32_t i = 1; i <= fine; ++i) {
        const EstrazioneGrafico& x = archivio[static_cast<std::size_t>(i - 1)];
        if (!x.Valida || !GiornoSelezionato(p, x.Giorno)) continue;
        bool uscita = false;
        if (p.Gioco == GiocoGrafico::Lotto) {
            // Lotto counts a draw only when enough of the chosen wheels were drawn, and the
            // outing's own draw is not counted: consecutive outings have delay 0.
            int mancanti = 0;
            // Stops at the first wheel with enough hits; mancanti may then be incomplete, but it
            // is read only when there was no outing.
            for (int w = 1; w <= 11 && !uscita; ++w) {
                if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
                const int m = ContaRuota(x, w, p, scelti);
                if (m < 0) ++mancanti;
                else if (m >= p.Sorte) uscita = true;
            }
            // With ContaRuote 3, a draw missing two chosen wheels still counts, one missing three
            // does not.
            if (!uscita && mancanti < p.ContaRuote) ++contate;
        } else {
            // Counted before the test, unlike Lotto, so outings in consecutive counted draws have
            // delay 1.
            ++contate;
            const std::size_t quanti = p.Gioco == GiocoGrafico::SuperEnalotto ? 6 : 20;
            uscita = ContaNumeri(x, quanti, scelti) >= p.Sorte;
        }
        if (!uscita) continue;
        uscite.push_back({i, x.DataTesto(), contate - ultima});
        ultima = contate;
    }
    return uscite;
}

std::vector<PuntoGrafico> UltimiRitardi(const std::vector<UscitaGrafico>& uscite, std::size_t n) {
    // Without this limit the unsigned subtraction below would wrap when fewer outings exist than
    // requested.
    n = std::min(n, uscite.size());
    std::vector<PuntoGrafico> punti;
    for (std::size_t x = uscite.size() - n; x < uscite.size(); ++x) {
        const std::string& data = uscite[x].Data;
        // Shortens the year to two digits, "05/03/2020" to "05/03/20", which fits the eight label
        // characters RigaPunto keeps.
        punti.push_back({data.substr(0, 6) + data.substr(8, 2), uscite[x].Ritardo});
    }
    return punti;
}

std::string RigaPunto(const PuntoGrafico& p) {
    std::string etichetta = p.Etichetta.substr(0, 8);
    // The cut to eight and the fill to nine leave at least one space before the value and keep the
    // columns aligned.
    etichetta.resize(9, ' ');
    return etichetta + vb::ADestra(static_cast<long long>(p.Valore), 6);
}

std::string RigaUscita(std::size_t numero, const UscitaGrafico& u) {
    std::string riga = vb::ADestra(static_cast<long long>(numero), 4) + "  " + u.Data + " " +
                       vb::ADestra(static_cast<long long>(u.Ritardo), 4);
    // Pads short rows to a common width of 30; longer ones are left whole.
    if (riga.size() < 30) riga.resize(30, ' ');
    return riga;
}

} // namespace stats
