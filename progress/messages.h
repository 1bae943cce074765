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
};

// The sentence for `message`; `path` is the file or folder it is about.
std::u16string StoreMessageText(StoreMessage message, const std::u16string& path);

}  // namespace verbatelle
