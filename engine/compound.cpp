#include "conjugate.h"
#include "verb.h"

namespace verbatelle {

Auxiliary AuxiliaryOf(std::u16string_view V) {
  (void)V;
  return Auxiliary::Avoir;
}

std::u16string CompoundTense(std::u16string_view V, int tense, int P, bool X) {
  (void)V; (void)tense; (void)P; (void)X;
  return {};
}

}  // namespace verbatelle
