#include "verb.h"

namespace verbatelle {

std::u16string PresentParticiple(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
