// The plans of the drill's rounds, and their text form.
#include "quiz/round_plan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/conjugate.h"
#include "quiz/quiz.h"

namespace verbatelle {

namespace {

// End text shared by ReplayPlan and RevisionPlan. EndText fills its {score} and {count}, and
// PlanText writes it escaped as the end value, like any other end text.
constexpr std::u16string_view RevisionEnd = u"Révision terminée : {score}/{count}";
// Leaving question of both revision kinds of plan. It differs from RoundPlan's default, so
// PlanText writes it as a leave key.
constexpr std::u16string_view LeavingRevision = u"Abandonner cette révision ?";
// Leaving question set by LearnerPlan, and so by SentenceRound, which builds on it.
constexpr std::u16string_view LeavingPractice = u"Abandonner cet entraînement ?";
// Upper bound that ParsePlanText puts on the questions key. It holds for drawn rounds and fixed
// lists alike, because the ask list must then hold exactly that many entries.
constexpr int MostQuestions = 1000;

// Widening each char to a char16_t works because std::to_string writes only ASCII digits and a
// minus sign, which keep the same value in UTF-16.
std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

// The next search starts just past the inserted text. A replacement that itself contains `what` is
// therefore not replaced again.
void ReplaceAll(std::u16string& text, std::u16string_view what, std::u16string_view with) {
  for (std::size_t at = text.find(what); at != std::u16string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Copies the engine's pool in its own order, because draws index into the plan's `verbs`.
std::vector<std::u16string> PoolVerbs() {
  const auto& pool = VerbPool();
  return std::vector<std::u16string>(pool.begin(), pool.end());
}

// True only for the same verbs in the same order and number. A partial or reordered copy of the
// pool is written verb by verb by PlanText.
bool IsPool(const std::vector<std::u16string>& verbs) {
  const auto& pool = VerbPool();
  return std::equal(verbs.begin(), verbs.end(), pool.begin(), pool.end());
}

// The characters a value writes as %XX, so that the separators stay separators; ":" only where
// it separates (in the fixed list).
constexpr std::array<std::pair<char16_t, std::u16string_view>, 6> Escapes = {{
    {u'%', u"%25"},
    {u';', u"%3B"},
    {u'=', u"%3D"},
    {u',', u"%2C"},
    {u':', u"%3A"},
    {u'\n', u"%0A"},
}};

// Each character listed in Escapes becomes its %XX code, except ':', which stays as typed unless
// `colon` is set. PlanText sets it only for the verbs of the ask list, where ':' separates verb,
// tense and person. For example "a,b" becomes "a%2Cb", and "a:b" stays "a:b" outside that list.
std::u16string Escaped(std::u16string_view value, bool colon = false) {
  std::u16string text;
  for (char16_t letter : value) {
    const auto escape = std::find_if(Escapes.begin(), Escapes.end(),
                                     [letter](const auto& row) { return row.first == letter; });
    if (escape == Escapes.end() || (letter == u':' && !colon))
      text += letter;
    else
      text += escape->second;
  }
  return text;
}

// Nothing for a "%" that starts no known escape.
std::optional<std::u16string> Unescaped(std::u16string_view value) {
  std::u16string text;
  for (std::size_t at = 0; at < value.size(); ++at) {
    if (value[at] != u'%') {
      text += value[at];
      continue;
    }
    // Takes the '%' and the two characters after it. Near the end of the text the view is shorter
    // and matches no row, so the whole value is refused. Matching is exact, so a lowercase "%3b"
    // is refused too.
    const std::u16string_view code = value.substr(at, 3);
    const auto escape = std::find_if(Escapes.begin(), Escapes.end(),
                                     [code](const auto& row) { return row.second == code; });
    if (escape == Escapes.end()) return std::nullopt;
    text += escape->first;
    // Skips the two code characters; the loop's ++at then moves past the second.
    at += 2;
  }
  return text;
}

// Always returns at least one part. An empty text gives one empty part, and two adjacent
// separators give an empty part between them, so callers test for an empty list before splitting
// it.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    // With npos as the length, substr takes the rest of the text as the last part.
    parts.push_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) return parts;
    start = end + 1;
  }
}

// A decimal number from 0 to `most`, digits only.
std::optional<int> Number(std::u16string_view text, int most) {
  // At most four digits keeps number * 10 far from overflow. Longer text is refused before `most`
  // is checked.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int number = 0;
  for (char16_t digit : text) {
    // Signs, blanks and any other characters are refused, so "+5" and " 5" give nothing.
    if (digit < u'0' || digit > u'9') return std::nullopt;
    number = number * 10 + (digit - u'0');
  }
  if (number > most) return std::nullopt;
  return number;
}

// Code written by PlanText and compared by ParsePlanText. Any value other than InMessage maps to
// "beside".
std::u16string_view RightAnswerCode(RightAnswerShown shown) {
  return shown == RightAnswerShown::InMessage ? u"message" : u"beside";
}

std::u16string_view DrawingCode(DrawingRule rule) {
  return rule == DrawingRule::Written ? u"written" : u"even";
}

// Inverse of RoundKindCode over the four kinds. An unknown code gives nothing, and ParsePlanText
// then refuses the text.
std::optional<RoundKind> KindFromCode(std::u16string_view code) {
  for (RoundKind kind : {RoundKind::Quiz, RoundKind::Replay, RoundKind::Revision, RoundKind::Plan})
    if (RoundKindCode(kind) == code) return kind;
  return std::nullopt;
}

// A tense a question may ask: one with persons or a participle.
bool IsAskableTense(int tense) { return tense >= 0 && tense <= Tense::Last && HasForms(tense); }

}  // namespace

