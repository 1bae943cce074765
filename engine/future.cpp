#include "verb.h"

namespace verbatelle {

std::u16string Future(Verb& v) {
  (void)v;
  return {};
}

}  // namespace verbatelle
