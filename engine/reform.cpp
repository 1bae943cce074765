// The reformed spellings: one pass over the answer of a simple tense or a participle, driven by
// the tables below, and the reformed infinitives read back as their traditional spelling.
#include "engine/reform.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "engine/verb.h"

namespace verbatelle {

namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

// A verb respelled as a whole: each of its forms that begins with `from` gains the spelling
// that begins with `to`, and its reformed infinitive, where it has one, is conjugated as the
// traditional one.
struct Respelling {
  std::u16string_view traditional;  // the infinitive
  std::u16string_view reformed;     // the reformed infinitive; empty when only some forms change
  std::u16string_view from, to;
  int tense = -1;                   // the one tense whose forms change; -1 for every tense
  bool beforeSoundedVowel = false;  // only where no mute e follows, as in "appeler"
};

constexpr Respelling kRespellings[] = {
    {u"arguer", u"argüer", u"argu", u"argü"},  // the u is sounded: il argüe, nous argüons
    {u"réglementer", u"règlementer", u"régl", u"règl"},  // like règlement
    {u"créneler", u"crèneler", u"crén", u"crèn"},
    {u"persifler", u"persiffler", u"persifl", u"persiffl"},          // like siffler
    {u"boursoufler", u"boursouffler", u"boursoufl", u"boursouffl"},  // like souffler
    {u"dessiller", u"déciller", u"dessill", u"décill"},
    // The verbs made with the suffix -otter take one t, like sangloter: ils grelotent.
    {u"ballotter", u"balloter", u"ballott", u"ballot"},
    {u"frisotter", u"frisoter", u"frisott", u"frisot"},
    {u"grelotter", u"greloter", u"grelott", u"grelot"},
    {u"mangeotter", u"mangeoter", u"mangeott", u"mangeot"},
    // Compounds written as one word.
    {u"contre-attaquer", u"contrattaquer", u"contre-a", u"contra"},
    {u"pique-niquer", u"piqueniquer", u"pique-n", u"piquen"},
    {u"tire-bouchonner", u"tirebouchonner", u"tire-b", u"tireb"},
    // Participles written like their feminine, absoute and dissoute.
    {u"absoudre", u"", u"absous", u"absout", Tense::PastParticiple},
    {u"dissoudre", u"", u"dissous", u"dissout", Tense::PastParticiple},
    // The futur and the conditionnel drop the e, as "asseoir" does: je sursoirai.
    {u"surseoir", u"", u"surseoir", u"sursoir"},
    // "interpeller" goes like "appeler": one l before a sounded vowel (nous interpelons,
    // interpelé), two before a mute e (il interpelle, il interpellera).
    {u"interpeller", u"", u"interpell", u"interpel", -1, true},
};

// A reformed infinitive and the traditional one it stands for.
struct Twin {
  std::u16string_view reformed, traditional;
};

// The verbs whose infinitive has an î or a û that the reform drops ("jeûner" keeps its
// circumflex); the reformed infinitive names them too.
constexpr Twin kCircumflexDropped[] = {
    {u"connaitre", u"connaître"},     {u"reconnaitre", u"reconnaître"},
    {u"méconnaitre", u"méconnaître"}, {u"paraitre", u"paraître"},
    {u"apparaitre", u"apparaître"},   {u"disparaitre", u"disparaître"},
    {u"comparaitre", u"comparaître"}, {u"reparaitre", u"reparaître"},
    {u"transparaitre", u"transparaître"}, {u"naitre", u"naître"},
    {u"renaitre", u"renaître"},       {u"paitre", u"paître"},
    {u"repaitre", u"repaître"},       {u"croitre", u"croître"},
    {u"accroitre", u"accroître"},     {u"décroitre", u"décroître"},
    {u"recroitre", u"recroître"},     {u"abimer", u"abîmer"},
    {u"affuter", u"affûter"},         {u"bruler", u"brûler"},
    {u"bucher", u"bûcher"},           {u"chainer", u"chaîner"},
    {u"couter", u"coûter"},           {u"crouter", u"croûter"},
    {u"déboiter", u"déboîter"},       {u"déchainer", u"déchaîner"},
    {u"dégouter", u"dégoûter"},
    {u"désenchainer", u"désenchaîner"}, {u"désenvouter", u"désenvoûter"},
    {u"dessouler", u"dessoûler"},     {u"diner", u"dîner"},
    {u"emboiter", u"emboîter"},       {u"enchainer", u"enchaîner"},
    {u"encrouter", u"encroûter"},     {u"entrainer", u"entraîner"},
    {u"envouter", u"envoûter"},       {u"fluter", u"flûter"},
    {u"fraichir", u"fraîchir"},       {u"giter", u"gîter"},
    {u"gouter", u"goûter"},           {u"maitriser", u"maîtriser"},
    {u"murir", u"mûrir"},             {u"rafraichir", u"rafraîchir"},
    {u"ragouter", u"ragoûter"},       {u"souler", u"soûler"},
    {u"surentrainer", u"surentraîner"}, {u"trainasser", u"traînasser"},
    {u"trainer", u"traîner"},         {u"vouter", u"voûter"},
};

// Each reformed infinitive above is its twin with i for î and u for û, and nothing else.
constexpr bool DropsTheCircumflexOnly(const Twin& twin) {
  if (twin.reformed.size() != twin.traditional.size()) return false;
  bool dropped = false;
  for (std::size_t i = 0; i < twin.reformed.size(); ++i) {
    const char16_t r = twin.reformed[i], t = twin.traditional[i];
    if ((t == u'î' && r == u'i') || (t == u'û' && r == u'u')) dropped = true;
    else if (r != t) return false;
  }
  return dropped;
}
static_assert([] {
  for (const Twin& twin : kCircumflexDropped)
    if (!DropsTheCircumflexOnly(twin)) return false;
  return true;
}());

// A quick first test for a word list. Each word sets a bit for its length and its third letter
// from the end, and one bit out of 4096 picked by its length and four of its letters (those
// before "er" or "re", where a reformed infinitive and its twin differ). A word one of whose bits
// is clear is in no list: almost every infinitive is turned away so, in a handful of
// instructions, before any comparison. The words have five letters or more.
class WordFilter {
 public:
  constexpr void Add(std::u16string_view word) {
    byLength_[word.size() % 32] |= Letter(word);
    bits_[Slot(word) / 64] |= Bit(word);
  }
  constexpr bool MayHold(std::u16string_view word) const {
    return word.size() >= 5 && (byLength_[word.size() % 32] & Letter(word)) != 0 &&
           (bits_[Slot(word) / 64] & Bit(word)) != 0;
  }

