// The batch interface: one request a line in, one raw answer a line out, always aligned.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

namespace verbatelle {

// A whole decimal integer that fits an int, optionally negative; nothing else ("+1", " 1",
// "1e3" and "99999999999" are refused).
bool ParseInt(std::string_view text, int& value);

// Parses one request line, "VERB<TAB>TENSE<TAB>PERSON<TAB>SENSE" (a trailing CR is allowed).
// Returns why the line is malformed, or an empty string when it is a valid request.
std::string ParseRequest(std::string_view line, std::u16string& verb, int& tense, int& person,
                         bool& sense);

// Answers every line of `in` on `out` (UTF-8, one line each); a malformed line gets an empty
// output line and a message on `errors` naming its line number. Returns 1 when any line was
// malformed, otherwise 0.
int ProcessBatch(std::istream& in, std::FILE* out, std::ostream& errors);

}  // namespace verbatelle
