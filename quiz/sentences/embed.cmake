# Writes the sentences and their clues as two C++ strings, from sentences.tsv and clues.tsv:
#   cmake -DSENTENCES=sentences.tsv -DCLUES=clues.tsv -DOUTPUT=sentence_data.cpp -P embed.cmake
file(READ "${SENTENCES}" sentences)
file(READ "${CLUES}" clues)
foreach(text IN ITEMS "${sentences}" "${clues}")
  if(text MATCHES "\\)tsv\"")
    message(FATAL_ERROR "the sentence files may not hold )tsv\"")
  endif()
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Written by quiz/sentences/embed.cmake from quiz/sentences/*.tsv: do not edit.\n"
  "namespace verbatelle {\n\n"
  "extern const char kSentencesTsv[] = R\"tsv(${sentences})tsv\";\n\n"
  "extern const char kSentenceCluesTsv[] = R\"tsv(${clues})tsv\";\n\n"
  "}  // namespace verbatelle\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
