#include "common/SoloCalcolo.h"
#include "rational/books/ListeLibro.h"

#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>

namespace rational::libri {

namespace {

std::string D2(int v) { return vb::ADestra(v, 2); }
std::string D3(int v) { return vb::ADestra(v, 3); }

const char* Intervallo(int q) {
    static const char* const testi[] = {"", " 1 a 15 ", "16 a 30 ", "31 a 45", "46 a 60 ", "61 a 75 ", "76 a 90 "};
    return q >= 1 && q <= 6 ? testi[q] : "";
}

const char* IntervalloDecina(int d) {
    static const char* const testi[] = {"",         " 1 a 10 ", "11 a 20 ", "21 a 30",  "31 a 40 ",
                                        "41 a 50 ", "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};
    return d >= 1 && d <= 9 ? testi[d] : "";
}

// "BARI " for the padded wheel name "Bari      "; empty for none.
std::string NomeRuota(const std::string& ruota) {
    const std::string nome = RuotaMaiuscola(ruota);
    return nome.empty() ? nome : nome + " ";
}

// The heading of group q of the tabulato. The report keeps the sestine's headings as its readers
// know them ("sestina lumira", "Superenalotto"); the list spells the names as the program does.
std::string IntestazioneGruppo(FamigliaLibro f, int q, const std::string& ruota, bool lista) {
    if (f == FamigliaLibro::Quindicine) return NomeRuota(ruota) + "Probabilità d'uscita dei numeri da " + Intervallo(q);
    if (f == FamigliaLibro::Decine) return ruota + " Probabilità d'uscita dei numeri da " + IntervalloDecina(q);
    const std::string sestina = std::string(lista ? "Lumira" : "lumira") + "  " + std::to_string(q);
    if (!ruota.empty()) return ruota + " Probabilità d'uscita dei numeri in sestina " + sestina;
    return std::string(lista ? "SuperEnalotto" : "Superenalotto") + " probabilità d'uscita dei numeri in sestina " + sestina;
}

// The number line, the dashes and the value line of n against the numbers of group k.
void BloccoNumero(const Libro& l, int n, int k, std::vector<std::string>& righe) {
    std::string numeri = D2(n) + ")  ", valori = "    ", trattini = "     --";
    bool primo = true;
    for (int x : MembriDi(l.Famiglia, k)) {
        numeri += D2(x) + "  ";
        valori += seguito::CellaTabulato(l.Conteggio(n, x));
        if (!primo) trattini += "  --";
        primo = false;
    }
    righe.push_back(numeri);
    righe.push_back(trattini);
    righe.push_back(valori + "  %");
    righe.push_back(" ");
}

// The ambata line of n, or nothing when the class is 0 (or, by quindicina, no number reaches it).
void AggiungiAmbata(const Libro& l, int n, int classe, std::vector<std::string>& righe) {
    if (classe == ClasseMassimoRiga) {
        classe = 0;
        for (int x = 1; x <= 90; ++x) classe = std::max(classe, l.Conteggio(n, x));
    }
    if (classe < 1) return;
    std::string riga = " n." + D2(n) + " =>" + D3(seguito::PercentualeTabulato(classe)) + " " + "% con: ";
    bool uno = false;
    for (int k = 1; k <= QuantiGruppi(l.Famiglia); ++k)
        for (int x : MembriDi(l.Famiglia, k))
            if (l.Conteggio(n, x) >= classe) {
                riga += D3(x) + " ";
                uno = true;
            }
    if (!uno && l.Famiglia == FamigliaLibro::Quindicine) return;
    righe.push_back(riga.substr(0, 66));
    for (std::size_t inizio = 67; inizio <= 355; inizio += 48)
        if (riga.size() > inizio) righe.push_back(std::string(18, ' ') + riga.substr(inizio - 1, 48));
}

void AggiungiAmbo(const Libro& l, int n, std::vector<std::string>& righe) {
    const std::int32_t massimo = l.MassimoAmbo[static_cast<std::size_t>(n)];
    if (massimo < 3) return;
    std::string riga = " n." + D2(n) + ": " + std::to_string(massimo) + " volte con ";
    for (const auto& a : seguito::AbbinamentiAmbo(l.Ambi[static_cast<std::size_t>(n)], massimo))
        riga += D2(a.A) + "-" + D2(a.B) + " ";
    righe.push_back(riga);
}

std::vector<std::string> Tabulato(const Libro& l, const std::string& ruota, bool lista) {
    std::vector<std::string> righe;
    const bool quindicine = l.Famiglia == FamigliaLibro::Quindicine;
    const int gruppi = QuantiGruppi(l.Famiglia);
    for (int q = 1; q <= gruppi; ++q) {
        righe.push_back(IntestazioneGruppo(l.Famiglia, q, ruota, lista));
        righe.push_back(" ");
        for (int n : MembriDi(l.Famiglia, q)) {
            for (int k = 1; k <= gruppi; ++k) BloccoNumero(l, n, k, righe);
            righe.push_back(quindicine ? "     ==========================================================" : "     ======================================");
            righe.push_back("     ");
        }
        righe.push_back(" ");
        righe.push_back(" ");
    }
    return righe;
}

} // namespace

std::vector<std::string> RigheTabulato(const Libro& l, const std::string& ruota) { return Tabulato(l, ruota, false); }

std::vector<std::string> RigheTabulatoMostrate(const Libro& l, const std::string& ruota) {
    return Tabulato(l, ruota, true);
}

std::vector<std::string> RigheConfronto(const Libro& l, const std::string& descrizione) {
    std::vector<std::string> righe;
    for (int q = 1; q <= 9; ++q) {
        righe.push_back(descrizione + " Comparativa dei numeri da " + IntervalloDecina(q) + " (Diff. " +
                        std::to_string(l.Differenza) + ")");
        righe.push_back(" ");
        for (int n : MembriDi(FamigliaLibro::Decine, q))
            for (int k = 1; k <= 9; ++k) {
                std::string numeri = D2(n) + ")  ", valori = "    ";
                for (int x : MembriDi(FamigliaLibro::Decine, k)) {
                    numeri += D2(x) + "  ";
                    const std::int64_t d = std::int64_t{l.Conteggio(n, x)} - l.Confrontato(n, x);
                    if (d == 0) {
                        valori += "    ";
                        continue;
                    }
                    // The change on the tabulato scale, its sign always shown.
                    const std::int64_t v = d >= 10 ? d + 81 : d <= -10 ? d - 81 : 10 * d;
                    const std::string testo = (v > 0 ? "+" : "-") + std::to_string(v > 0 ? v : -v);
                    valori += (testo.size() < 3 ? std::string(3 - testo.size(), ' ') : std::string()) + testo + " ";
                }
                righe.push_back(numeri);
                righe.push_back("     --  --  --  --  --  --  --  --  --  --");
                righe.push_back(valori + "  %");
                righe.push_back(" ");
            }
    }
    return righe;
}

int ClasseDelTesto(const std::string& testo) {
    static const char* const testi[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                        "91", "92", "93", "94", "95", "96", "97", "98", "99"};
    for (int i = 0; i < 18; ++i)
        if (testo == testi[i]) return i + 1;
    return ClasseMassimoRiga;
}

std::string RuotaMaiuscola(const std::string& ruota) {
    std::string nome;
    for (char c : ruota)
        if (c != ' ') nome += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return nome;
}

std::vector<std::string> RigheTabulatoRuota(const Libro& l, const std::string& ruota) {
    std::vector<std::string> righe;
    for (int q = 1; q <= 6; ++q) {
        // The one-wheel listing pads the third range like the others.
        righe.push_back(NomeRuota(ruota) + "Probabilità d'uscita dei numeri da " +
                        (q == 3 ? "31 a 45 " : Intervallo(q)));
        righe.push_back(" ");
        for (int n : MembriDi(FamigliaLibro::Quindicine, q)) BloccoNumero(l, n, q, righe);
        righe.push_back(" ");
        righe.push_back(" ");
    }
    return righe;
}

std::vector<std::string> RigheRapportoQuindicine(const Libro* l, const std::string& ruota, const std::string& data) {
    std::vector<std::string> righe{NomeRuota(ruota) + "probabilità di uscita dei numeri al " + data,
                                   std::string(10, ' ')};
    for (int n = 1; n <= 90; ++n) {
        std::string riga = "Num." + D3(n) + " : ";
        for (int x : MembriDi(FamigliaLibro::Quindicine, common::EtichettaDi(common::TipoGruppi::Quindicina, n))) {
            const std::int32_t c = l ? l->Conteggio(n, x) : 0;
            riga += c == 0 ? "  S   " : D3(seguito::PercentualeTabulato(c)) + "   ";
        }
        righe.push_back(riga);
    }
    return righe;
}

std::vector<std::string> RigheAmbata(const Libro& l, int classe, const std::string& data) {
    std::vector<std::string> righe{"Abbinamenti per ambata al " + data, "  "};
    for (int i = 1; i <= 90; ++i) AggiungiAmbata(l, NumeriInOrdine(l.Famiglia)[static_cast<std::size_t>(i)], classe, righe);
    return righe;
}

std::vector<std::string> RigheAmbo(const Libro& l, const std::string& data) {
    std::vector<std::string> righe{"Abbinamenti per ambo al " + data, "  "};
    // Group after group, as the tabulato lists the numbers.
    for (int i = 1; i <= 90; ++i) AggiungiAmbo(l, NumeriInOrdine(l.Famiglia)[static_cast<std::size_t>(i)], righe);
    if (righe.size() < 3) righe.emplace_back(NessunRisultato);
    return righe;
}

std::vector<std::string> RigheRichiami(const Libro& l, int minimo, const std::string& data, bool ogniMinimo) {
    std::vector<std::string> righe{"Richiami al " + data, "  "};
    for (int n = 1; n <= 90; ++n) {
        const auto& gruppo = MembriDi(l.Famiglia, GruppoDi(l.Famiglia, n));
        std::vector<int> con;
        if (ogniMinimo && minimo <= 0) {
            for (int m : gruppo)
                if (m != n) con.push_back(m);
        } else {
            con = seguito::Richiami(l.Primi, n, gruppo, minimo);
        }
        std::string testo;
        for (int m : con) testo += D3(m) + " ";
        if (!testo.empty()) righe.push_back(" n. " + D2(n) + " -  con : " + testo);
    }
    if (righe.size() < 3) righe.emplace_back(NessunRisultato);
    return righe;
}

namespace {

std::int32_t Valore(const std::string& cella) { return cella.empty() ? 0 : vb::ValTroncato(cella, vb::LimiteLng); }

// Marks the highest value of each row or column when it is at least 1, every tie with it.
void Evidenzia(GrigliaLibro& g, bool verticale) {
    const std::size_t righe = g.Righe.size(), colonne = g.Colonne.size();
    g.Evidenziate.assign(righe * colonne, false);
    const std::size_t linee = verticale ? colonne : righe, lunghezza = verticale ? righe : colonne;
    for (std::size_t a = 0; a < linee; ++a) {
        auto indice = [&](std::size_t b) { return verticale ? b * colonne + a : a * colonne + b; };
        std::int32_t alto = 0;
        for (std::size_t b = 0; b < lunghezza; ++b) alto = std::max(alto, Valore(g.Celle[indice(b)]));
        if (alto < 1) continue;
        for (std::size_t b = 0; b < lunghezza; ++b)
            if (Valore(g.Celle[indice(b)]) == alto) g.Evidenziate[indice(b)] = true;
    }
}

std::string Mostrata(const Libro* l, int n, int x) {
    return std::to_string(seguito::PercentualeTabulato(l ? l->Conteggio(n, x) : 0));
}

} // namespace

seguito::Griglia GrigliaLibro::Valori() const {
    seguito::Griglia g{Righe, Colonne, {}};
    for (const auto& c : Celle) g.Percentuali.push_back(Valore(c));
    for (int& r : g.Righe)
        if (r < 1 || r > 90) r = 0;
    return g;
}

GrigliaLibro Griglia(const Libro* l, FamigliaLibro f, int considerata, int confrontata, bool verticale) {
    GrigliaLibro g;
    g.Righe = MembriDi(f, considerata);
    g.Colonne = MembriDi(f, confrontata);
    for (int n : g.Righe)
        for (int x : g.Colonne) g.Celle.push_back(Mostrata(l, n, x));
    Evidenzia(g, verticale);
    return g;
}

namespace {

// The highest of the totals marked, every tie, when it is at least 1.
std::vector<bool> TotaliMassimi(const std::vector<std::int32_t>& totali) {
    const std::int32_t alto = totali.empty() ? 0 : *std::max_element(totali.begin(), totali.end());
    std::vector<bool> marcati;
    for (std::int32_t t : totali) marcati.push_back(alto >= 1 && t == alto);
    return marcati;
}

} // namespace

GrigliaLibro GrigliaNumeriScelti(const Libro* l, FamigliaLibro f, const std::vector<int>& scelti, int confrontata,
                                 bool verticale, bool somma) {
    GrigliaLibro g;
    g.Righe = scelti;
    g.Colonne = MembriDi(f, confrontata);
    for (int n : g.Righe)
        for (int x : g.Colonne) {
            if (n < 1 || n > 90) {
                g.Celle.emplace_back();
                continue;
            }
            std::int32_t v = seguito::PercentualeTabulato(l ? l->Conteggio(n, x) : 0);
            if (somma) v += seguito::PercentualeTabulato(l ? l->Conteggio(x, n) : 0);
            g.Celle.push_back(std::to_string(v));
        }
    Evidenzia(g, verticale);
    const std::size_t colonne = g.Colonne.size();
    g.Totali.assign(colonne, 0);
    g.TotaliRighe.assign(g.Righe.size(), 0);
    for (std::size_t r = 0; r < g.Righe.size(); ++r)
        for (std::size_t c = 0; c < colonne; ++c) {
            const std::int32_t v = Valore(g.Celle[r * colonne + c]);
            g.Totali[c] += v;
            g.TotaliRighe[r] += v;
        }
    g.TotaliEvidenziati = TotaliMassimi(g.Totali);
    g.TotaliRigheEvidenziati = TotaliMassimi(g.TotaliRighe);
    return g;
}

std::vector<std::string> RigheProbabiliAbbinamenti(const GrigliaLibro& g) {
    std::vector<std::string> righe;
    for (const auto& a : seguito::AbbinamentiProbabili(g.Valori())) righe.push_back(seguito::RigaProbabile(a));
    return righe;
}

char CarattereMappa(std::int32_t conteggio, int minimo) {
    const std::int32_t p = seguito::PercentualeTabulato(conteggio);
    if (conteggio < 1 || conteggio > 18 || p < minimo) return '.';
    return conteggio <= 9 ? static_cast<char>('0' + conteggio) : static_cast<char>(p - 26);
}

std::string MappaPrevisione(const Libro& l, int n, int minimo) {
    std::string mappa(90, '.');
    const auto& ordine = NumeriInOrdine(l.Famiglia);
    for (int v = 1; v <= 90; ++v) {
        const int x = l.Famiglia == FamigliaLibro::Quindicine ? v : ordine[static_cast<std::size_t>(v)];
        mappa[static_cast<std::size_t>(v - 1)] = CarattereMappa(l.Conteggio(n, x), minimo);
    }
    return mappa;
}

int ColonnaMappa(FamigliaLibro f, int v) {
    const int gruppo = f == FamigliaLibro::Quindicine ? 15 : f == FamigliaLibro::Decine ? 10 : 6;
    return v + (v - 1) / gruppo;
}

const std::string& Righello(FamigliaLibro f, int riga) {
    static const std::string righelli[3][2] = {
        {"000000000111111 111122222222223 333333333444444 444455555555556 666666666777777 777788888888889    "
         "Estrazione ",
         "123456789012345 678901234567890 123456789012345 678901234567890 123456789012345 678901234567890"},
        {"013467 013467 013467 013467 023568 023568 023568 023568 023568 124578 124578 124578 124578 124578 134679  "
         "Estraz.",
         "161616 272727 383838 494949 505050 616161 727272 838383 949494 050505 161616 272727 383838 494949 505050"},
        {"0000000001 1111111112 2222222223 3333333334 4444444445 5555555556 6666666667 7777777778 8888888889    "
         "Estrazione ",
         "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890"}};
    return righelli[f == FamigliaLibro::Quindicine ? 0 : f == FamigliaLibro::Decine ? 2 : 1][riga == 2 ? 1 : 0];
}

} // namespace rational::libri
