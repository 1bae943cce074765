#!/usr/bin/env bash
# The command line: raw answers, batch alignment, judging, errors naming their line, exit codes.
set -u
cli="$1"
# shellcheck source=check.sh
source "$(dirname "${BASH_SOURCE[0]}")/check.sh"
errors_file="$(mktemp)"
trap 'rm -f "$errors_file"' EXIT

check "answer" "paie/paye" "$("$cli" --answer payer 0 0)"
check "answer, empty" "" "$("$cli" --answer ester 0 0)"
check "answer, second sense" "florit" "$("$cli" --answer fleurir 0 2 --second-sense)"
check "table, second sense of a verb without one: the usual table" "$("$cli" aimer)" \
      "$("$cli" aimer --second-sense 2>/dev/null)"
check "table, second sense of a verb without one: a note" \
      "« aimer » n'a pas de second sens : voici son sens usuel." "$("$cli" aimer --second-sense 2>&1 >/dev/null)"
check "help names the verbs with a second sense" "3" \
      "$("$cli" --help | grep -c -E '^  (fleurir|ressortir|-saillir) ')"

# A bad line in the middle: its output line is empty, the others stay aligned, exit 1.
input=$'aimer\t0\t0\t1\naimer\t0\t0\nfinir\tdeux\t0\t1\naimer\t0\t99999999999\t1\naimer\t0\t0\t2\n\xff\t0\t0\t1\n\t0\t0\t1\npayer\t0\t5\t1'
out=$(printf '%s' "$input" | "$cli" --batch 2>"$errors_file")
status=$?
check "batch exit status" "1" "$status"
check "batch output" $'aime\n\n\n\n\n\n\npaient/payent' "$out"
err=$(cat "$errors_file")
for line in 2 3 4 5 6; do
  case "$err" in *"line $line:"*) ;; *) echo "FAIL batch error for line $line missing: $err"; failures=$((failures + 1)) ;; esac
done
case "$err" in *"line 1:"*|*"line 7:"*|*"line 8:"*) echo "FAIL valid lines reported: $err"; failures=$((failures + 1)) ;; esac

# A long bad field is cut in the message, never inside a character.
err=$(printf 'aimer\t%s\t0\t1\n' "$(printf 'a%.0s' $(seq 39))é" | "$cli" --batch 2>&1 >/dev/null)
printf '%s' "$err" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; check "message is valid UTF-8" "0" "$?"

out=$(printf 'aimer\t0\t0\t1\r\nfinir\t0\t3\t1\n' | "$cli" --batch)
check "batch CRLF and clean exit" $'aime\nfinissons' "$out"
printf '' | "$cli" --batch >/dev/null; check "empty batch" "0" "$?"

# --judge: the verdict, the accepted forms on one line, the diagnosis; exit 0 right, 1 wrong.
out=$("$cli" --judge payer 0 0 " paye "); status=$?
check "judge right, any form" $'juste\npaie ou paye' "$out"; check "judge right exit" "0" "$status"
out=$("$cli" --judge préférer 0 3 préférez); status=$?
check "judge other person" $'faux\npréférons\n« préférez » est la forme de « vous ».' "$out"
check "judge wrong exit" "1" "$status"
check "judge regular model" $'faux\nfaites\n« faisez » suit le modèle régulier ; « faire » donne « faites ».' \
  "$("$cli" --judge faire 0 4 faisez)"
check "judge nothing to tell" $'faux\npréférons' "$("$cli" --judge préférer 0 3 xyz)"
check "judge compound" $'juste\nsuis monté ou suis montée ou ai monté' \
  "$("$cli" --judge monter 1 0 'ai monté')"
check "judge agreed after être" "juste" "$("$cli" --judge aller 1 3 "sommes allées" | head -1)"
check "judge reflexive pronoun" "juste" "$("$cli" --judge souvenir 0 1 "te souviens" | head -1)"
check "judge capitals" "juste" "$("$cli" --judge aimer 0 0 AIME | head -1)"
# A pronominal verb named with its pronoun is judged as such, its pronoun required in every tense;
# its participle agrees after « se » as a direct object only.
out=$("$cli" --judge "se taire" 3 2 "s'était tu"); status=$?
check "judge se taire, plus-que-parfait" $'juste\ns\'était tu' "$out"; check "judge se taire exit" "0" "$status"
out=$("$cli" --judge "se ressouvenir" 1 5 "sont ressouvenus"); status=$?
check "judge a missing reflexive pronoun" \
  $'faux\nse sont ressouvenus\nil manque le pronom réfléchi « se » → « se sont ressouvenus ».' "$out"
