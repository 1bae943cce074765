// What a learner feels at each key: the time from a key pressed in a box to the events it
// caused handled, in the look-up window's search box (a verb typed letter by letter, the nearest
// verbs listed), in the plan window's own list (300 verbs typed one a line, the list read again at
// each key; and one word of 10,000 letters) and in the quiz screen's answer box (forms typed,
// accents as from a French keyboard, the box cleared). Each key is timed alone; the counters give
// the median and the 99th percentile over every key of the run, with the target beside them: 16 ms,
// one frame. On a shared machine the wall time also holds other programs' turns; the thread's own
// processor time beside it (cpu_p99_ms) is the program's part.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/learner_plan.h"
#include "quiz/round_plan.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_session.h"
#include "ui/lookup_window.h"
#include "ui/plan_window.h"
#include "ui/unit2.h"

namespace verbatelle {
namespace {

constexpr double TargetMilliseconds = 16.0;

// Verbs and forms as a learner types them: plain, accented, pronominal, a slip or two.
const char16_t* const Typed[] = {
    u"aller",     u"être",     u"avoir",     u"faire",      u"recevoir", u"s'asseoir",
    u"se taire",  u"préférer", u"connaître", u"apercevoir", u"jeter",    u"acquérir",
    u"résoudre",  u"vetir",    u"manjer",    u"envoyer",    u"moudre",   u"peindre",
    u"finissons", u"allâmes",  u"reçûmes",   u"soyez",      u"vaincre",  u"s'en aller",
};

class KeyTimes {
 public:
  // Sends one key (a letter beyond ASCII as text, as a French keyboard's dead keys give it) and
  // times it up to every event it caused handled.
  void Press(QWidget* box, QChar letter) {
    const Start start = Now();
    if (letter.unicode() < 128)
      QTest::keyClicks(box, QString(letter));
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QCoreApplication::processEvents();
    Add(start);
  }
  void Press(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Start start = Now();
    QTest::keyClick(box, key, modifiers);
    QCoreApplication::processEvents();
    Add(start);
  }
  // A word typed, then the box emptied as a learner would: select all, delete.
  void TypeAndClear(QWidget* box, const QString& word) {
    for (const QChar letter : word) Press(box, letter);
    Press(box, Qt::Key_A, Qt::ControlModifier);
    Press(box, Qt::Key_Backspace);
  }

  void Report(benchmark::State& state) {
    const double wall = Percentile(wall_, 0.99), processor = Percentile(processor_, 0.99);
    state.counters["keys"] = double(wall_.size());
    state.counters["p50_ms"] = Percentile(wall_, 0.50);
    state.counters["p99_ms"] = wall;
    state.counters["max_ms"] = Percentile(wall_, 1.0);
    state.counters["cpu_p99_ms"] = processor;
    state.counters["target_ms"] = TargetMilliseconds;
    state.SetLabel(wall <= TargetMilliseconds        ? "p99 within the target"
                   : processor <= TargetMilliseconds ? "p99 over the target, its own time within"
                                                     : "p99 OVER the target");
  }

 private:
  struct Start {
    std::chrono::steady_clock::time_point wall;
    double processor;
  };
  static double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
  }
  static Start Now() { return {std::chrono::steady_clock::now(), ThreadMilliseconds()}; }
  static double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * double(values.size() - 1))];
  }
  void Add(const Start& start) {
    wall_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start.wall)
            .count());
    processor_.push_back(ThreadMilliseconds() - start.processor);
  }
  std::vector<double> wall_;
  std::vector<double> processor_;
};

void BM_LookupSearchBoxKeystroke(benchmark::State& state) {
  LookupWindow window;
  window.show();
  QLineEdit* box = window.findChild<QLineEdit*>();
  KeyTimes times;
  for (auto _ : state) {
    for (const char16_t* word : Typed) times.TypeAndClear(box, QString::fromStdU16String(word));
  }
  times.Report(state);
}
BENCHMARK(BM_LookupSearchBoxKeystroke)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keys typed into the own list of a plan window opened for each iteration.
void TypeIntoOwnList(benchmark::State& state,
                     const std::function<void(KeyTimes&, QWidget* list)>& type) {
  LearnerPlanChoice choice = DefaultPlanChoice();
  choice.verbs = VerbSetKind::Own;
  KeyTimes times;
  for (auto _ : state) {
    PlanWindow window(choice);
    window.show();
    window.OwnListBox->setFocus();
    type(times, window.OwnListBox);
  }
  times.Report(state);
}

void BM_PlanWindowListKeystroke(benchmark::State& state) {
  TypeIntoOwnList(state, [](KeyTimes& times, QWidget* list) {
    for (std::size_t at = 0; at < MaxOwnVerbs && at < VerbPool().size(); ++at) {
      for (const char16_t letter : VerbPool()[at]) times.Press(list, QChar(letter));
      times.Press(list, Qt::Key_Return);
    }
  });
}
BENCHMARK(BM_PlanWindowListKeystroke)->Unit(benchmark::kMillisecond)->Iterations(1);

// Hostile text: one word of 10,000 letters typed into the plan window's own list, key by key.
// The list is read again at each key, and the word is never compared with the whole lexicon.
void BM_PlanWindowLongWordKeystroke(benchmark::State& state) {
  TypeIntoOwnList(state, [](KeyTimes& times, QWidget* list) {
    for (int at = 0; at < 10000; ++at) times.Press(list, QChar(u"azerty"[at % 6]));
    times.Press(list, Qt::Key_Return);
  });
}
BENCHMARK(BM_PlanWindowLongWordKeystroke)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AnswerBoxKeystroke(benchmark::State& state) {
  ScriptedRandom random;
  random.throwWhenOut = false;
  TestSession test(random);
  TForm2 screen(test.session);
  screen.SetPlan(WrittenQuiz(Tense::Present));
  screen.show();
  KeyTimes times;
  for (auto _ : state) {
    for (const char16_t* word : Typed)
      times.TypeAndClear(screen.Edit1, QString::fromStdU16String(word));
  }
  times.Report(state);
  screen.hide();
}
BENCHMARK(BM_AnswerBoxKeystroke)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace verbatelle
