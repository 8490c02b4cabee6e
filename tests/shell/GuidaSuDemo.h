#pragma once
// The program started on the demo folder with the help pages shipped beside it, as a user
// reads the help against the windows.
#include "Programma.h"

#include "quintara-demo/demo_folder.h"

#include <filesystem>

namespace prova {

class GuidaSuDemo : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        std::filesystem::copy(std::filesystem::path(QUINTARA_SOURCE_DIR) / "src/app/Help", dir / "Help",
                              std::filesystem::copy_options::recursive);
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip\ndump messages");
        Messaggi();
    }
};

} // namespace prova
