// The simulated learners of the learning simulation: families of different shapes, none of them
// the memory model « Ma révision » schedules with. Each family is stated in the simulation's
// output by its description.
//
// The set: 30 verbs in the pool's order (a third irregular) × 4 tenses × 6 persons = 720 forms.
// A learner answers a form (drawing right or wrong from its own memory, with the mistake's kind as
// the diagnosis would find it) and learns from the answer (the right form is shown after a miss).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "learning/memory.h"

namespace verbatelle::simulation {

struct SetVerb {
  std::u16string_view name;
  bool irregular;
  int group;  // 0 -er, 1 -ir (finir), 2 -dre; 3 for an irregular verb
};

inline constexpr SetVerb Verbs[] = {
    {u"aimer", false, 0},    {u"aller", true, 3},       {u"arriver", false, 0},
    {u"attendre", false, 2}, {u"avoir", true, 3},       {u"chanter", false, 0},
    {u"choisir", false, 1},  {u"demander", false, 0},   {u"dire", true, 3},
    {u"donner", false, 0},   {u"écouter", false, 0},    {u"être", true, 3},
    {u"faire", true, 3},     {u"finir", false, 1},      {u"jouer", false, 0},
    {u"montrer", false, 0},  {u"parler", false, 0},     {u"penser", false, 0},
    {u"porter", false, 0},   {u"pouvoir", true, 3},     {u"prendre", true, 3},
    {u"regarder", false, 0}, {u"rendre", false, 2},     {u"réussir", false, 1},
    {u"savoir", true, 3},    {u"travailler", false, 0}, {u"trouver", false, 0},
    {u"vendre", false, 2},   {u"venir", true, 3},       {u"vouloir", true, 3},
};
inline constexpr int VerbCount = static_cast<int>(std::size(Verbs));
inline constexpr int SetTenses[] = {Tense::Present, Tense::Imperfect, Tense::Future,
                                    Tense::Subjunctive};
inline constexpr int TenseCount = static_cast<int>(std::size(SetTenses));
inline constexpr int Persons = 6;
inline constexpr int FormCount = VerbCount * TenseCount * Persons;

struct SetForm {
  int verb, tense, person;  // tense: an index into SetTenses
  FormKey key;
};

// Verb by verb, then tense, then person.
const std::vector<SetForm>& Forms();
inline int FormIndex(int verb, int tense, int person) {
  return (verb * TenseCount + tense) * Persons + person;
}

// A small, fixed generator (splitmix64), so that the figures are the same everywhere.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  int Below(int n) { return static_cast<int>(Uniform() * n); }
  double Normal() {
    const double u = 1 - Uniform(), v = Uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
  }

 private:
  std::uint64_t state_;
};

struct Answer {
  bool right = false;
  DiagnosisKind kind = DiagnosisKind::None;
};

class Learner {
 public:
  virtual ~Learner() = default;
  // The chance that the form is answered right at `day` (days since the start, fractional).
  virtual double Recall(int form, double day) const = 0;
  // Answers the form at `day` and learns from it.
  virtual Answer Ask(int form, double day, Chance& chance) = 0;
};

// One family of learners: how to make one learner of a given speed (a factor on how long it
// remembers: above 1 slower forgetting) and per-verb factors, fixed for the run.
struct Family {
  std::string name;
  std::string description;
  double speedScale = 1;  // the family's learners' speed: × e^N(0, speedSpread)
  double speedSpread = 0.35;
  std::function<std::unique_ptr<Learner>(double speed, const std::vector<double>& verbFactor)> make;
};

// Every family of the simulation, in the order of the output.
std::vector<Family> Families();

}  // namespace verbatelle::simulation
