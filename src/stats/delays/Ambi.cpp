/*
 * One pass over the archive fills a table of outings for the ambi, and the rest reads that table.
 * ContaUsciteAmbi builds it and stores in it the filter it counted under, AmbiFamiglia lays out a
 * family's ambi in scan order, and RisultatiFamiglia says how many rows their lists hold. The two
 * ranking functions need all three results, and apply the stored filter again so that a refused
 * ambo does not pass for a never-drawn one. Scan order matters throughout, because it settles the
 * ties in both lists.
 */
#include "common/SoloCalcolo.h"
#include "stats/delays/Ambi.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

namespace stats {

namespace {

// The number restriction read once per calculation; bytes beyond 90 never pass.
std::array<bool, 256> NumeriConsentiti(const common::Filtro& filtro) {
    // One entry for every value of a byte, so a drawn number can index the table unchecked. Entry
    // 0 stays false too, which lets the count use 0 as the mark of a refused number.
    std::array<bool, 256> ok{};
    for (int n = 1; n <= 90; ++n) ok[static_cast<std::size_t>(n)] = filtro.NumeroConsentito(n);
    return ok;
}

// False also for the table families, which have no group kind and so no digits to offer.
bool ConCifra(FamigliaAmbi f, int cifra) {
    const std::optional<common::TipoGruppoScelto> t = TipoGruppoFamiglia(f);
    if (!t) return false;
    const std::vector<int> cifre = common::CifreScelte(*t);
    return std::find(cifre.begin(), cifre.end(), cifra) != cifre.end();
}

// The row is filled by position, in the field order of RigaAmbo. Its last four fields share one
// type, so reordering them there would swap delays and frequency without a compile error.
RigaAmbo Riga(const UsciteAmbi& u, const AmboTabella& ambo) {
    const auto& s = u.Di(ambo.Primo, ambo.Secondo);
    return {ambo, s.Frequenza == 0, u.RitardoAttuale(ambo.Primo, ambo.Secondo), s.RitardoMassimo,
            u.RitardoMedio(ambo.Primo, ambo.Secondo), s.Frequenza};
}

} // namespace

UsciteAmbi ContaUsciteAmbi(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                           std::int32_t fine, const std::array<bool, 12>& ruote, const common::Filtro& filtro,
                           const std::function<void(std::int32_t)>& avanzamento,
                           const std::function<bool()>& stop) {
    UsciteAmbi u;
    u.Filtro = filtro;
    const auto consentito = NumeriConsentiti(filtro);
    std::vector<int> scelte;
    // The flags count wheels from 1 and the record's wheels from 0, hence w - 1.
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)]) scelte.push_back(w - 1);
    // The period is cut to the archive; when nothing of it is left, the loop does not run and the
    // result has 0 draws.
    const std::int32_t da = std::max<std::int32_t>(inizio, 1);
    const std::int32_t a = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t i = da; i <= a; ++i) {
        // This stands before the filter, so refused draws advance the progress as well. An
        // interrupted count still returns what it gathered, consistent up to the previous draw.
        if ((i - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(i - inizio);
            if (stop && stop()) {
                u.Interrotto = true;
                return u;
            }
        }
        const auto& r = archivio[static_cast<std::size_t>(i - 1)];
        if (!filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana)) continue;
        // A provisional number for this draw. It becomes the new total at the end of the loop
        // body, and only if a chosen wheel drew; otherwise the next draw takes the same number,
        // and no ambo can have stored it, since every chosen wheel was passed over.
        const std::int32_t numero = u.Estrazioni + 1;
        std::size_t mancanti = 0;
        for (int w : scelte) {
            const auto& estratti = r.Ruote[w];
            if (estratti[0] == 0) {
                ++mancanti;
                continue;
            }
            std::array<int, 5> n{};
            // A refused number becomes 0 but keeps its place, and the pair loops below pass over
            // it.
            for (std::size_t p = 0; p < 5; ++p) n[p] = consentito[estratti[p]] ? estratti[p] : 0;
            for (std::size_t p = 0; p < 4; ++p) {
                if (n[p] == 0) continue;
                for (std::size_t q = p + 1; q < 5; ++q) {
                    if (n[q] == 0) continue;
                    // Di orders the two numbers itself, so 5 with 15 and 15 with 5 reach the same
                    // entry. For an ambo first drawn in counted draw 7 the line below gives 7 - 0
                    // - 1 = 6, the draws before it; a next outing in draw 10 gives 2 and leaves
                    // the 6.
                    UsciteAmbo& s = u.Di(n[p], n[q]);
                    // A second outing in the same draw gives -1, which never raises the greatest.
                    s.RitardoMassimo = std::max(s.RitardoMassimo, numero - s.UltimaUscita - 1);
                    // Must follow the delay above, which needs the previous outing.
                    s.UltimaUscita = numero;
                    u.FrequenzaMassima = std::max(u.FrequenzaMassima, ++s.Frequenza);
                }
            }
        }
        // With no wheel chosen both sides are 0, so no draw counts.
        if (mancanti < scelte.size()) u.Estrazioni = numero;
    }
    return u;
}

