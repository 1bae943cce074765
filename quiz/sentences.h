// « Dans des phrases »: a verb to conjugate inside a sentence, where the sentence tells the
// tense. The sentences and their clues are Verbatelle's own text (quiz/sentences/*.tsv),
// compiled into the program. A sentence accepts the forms of every tense it lists for its
// subject, with the auxiliary in a compound tense (the participle agreed after « être » as the
// subject asks) and the reflexive pronoun for a pronominal verb; a wrong tense is told by the
// sentence's clue: « Après « bien que », on emploie le subjonctif : « viennes » ».
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conjugator/conjugation_table.h"
#include "quiz/answer_forms.h"
#include "quiz/diagnose.h"
#include "quiz/judge.h"
#include "quiz/question.h"
#include "quiz/random.h"
#include "quiz/round_plan.h"

namespace verbatelle {

// What in a sentence asks for its tense: « bien que », « si + imparfait », « hier »…
struct SentenceClue {
  std::u16string id;           // "bien-que"
  std::u16string name;         // "bien que, quoique"
  std::u16string explanation;  // "Après « bien que » ou « quoique », on emploie le subjonctif"
};

struct Sentence {
  int id = 0;
  std::u16string clue;     // a clue's id
  std::u16string subject;  // je, tu, il, elle, on, nous, vous, ils, elles
  // The tenses French accepts in the blank, the usual one first.
  std::vector<int> tenses;
  std::u16string verbName;    // as a dictionary writes it: "lever", "se lever", "s'asseoir"
  std::u16string infinitive;  // the engine's verb: "lever", "asseoir"
  bool pronominal = false;    // answered with its reflexive pronoun: "me lève", "lève-toi"
  std::u16string text;        // with its one blank: "Tous les jours, je ___ (se lever) tôt."
};

// The blank as the sentences write it.
inline constexpr std::u16string_view SentenceBlank = u"___";

// A corpus read from its two tab-separated files, and the lines it could not read ("line 12:
// unknown clue « hier2 »").
struct SentenceCorpus {
  std::vector<SentenceClue> clues;
  std::vector<Sentence> sentences;
  std::vector<std::string> faults;
};
SentenceCorpus ReadSentenceCorpus(std::string_view sentencesTsv, std::string_view cluesTsv);

// The corpus compiled into the program, read once.
const SentenceCorpus& Sentences();
const Sentence* FindSentence(int id);
const SentenceClue* FindSentenceClue(std::u16string_view id);

// The person code of the subject for a tense: the six persons, or for the impératif its codes 0
// to 2 (tu, nous, vous); -1 when the subject has no form in that tense.
int SentencePerson(std::u16string_view subject, int tense);

// The forms one tense gives the blank, marks removed, in order, without repeats: "me suis levé",
// "me suis levée"; "lève-toi"; none where the verb has no form.
std::vector<std::u16string> SentenceTenseForms(const Sentence& sentence, int tense);
// The forms of every tense the sentence lists, the usual tense's first.
std::vector<std::u16string> SentenceForms(const Sentence& sentence);

// The sentence with its blank filled and the bracketed infinitive gone, elided where French
// elides ("je" + "aime" → "j'aime", "Ne" + "aie" → "N'aie") and capitalised at its start.
std::u16string CompletedSentence(const Sentence& sentence, std::u16string_view form);

struct SentenceJudgement {
  Judgement judgement;
  // For a wrong answer: the form of a tense the sentence does not allow (SentenceTense, told by
  // the clue), or what the quiz finds for the usual tense; None when nothing is found.
  Diagnosis diagnosis;
};
// The typed answer judged as the quiz judges (accents count, capitals and the blanks around do
// not), against every form of the listed tenses.
SentenceJudgement JudgeSentence(const Sentence& sentence, std::u16string_view typed);

// A round of « Dans des phrases »: `count` sentences drawn from those that accept one of
// `tenses` (from them all when none does), each once, asked in the tense they list first; the
// screen does not name the tense.
RoundPlan SentenceRound(const std::vector<int>& tenses, int count, RandomSource& random);

// A question asked in a sentence or alone, as a round asks it: the forms it accepts, its
// judging and what went wrong; `asking` says how a question alone wants a pronominal verb.
AnswerForms AskedForms(const Question& question,
                       PronominalAsking asking = PronominalAsking::WithPronoun);
Judgement JudgeAsked(const Question& question, std::u16string_view typed,
                     PronominalAsking asking = PronominalAsking::WithPronoun);
// The sentence's diagnosis for a question asked in a sentence; `alone` otherwise.
Diagnosis DiagnoseAsked(const Question& question, std::u16string_view typed,
                        PronominalAsking asking,
                        Diagnosis (*alone)(std::u16string_view infinitive, int tense, int person,
                                           std::u16string_view typed, PronominalAsking asking));
// The question as the screen asks it: the sentence with its blank, or the written question.
std::u16string AskedText(const Question& question, std::u16string_view written);
// How the correction's table writes the verb: as a pronominal verb when the sentence asks it so.
Reflexive AskedReflexive(const Question& question);
// The sentence completed with the first form the question accepts; empty for a question alone.
std::u16string CompletedText(const Question& question);

}  // namespace verbatelle
