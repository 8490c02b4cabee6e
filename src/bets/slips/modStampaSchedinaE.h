#pragma once
// Layout E, the first SuperEnalotto slip: panels of the 90 numbers in six rows of fifteen,
// one below the other; the calibration's sixth panel is the SuperStar grid.
namespace bets {

// Reads the layout E measures and fills the number boxes of panel 0.
void ImpostaSchedinaSuperenalotto();
// A dot on the box of number n (1 to 90) in panel pannello (0 to 5); the flag moves the dot
// 400 twips further down, where the SuperStar grid lies below the fifth panel.
void StampaNumeroSuperenalotto(int n, int pannello, bool spostato);

} // namespace bets
