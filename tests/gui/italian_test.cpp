// Qt's own dialogs speak Italian once the platform is up (the translations the install
// script puts on every machine).
#include "GuiFixture.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {

using ItalianDialogs = GuiFixture;

TEST_F(ItalianDialogs, QtsOwnButtonsAreInItalian) {
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), "Annulla");
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove('&'), "Salva");
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text().remove('&'), "Apri");
}

} // namespace
