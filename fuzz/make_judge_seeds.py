#!/usr/bin/env python3
"""Writes the judging fuzzer's seeds and dictionary. The output is committed; run this again
only to change them:  python3 fuzz/make_judge_seeds.py

Seeds: real mistakes of every kind the diagnosis tells (another person, another tense, accents,
the pronoun typed, the regular pattern, one letter), right answers in every spelling the judge
accepts (blanks around, accents as combining marks, each variant, both auxiliaries), and the
hostile texts (empty, blanks only, control characters, lone surrogates, very long). The layout
is the one judge_fuzzer.cpp reads.
"""
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDER = ROOT / "fuzz" / "seeds" / "judge"

INT_MIN, INT_MAX = -2**31, 2**31 - 1
PRESENT, PRESENT_PERFECT, IMPERFECT, SIMPLE_PAST = 0, 1, 2, 4
FUTURE, SUBJUNCTIVE, IMPERFECT_SUBJUNCTIVE, CONDITIONAL = 6, 8, 10, 12
IMPERATIVE, PAST_IMPERATIVE, PRESENT_PARTICIPLE, PAST_PARTICIPLE = 14, 15, 18, 19
JE, TU, IL, NOUS, VOUS, ILS = range(6)

# The typed text's making (bits 1-2 of the flags byte).
AS_IS, STRETCHED, RIGHT_FORM_EDITED, DECOMPOSED_FORM_EDITED = range(4)


def code(value):
    if value == INT_MIN:
        return b"\xfc"
    if value == INT_MAX:
        return b"\xfd"
    if -2 <= value <= 25:
        return bytes([value + 2])
    return b"\xff" + struct.pack("<i", value)


def utf16(text):
    return text.encode("utf-16-le", "surrogatepass")


