/*
 * Loads the fill-in-the-blank sentences from two tab-separated tables built into the program,
 * checking each line and recording bad lines as fault messages without stopping. Sentences()
 * parses them once, and the lookup functions return pointers into that corpus. A sentence's
 * accepted answers come from the engine's conjugation of its verb for its subject, with participle
 * agreement after « être » and a reflexive pronoun for pronominal use. SentenceRound makes a
 * fixed-list RoundPlan whose questions carry sentence ids. The Asked functions send a question
 * with a known id to the sentence code and any other question to the engine's own question
 * functions.
 */
#include "quiz/sentences.h"

#include <algorithm>
#include <charconv>

#include "conjugator/conjugation_table.h"
#include "conjugator/entry.h"
#include "conjugator/lexicon.h"
#include "conjugator/reflexive.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/typing.h"

namespace verbatelle {

// The two files as written at build time from quiz/sentences/*.tsv.
extern const char kSentencesTsv[];
// Both arrays reach ReadSentenceCorpus as string_views, so each one ends at its first zero byte.
extern const char kSentenceCluesTsv[];

namespace {

using Forms = std::vector<std::u16string>;

// Empty forms are ignored, and later duplicates are dropped, so forms keep the order of their
// first appearance. That order matters because callers show forms.front() as the right answer.
void AddOnce(Forms& forms, std::u16string form) {
  if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end())
    forms.push_back(std::move(form));
}

// The subjects a sentence may have, the person each is, and the agreements its participle takes
// after « être ».
struct Subject {
  std::u16string_view word;
  int person;
  bool masculine, feminine, singular, plural;
};
// vous allows all four agreements. je and tu take both genders in the singular, il and on the
// masculine singular only, and elle the feminine singular only.
constexpr Subject Subjects[] = {
    {u"je", Person::Je, true, true, true, false},
    {u"tu", Person::Tu, true, true, true, false},
    {u"il", Person::Il, true, false, true, false},
    {u"on", Person::Il, true, false, true, false},
    {u"elle", Person::Il, false, true, true, false},
    {u"nous", Person::Nous, true, true, false, true},
    {u"vous", Person::Vous, true, true, true, true},
    {u"ils", Person::Ils, true, false, false, true},
    {u"elles", Person::Ils, false, true, false, true},
};

// Exact, case-sensitive match. Any other word gives nullptr, which SentenceFault reports as an
// unknown subject.
const Subject* FindSubject(std::u16string_view word) {
  for (const Subject& subject : Subjects)
    if (subject.word == word) return &subject;
  return nullptr;
}

// Singular comes before plural and masculine before feminine. For je this gives masculine then
// feminine singular; for vous it gives all four.
std::vector<GenderAndNumber> Agreements(const Subject& subject) {
  std::vector<GenderAndNumber> agreements;
  for (const bool plural : {false, true}) {
    if (plural ? !subject.plural : !subject.singular) continue;
    if (subject.masculine) agreements.push_back({false, plural});
    if (subject.feminine) agreements.push_back({true, plural});
  }
  return agreements;
}

// The verbs of movement that take « avoir » only with a direct object (« elle a sorti la
// voiture ») and « être » without one (« elle est sortie »).
bool TakesAvoirOnlyWithAnObject(std::u16string_view infinitive) {
  static constexpr std::u16string_view verbs[] = {
      u"descendre", u"entrer",   u"monter",    u"passer",    u"redescendre", u"remonter",
      u"rentrer",   u"repasser", u"ressortir", u"retourner", u"sortir"};
  return std::find(std::begin(verbs), std::end(verbs), infinitive) != std::end(verbs);
}

// A compound answer's forms: each auxiliary with each participle, agreed after « être » in every
// way `agreements` allows. Where the engine offers both auxiliaries and the dictionary gives the
// verb one, only that one: « le film a commencé », never « est commencé ». A verb that takes
// « avoir » only with a direct object (rentrer, sortir, monter…) is asked in the sentences
// without one, so with « être »: « nous sommes rentrés très tard », never « avons rentré ».
Forms CompoundForms(std::u16string_view infinitive, std::u16string_view answer, int tense,
                    int person, const std::vector<GenderAndNumber>& agreements) {
  Forms forms;
  if (answer.empty()) return forms;
  // A leading rare mark is dropped before the versions are read.
  if (answer.front() == RareMark) answer.remove_prefix(1);
  // Accepted forms of être conjugated at code tense - 1 for this person. An auxiliary found among
  // them counts as « être », so its participle gets agreed.
  const Forms etre = AcceptedForms(Conjugate(u"être", tense - 1, person, true));
  const LexiconVerb* entry = FindLexiconVerb(infinitive);
  // A verb missing from the lexicon counts as Unknown and keeps every version the engine gives.
  const LexiconAuxiliary given = entry == nullptr ? LexiconAuxiliary::Unknown : entry->auxiliary;
  const std::vector<std::u16string_view> versions = SplitVersions(answer);
  for (std::u16string_view version : versions) {
    const std::size_t blank = version.find(AuxiliarySeparator);
    // A version without the auxiliary separator adds nothing.
    if (blank == std::u16string_view::npos) continue;
    for (const std::u16string& auxiliary : AcceptedForms(version.substr(0, blank))) {
      const bool agrees = std::find(etre.begin(), etre.end(), auxiliary) != etre.end();
      // Filtering applies only when the engine gives more than one version, so a single version is
      // never dropped by what the lexicon says.
      if (versions.size() > 1 && ((agrees && given == LexiconAuxiliary::Avoir) ||
                                  (!agrees && (given == LexiconAuxiliary::Etre ||
                                               TakesAvoirOnlyWithAnObject(infinitive)))))
        continue;
      for (const std::u16string& participle : AcceptedForms(version.substr(blank + 1))) {
        if (!agrees) {
          AddOnce(forms, auxiliary + AuxiliarySeparator + participle);
          continue;
        }
        // After « être », one form is added for each agreement in `agreements`, each at most once.
        for (const GenderAndNumber& agreement : agreements)
          AddOnce(forms, auxiliary + AuxiliarySeparator + AgreedParticiple(participle, agreement));
      }
    }
  }
  return forms;
}

// The forms of one tense for a subject agreed as `agreements` say.
Forms TenseForms(const Sentence& sentence, int tense,
                 const std::vector<GenderAndNumber>& agreements) {
  const Subject* subject = FindSubject(sentence.subject);
  const int person = SentencePerson(sentence.subject, tense);
  // SentencePerson maps imperative subjects to 0 to 2 and gives -1 for the others, so je in an
  // imperative yields no forms.
  if (subject == nullptr || person < 0 || !HasForms(tense) || IsParticiple(tense)) return {};
  const std::u16string answer = sentence.pronominal
                                    ? PronominalAnswer(sentence.infinitive, tense, person, true)
                                    : Conjugate(sentence.infinitive, tense, person, true);
  const Forms plain = IsBuiltOnAuxiliary(tense)
                          ? CompoundForms(sentence.infinitive, answer, tense, person, agreements)
                          : AcceptedForms(answer);
  if (!sentence.pronominal) return plain;
  Forms forms;
  for (const std::u16string& form : plain) {
    // In the imperative the pronoun follows the verb and is appended to each form.
    if (IsImperative(tense)) {
      AddOnce(forms, form + std::u16string(ImperativeReflexivePronoun(person)));
      continue;
    }
    // Elsewhere the pronoun goes before the form. ReflexivePronoun receives the form and whether
    // the verb has an aspirate h, and no blank follows a pronoun that ends in an apostrophe.
    const std::u16string pronoun =
        ReflexivePronoun(subject->person, form, HasAspirateH(sentence.infinitive));
    AddOnce(forms, pronoun.ends_with(u'\'') ? pronoun + form : pronoun + u' ' + form);
  }
  return forms;
}

std::vector<GenderAndNumber> SubjectAgreements(const Sentence& sentence) {
  const Subject* subject = FindSubject(sentence.subject);
  return subject == nullptr ? std::vector<GenderAndNumber>{} : Agreements(*subject);
}

bool Contains(const Forms& forms, std::u16string_view form) {
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// The text's lines that are not comments, each cut at its tabs, with their line numbers.
struct Record {
  int line = 0;
  std::vector<std::u16string> fields;
};
// Line numbers count every line, comments and blank lines included, so a fault names the line as
// it stands in the file. A trailing '\r' is dropped. A line that is not UTF-8 is reported and
// skipped.
std::vector<Record> ReadRecords(std::string_view text, std::vector<std::string>& faults,
                                std::string_view file) {
  std::vector<Record> records;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    Record record{number, {}};
    std::u16string decoded;
    if (!FromUtf8(line, decoded)) {
      faults.push_back(std::string(file) + " line " + std::to_string(number) + ": not UTF-8");
      continue;
    }
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = decoded.find(u'\t', start);
      // When no tab is left, tab - start runs past the end and substr takes the rest. Two tabs in
      // a row give an empty field.
      record.fields.push_back(decoded.substr(start, tab - start));
      if (tab == std::u16string::npos) break;
      start = tab + 1;
    }
    records.push_back(std::move(record));
  }
  return records;
}

