// verbatelle-revision's requests: one line in, its reply out, through the RevisionDesk the app's
// « Ma révision » runs through. Fields are separated by one tab; times are ISO 8601 UTC.
//   round  TIME N                        → at most N lines "VERB\tTENSE\tPERSON", then "."
//   answer TIME VERB TENSE PERSON TYPED  → "juste\tDIAGNOSIS" or "faux\tDIAGNOSIS" ("-" for none)
//   due    TIME                          → the number of questions due
//   chance TIME VERB TENSE PERSON        → the chance of a right answer, from 0 to 1
// Anything else gets one line "error\tmessage" and the requests go on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/revision_desk.h"
#include "quiz/clock.h"

namespace verbatelle {

// The longest request line taken, in bytes; a longer one is refused whole.
inline constexpr std::size_t kLongestRequest = 4096;

// "2027-01-04T18:00:00Z", with optional fractions of a second ("…00.250Z"); nothing for any
// other text, a time with an offset or without its "Z" included.
std::optional<TimePoint> ParseUtcTime(std::string_view text);
// The same time as text, to the second ("2027-01-04T18:00:00Z"), or to the millisecond.
std::string UtcTimeText(TimePoint time);

// A list of tense codes "0,2,6" for the scope: each a tense with persons, none twice. Why not,
// in `error`.
std::optional<std::vector<int>> ParseTenseList(std::string_view text, std::string& error);
// A list of infinitives "aimer,finir" for the scope: each a verb the lexicon knows, none twice.
std::optional<std::vector<std::u16string>> ParseVerbList(std::string_view text, std::string& error);

class RevisionRequests {
 public:
  // The desk outlives the requests.
  explicit RevisionRequests(RevisionDesk& desk);
  // Ends the round still open, at the last time given.
  ~RevisionRequests();
  RevisionRequests(const RevisionRequests&) = delete;
  RevisionRequests& operator=(const RevisionRequests&) = delete;

  // The reply to one line (without its line end; a trailing CR is allowed), each of its lines
  // ended by "\n".
  std::string Reply(std::string_view line);
  // The reply to a line longer than kLongestRequest, which the reader does not keep.
  std::string TooLong();

  // Whether any line got an error.
  bool AnyError() const { return anyError_; }

 private:
  std::string Error(const std::string& message);
  // The time field; a message in `error` when it is malformed or earlier than the last. A request
  // that records (`round`, `answer`) moves time on to it; one that only looks (`due`, `chance`)
  // may look ahead and leaves time where it was.
  std::optional<TimePoint> Time(std::string_view field, bool records, std::string& error);
  // The form of the fields VERB, TENSE, PERSON; a message in `error` when it cannot be asked.
  std::optional<FormKey> Form(std::string_view verb, std::string_view tense,
                              std::string_view person, std::string& error) const;
  std::string Round(TimePoint now, int count);
  std::string Answer(TimePoint now, const FormKey& form, std::string_view typed);
  void EndOpenRound(TimePoint now);

  RevisionDesk& desk_;
  std::optional<TimePoint> last_;  // the latest time recorded, or of the answers kept
  bool anyError_ = false;
  // The round begun last: its length, answers and score so far.
  int roundLength_ = 0;
  int roundAnswers_ = 0;
  int roundScore_ = 0;
};

}  // namespace verbatelle
