#pragma once
// The digit pyramid: the two-digit forms of up to sixty numbers joined into one row of digits,
// each next row the sums of neighbouring digits reduced by 9 from 10 on, down to one digit.
#include <string>
#include <vector>

namespace forecast::named {

struct RigaPiramide {
    std::string Cifre;
    int Somma = 0; // of the digits
};

// The first row from the boxes' values in box order; values below 1 leave no gap.
std::string PrimaRigaPiramide(const std::vector<int>& valori);
// The rows from the first (row 1) to the single digit; none for an empty first row.
std::vector<RigaPiramide> SviluppoPiramide(const std::string& primaRiga);
// "0512  - R.1 = 8"
std::string TestoRigaPiramide(const RigaPiramide& riga, int numero);

} // namespace forecast::named
