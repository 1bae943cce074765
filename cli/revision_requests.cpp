/*
 * Turns one request line into its reply, checking it in stages (length, UTF-8, name and field
 * count, form, round size, then time) before anything reaches the RevisionDesk, so a refused line
 * records nothing and does not move the clock on. RevisionRequests keeps that clock in last_,
 * seeded from the latest review the store holds and moved on only by round and answer. It also
 * keeps the length, answers and score of the round begun last. Each round first ends the open one,
 * and answers add to the new one until the next round or the destructor ends it. The free
 * functions read and write times and read the --tenses and --verbs lists.
 */
#include "cli/revision_requests.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "cli/batch.h"
#include "conjugator/lexicon.h"
#include "engine/conjugate.h"
#include "quiz/round_plan.h"

namespace verbatelle {

namespace {

// The tense codes that have persons, the only ones a round asks: 0 to 15.
constexpr int kLastTenseWithPersons = Tense::PastImperative;
// As many questions as a plan may hold.
constexpr int kMostQuestions = 1000;

// A field quoted in a message: cut short, never in the middle of a UTF-8 character, control
// characters shown as "?" so that the message stays on one line.
std::string Quoted(std::string_view field) {
  // With kShown 40 and a longer field, cut starts at 40 and steps back while byte 40 is a UTF-8
  // continuation byte, so a character that straddles the limit is dropped whole and the ellipsis
  // follows the last whole one.
  constexpr std::size_t kShown = 40;
  std::string quoted(1, '"');
  std::size_t cut = field.size();
  if (cut > kShown) {
    cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
  }
  for (const char c : field.substr(0, cut))
    quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  if (cut < field.size()) quoted += "…";
  return quoted + '"';
}

// Yields one more field than there are separators, empty ones included: "a\t\tb" gives a, empty,
// b, and an empty text gives one empty field, so Reply may always read fields.front().
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      fields.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

bool ValidUtf8(std::string_view text) {
  std::u16string ignored;
  return FromUtf8(text, ignored);
}

std::string Fields(int count) {
  return count == 1 ? std::string("1 field") : std::to_string(count) + " fields";
}

// Each request: its name, its fields after the name, and how they read.
struct RequestShape {
  std::string_view name;
  int fields;
  std::string_view usage;
};
constexpr std::array<RequestShape, 4> kRequests = {{
    {"round", 2, "round<TAB>TIME<TAB>N"},
    {"answer", 5, "answer<TAB>TIME<TAB>VERB<TAB>TENSE<TAB>PERSON<TAB>TYPED"},
    {"due", 1, "due<TAB>TIME"},
    {"chance", 4, "chance<TAB>TIME<TAB>VERB<TAB>TENSE<TAB>PERSON"},
}};

}  // namespace

// A length of at least 20 keeps every fixed index, 0 to 19 and the last, in range before any of
// them is read.
std::optional<TimePoint> ParseUtcTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS, then optional fractions, then Z.
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text.back() != 'Z')
    return std::nullopt;
  const auto digits = [&](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
  const int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
  // Fractions of a second: one to nine digits, read to the millisecond.
  int millisecond = 0;
  // The text between the seconds and the final Z: empty for whole seconds, otherwise a dot and its
  // digits.
  const std::string_view fraction = text.substr(19, text.size() - 20);
  if (!fraction.empty()) {
    const std::size_t count = fraction.size() - 1;
    // At most nine digits, so digits() stays below 10^9 and fits an int; a dot with no digit after
    // it is refused.
    if (fraction[0] != '.' || count < 1 || count > 9 || digits(20, count) < 0) return std::nullopt;
    millisecond = digits(20, std::min<std::size_t>(count, 3));
    // Keeps the first three digits and scales fewer: ".25" reads 25, then 250 milliseconds;
    // ".123456" reads 123.
    for (std::size_t shown = count; shown < 3; ++shown) millisecond *= 10;
  }
  // Months above 12 and days beyond the month's end are left to date.ok(): 2027-02-30 passes here
  // and is refused there.
  if (year < 0 || month < 1 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return std::nullopt;
  return TimePoint(std::chrono::sys_days(date)) + std::chrono::hours(hour) +
         std::chrono::minutes(minute) + std::chrono::seconds(second) +
         std::chrono::milliseconds(millisecond);
}

std::string UtcTimeText(TimePoint time) {
  // floor, not truncation, keeps the time of day between 0 and 24 hours for times before 1970 as
  // well.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  char text[64];
  const long long millisecond = clock.subseconds().count();
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld", int(date.year()),
                unsigned(date.month()), unsigned(date.day()),
                static_cast<long long>(clock.hours().count()),
                static_cast<long long>(clock.minutes().count()),
                static_cast<long long>(clock.seconds().count()));
  std::string result = text;
  if (millisecond != 0) {
    std::snprintf(text, sizeof text, ".%03lld", millisecond);
    result += text;
  }
  return result + 'Z';
}

