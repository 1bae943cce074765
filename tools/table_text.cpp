/*
 * Turns the answer strings of Conjugate into French text for people. As parsed here, "|" separates
 * versions, "/" separates alternative forms, a leading "?" or "!" marks a form as a variant or as
 * rare, and a space splits a compound tense into auxiliary and participle. A "!" before a compound
 * answer marks the whole answer rare. DescribeAnswer renders one answer and elides "je" through
 * WithPronoun. ConjugationTable walks a fixed tense order, picks each person's pronoun, and joins
 * the headings and lines.
 */
#include "table_text.h"

#include <vector>

#include "conjugate.h"

namespace verbatelle {

namespace {

// Keeps empty parts: "a/" gives "a" and "".
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::u16string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Verbs whose h is aspirate take no elision: "je hais", "je hurle" (but "j'habite").
bool HasAspirateH(std::u16string_view V) {
  // The infinitive must match an entry exactly, and any verb not listed elides before h.
  static constexpr std::u16string_view verbs[] = {
      u"haïr",    u"hacher",  u"haler",   u"hâler",    u"haleter", u"hanter",  u"happer",
      u"harasser", u"harceler", u"harnacher", u"harponner", u"hasarder", u"hâter",  u"hausser",
      u"héler",   u"hennir",  u"hérisser", u"heurter",  u"hisser",  u"hocher",  u"honnir",
      u"houspiller", u"huer",  u"hurler"};
  for (std::u16string_view verb : verbs)
    if (V == verb) return true;
  return false;
}

// An empty word never elides. A word starting with a vowel (as IsVowel judges it) or y always
// elides, and a word starting with h elides unless the h is aspirate.
bool Elides(std::u16string_view word, bool aspirateH) {
  if (word.empty()) return false;
  const char16_t first = word[0];
  if (IsVowel(first) || first == u'y') return true;
  return first == u'h' && !aspirateH;
}

// "je" + "aime" → "j'aime"; "que je" + "aie" → "que j'aie"; "qu'il" stays.
std::u16string WithPronoun(std::u16string_view pronoun, std::u16string_view word, bool aspirateH) {
  if (pronoun.empty()) return std::u16string(word);
  std::u16string result(pronoun);
  // "je" must be a whole word, either the entire pronoun or preceded by a space. For "que je" plus
  // "aie", the final "e" becomes an apostrophe and no space is added, giving "que j'aie".
  if (result.size() >= 2 && result.substr(result.size() - 2) == u"je" &&
      (result.size() == 2 || result[result.size() - 3] == u' ') && Elides(word, aspirateH)) {
    result.back() = u'\'';
    return result + std::u16string(word);
  }
  return result + u" " + std::u16string(word);
}

// A form without its mark, and the mark in words.
std::u16string Plain(std::u16string_view form, std::u16string& note) {
  note.clear();
  // Only one leading mark is read and removed.
  if (!form.empty() && form[0] == u'?') {
    note = u" (variante)";
    form.remove_prefix(1);
  } else if (!form.empty() && form[0] == u'!') {
    note = u" (rare)";
    form.remove_prefix(1);
  }
  return std::u16string(form);
}

// "fiché/fichu" → "fiché ou fichu", with each form's mark in words.
std::u16string Alternatives(std::u16string_view answer) {
  std::u16string text;
  for (std::u16string_view form : Split(answer, u'/')) {
    std::u16string note;
    if (!text.empty()) text += u" ou ";
    text += Plain(form, note) + note;
  }
  return text;
}

}  // namespace

std::u16string DescribeAnswer(std::u16string_view pronoun, std::u16string_view answer, bool aspirateH) {
  // An empty answer shows as a dash, placed after the pronoun when there is one.
  if (answer.empty()) return pronoun.empty() ? u"—" : std::u16string(pronoun) + u" —";
  std::u16string whole;
  // The whole-answer rare mark is read only in an answer containing a space; in a simple form, a
  // leading "!" stays for Plain to read as that form's own mark.
  if (answer[0] == u'!' && answer.find(u' ') != std::u16string_view::npos) {
    whole = u" (rare)";
    answer.remove_prefix(1);
  }
  std::u16string text;
  for (std::u16string_view version : Split(answer, u'|')) {
    if (!text.empty()) text += u" ou ";
    const std::size_t blank = version.find(u' ');
    if (blank == std::u16string_view::npos) {
      // A simple tense: the pronoun before the first form only.
      std::vector<std::u16string_view> forms = Split(version, u'/');
      for (std::size_t i = 0; i < forms.size(); ++i) {
        std::u16string note;
        const std::u16string plain = Plain(forms[i], note);
        if (i > 0) text += u" ou ";
        // Only the first form takes the pronoun: "je" with "paie/paye" gives "je paie ou paye".
        text += (i == 0 ? WithPronoun(pronoun, plain, aspirateH) : plain) + note;
      }
    } else {
      // A compound tense: auxiliary with its pronoun, then the participle's forms.
      std::u16string note;
      const std::u16string auxiliary = Plain(version.substr(0, blank), note);
      // The pronoun stands before the auxiliary and not the verb, so the verb's aspirate h plays
      // no part in elision here.
      text += WithPronoun(pronoun, auxiliary, false) + note + u" " + Alternatives(version.substr(blank + 1));
    }
  }
  return text + whole;
}

std::u16string ConjugationTable(std::u16string_view V, bool sense) {
  // Indicatif, conditionnel, subjonctif, impératif, then the participles.
  static constexpr int tenses[] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 9, 10, 11, 14, 15, 18, 19};
  const bool aspirateH = HasAspirateH(V);
  std::u16string out(V);
  if (!sense) out += u" (second sens)";
  out += u"\n";
  for (int tense : tenses) {
    out += u"\n";
    out += TenseName(tense);
    out += u"\n";
    const bool participle = tense == 18 || tense == 19;
    // Tenses 18 and 19 get one line, 14 and 15 get three, and every other tense gets six.
    const int persons = participle ? 1 : (tense == 14 || tense == 15) ? 3 : 6;
    const bool subjunctive = tense == 8 || tense == 9 || tense == 10 || tense == 11;
    std::u16string lines;
    bool any = false;
    for (int P = 0; P < persons; ++P) {
      const std::u16string answer = Conjugate(V, tense, P, sense);
      // If no person has a form, the tense prints "(aucune forme)" instead of a column of dashes.
      any = any || !answer.empty();
      std::u16string pronoun;
      if (!participle && tense != 14 && tense != 15) {
        pronoun = PersonPronoun(P, tense);
        // A pronoun starting with "i" takes "qu'" ("qu'il"), and the others take "que ".
        if (subjunctive) pronoun = (pronoun[0] == u'i' ? u"qu'" : u"que ") + pronoun;
      }
      std::u16string line = DescribeAnswer(pronoun, answer, aspirateH);
      // For tenses 14 and 15 the person comes after the form, in parentheses, and not as a prefix.
      if (tense == 14 || tense == 15) line += u" (" + std::u16string(PersonPronoun(P, tense)) + u")";
      lines += u"  " + line + u"\n";
    }
    out += any ? lines : u"  (aucune forme)\n";
  }
  return out;
}

}  // namespace verbatelle
