// The forms of a plan, the plan of a learner who has chosen none, and the regular rules: which
// forms the model of their group gives on the verb's own stem.
#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/conjugate.h"
#include "learning/revision.h"
#include "quiz/quiz.h"
#include "quiz/tenses.h"

namespace verbatelle {

namespace {

constexpr int TenseCodes = 22;
// ---- Regular forms -----------------------------------------------------------------------------

struct Model {
  RegularModel model;
  std::u16string_view verb;
  std::u16string_view stem;
};

constexpr std::array<Model, 3> Models = {{
    {RegularModel::Aimer, u"aimer", u"aim"},
    {RegularModel::Finir, u"finir", u"fin"},
    {RegularModel::Rendre, u"rendre", u"rend"},
}};

bool EndsWith(std::u16string_view word, std::u16string_view ending) {
  return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
}

// The model a verb would follow if it were regular, by its ending and group.
const Model* ModelFor(std::u16string_view verb) {
  if (EndsWith(verb, u"er") && VerbGroup(verb, true) == 1) return &Models[0];
  if (EndsWith(verb, u"ir") && VerbGroup(verb, true) == 2) return &Models[1];
  if (EndsWith(verb, u"dre")) return &Models[2];
  return nullptr;
}

// The model's answer with its stem replaced by `stem`, form by form, marks kept; empty when a form
// does not start with the model's stem.
std::u16string OnStem(std::u16string_view answer, std::u16string_view modelStem,
                      std::u16string_view stem) {
  std::u16string result;
  while (!answer.empty()) {
    const std::size_t slash = answer.find(u'/');
    std::u16string_view form = answer.substr(0, slash);
    std::size_t marks = 0;
    while (marks < form.size() && (form[marks] == u'?' || form[marks] == u'!')) ++marks;
    if (form.substr(marks).substr(0, modelStem.size()) != modelStem) return {};
    result += form.substr(0, marks);
    result += stem;
    result += form.substr(marks + modelStem.size());
    if (slash == std::u16string_view::npos) break;
    result += u'/';
    answer.remove_prefix(slash + 1);
  }
  return result;
}

// Each model's answers, once.
const std::u16string& ModelAnswer(const Model& model, int tense, int person) {
  static const auto answers = [] {
    std::array<std::array<std::array<std::u16string, 6>, TenseCodes>, Models.size()> table;
    for (std::size_t m = 0; m < Models.size(); ++m) {
      for (int tense = 0; tense < TenseCodes; ++tense) {
        if (!IsSimpleTense(tense)) continue;
        for (int person = 0; person < PersonCount(tense); ++person) {
          table[m][tense][person] = Conjugate(Models[m].verb, tense, person, true);
        }
      }
    }
    return table;
  }();
  return answers[static_cast<std::size_t>(model.model)][tense][person];
}

}  // namespace

// ---- The scope ---------------------------------------------------------------------------------

RevisionScope::RevisionScope(std::vector<int> tenses, std::vector<std::u16string> verbs)
    : hasTense_(TenseCodes, false) {
  // A tense or verb listed twice keeps its first place.
  for (int tense : tenses) {
    if (tense < 0 || tense >= TenseCodes || hasTense_[tense]) continue;
    hasTense_[tense] = true;
    tenses_.push_back(tense);
  }
  std::unordered_set<std::u16string> seen;
  for (std::u16string& verb : verbs) {
    if (seen.insert(verb).second) verbs_.push_back(std::move(verb));
  }
  for (std::size_t i = 0; i < verbs_.size(); ++i)
    verbIndex_.emplace(verbs_[i], static_cast<int>(i));
}

int RevisionScope::VerbIndex(std::u16string_view verb) const {
  const auto found = verbIndex_.find(verb);
  return found == verbIndex_.end() ? -1 : found->second;
}

bool RevisionScope::HasTense(int tense) const {
  return tense >= 0 && tense < TenseCodes && hasTense_[tense];
}

bool RevisionScope::Contains(const FormKey& form) const {
  return HasTense(form.tense) && PersonInRange(form.tense, form.person) &&
         VerbIndex(form.verb) >= 0;
}

// What a beginner meets first: the tenses in the order they are taught, and the verbs met most
// often in speech and print before the rest of the pool.
constexpr std::array<int, 8> BeginnersTenses = {
    Tense::Present,     Tense::Imperfect,  Tense::Future,     Tense::Conditional,
    Tense::Subjunctive, Tense::Imperative, Tense::SimplePast, Tense::ImperfectSubjunctive};
constexpr std::array<std::u16string_view, 48> CommonVerbs = {
    u"être",       u"avoir",    u"faire",   u"dire",      u"pouvoir",    u"aller",   u"voir",
    u"savoir",     u"vouloir",  u"venir",   u"devoir",    u"prendre",    u"trouver", u"donner",
    u"parler",     u"mettre",   u"croire",  u"passer",    u"penser",     u"aimer",   u"demander",
    u"tenir",      u"laisser",  u"rester",  u"connaître", u"comprendre", u"partir",  u"entendre",
    u"regarder",   u"attendre", u"vivre",   u"sortir",    u"chercher",   u"arriver", u"jouer",
    u"porter",     u"rendre",   u"écrire",  u"lire",      u"finir",      u"choisir", u"manger",
    u"travailler", u"écouter",  u"appeler", u"entrer",    u"ouvrir",     u"perdre"};

RevisionScope DefaultRevisionScope() {
  std::vector<int> tenses;
  for (const int tense : BeginnersTenses) {
    const bool quizzed = std::any_of(QuizTenses().begin(), QuizTenses().end(),
                                     [&](const QuizTense& quiz) { return quiz.tense == tense; });
    if (quizzed) tenses.push_back(tense);
  }
  for (const QuizTense& tense : QuizTenses()) tenses.push_back(tense.tense);
  std::vector<std::u16string> verbs;
  for (const std::u16string_view verb : CommonVerbs) {
    if (std::find(VerbPool().begin(), VerbPool().end(), verb) != VerbPool().end()) {
      verbs.emplace_back(verb);
    }
  }
  verbs.insert(verbs.end(), VerbPool().begin(), VerbPool().end());
  // A tense or verb listed twice keeps its first place.
  return RevisionScope(std::move(tenses), std::move(verbs));
}

bool EngineGivesForm(std::u16string_view verb, int tense, int person) {
  return !Conjugate(verb, tense, person, true).empty();
}

std::optional<RegularRule> RegularRuleOf(std::u16string_view verb, int tense, int person) {
  if (tense < 0 || tense >= TenseCodes || !IsSimpleTense(tense) || !PersonInRange(tense, person)) {
    return std::nullopt;
  }
  const Model* model = ModelFor(verb);
  if (model == nullptr) return std::nullopt;
  const std::u16string_view stem = verb.substr(0, verb.size() - 2);
  const std::u16string expected = OnStem(ModelAnswer(*model, tense, person), model->stem, stem);
  if (expected.empty() || Conjugate(verb, tense, person, true) != expected) return std::nullopt;
  return RegularRule{model->model, tense};
}

}  // namespace verbatelle
