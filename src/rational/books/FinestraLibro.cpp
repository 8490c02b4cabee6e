#include "rational/books/FinestraLibro.h"

#include "common/CarattereStampa.h"
#include "common/modRazionale.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/ControlliSelezione.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/SediEstrazionali.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/books/StampaLibro.h"
#include "rational/books/Tabellina.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/followup/Prodotti.h"
#include "rational/followup/ValoriControlli.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdlib>

namespace rational::libri {

namespace {

constexpr ui::Color CellaTesto = 0x800000, EvidenziataFondo = 0xC0, EvidenziataTesto = 0xFFFF;

bool Quindicine(FamigliaLibro f) { return f == FamigliaLibro::Quindicine; }

// The top of the row under the grid: the considered group and its arrows.
int Sotto(FamigliaLibro f) { return 1800 + 345 * LatoDi(f) + (Quindicine(f) ? 405 : 120); }

// How far a set of wheels pushes the frames down: its row of seat buttons.
int Giu(bool piuRuote) { return piuRuote ? 360 : 0; }
// What the box of all wheels takes beyond the width of a wheel's box, on a window of several wheels.
constexpr int AllargaTutte = 330;

const char* const NomiSedi[] = {"Sede di Roma", "Sede di Milano", "Sede di Napoli"};

// What a group family names: its word, its richiami button and the labels of the two groups shown.
struct NomiGruppo {
    const char* Parola;
    const char* Richiami;
    const char* Considerata;
    const char* Confrontata;
};

const NomiGruppo& NomiDi(FamigliaLibro f) {
    static const NomiGruppo quindicine{"Quindicina", "Richiami (in quind.)", "lblDescrizioneDecinaConsiderata",
                                       "lblDescrizioneDecinaConfrontata"};
    static const NomiGruppo decine{"Decina", "Richiami (in dec.)", "lblDescrizioneDecinaConsiderata",
                                   "lblDescrizioneDecinaConfrontata"};
    static const NomiGruppo sestine{"Sestina", "Richiami (in sest.)", "lblDescrizioneSestinaLumiraConsiderata",
                                    "lblDescrizioneSestinaLumiraConfrontata"};
    return f == FamigliaLibro::Quindicine ? quindicine : f == FamigliaLibro::Decine ? decine : sestine;
}

// Where the colpi options, the threshold and the forecast printout's boxes stand. The books by
// quindicina spread the colpi options over their frame; the Lotto tabulati by decina and by
// sestina close them up to leave their threshold and its words room at the frame's end, and make
// room for the forecast boxes' words.
struct PostiParametri {
    int LarghezzaColpi;
    ui::Rect Colpi[4]; // in the colpi frame
    ui::Rect DataInizio;
    ui::Rect Percentuale;
    bool SogliaNeiColpi; // the threshold's top counts from the colpi frame's
    ui::Rect StampaEstrazioni, DataEstrazione, Precedente, Successiva, NumeroColpi;
};

constexpr PostiParametri PostiLibro{
    7400,
    {{780, 200, 1400, 255}, {2230, 200, 1400, 255}, {3680, 200, 1400, 255}, {5130, 200, 1400, 255}},
    {4950, 600, 1100, 285},
    {6100, 585, 800, 315},
    false,
    {10800, 60, 1700, 315},
    {12600, 60, 1100, 285},
    {13750, 60, 300, 285},
    {14100, 60, 300, 285},
    {14450, 60, 400, 285}};
constexpr PostiParametri PostiTabulato{
    5480,
    {{780, 200, 1400, 255}, {2240, 200, 1000, 255}, {3300, 200, 1000, 255}, {4360, 200, 1000, 255}},
    {5250, 600, 950, 285},
    {6160, 150, 600, 315},
    true,
    {10600, 60, 1500, 315},
    {13080, 60, 1100, 285},
    {14220, 60, 300, 285},
    {14560, 60, 300, 285},
    {13000, 420, 400, 285}};

const PostiParametri& PostiDi(const LayoutLibro& l) { return l.ParoleIntorno ? PostiTabulato : PostiLibro; }

// The colpi frame's top: under the wheels, lower by a set of wheels' seat buttons.
int AltoColpi(const LayoutLibro& l) { return 960 + Giu(l.PiuRuote); }

// The start date stands after the wheels' row, which the box of all wheels widens on a set.
ui::Rect PostoDataInizio(const LayoutLibro& l) {
    ui::Rect r = PostiDi(l).DataInizio;
    if (l.PiuRuote) r.Left += AllargaTutte;
    return r;
}

ui::Rect PostoPercentuale(const LayoutLibro& l) {
    ui::Rect r = PostiDi(l).Percentuale;
    if (PostiDi(l).SogliaNeiColpi) r.Top += AltoColpi(l);
    return r;
}

// The words the Lotto tabulati by decina and by sestina set around their boxes: the first four
// lie on the parameters' frame (the threshold's three level with it), the others beside the
// forecast printout's boxes.
struct Parola {
    const char* Testo;
    ui::Rect Posto;
    int Allineamento;
};
const Parola ParoleIntorno[] = {{"dal", {4920, 630, 300, 255}, 1},
                                {"Min.", {5760, 0, 380, 255}, 1},
                                {"%", {6780, 0, 150, 255}, 0},
                                {"evidenziato", {6950, 0, 930, 255}, 0},
                                {"a partire dal", {12150, 90, 900, 255}, 1},
                                {"per", {12600, 450, 370, 255}, 1},
                                {"estrazioni", {13450, 450, 900, 255}, 0}};

// The second file name of the book by sestina, "ProbabiliAbbinamenti_Superenalotto", is as before.
constexpr TestiSuperEnalotto SuperQuindicine{
    "LibroSuperEnalotto", "Libro Superenalotto ", "Probabili abbinamenti SuperEnalotto",
    "Tendenza a breve SuperEnalotto dopo il ", "Tendenza a breve SuperEnalotto"};
constexpr TestiSuperEnalotto SuperSestine{"SestineLumiraSuperEnalotto ", "Sest. lumira SuperEnalotto ", "Superenalotto",
                                          "Tendenza a breve dopo il ", "SuperEnalotto"};

constexpr const char* InDecina = "Ricerca del primo sortito in decina per ";
constexpr const char* InSestina = "Ricerca del primo sortito in sestina per ";

} // namespace

// One row per window, in the order of VarianteLibro.
const LayoutLibro& Layout(VarianteLibro v) {
    using F = FamigliaLibro;
    using R = RegolaLibro;
    static const LayoutLibro righe[] = {
        {.Famiglia = F::Quindicine,
         .Regola = R::DecineDellaQuindicina,
         .Lotto = true,
         .PiuRuote = false,
         .Titolo = "Libro (con i 90 n.)",
         .Ricerca = InDecina,
         .CifreConteggio = 2,
         .NumeriScelti = true,
         .TotaliRighe = true,
         .BarraPerGruppo = true,
         .AzzeraConteggioESoglia = true,
         .AzzeraColpi = true,
         .AzzeraLaterali = true,
         .AzzeraTendenza = true},
        // The Quindicine tabulato keeps its results when the tendency's threshold is chosen.
        {.Famiglia = F::Quindicine,
         .Regola = R::Gruppo,
         .Lotto = true,
         .PiuRuote = false,
         .Titolo = "Quintara - Tabulato quindicine (con i 90 n.)",
         .Ricerca = "Ricerca del primo sortito in quindicina per ",
         .CifreConteggio = 2,
         .AzzeraConteggioESoglia = true,
         .AzzeraColpi = true,
         .AzzeraLaterali = true},
        {.Famiglia = F::Decine,
         .Regola = R::Gruppo,
         .Lotto = true,
         .PiuRuote = false,
         .Titolo = "Quintara - Tabulato decine (con i 90 n.)",
         .Ricerca = InDecina,
         .ParoleIntorno = true,
         .Tabellina = true,
         .AzzeraColpi = true},
        {.Famiglia = F::SestineLumira,
         .Regola = R::Gruppo,
         .Lotto = true,
         .PiuRuote = false,
         .Titolo = "Quintara - Tabulato sestine Lumira (con i 90 n.)",
         .Ricerca = InSestina,
         .ParoleIntorno = true,
         .Tabellina = true,
         .AzzeraColpi = true},
        // The decine on a set of wheels take digits only in the count.
        {.Famiglia = F::Decine,
         .Regola = R::Gruppo,
         .Lotto = true,
         .PiuRuote = true,
         .Titolo = "Quintara - Tabulato decine (con i 90 n.) ",
         .Ricerca = InDecina,
         .ParoleIntorno = true,
         .Confronto = true,
         .Tabellina = true,
         .ConteggioSoloCifre = true,
         .BarraPerGruppo = true,
         .AzzeraColpi = true},
        {.Famiglia = F::SestineLumira,
         .Regola = R::Gruppo,
         .Lotto = true,
         .PiuRuote = true,
         .Titolo = "Quintara - Tabulato sestine Lumira (con i 90 n.)",
         .Ricerca = InSestina,
         .ParoleIntorno = true,
         .Tabellina = true,
         .BarraPerGruppo = true,
         .AzzeraColpi = true},
        {.Famiglia = F::Quindicine,
         .Regola = R::DecineDellaQuindicina,
         .Lotto = false,
         .PiuRuote = false,
         .Titolo = "Libro (con i 90 n.) - SuperEnalotto",
         .Ricerca = InDecina,
         .NumeriScelti = true,
         .BarraPerGruppo = true,
         .AzzeraConteggioESoglia = true,
         .AzzeraColpi = true,
         .AzzeraLaterali = true,
         .AzzeraTendenza = true,
         .Super = &SuperQuindicine},
        // The book by sestina keeps its results when its options change: only a new end date
        // clears them.
        {.Famiglia = F::SestineLumira,
         .Regola = R::Gruppo,
         .Lotto = false,
         .PiuRuote = false,
         .Titolo = "Quintara - Tabulato sestine Lumira (con i 90 n.) SuperEnalotto",
         .Ricerca = InSestina,
         .DataEstrazione = "txtDataEstra",
         .Tabellina = true,
         .Super = &SuperSestine},
    };
    static_assert(std::size(righe) == static_cast<std::size_t>(VarianteLibro::SestineLumiraCompleteSuper) + 1);
    return righe[static_cast<std::size_t>(v)];
}

int LatoDi(FamigliaLibro f) { return f == FamigliaLibro::Quindicine ? 15 : f == FamigliaLibro::Decine ? 10 : 6; }

ui::Color ColoreListe() {
    return static_cast<ui::Color>(vb::ValTroncato(
        common::ctx().Colori.ColoreListe.empty() ? "9033978" : common::ctx().Colori.ColoreListe, vb::LimiteLng));
}

void SvuotaGriglia(ui::LabelGrid& griglia) {
    const ui::Color liste = ColoreListe();
    for (int i = 0; i < griglia.CellCount(); ++i) {
        griglia.SetBold(i, false);
        griglia.SetColors(i, CellaTesto, liste);
        griglia.SetCaption(i, "");
    }
    griglia.Refresh();
}

void DipingiCella(ui::LabelGrid& griglia, int i, const std::string& caption, bool evidenziata) {
    griglia.SetCaption(i, caption);
    griglia.SetBold(i, evidenziata);
    const ColoriDiCella c = ColoriCella(evidenziata);
    griglia.SetColors(i, c.Testo, c.Fondo);
}

ColoriDiCella ColoriCella(bool evidenziata) {
    return evidenziata ? ColoriDiCella{EvidenziataTesto, EvidenziataFondo} : ColoriDiCella{CellaTesto, ColoreListe()};
}

void DipingiGriglia(ui::LabelGrid& griglia, const GrigliaLibro& g) {
    for (std::size_t i = 0; i < g.Celle.size() && static_cast<int>(i) < griglia.CellCount(); ++i)
        DipingiCella(griglia, static_cast<int>(i), g.Celle[i], g.Evidenziate[i]);
    griglia.Refresh();
}

namespace {

// Whether the text is a number as a whole (blanks around it allowed).
bool ENumero(const std::string& testo) {
    const std::string t = vb::Trim(testo);
    if (t.empty()) return false;
    char* fine = nullptr;
    std::strtod(t.c_str(), &fine);
    return fine && *fine == '\0';
}

} // namespace

FinestraLibro::FinestraLibro(const char* nome, VarianteLibro variante)
    : ui::Form(nome), Disposizione(Layout(variante)), Famiglia(Disposizione.Famiglia), Lotto(Disposizione.Lotto),
      Regola(Disposizione.Regola), Gruppi(QuantiGruppi(Famiglia)), Lato(LatoDi(Famiglia)),
      PiuRuote(Disposizione.PiuRuote),
      Frame1(ui::Range(0, 1),
             [this](int i) {
                 const int giu = Giu(PiuRuote);
                 return std::make_unique<ui::Frame>(*this, "Frame1",
                                                    i == 1 ? ui::Rect{120, 60, 7800, 1560 + giu}
                                                           : ui::Rect{120, 1680 + giu, 7800, 7560 - giu},
                                                    i == 1 ? "Parametri di ricerca" : "Tabulato", i);
             }),
      chkRuota(PiuRuote ? ui::Range(0, 11)
               : Lotto  ? ui::Range(1, 11)
                        : std::vector<int>{},
               [this](int i) {
                   // On a set the box of all wheels comes first, wide enough for its word; the boxes
                   // end before the start date.
                   const ui::Rect r = !PiuRuote ? ui::Rect{120 + 390 * (i - 1), 560, 375, 330}
                                      : i == 0  ? ui::Rect{120, 560, 375 + AllargaTutte, 330}
                                                : ui::Rect{120 + AllargaTutte + 390 * i, 560, 375, 330};
                   return std::make_unique<ui::CheckBox>(&Frame1[1], "chkRuota", r, "", i);
               }),
      txtNumeroVolte(*this, "txtNumeroVolte", {3300, 270, 500, 285}, "27"),
      txtDataFine(*this, "txtDataFine", {4950, 270, 1100, 285}),
      cmdDataPrec(*this, "cmdDataPrec", {6100, 270, 300, 285}, "<"),
      cmdDataSucc(*this, "cmdDataSucc", {6450, 270, 300, 285}, ">"),
      txtDataInizio(*this, "txtDataInizio", PostoDataInizio(Disposizione)),
      fraColpi(*this, "fraColpi", {240, AltoColpi(Disposizione), PostiDi(Disposizione).LarghezzaColpi, 540},
               "Limite colpi"),
      Label3(&fraColpi, "Label3", {120, 220, 600, 255}, "Entro il:"),
      optColpi(ui::Range(0, 3),
               [this](int i) {
                   return std::make_unique<ui::OptionButton>(&fraColpi, "optColpi",
                                                             PostiDi(Disposizione).Colpi[static_cast<std::size_t>(i)],
                                                             common::TestiLimiteColpi[i], i);
               }),
      cboPercentuale(*this, "cboPercentuale", PostoPercentuale(Disposizione)),
      cmdCalcola(*this, "cmdCalcola", {8240, 60, 900, 420}, "Calcola"),
      cmdStampa(*this, "cmdStampa", {9200, 60, 600, 420}),
      cmdPrintToFile(*this, "cmdPrintToFile", {9860, 60, 600, 420}),
      chkDecina(ui::Range(1, Gruppi),
                [this](int i) {
                    return std::make_unique<ui::CheckBox>(
                        *this, "chkDecina", ui::Rect{8240 + 540 * ((i - 1) % 8), 560 + 280 * ((i - 1) / 8), 520, 255},
                        std::to_string(i), i);
                }),
      ListView1(&Frame1[0], "ListView1", {120, 600, 7560, 6840 - Giu(PiuRuote)}),
      ListView2(&Frame1[0], "ListView2", {120, 600, 7560, 6840 - Giu(PiuRuote)}),
      ListView3(&Frame1[0], "ListView3", {120, 600, 7560, 6840 - Giu(PiuRuote)}),
      ListView4(&Frame1[0], "ListView4", {120, 600, 7560, 6840 - Giu(PiuRuote)}),
      // Five list buttons share the frame's top row when the comparison list is the fifth.
      cmdTabulato(&Frame1[0], "cmdTabulato",
                  Disposizione.Confronto ? ui::Rect{120, 240, 1000, 315} : ui::Rect{120, 240, 1500, 315}, "Tabulato"),
      cmdAbbinamenti(&Frame1[0], "cmdAbbinamenti",
                     Disposizione.Confronto ? ui::Rect{1180, 240, 1450, 315} : ui::Rect{1740, 240, 1500, 315},
                     "Abbinam. ambate"),
      cmdAbbinamentiAmbo(&Frame1[0], "cmdAbbinamentiAmbo",
                         Disposizione.Confronto ? ui::Rect{2690, 240, 1300, 315} : ui::Rect{3360, 240, 1500, 315},
                         "Abbinam. ambi"),
      cmdRichiami(&Frame1[0], "cmdRichiami",
                  Disposizione.Confronto ? ui::Rect{4050, 240, 1600, 315} : ui::Rect{4980, 240, 1800, 315},
                  NomiDi(Famiglia).Richiami),
      lblTabella(*this, "lblTabella", {8615, 1800, 390 * Lato, 345 * Lato}, Lato, Lato, 0, 390, 345),
      lblEtic(ui::Range(0, 2 * Lato - 1),
              [this](int i) {
                  const int lato = Lato;
                  const ui::Rect r = i < lato ? ui::Rect{8615 + 390 * i, 1425, 375, 375}
                                              : ui::Rect{8240, 1800 + 345 * (i - lato) + DiscesaIntestazioneRiga, 375,
                                                         345 - DiscesaIntestazioneRiga};
                  auto l = std::make_unique<ui::Label>(*this, "lblEtic", r, "", i);
                  l->Alignment = 2;
                  return l;
              }),
      lblDescrizioneConsiderata(*this, NomiDi(Famiglia).Considerata, {8240, Sotto(Famiglia), 2600, 255}),
      lblDescrizioneConfrontata(*this, NomiDi(Famiglia).Confrontata, {8240, 1140, 2600, 255}),
      cmdPrecConsiderata(*this, "cmdPrecConsiderata", {10900, Sotto(Famiglia) - 30, 300, 285}, "<"),
      cmdSuccConsiderata(*this, "cmdSuccConsiderata", {11250, Sotto(Famiglia) - 30, 300, 285}, ">"),
      cmdPrecConfrontata(*this, "cmdPrecConfrontata", {10900, 1110, 300, 285}, "<"),
      cmdSuccConfrontata(*this, "cmdSuccConfrontata", {11250, 1110, 300, 285}, ">"),
      optEvidenzia(ui::Range(0, 1),
                   [this](int i) {
                       return std::make_unique<ui::OptionButton>(
                           *this, "optEvidenzia", ui::Rect{8240, Sotto(Famiglia) + 360 + 270 * i, 4200, 255},
                           i == 0 ? "Evidenzia i valori più alti in orizzontale"
                                  : "Evidenzia i valori più alti in verticale",
                           i);
                   }),
      cmdProbabiliAbbinamenti(*this, "cmdProbabiliAbbinamenti", {12600, Sotto(Famiglia) + 360, 1800, 375},
                              "Probabili abbinamenti"),
      Frame2(*this, "Frame2", {8240, 8280, 6600, 960}, "Tendenza a breve"),
      cmdTendenzaBreve(&Frame2, "cmdTendenzaBreve", {120, 240, 1500, 315}, "Tendenza a breve"),
      cboPercTendenza(&Frame2, "cboPercTendenza", {4700, 240, 800, 315}),
      chkLaterali(&Frame2, "chkLaterali", {120, 620, 5900, 255},
                  "Cerca anche i laterali dei numeri segnalati nel tabulato"),
      Label1(ui::Range(0, 2),
             [this](int i) {
                 if (i == 2)
                     return std::make_unique<ui::Label>(&Frame2, "Label1", ui::Rect{1740, 300, 2900, 255},
                                                        "Percentuale min. di segnalazione --->", i);
                 // In the parameters' frame, beside the boxes on the window that they describe.
                 static const ui::Rect posti[] = {{120, 240, 3060, 255}, {3780, 240, 1050, 255}};
                 return std::make_unique<ui::Label>(&Frame1[1], "Label1", posti[i],
                                                    i == 0 ? Disposizione.Ricerca : "volte fino al", i);
             }),
      txtDataEstrazione(*this, Disposizione.DataEstrazione, PostiDi(Disposizione).DataEstrazione),
      cmdPrecedente(*this, "cmdPrecedente", PostiDi(Disposizione).Precedente, "<"),
      cmdSuccessiva(*this, "cmdSuccessiva", PostiDi(Disposizione).Successiva, ">"),
      cmdStampaEstrazioni(*this, "cmdStampaEstrazioni", PostiDi(Disposizione).StampaEstrazioni, "Previsioni  --->"),
      txtNumeroColpi(*this, "txtNumeroColpi", PostiDi(Disposizione).NumeroColpi, "10"),
      ProgressBar1(*this, {120, 9360, 14720, 255}) {
    SetCaption(Disposizione.Titolo);
    txtNumeroVolte.MaxLength = Disposizione.CifreConteggio;
    for (auto& [i, c] : chkRuota) {
        // The box of all wheels reads as its word: its code "Tu" reads as a word cut short.
        c->SetCaption(i == 0 ? "Tutte" : std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]));
        c->Click = [this, i = i] { chkRuota_Click(i); };
    }
    if (PiuRuote) CreaSedi();
    if (Disposizione.Confronto) CreaConfronto();
    if (Disposizione.ParoleIntorno) CreaParoleIntorno();
    SetClientSize(15000, 9720);
    PreparaListe();
    if (Disposizione.NumeriScelti) CreaNumeriScelti();
    if (Disposizione.Tabellina) CreaTabellina();
    CollegaEventi();
}