// A fixed list asks exactly its own questions. questionCount matters only when the round draws its
// questions.
int RoundPlan::Length() const {
  return questions.empty() ? questionCount : static_cast<int>(questions.size());
}

// ParsePlanText runs this last. A text whose keys all parse is still refused if it describes a
// drawn round with no tense, no verb or no question.
bool RoundPlan::IsPlayable() const {
  if (!questions.empty()) return true;
  // A tense without forms still asks, once, a question no answer can meet: the drawing stops.
  return questionCount >= 1 && !verbs.empty() && !tenses.empty() &&
         std::all_of(tenses.begin(), tenses.end(),
                     [](int tense) { return tense >= 0 && tense <= Tense::Last; });
}

// Every occurrence of both placeholders is replaced. {count} comes from Length(), so a fixed list
// reports its own size.
std::u16string RoundPlan::EndText(int score) const {
  std::u16string text = endText;
  ReplaceAll(text, u"{score}", Decimal(score));
  ReplaceAll(text, u"{count}", Decimal(Length()));
  return text;
}

// Only the kind, the tense and the verbs differ from RoundPlan's defaults. PlanText therefore
// writes no optional key after end for this plan.
RoundPlan WrittenQuiz(int tense) {
  RoundPlan plan;
  plan.kind = RoundKind::Quiz;
  plan.tenses = {tense};
  plan.verbs = PoolVerbs();
  return plan;
}

// Shuffles a copy, so the caller's misses keep their order.
RoundPlan ReplayPlan(const std::vector<Miss>& misses, RandomSource& random) {
  std::vector<Miss> order = misses;
  // Each place swaps with a random element at or after it. With three misses, place 0 draws among
  // 3, place 1 among 2, and the last stays where it is. The clamp keeps the swap inside the vector
  // whatever RandomBelow returns.
  for (std::size_t place = 0; place + 1 < order.size(); ++place) {
    const int left = static_cast<int>(order.size() - place);
    const int draw = std::clamp(random.RandomBelow(left), 0, left - 1);
    std::swap(order[place], order[place + draw]);
  }
  RoundPlan plan;
  plan.kind = RoundKind::Replay;
  // Only verb, tense and person are copied. The sentence number stays 0, so every replayed
  // question is asked without a sentence.
  for (const Miss& miss : order)
    plan.questions.push_back({miss.question.verb, miss.question.tense, miss.question.person});
  // Kept equal to the list's size, so the questions value PlanText writes matches the ask list
  // that ParsePlanText checks it against.
  plan.questionCount = static_cast<int>(plan.questions.size());
  // Set because several misses may share a verb.
  plan.verbsMayRepeat = true;
  plan.endText = RevisionEnd;
  plan.rightAnswer = RightAnswerShown::BesideAnswer;
  plan.reflexivePronoun = PronominalAsking::PronounRequired;
  plan.leaveQuestion = LeavingRevision;
  plan.blanks = BlanksKept::BetweenWords;
  plan.hint = HintTense::Question;
  plan.pass = PassShown::AnswerOnly;
  return plan;
}

