// What a learner's answers on related forms tell about their next answer to a form. Conjugation
// is learnt in parts shared across forms: an ending belongs to a tense and a person (on the
// group's model, or among the irregular forms), a stem to a verb in a tense. A learner who has
// lately been right on the other forms of an ending or of a stem is likelier to be right on this
// one, met before or not; one who has lately missed them, less likely.
//
// ChanceRefiner moves a chance already given (the memory model's, corrected by the learner's
// record) by that evidence, with weights it learns from each of the learner's answers as it comes
// (online logistic regression), apart for first answers and for the others. Its weights start at
// the chance given unchanged, so a learner whose parts tell nothing keeps it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "quiz/diagnose.h"

namespace verbatelle {

class ChanceRefiner {
  // Tense and person codes, and kinds of ending (the three models and the others).
  static constexpr int Tenses = 22, Persons = 8, EndingKinds = 4;
  // The features of one answer: 1, the logit of the chance given, the evidence on the ending, on
  // the stem and on the verb, and how often the form itself has been answered (the memory model
  // assumes how much each answer adds to a form's memory; a learner whose memory grows less, or
  // more, with practice is told apart by their answers on the forms they have answered most).
  static constexpr int Features = 6;
  using Vector = std::array<double, Features>;

 public:
  // What the form is: its verb, tense and person, and its kind of ending — the regular model
  // that gives it (0 to 2), or 3 for a form no model gives.
  struct Form {
    std::u16string_view verb;
    int tense = 0;
    int person = 0;
    int ending = 3;
    int answers = 0;  // the form's own answers before this one; 0 for a form never met
  };

  // How one form's chance is moved: refined = logistic(offset + slope · logit(given)), the offset
  // holding the evidence on the form's parts.
  struct Line {
    double offset = 0, slope = 1;
    double Refined(double given) const;
    // The refined chance's logit, which orders as the refined chance does.
    double RefinedLogit(double given) const { return offset + slope * LogitOf(given); }
    // The logit of a chance, kept within 0.01 to 0.99 as the refined chance is.
    static double LogitOf(double chance);
    // The chance given at which the refined chance is `refined`: the inverse of Refined, with the
    // slope kept above a floor so that a chance given always moves the refined one.
    double GivenFor(double refined) const;
  };
  Line LineOf(const Form& form, bool first) const;

  // The lines of many forms, verb by verb, the evidence on each ending and each stem worked out
  // once: for the thousands of forms a round is chosen from.
  class Lines {
   public:
    Lines(const ChanceRefiner& refiner, bool first);
    // The verb whose forms LineOf is asked next.
    void SetVerb(std::u16string_view verb);
    // `answers`: the form's own answers so far, as in Form.
    Line LineOf(int tense, int person, int ending, int answers) const;

   private:
    const ChanceRefiner& refiner_;
    const Vector& weights_;
    double overall_ = 0.5, overallLogit_ = 0;
    std::array<double, Tenses * Persons * EndingKinds> endings_{};
    std::array<double, Tenses> stems_{};
    double verb_ = 0;
  };

  // How far the learner's own answers move the chance of a form met before once it has been
  // answered eight times, beside a form answered once (in logits; 0 until their answers tell):
  // above 0 for a learner whose memory grows with practice more than the memory model assumes.
  double PracticeGrowth() const;

  // The chance `given` (0 to 1) of a right answer to the form, moved by the evidence.
  double Refined(const Form& form, bool first, double given) const {
    return LineOf(form, first).Refined(given);
  }
  // One more answer, right or not, that was given the chance `given` before it. A miss's diagnosis
  // tells which part failed: another person's or tense's form has the stem right and the ending
  // wrong; the regular model on an irregular verb, or a misspelt stem, the reverse; any other miss
  // counts against both.
  void Learn(const Form& form, bool first, double given, bool right, DiagnosisKind diagnosis);

 private:
  // Answers and right answers, older ones counting less.
  struct Tally {
    double answers = 0, right = 0;
    void Add(bool isRight, double fade) {
      answers = answers * fade + 1;
      right = right * fade + (isRight ? 1 : 0);
    }
  };
  struct VerbTallies {
    std::array<Tally, Tenses> stems;  // by tense
    Tally verb;
  };

  // The learner's share of right answers over all, and what a tally says beside it (0: nothing).
  double Overall() const;
  static double Evidence(const Tally* tally, double overall, double overallLogit);
  static int EndingPlace(int tense, int person, int ending);
  Vector FeaturesOf(const Form& form, const VerbTallies* tallies, double given) const;

  struct VerbHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view verb) const noexcept {
      return std::hash<std::u16string_view>{}(verb);
    }
  };

  std::array<Vector, 2> weights_{Vector{0, 1, 0, 0, 0, 0}, Vector{0, 1, 0, 0, 0, 0}};
  std::array<Tally, Tenses * Persons * EndingKinds> endings_{};
  std::unordered_map<std::u16string, VerbTallies, VerbHash, std::equal_to<>> verbs_;
  Tally all_;
};

}  // namespace verbatelle