void FinestraLibro::CreaSedi() {
    cmdSede = std::make_unique<ui::ControlArray<ui::CommandButton>>(ui::Range(0, 2), [this](int i) {
        static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano", "Sede estraz. di Napoli"};
        return std::make_unique<ui::CommandButton>(&Frame1[1], "cmdSede", ui::Rect{120 + 1950 * i, 960, 1900, 315},
                                                   testi[i], i);
    });
    for (auto& [i, b] : *cmdSede) b->Click = [this, i = i] { cmdSede_Click(i); };
}

void FinestraLibro::CreaConfronto() {
    lblDifferenza = std::make_unique<ui::Label>(&Frame1[1], "Label5", ui::Rect{6000, 990, 800, 255}, "Diff --->");
    txtNumeroDifferenza =
        std::make_unique<ui::TextBox>(&Frame1[1], "txtNumeroDifferenza", ui::Rect{6850, 960, 500, 285}, "1");
    ui::TextBox& box = *txtNumeroDifferenza;
    box.GotFocus = [&box] {
        box.SelStart = 0;
        box.SelLength = 2;
    };
    box.KeyPress = [](int& tasto) {
        tasto = common::FiltraTastoNumerico(tasto, false, false);
    };
    ListView5 = std::make_unique<ui::ListView>(&Frame1[0], "ListView5", ui::Rect{120, 600, 7560, 6840 - Giu(PiuRuote)});
    ListView5->AddColumn("", 12000);
    ListView5->HideColumnHeaders = true;
    ListView5->SetFont({"Courier New", 8});
    ListView5->SetVisible(false);
    Command1 = std::make_unique<ui::CommandButton>(&Frame1[0], "Command1", ui::Rect{5710, 240, 1900, 315},
                                                   "Tabulato comparativo");
    Command1->Click = [this] { MostraLista(5); };
}

