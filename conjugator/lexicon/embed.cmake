# Writes the lexicon's verbs as a C++ array, from verbs.tsv (one verb a line, sorted):
#   cmake -DINPUT=verbs.tsv -DOUTPUT=lexicon_data.cpp -P embed.cmake
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(pronominal_only "PronominalUse::Only")
set(pronominal_possible "PronominalUse::Possible")
set(pronominal_no "PronominalUse::No")
set(auxiliary_avoir "LexiconAuxiliary::Avoir")
set(auxiliary_etre "LexiconAuxiliary::Etre")
set(auxiliary_both "LexiconAuxiliary::Both")
set(auxiliary_unknown "LexiconAuxiliary::Unknown")
set(entries "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([^\t]+)\t([a-z]+)\t([^\t]+)$")
    message(FATAL_ERROR "${INPUT}: malformed line: ${line}")
  endif()
  set(word "${CMAKE_MATCH_1}")
  set(pronominal "${pronominal_${CMAKE_MATCH_2}}")
  string(REPLACE "ê" "e" auxiliary "${CMAKE_MATCH_3}")
  set(auxiliary "${auxiliary_${auxiliary}}")
  if(pronominal STREQUAL "" OR auxiliary STREQUAL "" OR word MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${INPUT}: malformed line: ${line}")
  endif()
  string(APPEND entries "    {u\"${word}\", ${pronominal}, ${auxiliary}},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Written by conjugator/lexicon/embed.cmake from conjugator/lexicon/verbs.tsv: do not edit.\n"
  "// Data from Grammalecte's French dictionary, MPL-2.0: see conjugator/lexicon/NOTICE.\n"
  "#include \"conjugator/lexicon.h\"\n\n"
  "namespace verbatelle {\n\n"
  "extern const LexiconVerb kLexiconVerbs[] = {\n${entries}};\n"
  "extern const std::size_t kLexiconVerbCount = ${count};\n\n"
  "}  // namespace verbatelle\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
