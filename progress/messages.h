// What the store tells the learner, in French, each at most once a session. The app shows them;
// the store only hands them up.
#pragma once

#include <string>

namespace verbatelle {

enum class StoreMessage {
  SetAside,        // the file could not be read: moved aside, a new one started
  CannotSetAside,  // the file could not be read nor moved: left as it is, answers not kept
  Newer,           // a newer Verbatelle's file: left as it is, answers not kept
  SecondCopy,      // another Verbatelle is open: answers not kept
  CannotWrite,     // no writable folder, a read-only or busy file, a full disk: answers held
  NotAFile,        // a folder (or something else) where the file should be: answers held
  HeldWritten,     // the answers held are on disk now
  Vanished,        // the file was deleted, moved or replaced while the program ran
  Restored,        // a backup was brought back in place of a lost or unreadable file
  RecoverySaved,   // at the end, answers the store could not take went to a recovery file
  RecoveryLost,    // at the end, answers could be written nowhere
  RecoveryMerged,  // answers from a recovery file were added to the store
};

// The sentence for `message`; `path` is the file or folder it is about.
std::u16string StoreMessageText(StoreMessage message, const std::u16string& path);

// What a restoration brought back, for its one sentence.
struct Restoration {
  enum class Cause { Unreadable, Missing, Vanished } cause = Cause::Unreadable;
  std::u16string setAside;  // where the unreadable file went; empty when there was none
  std::u16string day;       // the backup's day, "16 décembre 2026"
  long long backupAnswers = 0;
  long long salvaged = 0;  // answers read from the unreadable file after the backup's last one
};
std::u16string RestoredMessageText(const Restoration& restoration);

// "1 réponse", "3 réponses".
std::u16string AnswerCountText(long long count);

}  // namespace verbatelle
