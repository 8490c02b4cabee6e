/*
 * Builds a lunghetta by running one search per tabulato and adding marks to the texts of the
 * numbers 1 to 90. GeneraLunghetta lists the draws with PassiLunghetta; at each step
 * ElaboraEstrattiOmnia marks the pairings and yields the five drawn numbers, which SegnaTabulato
 * sets against the counts of ContatoreTabulati. Both marking functions append to the same
 * TestiLunghetta and raise the same Segnalazioni, so the order of the steps is the order in which
 * the marks read.
 */
#include "rational/lunghette/Lunghette.h"
#include "common/SoloCalcolo.h"

#include "common/GruppiNumeri.h"
#include "rational/followup/Prodotti.h"

#include <algorithm>

namespace rational::lunghette {

namespace seg = rational::seguito;

namespace {

seg::Gruppi FamigliaDi(const OpzioniTabulato& o) {
    if (o.Libro || o.Ampiezza == 10) return seg::GruppiDi(seg::Famiglia::Decine);
    return seg::GruppiDi(seg::Famiglia::Quindicine);
}

} // namespace

// Groups count from 1: with ampiezza 15, number 15 is in group 1 and 16 in group 2. Bad input
// gives 0, a group no valid number has while ampiezza is positive.
int GruppoDi(int n, int ampiezza) {
    if (n < 1 || n > 90 || ampiezza < 1) return 0;
    return (n - 1) / ampiezza + 1;
}

// The indexes are built once for the one wheel and serve each later Conta, which changes only the
// end draw.
ContatoreTabulati::ContatoreTabulati(const common::TabellaEstrazioni& tabella, const OpzioniTabulato& o)
    : opzioni_(o), indici_(tabella, {o.Ruota}, FamigliaDi(o)) {}

ConteggiTabulato ContatoreTabulati::Conta(std::int32_t tabulato) const {
    seg::Parametri p;
    p.Fine = tabulato;
    p.Volte = opzioni_.Volte;
    p.LimiteColpi = opzioni_.LimiteColpi;
    // The book always counts on the two decine its quindicina overlaps, each with its own quota:
    // the counts of every decina, of which it keeps those two.
    p.OgniGruppo = opzioni_.Tutti90 || opzioni_.Libro;
    const seg::Risultato r = seg::ContaSeguiti(indici_, p);
    ConteggiTabulato c = seg::Tabella91(indici_, r);
    if (opzioni_.Libro) {
        for (int m = 1; m <= 90; ++m) {
            // Without every group the passes follow m's own quindicina; with every group the slot
            // read is n's quindicina, whose decine always hold n.
            const int q = common::EtichettaDi(common::TipoGruppi::Quindicina, m);
            for (int n = 1; n <= 90; ++n) {
                const int d = common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n, 1);
                const bool tenuta =
                    opzioni_.Tutti90 || d == seg::DecinaDelPasso(q, 1) || d == seg::DecinaDelPasso(q, 2);
                // The table is flat, 91 cells to a row: m = 3 and n = 17 is cell 290. With Tutti90
                // nothing is cleared.
                if (!tenuta) c[static_cast<std::size_t>(m * 91 + n)] = 0;
            }
        }
    }
    return c;
}

// 6 gives '1', 9 gives '4', and from 10 on the mark stays '5'.
char MarcaConteggio(std::int64_t v) {
    if (v <= 5) return '0';
    if (v <= 9) return static_cast<char>('0' + (v - 5));
    return '5';
}

std::string CarattereConteggio(std::int64_t v) {
    if (v < 0) return {};
    if (v == 0) return ".";
    if (v <= 9) return std::string(1, static_cast<char>('0' + v));
    // 10 gives 'A', 35 gives 'Z' and 67 gives 'z'; 36 to 41 fall on the punctuation between the
    // two alphabets.
    if (v <= 67) return std::string(1, static_cast<char>(v + 55));
    return "*";
}