void FinestraLibro::CreaParoleIntorno() {
    const int soglia = fraColpi.Top() + 180;
    Label2 = std::make_unique<ui::ControlArray<ui::Label>>(ui::Range(0, 6), [this, soglia](int i) {
        const Parola& p = ParoleIntorno[i];
        ui::Rect r = p.Posto;
        if (i == 0 && PiuRuote) r.Left += AllargaTutte; // "dal" beside its date
        if (i >= 1 && i <= 3) r.Top = soglia;
        // The words of the search parameters lie on their frame, which would cover them on the window.
        std::unique_ptr<ui::Label> l;
        if (i <= 3) {
            r.Left -= Frame1[1].Left();
            r.Top -= Frame1[1].Top();
            l = std::make_unique<ui::Label>(&Frame1[1], "Label2", r, p.Testo, i);
        } else {
            l = std::make_unique<ui::Label>(*this, "Label2", r, p.Testo, i);
        }
        l->Alignment = p.Allineamento;
        return l;
    });
}

void FinestraLibro::PreparaListe() {
    for (const char* s : seguito::SogliePercentuale) {
        cboPercentuale.AddItem(s);
        cboPercTendenza.AddItem(s);
    }
    for (ui::ListView* l : {&ListView1, &ListView2, &ListView3, &ListView4}) {
        l->AddColumn("", 12000);
        l->HideColumnHeaders = true;
        l->SetFont({"Courier New", 8});
        l->SetVisible(l == &ListView1);
    }
    optColpi[0].SetValue(true);
    optEvidenzia[0].SetValue(true);
    // Every book prints every group until the user unticks some.
    for (auto& [i, c] : chkDecina) c->SetValue(ui::vbChecked);
}

