// The application's start as far as the runs without a window go: what ui/main.cpp does first.
#include "ui/app_options.h"

int main(int argc, char** argv) {
  if (verbatelle::RunsWithoutWindow(argc, argv)) return verbatelle::RunWithoutWindow(argc, argv);
  return 3;  // the application would open its windows here
}