check "judge a missing reflexive pronoun exit" "1" "$status"
check "judge bruire" $'juste\na brui' "$("$cli" --judge bruire 1 2 "a brui")"
check "judge se plaire, invariable" $'juste\nse sont plu' "$("$cli" --judge "se plaire" 1 5 "se sont plu")"
check "judge se plaire, agreed" "faux" "$("$cli" --judge "se plaire" 1 5 "se sont plus" | head -1)"
check "judge s'arroger, no agreement diagnosed" $'juste\nse sont arrogé' \
  "$("$cli" --judge "s'arroger" 1 5 "se sont arrogé")"
check "judge choir with être" "juste" "$("$cli" --judge choir 1 2 "est chu" | head -1)"
check "judge faillir never with être" "faux" "$("$cli" --judge faillir 1 0 "suis failli" | head -1)"
check "table bienvenir has no form" "0" "$("$cli" bienvenir | grep -c -v -e '^$' -e '^bienvenir$' -e '^[A-Z]' -e '(aucune forme)')"
check "judge no form" $'faux\n\nend' "$("$cli" --judge falloir 0 0 faut; echo end)"
"$cli" --judge aimer 0 0 >/dev/null 2>&1; check "judge missing typed" "2" "$?"
"$cli" --judge aimer 16 0 aimer >/dev/null 2>&1; check "judge tense without forms" "2" "$?"
"$cli" --judge aimer 14 3 aimez >/dev/null 2>&1; check "judge person outside the tense" "2" "$?"
# A Windows command line is UTF-16: bytes that are not UTF-8 never reach the program there.
if [ -z "${VERBATELLE_UTF16_COMMAND_LINE:-}" ]; then
  "$cli" --judge aimer 0 0 $'\xff' >/dev/null 2>&1; check "judge invalid UTF-8" "2" "$?"
fi

"$cli" >/dev/null 2>&1; check "no argument" "2" "$?"
"$cli" --answer aimer x 0 >/dev/null 2>&1; check "bad tense" "2" "$?"
"$cli" --batch extra >/dev/null 2>&1; check "batch with argument" "2" "$?"
"$cli" --help | grep -q -- "--batch"; check "help" "0" "$?"
"$cli" --help | grep -q -- "--judge"; check "help names --judge" "0" "$?"
"$cli" aimer | grep -q "^  j'aime$"; check "table" "0" "$?"

# Verbs outside the lexicon: no table, the nearest verbs, exit 1; --any conjugates them anyway.
out=$("$cli" manjer 2>&1); status=$?
check "unknown verb exit status" "1" "$status"
check "unknown verb message" "« manjer » n'est pas un verbe connu." "$(printf '%s\n' "$out" | head -1)"
check "unknown verb, suggestions" "Verbes proches : manger" "$(printf '%s\n' "$out" | sed -n 2p | cut -d, -f1)"
check "unknown verb, no table" "" "$("$cli" manjer 2>/dev/null)"
check "suggestion for aprendre" "Verbes proches : apprendre" "$("$cli" aprendre 2>&1 | sed -n 2p | cut -d, -f1)"
check "two verbs accents aside: suggestions" "Verbes proches : pécher, pêcher" \
      "$("$cli" pecher 2>&1 | sed -n 2p | cut -d, -f1,2)"
check "a conjugated form points to --identify" \
      "C'est une forme conjuguée : verbatelle-conjugate --identify mange" "$("$cli" mange 2>&1 | sed -n 2p)"

# A word that differs from one verb only by accents or capitals is that verb, said on stderr.
for row in "etre:etre:être" "ecrire:ecrire:écrire" "Ecrire:ecrire:écrire" "ETRE:etre:être"; do
  IFS=: read -r typed read verb <<<"$row"
  out=$("$cli" "$typed" 2>"$errors_file"); status=$?
  check "accents forgiven: $typed" "0 $verb" "$status $(printf '%s\n' "$out" | head -1)"
  check "accents forgiven, said: $typed" "« $read » : verbe « $verb »." "$(cat "$errors_file")"
