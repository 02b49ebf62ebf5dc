#!/usr/bin/env python3
"""The translation checks, each shown the slip it is there for. Every case
copies the tree's translations into a scratch folder, makes one change a
translator or a tool could make, and runs one check on the copy, which must
fail and say why. The copy as it is must pass, or a case would prove
nothing.

  check_tools_test.py texts|update|complete|metadata
      --source-dir DIR [--lupdate PATH] [--desktop FILE --metainfo FILE]
"""

import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent

# check, file, text, its replacement, what the failure must say.
# Files are named as in the tree.
TEXT_CASES = [
    # A wrong word: each term of the glossary, and a name that says the other one.
    ("terms", "window/translations/quillomar-bravelt_de.ts", "<translation>Anzeige</translation>",
     "<translation>Bildschirm</translation>", "readout"),
    ("terms", "window/translations/quillomar-bravelt_de.ts", "<translation>mal</translation>",
     "<translation>geteilt durch</translation>", "'multiply'"),
    ("terms", "window/translations/quillomar-bravelt_fr.ts", "<translation>divisé par</translation>",
     "<translation>multiplié par</translation>", "'divide'"),
    ("terms", "window/translations/quillomar-bravelt_sv.ts", "<translation>decimalpunkt</translation>",
     "<translation>decimalkomma</translation>", "'decimal point'"),
    ("terms", "window/translations/quillomar-bravelt_ru.ts", "<translation>десятичная запятая</translation>",
     "<translation>десятичная точка</translation>", "'decimal comma'"),
    ("terms", "window/translations/quillomar-bravelt_es.ts", "<translation>coma</translation>",
     "<translation>punto</translation>", "'comma'"),
    ("terms", "window/translations/quillomar-bravelt_ja.ts", "<translation>てん</translation>",
     "<translation>コンマ</translation>", "'point'"),
    ("terms", "window/translations/quillomar-bravelt_it.ts", "<translation>separatore decimale</translation>",
     "<translation>virgola decimale</translation>", "'decimal separator (the key)'"),
    ("terms", "po/nl.po", "het decimaalteken", "een decimale komma", "nl.po: a text about the decimal separator"),
    ("terms", "po/pl.po", "wyświetlaczem", "ekranem", "pl.po: a text about the readout"),
    # A text the check must find, and a language the glossary does not list.
    ("terms", "window/translations/quillomar-bravelt_tr.ts", "<comment>the key</comment>",
     "<comment>a key</comment>", "no text 'decimal separator (the key)'"),
    ("terms", "window/translations/README.md", "| uk | ", "| ua | ", "no row for uk"),
    # A wrong comma, in each script's kind, and a term with a space.
    ("keywords", "po/de.po", "Rechner;Taschenrechner", "Rechner,Taschenrechner", "','"),
    ("keywords", "po/ar.po", "آلة حاسبة;", "آلة حاسبة،", "'،'"),
    ("keywords", "po/ja.po", "電卓;計算機", "電卓、計算機", "'、'"),
    ("keywords", "po/zh_CN.po", "计算器;算术", "计算器，算术", "'，'"),
    ("keywords", "po/fr.po", "calcul;arithmétique", "calcul; arithmétique", "spaces around"),
    ("keywords", "po/es.po", "matemáticas;\"", "matemáticas\"", "do not end with ';'"),
    # A wrong direction: a paragraph, and one term inside a Keywords list.
    ("direction", "po/ar.po", "\"برنامج Quillomar Bravelt هو", "\"Quillomar Bravelt هو", "starts left to right, with 'Q'"),
    ("direction", "po/ar.po", ";حاسبة;", ";calculator;", "starts left to right, with 'c'"),
    ("direction", "po/ar.po", "\u20662 + 3 × 4 =\u2069", "2 + 3 × 4 =", "reads backwards"),
    # A missing token, and a duplicated one.
    ("tokens", "po/de.po", "2 + 3 × 4 = ergibt 20", "2 + 3 × 4 ergibt 20", "'2 + 3 × 4 =' is lost"),
    ("tokens", "window/translations/quillomar-bravelt_cs.ts", "<translation>vymazat zadání</translation>",
     "<translation>vymazat zadání CE CE</translation>", None),
    ("tokens", "po/sv.po", "raderingsknapparna C och CE", "raderingsknapparna C och CE och CE",
     "'CE' is in"),
    ("tokens", "po/it.po", "Quillomar Bravelt è", "Quillomar è", "'Quillomar Bravelt' is lost"),
    # What the default voice cannot read.
    ("speech", "window/translations/quillomar-bravelt_ja.ts", "<translation>てん</translation>",
     "<translation>点</translation>", "write it in kana"),
    ("speech", "po/uk.po", "з’єднань", "зʼєднань", "U+02BC"),
    # A text whose comment lupdate dropped.
    ("comments", "window/translations/quillomar-bravelt_es.ts",
     "<extracomment>Spoken name of the key that types the decimal separator, heard when it takes the focus, where"
     " the user&apos;s numbers have a full stop (&quot;12.5&quot;). It names a full stop whatever mark the language"
     " itself writes: where numbers have a comma, the key is called &quot;decimal comma&quot; instead."
     "</extracomment>", "", "'decimal point' has no comment"),
    # Credits: msginit's placeholder is no translator, and a reviewer is
    # said of both files or neither.
    ("credits", "po/tr.po", "Last-Translator: The Quillomar Bravelt developers",
     "Last-Translator: Automatically generated", "Last-Translator is missing or a placeholder"),
    ("credits", "po/ko.po", "# Translated:", "# Made:", "ko.po does not say 'Translated:'"),
    ("credits", "window/translations/quillomar-bravelt_pl.ts", "Reviewed:", "Read:",
     "only one of pl.po and quillomar-bravelt_pl.ts"),
    ("credits", "po/uk.po", "\"Language: uk\\n\"", "\"Language: ru\\n\"", "says Language: ru"),
]

