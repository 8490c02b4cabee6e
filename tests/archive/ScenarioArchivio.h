#pragma once
// A program folder with a small Lotto archive, the archive windows registered, and the
// scenario runner to drive them as the user would.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "common/ArchivioLotto.h"
#include "common/modSettaggi.h"
#include "script/Runner.h"
#include "ui/Printer.h"

#include <sstream>
#include <string>

namespace prova {

// A platform whose printer fails at the end of every job.
class StampanteGuasta : public ui::HeadlessPlatform {
public:
    void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
};

class Scenario : public Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        archive::RegisterArchiveWindows();
    }
};

} // namespace prova