// Same settings as ReplayPlan, but the questions keep the order given and are moved in rather than
// copied.
RoundPlan RevisionPlan(std::vector<PlannedQuestion> questions) {
  RoundPlan plan;
  plan.kind = RoundKind::Revision;
  plan.questions = std::move(questions);
  plan.questionCount = static_cast<int>(plan.questions.size());
  plan.verbsMayRepeat = true;
  plan.endText = RevisionEnd;
  plan.rightAnswer = RightAnswerShown::BesideAnswer;
  plan.reflexivePronoun = PronominalAsking::PronounRequired;
  plan.leaveQuestion = LeavingRevision;
  plan.blanks = BlanksKept::BetweenWords;
  plan.hint = HintTense::Question;
  plan.pass = PassShown::AnswerOnly;
  return plan;
}

RoundPlan LearnerPlan(std::u16string name, std::vector<int> tenses,
                      std::vector<std::u16string> verbs, int questionCount) {
  RoundPlan plan;
  plan.kind = RoundKind::Plan;
  plan.name = std::move(name);
  plan.tenses = std::move(tenses);
  plan.verbs = std::move(verbs);
  plan.questionCount = questionCount;
  plan.drawing = DrawingRule::Even;
  // Repeats are allowed only when there are fewer verbs than questions: 12 verbs for 20 questions
  // allows them, 20 for 20 does not.
  plan.verbsMayRepeat = static_cast<int>(plan.verbs.size()) < questionCount;
  plan.rightAnswer = RightAnswerShown::BesideAnswer;
  plan.reflexivePronoun = PronominalAsking::PronounRequired;
  plan.leaveQuestion = LeavingPractice;
  plan.blanks = BlanksKept::BetweenWords;
  plan.hint = HintTense::Question;
  plan.pass = PassShown::AnswerOnly;
  return plan;
}

// Writes the keys in the order of ParsePlanText's table. Writing them in another order makes saved
// plans unreadable.
std::u16string PlanText(const RoundPlan& plan) {
  std::u16string text = u"v=1;kind=" + std::u16string(RoundKindCode(plan.kind));
  // An empty name is left out entirely, which is why ParsePlanText refuses a present but empty
  // name.
  if (!plan.name.empty()) text += u";name=" + Escaped(plan.name);
  text += u";tenses=";
  for (std::size_t at = 0; at < plan.tenses.size(); ++at)
    text += (at > 0 ? u"," : u"") + Decimal(plan.tenses[at]);
  text += u";verbs=";
  // An empty list writes "verbs=" with nothing after it, never "pool".
  if (!plan.verbs.empty() && IsPool(plan.verbs)) {
    text += u"pool";
  } else {
    for (std::size_t at = 0; at < plan.verbs.size(); ++at)
      text += (at > 0 ? u"," : u"") + Escaped(plan.verbs[at]);
  }
  // Length() rather than questionCount, so a fixed list's count always equals its number of ask
  // entries.
  text += u";questions=" + Decimal(plan.Length());
  text += u";draw=" + std::u16string(DrawingCode(plan.drawing));
  text += plan.verbsMayRepeat ? u";repeat=yes" : u";repeat=no";
  if (!plan.questions.empty()) {
    text += u";ask=";
    for (std::size_t at = 0; at < plan.questions.size(); ++at) {
      const PlannedQuestion& question = plan.questions[at];
      text += (at > 0 ? u"," : u"") + Escaped(question.verb, true) + u":" +
              Decimal(question.tense) + u":" + Decimal(question.person);
      // The sentence number is a fourth field only when it is above 0. ParsePlanText reads a
      // missing one as 0 and refuses an explicit 0.
      if (question.sentence > 0) text += u":" + Decimal(question.sentence);
    }
  }
  text += u";end=" + Escaped(plan.endText);
  // A default plan holds the written quiz's settings, so only the settings that differ from it are
  // written.
  const RoundPlan written;
  if (plan.rightAnswer != written.rightAnswer)
    text += u";right=" + std::u16string(RightAnswerCode(plan.rightAnswer));
  if (plan.leaveQuestion != written.leaveQuestion) text += u";leave=" + Escaped(plan.leaveQuestion);
  if (!plan.namesTense) text += u";tense=hidden";
  // Each of these settings has two values, so a difference from the default can only be the one
  // value ParsePlanText accepts for the key.
  if (plan.blanks != written.blanks) text += u";blanks=kept";
  if (plan.reflexivePronoun == PronominalAsking::PronounRequired) text += u";pronoun=required";
  if (plan.hint != written.hint) text += u";hint=question";
  if (plan.pass != written.pass) text += u";pass=answer";
  return text;
}

