#!/usr/bin/env python3
"""Checks that a new `--batch` output only adds "?" variants to an old one, and counts them.

    compare-added-variants.py REQUESTS OLD NEW

REQUESTS is the batch input (VERB TAB TENSE TAB PERSON TAB SENSE), OLD and NEW the two outputs,
line for line. A changed line must be the old line with "/?form" added after the forms of a
simple tense or participle, or after the participle of each version of a compound tense; no
old form may be lost, moved or changed. Prints every line that breaks this, then how many
requests gained a variant, by the kind of respelling, over all requests with the usual sense
and over the quiz's tenses (the even codes 0 to 14). Exits 1 when some line broke the rule.
"""
import sys
from collections import Counter

QUIZ_TENSES = set(range(0, 15, 2))


def added_forms(old, new):
    """The forms `new` adds to the simple answer `old`, or None when it does more than add."""
    if new == old:
        return []
    if not old or not new.startswith(old + "/"):
        return None
    added = new[len(old) + 1:].split("/")
    if any(not form.startswith("?") or len(form) < 2 for form in added):
        return None
    old_forms = {form.lstrip("?!") for form in old.split("/")}
    plain = [form[1:] for form in added]
    if len(set(plain)) != len(plain) or old_forms & set(plain):
        return None  # a form added twice, or one that was already there
    return plain


def added_to_answer(old, new):
    """The forms added to any answer, compound ones included; None when something else changed."""
    if new == old:
        return []
    rare = old.startswith("!")
    if rare != new.startswith("!"):
        return None
    old_body, new_body = (old[1:], new[1:]) if rare else (old, new)
    old_versions, new_versions = old_body.split("|"), new_body.split("|")
    if len(old_versions) != len(new_versions):
        return None
    added = []
    for old_version, new_version in zip(old_versions, new_versions):
        if " " in old_version:
            old_aux, old_part = old_version.split(" ", 1)
            new_aux, _, new_part = new_version.partition(" ")
            if old_aux != new_aux:
                return None
        else:
            old_part, new_part = old_version, new_version
        forms = added_forms(old_part, new_part)
        if forms is None:
            return None
        added += forms
    return added


def kind_of(form, old_forms):
    """Which respelling made `form` out of one of the old forms."""
    for old in old_forms:
        if len(old) != len(form):
            continue
        pairs = [(a, b) for a, b in zip(old, form) if a != b]
        if pairs and all(p in (("î", "i"), ("û", "u")) for p in pairs):
            return "circumflex dropped"
        if pairs and all(p == ("é", "è") for p in pairs):
            return "é to è in futur and conditionnel"
    return "respelled word"


def main(requests_path, old_path, new_path):
    with open(requests_path, encoding="utf-8") as f:
        requests = [line.rstrip("\n").split("\t") for line in f]
    with open(old_path, encoding="utf-8") as f:
        old_lines = [line.rstrip("\n") for line in f]
    with open(new_path, encoding="utf-8") as f:
        new_lines = [line.rstrip("\n") for line in f]
    if not len(requests) == len(old_lines) == len(new_lines):
        sys.exit("the three files differ in length")

    broken = 0
    every, quiz = Counter(), Counter()
    for request, old, new in zip(requests, old_lines, new_lines):
        added = added_to_answer(old, new)
        if added is None:
            broken += 1
            print(f"changed, not only added: {' '.join(request)}: {old!r} -> {new!r}")
            continue
        if not added or request[3] != "1":
            continue
        simple_old = [part for version in old.lstrip("!").split("|")
                      for part in version.split(" ")[-1].split("/")]
        kinds = {kind_of(form, [f.lstrip("?!") for f in simple_old]) for form in added}
        tense = int(request[1])
        for kind in kinds | {"any"}:
            every[kind] += 1
            if tense in QUIZ_TENSES:
                quiz[kind] += 1

    print(f"requests (usual sense) that gained a variant: {every['any']}, "
          f"in the quiz's tenses: {quiz['any']}")
    for kind in sorted(k for k in every if k != "any"):
        print(f"  {kind}: {every[kind]} (quiz tenses: {quiz[kind]})")
    print(f"lines that changed otherwise: {broken}")
    return 1 if broken else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
