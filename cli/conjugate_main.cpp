// verbatelle-conjugate: the engine on the command line.
//
//   verbatelle-conjugate VERB [--second-sense] [--any] [--pronominal]
//                                                         a readable table of every tense
//   verbatelle-conjugate --answer VERB TENSE PERSON [--second-sense]
//   verbatelle-conjugate --identify FORM                 the verbs, tenses and persons of a form
//   verbatelle-conjugate --batch                         VERB<TAB>TENSE<TAB>PERSON<TAB>SENSE lines
//   verbatelle-conjugate --judge VERB TENSE PERSON TYPED [--second-sense]
//                                                        juste/faux, the forms, what went wrong
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "cli/batch.h"
#include "conjugator/conjugation_table.h"
#include "quiz/diagnose.h"
#include "conjugator/identify.h"
#include "quiz/judge.h"
#include "conjugator/lexicon.h"
#include "conjugator/suggest.h"
#include "conjugator/text.h"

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

constexpr std::string_view kUsage =
    "Usage:\n"
    "  verbatelle-conjugate VERB [--second-sense] [--any] [--pronominal]\n"
    "      Prints the conjugation of VERB in every tense, with pronouns; a verb that exists only\n"
    "      as a pronominal verb with its reflexive pronoun (je me souviens), and any verb so with\n"
    "      --pronominal (je me lave, je me suis lavé). A VERB that is not a French verb of the\n"
    "      lexicon gets the nearest verbs instead (exit status 1); --any conjugates it by the\n"
    "      rules all the same.\n"
    "  verbatelle-conjugate --answer VERB TENSE PERSON [--second-sense]\n"
    "      Prints the engine's raw answer string for one request, then a newline.\n"
    "  verbatelle-conjugate --identify FORM\n"
    "      Lists every verb, tense and person whose forms include FORM, over the simple tenses,\n"
    "      the participles and the infinitive; then the matches that differ only by accents.\n"
    "      Exit status 1 when nothing matches.\n"
    "  verbatelle-conjugate --batch\n"
    "      Reads requests from standard input, one a line: VERB<TAB>TENSE<TAB>PERSON<TAB>SENSE\n"
    "      (SENSE is 1 for the usual sense, 0 for the second sense), and writes one raw answer\n"
    "      string a line, in the same order. A malformed line gets a message on standard error\n"
    "      naming its line number and an empty output line, so output stays aligned with input.\n"
    "  verbatelle-conjugate --judge VERB TENSE PERSON TYPED [--second-sense]\n"
    "      Judges TYPED as an answer to the request: right when, with the blanks and spaces\n"
    "      around it trimmed, it is one of the accepted forms. Prints \"juste\" or \"faux\",\n"
    "      then every accepted form on one line with \" ou \" between them (an empty line when\n"
    "      there is no form), then, for a wrong answer, a line in French saying what went wrong\n"
    "      when that can be told. Exit status 0 right, 1 wrong.\n"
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
    "and \"|\" between the versions with \"être\" and with \"avoir\". An empty answer means no form.\n"
    "\n"
    "Tense codes: 0 présent, 1 passé composé, 2 imparfait, 3 plus-que-parfait, 4 passé simple,\n"
    "5 passé antérieur, 6 futur simple, 7 futur antérieur, 8 subjonctif présent, 9 passé du\n"
    "subjonctif, 10 imparfait du subjonctif, 11 plus-que-parfait du subjonctif, 12 conditionnel\n"
    "présent, 13 conditionnel passé, 14 impératif présent, 15 impératif passé, 18 participe\n"
    "présent, 19 participe passé.\n"
    "Person codes: 0 je, 1 tu, 2 il, 3 nous, 4 vous, 5 ils; in the impératif 0 tu, 1 nous, 2 vous.\n"
    "\n"
    "Exit status: 0 on success; 1 when some batch lines were malformed, the judged answer is\n"
    "wrong, the verb is unknown or the form matches nothing; 2 for bad arguments.\n";

// The verb, then each tense: its name and one indented line a person.
void PrintTable(std::u16string_view verb, bool sense, Reflexive reflexive) {
  std::cout << ToUtf8(TableHeading(verb, reflexive)) << (sense ? "" : " (second sens)") << '\n';
  for (const TenseRows& tense : ConjugationTable(verb, sense, reflexive)) {
    std::cout << '\n' << ToUtf8(tense.name) << '\n';
    if (!tense.hasForms) {
      std::cout << "  (aucune forme)\n";
      continue;
    }
    for (const TableRow& row : tense.rows) std::cout << "  " << ToUtf8(row.line) << '\n';
  }
}

int UsageError(std::string_view message) {
  std::cerr << "verbatelle-conjugate: " << message << "\n\n" << kUsage;
  return 2;
}