void SegnaTabulato(const ConteggiTabulato& c, const std::array<int, 5>& numeri, const OpzioniTabulato& o,
                   int indicePercMinima, TestiLunghetta& l) {
    for (int n = 1; n <= 90; ++n) {
        auto& testo = l.Tabulati[static_cast<std::size_t>(n)];
        for (int m : numeri) {
            // 0 stands for a number missing from the draw and is let through; the group test below
            // then drops it unless all 90 numbers are in play.
            if (m < 0 || m > 90) continue;
            if (!o.Tutti90 && GruppoDi(m, o.Ampiezza) != GruppoDi(n, o.Ampiezza)) continue;
            const std::int32_t v = c.empty() ? 0 : c[static_cast<std::size_t>(m * 91 + n)];
            // Zero is tested before the minimum, so it gives 'S' whatever the minimum is, and 'S'
            // raises no count. With a minimum of 3, a count of 7 adds '2' and one mark, while a
            // count of 2 leaves no trace.
            if (v == 0) {
                testo += 'S';
            } else if (v >= indicePercMinima) {
                testo += MarcaConteggio(v);
                ++l.Segnalazioni[static_cast<std::size_t>(n)];
            }
        }
    }
}

std::array<int, 5> ElaboraEstrattiOmnia(const forecast::pairingsearch::AbbinamentiTrovati& a, int ruota, bool totale,
                                        int contatore, TestiLunghetta& l) {
    const std::string c = std::to_string(contatore);
    std::array<int, 5> cinque{};
    if (ruota < 1 || ruota > 11) return cinque;
    std::array<bool, 91> estratto{};
    for (int p = 1; p <= 5; ++p) {
        int x = a.Cinquine[static_cast<std::size_t>(ruota)][0][static_cast<std::size_t>(p)];
        // A value outside 0 to 90 would index past the arrays. Slot 0 collects the marks of
        // missing numbers, and the loops over 1 to 90 never show it.
        if (x < 0 || x > 90) x = 0;
        cinque[static_cast<std::size_t>(p - 1)] = x;
        const auto ix = static_cast<std::size_t>(x);
        ++l.Segnalazioni[ix];
        l.Omnia[ix] += c;
        l.EstrattiOmnia[ix] += c;
        if (x != 0) estratto[ix] = true;
    }
    std::array<int, 91> punti{};
    std::array<bool, 91> senzaCorrelati{};
    // The outer loop takes all 90 numbers, not just the drawn ones, because senzaCorrelati is
    // needed for each; only drawn ones give points to their k.
    for (int i = 1; i <= 90; ++i) {
        bool qualcuno = false;
        for (int k = 1; k <= 90; ++k) {
            bool correlato = false;
            if (totale) {
                for (int e = 0; e <= 11 && !correlato; ++e) correlato = a.Conteggio(e, i, k) > 0;
            } else {
                correlato = a.Conteggio(ruota, i, k) > 0;
            }
            if (!correlato) continue;
            qualcuno = true;
            if (estratto[static_cast<std::size_t>(i)]) ++punti[static_cast<std::size_t>(k)];
        }
        senzaCorrelati[static_cast<std::size_t>(i)] = !qualcuno;
    }
    for (int k = 1; k <= 90; ++k) {
        const auto ix = static_cast<std::size_t>(k);
        if (punti[ix] > 0) {
            // If k is related to three drawn numbers on tabulato 2, it gets "222" and three marks.
            // Only the first digit is repeated, so tabulato 12 adds '1' here but "12" to the drawn
            // numbers above.
            l.Omnia[ix].append(static_cast<std::size_t>(punti[ix]), c[0]);
            l.Segnalazioni[ix] += punti[ix];
        }
        // This '0' raises no count.
        if (senzaCorrelati[ix]) l.Omnia[ix] += '0';
    }
    return cinque;
}

