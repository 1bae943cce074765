#!/usr/bin/env python3
"""Prints how the sentences of « Dans des phrases » cover the tenses: one row a clue, one column
a tense, the number of sentences of that clue that accept that tense (a sentence that accepts two
tenses counts in both), with the totals.

    scripts/sentence-coverage.py [quiz/sentences]
"""
import csv
import pathlib
import sys

TENSES = ["prés", "p.c.", "imp", "pqp", "p.s.", "p.a.", "fut", "f.a.",
          "subj", "s.pa", "s.im", "s.pq", "cond", "c.pa", "impé", "i.pa"]


def records(path):
    with open(path, encoding="utf-8", newline="") as text:
        for row in csv.reader(text, delimiter="\t", quoting=csv.QUOTE_NONE):
            if row and not row[0].startswith("#"):
                yield row


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                          pathlib.Path(__file__).resolve().parent.parent / "quiz" / "sentences")
    clues = [row[0] for row in records(folder / "clues.tsv")]
    counts = {clue: [0] * len(TENSES) for clue in clues}
    sentences = {clue: 0 for clue in clues}
    for row in records(folder / "sentences.tsv"):
        clue, tenses = row[1], row[3]
        if clue not in counts:
            sys.exit(f"sentence {row[0]}: unknown clue {clue}")
        sentences[clue] += 1
        for code in tenses.split(","):
            counts[clue][int(code)] += 1
    width = max(len(clue) for clue in clues + ["total"])
    print(f"{'clue':<{width}} " + " ".join(f"{name:>4}" for name in TENSES) + "  phrases")
    for clue in clues:
        cells = " ".join(f"{n:>4}" if n else f"{'.':>4}" for n in counts[clue])
        print(f"{clue:<{width}} {cells}  {sentences[clue]:>7}")
    totals = [sum(counts[clue][tense] for clue in clues) for tense in range(len(TENSES))]
    print(f"{'total':<{width}} " + " ".join(f"{n:>4}" for n in totals) +
          f"  {sum(sentences.values()):>7}")
    print(f"{len(clues)} clues, {sum(sentences.values())} sentences")


if __name__ == "__main__":
    main()
