#include "verb.h"

namespace verbatelle {

std::u16string ImperfectSubjunctive(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