// Steps back n draws, stopping at 1, then forward n. From 100 with n = 3 the steps are 98, 99,
// 100. Near the start they run past da: from 2 they are 2, 3, 4, and with ultima = 3 they are 2,
// 3, 3.
std::vector<std::int32_t> PassiLunghetta(std::int32_t da, int n, std::int32_t ultima) {
    std::int32_t d = da;
    for (int i = 0; i < n; ++i)
        if (d >= 2) --d;
    std::vector<std::int32_t> passi;
    for (int i = 0; i < n; ++i) {
        if (d < ultima) ++d;
        passi.push_back(d);
    }
    return passi;
}

Lunghetta GeneraLunghetta(std::span<const common::RecordEstrazione> archivio,
                          const common::TabellaEstrazioni& tabella, const ParametriLunghetta& p,
                          const std::function<void(double)>& progresso, const std::function<bool()>& stop,
                          const std::function<void(const PassoLunghetta&)>& passo) {
    Lunghetta l;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const int n = std::max(p.NumeroTabulati, 0);
    const auto ricerche = PassiLunghetta(p.Ricerca, n, ultima);
    // With Unica each step uses the same tabulato draw, so its counts are made at t = 1 and
    // reused.
    const auto tabulati = p.Unica ? std::vector<std::int32_t>(static_cast<std::size_t>(n), p.Tabulato)
                                  : PassiLunghetta(p.Tabulato, n, ultima);
    l.Ricerca = p.Ricerca;
    l.Tabulato = p.Tabulato;
    std::unique_ptr<ContatoreTabulati> contatore;
    ConteggiTabulato conteggi;
    double valore = 0;
    for (int t = 1; t <= n; ++t) {
        const std::int32_t ricerca = ricerche[static_cast<std::size_t>(t - 1)];
        l.Ricerca = ricerca;
        if (!p.Unica) l.Tabulato = tabulati[static_cast<std::size_t>(t - 1)];
        // The tabulato under way is told before anything of it is done, the period check included.
        if (passo) {
            // The numbers stay 0 when the draw or the wheel is out of range, since this runs
            // before the period check.
            PassoLunghetta s{t, ricerca, tabulati[static_cast<std::size_t>(t - 1)], {}};
            if (ricerca >= 1 && ricerca <= ultima && p.Opzioni.Ruota >= 1 && p.Opzioni.Ruota <= 11)
                for (std::size_t k = 0; k < 5; ++k)
                    s.Numeri[k] = archivio[static_cast<std::size_t>(ricerca - 1)].Ruote[p.Opzioni.Ruota - 1][k];
            passo(s);
        }
        // A stop is seen only between tabulati. Ricerca already names the step not done, while
        // Fatti still holds the last finished one.
        if (stop && stop()) {
            l.Fermata = true;
            break;
        }
        // The period check of each step: a search draw before the period's start ends the run.
        if (ricerca < p.Inizio || ricerca < 1) {
            l.ErroreData = true;
            break;
        }
        forecast::pairingsearch::ParametriAbbinamenti pa;
        pa.Ruote = p.Ruote;
        pa.Analizzate = p.Scostamenti;
        pa.Inizio = p.Inizio;
        pa.Riferimento = ricerca;
        const auto abbinamenti = forecast::pairingsearch::CercaAbbinamenti(archivio, pa, [&] {
            if (progresso) progresso(++valore);
        });
        const auto numeri = ElaboraEstrattiOmnia(abbinamenti, p.Opzioni.Ruota, p.Totale, t, l.Testi);
        if (!p.Unica || t == 1) {
            // Made only when first needed, so a run that ends before its first count never builds
            // the indexes.
            if (!contatore) contatore = std::make_unique<ContatoreTabulati>(tabella, p.Opzioni);
            conteggi = contatore->Conta(tabulati[static_cast<std::size_t>(t - 1)]);
        }
        SegnaTabulato(conteggi, numeri, p.Opzioni, p.IndicePercMinima, l.Testi);
        // Progress moves by one at each callback of the search and by NumeroRuote for the
        // tabulato, so a caller's maximum must allow for both.
        valore += p.NumeroRuote;
        if (progresso) progresso(valore);
        l.Fatti = t;
    }
    return l;
}

} // namespace rational::lunghette