std::optional<RoundPlan> ParsePlanText(std::u16string_view text) {
  // The keys in the order PlanText writes them; optional ones may be absent.
  struct Key {
    std::u16string_view name;
    bool optional;
  };
  static constexpr std::array<Key, 17> keys = {{
      {u"v", false},
      {u"kind", false},
      {u"name", true},
      {u"tenses", false},
      {u"verbs", false},
      {u"questions", false},
      {u"draw", false},
      {u"repeat", false},
      {u"ask", true},
      {u"end", false},
      {u"right", true},
      {u"leave", true},
      {u"tense", true},
      {u"blanks", true},
      {u"pronoun", true},
      {u"hint", true},
      {u"pass", true},
  }};
  std::array<std::optional<std::u16string_view>, keys.size()> values;
  std::size_t next = 0;
  for (std::u16string_view field : Split(text, u';')) {
    const std::size_t equals = field.find(u'=');
    if (equals == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view name = field.substr(0, equals);
    // Walks forward through the table. Optional keys passed over stay absent, while passing over a
    // required key makes the text invalid. In "v=1;kind=quiz;tenses=0" the optional name entry is
    // skipped to reach tenses.
    while (next < keys.size() && keys[next].name != name) {
      if (!keys[next].optional) return std::nullopt;
      ++next;
    }
    if (next == keys.size()) return std::nullopt;  // unknown, repeated or out of order
    // Everything after the first '=' is the value.
    values[next++] = field.substr(equals + 1);
  }
  // A required key still unread after the last field means the text stopped early.
  for (; next < keys.size(); ++next)
    if (!keys[next].optional) return std::nullopt;
  // Finds a key's value by name. Every required key holds a value by this point, so those are
  // dereferenced directly below.
  const auto value = [&](std::u16string_view name) {
    for (std::size_t at = 0; at < keys.size(); ++at)
      if (keys[at].name == name) return values[at];
    return std::optional<std::u16string_view>();
  };

  if (*value(u"v") != u"1") return std::nullopt;
  RoundPlan plan;
  plan.verbs.clear();
  plan.tenses.clear();
  const std::optional<RoundKind> kind = KindFromCode(*value(u"kind"));
  if (!kind) return std::nullopt;
  plan.kind = *kind;
  if (const auto name = value(u"name")) {
    const auto unescaped = Unescaped(*name);
    if (!unescaped || unescaped->empty()) return std::nullopt;
    plan.name = *unescaped;
  }
  // Tested for emptiness first, because Split would give one empty part, which Number refuses. An
  // empty list fails later through IsPlayable for a drawn round.
  if (!value(u"tenses")->empty()) {
    for (std::u16string_view code : Split(*value(u"tenses"), u',')) {
      const auto tense = Number(code, Tense::Last);
      // Codes must also pass IsAskableTense, so this refuses a tense without forms that IsPlayable
      // alone would let through.
      if (!tense || !IsAskableTense(*tense)) return std::nullopt;
      plan.tenses.push_back(*tense);
    }
  }
  if (*value(u"verbs") == u"pool") {
    // "pool" reads back as the engine's pool as it stands when the text is read.
    plan.verbs = PoolVerbs();
  } else if (!value(u"verbs")->empty()) {
    for (std::u16string_view verb : Split(*value(u"verbs"), u',')) {
      const auto unescaped = Unescaped(verb);
      if (!unescaped || unescaped->empty()) return std::nullopt;
      plan.verbs.push_back(*unescaped);
    }
  }
  const auto count = Number(*value(u"questions"), MostQuestions);
  // Number allows 0, so a count of 0 is refused here. The upper bound is MostQuestions.
  if (!count || *count < 1) return std::nullopt;
  plan.questionCount = *count;
  const std::u16string_view draw = *value(u"draw");
  if (draw == DrawingCode(DrawingRule::Written))
    plan.drawing = DrawingRule::Written;
  else if (draw == DrawingCode(DrawingRule::Even))
    plan.drawing = DrawingRule::Even;
  else
    return std::nullopt;
  const std::u16string_view repeat = *value(u"repeat");
  if (repeat != u"yes" && repeat != u"no") return std::nullopt;
  plan.verbsMayRepeat = repeat == u"yes";
  if (const auto ask = value(u"ask")) {
    for (std::u16string_view entry : Split(*ask, u',')) {
      const std::vector<std::u16string_view> parts = Split(entry, u':');
      if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
      const auto verb = Unescaped(parts[0]);
      const auto tense = Number(parts[1], Tense::Last);
      if (!verb || verb->empty() || !tense || !IsAskableTense(*tense)) return std::nullopt;
      // The highest person depends on the tense: with 6 persons the range is 0 to 5. A tense with
      // no persons still allows person 0.
      const auto person = Number(parts[2], std::max(PersonCount(*tense), 1) - 1);
      if (!person) return std::nullopt;
      // A missing fourth field reads as sentence 0; a given one must be at least 1.
      const auto sentence = parts.size() == 4 ? Number(parts[3], 1 << 30) : std::optional<int>(0);
      if (!sentence || (parts.size() == 4 && *sentence < 1)) return std::nullopt;
      plan.questions.push_back({*verb, *tense, *person, *sentence});
    }
    // The ask list must hold exactly the questions count read earlier.
    if (static_cast<int>(plan.questions.size()) != plan.questionCount) return std::nullopt;
  }
  // The end text may be empty; it only has to unescape.
  const auto end = Unescaped(*value(u"end"));
  if (!end) return std::nullopt;
  plan.endText = *end;
  // Either code is accepted here, though PlanText writes this key only for beside.
  if (const auto right = value(u"right")) {
    if (*right == RightAnswerCode(RightAnswerShown::InMessage))
      plan.rightAnswer = RightAnswerShown::InMessage;
    else if (*right == RightAnswerCode(RightAnswerShown::BesideAnswer))
      plan.rightAnswer = RightAnswerShown::BesideAnswer;
    else
      return std::nullopt;
  }
  if (const auto leave = value(u"leave")) {
    const auto unescaped = Unescaped(*leave);
    if (!unescaped || unescaped->empty()) return std::nullopt;
    plan.leaveQuestion = *unescaped;
  }
  // Each of these keys takes only the single value PlanText writes for it. Any other value refuses
  // the text, and an absent key keeps the default.
  if (const auto tense = value(u"tense")) {
    if (*tense != u"hidden") return std::nullopt;
    plan.namesTense = false;
  }
  if (const auto blanks = value(u"blanks")) {
    if (*blanks != u"kept") return std::nullopt;
    plan.blanks = BlanksKept::BetweenWords;
  }
  if (const auto pronoun = value(u"pronoun")) {
    if (*pronoun != u"required") return std::nullopt;
    plan.reflexivePronoun = PronominalAsking::PronounRequired;
  }
  if (const auto hint = value(u"hint")) {
    if (*hint != u"question") return std::nullopt;
    plan.hint = HintTense::Question;
  }
  if (const auto pass = value(u"pass")) {
    if (*pass != u"answer") return std::nullopt;
    plan.pass = PassShown::AnswerOnly;
  }
  // Checked after every field has set the plan, so a drawn round with no tense or no verb is
  // refused.
  if (!plan.IsPlayable()) return std::nullopt;
  return plan;
}

}  // namespace verbatelle
