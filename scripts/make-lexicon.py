#!/usr/bin/env python3
"""Writes the list of French verbs the conjugator knows, from a Hunspell dictionary of
Grammalecte's (Debian: hunspell-fr-classical, /usr/share/hunspell/fr.dic and fr.aff).

    scripts/make-lexicon.py [--dic fr.dic] [--aff fr.aff] [--out conjugator/lexicon/verbs.tsv]

Grammalecte tags every verb's infinitive with a field "po:v" followed by nine characters:

    position 0   group: 0 (être, avoir), 1, 2 or 3
    position 1   "e" for a copula (être, devenir, sembler), "_" otherwise
    position 2   "i" intransitive
    position 3   "t" transitive
    position 4   "n" indirect transitive ("x": only in some uses)
    position 5   "p" pronominal only (se souvenir), "r" reciprocal only (s'entre-tuer),
                 "q" may be pronominal (se laver), "e" pronominal with "en" (s'en aller),
                 "x" pronominal in some uses only
    position 6   "m" impersonal ("x": in some uses)
    position 7-8 auxiliary: "_a" avoir, "e_" être, "ea" both, "zz" not checked, "__" none

An entry whose morphological fields also say "is:" is a conjugated form (ci-gît) unless it is
"is:infi"; those are left out. The .aff gives the character set (SET).

Output: one verb a line, sorted by code point, "infinitive<TAB>pronominal<TAB>auxiliary", where
pronominal is "only", "possible" or "no" and auxiliary "avoir", "être", "both" or "unknown".
"""
import argparse
import sys

PRONOMINAL_ONLY = set("pr")
PRONOMINAL_POSSIBLE = set("qex")
AUXILIARIES = {"_a": "avoir", "e_": "être", "ea": "both"}
VERB_ENDINGS = ("er", "ir", "ïr", "re")
HEADER = """The French verbs of Grammalecte's Hunspell dictionary (https://grammalecte.net),
written by scripts/make-lexicon.py; see NOTICE beside this file.

This Source Code Form is subject to the terms of the Mozilla Public
License, v. 2.0. If a copy of the MPL was not distributed with this
file, You can obtain one at http://mozilla.org/MPL/2.0/.

infinitive\tpronominal\tauxiliary"""


def read_encoding(path):
    """The character set the .aff names with SET (Hunspell's default: ISO8859-1)."""
    with open(path, "rb") as affix:
        for raw in affix:
            fields = raw.split()
            if len(fields) >= 2 and fields[0] == b"SET":
                return fields[1].decode("ascii")
    return "ISO8859-1"


def verb_tag(fields):
    """The nine characters after "po:v", or None when the entry is not a verb's infinitive."""
    tag = None
    for field in fields:
        if field.startswith("po:v") and len(field) == 13:
            tag = field[4:]
        elif field.startswith("is:") and field != "is:infi":
            return None
    return tag


def merge(old, new):
    """Two entries of the same infinitive: pronominal only if both say so; auxiliaries joined."""
    pronominal = old[0] if old[0] == new[0] else "possible"
    auxiliaries = {old[1], new[1]} - {"unknown"}
    if not auxiliaries:
        auxiliary = "unknown"
    elif len(auxiliaries) == 1:
        auxiliary = auxiliaries.pop()
    else:
        auxiliary = "both"
    return pronominal, auxiliary


def read_verbs(dic_path, aff_path):
    encoding = read_encoding(aff_path)
    verbs = {}
    with open(dic_path, encoding=encoding) as dictionary:
        next(dictionary, None)  # the first line counts the entries
        for line in dictionary:
            line = line.rstrip("\r\n")
            if not line or line.startswith(("#", "\t")):
                continue
            head, *fields = line.split()
            tag = verb_tag(fields)
            if tag is None:
                continue
            word = head.split("/", 1)[0]
            if not word.endswith(VERB_ENDINGS) or word != word.lower():
                continue
            if tag[5] in PRONOMINAL_ONLY:
                pronominal = "only"
            elif tag[5] in PRONOMINAL_POSSIBLE:
                pronominal = "possible"
            else:
                pronominal = "no"
            auxiliary = AUXILIARIES.get(tag[7:9], "unknown")
            entry = (pronominal, auxiliary)
            verbs[word] = merge(verbs[word], entry) if word in verbs else entry
    return verbs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--dic", default="/usr/share/hunspell/fr.dic")
    parser.add_argument("--aff", default=None, help="default: the .dic's name with .aff")
    parser.add_argument("--out", default="-", help="default: standard output")
    args = parser.parse_args()
    aff = args.aff or args.dic[: -len(".dic")] + ".aff"
    verbs = read_verbs(args.dic, aff)
    lines = [f"# {line}\n" if line else "#\n" for line in HEADER.split("\n")]
    lines += [f"{word}\t{p}\t{a}\n" for word, (p, a) in sorted(verbs.items())]
    if args.out == "-":
        sys.stdout.writelines(lines)
    else:
        with open(args.out, "w", encoding="utf-8", newline="\n") as out:
            out.writelines(lines)
    return 0


if __name__ == "__main__":
    sys.exit(main())