// Items are checked in order and the first bad one names the error; codes must be distinct and
// within 0 to kLastTenseWithPersons, so a list holds no more codes than that range.
std::optional<std::vector<int>> ParseTenseList(std::string_view text, std::string& error) {
  std::vector<int> tenses;
  for (const std::string_view item : Split(text, ',')) {
    int tense = 0;
    if (!ParseInt(item, tense)) {
      error = "--tenses: " + Quoted(item) + " is not a tense code";
      return std::nullopt;
    }
    if (tense < 0 || tense > kLastTenseWithPersons) {
      error = "--tenses: " + std::to_string(tense) + " is not a tense with persons (0 to 15)";
      return std::nullopt;
    }
    if (std::find(tenses.begin(), tenses.end(), tense) != tenses.end()) {
      error = "--tenses: " + std::to_string(tense) + " is given twice";
      return std::nullopt;
    }
    tenses.push_back(tense);
  }
  return tenses;
}

std::optional<std::vector<std::u16string>> ParseVerbList(std::string_view text,
                                                         std::string& error) {
  std::vector<std::u16string> verbs;
  for (const std::string_view item : Split(text, ',')) {
    std::u16string verb;
    if (!FromUtf8(item, verb)) {
      error = "--verbs: a verb is not valid UTF-8";
      return std::nullopt;
    }
    // The empty check refuses an empty item, as in "aimer,,finir" or a trailing comma.
    if (verb.empty() || !IsKnownVerb(verb)) {
      error = "--verbs: " + Quoted(item) + " is not a verb the lexicon knows";
      return std::nullopt;
    }
    if (std::find(verbs.begin(), verbs.end(), verb) != verbs.end()) {
      error = "--verbs: " + Quoted(item) + " is given twice";
      return std::nullopt;
    }
    verbs.push_back(std::move(verb));
  }
  return verbs;
}

RevisionRequests::RevisionRequests(RevisionDesk& desk) : desk_(desk) {}

// Without a latest time there is no time to end the round at, so nothing is ended.
RevisionRequests::~RevisionRequests() {
  if (last_) EndOpenRound(*last_);
}

namespace {

std::string TooLongMessage() {
  return "the line is longer than " + std::to_string(kLongestRequest) + " bytes";
}

}  // namespace

std::string RevisionRequests::TooLong() { return Error(TooLongMessage()); }

std::string RevisionRequests::Error(const std::string& message) {
  anyError_ = true;
  return "error\t" + message + '\n';
}

std::optional<TimePoint> RevisionRequests::Time(std::string_view field, bool records,
                                                std::string& error) {
  const std::optional<TimePoint> time = ParseUtcTime(field);
  if (!time) {
    error =
        "the time " + Quoted(field) + " is not an ISO 8601 UTC time such as 2027-01-04T18:00:00Z";
    return std::nullopt;
  }
  // Seeded whenever last_ is empty, from the latest lastReview among the practised forms; with
  // none practised it stays empty and the scan runs again on the next request.
  if (!last_) {
    // The answers already kept set where time stands.
    for (const PractisedForm& form : desk_.Memory().Practised())
      if (!last_ || form.memory.state.lastReview > *last_) last_ = form.memory.state.lastReview;
  }
  // Equal times pass and only earlier ones are refused; a due or chance ahead of last_ leaves
  // last_ where it was, so a later answer may still give a time earlier than that look.
  if (last_ && *time < *last_) {
    error = "the time " + UtcTimeText(*time) + " is before " + UtcTimeText(*last_) +
            ", the latest recorded: times may not go backwards";
    return std::nullopt;
  }
  if (records) last_ = *time;
  return time;
}

std::optional<FormKey> RevisionRequests::Form(std::string_view verbField,
                                              std::string_view tenseField,
                                              std::string_view personField,
                                              std::string& error) const {
  FormKey form;
  // The conversion result is not checked because Reply has already refused any line that is not
  // valid UTF-8.
  FromUtf8(verbField, form.verb);  // the line is valid UTF-8
  const RevisionScope& scope = desk_.Scope();
  // The checks go from verb to tense to person to the engine, so the message names the first field
  // that fails; a verb outside the scope is told apart from one the lexicon does not know.
  if (scope.VerbIndex(form.verb) < 0) {
    error = IsKnownVerb(form.verb) ? "the verb " + Quoted(verbField) + " is not in the scope"
                                   : "unknown verb " + Quoted(verbField);
    return std::nullopt;
  }
  if (!ParseInt(tenseField, form.tense) || form.tense < 0 || form.tense > kLastTenseWithPersons) {
    error = "the tense " + Quoted(tenseField) + " is not a tense code with persons (0 to 15)";
    return std::nullopt;
  }
  if (!scope.HasTense(form.tense)) {
    error = "the tense " + std::to_string(form.tense) + " is not in the scope";
    return std::nullopt;
  }
  if (!ParseInt(personField, form.person) || form.person < 0 || form.person > Person::Ils) {
    error = "the person " + Quoted(personField) + " is not a person code (0 to 5)";
    return std::nullopt;
  }
  // Person codes 0 to 5 are only the outer bound; PersonInRange applies the tense's own count,
  // whose highest person is PersonCount(tense) - 1.
  if (!PersonInRange(form.tense, form.person)) {
    error = "the tense " + std::to_string(form.tense) + " has no person " +
            std::to_string(form.person) + " (its persons are 0 to " +
            std::to_string(PersonCount(form.tense) - 1) + ")";
    return std::nullopt;
  }
  if (!desk_.Settings().formExists(form.verb, form.tense, form.person)) {
    error = "the engine gives no form of " + Quoted(verbField) + " for tense " +
            std::to_string(form.tense) + " and person " + std::to_string(form.person);
    return std::nullopt;
  }
  return form;
}