// --judge VERB TENSE PERSON TYPED: the verdict, the accepted forms, the diagnosis.
int JudgeCommand(const std::vector<std::string_view>& args, bool sense) {
  if (args.size() != 4) return UsageError("--judge takes VERB TENSE PERSON TYPED");
  std::u16string verb, typed;
  int tense = 0, person = 0;
  if (!FromUtf8(args[0], verb)) return UsageError("the verb is not valid UTF-8");
  if (!ParseInt(args[1], tense) || !HasForms(tense))
    return UsageError("TENSE must be a tense code that has forms");
  if (!ParseInt(args[2], person) || !PersonInRange(tense, person))
    return UsageError("PERSON must be a person code of that tense");
  if (!FromUtf8(args[3], typed)) return UsageError("the typed answer is not valid UTF-8");

  const Judgement judgement = Judge(SlotForms(verb, tense, person, sense), typed);
  const bool right = judgement.verdict == Verdict::Right;
  std::cout << (right ? "juste" : "faux") << '\n'
            << ToUtf8(CorrectionForms(judgement.accepted)) << '\n';
  if (right) return 0;
  const Diagnosis diagnosis = Diagnose(verb, tense, person, typed, sense);
  if (!diagnosis.Text.empty()) std::cout << ToUtf8(diagnosis.Text) << '\n';
  return 1;
}

// A word that is not a verb of the lexicon: say so in French and offer the nearest verbs.
int UnknownVerb(const std::u16string& word) {
  std::cerr << "« " << ToUtf8(word) << " » n'est pas un verbe connu.\n";
  const auto suggestions = SuggestVerbs(word);
  if (suggestions.empty()) {
    std::cerr << "Aucun verbe proche.\n";
  } else {
    std::cerr << (suggestions.size() == 1 ? "Verbe proche : " : "Verbes proches : ");
    for (std::size_t i = 0; i < suggestions.size(); ++i)
      std::cerr << (i == 0 ? "" : ", ") << ToUtf8(suggestions[i]);
    std::cerr << "\n";
  }
  std::cerr << "Pour le conjuguer quand même selon les règles : verbatelle-conjugate --any "
            << ToUtf8(word) << "\n";
  return 1;
}

#ifdef _WIN32
// Windows hands main() its arguments in the ANSI code page and turns "\n" into "\r\n" on the
// standard streams. Here the arguments come from the UTF-16 command line as UTF-8, the streams
// pass bytes unchanged, and the console shows and reads UTF-8 until the program ends.
class Utf8Console {
 public:
  Utf8Console() : input_(GetConsoleCP()), output_(GetConsoleOutputCP()) {
    SetConsoleCP(CP_UTF8);
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
  }
  ~Utf8Console() {
    std::cout.flush();
    std::fflush(stdout);
    SetConsoleCP(input_);
    SetConsoleOutputCP(output_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT input_;
  UINT output_;
};

std::vector<std::string> Utf8Arguments() {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; wide != nullptr && i < count; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string argument(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
      WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
    arguments.push_back(std::move(argument));
  }
  LocalFree(wide);
  return arguments;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  const Utf8Console console;
  const std::vector<std::string> utf8_arguments = Utf8Arguments();
  std::vector<std::string_view> args(utf8_arguments.begin(), utf8_arguments.end());
  (void)argc;
  (void)argv;
#else
  std::vector<std::string_view> args(argv + 1, argv + argc);
#endif
  bool sense = true;
  bool anyVerb = false;
  Reflexive reflexive = Reflexive::OnlyPronominalVerbs;
  std::vector<std::string_view> rest;
  for (std::string_view a : args) {
    if (a == "--second-sense")
      sense = false;
    else if (a == "--any")
      anyVerb = true;
    else if (a == "--pronominal")
      reflexive = Reflexive::Always;
    else
      rest.push_back(a);
  }
  if (rest.empty()) return UsageError("no verb given");
  if (rest[0] == "--help" || rest[0] == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if ((anyVerb || reflexive == Reflexive::Always) && rest[0].substr(0, 2) == "--")
    return UsageError("--any and --pronominal go with a verb's table only");
  if (rest[0] == "--batch") {
    if (rest.size() != 1 || !sense) return UsageError("--batch takes no other argument");
    std::ios::sync_with_stdio(false);
    return ProcessBatch(std::cin, stdout, std::cerr);
  }
  if (rest[0] == "--identify") {
    if (rest.size() != 2 || !sense) return UsageError("--identify takes one FORM");
    std::u16string form;
    if (!FromUtf8(rest[1], form)) return UsageError("the form is not valid UTF-8");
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
  if (rest[0] == "--judge") return JudgeCommand({rest.begin() + 1, rest.end()}, sense);
  if (rest.size() != 1 || (rest[0].size() > 1 && rest[0].substr(0, 2) == "--"))
    return UsageError("unexpected argument");
  std::u16string typed;
  if (!FromUtf8(rest[0], typed)) return UsageError("the verb is not valid UTF-8");
  const std::u16string verb = NormaliseVerbInput(typed);
  if (verb.empty()) return UsageError("no verb given");
  if (!anyVerb && !IsKnownVerb(verb)) return UnknownVerb(verb);
  if (!sense && !HasSecondSense(verb))
    std::cerr << "« " << ToUtf8(verb) << " » n'a pas de second sens : voici son sens usuel.\n";
  PrintTable(verb, !sense && !HasSecondSense(verb) ? true : sense, reflexive);
  return 0;
}
