#include "verb.h"

namespace verbatelle {

std::u16string Imperfect(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