void FinestraLibro::CreaNumeriScelti() {
    const bool righe = Disposizione.TotaliRighe;
    chkInputNumeri = std::make_unique<ui::CheckBox>(*this, "chkInputNumeri",
                                                    ui::Rect{11800, Sotto(Famiglia), 1700, 255}, "Input n. a scelta");
    txtEtic = std::make_unique<ui::ControlArray<ui::TextBox>>(ui::Range(0, 14), [this](int i) {
        auto t = std::make_unique<ui::TextBox>(*this, "txtEtic", ui::Rect{8240, 1800 + 345 * i, 375, 345}, "", i);
        t->MaxLength = Disposizione.CifreConteggio;
        t->SetVisible(false);
        return t;
    });
    // The columns' totals under the grid; the rows' totals at its right.
    lblTotale = std::make_unique<ui::ControlArray<ui::Label>>(ui::Range(1, righe ? 30 : 15), [this](int i) {
        const ui::Rect r = i <= 15 ? ui::Rect{8615 + 390 * (i - 1), 1800 + 345 * 15, 390, 255}
                                   : ui::Rect{8615 + 390 * 15 + 45, 1800 + 345 * (i - 16) + DiscesaIntestazioneRiga,
                                              480, 345 - DiscesaIntestazioneRiga};
        auto l = std::make_unique<ui::Label>(*this, "lblTotale", r, "", i);
        l->Alignment = 2;
        l->SetFontBold(Lotto);
        l->SetVisible(false);
        return l;
    });
    if (righe) {
        // In the considered quindicina's place, which the typed numbers hide.
        chkSommaOrVert = std::make_unique<ui::CheckBox>(
            *this, "chkSommaOrVert", ui::Rect{8240, Sotto(Famiglia), 2500, 255}, "Somma orizz. + vert");
        chkSommaOrVert->SetVisible(false);
        chkSommaOrVert->Click = [this] {
            if (NumeriScelti()) VisualizzaNumeriScelti();
        };
    }
    chkInputNumeri->Click = [this] {
        const bool scelti = NumeriScelti();
        for (auto& [i, t] : *txtEtic) t->SetVisible(scelti);
        for (auto& [i, l] : *lblTotale) l->SetVisible(scelti);
        if (chkSommaOrVert) chkSommaOrVert->SetVisible(scelti);
        lblDescrizioneConsiderata.SetVisible(!scelti);
        if (scelti) {
            ui::Fuoco((*txtEtic)[0]);
            VisualizzaNumeriScelti();
        } else {
            VisualizzaTabella(std::max(considerata_, 1), std::max(confrontata_, 1));
        }
    };
    for (auto& [i, t] : *txtEtic) {
        ui::TextBox& box = *t;
        box.GotFocus = [&box] {
            box.SelStart = 0;
            box.SelLength = 3;
        };
        box.KeyPress = [&box](int& tasto) {
            tasto = common::FiltraTastoNumerico(tasto, false, false);
            // After a 9 only a 0 can follow: no number above 90.
            if (tasto >= '1' && tasto <= '9' && seguito::Intero(box.Text()) == 9) tasto = 0;
        };
        box.Validate = [&box](int& annulla) {
            if (seguito::Intero(box.Text()) > 90) {
                ui::MsgBox("numero errato!", ui::vbOKOnly);
                annulla = 1;
            }
        };
        box.LostFocus = [this] { VisualizzaNumeriScelti(); };
    }
}

void FinestraLibro::CreaTabellina() {
    chkDettagliata = std::make_unique<ui::CheckBox>(*this, "chkDettagliata", ui::Rect{11800, 1140, 2500, 255},
                                                    "Con laterali e riepilogo");
    cmdTabellina = std::make_unique<ui::CommandButton>(*this, "cmdTabellina",
                                                       ui::Rect{11800, Sotto(Famiglia) - 60, 400, 375}, "S");
    cmdTabellina->Click = [this] { cmdTabellina_Click(); };
}