 private:
  static constexpr std::uint32_t Letter(std::u16string_view word) {
    return std::uint32_t{1} << (word[word.size() - 3] % 32);
  }
  static constexpr std::uint32_t Slot(std::u16string_view word) {
    const std::uint32_t L = static_cast<std::uint32_t>(word.size());
    const std::uint32_t mixed = L * 0x9E3779B1u ^ word[0] * 0x85EBCA77u ^
                                word[L - 3] * 0xC2B2AE3Du ^ word[L - 4] * 0x27D4EB2Fu ^
                                word[L - 5] * 0x165667B1u;
    return mixed >> 20;
  }
  static constexpr std::uint64_t Bit(std::u16string_view word) {
    return std::uint64_t{1} << (Slot(word) % 64);
  }
  std::array<std::uint32_t, 32> byLength_{};
  std::array<std::uint64_t, 64> bits_{};
};

// The infinitives the respellings name, for the pass.
constexpr WordFilter kRespelledVerbs = [] {
  WordFilter filter;
  for (const Respelling& r : kRespellings) filter.Add(r.traditional);
  return filter;
}();

// The reformed infinitives, for reading them back.
constexpr WordFilter kReformedInfinitives = [] {
  WordFilter filter;
  for (const Twin& twin : kCircumflexDropped) filter.Add(twin.reformed);
  for (const Respelling& r : kRespellings)
    if (!r.reformed.empty()) filter.Add(r.reformed);
  return filter;
}();

const Respelling* FindRespelling(std::u16string_view V, int tense) {
  if (!kRespelledVerbs.MayHold(V)) return nullptr;
  for (const Respelling& r : kRespellings)
    if (r.traditional == V) return r.tense == -1 || r.tense == tense ? &r : nullptr;
  return nullptr;
}

// Where the circumflex stays whatever the form: "devoir" and "redevoir" keep dû and redû apart
// from du; "jeûner" keeps jeûne apart from jeune; "croître" keeps it wherever it would read as
// "croire" (je croîs, il croît, je crûs, crû), that is everywhere but in its futur and
// conditionnel (je croitrai).
bool KeepsCircumflex(std::u16string_view V, int tense) {
  if (V == u"devoir" || V == u"redevoir" || V == u"jeûner") return true;
  return V == u"croître" && tense != Tense::Future && tense != Tense::Conditional;
}

// The passé simple's nous and vous and the imparfait du subjonctif's il keep the circumflex of
// their ending: nous connûmes, vous vîntes, qu'il naquît (but nous trainâmes, qu'il brulât).
bool EndingHasCircumflex(int tense, int person) {
  return (tense == Tense::SimplePast && (person == Person::Nous || person == Person::Vous)) ||
         (tense == Tense::ImperfectSubjunctive && person == Person::Il);
}

bool HasCircumflexOnIOrU(std::u16string_view text) {
  for (char16_t letter : text)
    if (letter == u'î' || letter == u'û') return true;
  return false;
}

// A quick first test for HasCircumflexOnIOrU: false when the text has no letter from î (U+00EE)
// up, which is most answers. Reads four letters at a time, the last four overlapping the others:
// adding 0x12 to a letter from î to U+00FF carries into its high byte, and any higher letter has
// a high byte already.
bool MayHaveCircumflexOnIOrU(std::u16string_view text) {
  const std::size_t size = text.size();
  if (size < 4) {
    for (char16_t letter : text)
      if (letter >= u'î') return true;
    return false;
  }
  auto fourFrom = [&](std::size_t at) {
    std::uint64_t four;
    std::memcpy(&four, text.data() + at, sizeof four);
    return ((four + 0x0012001200120012u) | four) & 0xFF00FF00FF00FF00u;
  };
  for (std::size_t at = 0; at + 4 < size; at += 4)
    if (fourFrom(at)) return true;
  return fourFrom(size - 4) != 0;
}

bool IsConsonant(char16_t letter) {
  return (letter >= u'a' && letter <= u'z' && !IsVowel(letter) && letter != u'y') ||
         letter == u'ç';
}

// The é of a verb in é + consonant(s) + er, whose futur and conditionnel take è as its présent
// does (céder → je cède, je cèderai; protéger, célébrer, régner, léguer, disséquer); kNone for
// any other verb. The u of gu and qu is part of the consonant.
std::size_t GraveInFuture(std::u16string_view V) {
  if (V.size() < 4 || !endsWith(V, u"er")) return kNone;
  std::size_t at = V.size() - 2;
  const std::size_t end = at;
  while (at > 0) {
    if (IsConsonant(V[at - 1])) {
      --at;
    } else if (V[at - 1] == u'u' && at >= 2 && (V[at - 2] == u'g' || V[at - 2] == u'q')) {
      at -= 2;
    } else {
      break;
    }
  }
  if (at == end || at == 0 || V[at - 1] != u'é') return kNone;
  return at - 1;
}

// What the pass changes in the forms of one request.
struct Changes {
  std::u16string_view V;
  bool circumflex = false;   // î and û become i and u
  bool keepLast = false;     // ... except the last â, î or û, the ending's
  std::size_t grave = kNone;  // the é of the stem that becomes è
  const Respelling* respelling = nullptr;
};

// A mute e follows: il interpelle, ils interpellent, il interpellera; but vous interpelez.
bool MuteEFollows(std::u16string_view rest) {
  return !rest.empty() && rest[0] == u'e' && rest != u"ez";
}

// Writes the reformed spelling of `form` into `out`, which holds form.size() + 2 letters at
// least, and returns its length; 0 when it is the form itself.
std::size_t Respell(std::u16string_view form, const Changes& c, char16_t* out) {
  std::size_t size = form.size();
  form.copy(out, size);
  bool changed = false;
  if (c.circumflex) {
    std::size_t kept = kNone;
    if (c.keepLast)
      kept = std::u16string_view(out, size).find_last_of(u"âîû");
    for (std::size_t i = 0; i < size; ++i) {
      if (i == kept) continue;
      if (out[i] == u'î') out[i] = u'i', changed = true;
      if (out[i] == u'û') out[i] = u'u', changed = true;
    }
  }
  if (c.grave != kNone && c.grave < size && out[c.grave] == u'é' &&
      form.substr(0, c.grave) == c.V.substr(0, c.grave)) {
    out[c.grave] = u'è';
    changed = true;
  }
  if (const Respelling* r = c.respelling; r && form.starts_with(r->from) &&
                                          !(r->beforeSoundedVowel &&
                                            MuteEFollows(form.substr(r->from.size())))) {
    const std::size_t rest = size - r->from.size();
    std::char_traits<char16_t>::move(out + r->to.size(), out + r->from.size(), rest);
    r->to.copy(out, r->to.size());
    size = r->to.size() + rest;
    changed = true;
  }
  return changed ? size : 0;
}

// Whether `answer` lists `form`, with or without a mark.
bool Lists(std::u16string_view answer, std::u16string_view form) {
  std::size_t start = 0;
  while (true) {
    const std::size_t stop = answer.find(FormSeparator, start);
    const std::u16string_view listed =
        answer.substr(start, stop == kNone ? kNone : stop - start);
    if (ReadMark(listed).text == form) return true;
    if (stop == kNone) return false;
    start = stop + 1;
  }
}

// The traditional spelling of a word that the quick test could not turn away.
[[gnu::noinline]] std::u16string_view TraditionalTwin(std::u16string_view infinitive) {
  for (const Twin& twin : kCircumflexDropped)
    if (twin.reformed == infinitive) return twin.traditional;
  for (const Respelling& r : kRespellings)
    if (!r.reformed.empty() && r.reformed == infinitive) return r.traditional;
  return infinitive;
}

// Whether the pass may change a form of this verb in this tense whatever the form holds.
[[gnu::always_inline]] inline bool VerbMayChange(std::u16string_view infinitive, int tense) {
  const bool future = tense == Tense::Future || tense == Tense::Conditional;
  return (future && GraveInFuture(infinitive) != kNone) || kRespelledVerbs.MayHold(infinitive);
}

// The pass itself, for a request that the quick tests above did not turn away.
[[gnu::noinline]] void AddRespelledForms(std::u16string_view infinitive, int tense, int person,
                                         std::u16string& answer) {
  Changes c;
  c.V = infinitive;
  c.circumflex = HasCircumflexOnIOrU(answer) && !KeepsCircumflex(infinitive, tense);
  c.keepLast = EndingHasCircumflex(tense, person);
  if (tense == Tense::Future || tense == Tense::Conditional) c.grave = GraveInFuture(infinitive);
  c.respelling = FindRespelling(infinitive, tense);
  if (!c.circumflex && c.grave == kNone && c.respelling == nullptr) return;

  const std::size_t end = answer.size();  // the forms given; the added ones follow
  std::array<char16_t, 64> small;
  std::u16string large;
  for (std::size_t start = 0; start <= end;) {
    std::size_t stop = answer.find(FormSeparator, start);
    if (stop == kNone || stop > end) stop = end;
    const MarkedForm form = ReadMark(std::u16string_view(answer).substr(start, stop - start));
    start = stop + 1;
    char16_t* out = small.data();
    if (form.text.size() + 2 > small.size()) {
      large.resize(form.text.size() + 2);
      out = large.data();
    }
    const std::size_t size = Respell(form.text, c, out);
    const std::u16string_view respelled(out, size);
    if (size == 0 || Lists(answer, respelled)) continue;
    answer.append(1, FormSeparator)
        .append(MarkText(form.mark == Mark::Rare ? Mark::Rare : Mark::Variant))
        .append(respelled);
  }
}

}  // namespace