done

# Verbs as a dictionary writes them, with their pronoun; verbs without a pronominal use refused.
for row in "se taire:je me tais" "s'asseoir:je m'assieds ou assois" "se lever:je me lève" \
           "s’en aller:je m'en vais" "Se Lever:je me lève"; do
  out=$("$cli" "${row%%:*}")
  check "pronoun: ${row%%:*}" "${row#*:}" "$(printf '%s\n' "$out" | sed -n 4p | sed 's/^  //')"
done
check "unquoted pronoun" "se taire" "$("$cli" se taire | head -1)"
out=$("$cli" "s'en aller")
for line in "je m'en suis allé" "va-t'en (tu)" "allons-nous-en (nous)" "s'en être allé" "s'en étant allé"; do
  printf '%s\n' "$out" | grep -qxF "  $line"; check "s'en aller: $line" "0" "$?"
done
check "nearest verbs keep the pronoun" "Verbes proches : se lever" \
      "$("$cli" "se lveer" 2>&1 | sed -n 2p | cut -d, -f1)"
for verb in être avoir falloir pleuvoir; do
  out=$("$cli" --pronominal "$verb" 2>"$errors_file"); status=$?
  check "--pronominal $verb refused" "1" "$status"; check "--pronominal $verb: no table" "" "$out"
done
check "--pronominal être: why" "« être » n'a pas d'emploi pronominal." "$("$cli" --pronominal être 2>&1)"
check "s'aller: only with en" \
      "« aller » ne s'emploie à la forme pronominale qu'avec « en » : verbatelle-conjugate \"s'en aller\"" \
      "$("$cli" "s'aller" 2>&1)"

# The participle's four forms, the infinitif passé and the participe passé composé.
out=$("$cli" recevoir)
for line in "reçu, reçue, reçus, reçues" "ayant reçu" "avoir reçu"; do
  printf '%s\n' "$out" | grep -qxF "  $line"; check "table: $line" "0" "$?"
done
"$cli" être | grep -qxF "  été (invariable)"; check "table: été (invariable)" "0" "$?"

# --judge reads the verb as the table does; --any lets any word through.
out=$("$cli" --judge xyz 0 0 a 2>"$errors_file"); status=$?
check "judge an unknown verb" "1 " "$status $out"
check "judge an unknown verb: why" "« xyz » n'est pas un verbe connu." "$(head -1 "$errors_file")"
check "judge --any" "juste" "$("$cli" --judge --any googler 0 0 google | head -1)"
check "judge accents forgiven" "juste" "$("$cli" --judge etre 0 0 suis 2>/dev/null | head -1)"
check "nothing near" "Aucun verbe proche." "$("$cli" xyz 2>&1 | sed -n 2p)"
"$cli" --any googler | grep -q "^  je google$"; check "--any" "0" "$?"
"$cli" "Aimer " | grep -q "^  j'aime$"; check "capitals and blanks" "0" "$?"
"$cli" connaitre >/dev/null 2>&1; check "spelling of 1990" "0" "$?"
"$cli" " " >/dev/null 2>&1; check "blank verb" "2" "$?"
"$cli" --any --batch >/dev/null 2>&1 </dev/null; check "--any with --batch" "2" "$?"
"$cli" --any --answer aimer 0 0 >/dev/null 2>&1; check "--any with --answer" "2" "$?"
check "--answer stays raw" "ets" "$("$cli" --answer etre 0 0 2>&1)"

# Verbs that exist only as pronominal verbs, and any verb with --pronominal.
out=$("$cli" souvenir)
check "pronominal heading" "se souvenir" "$(printf '%s\n' "$out" | head -1)"
printf '%s\n' "$out" | grep -q "^  nous nous sommes souvenus$"; check "pronominal compound" "0" "$?"
printf '%s\n' "$out" | grep -q "^  souviens-toi (tu)$"; check "pronominal impératif" "0" "$?"
"$cli" enfuir | grep -q "^  je m'enfuis$"; check "pronominal elision" "0" "$?"
"$cli" --pronominal laver | grep -q "^  je me suis lavé$"; check "--pronominal" "0" "$?"
check "answers keep no pronoun" "suis souvenu" "$("$cli" --answer souvenir 1 0)"