void FinestraLibro::CollegaEventi() {
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdStampaEstrazioni.Click = [this] { cmdStampaEstrazioni_Click(); };
    cmdDataPrec.Click = [this] { SpostaFine(-1); };
    cmdDataSucc.Click = [this] { SpostaFine(1); };
    cmdPrecedente.Click = [this] { SpostaPrevisione(-1); };
    cmdSuccessiva.Click = [this] { SpostaPrevisione(1); };
    txtDataFine.Change = [this] { AzzeraRisultati(); };
    cboPercentuale.Click = [this] {
        ListView3.Clear();
        richiami_.clear();
        if (Disposizione.AzzeraConteggioESoglia) AzzeraRisultati();
    };
    txtNumeroVolte.KeyPress = [this](int& tasto) {
        if (Disposizione.ConteggioSoloCifre)
            tasto = common::FiltraTastoNumerico(tasto, false, false);
        else if (!(tasto < 32 || tasto == '+' || tasto == '-' || (tasto >= '0' && tasto <= '9'))) tasto = 0;
        if (Disposizione.AzzeraConteggioESoglia) AzzeraRisultati();
    };
    if (Disposizione.AzzeraColpi)
        for (auto& [i, o] : optColpi) o->Click = [this] { AzzeraRisultati(); };
    if (Disposizione.AzzeraLaterali) chkLaterali.Click = [this] { AzzeraRisultati(); };
    if (Disposizione.AzzeraTendenza) cboPercTendenza.Click = [this] { AzzeraRisultati(); };
    cmdTabulato.Click = [this] { MostraLista(1); };
    cmdAbbinamenti.Click = [this] { MostraLista(2); };
    cmdAbbinamentiAmbo.Click = [this] { MostraLista(4); };
    cmdRichiami.Click = [this] { cmdRichiami_Click(); };
    cmdPrecConsiderata.Click = [this] { SpostaGruppo(true, -1); };
    cmdSuccConsiderata.Click = [this] { SpostaGruppo(true, 1); };
    cmdPrecConfrontata.Click = [this] { SpostaGruppo(false, -1); };
    cmdSuccConfrontata.Click = [this] { SpostaGruppo(false, 1); };
    for (auto& [i, o] : optEvidenzia) o->Click = [this] { Ridisegna(); };
    cmdProbabiliAbbinamenti.Click = [this] { cmdProbabiliAbbinamenti_Click(); };
    cmdTendenzaBreve.Click = [this] { cmdTendenzaBreve_Click(); };
}
void FinestraLibro::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    if (PiuRuote) {
        // The loader ticks the saved wheels with the wheel logic held off: the count and the
        // description follow them now.
        common::CaricaRuoteConNazionale();
        LeggiRuote();
    } else {
        common::CaricaSettaggiRicerca(common::ControlliDi(*this), true);
    }
    cboPercentuale.SetListIndex(6);
    common::ImpostaColoriForm(*this);
    txtDataEstrazione.SetText(txtDataFine.Text());
    SvuotaGriglia(lblTabella);
    Etichette.Svuota();
    cboPercTendenza.SetListIndex(7);
}

void FinestraLibro::AzzeraRisultati() {
    SvuotaGriglia(lblTabella);
    for (ui::ListView* l : {&ListView1, &ListView2, &ListView3, &ListView4}) l->Clear();
    if (ListView5) ListView5->Clear();
    confronto_.clear();
    tabulato_.clear();
    ambata_.clear();
    richiami_.clear();
    ambo_.clear();
    libro_.reset();
    tolta_ = tolta_ || !corsa_.Vuoto();
    corsa_.Svuota();
    // The cells are emptied with the counts: what the pairings read off the grid is what it shows.
    for (auto& c : griglia_.Celle) c.clear();
    griglia_.Evidenziate.assign(griglia_.Evidenziate.size(), false);
}

int FinestraLibro::LimiteColpi() const {
    return seguito::LimiteColpi(optColpi);
}

std::string FinestraLibro::DataEstrazioneSuper(std::int32_t n) const {
    const auto a = common::ctx().SuperEnalotto.Tutti();
    if (a.empty()) return "";
    n = std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(a.size()));
    const char* d = a[static_cast<std::size_t>(n - 1)].Data;
    return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
}

common::RisultatoCercaEstrazione FinestraLibro::Cerca(const std::string& data) const {
    return Lotto ? common::CercaEstrazione(data, false) : common::CercaEstrazioneSuperEnalotto(data, false);
}

std::string FinestraLibro::DataDi(std::int32_t n) const {
    return Lotto ? common::DataEstrazione(n) : DataEstrazioneSuper(n);
}

std::int32_t FinestraLibro::Ultima() const {
    return Lotto ? common::ctx().NumeroEstrazioni : common::ctx().NumeroEstrazioniSuper;
}

std::string FinestraLibro::NomeRuota() const {
    return vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)]);
}

std::string FinestraLibro::NomeRuotaSingola() const {
    return vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(RuotaSingola, 0, 11))]);
}

std::string FinestraLibro::IntestazioneRuote() const {
    if (!Lotto) return {};
    const std::string& nome = common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)];
    if (Quindicine(Famiglia)) return nome;
    return PiuRuote ? DescrizioneRuote : RuotaMaiuscola(nome);
}

void FinestraLibro::chkRuota_Click(int indice) {
    if (PiuRuote) {
        if (bloccoRuote_ || common::ctx().CaricamentoImpostazioni) return;
        common::ctx().FormCorrente = this;
        common::CambiaRuotaConNazionale(*this, indice);
        LeggiRuote();
        // Every change of the wheels clears the results, a completed seat too: what stays on
        // screen was always counted on the wheels shown.
        AzzeraRisultati();
        return;
    }
    common::ctx().FormCorrente = this;
    RuotaScelta = common::CambiaModificaCancellaRuotaSingola(*this, indice);
    AzzeraRisultati();
}

void FinestraLibro::LeggiRuote() {
    auto& c = common::ctx();
    NumeroRuote = common::ContaRuoteSelezionate(*this);
    const auto ruote = common::RuoteSelezionate(*this);
    RuotaSingola = 0;
    if (NumeroRuote == 1)
        for (int r = 1; r <= 11; ++r)
            if (ruote[static_cast<std::size_t>(r)]) RuotaSingola = r;
    // The tendency and the forecast printouts read one wheel.
    cmdTendenzaBreve.SetEnabled(RuotaSingola > 0);
    cmdStampaEstrazioni.SetEnabled(RuotaSingola > 0);
    if (RuotaSingola > 0) RuotaScelta = RuotaSingola;
    const int sede = chkRuota[0].Value() == ui::vbChecked ? -1 : common::SedeDelleRuote(ruote);
    if (sede >= 0) {
        DescrizioneRuote = NomiSedi[sede];
    } else if (chkRuota[0].Value() == ui::vbChecked) {
        DescrizioneRuote = chkRuota[11].Value() == ui::vbChecked ? "Tutte + NZ" : "Tutte";
    } else {
        DescrizioneRuote.clear();
        for (int r = 1; r <= 11; ++r)
            if (chkRuota[r].Value() == ui::vbChecked)
                DescrizioneRuote += c.SigleRuote[static_cast<std::size_t>(r)] + " ";
    }
}

std::string TitoloRapporto(const std::string& caption) {
    const std::string programma = "Quintara - ";
    return caption.rfind(programma, 0) == 0 ? caption.substr(programma.size()) : caption;
}

void SpuntaSede(ui::ControlArray<ui::CheckBox>& chkRuota, int sede, bool& blocco) {
    blocco = true;
    for (auto& [i, c] : chkRuota) c->SetValue(ui::vbUnchecked);
    const auto ruote = common::InizializzaSedi()[static_cast<std::size_t>(sede)].Ruote;
    for (std::size_t k = 0; k < ruote.size(); ++k) {
        if (k + 1 == ruote.size()) blocco = false;
        chkRuota[ruote[k]].SetValue(ui::vbChecked);
    }
    blocco = false;
}

void FinestraLibro::cmdSede_Click(int indice) {
    SpuntaSede(chkRuota, indice, bloccoRuote_);
    AzzeraRisultati();
}

std::vector<int> FinestraLibro::RuoteLette() {
    if (!PiuRuote) return {RuotaScelta};
    std::vector<int> ruote;
    const auto scelte = common::RuoteSelezionate(*this);
    for (int r = 1; r <= 11; ++r)
        if (scelte[static_cast<std::size_t>(r)]) ruote.push_back(r);
    return ruote;
}

const SorgenteLibro& FinestraLibro::Sorgente() {
    // The open archive's shared state: a change to its draws (one added, corrected or removed)
    // gives a new state, indexed afresh at its first request.
    auto stato = Lotto ? seguito::ArchivioLotto() : seguito::ArchivioSuperEnalotto();
    const std::vector<int> ruote = Lotto ? RuoteLette() : std::vector<int>{1};
    if (!sorgente_ || &sorgente_->Stato() != stato.get() || sorgente_->Ruote() != ruote)
        sorgente_ = std::make_unique<SorgenteLibro>(std::move(stato), ruote, Famiglia, Regola);
    return *sorgente_;
}

