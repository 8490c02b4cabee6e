#pragma once
// The date of the first draw of a printed progression, proposed as the first drawing day
// after the last draw of the archive.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>

namespace bets {

class frmSceltaDataProgressione : public ui::Form {
public:
    static constexpr const char* FormName = "frmSceltaDataProgressione";
    frmSceltaDataProgressione();

    ui::Frame Frame1{*this, "Frame1", {120, 60, 4200, 1500}};
    ui::Label Label14{&Frame1, "Label14", {120, 240, 3960, 300}, "Inserire la data di inizio della progressione"};
    ui::DatePicker DTPicker1{&Frame1, "DTPicker1", {120, 660, 1800, 360}};
    ui::CommandButton cmdOk{&Frame1, "cmdOk", {2640, 600, 600, 480}};
    ui::CommandButton cmdEsci{&Frame1, "cmdEsci", {3360, 600, 600, 480}};

    // The choice, kept between uses.
    static inline std::int32_t DataInizioProgressione = 0;
    static inline bool SceltaDataAnnullata = false;

private:
    void Form_Load();
};

} // namespace bets
