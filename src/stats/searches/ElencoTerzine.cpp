#include "stats/searches/ElencoTerzine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <new>
#include <stdexcept>
#include <utility>

namespace stats {

namespace {

// The list compares texts without case.
std::string Minuscolo(std::string t) {
    for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return t;
}

// The first tied triple of a delay group whose extreme is still running, if any: the closed
// ones come first at most.
std::optional<std::uint32_t> PrimaInCorso(const GruppoTerzine& g) {
    for (std::size_t i = 0; i < g.Pari.Quante() && i <= g.Chiuse.size(); ++i)
        if (const std::uint32_t t = g.Pari.Terzina(i); g.RigaPari(t).InCorso) return t;
    return std::nullopt;
}

} // namespace

void ElencoTerzine::Mostra(ui::ListView& lista, RisultatoTerzineAmbo r) {
    elencate_ = std::move(r);
    ultima_.reset();
    inizio_.assign(1, 0);
    for (const GruppoTerzine& g : elencate_.Gruppi) inizio_.push_back(inizio_.back() + g.Quante());
    if (inizio_.back() == 0) {
        lista.Clear();
        return;
    }
    ui::ListView::VirtualRows v;
    v.Rows = static_cast<int>(inizio_.back());
    v.Cell = [this](int riga, int colonna) { return Riga(static_cast<std::size_t>(riga - 1)).Colonna(colonna); };
    // A delay still running reads "In corso" in red bold.
    v.Style = [this](int riga, int colonna, ui::ListCell& stile) {
        if (colonna != 4 || !Riga(static_cast<std::size_t>(riga - 1)).InCorso) return false;
        stile.ForeColor = 0xFF;
        stile.hasColor = true;
        stile.Bold = true;
        return true;
    };
    v.SortKeys = [this](int colonna, std::vector<std::uint32_t>& chiavi) { ChiaviOrdine(colonna, chiavi); };
    lista.SetVirtual(std::move(v));
    Ordina(lista);
}

void ElencoTerzine::Ordina(ui::ListView& lista) {
    try {
        lista.ApplySort();
    } catch (const std::bad_alloc&) {
        lista.SetSorted(false);
        throw;
    }
}

const RigaTerzine& ElencoTerzine::Riga(std::size_t sorgente) const {
    if (!ultima_ || ultima_->first != sorgente) {
        const auto g = static_cast<std::size_t>(std::upper_bound(inizio_.begin(), inizio_.end(), sorgente) - inizio_.begin()) - 1;
        ultima_.emplace(sorgente, elencate_.Gruppi.at(g).Riga(sorgente - inizio_[g]));
    }
    return ultima_->second;
}

RigaTerzine ElencoTerzine::RigaMostrata(const ui::ListView& lista, int i) const {
    return Riga(static_cast<std::size_t>(lista.SourceRow(i) - 1));
}

// The keys of a column for every row, in the order of its texts. Each text the column holds is
// made once by the rows' own accessor and ranked among the others; a tied row's key is read off
// by what its text depends on (GruppoTerzine::Varia), so sorting a million rows makes the texts
// of a few.
void ElencoTerzine::ChiaviOrdine(int colonna, std::vector<std::uint32_t>& chiavi) const {
    using Variazione = GruppoTerzine::Variazione;
    if (std::any_of(elencate_.Gruppi.begin(), elencate_.Gruppi.end(),
                    [&](const GruppoTerzine& g) { return g.Varia(colonna) == Variazione::Voce; })) {
        ChiaviVoci(colonna, chiavi);
        return;
    }
    // The texts given, each by the number it was given as, then their ranks by that number.
    std::vector<std::pair<std::string, std::uint32_t>> testi;
    const auto metti = [&](const std::string& t) {
        testi.emplace_back(Minuscolo(t), static_cast<std::uint32_t>(testi.size()));
        return testi.back().second;
    };
    // By group: the number of its own rows' first text, and of its tied rows' (their first
    // closed delay's with the one still running after them).
    struct Dati {
        std::uint32_t proprie = 0, pari = 0, inCorso = 0;
    };
    std::vector<Dati> dati(elencate_.Gruppi.size());
    // Where a tied row's text is its triple's: when they are fewer than the triples, each row's
    // made; else every triple's once, by whether it is aligned.
    std::size_t perRiga = 0;
    for (const GruppoTerzine& g : elencate_.Gruppi)
        if (g.Varia(colonna) == Variazione::Terzina) perRiga += g.Pari.Quante();
    const bool tabelle = perRiga > TerzineTotali;
    std::array<bool, 2> stili{};
    for (std::size_t i = 0; i < elencate_.Gruppi.size(); ++i) {
        const GruppoTerzine& g = elencate_.Gruppi[i];
        Dati& d = dati[i];
        d.proprie = static_cast<std::uint32_t>(testi.size());
        for (const RigaTerzine& r : g.Proprie) metti(r.Colonna(colonna));
        if (g.Pari.Quante() == 0) continue;
        switch (g.Varia(colonna)) {
        case Variazione::Nessuna: d.pari = metti(g.RigaPari(g.Pari.Terzina(0)).Colonna(colonna)); break;
        case Variazione::Terzina:
            if (tabelle) {
                stili[g.Ritardi ? 1 : 0] = true;
            } else {
                d.pari = static_cast<std::uint32_t>(testi.size());
                g.Pari.Ogni([&](std::uint32_t t) { metti(TestoTerzinaPari(g.Ritardi, t)); });
            }
            break;
        case Variazione::Chiusa:
            d.pari = static_cast<std::uint32_t>(testi.size());
            for (const GruppoTerzine::Chiusa& c : g.Chiuse) metti(g.RigaPari(c.Terzina).Colonna(colonna));
            if (const auto t = PrimaInCorso(g)) d.inCorso = metti(g.RigaPari(*t).Colonna(colonna));
            break;
        case Variazione::Voce: break;
        }
    }
    std::array<std::uint32_t, 2> perTerzina{};
    for (std::size_t s = 0; s < 2; ++s)
        if (stili[s]) {
            perTerzina[s] = static_cast<std::uint32_t>(testi.size());
            for (std::uint32_t t = 0; t < TerzineTotali; ++t) metti(TestoTerzinaPari(s == 1, t));
        }
    std::sort(testi.begin(), testi.end());
    std::vector<std::uint32_t> rango(testi.size());
    for (std::size_t i = 0, r = 0; i < testi.size(); ++i) {
        if (i > 0 && testi[i].first != testi[i - 1].first) ++r;
        rango[testi[i].second] = static_cast<std::uint32_t>(r);
    }
    testi = {};
    std::size_t at = 0;
    for (std::size_t i = 0; i < elencate_.Gruppi.size(); ++i) {
        const GruppoTerzine& g = elencate_.Gruppi[i];
        const Dati& d = dati[i];
        for (std::size_t r = 0; r < g.Proprie.size(); ++r) chiavi.at(at++) = rango[d.proprie + r];
        if (g.Pari.Quante() == 0) continue;
        switch (g.Varia(colonna)) {
        case Variazione::Nessuna:
            for (std::size_t r = 0; r < g.Pari.Quante(); ++r) chiavi.at(at++) = rango[d.pari];
            break;
        case Variazione::Terzina:
            if (tabelle) {
                const std::uint32_t base = perTerzina[g.Ritardi ? 1 : 0];
                g.Pari.Ogni([&](std::uint32_t t) { chiavi.at(at++) = rango[base + t]; });
            } else {
                for (std::size_t r = 0; r < g.Pari.Quante(); ++r) chiavi.at(at++) = rango[d.pari + r];
            }
            break;
        case Variazione::Voce: break;
        case Variazione::Chiusa: {
            auto chiusa = g.Chiuse.begin();
            g.Pari.Ogni([&](std::uint32_t t) {
                if (chiusa != g.Chiuse.end() && chiusa->Terzina == t) {
                    chiavi.at(at++) = rango[d.pari + static_cast<std::size_t>(chiusa - g.Chiuse.begin())];
                    ++chiusa;
                } else {
                    chiavi.at(at++) = rango[d.inCorso];
                }
            });
            break;
        }
        }
    }
}

// The keys of the column of the entries of a minimum total, where nearly every row's text is
// its own. An entry is its figures' numbers, each followed by a mark below the digits and the
// figures ending at their only ")", then its triple (TestoFigure): entries compare as the texts
// of their numbers one after the other, then as their triples'. So each number's texts are ranked
// once; the entries are taken in the order of their triples' texts, sorted by those ranks from
// the last number to the first (stable counting passes, several numbers at once while their
// ranks are few) and numbered in that order: a million entries cost two orders of them and no
// text. A group none of whose triples reaches the minimum shows " - ", placed among the totals'
// texts, which it differs from at once.
void ElencoTerzine::ChiaviVoci(int colonna, std::vector<std::uint32_t>& chiavi) const {
    const auto& gruppi = elencate_.Gruppi;
    std::size_t ruote = 0;
    std::int32_t alto = 0, altoTotale = 0;
    for (const GruppoTerzine& g : gruppi) {
        if (!g.Voci || g.Proprie.size() != 1 || (ruote != 0 && g.Figure.size() != ruote) || gruppi.size() >= (1u << 14))
            throw std::logic_error("ElencoTerzine: entries among other rows");
        ruote = g.Figure.size();
        std::int32_t totale = 0;
        for (const auto& f : g.Figure) {
            const std::int32_t r = *std::max_element(f->Ritardo.begin(), f->Ritardo.end());
            alto = std::max({alto, r, *std::max_element(f->Frequenza.begin(), f->Frequenza.end())});
            totale += r;
        }
        altoTotale = std::max(altoTotale, totale);
    }
    std::int32_t altaSomma = 0;
    for (const GruppoTerzine& g : gruppi) {
        std::int32_t somma = 0;
        for (const auto& f : g.Figure) somma += *std::max_element(f->Frequenza.begin(), f->Frequenza.end());
        altaSomma = std::max(altaSomma, somma);
    }
    alto = std::max(alto, altaSomma);
    // The ranks of the texts of every value a number can take; the totals' with the texts of the
    // rows without an entry.
    const auto ranghi = [](std::vector<std::pair<std::string, std::uint32_t>> testi, std::vector<std::uint32_t>& rango) {
        std::sort(testi.begin(), testi.end());
        std::uint32_t ultimo = 0;
        for (const auto& x : testi) ultimo = std::max(ultimo, x.second);
        rango.assign(static_cast<std::size_t>(ultimo) + 1, 0);
        std::uint32_t r = 0;
        for (std::size_t i = 0; i < testi.size(); ++i) {
            if (i > 0 && testi[i].first != testi[i - 1].first) ++r;
            rango[testi[i].second] = r;
        }
        return r + 1;
    };
    std::vector<std::pair<std::string, std::uint32_t>> testi;
    for (std::int32_t v = 0; v <= alto; ++v) testi.emplace_back(Minuscolo(TestoNumeroVoce(v)), static_cast<std::uint32_t>(v));
    std::vector<std::uint32_t> rangoNumero;
    const std::uint32_t numeri = ranghi(std::move(testi), rangoNumero);
    testi = {};
    for (std::int32_t v = 0; v <= altoTotale; ++v)
        testi.emplace_back(Minuscolo(TestoTotaleVoce(v)), static_cast<std::uint32_t>(v));
    for (std::size_t i = 0; i < gruppi.size(); ++i)
        if (!gruppi[i].PrimaVoce)
            testi.emplace_back(Minuscolo(gruppi[i].Proprie[0].Colonna(colonna)),
                               static_cast<std::uint32_t>(altoTotale + 1) + static_cast<std::uint32_t>(i));
    std::vector<std::uint32_t> rangoTotale;
    const std::uint32_t totali = ranghi(std::move(testi), rangoTotale);
    testi = {};
    // The triples' texts, of those with an entry.
    std::vector<bool> presenti(TerzineTotali, false);
    for (const GruppoTerzine& g : gruppi)
        if (g.PrimaVoce) {
            presenti[*g.PrimaVoce] = true;
            g.Pari.Ogni([&](std::uint32_t t) { presenti[t] = true; });
        }
    for (std::uint32_t t = 0; t < TerzineTotali; ++t)
        if (presenti[t]) testi.emplace_back(Minuscolo(TestoTerzinaPari(true, t)), t);
    std::vector<std::uint32_t> rangoTerzina;
    const std::uint32_t terzine = ranghi(std::move(testi), rangoTerzina);
    testi = {};

    // An entry: its group and triple (a row without one: its group and TerzineTotali).
    constexpr std::uint32_t Senza = TerzineTotali;
    const auto voce = [](std::size_t g, std::uint32_t t) { return static_cast<std::uint32_t>(g) << 17 | t; };
    // Its numbers: the total, the frequencies added up, each wheel's delay and frequency; then the
    // triple. All of an entry's ranks at once, read through its group's wheels' tables.
    const std::size_t campi = 2 + 2 * ruote + 1;
    struct Tavole {
        std::array<const std::int32_t*, 3> ritardo{}, frequenza{};
    };
    std::vector<Tavole> tavole(gruppi.size());
    for (std::size_t i = 0; i < gruppi.size(); ++i)
        for (std::size_t q = 0; q < ruote; ++q) {
            tavole[i].ritardo[q] = gruppi[i].Figure[q]->Ritardo.data();
            tavole[i].frequenza[q] = gruppi[i].Figure[q]->Frequenza.data();
        }
    using Ranghi = std::array<std::uint32_t, 9>;
    const auto ranghiDi = [&](std::uint32_t e, Ranghi& r) {
        const std::size_t g = e >> 17;
        const std::uint32_t t = e & ((1u << 17) - 1);
        r.fill(0);
        if (t == Senza) {
            r[0] = rangoTotale[static_cast<std::size_t>(altoTotale) + 1 + g];
            return;
        }
        const Tavole& v = tavole[g];
        std::int32_t totale = 0, somma = 0;
        for (std::size_t q = 0; q < ruote; ++q) {
            const std::int32_t d = v.ritardo[q][t], f = v.frequenza[q][t];
            totale += d;
            somma += f;
            r[2 + 2 * q] = rangoNumero[static_cast<std::size_t>(d)];
            r[3 + 2 * q] = rangoNumero[static_cast<std::size_t>(f)];
        }
        r[0] = rangoTotale[static_cast<std::size_t>(totale)];
        r[1] = rangoNumero[static_cast<std::size_t>(somma)];
        r[campi - 1] = rangoTerzina[t];
    };
    const auto quanti = [&](std::size_t campo) {
        return campo == 0 ? totali : campo == campi - 1 ? terzine : numeri;
    };
    // In the order of the triples' texts, which the first pass would give: the rows without an
    // entry (their triple's rank 0), then each triple's entries group by group.
    std::vector<std::uint32_t> voci;
    voci.reserve(chiavi.size());
    for (std::size_t i = 0; i < gruppi.size(); ++i)
        if (!gruppi[i].PrimaVoce) voci.push_back(voce(i, Senza));
    {
        std::vector<std::uint32_t> ordine;
        for (std::uint32_t t = 0; t < TerzineTotali; ++t)
            if (presenti[t]) ordine.push_back(t);
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&](std::uint32_t x, std::uint32_t y) { return rangoTerzina[x] < rangoTerzina[y]; });
        for (const std::uint32_t t : ordine)
            for (std::size_t i = 0; i < gruppi.size(); ++i)
                if (gruppi[i].PrimaVoce == t || gruppi[i].Pari.Contiene(t)) voci.push_back(voce(i, t));
    }
    if (voci.size() != chiavi.size()) throw std::logic_error("ElencoTerzine: entries and rows differ");
    // From the last number to the first, each pass as many numbers as make few buckets together.
    std::vector<std::uint32_t> altre(voci.size()), inizio;
    for (std::size_t fine = campi - 1; fine > 0;) {
        std::size_t da = fine - 1;
        std::uint64_t secchi = quanti(da);
        while (da > 0 && secchi * quanti(da - 1) <= (1u << 22)) secchi *= quanti(--da);
        const auto chiave = [&](std::uint32_t e) {
            Ranghi r;
            ranghiDi(e, r);
            std::uint64_t k = 0;
            for (std::size_t c = da; c < fine; ++c) k = k * quanti(c) + r[c];
            return static_cast<std::size_t>(k);
        };
        // Each entry's bucket, held meanwhile where its key will go.
        inizio.assign(static_cast<std::size_t>(secchi) + 1, 0);
        for (std::size_t i = 0; i < voci.size(); ++i) ++inizio[(chiavi.at(i) = static_cast<std::uint32_t>(chiave(voci[i]))) + 1];
        for (std::size_t k = 1; k < inizio.size(); ++k) inizio[k] += inizio[k - 1];
        for (std::size_t i = 0; i < voci.size(); ++i) altre[inizio[chiavi[i]]++] = voci[i];
        voci.swap(altre);
        fine = da;
    }
    altre = {};
    inizio = {};
    // Numbered in order, alike entries alike; each key to its row.
    const auto riga = [&](std::uint32_t e) {
        const std::size_t g = e >> 17;
        const std::uint32_t t = e & ((1u << 17) - 1);
        const GruppoTerzine& x = gruppi[g];
        return inizio_[g] + (t == Senza || t == *x.PrimaVoce ? 0 : x.Proprie.size() + x.Pari.Rango(t));
    };
    std::uint32_t n = 0;
    Ranghi prima{}, questa{};
    for (std::size_t i = 0; i < voci.size(); ++i) {
        ranghiDi(voci[i], questa);
        if (i > 0 && questa != prima) ++n;
        prima = questa;
        chiavi.at(riga(voci[i])) = n;
    }
}

} // namespace stats
