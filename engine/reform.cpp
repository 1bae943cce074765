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
#include "engine/word_filter.h"

namespace verbatelle {

namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

// A verb respelled as a whole: each of its forms that begins with `from` gains the spelling
// that begins with `to`, and its reformed infinitive, where it is given, is conjugated as the
// traditional one. A reformed infinitive that is a verb of its own already, conjugated by the
// rules (asséner, recéper: j'assénerai beside j'assènerai), is not given.
struct Respelling {
  std::u16string_view traditional;  // the infinitive
  std::u16string_view reformed;     // the reformed infinitive read back; empty when not read
  std::u16string_view from, to;
  int tense = -1;  // the one tense whose forms change; -1 for every tense
  // Where the change holds: in every form, only where no mute e follows (interpeller), or only
  // where the e that follows is mute, not sounded before a doubled consonant (créneler).
  enum class Where { Always, BeforeSoundedVowel, BeforeMuteE } where = Where::Always;
};

using enum Respelling::Where;

// clang-format off
constexpr Respelling kRespellings[] = {
    {u"arguer",      u"argüer",       u"argu",      u"argü"},       // the u is sounded: il argüe
    {u"réglementer", u"règlementer",  u"régl",      u"règl"},       // like règlement
    // crènelons, crènelé; but je crénèle, je crénèlerai, where the next e is not mute.
    {u"créneler",    u"crèneler",     u"crén",      u"crèn",     -1, BeforeMuteE},
    {u"persifler",   u"persiffler",   u"persifl",   u"persiffl"},   // like siffler
    {u"boursoufler", u"boursouffler", u"boursoufl", u"boursouffl"}, // like souffler
    {u"dessiller",   u"déciller",     u"dessill",   u"décill"},
    {u"receler",     u"recéler",      u"recel",     u"recél"},      // nous recélons, il recèle
    {u"receper",     u"",             u"recep",     u"recép"},      // nous recépons, il recèpe
    {u"assener",     u"",             u"assen",     u"assén"},      // nous assénons, il assène
    // The diaeresis on the u that is heard: désambigüiser, like argüer.
    {u"désambiguïser", u"désambigüiser", u"désambiguï", u"désambigüi"},
    // The verbs made with the suffix -otter take one t, like sangloter: ils grelotent. Those
    // made on a noun in -otte keep two: botter, carotter, culotter, marcotter.
    {u"ballotter",   u"balloter",     u"ballott",   u"ballot"},
    {u"boulotter",   u"bouloter",     u"boulott",   u"boulot"},
    {u"chicotter",   u"chicoter",     u"chicott",   u"chicot"},
    {u"dansotter",   u"dansoter",     u"dansott",   u"dansot"},
    {u"dégotter",    u"dégoter",      u"dégott",    u"dégot"},
    {u"emballotter", u"emballoter",   u"emballott", u"emballot"},
    {u"fayotter",    u"fayoter",      u"fayott",    u"fayot"},
    {u"frisotter",   u"frisoter",     u"frisott",   u"frisot"},
    {u"garrotter",   u"garroter",     u"garrott",   u"garrot"},
    {u"glaviotter",  u"glavioter",    u"glaviott",  u"glaviot"},
    {u"grelotter",   u"greloter",     u"grelott",   u"grelot"},
    {u"mangeotter",  u"mangeoter",    u"mangeott",  u"mangeot"},
    {u"margotter",   u"margoter",     u"margott",   u"margot"},
    {u"yoyotter",    u"yoyoter",      u"yoyott",    u"yoyot"},
    // Compounds written as one word: those of contre- and entre-, onomatopoeias, and the
    // words the reform welds one by one. Before a vowel, the e of contre and entre is elided.
    {u"arc-bouter",        u"arcbouter",        u"arc-",    u"arc"},
    {u"bla-blater",        u"blablater",        u"bla-",    u"bla"},
    {u"contre-attaquer",   u"contrattaquer",    u"contre-a", u"contra"},
    {u"contre-braquer",    u"contrebraquer",    u"contre-", u"contre"},
    {u"contre-buter",      u"contrebuter",      u"contre-", u"contre"},
    {u"contre-calquer",    u"contrecalquer",    u"contre-", u"contre"},
    {u"contre-indiquer",   u"contrindiquer",    u"contre-i", u"contri"},
    {u"contre-manifester", u"contremanifester", u"contre-", u"contre"},
    {u"contre-miner",      u"contreminer",      u"contre-", u"contre"},
    {u"contre-murer",      u"contremurer",      u"contre-", u"contre"},
    {u"contre-passer",     u"contrepasser",     u"contre-", u"contre"},
    {u"contre-percer",     u"contrepercer",     u"contre-", u"contre"},
    {u"contre-plaquer",    u"contreplaquer",    u"contre-", u"contre"},
    {u"contre-pousser",    u"contrepousser",    u"contre-", u"contre"},
    {u"contre-profiler",   u"contreprofiler",   u"contre-", u"contre"},
    {u"contre-sceller",    u"contresceller",    u"contre-", u"contre"},
    {u"contre-tirer",      u"contretirer",      u"contre-", u"contre"},
    {u"contre-vérifier",   u"contrevérifier",   u"contre-", u"contre"},
    {u"entre-déchirer",    u"entredéchirer",    u"entre-",  u"entre"},
    {u"entre-détruire",    u"entredétruire",    u"entre-",  u"entre"},
    {u"entre-dévorer",     u"entredévorer",     u"entre-",  u"entre"},
    {u"entre-frapper",     u"entrefrapper",     u"entre-",  u"entre"},
    {u"entre-heurter",     u"entreheurter",     u"entre-",  u"entre"},
    {u"entre-louer",       u"entrelouer",       u"entre-",  u"entre"},
    {u"entre-manger",      u"entremanger",      u"entre-",  u"entre"},
    {u"entre-nuire",       u"entrenuire",       u"entre-",  u"entre"},
    {u"entre-regarder",    u"entreregarder",    u"entre-",  u"entre"},
    {u"entre-tisser",      u"entretisser",      u"entre-",  u"entre"},
    {u"entre-tuer",        u"entretuer",        u"entre-",  u"entre"},
    {u"entre-égorger",     u"entrégorger",      u"entre-é", u"entré"},
    {u"pique-niquer",      u"piqueniquer",      u"pique-n", u"piquen"},
    {u"tire-bouchonner",   u"tirebouchonner",   u"tire-b",  u"tireb"},
    // Participles written like their feminine, absoute and dissoute.
    {u"absoudre",  u"", u"absous",  u"absout",  Tense::PastParticiple},
    {u"dissoudre", u"", u"dissous", u"dissout", Tense::PastParticiple},
    {u"redissoudre", u"", u"redissous", u"redissout", Tense::PastParticiple},
    // The futur and the conditionnel drop the e, as "asseoir" does: je sursoirai.
    {u"surseoir", u"", u"surseoir", u"sursoir"},
    // "interpeller" goes like "appeler": one l before a sounded vowel (nous interpelons,
    // interpelé), two before a mute e (il interpelle, il interpellera); written "interpeler",
    // it is still conjugated so, never as "peler" (il interpèle).
    {u"interpeller", u"interpeler", u"interpell", u"interpel", -1, BeforeSoundedVowel},
};
// clang-format on

// A reformed infinitive and the traditional one it stands for.
struct Twin {
  std::u16string_view reformed, traditional;
};

// The verbs whose infinitive has an î or a û that the reform drops ("jeûner" keeps its
// circumflex); the reformed infinitive names them too. "gaîner" and "affaîter" are not here:
// gainer and affaiter are verbs of the dictionary of their own, conjugated by the rules.
// clang-format off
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
    // Verbs of the dictionary that the words above make.
    {u"aouter", u"aoûter"},           {u"bucheronner", u"bûcheronner"},
    {u"casse-crouter", u"casse-croûter"}, {u"cloitrer", u"cloîtrer"},
    {u"croutonner", u"croûtonner"},   {u"décrouter", u"décroûter"},
    {u"défraichir", u"défraîchir"},   {u"dégiter", u"dégîter"},
    {u"encloitrer", u"encloîtrer"},   {u"enfaiter", u"enfaîter"},
    {u"enfuter", u"enfûter"},         {u"entrevouter", u"entrevoûter"},
    {u"grouler", u"groûler"},         {u"raffuter", u"raffûter"},
    {u"rebruler", u"rebrûler"},       {u"recomparaitre", u"recomparaître"},
    {u"remboiter", u"remboîter"},     {u"renchainer", u"renchaîner"},
    {u"renfaiter", u"renfaîter"},     {u"réaffuter", u"réaffûter"},
    {u"réapparaitre", u"réapparaître"}, {u"ruter", u"rûter"},
    {u"trainailler", u"traînailler"}, {u"tuteler", u"tûteler"},
    {u"tuter", u"tûter"},             {u"zuner", u"zûner"},
    {u"écrouter", u"écroûter"},
};
// clang-format on