std::u16string_view TraditionalInfinitive(std::u16string_view infinitive) {
  return kReformedInfinitives.MayHold(infinitive) ? TraditionalTwin(infinitive) : infinitive;
}

void AddReformedSpellings(std::u16string_view infinitive, int tense, int person,
                          std::u16string& answer) {
  if (answer.empty()) return;
  if (MayHaveCircumflexOnIOrU(answer) || VerbMayChange(infinitive, tense))
    AddRespelledForms(infinitive, tense, person, answer);
}

ReformedSpellings::ReformedSpellings(std::u16string_view infinitive, int tense)
    : infinitive_(infinitive), tense_(tense), verbMayChange_(VerbMayChange(infinitive, tense)) {}

void ReformedSpellings::AddTo(int person, std::u16string& answer) const {
  if (answer.empty()) return;
  if (verbMayChange_ || MayHaveCircumflexOnIOrU(answer))
    AddRespelledForms(infinitive_, tense_, person, answer);
}

bool IsReformedSpelling(std::u16string_view traditional, std::u16string_view variant) {
  bool changed = false;
  for (const Respelling& r : kRespellings) {
    if (traditional.starts_with(r.from) && variant.starts_with(r.to)) {
      traditional.remove_prefix(r.from.size());
      variant.remove_prefix(r.to.size());
      changed = true;
      break;
    }
  }
  while (!traditional.empty() && !variant.empty()) {
    const char16_t t = traditional[0], v = variant[0];
    if (t == v) {
      traditional.remove_prefix(1), variant.remove_prefix(1);
    } else if ((t == u'î' && v == u'i') || (t == u'û' && v == u'u') || (t == u'é' && v == u'è')) {
      traditional.remove_prefix(1), variant.remove_prefix(1), changed = true;
    } else if (t == u'e' && v == u'è' && traditional.size() >= 3 &&
               (traditional[1] == u'l' || traditional[1] == u't') &&
               traditional[2] == traditional[1] && variant.size() >= 2 &&
               variant[1] == traditional[1]) {  // feuillette → feuillète, épelle → épèle
      traditional.remove_prefix(3), variant.remove_prefix(2), changed = true;
    } else {
      return false;
    }
  }
  return changed && traditional.empty() && variant.empty();
}

}  // namespace verbatelle
