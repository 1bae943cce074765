// verbatelle-conjugate: the engine on the command line.
//
//   verbatelle-conjugate VERB [--second-sense] [--any] [--pronominal]
//                                                         a readable table of every tense
//   verbatelle-conjugate --answer VERB TENSE PERSON [--second-sense]
//   verbatelle-conjugate --identify FORM                 the verbs, tenses and persons of a form
//   verbatelle-conjugate --batch                         VERB<TAB>TENSE<TAB>PERSON<TAB>SENSE lines
//   verbatelle-conjugate --judge VERB TENSE PERSON TYPED [--second-sense] [--any]
//                                                        juste/faux, the forms, what went wrong
//   verbatelle-conjugate --sentences [TENSE]             the sentences of « Dans des phrases »
//   verbatelle-conjugate --judge-sentence ID TYPED       juste/faux, the forms, what went wrong
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "conjugator/conjugation_table.h"
#include "conjugator/entry.h"
#include "conjugator/identify.h"
#include "conjugator/lexicon.h"
#include "conjugator/suggest.h"
#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/diagnose.h"
#include "quiz/judge.h"
#include "quiz/sentences.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>
#endif

namespace {

using namespace verbatelle;

// The help text, printed on standard output by --help and -h with status 0, and after every
// UsageError message on standard error. The codes and exit statuses it states are what scripts
// rely on, so a change to a command's arguments or statuses must be mirrored here.
constexpr std::string_view kUsage =
    "Usage:\n"
    "  verbatelle-conjugate VERB [--second-sense] [--any] [--pronominal]\n"
    "      Prints the conjugation of VERB in every tense, with pronouns, the infinitif passé and\n"
    "      the participles (reçu, reçue, reçus, reçues; ayant reçu). VERB may be written as a\n"
    "      dictionary writes it, with its pronoun (\"se lever\", \"s'asseoir\", \"s'en aller\"); "
    "a\n"
    "      verb that exists only as a pronominal verb is written so anyway (je me souviens), and\n"
    "      any verb that has a pronominal use so with --pronominal (je me lave, je me suis lavé).\n"
    "      A VERB that differs from one verb of the lexicon only by accents or capitals (etre)\n"
    "      is that verb, said on standard error. Any other word that is not a French verb of the\n"
    "      lexicon gets the nearest verbs instead, a conjugated form a pointer to --identify\n"
    "      (exit status 1); --any conjugates it by the rules all the same.\n"
    "  verbatelle-conjugate --answer VERB TENSE PERSON [--second-sense]\n"
    "      Prints the engine's raw answer string for one request, then a newline.\n"
    "  verbatelle-conjugate --identify FORM\n"
    "      Lists every verb, tense and person whose forms include FORM, over the simple tenses,\n"
    "      the participles (agreed too: née, faites) and the infinitive; then the matches that\n"
    "      differ only by accents. Pronouns before the form are set aside (\"nous sommes\").\n"
    "      Exit status 1 when nothing matches.\n"
    "  verbatelle-conjugate --batch\n"
    "      Reads requests from standard input, one a line: VERB<TAB>TENSE<TAB>PERSON<TAB>SENSE\n"
    "      (SENSE is 1 for the usual sense, 0 for the second sense), and writes one raw answer\n"
    "      string a line, in the same order. A malformed line gets a message on standard error\n"
    "      naming its line number and an empty output line, so output stays aligned with input.\n"
    "  verbatelle-conjugate --judge VERB TENSE PERSON TYPED [--second-sense] [--any]\n"
    "      Judges TYPED as the learner's rounds do: right when, blanks around it and capitals\n"
    "      aside, it is one of the accepted forms (in a compound tense the participle agreed\n"
    "      after \"être\" as the subject allows, but not where the \"se\" of a pronominal verb\n"
    "      is an indirect object: \"se sont plu\"; a pronominal verb, one that exists only so or\n"
    "      VERB written with its pronoun, \"se taire\", with its reflexive pronoun in every\n"
    "      tense: \"te souviens\", \"s'était tu\"). Prints \"juste\" or \"faux\",\n"
    "      then every accepted form on one line with \" ou \" between them (an empty line when\n"
    "      there is no form), then, for a wrong answer, a line in French saying what went wrong\n"
    "      when that can be told. Exit status 0 right, 1 wrong. VERB is read as for the table: a\n"
    "      word that is not a verb of the lexicon is refused (exit status 1, nothing printed)\n"
    "      unless --any is given.\n"
    "  verbatelle-conjugate --sentences [TENSE]\n"
    "      Prints the sentences of « Dans des phrases » (those that accept TENSE, when given), "
    "one\n"
    "      a line: ID<TAB>SENTENCE (the blank written ___, the infinitive in brackets after\n"
    "      it)<TAB>VERB<TAB>PERSON (the subject: je, tu, il, elle, on, nous, vous, ils, "
    "elles)<TAB>\n"
    "      TENSE CODES (comma-separated, the usual one first)<TAB>ACCEPTED ANSWERS (\" ou \"\n"
    "      between them).\n"
    "  verbatelle-conjugate --judge-sentence ID TYPED\n"
    "      Judges TYPED in the blank of sentence ID as the round « Dans des phrases » does, and\n"
    "      prints as --judge does; a tense the sentence does not allow is told by its clue.\n"
    "      Exit status 0 right, 1 wrong or no such sentence.\n"
    "  verbatelle-conjugate --help\n"
    "\n"
    "--second-sense conjugates the second sense of the few verbs that have one:\n"
    "  fleurir     in the sense of \"prospérer\": the stem flor- (florissait, florissant)\n"
    "  ressortir   in the sense of \"relever de\": like finir (ressortissait, ressortissant),\n"
    "              with avoir in the compound tenses (a ressorti)\n"
    "  -saillir    saillir in the sense of \"jaillir\", \"s'accoupler\", and the verbs in\n"
    "              -saillir: like finir (saillit, saillissait, saillissant)\n"
    "Other verbs have no second sense: their table is the usual one, with a note on standard\n"
    "error.\n"
    "\n"
    "The raw answer string lists the accepted forms separated by \"/\"; \"?\" marks a variant,\n"
    "\"!\" a rare or archaic form; compound tenses put a blank between auxiliary and participle\n"
    "and \"|\" between the versions with \"être\" and with \"avoir\". An empty answer means no "
    "form.\n"
    "\n"
    "Tense codes: 0 présent, 1 passé composé, 2 imparfait, 3 plus-que-parfait, 4 passé simple,\n"
    "5 passé antérieur, 6 futur simple, 7 futur antérieur, 8 subjonctif présent, 9 passé du\n"
    "subjonctif, 10 imparfait du subjonctif, 11 plus-que-parfait du subjonctif, 12 conditionnel\n"
    "présent, 13 conditionnel passé, 14 impératif présent, 15 impératif passé, 18 participe\n"
    "présent, 19 participe passé.\n"
    "Person codes: 0 je, 1 tu, 2 il, 3 nous, 4 vous, 5 ils; in the impératif 0 tu, 1 nous, 2 "
    "vous.\n"
    "\n"
    "Exit status: 0 on success; 1 when some batch lines were malformed, the judged answer is\n"
    "wrong, the verb is unknown or has no pronominal use asked for, or the form matches\n"
    "nothing; 2 for bad arguments.\n";

// The verb, then each tense: its name and one indented line a person.
void PrintTable(const VerbEntry& entry, bool sense) {
  // The header carries " (second sens)" only when sense is false; main passes sense ||
  // !hasSecondSense, so a verb without a second sense never gets that suffix, even under
  // --second-sense.
  std::cout << ToUtf8(EntryName(entry)) << (sense ? "" : " (second sens)") << '\n';
  // Each tense from EntryTable is printed after a blank line, and a tense whose hasForms is false
  // gets the placeholder line instead of rows, so each tense of the table shows up whether or not
  // it has forms.
  for (const TenseRows& tense : EntryTable(entry, sense)) {
    std::cout << '\n' << ToUtf8(tense.name) << '\n';
    if (!tense.hasForms) {
      std::cout << "  (aucune forme)\n";
      continue;
    }
    for (const TableRow& row : tense.rows) std::cout << "  " << ToUtf8(row.line) << '\n';
  }
}

// Every argument error goes through here: the message prefixed with the program name, a blank
// line, then the full usage, all on standard error. Status 2 keeps bad arguments apart from status
// 1 (wrong answer, unknown verb, malformed batch lines).
int UsageError(std::string_view message) {
  std::cerr << "verbatelle-conjugate: " << message << "\n\n" << kUsage;
  return 2;
}

// A word that is not a verb of the lexicon: say so in French, point a conjugated form to
// --identify and offer the nearest verbs (with the pronoun it was asked with).
int UnknownVerb(const std::u16string& typed) {
  // The message, the --identify hint and the --any hint all quote the normalised word rather than
  // the raw argument, so what is printed is what the lookups below were given.
  const std::u16string word = NormaliseVerbInput(typed);
  std::cerr << "« " << ToUtf8(word) << " » n'est pas un verbe connu.\n";
  const std::vector<FormMatch> matches = IdentifyForm(word);
  // Only an exact match to a tense other than the infinitive counts as a conjugated form; an
  // infinitive match or a match that is not exact leaves out the hint to --identify.
  if (std::any_of(matches.begin(), matches.end(), [](const FormMatch& match) {
        return match.exact && match.tense != Tense::Infinitive;
      }))
    std::cerr << "C'est une forme conjuguée : verbatelle-conjugate --identify " << ToUtf8(word)
              << "\n";
  // SuggestionCount is what is asked for; the label is singular or plural by the number actually
  // returned, and an empty list gets a line of its own.
  const auto suggestions = SuggestEntries(word, SuggestionCount);
  if (suggestions.empty()) {
    std::cerr << "Aucun verbe proche.\n";
  } else {
    std::cerr << (suggestions.size() == 1 ? "Verbe proche : " : "Verbes proches : ");
    for (std::size_t i = 0; i < suggestions.size(); ++i)
      std::cerr << (i == 0 ? "" : ", ") << ToUtf8(suggestions[i]);
    std::cerr << "\n";
  }
  // The --any hint is printed whether or not there were suggestions, and the status 1 returned
  // here is what ReadVerb passes up as the exit status.
  std::cerr << "Pour le conjuguer quand même selon les règles : verbatelle-conjugate --any \""
            << ToUtf8(word) << "\"\n";
  return 1;
}

// A verb asked with a pronoun it never takes, or without the "en" it needs.
int NotPronominal(const VerbEntry& entry) {
  // TakesReflexivePronoun with true is asked first: a yes means the verb is pronominal only
  // together with "en", so the message spells the name EntryName gives with both flags true; a no
  // means the verb has no pronominal use at all.
  const std::string verb = ToUtf8(entry.infinitive);
  if (TakesReflexivePronoun(entry.infinitive, true))
    std::cerr << "« " << verb << " » ne s'emploie à la forme pronominale qu'avec « en » : "
              << "verbatelle-conjugate \"" << ToUtf8(EntryName({entry.infinitive, true, true}))
              << "\"\n";
  else
    std::cerr << "« " << verb << " » n'a pas d'emploi pronominal.\n";
  // Both branches give status 1, not 2: a verb that cannot be pronominal is treated like an
  // unknown verb rather than as bad arguments.
  return 1;
}

// The verb asked for, as the table and --judge read it: capitals, blanks and forgotten accents
// forgiven (said on standard error), the pronoun of a pronominal verb read. Returns the exit
// status when there is no verb to go on with.
std::optional<int> ReadVerb(const std::u16string& typed, bool anyVerb, bool pronominal,
                            VerbEntry& entry) {
  // entry is written before any check, so the caller's entry holds the lookup's result even when a
  // status is returned; an empty infinitive is read as nothing typed and is the only case reported
  // as a usage error.
  const VerbLookUp found = LookUpVerb(typed);
  entry = found.entry;
  if (entry.infinitive.empty()) return UsageError("no verb given");
  // Found goes on silently; FoundByAccents goes on but says on standard error which verb the word
  // was read as (etre as être); NotPronominal and OnlyWithEn stop with status 1; Unknown stops
  // with suggestions unless --any asks for the rules anyway.
  switch (found.result) {
    case LookUpResult::Found: break;
    case LookUpResult::FoundByAccents:
      std::cerr << "« " << ToUtf8(NormaliseVerbInput(typed)) << " » : verbe « "
                << ToUtf8(EntryName(entry)) << " ».\n";
      break;
    case LookUpResult::NotPronominal:
    case LookUpResult::OnlyWithEn: return NotPronominal(entry);
    case LookUpResult::Unknown:
      if (!anyVerb) return UnknownVerb(typed);
      break;
  }
  // --pronominal on a verb not already read as pronominal makes the entry pronominal, and a known
  // verb with no such use is then refused; an unknown verb kept by --any skips that check and is
  // conjugated pronominal by the rules.
  if (pronominal && !entry.pronominal) {
    entry.pronominal = true;
    if (found.result != LookUpResult::Unknown && !TakesReflexivePronoun(entry.infinitive, false))
      return NotPronominal(entry);
  }
  // nullopt means entry is ready to conjugate or judge; any value is the exit status the caller
  // returns at once.
  return std::nullopt;
}

// --judge VERB TENSE PERSON TYPED: the verdict, the accepted forms, the diagnosis.
int JudgeCommand(const std::vector<std::string_view>& args, bool sense, bool anyVerb) {
  // Arguments are checked in order, each failure a usage error with status 2: count, verb
  // encoding, a tense code with forms, a person in range for that tense, typed encoding. Only then
  // is the verb looked up, so an unknown verb gives 1 rather than 2.
  if (args.size() != 4) return UsageError("--judge takes VERB TENSE PERSON TYPED");
  std::u16string asked, typed;
  int tense = 0, person = 0;
  if (!FromUtf8(args[0], asked)) return UsageError("the verb is not valid UTF-8");
  if (!ParseInt(args[1], tense) || !HasForms(tense))
    return UsageError("TENSE must be a tense code that has forms");
  if (!ParseInt(args[2], person) || !PersonInRange(tense, person))
    return UsageError("PERSON must be a person code of that tense");
  if (!FromUtf8(args[3], typed)) return UsageError("the typed answer is not valid UTF-8");
  VerbEntry entry;
  // pronominal is false here: --judge takes a pronominal reading only from the verb typed with its
  // pronoun, never from --pronominal, which main refuses with --judge.
  if (const std::optional<int> status = ReadVerb(asked, anyVerb, false, entry)) return *status;
  // A verb asked with its pronoun is judged as that pronominal verb: "se taire".
  const std::u16string verb = entry.pronominal ? EntryName(entry) : entry.infinitive;

  // Judged as the learner's rounds judge: the participle agreed after "être", a pronominal verb's
  // form with its reflexive pronoun, capitals and the blanks around forgiven.
  constexpr PronominalAsking asking = PronominalAsking::PronounRequired;
  // The same PronounRequired rule goes to Diagnose below, so a wrong answer is explained under the
  // rule that judged it.
  const Judgement judgement = JudgeQuestion(verb, tense, person, typed, sense, asking);
  const bool right = judgement.verdict == Verdict::Right;
  // The forms line is printed even when empty, so the verdict and the accepted forms are always
  // the first two lines.
  std::cout << (right ? "juste" : "faux") << '\n'
            << ToUtf8(CorrectionForms(judgement.accepted)) << '\n';
  if (right) return 0;
  // The diagnosis is worked out only for a wrong answer, and its line is printed only when it has
  // text.
  const Diagnosis diagnosis = Diagnose(verb, tense, person, typed, sense, asking);
  if (!diagnosis.Text.empty()) std::cout << ToUtf8(diagnosis.Text) << '\n';
  return 1;
}

// --sentences [TENSE]: the corpus, one sentence a line.
int SentencesCommand(const std::vector<std::string_view>& args) {
  if (args.size() > 1) return UsageError("--sentences takes at most one TENSE");
  // -1 means no filter. A given TENSE must parse, have forms and not be a participle, so the
  // participle codes are refused along with codes that have no forms.
  int tense = -1;
  if (args.size() == 1 && (!ParseInt(args[0], tense) || !HasForms(tense) || IsParticiple(tense)))
    return UsageError("TENSE must be a tense code from 0 to 15");
  for (const Sentence& sentence : Sentences().sentences) {
    const std::vector<int>& tenses = sentence.tenses;
    // With a filter, a sentence is kept when the tense is anywhere in its list, not only as its
    // first, usual one.
    if (tense >= 0 && std::find(tenses.begin(), tenses.end(), tense) == tenses.end()) continue;
    // The codes are joined with commas in the sentence's own order: tenses {0, 2} print as "0,2".
    std::string codes;
    for (const int code : tenses) {
      if (!codes.empty()) codes += ',';
      codes += std::to_string(code);
    }
    std::cout << sentence.id << '\t' << ToUtf8(sentence.text) << '\t' << ToUtf8(sentence.verbName)
              << '\t' << ToUtf8(sentence.subject) << '\t' << codes << '\t'
              << ToUtf8(CorrectionForms(SentenceForms(sentence))) << '\n';
  }
  return 0;
}

// --judge-sentence ID TYPED: the verdict, the accepted forms, the diagnosis.
int JudgeSentenceCommand(const std::vector<std::string_view>& args) {
  // ID only has to parse as an int; a number that names no sentence is not a usage error but
  // status 1 with a French message on standard error.
  if (args.size() != 2) return UsageError("--judge-sentence takes ID TYPED");
  int id = 0;
  std::u16string typed;
  if (!ParseInt(args[0], id)) return UsageError("ID must be a whole number");
  if (!FromUtf8(args[1], typed)) return UsageError("the typed answer is not valid UTF-8");
  const Sentence* sentence = FindSentence(id);
  if (sentence == nullptr) {
    std::cerr << "Aucune phrase n'a le numéro " << id << ".\n";
    return 1;
  }
  // JudgeSentence returns the judgement and its diagnosis together, and the printing mirrors
  // --judge: verdict, accepted forms, then a diagnosis line only for a wrong answer that has one.
  const SentenceJudgement judged = JudgeSentence(*sentence, typed);
  const bool right = judged.judgement.verdict == Verdict::Right;
  std::cout << (right ? "juste" : "faux") << '\n'
            << ToUtf8(CorrectionForms(judged.judgement.accepted)) << '\n';
  if (right) return 0;
  if (!judged.diagnosis.Text.empty()) std::cout << ToUtf8(judged.diagnosis.Text) << '\n';
  return 1;
}

#ifdef _WIN32
// Windows hands main() its arguments in the ANSI code page and turns "\n" into "\r\n" on the
// standard streams. Here the arguments come from the UTF-16 command line as UTF-8, the streams
// pass bytes unchanged, and the console shows and reads UTF-8 until the program ends.
class Utf8Console {
 public:
  // The console's input and output code pages are saved before being switched to UTF-8, and the
  // three standard streams go binary so "\n" is written as is; the destructor restores the saved
  // pages.
  Utf8Console() : input_(GetConsoleCP()), output_(GetConsoleOutputCP()) {
    SetConsoleCP(CP_UTF8);
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
  }
  // Both std::cout and C stdout are flushed before the pages are restored, so pending UTF-8 output
  // is not shown under the former code page.
  ~Utf8Console() {
    std::cout.flush();
    std::fflush(stdout);
    SetConsoleCP(input_);
    SetConsoleOutputCP(output_);
  }
  // Copying is deleted so that only one object restores the saved code pages.
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT input_;
  UINT output_;
};

// The arguments are read again from the wide command line rather than from argv; index 0, the
// program, is skipped to match argv + 1 on other platforms.
std::vector<std::string> Utf8Arguments() {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; wide != nullptr && i < count; ++i) {
    // The first call only measures: with -1 as length the size counts the terminating NUL, so the
    // string is made one byte shorter and the second call writes the characters plus that NUL into
    // it. An argument that converts to nothing stays an empty string and keeps its place.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string argument(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
      WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
    arguments.push_back(std::move(argument));
  }
  // LocalFree releases the array CommandLineToArgvW allocated.
  LocalFree(wide);
  return arguments;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The console object lives for all of main, so the code pages are restored on every return;
  // utf8_arguments owns the strings that the views in args point into.
  const Utf8Console console;
  const std::vector<std::string> utf8_arguments = Utf8Arguments();
  std::vector<std::string_view> args(utf8_arguments.begin(), utf8_arguments.end());
  (void)argc;
  (void)argv;
#else
  // Elsewhere the arguments are viewed straight from argv, as the bytes given.
  std::vector<std::string_view> args(argv + 1, argv + argc);
#endif
  bool sense = true;
  bool anyVerb = false;
  bool pronominal = false;
  std::vector<std::string_view> rest;
  // The three flags are taken out wherever they stand, so "--second-sense --judge ..." and
  // "--judge ... --second-sense" mean the same; everything else keeps its order in rest.
  for (std::string_view a : args) {
    if (a == "--second-sense")
      sense = false;
    else if (a == "--any")
      anyVerb = true;
    else if (a == "--pronominal")
      pronominal = true;
    else
      rest.push_back(a);
  }
  // When only flags were given, nothing is left and the error is that no verb was given.
  if (rest.empty()) return UsageError("no verb given");
  if (rest[0] == "--help" || rest[0] == "-h") {
    std::cout << kUsage;
    return 0;
  }
  // Flags are checked against the command before dispatch: --pronominal goes only with a table,
  // --any only with a table or --judge; a false sense is refused inside each command's own checks.
  if (pronominal && rest[0].substr(0, 2) == "--")
    return UsageError("--pronominal goes with a verb's table only");
  if (anyVerb && rest[0].substr(0, 2) == "--" && rest[0] != "--judge")
    return UsageError("--any goes with a verb's table and --judge only");
  if (rest[0] == "--batch") {
    if (rest.size() != 1 || !sense) return UsageError("--batch takes no other argument");
    // Unsyncing the C++ streams from C stdio speeds up std::cin, which ProcessBatch reads through
    // its stream buffer; answers go to stdout by fwrite.
    std::ios::sync_with_stdio(false);
    return ProcessBatch(std::cin, stdout, std::cerr);
  }
  if (rest[0] == "--identify") {
    if (rest.size() != 2 || !sense) return UsageError("--identify takes one FORM");
    std::u16string form;
    if (!FromUtf8(rest[1], form)) return UsageError("the form is not valid UTF-8");
    // A form that normalises to nothing is a usage error before any lookup; IdentifyForm itself is
    // given the form as typed.
    if (NormaliseVerbInput(form).empty()) return UsageError("no form given");
    const auto matches = IdentifyForm(form);
    if (matches.empty()) {
      std::cerr << "« " << ToUtf8(NormaliseVerbInput(form))
                << " » n'est la forme d'aucun verbe connu.\n";
      return 1;
    }
    std::cout << ToUtf8(DescribeMatches(matches));
    return 0;
  }
  // --answer checks only that TENSE and PERSON are whole numbers, not that they are codes with
  // forms, and prints whatever Conjugate returns, even an empty answer, with status 0.
  if (rest[0] == "--answer") {
    if (rest.size() != 4) return UsageError("--answer takes VERB TENSE PERSON");
    std::u16string verb;
    int tense = 0, person = 0;
    if (!FromUtf8(rest[1], verb)) return UsageError("the verb is not valid UTF-8");
    if (!ParseInt(rest[2], tense)) return UsageError("TENSE must be a whole number");
    if (!ParseInt(rest[3], person)) return UsageError("PERSON must be a whole number");
    std::cout << ToUtf8(Conjugate(verb, tense, person, sense)) << '\n';
    return 0;
  }
  if (rest[0] == "--sentences" || rest[0] == "--judge-sentence") {
    // The sentence commands take no --second-sense; --any and --pronominal were already refused
    // above.
    if (!sense) return UsageError("--second-sense goes with a verb's table, --answer and --judge");
    const std::vector<std::string_view> operands(rest.begin() + 1, rest.end());
    return rest[0] == "--sentences" ? SentencesCommand(operands) : JudgeSentenceCommand(operands);
  }
  if (rest[0] == "--judge") return JudgeCommand({rest.begin() + 1, rest.end()}, sense, anyVerb);
  // "se taire" typed without quotes arrives as two arguments; they are joined with one blank so
  // the lookup sees the same text as the quoted form, while "s'asseoir" is one argument already.
  std::string joined;  // a pronominal verb typed without quotes: se taire, s'en aller
  if (rest.size() == 2 && (rest[0] == "se" || rest[0] == "s'en" || rest[0] == "s’en") &&
      rest[1].substr(0, 2) != "--") {
    joined = std::string(rest[0]) + " " + std::string(rest[1]);
    rest = {joined};
  }
  // After any joining exactly one operand must remain and it must not look like an option, so an
  // unknown "--x" command is reported as an unexpected argument.
  if (rest.size() != 1 || (rest[0].size() > 1 && rest[0].substr(0, 2) == "--"))
    return UsageError("unexpected argument");
  std::u16string typed;
  if (!FromUtf8(rest[0], typed)) return UsageError("the verb is not valid UTF-8");
  VerbEntry entry;
  if (const std::optional<int> status = ReadVerb(typed, anyVerb, pronominal, entry)) return *status;
  // Under --second-sense a verb without a second sense gets a note and its usual table;
  // PrintTable's sense is false only when a second sense was asked and the verb has one.
  const bool hasSecondSense = HasSecondSense(entry.infinitive);
  if (!sense && !hasSecondSense)
    std::cerr << "« " << ToUtf8(entry.infinitive)
              << " » n'a pas de second sens : voici son sens usuel.\n";
  PrintTable(entry, sense || !hasSecondSense);
  return 0;
}
