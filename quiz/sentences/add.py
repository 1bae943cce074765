#!/usr/bin/env python3
# Appends draft lines "CLUE|PERSON|TENSES|VERB|SENTENCE" from stdin to sentences.tsv, numbering them.
import sys, pathlib
path = pathlib.Path(__file__).with_name("sentences.tsv")
lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
last = max([int(l.split("\t")[0]) for l in lines if l and not l.startswith("#")] or [0])
out = []
for raw in sys.stdin.read().splitlines():
    raw = raw.strip()
    if not raw: continue
    parts = [p.strip() for p in raw.split("|")]
    assert len(parts) == 5, raw
    last += 1
    out.append("\t".join([str(last)] + parts))
with path.open("a", encoding="utf-8") as f:
    f.write("\n".join(out) + "\n")
print(len(out), "added, last", last)