def seed(verb, tense, person, typed="", sense=True, making=AS_IS, stretch=0, units=()):
    flags = (1 if sense else 0) | making << 1 | stretch << 3
    verb_units = utf16(verb)
    data = code(tense) + code(person) + bytes([flags, len(verb_units) // 2]) + verb_units
    return data + utf16(typed) + b"".join(struct.pack("<H", unit) for unit in units)


# The letters an edit may put in, as judge_fuzzer.cpp lists them.
LETTERS = ("aeiouyscnrt" "AEISC" "éèêëàâäîïôöùûüÿçœæÉÈÇ"
           "\u0300\u0301\u0302\u0308\u0327\u0303"
           " \t\n\r\u00a0\u2009\u200b\u202f\u3000\ufeff" "\u0000\u0001\u001b\u007f\u0085"
           "/!?|-'’" "\ud800\udc00\udbff\ufffd\uffff")
assert len(LETTERS) == 70


def edit(operation, place, letter):
    """One edit of a right form: 0 insert, 1 delete, 2 replace, 3 swap with the next letter."""
    return operation << 14 | place << 7 | LETTERS.index(letter)


SEEDS = {
    # Another person of the asked tense.
    "other-person-preferer-nous": seed("préférer", PRESENT, NOUS, "préférez"),
    "other-person-aimer-tu": seed("aimer", PRESENT, TU, "aime"),
    "other-person-payer-je": seed("payer", PRESENT, JE, "paies"),
    "other-person-imperative": seed("aimer", IMPERATIVE, 1, "aime"),
    "other-person-aller-tu": seed("aller", PRESENT, TU, "va"),
    # Another tense, same person, then another person or a participle.
    "other-tense-future-conditional": seed("préférer", FUTURE, NOUS, "préférerions"),
    "other-tense-simple-past-imperfect": seed("aimer", SIMPLE_PAST, JE, "aimais"),
    "other-tense-subjunctive-present": seed("aimer", SUBJUNCTIVE, NOUS, "aimons"),
    "other-tense-avoir-eut": seed("avoir", IMPERFECT_SUBJUNCTIVE, IL, "eut"),
    "other-tense-imperative-present": seed("aimer", IMPERATIVE, 0, "aimes"),
    "other-tense-other-person": seed("préférer", FUTURE, NOUS, "préférerais"),
    "other-tense-participle": seed("préférer", FUTURE, NOUS, "préférant"),
    "other-tense-for-participle": seed("préférer", PAST_PARTICIPLE, 0, "préfère"),
    # Accents, cedilla, diaeresis.
    "accents-preferons": seed("préférer", PRESENT, NOUS, "preferons"),
    "accents-cedilla": seed("commencer", PRESENT, NOUS, "commencons"),
    "accents-diaeresis": seed("haïr", PRESENT, NOUS, "haissons"),
    "accents-wrong-accent": seed("préférer", PRESENT, JE, "préfére"),
    "accents-compound": seed("aimer", PRESENT_PERFECT, JE, "ai aime"),
    # The pronoun typed before the form.
    "pronoun-je": seed("préférer", PRESENT, JE, "jepréfère"),
    "pronoun-elision": seed("aimer", PRESENT, JE, "j'aime"),
    "pronoun-curly-apostrophe": seed("aimer", PRESENT, JE, "j’aime"),
    "pronoun-capital": seed("aimer", PRESENT, JE, "Je aime"),
    "pronoun-elle": seed("aimer", PRESENT, IL, "elleaime"),
    "pronoun-compound": seed("aimer", PRESENT_PERFECT, JE, "j'ai aimé"),
    "pronoun-que": seed("préférer", SUBJUNCTIVE, JE, "quejepréfère"),
    "pronoun-qu-ils": seed("aimer", SUBJUNCTIVE, ILS, "qu'ils aiment"),
    # The regular pattern where the verb has its own form.
    "regular-faisez": seed("faire", PRESENT, VOUS, "faisez"),
    "regular-prendons": seed("prendre", PRESENT, NOUS, "prendons"),
    "regular-allerai": seed("aller", FUTURE, JE, "allerai"),
    "regular-venirai": seed("venir", FUTURE, JE, "venirai"),
    "regular-partissons": seed("partir", PRESENT, NOUS, "partissons"),
    "regular-prendu": seed("prendre", PAST_PARTICIPLE, 0, "prendu"),
    "regular-savant": seed("savoir", PRESENT_PARTICIPLE, 0, "savant"),
    "regular-mangons": seed("manger", PRESENT, NOUS, "mangons"),
    "regular-second-sense": seed("fleurir", IMPERFECT, ILS, "fleurissaient", sense=False),
    # One letter inserted, deleted, replaced or two swapped.
    "one-letter-replaced": seed("préférer", PRESENT, NOUS, "préférins"),
    "one-letter-inserted": seed("préférer", PRESENT, NOUS, "préférrons"),
    "one-letter-deleted": seed("préférer", PRESENT, NOUS, "préféons"),
    "one-letter-swapped": seed("préférer", PRESENT, NOUS, "préféorns"),
    "one-letter-capital": seed("aimer", PRESENT, JE, "Aimz"),
    "one-letter-compound": seed("venir", PRESENT_PERFECT, ILS, "sont venn"),
    # Compound answers: the auxiliary, its person and tense, the participle and its agreement.
    "compound-wrong-auxiliary": seed("aller", PRESENT_PERFECT, IL, "a allé"),
    "compound-other-tense": seed("manger", PRESENT_PERFECT, JE, "avais mangé"),
    "compound-participle": seed("prendre", PRESENT_PERFECT, JE, "ai prendu"),
    "compound-agreement-avoir": seed("manger", PRESENT_PERFECT, NOUS, "avons mangés"),
    "compound-agreement-etre": seed("aller", PRESENT_PERFECT, NOUS, "sommes allé"),
    "compound-missing-blank": seed("aller", PRESENT_PERFECT, JE, "suisallé"),
    "compound-pronominal-avoir": seed("enfuir", PRESENT_PERFECT, JE, "ai enfui"),
    # Slips of spelling: the infinitive, the stem, two at once, the stem of ils.
    "slip-infinitive": seed("terminer", PRESENT, VOUS, "terminer"),
    "slip-stem-doubled": seed("appeler", PRESENT, JE, "appèle"),
    "slip-accents-other-tense": seed("dépasser", SIMPLE_PAST, IL, "depassait"),
    "slip-ils-stem": seed("contenir", SUBJUNCTIVE, NOUS, "contiennions"),
    "slip-reflexive-pronoun": seed("souvenir", PRESENT, JE, "se souviens"),
    # No diagnosis: a wrong answer nothing explains.
    "wrong-nothing-near": seed("préférer", PRESENT, NOUS, "xyz"),
    "wrong-other-pronoun": seed("aimer", PRESENT, JE, "tuaime"),
    "wrong-no-form": seed("falloir", PRESENT, JE, "faut"),
    # Right answers, as the judge accepts them.
    "right-simple": seed("aimer", PRESENT, JE, "aime"),
    "right-first-variant": seed("payer", PRESENT, JE, "paie"),
    "right-second-variant": seed("payer", PRESENT, JE, "paye"),
    "right-blanks-around": seed("préférer", PRESENT, NOUS, " \t\u00a0préférons\u200b\n"),
    "right-combining-accents": seed("préférer", PRESENT, NOUS, "pre\u0301fe\u0301rons"),
    "right-compound": seed("aimer", PRESENT_PERFECT, JE, "ai aimé"),
    "right-compound-agreed": seed("aller", PRESENT_PERFECT, NOUS, "Sommes  allées"),
    "right-capitals": seed("aimer", PRESENT, JE, "AIME"),
    "right-pronominal": seed("souvenir", PRESENT, TU, "te souviens"),
    "right-pronominal-bare": seed("souvenir", PRESENT, TU, "souviens"),
    "right-both-auxiliaries-etre": seed("monter", PRESENT_PERFECT, JE, "suis monté"),
    "right-both-auxiliaries-avoir": seed("monter", PRESENT_PERFECT, JE, "ai monté"),
    "right-past-imperative": seed("finir", PAST_IMPERATIVE, 2, "ayez fini"),
    "right-participle": seed("mouvoir", PAST_PARTICIPLE, 0, "mû"),
    "right-asseoir-variant": seed("asseoir", PRESENT, JE, "assois"),
    "right-second-sense": seed("fleurir", IMPERFECT, ILS, "florissaient", sense=False),
    "right-form-as-is": seed("recevoir", SUBJUNCTIVE, ILS, "\u0000", making=RIGHT_FORM_EDITED),
    "right-form-decomposed": seed("préférer", CONDITIONAL, VOUS, "\u0000",
                                  making=DECOMPOSED_FORM_EDITED),
    "right-form-second-variant": seed("payer", PRESENT, ILS, "\u0001", making=RIGHT_FORM_EDITED),
    # Right forms with edits: mistakes near the right form.
    "edited-one-insert": seed("jeter", PRESENT, JE, "\u0000", making=RIGHT_FORM_EDITED,
                              units=[edit(0, 3, "t")]),
    "edited-delete-and-swap": seed("appeler", FUTURE, NOUS, "\u0000", making=RIGHT_FORM_EDITED,
                                   units=[edit(1, 2, "a"), edit(3, 4, "a")]),
    "edited-combining-mark": seed("être", IMPERFECT, JE, "\u0000", making=DECOMPOSED_FORM_EDITED,
                                  units=[edit(0, 1, "\u0300")]),
    "edited-surrogate": seed("finir", PRESENT, NOUS, "\u0000", making=RIGHT_FORM_EDITED,
                             units=[edit(2, 0, "\ud800")]),
    # Hostile texts and requests.
    "empty": seed("aimer", PRESENT, JE, ""),
    "blanks-only": seed("aimer", PRESENT, JE, " \t\u00a0\u3000\ufeff"),
    "control-characters": seed("aimer", PRESENT, JE, "ai\u0000me\u001b\u007f"),
    "lone-surrogates": seed("aimer", PRESENT, JE, "\ud800aime\udc00"),
    "combining-marks-alone": seed("aimer", PRESENT, JE, "\u0301\u0300\u0327"),
    "notation-signs": seed("aimer", PRESENT_PERFECT, JE, "!ai aimé|?ai/aimé"),
    "long": seed("préférer", PRESENT, NOUS, "préfér" * 400 + "ons"),
    "stretched": seed("aimer", PRESENT, JE, "é\u0301 ", making=STRETCHED, stretch=15),
    "empty-verb": seed("", PRESENT, JE, "aime"),
    "verb-with-signs": seed("ai !m/er", PRESENT, JE, "aime"),
    "verb-capitals": seed("AIMER", PRESENT, JE, "AIME"),
    "tense-int-min": seed("aimer", INT_MIN, JE, "aime"),
    "tense-int-max": seed("aimer", INT_MAX, JE, "aime"),
    "person-int-min": seed("aimer", PRESENT, INT_MIN, "aime"),
    "person-int-max": seed("aimer", PAST_PARTICIPLE, INT_MAX, "aimé"),
    "person-outside-imperative": seed("aimer", IMPERATIVE, 5, "aimez"),
    "named-only-tense": seed("aimer", 16, 0, "aimer"),
}

# Pieces the diagnosis looks for, as the fuzzer reads them (UTF-16LE): pronouns, endings,
# combining marks and blanks.
WORDS = ["je ", "j'", "j’", "tu ", "il ", "elle", "nous ", "vous ", "ils ", "que ", "qu'",
         "ai ", "suis ", "ons", "ez", "ent", "ais", "ait", "ions", "iez", "aient", "erai",
         "rais", "isse", "issons", "âmes", "èrent", "ant", "é", "è", "ê", "ç", "ï",
         "\u0301", "\u0300", "\u0302", "\u0308", "\u0327", "\u00a0", "\ufeff", "\u200b",
         "aimer", "préférer", "faire", "prendre", "venir", "aller", "avoir", "être"]


def dictionary():
    lines = ["# Pronouns, endings, combining marks and blanks the judging looks for, as UTF-16LE."]
    for word in WORDS:
        lines.append('"' + "".join(f"\\x{b:02x}" for b in utf16(word)) + '"')
    (ROOT / "fuzz" / "judge.dict").write_text("\n".join(lines) + "\n", encoding="ascii")


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (FOLDER / name).write_bytes(data)
    dictionary()
