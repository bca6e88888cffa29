#pragma once
// Stair section: the flight's risers, treads and handrail, and the two converters between
// step sizes and flight size.
#include "../shell/dialog.h"

namespace zumora::stairs_symbols {

const Dialog& frmStar();

// The loop over the steps counts in 16 bits; a larger flight is refused before anything is
// sent.
inline constexpr int max_steps = 32767;

// "踏面＆蹴上→計算高さ＆長さ" (Command6): length Text5 <- (N-1)*T, height Text6 <- N*Rh.
Conversion steps_to_flight(const Fields& fields);
// "高さ＆長さ→計算→踏面＆蹴上" (Command7): riser Text1 <- H/N, going Text2 <- L/(N-1).
// Both or neither: a step count of 0 or 1 leaves a division without a value.
Conversion flight_to_steps(const Fields& fields);

}  // namespace zumora::stairs_symbols
