#include "stats/searches/ElencoTerzine.h"

#include <algorithm>
#include <array>
#include <cctype>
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
    lista.ApplySort();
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

} // namespace stats
