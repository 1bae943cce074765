# Writes every u"..." literal of the engine's sources as one C++ array, so that a test can walk
# each rule by its own words without a list kept by hand.
#   cmake -DOUTPUT=file.inc -DSOURCES="a.cpp;b.cpp" -P engine_literals.cmake
set(literals "")
foreach(source IN LISTS SOURCES)
  file(READ "${source}" text)
  string(REGEX MATCHALL "u\"[^\"\\\\\n]*\"" found "${text}")
  list(APPEND literals ${found})
endforeach()
list(REMOVE_DUPLICATES literals)
list(SORT literals)
set(body "// Written at build time by tests/engine/engine_literals.cmake from the engine's sources.\n")
string(APPEND body "constexpr std::u16string_view kEngineLiterals[] = {\n")
foreach(literal IN LISTS literals)
  string(APPEND body "    ${literal},\n")
endforeach()
string(APPEND body "};\n")
# Rewritten only when it changes, so that the test is not rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT "${old}" STREQUAL "${body}")
  file(WRITE "${OUTPUT}" "${body}")
endif()
