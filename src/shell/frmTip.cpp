#include "shell/frmTip.h"

#include "common/ArchivioDimostrativo.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Lotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <filesystem>
#include <random>

namespace shell {

namespace {
// The tips installed with the program, beside its executable: a program folder of its own
// (QUINTARA_HOME) without a tips file still shows them.
std::string SuggerimentiInstallati() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (exe.parent_path() / "Dati" / "TIPOFDAY.TXT").string();
}

} // namespace

frmTip::frmTip() : ui::Form(FormName) {
    SetCaption("Suggerimento del giorno");
    SetClientSize(5535, 3900);
    lblTipText.WordWrap = true;
    FormLoad = [this] { Form_Load(); };
    cmdNextTip.Click = [this] { SuggerimentoSuccessivo(); };
    cmdPrevTip.Click = [this] { SuggerimentoPrecedente(); };
    ui::ChiudeLaFinestra(cmdOk);
    // Return closes the window, as OK does; the tips are paged with their own buttons.
    cmdOk.SetDefault(true);
    chkLoadTipsAtStartup.Click = [this] {
        common::ScriviIni("Quintara11", "Options", "Show Tips at Startup", std::to_string(chkLoadTipsAtStartup.Value()));
    };
}

void frmTip::Form_Load() {
    if (common::LeggiNumeroIni("Options", "Show Tips at Startup", 1) == 0) {
        Unload();
        return;
    }
    chkLoadTipsAtStartup.SetValue(ui::vbChecked);
    std::mt19937 caso(static_cast<unsigned>(ui::app().platform().Now().time_since_epoch().count()));
    // The first start of a folder shows the file's first tip; on the demo's own archive the
    // notice that its draws are invented comes first. Later starts pick one at random.
    const bool primoAvvio = common::LeggiNumeroIni("Options", "FirstTime", 0) != 1;
    if (LoadTips(common::PercorsoFile("\\Dati\\TIPOFDAY.TXT").string()) || LoadTips(SuggerimentiInstallati())) {
        // A tips file an older demo wrote holds the notice as a tip of its own: it is said only here.
        for (const char* avviso : {common::AvvisoDimostrativo, common::AvvisoDimostrativoPrecedente})
            std::erase(tips_, std::string(avviso));
        if (common::ArchivioDellaDemo()) tips_.insert(tips_.begin(), common::AvvisoDimostrativo);
        current_ = primoAvvio ? 1 : int(std::uniform_real_distribution<double>(0.0, 1.0)(caso) * double(tips_.size()) + 1);
        DisplayCurrentTip();
    } else {
        lblTipText.SetCaption("File TIPOFDAY.TXT non trovato.\r\n\r\n"
                              "Creare un file di testo chiamato TIPOFDAY.TXT utilizzando Blocco note ed inserire "
                              "un suggerimento per riga. Salvare il file nella stessa directory dell'applicazione ");
    }
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cmdPrevTip.SetToolTipText("Suggerimento precedente");
    cmdNextTip.SetToolTipText("Suggerimento successivo");
    // The window opens with the keyboard on OK: Return closes it, where on the first button
    // of the row it would page the tips.
    ui::Fuoco(cmdOk);
}

bool frmTip::LoadTips(const std::string& file) {
    if (file.empty() || !common::EsisteFile(file)) return false;
    std::string bytes;
    if (!common::LeggiFileIntero(file, bytes)) return false;
    tips_.clear();
    current_ = 0;
    const std::string testo = vb::TextFromFile(bytes);
    // One tip per line; lines end with CR LF, a lone CR or (files written here) a lone LF.
    std::string riga;
    for (size_t i = 0; i < testo.size(); ++i) {
        char c = testo[i];
        if (c == '\r' || c == '\n') {
            tips_.push_back(riga);
            riga.clear();
            if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
        } else {
            riga += c;
        }
    }
    if (!riga.empty()) tips_.push_back(riga);
    SuggerimentoSuccessivo();
    return true;
}

void frmTip::DisplayCurrentTip() {
    if (tips_.empty() || current_ < 1 || current_ > int(tips_.size())) return;
    lblTipText.SetCaption(tips_[size_t(current_ - 1)]);
}

void frmTip::SuggerimentoSuccessivo() {
    if (++current_ > int(tips_.size())) current_ = 1;
    DisplayCurrentTip();
}

void frmTip::SuggerimentoPrecedente() {
    if (--current_ < 1) current_ = int(tips_.size());
    DisplayCurrentTip();
}

} // namespace shell
