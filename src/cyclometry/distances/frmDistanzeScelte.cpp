#include "cyclometry/distances/frmDistanzeScelte.h"

#include "common/clsIni.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace cyclometry {

namespace {

constexpr const char* AppScelte = "Quintara11";
constexpr const char* ChiaviDistanza[] = {"PrimaDistanza", "SecondaDistanza", "TerzaDistanza"};
constexpr const char* DistanzePredefinite[] = {"18", "27", "45"};

std::string DueCaratteri(int n) { return vb::FormatText(std::to_string(n), "@@"); }

} // namespace

frmDistanzeScelte::frmDistanzeScelte()
    : FinestraFormule(FormName, {" Ricerca distanze a scelta", false, "Command1"}) {
    SetClientSize(7800, 6600);
    // Its period report is not here yet: the button says so rather than doing nothing.
    cmdReport.SetEnabled(false);
    for (int i = 1; i <= 3; ++i) {
        txtDistanza[i].MaxLength = 2;
        CasellaNumero(txtDistanza[i]);
        const auto tasto = txtDistanza[i].KeyPress;
        txtDistanza[i].GotFocus = [this, i] {
            txtDistanza[i].SelStart = 0;
            txtDistanza[i].SelLength = 3;
            if (DistanzaDaCorreggere > 0 && DistanzaDaCorreggere - 1 != i) ui::Fuoco(txtDistanza[DistanzaDaCorreggere - 1]);
        };
        txtDistanza[i].Validate = [this, i](int&) {
            DistanzaDaCorreggere = 0;
            if (ValoreCasella(txtDistanza[i].Text()) <= 45) return;
            ui::MsgBox("Distanza non corretta", ui::vbExclamation);
            DistanzaDaCorreggere = 1 + i;
        };
    }
    txtEstrazioniPrec.MaxLength = 4;
    CasellaNumero(txtEstrazioniPrec);
    txtEstrazioniPrec.GotFocus = [this] {
        txtEstrazioniPrec.SelStart = 0;
        txtEstrazioniPrec.SelLength = 4;
    };
    txtEstrazioniPrec.LostFocus = [this] {
        if (ValoreCasella(txtEstrazioniPrec.Text()) >= 200) return;
        ui::MsgBox("Il numero minimo delle estrazioni precedenti è 200!", ui::vbExclamation);
        ui::Fuoco(txtEstrazioniPrec);
    };
    ListView[1].AddColumn("N.", 500);
    ListView[1].AddColumn("Sortite", 800);
    ListView[1].SetSortKey(1);
    ListView[1].SetSortOrder(1);
    ListView[1].SetSorted(true);
}

std::array<int, 3> frmDistanzeScelte::Distanze() const {
    return {ValoreCasella(txtDistanza[1].Text()), ValoreCasella(txtDistanza[2].Text()),
            ValoreCasella(txtDistanza[3].Text())};
}

void frmDistanzeScelte::Carica() {
    for (int i = 1; i <= 3; ++i)
        txtDistanza[i].SetText(common::LeggiIni(AppScelte, "Options", ChiaviDistanza[i - 1], DistanzePredefinite[i - 1]));
    txtEstrazioniPrec.SetText(common::LeggiIni(AppScelte, "Options", "EstrazioniPrecedenti", "1800"));
}

void frmDistanzeScelte::Scarica() {
    for (int i = 1; i <= 3; ++i) {
        const int v = ValoreCasella(txtDistanza[i].Text());
        common::ScriviIni(AppScelte, "Options", ChiaviDistanza[i - 1],
                          v > 0 && v < 91 ? vb::FormatText(txtDistanza[i].Text(), "@@") : DistanzePredefinite[i - 1]);
    }
    common::ScriviIni(AppScelte, "Options", "EstrazioniPrecedenti",
                      ValoreCasella(txtEstrazioniPrec.Text()) > 0 ? txtEstrazioniPrec.Text() : "300");
}