// The whole text must be a number: "12" gives 12, while "12a" or an empty field fail. from_chars
// accepts a leading minus, so "-3" reads as -3, and SentenceFault later refuses it as an id.
bool ReadNumber(std::u16string_view text, int& value) {
  const std::string digits = ToUtf8(text);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
}

// "0", "7,6" → the codes; false on anything else.
bool ReadTenses(std::u16string_view text, std::vector<int>& tenses) {
  while (true) {
    const std::size_t comma = text.find(u',');
    int tense = 0;
    // Each part goes through ReadNumber, so the empty part in "7," or ",6" fails the whole list.
    if (!ReadNumber(text.substr(0, comma), tense)) return false;
    tenses.push_back(tense);
    if (comma == std::u16string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

// Returns the first problem found, in the order checked, or an empty string when the sentence can
// be used. A tense passes only if it has forms, is not a participle and gives the subject a
// person.
std::string SentenceFault(const Sentence& sentence) {
  if (sentence.id <= 0) return "the id is not a whole number above 0";
  if (FindSubject(sentence.subject) == nullptr)
    return "unknown subject " + ToUtf8(sentence.subject);
  if (sentence.tenses.empty()) return "no tense";
  for (const int tense : sentence.tenses)
    if (!HasForms(tense) || IsParticiple(tense) || SentencePerson(sentence.subject, tense) < 0)
      return "tense " + std::to_string(tense) + " has no form for " + ToUtf8(sentence.subject);
  const std::u16string bracket = u" (" + sentence.verbName + u")";
  const std::size_t blank = sentence.text.find(SentenceBlank);
  // Requires exactly one blank: a second search from just after the first one must find nothing.
  if (blank == std::u16string::npos ||
      sentence.text.find(SentenceBlank, blank + 1) != std::u16string::npos)
    return "the sentence needs one blank ___";
  // The verb name in brackets must follow the blank directly, as in "___ (finir)".
  // CompletedSentence removes that same text when it fills the blank.
  if (sentence.text.compare(blank + SentenceBlank.size(), bracket.size(), bracket) != 0)
    return "the blank is not followed by the verb in brackets";
  return {};
}

}  // namespace

// Outside the imperative, the result is the subject's own person if PersonInRange accepts it for
// the tense. In the imperative, tu is 0, nous 1 and vous 2, and any other subject gives -1.
int SentencePerson(std::u16string_view subject, int tense) {
  const Subject* found = FindSubject(subject);
  if (found == nullptr) return -1;
  if (!IsImperative(tense)) return PersonInRange(tense, found->person) ? found->person : -1;
  if (found->word == u"tu") return 0;
  if (found->word == u"nous") return 1;
  if (found->word == u"vous") return 2;
  return -1;
}

// Clues are read first, so each sentence's clue can be checked against the clues already accepted.
SentenceCorpus ReadSentenceCorpus(std::string_view sentencesTsv, std::string_view cluesTsv) {
  SentenceCorpus corpus;
  for (Record& record : ReadRecords(cluesTsv, corpus.faults, "clues")) {
    const std::string where = "clues line " + std::to_string(record.line) + ": ";
    // The name may be empty; the id and the explanation may not.
    if (record.fields.size() != 3 || record.fields[0].empty() || record.fields[2].empty()) {
      corpus.faults.push_back(where + "ID, NAME and EXPLANATION expected");
      continue;
    }
    // A repeated clue id is reported, and the first clue with that id is kept.
    const bool repeated =
        std::any_of(corpus.clues.begin(), corpus.clues.end(),
                    [&](const SentenceClue& clue) { return clue.id == record.fields[0]; });
    if (repeated) {
      corpus.faults.push_back(where + "clue " + ToUtf8(record.fields[0]) + " given twice");
      continue;
    }
    corpus.clues.push_back({record.fields[0], record.fields[1], record.fields[2]});
  }
  for (Record& record : ReadRecords(sentencesTsv, corpus.faults, "sentences")) {
    const std::string where = "sentences line " + std::to_string(record.line) + ": ";
    if (record.fields.size() != 6) {
      corpus.faults.push_back(where + "ID, CLUE, PERSON, TENSES, VERB and SENTENCE expected");
      continue;
    }
    Sentence sentence;
    sentence.clue = record.fields[1];
    sentence.subject = record.fields[2];
    sentence.verbName = record.fields[4];
    sentence.text = record.fields[5];
    // Checks run in order, and only the first failure on a line is reported. infinitive and
    // pronominal are taken from the lookup before any check runs.
    std::string fault;
    const VerbLookUp verb = LookUpVerb(sentence.verbName);
    sentence.infinitive = verb.entry.infinitive;
    sentence.pronominal = verb.entry.pronominal;
    if (!ReadNumber(record.fields[0], sentence.id))
      fault = "the id is not a whole number";
    else if (!ReadTenses(record.fields[3], sentence.tenses))
      fault = "TENSES is not a list of codes";
    else if (verb.result != LookUpResult::Found || verb.entry.withEn ||
             EntryName(verb.entry) != sentence.verbName)
      fault = "the verb " + ToUtf8(sentence.verbName) + " is not a verb of the lexicon as written";
    else if (std::none_of(corpus.clues.begin(), corpus.clues.end(),
                          [&](const SentenceClue& clue) { return clue.id == sentence.clue; }))
      fault = "unknown clue " + ToUtf8(sentence.clue);
    else if (std::any_of(corpus.sentences.begin(), corpus.sentences.end(),
                         [&](const Sentence& other) { return other.id == sentence.id; }))
      fault = "id " + std::to_string(sentence.id) + " given twice";
    else
      fault = SentenceFault(sentence);
    if (!fault.empty()) {
      corpus.faults.push_back(where + fault);
      continue;
    }
    corpus.sentences.push_back(std::move(sentence));
  }
  return corpus;
}

const SentenceCorpus& Sentences() {
  // Built on the first call and never changed after, so the pointers FindSentence and
  // FindSentenceClue return keep pointing at the same entries. Faults are collected in the corpus
  // rather than thrown.
  static const SentenceCorpus corpus = ReadSentenceCorpus(kSentencesTsv, kSentenceCluesTsv);
  return corpus;
}

// Accepted ids are above 0, so id 0 finds nothing and stands for a question without a sentence.
const Sentence* FindSentence(int id) {
  const std::vector<Sentence>& sentences = Sentences().sentences;
  const auto found = std::find_if(sentences.begin(), sentences.end(),
                                  [id](const Sentence& sentence) { return sentence.id == id; });
  return found == sentences.end() ? nullptr : &*found;
}

const SentenceClue* FindSentenceClue(std::u16string_view id) {
  const std::vector<SentenceClue>& clues = Sentences().clues;
  const auto found = std::find_if(clues.begin(), clues.end(),
                                  [id](const SentenceClue& clue) { return clue.id == id; });
  return found == clues.end() ? nullptr : &*found;
}

std::vector<std::u16string> SentenceTenseForms(const Sentence& sentence, int tense) {
  return TenseForms(sentence, tense, SubjectAgreements(sentence));
}

// Tenses are taken in their listed order, so the first form comes from the first tense. Duplicate
// forms across tenses are merged.
std::vector<std::u16string> SentenceForms(const Sentence& sentence) {
  Forms forms;
  for (const int tense : sentence.tenses)
    for (std::u16string& form : SentenceTenseForms(sentence, tense))
      AddOnce(forms, std::move(form));
  return forms;
}

// With no blank the text comes back unchanged. For "je ___ (aimer) le chocolat" and "aime": before
// is "je ", the bracket is skipped, "je" is elided before the vowel into "j'", and the result is
// "j'aime le chocolat".
std::u16string CompletedSentence(const Sentence& sentence, std::u16string_view form) {
  const std::size_t blank = sentence.text.find(SentenceBlank);
  if (blank == std::u16string::npos) return sentence.text;
  std::u16string before = sentence.text.substr(0, blank);
  std::size_t after = blank + SentenceBlank.size();
  const std::u16string bracket = u" (" + sentence.verbName + u")";
  if (sentence.text.compare(after, bracket.size(), bracket) == 0) after += bracket.size();
  std::u16string filled(form);
  // "je", "que", "ne" and the object pronouns drop their e (la its a) before a vowel or a mute h.
  constexpr std::u16string_view elided[] = {u"je", u"que", u"ne", u"me",
                                            u"te", u"se",  u"le", u"la"};
  // An empty form counts as a blank, which matches no elision rule.
  const char16_t first = filled.empty() ? u' ' : SmallLetter(filled.front());
  const bool vowel =
      std::u16string_view(u"aeiouyàâéèêëîïôûœ").find(first) != std::u16string_view::npos ||
      (first == u'h' && !HasAspirateH(sentence.infinitive));
  if (vowel && before.ends_with(u' ')) {
    // Searches back from the letter before the trailing blank for the previous blank or
    // apostrophe, to isolate the last word.
    const std::size_t start = before.find_last_of(u" '", before.size() - 2);
    const std::size_t wordStart = start == std::u16string::npos ? 0 : start + 1;
    const std::u16string word = before.substr(wordStart, before.size() - 1 - wordStart);
    std::u16string small;
    for (const char16_t letter : word) small += SmallLetter(letter);
    if (std::find(std::begin(elided), std::end(elided), small) != std::end(elided)) {
      // Drops the word's last letter and the trailing blank, and puts an apostrophe in their
      // place.
      before.resize(before.size() - 2);
      before += u'\'';
    }
  }
  // A blank at the very start puts the form first, so its first letter is made a capital.
  if (before.empty() && !filled.empty()) {
    // A to Z and the small letters of Latin-1 sit 32 places after their capitals (÷ aside).
    const char16_t letter = filled.front();
    if ((letter >= u'a' && letter <= u'z') || (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7))
      filled.front() = static_cast<char16_t>(letter - 0x20);
  }
  return before + filled + sentence.text.substr(after);
}

// Takes every sentence that lists any of `tenses`, or every sentence when none does. The loop is a
// partial shuffle in which each place draws among the sentences not yet placed, so no sentence
// comes twice. The round asks the smaller of count and the number of sentences chosen.
RoundPlan SentenceRound(const std::vector<int>& tenses, int count, RandomSource& random) {
  std::vector<const Sentence*> chosen;
  for (const Sentence& sentence : Sentences().sentences)
    if (std::find_first_of(sentence.tenses.begin(), sentence.tenses.end(), tenses.begin(),
                           tenses.end()) != sentence.tenses.end())
      chosen.push_back(&sentence);
  if (chosen.empty())
    for (const Sentence& sentence : Sentences().sentences) chosen.push_back(&sentence);
  RoundPlan plan = LearnerPlan(u"Dans des phrases", {}, {}, count);
  plan.namesTense = false;
  // Each place in turn takes one of the sentences not yet placed.
  for (int place = 0; place < count && place < static_cast<int>(chosen.size()); ++place) {
    const int left = static_cast<int>(chosen.size()) - place;
    const int draw = std::clamp(random.RandomBelow(left), 0, left - 1);
    std::swap(chosen[place], chosen[place + draw]);
    const Sentence& sentence = *chosen[place];
    // The question carries the sentence's first tense, while JudgeSentence accepts the forms of
    // all its tenses.
    const int tense = sentence.tenses.front();
    plan.questions.push_back(
        {sentence.infinitive, tense, SentencePerson(sentence.subject, tense), sentence.id});
  }
  // Set to the questions actually placed, so PlanText's count matches the ask list. With no
  // sentences at all the list stays empty and the plan is not playable.
  plan.questionCount = static_cast<int>(plan.questions.size());
  // Set because different sentences may share a verb.
  plan.verbsMayRepeat = true;
  return plan;
}

// A sentence question shows the forms of all its tenses; `asking` applies only to questions
// without a sentence.
AnswerForms AskedForms(const Question& question, PronominalAsking asking) {
  const Sentence* sentence = FindSentence(question.sentence);
  if (sentence == nullptr)
    return QuestionForms(question.verb, question.tense, question.person, true, asking);
  AnswerForms forms;
  forms.shown = SentenceForms(*sentence);
  return forms;
}

Judgement JudgeAsked(const Question& question, std::u16string_view typed, PronominalAsking asking) {
  const Sentence* sentence = FindSentence(question.sentence);
  if (sentence == nullptr)
    return JudgeQuestion(question.verb, question.tense, question.person, typed, true, asking);
  return JudgeSentence(*sentence, typed).judgement;
}

// `alone` may be null, which gives an empty Diagnosis for a question without a sentence.
Diagnosis DiagnoseAsked(const Question& question, std::u16string_view typed,
                        PronominalAsking asking,
                        Diagnosis (*alone)(std::u16string_view infinitive, int tense, int person,
                                           std::u16string_view typed, PronominalAsking asking)) {
  const Sentence* sentence = FindSentence(question.sentence);
  if (sentence != nullptr) return JudgeSentence(*sentence, typed).diagnosis;
  return alone != nullptr ? alone(question.verb, question.tense, question.person, typed, asking)
                          : Diagnosis{};
}

std::u16string AskedText(const Question& question, std::u16string_view written) {
  const Sentence* sentence = FindSentence(question.sentence);
  return sentence == nullptr ? std::u16string(written) : sentence->text;
}

Reflexive AskedReflexive(const Question& question) {
  const Sentence* sentence = FindSentence(question.sentence);
  return sentence != nullptr && sentence->pronominal ? Reflexive::Always
                                                     : Reflexive::OnlyPronominalVerbs;
}

// Empty for a question without a sentence. Otherwise it is the sentence filled with its first
// accepted form, or its raw text when it has no forms.
std::u16string CompletedText(const Question& question) {
  const Sentence* sentence = FindSentence(question.sentence);
  if (sentence == nullptr) return {};
  const std::vector<std::u16string> forms = SentenceForms(*sentence);
  return forms.empty() ? sentence->text : CompletedSentence(*sentence, forms.front());
}

// A diagnosis is tried only for a wrong answer when right forms exist. The checks run in a fixed
// order, and the first match is kept: another tense, then agreement after « être », then the
// engine's diagnosis or the pronoun checks.
SentenceJudgement JudgeSentence(const Sentence& sentence, std::u16string_view typed) {
  SentenceJudgement result;
  AnswerForms forms;
  forms.shown = SentenceForms(sentence);
  result.judgement = Judge(forms, typed);
  if (result.judgement.verdict != Verdict::Wrong || forms.shown.empty()) return result;
  const std::u16string comparable = ComparableAnswer(typed);
  Diagnosis& diagnosis = result.diagnosis;

  // Another tense of the same verb for the same subject: the clue says why it is not this one.
  for (const int tense : TableTenses) {
    // Only tenses the sentence does not ask are tried. The clue's explanation is shown, or the
    // asked tense's name when the clue is missing.
    if (IsParticiple(tense) ||
        std::find(sentence.tenses.begin(), sentence.tenses.end(), tense) != sentence.tenses.end())
      continue;
    if (!Contains(SentenceTenseForms(sentence, tense), comparable)) continue;
    const SentenceClue* clue = FindSentenceClue(sentence.clue);
    diagnosis.Kind = DiagnosisKind::SentenceTense;
    diagnosis.Text =
        (clue != nullptr ? clue->explanation : std::u16string(TenseName(sentence.tenses.front()))) +
        u" : « " + forms.shown.front() + u" »";
    diagnosis.Forms = forms.shown;
    diagnosis.Tense = tense;
    diagnosis.Persons = {SentencePerson(sentence.subject, tense)};
    return result;
  }

  // The participle agreed with another subject after « être ».
  const std::vector<GenderAndNumber> any = {
      {false, false}, {true, false}, {false, true}, {true, true}};
  for (const int tense : sentence.tenses) {
    if (!IsBuiltOnAuxiliary(tense) || !Contains(TenseForms(sentence, tense, any), comparable))
      continue;
    diagnosis.Kind = DiagnosisKind::EtreAgreement;
    diagnosis.Text = u"avec « être », le participe passé s'accorde avec le sujet « " +
                     sentence.subject + u" » : « " + forms.shown.front() + u" »";
    diagnosis.Forms = forms.shown;
    return result;
  }

  const int tense = sentence.tenses.front();
  const int person = SentencePerson(sentence.subject, tense);
  // Plain verbs and verbs that exist only as pronominal go straight to the engine's Diagnose, with
  // the first tense and its person.
  if (!sentence.pronominal || IsPronominalOnly(sentence.infinitive)) {
    result.diagnosis = Diagnose(sentence.infinitive, tense, person, typed);
    return result;
  }
  // A verb with a pronominal use, asked as pronominal: the form typed without its pronoun, or a
  // slip in the form after the right pronoun.
  const Forms plain = AcceptedForms(Conjugate(sentence.infinitive, tense, person, true));
  // Only in a simple tense: the typed text is a form of the verb without its pronoun.
  if (!IsBuiltOnAuxiliary(tense) && Contains(plain, comparable)) {
    diagnosis.Kind = DiagnosisKind::ReflexivePronoun;
    diagnosis.Text = u"« " + sentence.verbName + u" » se conjugue avec son pronom : « " +
                     forms.shown.front() + u" »";
    diagnosis.Forms = forms.shown;
    return result;
  }
  // Compound and imperative forms get no further check, and the diagnosis stays empty.
  if (IsBuiltOnAuxiliary(tense) || IsImperative(tense)) return result;
  const std::u16string& right = forms.shown.front();
  const std::size_t cut = right.find_first_of(u" '");
  // The right form's pronoun runs up to its first blank or apostrophe. When the answer starts with
  // it, the rest is diagnosed alone: for right "me lève" and typed "me lèves", cut is 2, "me "
  // matches, and Diagnose gets "lèves".
  if (cut != std::u16string::npos && comparable.starts_with(right.substr(0, cut + 1)))
    result.diagnosis = Diagnose(sentence.infinitive, tense, person, comparable.substr(cut + 1));
  return result;
}

}  // namespace verbatelle
