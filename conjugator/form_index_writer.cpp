// Writes the index of the lexicon's forms as C++, for IdentifyForm:
//   form_index_writer OUTPUT.cpp
// One line a key (FormKey: a form's first letters, accents and capitals aside), sorted, with the
// positions in the lexicon of the verbs that have a form under it:
//   KEY<TAB>POSITION,POSITION...
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "conjugator/forms.h"
#include "conjugator/lexicon.h"
#include "engine/conjugate.h"

int main(int argc, char** argv) {
  using namespace verbatelle;
  if (argc != 2) {
    std::cerr << "usage: form_index_writer OUTPUT.cpp\n";
    return 2;
  }
  std::map<std::string, std::set<std::size_t>> verbsByKey;  // UTF-8 sorts as the code points do
  const auto verbs = LexiconVerbs();
  for (std::size_t verb = 0; verb < verbs.size(); ++verb)
    for (const VerbForm& form : SearchedForms(verbs[verb].infinitive))
      verbsByKey[ToUtf8(FormKey(form.spelling))].insert(verb);
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Written by conjugator/form_index_writer from the lexicon and the engine: do not "
         "edit.\n"
         "#include <cstddef>\n\n"
         "namespace verbatelle {\n\n"
         "extern const char kFormIndex[] =\n";
  for (const auto& [key, positions] : verbsByKey) {
    if (key.find_first_of("\\\"\n\t") != std::string::npos) {
      std::cerr << "form_index_writer: a key that a C++ string cannot hold as it is: " << key
                << "\n";
      return 1;
    }
    out << '"' << key << "\\t";
    const char* separator = "";
    for (std::size_t position : positions) {
      out << separator << position;
      separator = ",";
    }
    out << "\\n\"\n";
  }
  out << ";\nextern const std::size_t kFormIndexSize = sizeof(kFormIndex) - 1;\n\n"
         "}  // namespace verbatelle\n";
  return out ? 0 : 1;
}
