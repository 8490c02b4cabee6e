// The update files of both games, checked whole and as they stream in pieces cut by the
// first byte: the two verdicts agree, and a file accepted holds only sound draws.
#include "Cartella.h"

#include "archive/maintenance/Aggiornamento.h"
#include "archive/maintenance/AggiornamentoLotto.h"
#include "common/ArchivioLotto.h"
#include "vb/vb.h"

#include <cstdlib>

namespace {

template <class Record>
void Controlla(std::string_view bytes, std::size_t pezzo) {
    const std::int32_t ultima = vb::DateSerial(2024, 4, 4), oggi = vb::DateSerial(2026, 12, 12);
    auto intero = archive::ControllaFile<Record>(bytes, ultima, oggi);
    archive::ControlloFile<Record> controllo(ultima, oggi);
    for (std::size_t i = 0; i < bytes.size(); i += pezzo) controllo.Aggiungi(bytes.substr(i, pezzo));
    auto aPezzi = controllo.Fine();
    if (intero.esito != aPezzi.esito || intero.nuovi.size() != aPezzi.nuovi.size() ||
        intero.recordErrato != aPezzi.recordErrato)
        std::abort();
    for (const auto& r : intero.nuovi) {
        std::int32_t d = 0;
        if (!common::DataRecord(r, d) || d <= ultima || d > oggi || !archive::MotivoRecordNonValido(r, d).empty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t pezzo = data[0] % 70 + 1;
    auto bytes = fuzz::Testo(data + 1, size - 1);
    Controlla<common::RecordEstrazione>(bytes, pezzo);
    Controlla<common::RecordSuperEnalotto>(bytes, pezzo);
    // The same bytes as a file on disk, read the way the update-from-file window reads it.
    auto file = fuzz::Scrivi("Archivi/Aggiornamento.bin", bytes);
    for (bool super : {false, true}) {
        archive::Aggiornamento aggiornamento(super);
        fuzz::ComeUnaFinestra([&] { aggiornamento.ControllaFile(file); });
    }
    return 0;
}