// The empty answer is what sends AmbiFamiglia to the table. A number outside the enumeration, cast
// by a caller, gets it as well.
std::optional<common::TipoGruppoScelto> TipoGruppoFamiglia(FamigliaAmbi f) {
    using T = common::TipoGruppoScelto;
    switch (f) {
    case FamigliaAmbi::Cadenza: return T::Cadenza;
    case FamigliaAmbi::Decina: return T::Decina;
    case FamigliaAmbi::Figura: return T::Figura;
    case FamigliaAmbi::Quindicina: return T::Quindicina;
    case FamigliaAmbi::Gemelli: return T::Gemelli;
    case FamigliaAmbi::TuttiGliAmbi: return T::Tutti;
    case FamigliaAmbi::Vertibili:
    case FamigliaAmbi::Complementari:
    case FamigliaAmbi::Simmetrici: break;
    }
    return std::nullopt;
}

const char* NomeFamiglia(FamigliaAmbi famiglia) {
    // In the order of the enumeration's values, which index it; a new family needs its name at the
    // same place.
    static const char* const nomi[] = {"Cadenza",       "Decina",     "Figura",  "Quindicina",     "Vertibili",
                                       "Complementari", "Simmetrici", "Gemelli", "Tutti i 90 num."};
    const int f = static_cast<int>(famiglia);
    return f >= 0 && f <= 8 ? nomi[f] : "";
}

// Pairs are taken inside each group, first member before second, so a group of 9 numbers gives 36
// ambi and one of 10 gives 45. A table family without a table gives an empty list.
std::vector<AmboTabella> AmbiFamiglia(FamigliaAmbi famiglia, int cifra, const TabellaAmbi* tabella) {
    std::vector<AmboTabella> ambi;
    if (const std::optional<common::TipoGruppoScelto> t = TipoGruppoFamiglia(famiglia)) {
        // A digit the family does not offer scans every group, as no digit does.
        for (const common::Gruppo& g : common::GruppiScelti(*t, ConCifra(famiglia, cifra) ? cifra : -1))
            for (std::size_t i = 0; i < g.size(); ++i)
                for (std::size_t j = i + 1; j < g.size(); ++j) ambi.push_back({g[i], g[j]});
    } else if (tabella) {
        // Just three families have no group kind, so what is neither of the first two is
        // Simmetrici.
        const SezioneAmbi s = famiglia == FamigliaAmbi::Vertibili       ? SezioneAmbi::Vertibili
                              : famiglia == FamigliaAmbi::Complementari ? SezioneAmbi::Complementari
                                                                        : SezioneAmbi::Simmetrici;
        ambi = tabella->Sezione(s);
    }
    return ambi;
}

// With a digit chosen the list has room for the whole group: 9 x 8 / 2 = 36 ambi for a cadenza, 10
// x 9 / 2 = 45 for a decina or a figura. Without one, the many groups together share 50 rows.
int RisultatiFamiglia(FamigliaAmbi famiglia, int cifra, int risultatiTutti) {
    switch (famiglia) {
    case FamigliaAmbi::Cadenza: return ConCifra(famiglia, cifra) ? 36 : 50;
    case FamigliaAmbi::Decina:
    case FamigliaAmbi::Figura: return ConCifra(famiglia, cifra) ? 45 : 50;
    case FamigliaAmbi::Quindicina: return 50;
    case FamigliaAmbi::Vertibili: return 28;
    case FamigliaAmbi::Complementari: return 44;
    case FamigliaAmbi::Simmetrici: return 45;
    case FamigliaAmbi::Gemelli: return 28;
    case FamigliaAmbi::TuttiGliAmbi: return risultatiTutti;
    }
    return 0;
}

