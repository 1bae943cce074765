/*
 * Sets up a request's derived values once, in the constructor, and builds one person's form from a
 * row of cells, concatenating only that person's cell.
 */
#include "engine/verb.h"

#include "engine/conjugate.h"

namespace verbatelle {

// Every suffix and prefix is a view into `infinitive`, which must outlive the Verb; only S owns
// its letters.
Verb::Verb(std::u16string_view infinitive, int tense_, int person, bool sense)
    : V(infinitive),
      tense(tense_),
      P(person),
      X(sense),
      L(infinitive.size()),
      // clang-format off
      T1(Tail(V, 1)), T2(Tail(V, 2)), T3(Tail(V, 3)), T4(Tail(V, 4)), T5(Tail(V, 5)),
      T6(Tail(V, 6)), T7(Tail(V, 7)), T8(Tail(V, 8)), T9(Tail(V, 9)),
      H1(Head(V, 1)), H3(Head(V, 3)), H4(Head(V, 4)), H5(Head(V, 5)), H6(Head(V, 6)),
      // clang-format on
      S(Head(V, 2)) {}

namespace {

// Pieces left unset are empty views and add nothing, so an empty cell builds an empty string.
std::u16string Build(const Cell& cell) {
  return Concat({cell.piece[0].view, cell.piece[1].view, cell.piece[2].view, cell.piece[3].view});
}

}  // namespace

std::u16string Persons(int P, const Cell& p0, const Cell& p1, const Cell& p2, const Cell& p3,
                       const Cell& p4, const Cell& p5) {
  switch (P) {
    case 0: return Build(p0);
    case 1: return Build(p1);
    case 2: return Build(p2);
    case 3: return Build(p3);
    case 4: return Build(p4);
    case 5: return Build(p5);
    // A person outside 0 to 5 gets an empty answer, the same as a person with no form.
    default: return {};
  }
}

std::u16string Persons(int P, const Cell& p0, const Cell& p1, const Cell& p2) {
  switch (P) {
    case 0: return Build(p0);
    case 1: return Build(p1);
    case 2: return Build(p2);
    default: return {};
  }
}

}  // namespace verbatelle