void FinestraLibro::Mostra(ui::ListView& lista, const std::vector<std::string>& righe) {
    lista.Clear();
    for (const auto& r : righe) lista.Add(r);
}

bool FinestraLibro::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return false;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // A refused input leaves the counts, the lists and the grid together as they were.
    ParametriLibro p;
    if (!LeggiParametri(p)) return false;
    return Calcola(p);
}

bool FinestraLibro::Calcola(const ParametriLibro& p) {
    if (common::Esecuzione::InCorso()) return false;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // With no wheel ticked there is nothing to count. A run that does not start leaves the book
    // with the lists it made.
    if (PiuRuote && NumeroRuote == 0) {
        AzzeraRisultati();
        return false;
    }
    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola, &cmdStampa, &cmdPrintToFile, &cmdStampaEstrazioni, &cmdTendenzaBreve,
                  &cmdProbabiliAbbinamenti, &txtNumeroVolte, &txtDataFine, &fraColpi};
    o.Barra = &ProgressBar1;
    // The numbers are scanned 1 to 90 and the bar moves on with them: number by number, or, where
    // it counts the groups' passes, by the share of the scan done.
    const int passi = Disposizione.BarraPerGruppo ? Gruppi : 90;
    ProgressBar1.SetMax(passi);
    // A run out of memory has no book: the one shown stays, with the record it was made with.
    o.StopTienePrecedente = true;
    auto esito = common::Esegui(*this, o, corsa_, p, [&](common::Esecuzione& e, const ParametriLibro& letti) {
        e.Aggiorna();
        Libro l = CalcolaLibro(Sorgente(), letti, [&](int n) { e.Progresso((n * passi + 89) / 90); });
        e.Progresso(passi);
        return l;
    });
    if (!esito.Avviata || esito.Fermata) return false;
    libro_ = std::move(esito.Righe);
    tolta_ = false;
    dataFine_ = DataDi(p.Fine);
    MostraRisultati();
    return true;
}

bool FinestraLibro::LeggiParametri(ParametriLibro& p) {
    const auto trovata = Cerca(txtDataFine.Text());
    if (trovata.ErroreData) return false;
    estrazioneFinale_ = trovata.EstrazioneTrovata;
    txtDataFine.SetText(DataDi(estrazioneFinale_));
    p.Fine = estrazioneFinale_;
    p.LimiteColpi = LimiteColpi();
    if (!seguito::LeggiConteggio(txtNumeroVolte, p.Volte, true)) return false;
    if (txtNumeroDifferenza && !seguito::LeggiConteggio(*txtNumeroDifferenza, p.Differenza, false)) return false;
    p.AmbiDelPrimoGruppo = SestineSuRuote();
    return true;
}

void FinestraLibro::MostraRisultati() {
    const std::string ruote = IntestazioneRuote();
    tabulato_ = RigheTabulato(*libro_, ruote);
    if (ListView5) {
        confronto_ = RigheConfronto(*libro_, DescrizioneRuote);
        Mostra(*ListView5, confronto_);
    }
    // The Lotto tabulati by decina and by sestina take a text outside their list as each row's own
    // highest count.
    ambata_ = RigheAmbata(*libro_,
                          Lotto && !Quindicine(Famiglia) ? ClasseDelTesto(cboPercentuale.Text())
                                                         : ClasseNonOltre(seguito::Intero(cboPercentuale.Text())),
                          dataFine_);
    ambo_ = RigheAmbo(*libro_, dataFine_);
    richiami_.clear();
    ListView3.Clear();
    // The report keeps the tabulato's lines; the list shows them with the names spelt.
    Mostra(ListView1, RigheTabulatoMostrate(*libro_, ruote));
    Mostra(ListView2, ambata_);
    Mostra(ListView4, ambo_);
    if (ListView3.Visible()) cmdRichiami_Click();
    const int considerata = std::max(considerata_, 1), confrontata = std::max(confrontata_, 1);
    if (NumeriScelti()) {
        confrontata_ = confrontata;
        VisualizzaNumeriScelti();
    } else {
        VisualizzaTabella(considerata, confrontata);
    }
}

void FinestraLibro::MostraLista(int quale) {
    static const char* const titoli[] = {"",         "Tabulato",         "Abbinamenti ambate",
                                         "Richiami", "Abbinamenti ambi", "Comparativa"};
    Frame1[0].SetCaption(titoli[quale]);
    ui::ListView* liste[] = {nullptr, &ListView1, &ListView2, &ListView3, &ListView4, ListView5.get()};
    for (int i = 1; i <= 5; ++i)
        if (liste[i]) liste[i]->SetVisible(i == quale);
}

void FinestraLibro::cmdRichiami_Click() {
    MostraLista(3);
    const Libro vuoto{Famiglia};
    // The Lotto tabulati by Lumira sestina read a minimum of 0 or less as every pair of a sestina,
    // on one wheel and on a set alike.
    richiami_ = RigheRichiami(libro_ ? *libro_ : vuoto, seguito::Intero(cboPercentuale.Text()), txtDataFine.Text(),
                              UnaRuotaPerGruppo() || SestineSuRuote());
    Mostra(ListView3, richiami_);
}

void FinestraLibro::MostraGriglia(const GrigliaLibro& g, bool scelti) {
    griglia_ = g;
    const ui::Color liste = ColoreListe();
    for (std::size_t c = 0; c < g.Colonne.size(); ++c) Etichette.Scrivi(static_cast<int>(c), std::to_string(g.Colonne[c]));
    if (!scelti)
        for (std::size_t r = 0; r < g.Righe.size(); ++r) Etichette.Scrivi(Lato + static_cast<int>(r), std::to_string(g.Righe[r]));
    DipingiGriglia(lblTabella, g);
    if (!lblTotale) return;
    // The Lotto book's totals stay bold; the SuperEnalotto book's are bold when highlighted.
    auto totale = [&](int i, std::int32_t valore, bool evidenziato) {
        if (!lblTotale->Has(i)) return;
        ui::Label& t = (*lblTotale)[i];
        t.SetCaption(std::to_string(valore));
        t.SetFontBold(Lotto || evidenziato);
        t.SetForeColor(evidenziato ? EvidenziataTesto : CellaTesto);
        t.SetBackColor(evidenziato ? EvidenziataFondo : liste);
    };
    for (std::size_t c = 0; c < g.Totali.size(); ++c) totale(static_cast<int>(c) + 1, g.Totali[c], g.TotaliEvidenziati[c]);
    for (std::size_t r = 0; r < g.TotaliRighe.size(); ++r)
        totale(static_cast<int>(r) + 16, g.TotaliRighe[r], g.TotaliRigheEvidenziati[r]);
}

void FinestraLibro::VisualizzaTabella(int considerata, int confrontata) {
    const std::string gruppo = NomiDi(Famiglia).Parola;
    if (considerata >= 1) {
        considerata_ = considerata;
        lblDescrizioneConsiderata.SetCaption(gruppo + " considerata  " + std::to_string(considerata));
    }
    confrontata_ = confrontata;
    lblDescrizioneConfrontata.SetCaption(gruppo + " confrontata  " + std::to_string(confrontata));
    const bool verticale = optEvidenzia[1].Value();
    if (considerata >= 1) {
        MostraGriglia(Griglia(LibroCorrente(), Famiglia, considerata, confrontata, verticale), false);
    } else {
        std::vector<int> scelti;
        if (txtEtic)
            for (auto& [i, t] : *txtEtic) scelti.push_back(seguito::Intero(t->Text()));
        const bool somma = chkSommaOrVert && chkSommaOrVert->Value() == ui::vbChecked;
        MostraGriglia(GrigliaNumeriScelti(LibroCorrente(), Famiglia, scelti, confrontata, verticale, somma), true);
    }
}