std::string RevisionRequests::Reply(std::string_view line) {
  // The CR is stripped before the size check, so a line at the limit from CRLF input still passes.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kLongestRequest) return Error(TooLongMessage());
  if (!ValidUtf8(line)) return Error("the line is not valid UTF-8");
  const std::vector<std::string_view> fields = Split(line, '\t');
  const auto shape =
      std::find_if(kRequests.begin(), kRequests.end(),
                   [&](const RequestShape& request) { return request.name == fields.front(); });
  if (shape == kRequests.end())
    return Error("unknown request " + Quoted(fields.front()) +
                 ": expected round, answer, due or chance");
  // The name is not counted: "due\tT\tx" gives 2 and the reply "due takes 1 field, not 2:
  // due<TAB>TIME"; a tab typed inside TYPED likewise makes one field too many.
  const int given = static_cast<int>(fields.size()) - 1;
  if (given != shape->fields)
    return Error(std::string(shape->name) + " takes " + Fields(shape->fields) + ", not " +
                 std::to_string(given) + ": " + std::string(shape->usage));
  std::string error;
  // The form is read before the time, so that a refused line does not move time on.
  std::optional<FormKey> form;
  // Only answer (5) and chance (4) take four or more fields, and for both of them fields 2 to 4
  // are VERB, TENSE and PERSON.
  if (shape->fields >= 4) {
    form = Form(fields[2], fields[3], fields[4], error);
    if (!form) return Error(error);
  }
  int count = 0;
  if (shape->name == "round" &&
      (!ParseInt(fields[2], count) || count < 1 || count > kMostQuestions))
    return Error("N " + Quoted(fields[2]) + " is not a whole number from 1 to " +
                 std::to_string(kMostQuestions));
  // round and answer move last_ on to their time; due and chance only compare with it.
  const bool records = shape->name == "round" || shape->name == "answer";
  const std::optional<TimePoint> now = Time(fields[1], records, error);
  if (!now) return Error(error);
  if (shape->name == "round") return Round(*now, count);
  if (shape->name == "answer") return Answer(*now, *form, fields[5]);
  if (shape->name == "due") return std::to_string(desk_.Outlook(*now).dueNow) + '\n';
  char chance[32];
  std::snprintf(chance, sizeof chance, "%.6f\n",
                desk_.Chance(*now, FormKeyView{form->verb, form->tense, form->person}));
  return chance;
}

// A round counts as complete when at least as many answers came as it planned; the score is the
// right answers counted since it began.
void RevisionRequests::EndOpenRound(TimePoint now) {
  if (const std::optional<std::int64_t> open = desk_.OpenRound())
    desk_.EndRound(*open, roundScore_, roundAnswers_ >= roundLength_, now);
}

std::string RevisionRequests::Round(TimePoint now, int count) {
  EndOpenRound(now);
  const std::vector<FormKey> forms = desk_.Choose(now, count);
  std::string reply;
  std::vector<PlannedQuestion> questions;
  for (const FormKey& form : forms) {
    reply += ToUtf8(form.verb) + '\t' + std::to_string(form.tense) + '\t' +
             std::to_string(form.person) + '\n';
    questions.push_back({form.verb, form.tense, form.person});
  }
  // When Choose gives no form, the reply is "." alone and no round is begun, so the counters keep
  // their last values.
  if (!questions.empty()) {
    // Recorded as the app records a round of « Ma révision » it starts.
    const RoundPlan plan = RevisionPlan(std::move(questions));
    desk_.BeginRound({plan.kind, PlanText(plan), plan.Length(), now});
    roundLength_ = plan.Length();
    roundAnswers_ = 0;
    roundScore_ = 0;
  }
  return reply + ".\n";
}

std::string RevisionRequests::Answer(TimePoint now, const FormKey& form, std::string_view typed) {
  std::u16string text;
  FromUtf8(typed, text);  // the line is valid UTF-8
  const RevisionAnswer answer = desk_.Answer(now, form, text);
  const bool right = answer.verdict == AnswerVerdict::Right;
  // Each answer counts toward the round begun last, whatever its form.
  ++roundAnswers_;
  if (right) ++roundScore_;
  const std::u16string_view code =
      answer.diagnosis == DiagnosisKind::None ? u"-" : DiagnosisKindCode(answer.diagnosis);
  return (right ? "juste\t" : "faux\t") + ToUtf8(code) + '\n';
}

}  // namespace verbatelle
