#!/usr/bin/python3
"""What reaches the voice for readouts of every size, in every language,
against the reference readings the table holds: both are said by espeak-ng,
the voice Debian's screen reader uses, in the language's voice (for Chinese
the one that reads hanzi), and their phonemes must agree. Stress marks,
pauses and the spaces between words are left out of the comparison, since
one number written two right ways ("zwölftausend" and "zwölf tausend")
differs only in those. The table's num2words rows must still be what
num2words writes, so that the reference is not bent to what the program says.

  spoken_numbers.py PROBE TABLE LANGUAGE...

Prints, for each row, what reached the voice and what the voice said.
Exits 77 when espeak-ng or num2words is missing."""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

CASES = 11  # rows each language must have


def phonemes(voice, text):
    said = subprocess.run(["espeak-ng", "-q", "-x", "-v", voice, text], capture_output=True, text=True,
                          check=True).stdout
    said = re.sub(r"[\s'_:!,|]+", "", said)
    # English "and" is said weakly inside a number the voice reads, fully as
    # a word written out, and "forty" with another vowel: the same words.
    return said.replace("and", "@n").replace("fO@", "fo@") if voice == "en" else said


def main():
    probe, table, *languages = sys.argv[1:]
    if not shutil.which("espeak-ng"):
        print("espeak-ng is missing")
        return 77
    try:
        from num2words import num2words
    except ImportError:
        print("num2words is missing")
        return 77
    rows = {}
    with open(table, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            language, voice, separator, readout, source, reference, _note = line.rstrip("\n").split("\t")
            rows.setdefault(language, []).append((voice, separator, readout, source, reference))
    failures = []
    codes = {"cs": "cz", "pt_PT": "pt"}
    for language in ["en", *languages]:
        if len(rows.get(language, [])) != CASES:
            failures.append(f"{language}: the table has {len(rows.get(language, []))} rows, not {CASES}")
            continue
        for voice, separator, readout, source, reference in rows[language]:
            if source == "num2words":
                kwargs = {"reading": True} if language == "ja" else {}
                written = num2words(int(readout), lang=codes.get(language, language), **kwargs)
                if written != reference:
                    failures.append(f"{language} {readout}: the table says {reference!r}, num2words {written!r}")
    # Each language's readouts through the program in that language, and
    # what the voice says for them and for the reference.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        def one(language):
            separator = rows[language][0][1]
            readouts = [row[2] for row in rows[language]]
            env = dict(os.environ, LANGUAGE=language, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
            out = subprocess.run([probe, separator, *readouts], capture_output=True, text=True, env=env,
                                 check=True).stdout.splitlines()
            found, form = out[0].split()
            lines = [f"== {language}: {form}" + ("" if found == language else f" (the program chose {found}!)")]
            problems = [] if found == language else [f"{language}: the program took its language as {found}"]
            for (voice, _, readout, _, reference), sent in zip(rows[language], out[1:]):
                said, wanted = phonemes(voice, sent), phonemes(voice, reference)
                lines.append(f"  {readout}: reached the voice: {sent!r}\n      espeak-ng ({voice}): {said}")
                if said != wanted:
                    problems.append(f"{language} {readout}: the voice says {said} for {sent!r}, "
                                    f"not {wanted} for {reference!r}")
            return lines, problems
        for lines, problems in pool.map(one, [l for l in ["en", *languages] if len(rows.get(l, [])) == CASES]):
            print("\n".join(lines))
            failures += problems
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