# Which verb a form belongs to.
check "identify suis" $'être: présent, je\nsuivre: présent, je, tu; impératif présent, tu' \
      "$("$cli" --identify suis)"
check "identify aimerions" "aimer: conditionnel présent, nous" "$("$cli" --identify aimerions)"
check "identify an agreed participle" "naître: participe passé, féminin singulier" "$("$cli" --identify née)"
check "identify mise" "mettre: participe passé, féminin singulier" "$("$cli" --identify mise | head -1)"
check "identify after a pronoun" "avoir: présent, je" "$("$cli" --identify "j'ai")"
check "identify after two pronouns" "souvenir: présent, je, tu; impératif présent, tu" \
      "$("$cli" --identify "je me souviens")"
check "identify after nous" "être: présent, nous" "$("$cli" --identify "nous sommes" | head -1)"
"$cli" --identify xyz >/dev/null 2>&1; check "identify, no match" "1" "$?"
"$cli" --identify >/dev/null 2>&1; check "identify without a form" "2" "$?"
"$cli" --identify " " >/dev/null 2>&1; check "identify a blank form" "2" "$?"
"$cli" --identify suis fus >/dev/null 2>&1; check "identify with two forms" "2" "$?"

# A verb in its spelling of 1990: -soir is the verb in -seoir; the reformed spelling first.
check "sursoir is surseoir" $'  nous sursoyons\n  j\'ai sursis' \
      "$("$cli" sursoir | grep -E '^  (nous sursoyons|j.ai sursis)$')"
check "rassoir is rasseoir" $'  nous rasseyons ou rassoyons\n  j\'ai rassis' \
      "$("$cli" rassoir | grep -E '^  (nous rasseyons|j.ai rassis)')"
check "tirebouchonner, its own spelling first" \
      "  je tirebouchonne ou tire-bouchonne (orthographe traditionnelle)" \
      "$("$cli" tirebouchonner | grep -m1 '^  je ')"
check "greloter read" "grelote/?grelotte" "$("$cli" --answer greloter 0 0)"

# --sentences: six tab-separated fields a line; TENSE keeps the sentences that accept it.
sentences=$("$cli" --sentences); status=$?
check "sentences exit" "0" "$status"
check "sentences, six fields each" "" "$(printf '%s\n' "$sentences" | awk -F'\t' 'NF != 6')"
check "sentences, the blank and the bracket" "" \
      "$(printf '%s\n' "$sentences" | awk -F'\t' 'index($2, "___ (" $3 ")") == 0')"
check "sentences of the futur antérieur accept it" "" \
      "$("$cli" --sentences 7 | awk -F'\t' '$5 !~ /(^|,)7(,|$)/')"
"$cli" --sentences 18 >/dev/null 2>&1; check "sentences of a participle" "2" "$?"
"$cli" --sentences deux >/dev/null 2>&1; check "sentences of a word" "2" "$?"
"$cli" --sentences 1 2 >/dev/null 2>&1; check "sentences of two tenses" "2" "$?"

# --judge-sentence: as --judge prints, the clue telling a tense the sentence does not allow.
line=$(printf '%s\n' "$sentences" | grep -m1 -F "Bien que tu ___ (venir)")
id=${line%%$'\t'*}
out=$("$cli" --judge-sentence "$id" " Viennes "); status=$?
check "judge sentence right" $'juste\nviennes' "$out"; check "judge sentence right exit" "0" "$status"
out=$("$cli" --judge-sentence "$id" viens); status=$?
check "judge sentence, the clue" $'faux\nviennes\nAprès « bien que », on emploie le subjonctif : « viennes »' "$out"
check "judge sentence wrong exit" "1" "$status"
check "judge sentence, another slip" "presque : une lettre de différence avec « viennes »." \
      "$("$cli" --judge-sentence "$id" vienes | tail -1)"
"$cli" --judge-sentence 999999 viens >/dev/null 2>&1; check "judge sentence, no such id" "1" "$?"
"$cli" --judge-sentence douze viens >/dev/null 2>&1; check "judge sentence, a word for id" "2" "$?"
"$cli" --judge-sentence "$id" >/dev/null 2>&1; check "judge sentence, nothing typed" "2" "$?"

finish cli