std::vector<RigaFigura> frmDistanzeScelte::Figure(const common::RecordEstrazione& e) {
    // The draw searched is the one the window is about to show.
    lblNumFine.SetCaption(std::to_string(&e - ArchivioLotto().data() + 1));
    const auto d = Distanze();
    if (distances::ControllaDistanze(d) == distances::ControlloDistanze::Zero) {
        ui::MsgBox("Una delle caselle delle distanze ha valore zero!", ui::vbExclamation);
        return {};
    }
    std::vector<RigaFigura> righe;
    for (const auto& t : distances::TrovaTriangoli(e, d))
        righe.push_back({distances::TestoTriangolo(t), distances::CodiceTriangolo(t)});
    return righe;
}

bool frmDistanzeScelte::ConsentiPasso() {
    lblR1.SetCaption("");
    lblR2.SetCaption("");
    switch (distances::ControllaDistanze(Distanze())) {
    case distances::ControlloDistanze::Zero:
        ui::MsgBox("Una delle caselle delle distanze ha valore zero!", ui::vbExclamation);
        return false;
    case distances::ControlloDistanze::OltreNovanta:
        ui::MsgBox("Il totale delle distanze supera il 90 - Ricerca impossibile!", ui::vbExclamation);
        return false;
    case distances::ControlloDistanze::SottoNovanta:
        return ui::MsgBox("Il totale delle distanze è inferiore a 90. Prosegui?",
                          ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes;
    case distances::ControlloDistanze::Valide: break;
    }
    return true;
}

void frmDistanzeScelte::Seleziona(int riga) {
    PulisciEsiti();
    lblR1.SetCaption("");
    lblR2.SetCaption("");
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetText("");
    distances::Triangolo t;
    const ui::ListItem& voce = ListView1.Item(riga);
    if (!distances::LeggiTriangolo(voce.Text(), voce.Tag, t)) return;
    for (int p = 1; p <= 5; ++p) {
        const int n = Tavola.Numeri[static_cast<std::size_t>(TavolaEstrazione::Casella(t.R1, p))];
        if (n == t.A || n == t.B) Tavola.Segna(t.R1, p);
        if (Tavola.Numeri[static_cast<std::size_t>(TavolaEstrazione::Casella(t.R2, p))] == t.C) Tavola.Segna(t.R2, p);
    }
    const int ambata = distances::AmbataTriangolo(t);
    const int n = ValoreCasella(txtEstrazioniPrec.Text());
    if (n < 200) {
        ui::MsgBox("Il numero minimo delle estrazioni precedenti è 200!", ui::vbExclamation);
        ui::Fuoco(txtEstrazioniPrec);
        return;
    }
    const std::int32_t fine = IndiceEstrazione, primo = std::max<std::int32_t>(fine - n + 1, 1);
    if (fine - primo < 199) {
        ui::MsgBox("Impossibile eseguire il calcolo!", ui::vbOKOnly);
        return;
    }
    const auto conteggi = distances::Abbinamenti(ArchivioLotto(), primo, fine, t.R1, t.R2, ambata);
    const auto ordine = distances::OrdineAbbinamenti(conteggi, ambata);
    ListView[1].Clear();
    for (const int x : ordine)
        ListView[1].Add(DueCaratteri(x), {vb::FormatText(std::to_string(conteggi[static_cast<std::size_t>(x)]), "@@@@")});
    const std::array<int, 2> ruote{t.R1, t.R2};
    lblCheckAmbata.SetCaption(TestoUltimaUscita(ambata, UltimaUscita(ArchivioLotto(), IndiceEstrazione, ruote, ambata)));
    lblR1.SetCaption(std::to_string(t.R1));
    lblR2.SetCaption(std::to_string(t.R2));
    txtAmbata[0].SetText(std::to_string(ambata));
    for (int i = 1; i <= 4; ++i) txtAmbata[i].SetText(std::to_string(ordine[static_cast<std::size_t>(i - 1)]));
    const int v = distances::Vertibile(ambata);
    bool presente = v == ambata;
    for (int i = 1; i <= 4; ++i) presente = presente || ordine[static_cast<std::size_t>(i - 1)] == v;
    if (v > 0 && !presente) txtAmbata[5].SetText(DueCaratteri(v));
}

} // namespace cyclometry