void FinestraLibro::VisualizzaNumeriScelti() { VisualizzaTabella(0, std::max(confrontata_, 1)); }

void FinestraLibro::Ridisegna() {
    if (NumeriScelti()) VisualizzaNumeriScelti();
    else if (considerata_ >= 1) VisualizzaTabella(considerata_, confrontata_);
}

void FinestraLibro::SpostaGruppo(bool considerato, int passo) {
    int considerata = considerata_, confrontata = confrontata_;
    if (considerato) {
        considerata = std::clamp(considerata + passo, 1, Gruppi);
        VisualizzaTabella(considerata, std::max(confrontata, 1));
        // Moving the considered group ends the typed numbers.
        if (chkInputNumeri) chkInputNumeri->SetValue(ui::vbUnchecked);
    } else {
        confrontata = std::clamp(confrontata + passo, 1, Gruppi);
        if (NumeriScelti()) {
            confrontata_ = confrontata;
            VisualizzaNumeriScelti();
        } else {
            VisualizzaTabella(std::max(considerata, 1), confrontata);
        }
    }
}

void FinestraLibro::SpostaFine(int passo) {
    const auto trovata = Cerca(txtDataFine.Text());
    if (trovata.ErroreData) return;
    const std::int32_t k = trovata.EstrazioneTrovata;
    if (passo < 0 && k - 1 > 18) txtDataFine.SetText(DataDi(k - 1));
    if (passo > 0 && k < Ultima()) txtDataFine.SetText(DataDi(k + 1));
}

void FinestraLibro::SpostaPrevisione(int passo) {
    const auto trovata = Cerca(txtDataEstrazione.Text());
    if (trovata.ErroreData) return;
    const std::int32_t k = trovata.EstrazioneTrovata;
    if (passo < 0 && k < 19) return;
    if (passo > 0 && k >= Ultima()) return;
    const std::int32_t f = k + passo;
    txtDataEstrazione.SetText(DataDi(f));
    // The analysis ends at the draw before the forecast draw.
    if (f >= 19) txtDataFine.SetText(DataDi(f - 1));
}

void FinestraLibro::cmdProbabiliAbbinamenti_Click() {
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    GrigliaLibro g = griglia_;
    if (NumeriScelti()) {
        // The rows are the numbers typed now, over the cells last drawn; the row headings under
        // the boxes take them, so the grid the pairings read is the one they name.
        g.Righe.clear();
        for (auto& [i, t] : *txtEtic) {
            g.Righe.push_back(seguito::Intero(t->Text()));
            Etichette.Scrivi(Lato + i, t->Text());
        }
        g.Righe.resize(static_cast<std::size_t>(Lato), 0);
    }
    // The Lumira tabulato of a set of wheels names the one wheel ticked ("Tutte" for several).
    if (SestineSuRuote())
        return void(shell::frmProbabiliAbbinamenti::Aggiungi(*this, "Probabili abbinamenti su " + NomeRuotaSingola(),
                                                             " " + std::to_string(RuotaSingola),
                                                             RigheProbabiliAbbinamenti(g)));
    if (Lotto && PiuRuote)
        return void(shell::frmProbabiliAbbinamenti::Aggiungi(*this, "Probabili abbinamenti su " + DescrizioneRuote,
                                                             DescrizioneRuote, RigheProbabiliAbbinamenti(g)));
    if (Lotto)
        return void(shell::frmProbabiliAbbinamenti::Aggiungi(*this, "Probabili abbinamenti su " + NomeRuota(),
                                                             " " + std::to_string(RuotaScelta),
                                                             RigheProbabiliAbbinamenti(g)));
    shell::frmProbabiliAbbinamenti::Aggiungi(*this, "Probabili abbinamenti SuperEnalotto",
                                             Disposizione.Super->FileAbbinamenti, RigheProbabiliAbbinamenti(g));
}

void FinestraLibro::cmdTabellina_Click() {
    if (ListView1.Count() == 0) return;
    // A set of wheels names its one wheel ticked, and several as index 0 of the wheel names ("Tutte").
    ApriTabellina(*this, Etichette, {griglia_.Celle, griglia_.Evidenziate}, Lato, griglia_.Valori(),
                  RiferimentoTabellina(txtNumeroVolte.Text()),
                  !Lotto ? "Sest. Lumira al " + txtDataFine.Text()
                         : DescrizioneTabellina(PiuRuote ? NomeRuotaSingola() : NomeRuota(), txtDataFine.Text()));
}

void FinestraLibro::cmdTendenzaBreve_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto trovata = Cerca(txtDataFine.Text());
    if (trovata.ErroreData) return;
    estrazioneFinale_ = trovata.EstrazioneTrovata;
    seguito::OpzioniTendenza o;
    o.Soglia = seguito::Intero(cboPercTendenza.Text());
    o.Laterali = chkLaterali.Value() != ui::vbUnchecked;
    o.Estratti = Lotto ? 5 : 6;
    // The multi-wheel tabulato never lists the run's first hit line when the second signalled
    // number made it.
    o.PrimaDelSecondo = Lotto && !PiuRuote;
    // By quindicina a lateral shares the signalled number's decina and the summary goes by
    // quindicina; by sestina both go by Lumira sestina, where no two neighbours meet.
    // By decina both go by decina.
    o.GruppoLaterali = Famiglia == FamigliaLibro::SestineLumira ? common::TipoGruppi::SestinaLumira
                                                                : common::TipoGruppi::DecinaNaturale;
    o.Sommario = Quindicine(Famiglia)                ? common::TipoGruppi::Quindicina
                 : Famiglia == FamigliaLibro::Decine ? common::TipoGruppi::DecinaNaturale
                                                     : common::TipoGruppi::SestinaLumira;
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    const Libro vuoto{Famiglia};
    const Libro& l = libro_ ? *libro_ : vuoto;
    const auto righe = seguito::TendenzaBreve(l.Primi, Sorgente().Tabella(), Lotto ? RuotaScelta : 1, estrazioneFinale_,
                                              o, [this](std::int32_t d) { return DataDi(d); });
    if (Lotto) {
        auto& t = shell::frmTendenza::Apri("Tendenza a breve su " + NomeRuota() + " dopo il " + txtDataFine.Text(),
                                           std::to_string(RuotaScelta), righe);
        t.Show(ui::vbModeless, this);
        return;
    }
    auto& t = shell::frmTendenza::Apri(Disposizione.Super->Tendenza + txtDataFine.Text(),
                                       Disposizione.Super->FileTendenza, righe);
    t.Show(ui::vbModeless, this);
}

void FinestraLibro::cmdPrintToFile_Click() {
    // Before a calculation there is nothing to report: no empty table is written as a result.
    // The name takes the end date's day, month and two-digit year: the calculation wrote the date
    // the report shows, and any later change of it cleared the results.
    const std::string cifre =
        dataFine_.size() == 10 ? dataFine_.substr(0, 2) + dataFine_.substr(3, 2) + dataFine_.substr(8, 2) : "";
    const std::string file = common::ChiediFileRapporto(
        corsa_, (SestineSuRuote() ? DescrizioneRuote + "_"
                                            : PiuRuote       ? DescrizioneRuote
                                            : Lotto ? common::ctx().SigleRuote[static_cast<std::size_t>(RuotaScelta)]
                                                    : Disposizione.Super->Rapporto) +
                                               cifre);
    if (file.empty()) return;
    // The decine of a set of wheels write the list on view, the others the tabulato.
    const std::vector<std::string>& lista = !PiuRuote || SestineSuRuote()       ? tabulato_
                                            : ListView2.Visible()               ? ambata_
                                            : ListView3.Visible()               ? richiami_
                                            : ListView4.Visible()               ? ambo_
                                            : ListView5 && ListView5->Visible() ? confronto_
                                                                                : tabulato_;
    // The books by quindicina, and the SuperEnalotto's by sestina, open with the heading of the
    // other reports; the tabulati by decina or sestina of the Lotto keep their line of blanks.
    std::vector<std::string> righe{std::string(10, ' ')};
    if (Quindicine(Famiglia) || !Lotto) {
        TestataLibro t;
        t.Titolo = TitoloRapporto(Caption());
        t.Gioco = Lotto ? "Lotto" : "SuperEnalotto";
        if (Lotto) t.Ruote = "Ruota : " + NomeRuota();
        t.DataFine = dataFine_;
        t.Parametri = *corsa_;
        t.Adesso = common::DataOraTitolo();
        righe = RigheTestataLibro(t);
    }
    righe.insert(righe.end(), lista.begin(), lista.end());
    common::ScriviRapporto(file, righe);
}

