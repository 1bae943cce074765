# Cross-compiles for 64-bit Windows with Debian's mingw-w64 toolchain, posix thread model
# (std::thread and std::mutex need it): packages g++-mingw-w64-x86-64-posix and
# binutils-mingw-w64-x86-64. Tests run under wine; see scripts/windows-test.sh.
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# Libraries and headers come from the target's tree (and from the prefixes given with
# CMAKE_PREFIX_PATH, such as a GoogleTest built for Windows), programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry their C++ and thread runtimes, so they run without mingw's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs, and gtest_discover_tests listing their cases, run under wine.
find_program(VERBATELLE_WINE NAMES wine64 wine)
if(VERBATELLE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VERBATELLE_WINE})
endif()
