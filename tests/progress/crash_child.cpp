// A program that records answers through the real store until it is killed: it opens the store
// in the folder it is given, makes the day's backup, then records answer after answer, printing
// each answer's number once RecordAnswer has returned.
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "progress/store.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: progress_crash_child FOLDER FIRST-NUMBER\n");
    return 2;
  }
  using namespace verbatelle;
  ProgressStore store({std::filesystem::path(argv[1])});
  store.Open();
  if (store.Status() != StoreStatus::Recording) {
    std::fprintf(stderr, "the store does not record\n");
    return 1;
  }
  store.BackUpIfDue();
  const auto clock = MakeSystemClock();
  std::int64_t round = store.BeginRound({RoundKind::Quiz, u"quiz", 20, clock->Now()});
  for (long number = std::stol(argv[2]);; ++number) {
    AnswerRecord record;
    record.round = round;
    record.verb = number % 2 ? u"aimer" : u"finir";
    record.person = static_cast<int>(number % 6);
    const std::string digits = std::to_string(number);
    record.typed = std::u16string(digits.begin(), digits.end());
    record.answeredAt = clock->Now();
    store.RecordAnswer(record);
    std::printf("%ld\n", number);
    std::fflush(stdout);
    if (number % 20 == 19) {
      store.EndRound(round, 20, true, clock->Now());
      round = store.BeginRound({RoundKind::Quiz, u"quiz", 20, clock->Now()});
    }
  }
}
