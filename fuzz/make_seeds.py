#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora and the engine fuzzer's dictionary. The output is
committed; run this again only to change the seeds:  python3 fuzz/make_seeds.py

Engine seeds: every verb of the quiz's pool, each in a tense and person of its own, and the odd
requests (empty and one-letter infinitives, lone surrogates, extreme codes). Batch seeds: the
pool as request lines, a few lines per file, and the malformed lines the reader must survive.
"""
import pathlib
import re
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
SEEDS = ROOT / "fuzz" / "seeds"

INT_MIN, INT_MAX = -2**31, 2**31 - 1


def code(value):
    """A tense or person code as the engine fuzzer reads it."""
    if value == INT_MIN:
        return b"\xfc"
    if value == INT_MAX:
        return b"\xfd"
    if -2 <= value <= 25:
        return bytes([value + 2])
    return b"\xff" + struct.pack("<i", value)


def request(verb, tense, person, sense=True):
    return code(tense) + code(person) + bytes([1 if sense else 0]) + verb.encode("utf-16-le")


def pool():
    text = (ROOT / "quiz" / "verb_pool.cpp").read_text(encoding="utf-8")
    verbs = re.findall(r'u"([^"]*)"', text)
    assert len(verbs) == 448, len(verbs)
    return verbs


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def engine_seeds(verbs):
    folder = SEEDS / "conjugate"
    tenses = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19]
    for i, verb in enumerate(verbs):
        tense = tenses[i % len(tenses)]
        person = i % 3 if tense in (14, 15) else i % 6
        write(folder, f"pool-{i:03}", request(verb, tense, person, sense=(i % 7 != 0)))
    odd = {
        "empty": request("", 0, 0),
        "one-letter": request("r", 1, 0),
        "ending-only": request("er", 0, 3),
        "fleurir-second-sense": request("fleurir", 2, 5, sense=False),
        "ressortir-second-sense": request("ressortir", 1, 2, sense=False),
        "assoir": request("assoir", 6, 1),
        "impersonal": request("neiger", 14, 0),
        "defective": request("stupéfaire", 1, 0),
        "named-only-tense": request("aimer", 16, 0),
        "tense-int-min": request("aimer", INT_MIN, 0),
        "tense-int-max": request("aimer", INT_MAX, 0),
        "person-int-min": request("aimer", 19, INT_MIN),
        "person-int-max": request("aimer", 0, INT_MAX),
        "person-far": request("aimer", 15, 1000000),
        "capitals": request("AIMER", 0, 0),
        "blank-and-marks": request("ai !m/er", 1, 0),
        "lone-surrogate": b"\x02\x02\x01" + b"\x00\xd8" + "er".encode("utf-16-le"),
        "long": request("a" * 200 + "cevoir", 8, 4),
    }
    for name, data in odd.items():
        write(folder, name, data)


def batch_seeds(verbs):
    folder = SEEDS / "batch"
    lines = []
    for i, verb in enumerate(verbs):
        tense = i % 20
        person = i % 3 if tense in (14, 15) else i % 6
        lines.append(f"{verb}\t{tense}\t{person}\t{1 if i % 5 else 0}\n")
    for start in range(0, len(lines), 64):
        write(folder, f"pool-{start // 64}", "".join(lines[start:start + 64]).encode("utf-8"))
    odd = {
        "crlf": b"aimer\t0\t0\t1\r\nfinir\t0\t3\t1\r\n",
        "no-final-newline": b"aimer\t0\t0\t1\npayer\t0\t5\t1",
        "empty-lines": b"\n\n\naimer\t1\t2\t1\n\n",
        "field-counts": b"aimer\t0\t0\naimer\t0\t0\t1\t1\n\t\t\t\naimer\n",
        "bad-numbers": "aimer\t+1\t0\t1\naimer\t 1\t0\t1\naimer\t1e3\t0\t1\n"
                       "aimer\t0\t99999999999\t1\naimer\t-2147483648\t2147483647\t1\n"
                       "aimer\t2147483648\t0\t1\naimer\t-0\t-\t1\naimer\t٣\t0\t1\n".encode("utf-8"),
        "bad-sense": b"aimer\t0\t0\t2\naimer\t0\t0\ttrue\naimer\t0\t0\t\naimer\t0\t0\t01\n",
        "bad-utf8": b"\xff\t0\t0\t1\n\xc3\t0\t0\t1\n\xed\xa0\x80er\t0\t0\t1\n\xc0\xaf\t0\t0\t1\n",
        "long-field": ("é" * 60 + "\t" + "1" * 60 + "\t0\t1\n").encode("utf-8"),
        "nul-and-cr": b"ai\x00mer\t0\t0\t1\naimer\r\t0\t0\t1\n\r\n",
    }
    for name, data in odd.items():
        write(folder, name, data)


def dictionary():
    """Endings and verbs the engine's rules test, spelled as the engine fuzzer reads them."""
    words = ["er", "ir", "re", "oir", "ïr", "eter", "eler", "ayer", "oyer", "uyer", "cer", "ger",
             "éger", "cevoir", "devoir", "indre", "aindre", "eindre", "oindre", "ttre", "aître",
             "oître", "uire", "soudre", "clure", "venir", "tenir", "quérir", "sortir", "partir",
             "saillir", "cueillir", "ouvrir", "courir", "dormir", "servir", "fuir", "vêtir",
             "prendre", "mettre", "battre", "faire", "dire", "voir", "valoir", "mouvoir",
             "asseoir", "seoir", "choir", "avoir", "être", "aller", "fleurir", "haïr", "ouïr",
             "gésir", "falloir", "pleuvoir", "envoyer", "ester", "titre", "raire"]
    lines = ['# Endings and verbs the engine\'s rules test, as UTF-16LE.']
    for word in words:
        escaped = "".join(f"\\x{b:02x}" for b in word.encode("utf-16-le"))
        lines.append(f'"{escaped}"')
    (ROOT / "fuzz" / "conjugate.dict").write_text("\n".join(lines) + "\n", encoding="ascii")


if __name__ == "__main__":
    verbs = pool()
    engine_seeds(verbs)
    batch_seeds(verbs)
    dictionary()