// The infinitives in -seoir written -soir, whose forms the rules give in both spellings already
// (j'assieds, j'assois; je rassiérai, je rassoirai), or the respelling above adds (je sursoirai).
// clang-format off
constexpr Twin kSoirInfinitives[] = {
    {u"assoir", u"asseoir"}, {u"rassoir", u"rasseoir"}, {u"sursoir", u"surseoir"},
};
// clang-format on

// Each reformed infinitive above is its twin with i for î and u for û, and nothing else.
constexpr bool DropsTheCircumflexOnly(const Twin& twin) {
  if (twin.reformed.size() != twin.traditional.size()) return false;
  bool dropped = false;
  for (std::size_t i = 0; i < twin.reformed.size(); ++i) {
    const char16_t r = twin.reformed[i], t = twin.traditional[i];
    if ((t == u'î' && r == u'i') || (t == u'û' && r == u'u'))
      dropped = true;
    else if (r != t)
      return false;
  }
  return dropped;
}
static_assert([] {
  for (const Twin& twin : kCircumflexDropped)
    if (!DropsTheCircumflexOnly(twin)) return false;
  return true;
}());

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
  for (const Twin& twin : kSoirInfinitives) filter.Add(twin.reformed);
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
  return (letter >= u'a' && letter <= u'z' && !IsVowel(letter) && letter != u'y') || letter == u'ç';
}

