#include "verb.h"

namespace verbatelle {

std::u16string Subjunctive(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
