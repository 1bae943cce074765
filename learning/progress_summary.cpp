/*
 * SummariseProgress reads the answer records once, skipping those outside the scope, numbering
 * verbs as they come and tallying per form (a packed number), per verb and tense, per local day
 * and per kind of miss. It then builds the heat-map rows and spreads each form into its cell and
 * its verb and tense, averaging the chances the recall function gives at now plus chanceAfter.
 * Weak verbs are then ranked and cut to the row limit, a calendar of whole weeks is laid out with
 * the current run of days, and the kinds of miss are sorted. SelectAttempts gives the records a
 * selection matches, newest first, and the distinct forms among them.
 */
#include "learning/progress_summary.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/conjugate.h"
#include "quiz/sentences.h"
#include "quiz/tenses.h"

namespace verbatelle {

namespace {

constexpr std::int64_t MillisecondsADay = 24 * 60 * 60 * 1000;

// Floor division, so the days before 1970 count down too.
std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
  const std::int64_t quotient = value / by;
  // Truncating division rounds towards zero, so a remainder with differing signs means the true
  // quotient is one lower: -1 ms over a day gives 0 by `/` but -1 here, putting the last
  // millisecond before 1970 on day -1.
  return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

// The heat map's column for a person code: the person it addresses.
int HeatColumn(int tense, int person) {
  // Imperative codes map to the person addressed, so they share columns with the other tenses;
  // elsewhere a code in range is its own column, and -1 keeps the form out of the heat map.
  if (tense == Tense::Imperative || tense == Tense::PastImperative)
    return PersonOfImperative(person);
  return PersonInRange(tense, person) ? person : -1;
}

// The person code a heat-map column asks in a tense; -1 where the tense has no such person.
int PersonOfColumn(int tense, int column) {
  // The first person code mapped to the column wins.
  for (int person = 0; person < PersonCount(tense); ++person)
    if (HeatColumn(tense, person) == column) return person;
  return -1;
}

// Tenses taken from the scope or from the answers become rows only when they have forms and at
// least three persons.
bool HasPersons(int tense) { return HasForms(tense) && PersonCount(tense) >= 3; }

bool IsMiss(const AnswerRecord& record) { return record.verdict != AnswerVerdict::Right; }

MistakeKind KindOfMiss(const AnswerRecord& record) {
  // A pass keeps no diagnosis, so every pass falls in one kind; wrong answers are told apart by
  // their diagnosis.
  if (record.verdict == AnswerVerdict::Passed) return {AnswerVerdict::Passed, DiagnosisKind::None};
  return {AnswerVerdict::Wrong, record.diagnosis};
}

// The quiz's tenses first, in the start screen's order, then the others by code.
int TenseRank(int tense) {
  const auto& quizTenses = QuizTenses();
  for (std::size_t place = 0; place < quizTenses.size(); ++place)
    if (quizTenses[place].tense == tense) return static_cast<int>(place);
  // Quiz tenses rank by place; the others follow after all of them: with 10 quiz tenses, a tense
  // of code 5 outside the quiz ranks 15.
  return static_cast<int>(quizTenses.size()) + tense;
}

// Keeps the newest few records, the newest first.
void KeepNewest(std::vector<const AnswerRecord*>& newest, const AnswerRecord& record,
                std::size_t most) {
  // `newest` stays newest first; the record goes before the first kept one older than it, so among
  // equal times the earlier kept record stays ahead.
  const auto place = std::find_if(newest.begin(), newest.end(), [&](const AnswerRecord* kept) {
    return kept->answeredAt < record.answeredAt;
  });
  // A place at or past `most` means the record is older than all the kept ones; otherwise the
  // insert may make `most` + 1 and the oldest is dropped.
  if (static_cast<std::size_t>(place - newest.begin()) >= most) return;
  newest.insert(place, &record);
  if (newest.size() > most) newest.pop_back();
}

struct FormStats {
  int verb = 0;  // the verb's place in the verbs met
  int tense = 0;
  int person = 0;
  int attempts = 0;
  int right = 0;
  TimePoint lastAt;
  bool missedLast = false;  // the latest answer was a miss
};

struct VerbTenseStats {
  int attempts = 0;
  int misses = 0;
  int forms = 0;
  int missedLast = 0;
  // Sums and counts of the chances of the verb's forms in this tense, and of those not missed
  // last; averages are taken only where the count is above zero.
  double recallSum = 0;
  int recallCount = 0;
  double heldSum = 0;
  int heldCount = 0;
  // At most three pointers into the answer records, newest first; the records are copied out
  // before the summary returns.
  std::vector<const AnswerRecord*> lastMisses;
};

struct MistakeStats {
  int count = 0;
  // Set by the first miss of the kind, so it is never null in a listed entry; ties go to the later
  // record.
  const AnswerRecord* newest = nullptr;
};

// Verb number from bit 16, tense from bit 8, the person's low 8 bits: verb 2, tense 3, person 5
// gives 0x20305.
std::uint64_t PackedForm(int verb, int tense, int person) {
  return (static_cast<std::uint64_t>(verb) << 16) | (static_cast<std::uint64_t>(tense) << 8) |
         static_cast<std::uint64_t>(person & 0xFF);
}

// The weak-verb pass undoes this with `key >> 8` and `key & 0xFF`.
std::uint64_t VerbTenseKey(int verb, int tense) {
  return (static_cast<std::uint64_t>(verb) << 8) | static_cast<std::uint64_t>(tense & 0xFF);
}

}  // namespace

bool ProgressScope::Holds(int tense, std::u16string_view verb) const {
  // An empty tense list or verb list lets every tense or verb through.
  if (!tenses.empty() && std::find(tenses.begin(), tenses.end(), tense) == tenses.end())
    return false;
  return verbs.empty() || std::find(verbs.begin(), verbs.end(), verb) != verbs.end();
}

std::int64_t LocalDay(TimePoint at, std::chrono::minutes utcOffset) {
  const std::int64_t local =
      at.time_since_epoch().count() + std::chrono::milliseconds(utcOffset).count();
  // With an offset of +120 minutes, 23:30 UTC falls on the next local day.
  return FloorDivide(local, MillisecondsADay);
}

// Adding 3 makes Monday 0, and the second modulo keeps days before 1970 in 0 to 6: day -1, a
// Wednesday, gives ((2 % 7) + 7) % 7 = 2.
int DayOfWeek(std::int64_t day) {
  // 1 January 1970 was a Thursday.
  return static_cast<int>(((day + 3) % 7 + 7) % 7);
}

ProgressSummary SummariseProgress(const std::vector<AnswerRecord>& attempts,
                                  const RecallFunction& recall, const ProgressOptions& options) {
  ProgressSummary summary;
  const std::int64_t today = LocalDay(options.now, options.utcOffset);

  // The verbs are numbered as they come, so a form is a number, not a string.
  std::unordered_map<std::u16string_view, int> verbNumbers;
  // The map's keys are views into the records' verb strings, valid only while `attempts` lives.
  std::vector<std::u16string_view> verbs;
  std::unordered_map<std::uint64_t, FormStats> forms;
  std::unordered_map<std::uint64_t, VerbTenseStats> verbTenses;
  std::unordered_map<std::int64_t, int> answersADay;
  std::vector<std::pair<MistakeKind, MistakeStats>> mistakes;
  std::unordered_set<int> tensesAsked;

  for (const AnswerRecord& record : attempts) {
    if (!options.scope.Holds(record.tense, record.verb)) continue;
    // A verb gets the next number only the first time it is seen.
    const auto [named, isNew] =
        verbNumbers.try_emplace(record.verb, static_cast<int>(verbs.size()));
    if (isNew) verbs.push_back(record.verb);
    const int verb = named->second;
    const bool right = record.verdict == AnswerVerdict::Right;

    ++summary.totals.attempts;
    summary.totals.right += right;
    ++answersADay[LocalDay(record.answeredAt, options.utcOffset)];

    FormStats& form = forms[PackedForm(verb, record.tense, record.person)];
    // The first record of a form fills its keys and time; counts are added after, alike for every
    // record.
    if (form.attempts == 0)
      form = {verb, record.tense, record.person, 0, 0, record.answeredAt, !right};
    ++form.attempts;
    form.right += right;
    // Records need not be in time order: missedLast follows the latest answer, and on equal times
    // the later record in the vector.
    if (record.answeredAt >= form.lastAt) {
      form.lastAt = record.answeredAt;
      form.missedLast = !right;
    }
    tensesAsked.insert(record.tense);

    VerbTenseStats& verbTense = verbTenses[VerbTenseKey(verb, record.tense)];
    ++verbTense.attempts;
    if (IsMiss(record)) {
      ++verbTense.misses;
      KeepNewest(verbTense.lastMisses, record, 3);
      const MistakeKind kind = KindOfMiss(record);
      auto found = std::find_if(mistakes.begin(), mistakes.end(),
                                [&](const auto& entry) { return entry.first == kind; });
      // Kinds are few, so a linear search by equality is used; a new kind starts with no count.
      if (found == mistakes.end()) found = mistakes.insert(mistakes.end(), {kind, {}});
      ++found->second.count;
      // On equal times the later record becomes the example.
      if (!found->second.newest || found->second.newest->answeredAt <= record.answeredAt)
        found->second.newest = &record;
    }
  }
  summary.totals.forms = static_cast<int>(forms.size());
  summary.totals.days = static_cast<int>(answersADay.size());

  // The heat map's rows: the tenses in scope (the quiz's, when any tense is), and every tense
  // with persons that was asked.
  std::vector<int> rowTenses;
  // With no tenses in scope every quiz tense gets a row, asked or not.
  if (options.scope.tenses.empty())
    for (const QuizTense& quizTense : QuizTenses()) rowTenses.push_back(quizTense.tense);
  else
    for (int tense : options.scope.tenses)
      if (HasPersons(tense)) rowTenses.push_back(tense);
  for (int tense : tensesAsked)
    if (HasPersons(tense)) rowTenses.push_back(tense);
  // Equal tenses have equal rank and end up side by side, so unique drops the duplicates that
  // scope and asked tenses bring.
  std::sort(rowTenses.begin(), rowTenses.end(),
            [](int left, int right) { return TenseRank(left) < TenseRank(right); });
  rowTenses.erase(std::unique(rowTenses.begin(), rowTenses.end()), rowTenses.end());
  std::unordered_map<int, std::size_t> rowOfTense;
  for (int tense : rowTenses) {
    rowOfTense[tense] = summary.heatMap.size();
    HeatRow& row = summary.heatMap.emplace_back();
    row.tense = tense;
    for (int column = 0; column < HeatColumns; ++column)
      row.cells[column].person = PersonOfColumn(tense, column);
  }
  // Per cell, a sum of chances and a count; the held sums take only forms whose latest answer was
  // right.
  std::vector<std::array<std::pair<double, int>, HeatColumns>> recallSums(rowTenses.size());
  std::vector<std::array<std::pair<double, int>, HeatColumns>> heldSums(rowTenses.size());

  // Each practised form once: its chance at the moment asked, and whether it was missed last.
  const TimePoint chanceAt = options.now + options.chanceAfter;
  ProgressForm asked;
  for (const auto& [key, form] : forms) {
    std::optional<double> chance;
    // Without a recall function the chance stays empty and only counts are added.
    if (recall) {
      asked.verb.assign(verbs[form.verb]);
      asked.tense = form.tense;
      asked.person = form.person;
      chance = recall(asked, chanceAt);
    }

    const int column = HeatColumn(form.tense, form.person);
    // A form whose tense has no row or whose person has no column still counts in its verb and
    // tense below.
    if (const auto row = rowOfTense.find(form.tense); row != rowOfTense.end() && column >= 0) {
      HeatCell& cell = summary.heatMap[row->second].cells[column];
      ++cell.forms;
      cell.attempts += form.attempts;
      cell.right += form.right;
      cell.missedLast += form.missedLast;
      if (chance) {
        recallSums[row->second][column].first += *chance;
        ++recallSums[row->second][column].second;
        if (!form.missedLast) {
          heldSums[row->second][column].first += *chance;
          ++heldSums[row->second][column].second;
        }
      }
    }

    VerbTenseStats& verbTense = verbTenses[VerbTenseKey(form.verb, form.tense)];
    ++verbTense.forms;
    verbTense.missedLast += form.missedLast;
    if (chance) {
      verbTense.recallSum += *chance;
      ++verbTense.recallCount;
      if (!form.missedLast) {
        verbTense.heldSum += *chance;
        ++verbTense.heldCount;
      }
    }
  }
  for (std::size_t row = 0; row < summary.heatMap.size(); ++row)
    for (int column = 0; column < HeatColumns; ++column) {
      if (const auto [sum, count] = recallSums[row][column]; count > 0)
        summary.heatMap[row].cells[column].recall = sum / count;
      if (const auto [sum, count] = heldSums[row][column]; count > 0)
        summary.heatMap[row].cells[column].heldRecall = sum / count;
    }

  // The verbs that fail most: those with a form missed last first, then the lowest chance (the
  // share of right answers where the model knows none of the verb's forms), then the most misses.
  for (const auto& [key, stats] : verbTenses) {
    if (stats.misses == 0) continue;
    WeakVerb& weak = summary.weakVerbs.emplace_back();
    weak.verb.assign(verbs[key >> 8]);
    weak.tense = static_cast<int>(key & 0xFF);
    weak.attempts = stats.attempts;
    weak.misses = stats.misses;
    weak.forms = stats.forms;
    weak.missedLast = stats.missedLast;
    if (stats.recallCount > 0) weak.recall = stats.recallSum / stats.recallCount;
    if (stats.heldCount > 0) weak.heldRecall = stats.heldSum / stats.heldCount;
    for (const AnswerRecord* miss : stats.lastMisses) weak.lastMisses.push_back(*miss);
  }
  auto weakness = [](const WeakVerb& weak) {
    // With no chance known: 3 misses in 12 answers gives 0.75.
    return weak.recall ? *weak.recall : 1.0 - double(weak.misses) / weak.attempts;
  };
  std::sort(summary.weakVerbs.begin(), summary.weakVerbs.end(),
            [&](const WeakVerb& left, const WeakVerb& right) {
              if ((left.missedLast > 0) != (right.missedLast > 0)) return left.missedLast > 0;
              if (weakness(left) != weakness(right)) return weakness(left) < weakness(right);
              if (left.misses != right.misses) return left.misses > right.misses;
              // The verb and tense rank break ties so the order does not depend on the hash map's
              // iteration.
              if (left.verb != right.verb) return left.verb < right.verb;
              return TenseRank(left.tense) < TenseRank(right.tense);
            });
  // A negative row limit counts as zero and empties the list.
  if (summary.weakVerbs.size() > static_cast<std::size_t>(std::max(0, options.weakVerbRows)))
    summary.weakVerbs.resize(std::max(0, options.weakVerbRows));

  // The calendar: whole weeks from Monday, the last one holding today.
  PracticeCalendar& calendar = summary.calendar;
  calendar.today = today;
  // Start on the Monday of today's week and go back whole weeks: with 4 weeks and today a
  // Wednesday, the first day is today - 2 - 21. Fewer than 1 week counts as 1.
  const std::int64_t firstDay =
      today - DayOfWeek(today) - 7 * (std::max(1, options.calendarWeeks) - 1);
  for (std::int64_t day = firstDay; day < firstDay + 7 * std::max(1, options.calendarWeeks);
       ++day) {
    const auto answers = answersADay.find(day);
    // Days after today are flagged so they can be shown as not yet come.
    calendar.days.push_back({day, answers == answersADay.end() ? 0 : answers->second, day > today});
  }
  calendar.practisedToday = answersADay.contains(today);
  // The run counts back from today when practised, else from yesterday, so a day not yet practised
  // does not break the run.
  for (std::int64_t day = calendar.practisedToday ? today : today - 1; answersADay.contains(day);
       --day)
    ++calendar.currentRun;

  // The misses by kind: the most frequent first, the passes last.
  for (const auto& [kind, stats] : mistakes) {
    MistakeBar& bar = summary.mistakes.emplace_back();
    bar.kind = kind;
    bar.count = stats.count;
    bar.example = *stats.newest;
    // As the learner's rounds ask it: a pronominal verb with its pronoun, a participle agreed.
    const Question question{
        bar.example.verb, bar.example.tense, bar.example.person, {}, bar.example.sentence};
    const AnswerForms rightForms = AskedForms(question, PronominalAsking::PronounRequired);
    // exampleRight is set only when the asked forms are not empty.
    if (!rightForms.empty()) bar.exampleRight = rightForms.shown.front();
  }
  std::sort(summary.mistakes.begin(), summary.mistakes.end(),
            [](const MistakeBar& left, const MistakeBar& right) {
              const bool leftPassed = left.kind.verdict == AnswerVerdict::Passed;
              const bool rightPassed = right.kind.verdict == AnswerVerdict::Passed;
              // Passes go last; then the most frequent, then diagnosis order, so equal counts keep
              // a fixed order.
              if (leftPassed != rightPassed) return rightPassed;
              if (left.count != right.count) return left.count > right.count;
              return left.kind.diagnosis < right.kind.diagnosis;
            });
  return summary;
}

ProgressSelection ProgressSelection::OfCell(int tense, int person) {
  ProgressSelection selection;
  selection.part = Part::Cell;
  selection.tense = tense;
  selection.person = person;
  return selection;
}

ProgressSelection ProgressSelection::OfVerb(std::u16string verb, int tense) {
  ProgressSelection selection;
  selection.part = Part::Verb;
  selection.tense = tense;
  selection.verb = std::move(verb);
  return selection;
}

ProgressSelection ProgressSelection::OfMistake(MistakeKind kind) {
  ProgressSelection selection;
  selection.part = Part::Mistake;
  selection.mistake = kind;
  return selection;
}

bool ProgressSelection::Matches(const AnswerRecord& record) const {
  switch (part) {
    // Matches ignores the scope; SelectAttempts applies it.
    case Part::Cell: return record.tense == tense && record.person == person;
    case Part::Verb: return record.tense == tense && record.verb == verb;
    case Part::Mistake: return IsMiss(record) && KindOfMiss(record) == mistake;
  }
  return false;
}

SelectedAttempts SelectAttempts(const std::vector<AnswerRecord>& attempts,
                                const ProgressSelection& selection, const ProgressScope& scope) {
  std::vector<const AnswerRecord*> chosen;
  for (const AnswerRecord& record : attempts)
    if (selection.Matches(record) && scope.Holds(record.tense, record.verb))
      chosen.push_back(&record);
  // Stable, so records with equal times keep their order in the vector.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const AnswerRecord* left, const AnswerRecord* right) {
                     return left->answeredAt > right->answeredAt;
                   });
  SelectedAttempts selected;
  selected.attempts.reserve(chosen.size());
  // Each distinct form is listed once, in the order of its newest answer.
  std::set<ProgressForm> seen;
  for (const AnswerRecord* record : chosen) {
    selected.attempts.push_back(*record);
    ProgressForm form{record->verb, record->tense, record->person};
    if (seen.insert(form).second) selected.forms.push_back(std::move(form));
  }
  return selected;
}

}  // namespace verbatelle
