// The learner's store: every answer kept in SQLite (progress.sqlite), one transaction an answer,
// committed before RecordAnswer returns. It never loses an answer it can keep and never
// overwrites a file it cannot read; what goes wrong becomes a French sentence for the learner
// and the quiz goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/form_state.h"
#include "progress/messages.h"
#include "quiz/answer_log.h"
#include "quiz/clock.h"

namespace verbatelle {

struct StoreOptions {
  // The folder of progress.sqlite, its lock and its backups; created when missing.
  std::filesystem::path directory;
  // The time for the backups' and set-aside files' names; the system's clock when null.
  Clock* clock = nullptr;
  // As when the file or the disk cannot be written (tests use it: permissions do not stop root).
  bool readOnly = false;
  // As when the disk holds only this many pages of the store (tests use it); 0 for no limit.
  int maxPageCount = 0;
  // Where a recovery file goes when the store's folder cannot take it; the user's data and
  // temporary folders when empty.
  std::filesystem::path fallbackDirectory{};
  // Keeps the store in SQLite's in-memory database, through the same code: no file, no lock,
  // no backup, no recovery file; `directory` is not used. Scripts and simulations use it.
  bool inMemory = false;
};

enum class StoreStatus {
  Recording,  // every answer is on disk when RecordAnswer returns
  Holding,    // answers are held in memory until the store can be written again
  NotKept,    // this session's answers stay in memory only (another copy, a newer file)
};

// One answer as kept: its place in the log (0 for one still held in memory) and the record.
struct KeptAttempt {
  std::int64_t id = 0;
  AnswerRecord record;
};

struct RoundRecord {
  std::int64_t id = 0;
  RoundKind kind = RoundKind::Quiz;
  std::u16string plan;
  int questionCount = 0;
  TimePoint startedAt;
  std::optional<TimePoint> endedAt;  // empty while running or when the program stopped
  int score = 0;
  bool finished = false;
};

// A verb, tense and person whose attempts are asked for.
struct FormOfVerb {
  std::u16string verb;
  int tense = 0;
  int person = 0;
};

struct VerbList {
  std::u16string name;
  std::vector<std::u16string> verbs;
  bool operator==(const VerbList&) const = default;
};

enum class BackupResult { Made, NotDue, NothingToSave, Failed };

// The store's file name inside its folder.
inline constexpr const char* kStoreFileName = "progress.sqlite";

// Where the store lives by default: the application's data folder (QStandardPaths'
// AppDataLocation).
std::filesystem::path DefaultDataDirectory();

class ProgressStore final : public AnswerLog {
 public:
  explicit ProgressStore(StoreOptions options, FormStateModel model = CountingModel());
  ~ProgressStore() override;
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Opens the store, starting one when there is none; never fails: a fault becomes a status and
  // a message.
  void Open();
  StoreStatus Status() const;
  std::filesystem::path FilePath() const;

  std::int64_t BeginRound(const RoundStart& round) override;
  void RecordAnswer(const AnswerRecord& record) override;
  void EndRound(std::int64_t round, int score, bool finished, TimePoint endedAt) override;

  // Writes what is held in memory, if the store can take it now; true when nothing is held.
  bool WriteHeld();

  // The session's end: writes what is held, and what the store still cannot take goes to a
  // recovery file (beside the store, or in a fallback folder) that the next start writes into
  // the store, each answer once. The recovery file's path, empty when nothing was left over; the
  // learner is told either way when something was. The destructor does the same, silently.
  std::filesystem::path Finish();

  // The sentences for the learner not yet taken, each said once a session.
  std::vector<std::u16string> TakeMessages();
  // Called whenever a sentence is added (the app shows it once the current event is done).
  void SetMessageListener(std::function<void()> listener);

  // At most once a day, on start-up: checks the store and copies it beside itself
  // (progress-backup-YYYY-MM-DD.sqlite), keeping 7 daily and 4 weekly copies.
  BackupResult BackUpIfDue();
  // The same on a thread of its own, so that the start screen does not wait for it: a store
  // found damaged is set aside at the next answer; closing the store waits for the copy.
  void BackUpInBackground();

  // The reading side. Answers held in memory come after those on disk.
  std::vector<KeptAttempt> Attempts() const;
  std::vector<KeptAttempt> Attempts(const std::vector<FormOfVerb>& forms) const;
  std::vector<FormState> FormStates() const;
  // Every answer as the memory model reads it, in the order given: only the columns it needs,
  // in one query.
  std::vector<Attempt> AttemptsInOrder() const;
  // The same, read on a thread of its own through a connection of its own, so that the start
  // screen need not wait for a long log; nothing when that read failed (read again at once). No
  // answer may be recorded before the result is taken. A store in memory, or holding answers not
  // yet on disk, is read at once.
  std::future<std::optional<std::vector<Attempt>>> AttemptsInOrderLater() const;
  // Of each verb, tense and person, the latest answer when it was a miss (wrong or passed): the
  // last `limit` of them, in the order given.
  std::vector<KeptAttempt> LatestMisses(std::size_t limit) const;
  std::vector<RoundRecord> Rounds() const;

  // The learner's saved plan (as text the quiz reads) and own verb lists.
  std::optional<std::u16string> SavedPlan() const;
  bool SavePlan(const std::u16string& plan);
  std::vector<VerbList> VerbLists() const;
  bool SaveVerbList(const VerbList& list);
  bool RemoveVerbList(const std::u16string& name);

  // Recomputes every form's state from the log with the store's model.
  bool RebuildFormStates();

  // The whole log as CSV (UTF-8, RFC 4180), answers held in memory included. Never onto the
  // store, its backups or its helper files: refused, with a sentence in `error`.
  bool ExportCsv(const std::filesystem::path& file, std::u16string* error = nullptr) const;

  // Removes the store, its backups and any set-aside copies, then starts an empty store. Only
  // the copy of the program that holds the store may erase it.
  bool EraseEverything();

  // Tests: a disk that fills up or is freed while the session runs; a file that becomes
  // writable (root ignores permissions).
  void SetMaxPageCountForTesting(int pages);
  void SetReadOnlyForTesting(bool readOnly);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// `verbatelle --export-progress`: the log of the store in `directory` as CSV, read from a copy so
// that every file stays byte for byte as it was. False, with a sentence in `error`, when it
// cannot be done (or would write onto the store's own files); a folder with no store gives the
// heading line only.
bool ExportProgressCsv(const std::filesystem::path& directory, const std::filesystem::path& file,
                       std::u16string* error);

}  // namespace verbatelle
