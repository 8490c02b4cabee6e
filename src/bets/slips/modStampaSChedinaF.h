#pragma once
// Layout F, the second SuperEnalotto slip, printed turned by a quarter: each row of
// fifteen numbers runs down the page, rows and panels follow one another from right to
// left, and the SuperStar grid of a panel lies sixteen column pitches below its numbers.
namespace bets {

// Reads the layout F measures and fills the number boxes of panel 0.
void ImpostaSchedinaSuperenalotto2();
// A dot on the box of number n (1 to 90) in panel pannello (0 or 1), in the panel's
// SuperStar grid when superstar is set.
void StampaNumeroSuperenalotto2(int n, int pannello, bool superstar);

} // namespace bets