// The é of a verb in é + consonant(s) + er, whose futur and conditionnel take è as its présent
// does (céder → je cède, je cèderai; protéger, célébrer, régner, léguer, disséquer); kNone for
// any other verb. The u of gu and qu is part of the consonant where a vowel follows it (léguer,
// disséquer), not where it is heard before a consonant: dé-gus-ter, ré-gu-ler keep their é.
std::size_t GraveInFuture(std::u16string_view V) {
  if (V.size() < 4 || !endsWith(V, u"er")) return kNone;
  std::size_t at = V.size() - 2;
  const std::size_t end = at;
  while (at > 0) {
    if (IsConsonant(V[at - 1])) {
      --at;
    } else if (V[at - 1] == u'u' && at >= 2 && (V[at - 2] == u'g' || V[at - 2] == u'q') &&
               IsVowel(V[at])) {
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
  bool circumflex = false;    // î and û become i and u
  bool keepLast = false;      // ... except the last â, î or û, the ending's
  std::size_t grave = kNone;  // the é of the stem that becomes è
  const Respelling* respelling = nullptr;
};

// A mute e follows: il interpelle, ils interpellent, il interpellera; but vous interpelez.
bool MuteEFollows(std::u16string_view rest) {
  return !rest.empty() && rest[0] == u'e' && rest != u"ez";
}

// The e that follows is mute, not sounded before a doubled consonant: nous crénelons, il
// crénelait, crénelé; but il crénelle.
bool MuteEBeforeOneConsonant(std::u16string_view rest) {
  return rest.size() >= 3 && rest[0] == u'e' && rest[2] != rest[1];
}

// Whether the respelling holds for a form that continues with `rest` after its `from`.
bool HoldsBefore(const Respelling& r, std::u16string_view rest) {
  switch (r.where) {
    case Always: return true;
    case BeforeSoundedVowel: return !MuteEFollows(rest);
    case BeforeMuteE: return MuteEBeforeOneConsonant(rest);
  }
  return false;
}

// Writes the reformed spelling of `form` into `out`, which holds form.size() + 2 letters at
// least, and returns its length; 0 when it is the form itself.
std::size_t Respell(std::u16string_view form, const Changes& c, char16_t* out) {
  std::size_t size = form.size();
  form.copy(out, size);
  bool changed = false;
  if (c.circumflex) {
    std::size_t kept = kNone;
    if (c.keepLast) kept = std::u16string_view(out, size).find_last_of(u"âîû");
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
  if (const Respelling* r = c.respelling;
      r && form.starts_with(r->from) && HoldsBefore(*r, form.substr(r->from.size()))) {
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
    const std::u16string_view listed = answer.substr(start, stop == kNone ? kNone : stop - start);
    if (ReadMark(listed).text == form) return true;
    if (stop == kNone) return false;
    start = stop + 1;
  }
}

// The traditional spelling of a word that the quick test could not turn away.
[[gnu::noinline]] std::u16string_view TraditionalTwin(std::u16string_view infinitive) {
  for (const Twin& twin : kCircumflexDropped)
    if (twin.reformed == infinitive) return twin.traditional;
  for (const Twin& twin : kSoirInfinitives)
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

// Asked in the reformed spelling: each form and its reformed spelling change places, so that
// the reformed spelling comes first and the traditional one is the "?" variant
// (tirebouchonne/?tire-bouchonne, connait/?connaît). Each keeps the mark of its place.
void PutReformedFirst(const Changes& c, std::u16string& answer) {
  const std::u16string given = answer;
  std::vector<MarkedForm> forms = ReadForms(given);
  std::u16string respelled;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (forms[i].mark == Mark::Variant) continue;
    respelled.resize(forms[i].text.size() + 2);
    respelled.resize(Respell(forms[i].text, c, respelled.data()));
    if (respelled.empty()) continue;
    const Mark itsMark = forms[i].mark == Mark::Rare ? Mark::Rare : Mark::Variant;
    for (std::size_t j = i + 1; j < forms.size(); ++j) {
      if (forms[j].mark == itsMark && forms[j].text == respelled) {
        std::swap(forms[i].text, forms[j].text);
        break;
      }
    }
  }
  answer.clear();
  for (const MarkedForm& form : forms) {
    if (!answer.empty()) answer += FormSeparator;
    answer.append(MarkText(form.mark)).append(form.text);
  }
}

// The pass itself, for a request that the quick tests above did not turn away.
[[gnu::noinline]] void AddRespelledForms(std::u16string_view infinitive, int tense, int person,
                                         Spelling asked, std::u16string& answer) {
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
  if (asked == Spelling::Reformed) PutReformedFirst(c, answer);
}

}  // namespace

std::u16string_view TraditionalInfinitive(std::u16string_view infinitive) {
  return kReformedInfinitives.MayHold(infinitive) ? TraditionalTwin(infinitive) : infinitive;
}

void AddReformedSpellings(std::u16string_view infinitive, int tense, int person,
                          std::u16string& answer, Spelling asked) {
  if (answer.empty()) return;
  if (MayHaveCircumflexOnIOrU(answer) || VerbMayChange(infinitive, tense))
    AddRespelledForms(infinitive, tense, person, asked, answer);
}

ReformedSpellings::ReformedSpellings(std::u16string_view infinitive, int tense, Spelling asked)
    : infinitive_(infinitive),
      tense_(tense),
      asked_(asked),
      verbMayChange_(VerbMayChange(infinitive, tense)) {}

void ReformedSpellings::AddTo(int person, std::u16string& answer) const {
  if (answer.empty()) return;
  if (verbMayChange_ || MayHaveCircumflexOnIOrU(answer))
    AddRespelledForms(infinitive_, tense_, person, asked_, answer);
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
