#include "common/SoloCalcolo.h"
#include "rational/books/Libro.h"

#include "common/GruppiNumeri.h"
#include "rational/followup/Prodotti.h"

#include <algorithm>

namespace rational::libri {

namespace {

struct TabellaGruppiLibro {
    std::vector<std::vector<int>> Membri; // [g], from 1
    std::array<int, 91> Gruppo{};
    std::array<int, 91> Ordine{};
};

// The kind of each family; the book numbers every kind's groups from 1.
common::TipoGruppi TipoDi(FamigliaLibro f) {
    switch (f) {
    case FamigliaLibro::Quindicine: return common::TipoGruppi::Quindicina;
    case FamigliaLibro::Decine: return common::TipoGruppi::DecinaNaturale;
    case FamigliaLibro::SestineLumira: break;
    }
    return common::TipoGruppi::SestinaLumira;
}

TabellaGruppiLibro Costruisci(FamigliaLibro f) {
    TabellaGruppiLibro t;
    const int quanti = QuantiGruppi(f);
    t.Membri.resize(static_cast<std::size_t>(quanti) + 1);
    for (int n = 1; n <= 90; ++n) {
        const int g = common::EtichettaDi(TipoDi(f), n, 1);
        t.Gruppo[static_cast<std::size_t>(n)] = g;
        t.Membri[static_cast<std::size_t>(g)].push_back(n);
    }
    int i = 1;
    for (int g = 1; g <= quanti; ++g)
        for (int n : t.Membri[static_cast<std::size_t>(g)]) t.Ordine[static_cast<std::size_t>(i++)] = n;
    return t;
}

const TabellaGruppiLibro& Tabella(FamigliaLibro f) {
    static const TabellaGruppiLibro quindicine = Costruisci(FamigliaLibro::Quindicine);
    static const TabellaGruppiLibro sestine = Costruisci(FamigliaLibro::SestineLumira);
    static const TabellaGruppiLibro decine = Costruisci(FamigliaLibro::Decine);
    return f == FamigliaLibro::Quindicine ? quindicine : f == FamigliaLibro::Decine ? decine : sestine;
}

} // namespace

int QuantiGruppi(FamigliaLibro f) { return f == FamigliaLibro::Quindicine ? 6 : f == FamigliaLibro::Decine ? 9 : 15; }

int GruppoDi(FamigliaLibro f, int n) { return n >= 1 && n <= 90 ? Tabella(f).Gruppo[static_cast<std::size_t>(n)] : 0; }

const std::vector<int>& MembriDi(FamigliaLibro f, int gruppo) {
    const auto& m = Tabella(f).Membri;
    return gruppo >= 1 && gruppo < static_cast<int>(m.size()) ? m[static_cast<std::size_t>(gruppo)] : m[0];
}

const std::array<int, 91>& NumeriInOrdine(FamigliaLibro f) { return Tabella(f).Ordine; }

// The book by quindicina looks in each quindicina for the first draw bringing a number of each
// of its two decine, each with its own N cases: for every shown cell that is the count of the
// decine tabulato, every decina its own target. The book by sestina is the sestine tabulato.
SorgenteLibro::SorgenteLibro(common::TabellaEstrazioni tabella, FamigliaLibro f)
    : SorgenteLibro(std::move(tabella), 1, f,
                    f == FamigliaLibro::Quindicine ? RegolaLibro::DecineDellaQuindicina : RegolaLibro::Gruppo) {}

SorgenteLibro::SorgenteLibro(common::TabellaEstrazioni tabella, int ruota, FamigliaLibro f, RegolaLibro regola)
    : SorgenteLibro(std::make_shared<const seguito::StatoArchivio>(std::move(tabella)), std::vector<int>{ruota}, f,
                    regola) {}

SorgenteLibro::SorgenteLibro(common::TabellaEstrazioni tabella, std::vector<int> ruote, FamigliaLibro f)
    : SorgenteLibro(std::make_shared<const seguito::StatoArchivio>(std::move(tabella)), std::move(ruote), f,
                    RegolaLibro::Gruppo) {}

SorgenteLibro::SorgenteLibro(std::shared_ptr<const seguito::StatoArchivio> stato, std::vector<int> ruote,
                             FamigliaLibro f, RegolaLibro regola)
    : stato_(std::move(stato)), famiglia_(f), regola_(regola), ruote_(std::move(ruote)) {
    const seguito::Famiglia cercata = regola == RegolaLibro::DecineDellaQuindicina ? seguito::Famiglia::Decine
                                      : f == FamigliaLibro::Quindicine             ? seguito::Famiglia::Quindicine
                                      : f == FamigliaLibro::Decine                 ? seguito::Famiglia::Decine
                                                                                   : seguito::Famiglia::SestineLumira;
    indici_ = stato_->IndiciDi(ruote_, seguito::GruppiDi(cercata));
}

namespace {

// Every group of the source is followed by every number, each with its own N outings.
Libro Conta(const SorgenteLibro& s, const ParametriLibro& p, bool ambi, seguito::Risultato& r,
            const std::function<void(int numero)>& numero = {}) {
    Libro l;
    l.Famiglia = s.Famiglia();
    l.Fine = p.Fine;
    seguito::Parametri sp;
    sp.Fine = p.Fine;
    sp.OgniGruppo = true;
    sp.Volte = p.Volte;
    sp.LimiteColpi = p.LimiteColpi;
    sp.Ambi = ambi;
    sp.Differenza = p.Differenza;
    sp.ContaAmbi = p.Differenza >= 0 || p.AmbiDelPrimoGruppo ? seguito::QuotaAmbi::PrimoGruppo
                                                             : seguito::QuotaAmbi::UsciteIncontrate;
    r = seguito::ContaSeguiti(s.Indici(), sp, numero);
    l.Primi = seguito::Tabella91(s.Indici(), r);
    l.Differenza = p.Differenza;
    if (p.Differenza >= 0) {
        // The comparison has the counts' layout: swap it in to read it through the same table.
        std::swap(r.Conteggi, r.Confronto);
        l.Confronto = seguito::Tabella91(s.Indici(), r);
        std::swap(r.Conteggi, r.Confronto);
    }
    return l;
}

} // namespace

Libro CalcolaLibro(const SorgenteLibro& s, const ParametriLibro& p, const std::function<void(int numero)>& numero) {
    seguito::Risultato r;
    Libro l = Conta(s, p, true, r, numero);
    for (std::size_t i = 0; i < r.Soggetti.size(); ++i) {
        const int n = r.Soggetti[i];
        l.Ambi[static_cast<std::size_t>(n)] = r.Ambi[i];
        l.MassimoAmbo[static_cast<std::size_t>(n)] = r.MassimoAmbo[i];
    }
    return l;
}

bool CreditatoNelTabulato(RegolaLibro r, int n, int x) {
    if (n < 1 || n > 90 || x < 1 || x > 90) return false;
    const int q = common::EtichettaDi(common::TipoGruppi::Quindicina, n);
    if (r == RegolaLibro::Gruppo) return common::EtichettaDi(common::TipoGruppi::Quindicina, x) == q;
    const int d = common::EtichettaDi(common::TipoGruppi::DecinaNaturale, x, 1);
    return d == seguito::DecinaDelPasso(q, 1) || d == seguito::DecinaDelPasso(q, 2);
}

Libro CalcolaTabulatoQuindicine(const SorgenteLibro& s, const ParametriLibro& p) {
    // Each decina (or quindicina) is its own search with its own N outings, so the book's counts
    // of the groups n's quindicina is followed to are the tabulato's.
    seguito::Risultato r;
    Libro l = Conta(s, p, false, r);
    l.Famiglia = FamigliaLibro::Quindicine;
    for (int n = 0; n <= 90; ++n)
        for (int x = 0; x <= 90; ++x)
            if (!CreditatoNelTabulato(s.Regola(), n, x)) l.Primi[static_cast<std::size_t>(n * 91 + x)] = 0;
    return l;
}

int ClasseNonOltre(int percentuale) {
    if (percentuale >= 91) return std::min(percentuale, 99) - 81;
    if (percentuale >= 10) return std::min(percentuale / 10, 9);
    return 0;
}

} // namespace rational::libri
