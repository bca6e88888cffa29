/*
 * Turns the width and hinge side into L = W + 30 and P = L × R, the values the swing template
 * names.
 */
#include "door_parts.h"

namespace zumora::plan50 {

DoorSizes read_door(Routine& r) {
  // With W 800 and R 1, L is 830 and P is 830.
  const double L = r.text_number("Text1") + 30;
  const double R = r.text_number("Text4");
  return {L - 30, L, L * R};
}

Bindings door_values(const DoorSizes& s) {
  const double L = s.L, P = s.P;
  Bindings b;
  b.set("W", s.W).set("L", L).set("-L", -L);
  b.set("P-L/2", P - L / 2).set("L-P", L - P).set("P-L", P - L).set("L-2*P", L - 2 * P);
  return b;
}

std::string swing(std::string_view from_mark) {
  return "LINE @{P-L/2}," + std::string(from_mark) + " @0,{L}  ARC @{L-P},{P-L} E @{-L},{L-2*P} R {L} ";
}

}  // namespace zumora::plan50