# Starting a language the guide's way: msginit's header and a file not yet
# reviewed. The placeholder must fail, the file with its translator filled
# in must pass though nobody has reviewed it.
NEW_LANGUAGE_HEADER = """# Translated: a new translator, 2027.
msgid ""
msgstr ""
"Project-Id-Version: quillomar-bravelt\\n"
"PO-Revision-Date: 2027-01-02 10:00+0000\\n"
"Last-Translator: {translator}\\n"
"Language-Team: none\\n"
"Language: fi\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\\n"
"""


def copy_tree(source, scratch):
    for folder in ("po", "window/translations"):
        shutil.copytree(source / folder, scratch / folder)
    (scratch / "packaging").mkdir()
    shutil.copy(source / "packaging/calculator.desktop.in", scratch / "packaging")


def run_texts(scratch, check, languages):
    command = [sys.executable, str(HERE / "check_texts.py"), check, "--languages", ":".join(languages),
               "--po-dir", str(scratch / "po"), "--ts-dir", str(scratch / "window/translations"),
               "--desktop-template", str(scratch / "packaging/calculator.desktop.in"),
               "--guide", str(scratch / "window/translations/README.md")]
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def replace_once(path, old, new):
    text = path.read_text(encoding="utf-8")
    if text.count(old) < 1:
        raise AssertionError(f"the case's text {old!r} is not in {path}; the case is out of date")
    path.write_text(text.replace(old, new, 1), encoding="utf-8")


class Cases:
    def __init__(self):
        self.failures = 0

    def expect(self, name, ok, detail=""):
        print(f"{'ok  ' if ok else 'FAIL'} {name}")
        if not ok:
            self.failures += 1
            print("    " + detail.replace("\n", "\n    "))


def languages_of(source):
    return sorted(path.stem for path in (source / "po").glob("*.po"))


def test_texts(arguments, cases):
    source = pathlib.Path(arguments.source_dir)
    languages = languages_of(source)
    checks = sorted({case[0] for case in TEXT_CASES})
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        copy_tree(source, scratch)
        for check in checks:
            status, output = run_texts(scratch, check, languages)
            cases.expect(f"{check}: the tree's own files pass", status == 0, output)
    for check, file, old, new, message in TEXT_CASES:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            copy_tree(source, scratch)
            replace_once(scratch / file, old, new)
            status, output = run_texts(scratch, check, languages)
            wanted = message or "FAIL"
            cases.expect(f"{check}: {file}: {old!r} -> {new!r}", status == 1 and wanted in output,
                         f"exit {status}, wanted a failure saying {wanted!r}:\n{output}")
    for translator, passes in (("Automatically generated", False), ("Aino Virtanen <aino@example.org>", True)):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            copy_tree(source, scratch)
            (scratch / "po/fi.po").write_text(NEW_LANGUAGE_HEADER.format(translator=translator), encoding="utf-8")
            shutil.copy(scratch / "window/translations/quillomar-bravelt_de.ts",
                        scratch / "window/translations/quillomar-bravelt_fi.ts")
            replace_once(scratch / "window/translations/quillomar-bravelt_fi.ts", "Reviewed:", "Checked:")
            status, output = run_texts(scratch, "credits", languages + ["fi"])
            fi_failures = [line for line in output.splitlines() if "fi.po" in line or "_fi.ts" in line]
            cases.expect(f"credits: a new language, not yet reviewed, translator {translator!r}",
                         bool(fi_failures) != passes, output)


