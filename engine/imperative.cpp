#include "verb.h"

namespace verbatelle {

std::u16string Imperative(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