ClassificaRitardi ClassificaRitardiAmbi(const UsciteAmbi& uscite, std::span<const AmboTabella> famiglia,
                                        bool daTabella, int risultati, OrdineAmbi ordine, bool inverso) {
    ClassificaRitardi out;
    const auto consentito = NumeriConsentiti(uscite.Filtro);
    auto ammesso = [&](const AmboTabella& x) {
        return consentito[static_cast<std::size_t>(x.Primo)] && consentito[static_cast<std::size_t>(x.Secondo)];
    };
    // The worked-out families list the never-drawn ambi only in the plain order.
    if (daTabella || !inverso)
        for (const auto& x : famiglia)
            if (ammesso(x) && uscite.Di(x.Primo, x.Secondo).Frequenza == 0) out.Vergini.push_back(Riga(uscite, x));
    // The never-drawn ambi are not cut to the row count; they use up rows, and the ranking gets
    // what remains. With 50 rows and 12 of them, 38 are left. From here on posti is at least 1,
    // which the stop test of the last loop relies on.
    const int posti = risultati - static_cast<int>(out.Vergini.size());
    if (posti <= 0) return out;

    // Positions in famiglia rather than ambi, because the sort needs the scan position to settle
    // ties. A worked-out family skips the filter check: ContaUsciteAmbi never counts a refused
    // number, so an ambo with outings has already passed.
    std::vector<std::size_t> candidati;
    for (std::size_t i = 0; i < famiglia.size(); ++i)
        if (uscite.Di(famiglia[i].Primo, famiglia[i].Secondo).Frequenza > 0 && (!daTabella || ammesso(famiglia[i])))
            candidati.push_back(i);
    // The current delay is N less the latest outing, so the outing itself can be compared, in the
    // opposite direction. With N = 100, outings at 40 and 70 mean delays of 60 and 30, and
    // ascending order puts the 60 first.
    auto valore = [&](std::size_t i) {
        const auto& s = uscite.Di(famiglia[i].Primo, famiglia[i].Secondo);
        return ordine == OrdineAmbi::Attuale ? s.UltimaUscita : s.RitardoMassimo;
    };
    // The greatest current delay is the earliest latest outing.
    const bool crescente = (ordine == OrdineAmbi::Attuale) != inverso;
    // No two positions are equal, so the order is fully determined and a plain sort is enough.
    std::sort(candidati.begin(), candidati.end(), [&](std::size_t x, std::size_t y) {
        const auto vx = valore(x), vy = valore(y);
        if (vx != vy) return crescente ? vx < vy : vx > vy;
        return x > y; // equal values: the later in scan order first
    });
    // One flag per ambo, at smaller x 91 + larger, so a repeat with its numbers swapped is
    // recognised too. Repeats are dropped before rows are counted and take no place from another
    // ambo.
    std::vector<bool> classificato(91 * 91);
    for (std::size_t i : candidati) {
        const auto& x = famiglia[i];
        const auto cella = static_cast<std::size_t>(std::min(x.Primo, x.Secondo) * 91 + std::max(x.Primo, x.Secondo));
        if (classificato[cella]) continue;
        classificato[cella] = true;
        out.Classifica.push_back(Riga(uscite, x));
        if (static_cast<int>(out.Classifica.size()) == posti) break;
    }
    return out;
}

std::vector<RigaAmbo> ClassificaFrequenzeAmbi(const UsciteAmbi& uscite, std::span<const AmboTabella> famiglia,
                                              int risultati, bool inverso) {
    const auto consentito = NumeriConsentiti(uscite.Filtro);
    std::vector<RigaAmbo> righe;
    for (const auto& x : famiglia)
        if (consentito[static_cast<std::size_t>(x.Primo)] && consentito[static_cast<std::size_t>(x.Secondo)] &&
            (inverso || uscite.Di(x.Primo, x.Secondo).Frequenza > 0))
            righe.push_back(Riga(uscite, x));
    // The sort has to be stable: it compares frequencies alone and leaves equal ones in scan
    // order.
    std::stable_sort(righe.begin(), righe.end(), [inverso](const RigaAmbo& x, const RigaAmbo& y) {
        return inverso ? x.Frequenza < y.Frequenza : x.Frequenza > y.Frequenza;
    });
    // A negative row count is taken as 0 and empties the list.
    if (static_cast<int>(righe.size()) > risultati) righe.resize(static_cast<std::size_t>(std::max(risultati, 0)));
    return righe;
}

// The space sorts before the digits, so for numbers 1 to 90 the keys compare as text in the order
// of the numbers.
std::string ChiaveAmbo(const AmboTabella& ambo) {
    auto due = [](int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); };
    return due(ambo.Primo) + "." + due(ambo.Secondo);
}

} // namespace stats
