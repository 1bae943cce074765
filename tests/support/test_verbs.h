// Verbs for tests that script whole rounds.
#pragma once

#include <array>

namespace verbatelle {

// Twenty distinct verbs of the pool, none in -er, so a round can ask each once, each kept at
// its first draw.
inline constexpr std::array<const char16_t*, 20> DistinctVerbs = {
    u"finir",     u"choisir", u"grandir", u"agir",    u"subir",    u"réussir",   u"remplir",
    u"saisir",    u"obéir",   u"nourrir", u"établir", u"franchir", u"réfléchir", u"réunir",
    u"accomplir", u"avoir",   u"être",    u"faire",   u"dire",     u"lire",
};

}  // namespace verbatelle
