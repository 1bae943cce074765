#include "verb.h"

namespace verbatelle {

std::u16string SimplePast(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