def test_update(arguments, cases):
    """update.sh leaves a file whose texts are as they were untouched, and
    brings a changed one up to date with its credits kept."""
    source = pathlib.Path(arguments.source_dir)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        shutil.copytree(source / "window", scratch / "window")
        files = sorted((scratch / "window/translations").glob("*.ts"))
        changed = scratch / "window/translations/quillomar-bravelt_nl.ts"
        # An old comment, as a file has after the sources' comment changed.
        replace_once(changed, "Spoken name of the key &quot;%&quot;", "The key &quot;%&quot;")
        before = {path: (path.stat().st_mtime_ns, path.read_bytes()) for path in files}
        past = before[files[0]][0] - 10**10
        for path in files:
            os.utime(path, ns=(past, past))
        result = subprocess.run([str(scratch / "window/translations/update.sh"), arguments.lupdate,
                                 str(scratch / "window"), *map(str, files)], capture_output=True, text=True)
        cases.expect("update.sh runs", result.returncode == 0, result.stderr)
        rewritten = [path.name for path in files if path != changed and path.stat().st_mtime_ns != past]
        cases.expect("update.sh leaves every unchanged file as it was", not rewritten,
                     f"rewritten: {rewritten}")
        text = changed.read_text(encoding="utf-8")
        cases.expect("update.sh brings the changed file up to date, credits kept",
                     "Spoken name of the key &quot;%&quot;" in text and "Translated:" in text
                     and changed.stat().st_mtime_ns != past, text[:400])


def test_complete(arguments, cases):
    """check_translations.sh refuses an unfinished text, a file marked with
    the wrong language and one an update would rewrite."""
    source = pathlib.Path(arguments.source_dir)
    rows = [
        ("the tree's own files", None, None, None, 0),
        ("an untranslated text", "<translation>zeven</translation>",
         "<translation type=\"unfinished\"></translation>", "untranslated", 1),
        ("an empty translation", "<translation>zeven</translation>", "<translation></translation>",
         "untranslated", 1),
        ("the wrong language", "language=\"nl\"", "language=\"de\"", "not marked as language nl", 1),
        ("a file not as the update writes it", "    <name>Calculator</name>", "  <name>Calculator</name>",
         "would change it", 1),
    ]
    for name, old, new, message, status_wanted in rows:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            shutil.copytree(source / "window", scratch / "window")
            ts = scratch / "window/translations/quillomar-bravelt_nl.ts"
            if old:
                replace_once(ts, old, new)
            result = subprocess.run([str(HERE / "check_translations.sh"), arguments.lupdate,
                                     str(scratch / "window"), str(ts)], capture_output=True, text=True)
            output = result.stdout + result.stderr
            cases.expect(f"check_translations.sh: {name}",
                         result.returncode == status_wanted and (message is None or message in output),
                         f"exit {result.returncode}:\n{output}")


def test_metadata(arguments, cases):
    """check_metadata_translations.sh refuses a .po file an update would
    change, an untranslated text, and a language list that does not match."""
    source = pathlib.Path(arguments.source_dir)
    languages = languages_of(source)
    rows = [
        ("the tree's own files", None, None, languages, None, 0),
        ("an untranslated text", "po/de.po", ("msgstr \"Erste Veröffentlichung.\"", "msgstr \"\""), languages,
         "de.po", 1),
        ("a .po file an update would change", "po/sv.po", ("#. Translators: the kind", "#. The kind"),
         languages, "would change sv.po", 1),
        ("a language without a .po file", None, None, languages + ["fi"], "the program speaks", 1),
    ]
    for name, file, change, row_languages, message, status_wanted in rows:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            copy_tree(source, scratch)
            shutil.copy(source / "packaging/calculator.metainfo.xml.in", scratch / "packaging")
            if file:
                replace_once(scratch / file, *change)
            # po/update.sh works on the .po files beside it: the copy's.
            update = [str(scratch / "po/update.sh"), str(scratch), arguments.its,
                      "packaging/calculator.desktop.in", "packaging/calculator.metainfo.xml.in"]
            result = subprocess.run([str(HERE / "check_metadata_translations.sh"), arguments.desktop,
                                     arguments.metainfo, ":".join(row_languages), *update],
                                    capture_output=True, text=True)
            output = result.stdout + result.stderr
            cases.expect(f"check_metadata_translations.sh: {name}",
                         result.returncode == status_wanted and (message is None or message in output),
                         f"exit {result.returncode}:\n{output}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("suite", choices=["texts", "update", "complete", "metadata"])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--lupdate")
    parser.add_argument("--desktop")
    parser.add_argument("--metainfo")
    parser.add_argument("--its")
    arguments = parser.parse_args()
    cases = Cases()
    {"texts": test_texts, "update": test_update, "complete": test_complete,
     "metadata": test_metadata}[arguments.suite](arguments, cases)
    print(f"{cases.failures} case(s) failed" if cases.failures else "every case as it should be")
    return 1 if cases.failures else 0


if __name__ == "__main__":
    sys.exit(main())
