#include "stats/searches/ElencoTerzine.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace stats {

namespace {

// The text of a row's column (0 the triple).
const std::string& TestoColonna(const RigaTerzine& r, int colonna) {
    static const std::string vuoto;
    switch (colonna) {
    case 0: return r.Terzina;
    case 1: return r.Valore;
    case 2: return r.Ruote;
    case 3: return r.Dal;
    case 4: return r.Al;
    case 5: return r.Attuale;
    default: return vuoto;
    }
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
    v.Cell = [this](int riga, int colonna) { return TestoColonna(Riga(static_cast<std::size_t>(riga - 1)), colonna); };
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

// The keys of a column for every row, in the order of its texts: each text the column can
// hold is ranked once, and a tied triple's key is read off a table, so sorting a million rows
// makes no text of theirs.
void ElencoTerzine::ChiaviOrdine(int colonna, std::vector<std::uint32_t>& chiavi) const {
    // The list compares texts without case.
    const auto minuscolo = [](std::string t) {
        for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t;
    };
    const auto testo = [&](const RigaTerzine& r) -> const std::string& { return TestoColonna(r, colonna); };
    std::map<std::string, std::uint32_t> rango;
    const auto metti = [&](const std::string& t) { rango.emplace(minuscolo(t), 0); };
    bool allineate = false, semplici = false;
    for (const GruppoTerzine& g : elencate_.Gruppi) {
        for (const RigaTerzine& r : g.Proprie) metti(testo(r));
        if (g.Pari.Quante() == 0) continue;
        if (colonna == 0) (g.Ritardi ? allineate : semplici) = true;
        else if (colonna == 3 || colonna == 4) {
            metti(g.Ritardi ? (colonna == 3 ? g.DalInCorso : std::string("In corso")) : std::string("--"));
            for (const GruppoTerzine::Chiusa& c : g.Chiuse) metti(colonna == 3 ? c.Dal : c.Al);
        } else {
            metti(testo(g.RigaPari(g.Pari.Terzina(0))));
        }
    }
    const auto ogniTerzina = [&](auto&& fa) {
        for (std::uint32_t t = 0; t < TerzineTotali; ++t) {
            const auto [a, b, c] = NumeriTerzina(t);
            fa(t, a, b, c);
        }
    };
    if (allineate) ogniTerzina([&](std::uint32_t, int a, int b, int c) { metti(TerzinaAllineata(a, b, c)); });
    if (semplici) ogniTerzina([&](std::uint32_t, int a, int b, int c) { metti(TerzinaSemplice(a, b, c)); });
    std::uint32_t n = 0;
    for (auto& [t, k] : rango) k = n++;
    const auto di = [&](const std::string& t) { return rango.at(minuscolo(t)); };
    std::vector<std::uint32_t> tabella;
    const auto tabellaTerzine = [&](bool allineata) {
        tabella.assign(TerzineTotali, 0);
        ogniTerzina([&](std::uint32_t t, int a, int b, int c) {
            tabella[t] = di(allineata ? TerzinaAllineata(a, b, c) : TerzinaSemplice(a, b, c));
        });
    };
    std::optional<bool> tabellaDi;
    std::size_t at = 0;
    for (const GruppoTerzine& g : elencate_.Gruppi) {
        for (const RigaTerzine& r : g.Proprie) chiavi.at(at++) = di(testo(r));
        if (g.Pari.Quante() == 0) continue;
        if (colonna == 0) {
            if (tabellaDi != g.Ritardi) tabellaTerzine(g.Ritardi);
            tabellaDi = g.Ritardi;
            g.Pari.Ogni([&](std::uint32_t t) { chiavi.at(at++) = tabella[t]; });
        } else if ((colonna == 3 || colonna == 4) && g.Ritardi) {
            const std::uint32_t inCorso = di(colonna == 3 ? g.DalInCorso : std::string("In corso"));
            auto chiusa = g.Chiuse.begin();
            g.Pari.Ogni([&](std::uint32_t t) {
                if (chiusa != g.Chiuse.end() && chiusa->Terzina == t) {
                    chiavi.at(at++) = di(colonna == 3 ? chiusa->Dal : chiusa->Al);
                    ++chiusa;
                } else {
                    chiavi.at(at++) = inCorso;
                }
            });
        } else {
            const std::uint32_t k = colonna == 3 || colonna == 4 ? di("--") : di(testo(g.RigaPari(g.Pari.Terzina(0))));
            for (std::size_t i = 0; i < g.Pari.Quante(); ++i) chiavi.at(at++) = k;
        }
    }
}

} // namespace stats
