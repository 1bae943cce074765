#include "verb.h"

namespace verbatelle {

std::u16string PastParticiple(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