void FinestraLibro::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(corsa_.Vuoto())) return;
    const std::string suffisso = SuffissoColpi(corsa_->LimiteColpi);
    const std::string titolo = (PiuRuote ? DescrizioneRuote
                                : Lotto  ? common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)]
                                         : Disposizione.Super->Stampa) +
                               suffisso;
    const std::vector<std::string>* lista = ListView2.Visible()                 ? &ambata_
                                            : ListView3.Visible()               ? &richiami_
                                            : ListView4.Visible()               ? &ambo_
                                            : ListView5 && ListView5->Visible() ? &confronto_
                                                                                : nullptr;
    std::vector<int> gruppi;
    for (auto& [i, c] : chkDecina)
        if (c->Value() == ui::vbChecked) gruppi.push_back(i);
    // The drawn pages with no group ticked would be an empty document: the user is told instead.
    if (!lista && gruppi.empty()) {
        ui::MsgBox(common::NullaDaStampare, ui::vbOKOnly);
        if (ambata_.size() < 3) {
            ambata_.emplace_back(NessunRisultato);
            ListView2.Add(NessunRisultato);
        }
        return;
    }
    const bool stampato = common::StampaConDialogo([&](ui::Printer& p, int) {
        p.Font.Name = "Arial";
        p.Font.Size = 11;
        if (lista) StampaLista(p, titolo, *lista);
        else StampaPagine(p, *libro_, gruppi, suffisso, IntestazioneRuote());
    });
    if (stampato && !lista && ambata_.size() < 3) {
        ambata_.emplace_back(NessunRisultato);
        ListView2.Add(NessunRisultato);
    }
}

namespace {

FontStampa LeggiFontStampa() {
    FontStampa f;
    const ui::Font impostato = common::CarattereStampa();
    f.Nome = impostato.Name;
    f.Dimensione = impostato.Size;
    const std::string righe = common::LeggiIni("Quintara11", "Options", "RighePagina", "70");
    if (ENumero(righe)) f.RighePagina = seguito::Intero(righe, 32767);
    return f;
}

// A draw of a Lotto wheel: its five numbers as the archive holds them (0 for a missing one).
EstrazioneStampata StampataLotto(std::int32_t n, int ruota) {
    const std::string d = common::DataEstrazione(n);
    EstrazioneStampata e;
    e.Data = d.substr(0, 6) + d.substr(8, 2);
    e.Quanti = 5;
    const auto& r = common::ctx().Estrazioni.Tutti()[static_cast<std::size_t>(n - 1)];
    for (std::size_t i = 0; i < 5; ++i) {
        const int x = static_cast<unsigned char>(r.Ruote[static_cast<std::size_t>(ruota - 1)][i]);
        e.Numeri[i] = x <= 90 ? x : 0;
    }
    return e;
}

EstrazioneStampata Stampata(std::int32_t n) {
    const auto& r = common::ctx().SuperEnalotto.Tutti()[static_cast<std::size_t>(n - 1)];
    EstrazioneStampata e;
    e.Data = std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 6, 2);
    for (std::size_t i = 0; i < 6; ++i) e.Numeri[i] = r.Numeri[i];
    return e;
}

} // namespace

void FinestraLibro::cmdStampaEstrazioni_Click() {
    // The draws are printed with the book of the run shown, carried on to the draw before them:
    // with its wheels, count and limit, whatever the boxes hold since. Once a change cleared
    // that run there is nothing to carry on; before the first run the boxes are read.
    if (common::RifiutaStampaVuota(corsa_.Vuoto() && tolta_)) return;
    std::optional<ParametriLibro> p;
    if (!corsa_.Vuoto()) p = *corsa_;
    if (chkDettagliata && chkDettagliata->Value() == ui::vbChecked) return StampaDettagliata(p);
    const auto prima = Cerca(txtDataEstrazione.Text());
    if (prima.ErroreData) return;
    const std::int32_t a = prima.EstrazioneTrovata;
    txtDataEstrazione.SetText(DataDi(a));
    std::int32_t fine = p ? p->Fine : 0;
    if (!p) {
        const auto trovata = Cerca(txtDataFine.Text());
        if (trovata.ErroreData) return;
        fine = trovata.EstrazioneTrovata;
    }
    // The book ends before the first printed draw, never before draw 1.
    fine = std::max<std::int32_t>(fine < a ? fine : a - 1, 1);
    txtDataFine.SetText(DataDi(fine));
    if (!ENumero(txtNumeroColpi.Text()) || seguito::Intero(txtNumeroColpi.Text()) < 1) {
        ui::MsgBox("Inserire il numero di estrazioni da stampare !", ui::vbCritical, "Errore");
        return;
    }
    const int n = seguito::Intero(txtNumeroColpi.Text());
    const int minimo = seguito::Intero(cboPercentuale.Text());
    // The draws are printed with the book computed now, up to the draw before them: a count the
    // book refuses, or a run that does not start, prints nothing, not the book shown before.
    if (!Ricalcola(p, fine)) return;
    const std::int32_t ultima = std::min<std::int64_t>(std::int64_t{a} + n - 1, Ultima());
    std::vector<EstrazioneStampata> estrazioni;
    for (std::int32_t o = a; o <= ultima; ++o)
        estrazioni.push_back(Lotto ? StampataLotto(o, RuotaScelta) : Stampata(o));
    const FontStampa font = LeggiFontStampa();
    PaginaPrevisioni pagina;
    if (Lotto) {
        pagina.Titolo = common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)];
        pagina.RighelloCorto = Quindicine(Famiglia) && Regola == RegolaLibro::Gruppo;
    }
    common::StampaConDialogo(
        [&](ui::Printer& p, int) { StampaPrevisioni(p, *libro_, estrazioni, minimo, font, pagina); });
}

bool FinestraLibro::Ricalcola(std::optional<ParametriLibro> p, std::int32_t fine) {
    if (!p) return cmdCalcola_Click();
    p->Fine = fine;
    return Calcola(*p);
}

void FinestraLibro::StampaDettagliata(const std::optional<ParametriLibro>& p) {
    const auto trovata = Cerca(txtDataEstrazione.Text());
    if (trovata.ErroreData) return;
    const std::int32_t f = trovata.EstrazioneTrovata;
    txtDataEstrazione.SetText(DataDi(f));
    txtDataFine.SetText(DataDi(f));
    const int minimo = seguito::Intero(cboPercentuale.Text());
    if (!Ricalcola(p, f)) return;
    const EstrazioneStampata e = Lotto ? StampataLotto(f, RuotaScelta) : Stampata(f);
    const FontStampa font = LeggiFontStampa();
    PaginaPrevisioni pagina;
    if (Lotto) {
        pagina.Titolo = common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)];
        pagina.OrdineEstrazione = true;
    }
    common::StampaConDialogo(
        [&](ui::Printer& p, int) { StampaPrevisioniDettagliate(p, *libro_, e, minimo, font, pagina); });
}

} // namespace rational::libri
