#!/usr/bin/env python3
"""What a translator can get wrong that msgfmt, lupdate and the desktop and
AppStream validators all accept. One check a run, so that each has a test
of its own:

  check_texts.py CHECK --languages de:fr:... --po-dir DIR --ts-dir DIR
                 --desktop-template FILE --guide FILE

keywords   every Keywords list, English and translated, separates its
           terms with ";" alone and ends with one;
terms      a language calls the readout, the decimal separator, the point,
           the comma and the multiply and divide keys by the words the
           guide's glossary gives it, in the window's texts and in the
           desktop entry's and software centre's alike, and no name says
           the other term's word (a point key called a comma);
direction  every text of a right-to-left language starts, as its first
           letter with a direction, with a right-to-left one, or software
           centres lay it out left to right, and keeps "2 + 3 × 4 =" in a
           left-to-right isolate, or it is laid out "= 4 × 3 + 2";
tokens     what stays as written in every language (the program's name, C,
           CE, "2 + 3 × 4 =", every number, every placeholder) is in each
           translation of a text that has it, as often as in the English;
speech     the words said inside a number are ones the default voice reads
           (kana in Japanese), and Ukrainian writes its apostrophe as U+2019;
comments   every text of the window comes with its comment for translators;
credits    each file says who translated it, both or neither say who
           reviewed it, and a .po
           file's header is filled in as gettext's teams expect, with no
           fuzzy entries.
"""

import argparse
import html
import pathlib
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

RIGHT_TO_LEFT_LANGUAGES = {"ar", "ckb", "dv", "fa", "he", "ps", "sd", "ug", "ur", "yi"}
PROGRAM_NAME = "Quillomar Bravelt"
SUM = "2 + 3 × 4 ="
LRI, PDI = "\u2066", "\u2069"


def read_po(path):
    """The entries of a .po file as dicts: msgid, msgstr, comments (the
    lines before msgid) and flags."""
    entries = []
    for block in path.read_text(encoding="utf-8").split("\n\n"):
        entry = {"msgid": "", "msgstr": "", "comments": [], "flags": set()}
        field = None
        for line in block.splitlines():
            if line.startswith("#,"):
                entry["flags"] |= {flag.strip() for flag in line[2:].split(",")}
            if line.startswith("#"):
                entry["comments"].append(line)
                continue
            match = re.match(r'^(msgctxt|msgid|msgstr)\s+(".*")$', line)
            if match:
                field = match.group(1)
                entry[field] = ""
                line = match.group(2)
            if field and line.startswith('"'):
                entry[field] += re.sub(r"\\(.)", lambda escape: {"n": "\n", "t": "\t"}.get(escape.group(1), escape.group(1)),
                                       line[1:-1])
        if entry["comments"] or entry["msgid"] or entry["msgstr"]:
            entries.append(entry)
    return entries


def read_ts(path):
    """(source, translation) for every message of a .ts file."""
    root = ElementTree.parse(path).getroot()
    return [(message.findtext("source", ""), message.findtext("translation", ""))
            for message in root.iter("message")]


class Files:
    def __init__(self, arguments):
        self.languages = arguments.languages.split(":")
        self.po_dir = pathlib.Path(arguments.po_dir)
        self.ts_dir = pathlib.Path(arguments.ts_dir)
        self.desktop_template = pathlib.Path(arguments.desktop_template)
        self.guide = pathlib.Path(arguments.guide)

    def po_path(self, language):
        return self.po_dir / f"{language}.po"

    def ts_path(self, language):
        return self.ts_dir / f"quillomar-bravelt_{language}.ts"

    def po(self, language):
        return read_po(self.po_path(language))

    def translated_po(self, language):
        return [entry for entry in self.po(language) if entry["msgid"]]

    def ts(self, language):
        return read_ts(self.ts_path(language))

    def texts(self, language):
        """(where, English, translation) for every text of the language."""
        for entry in self.translated_po(language):
            yield f"{language}.po", entry["msgid"], entry["msgstr"]
        for source, translation in self.ts(language):
            yield self.ts_path(language).name, source, translation


def check_keywords(files, fail):
    template = files.desktop_template.read_text(encoding="utf-8")
    english = re.search(r"^Keywords=(.*)$", template, re.MULTILINE).group(1)
    lists = [("the desktop template", english)]
    for language in files.languages:
        for entry in files.translated_po(language):
            if entry["msgid"] == english:
                lists.append((f"{language}.po", entry["msgstr"]))
                break
        else:
            fail(f"{language}.po has no translation of the Keywords")
    for where, keywords in lists:
        if not keywords.endswith(";"):
            fail(f"{where}: the Keywords do not end with ';': {keywords}")
        for term in keywords.rstrip(";").split(";"):
            # A comma of any script inside a term is a list the menu's search
            # takes as one long word.
            commas = [c for c in term if unicodedata.name(c, "").endswith("COMMA")]
            if commas:
                fail(f"{where}: the Keywords term {term!r} holds {''.join(commas)!r}; separate terms with ';'")
            if not term or term != term.strip():
                fail(f"{where}: the Keywords have an empty term or one with spaces around it: {keywords}")


# The guide's glossary table: its first column names the language, the
# others the texts each term is held to. A cell is a pattern in which "*"
# stands for an inflected ending, or several such patterns split by " / ",
# any of which may be used.
GLOSSARY_COLUMNS = ["Language", "readout", "decimal separator", "point", "comma", "multiply", "divide"]


def glossary(files, fail):
    """language: {term: [pattern, ...]} from the guide's table."""
    rows = {}
    in_table = False
    for line in files.guide.read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if line.startswith("|") and cells == GLOSSARY_COLUMNS:
            in_table = True
        elif in_table and line.startswith("|"):
            if not set(cells[0]) <= {"-", ":"}:
                rows[cells[0]] = {column: Term(cell) for column, cell in zip(GLOSSARY_COLUMNS[1:], cells[1:])}
        else:
            in_table = False
    if not rows:
        fail(f"{files.guide}: no glossary table with the columns {', '.join(GLOSSARY_COLUMNS)}")
    return rows


class Term:
    """A glossary cell: the words a text must use for one term."""

    def __init__(self, cell):
        self.cell = cell
        self.patterns = [re.compile(r"\w*".join(re.escape(part) for part in word.split("*")), re.IGNORECASE)
                         for word in cell.split(" / ") if word]

    def found_in(self, text):
        return any(pattern.search(text) for pattern in self.patterns)

    def __repr__(self):
        return repr(self.cell)


# The window's texts the glossary holds, by (source, disambiguation): the
# term the translation must use, and the term it must not, for a name that
# means the other thing ("divide" for the multiply key, a comma for the point).
WINDOW_TERMS = {
    ("readout", None): ("readout", None),
    ("decimal separator", "the key"): ("decimal separator", None),
    ("point", None): ("point", "comma"),
    ("comma", None): ("comma", "point"),
    ("decimal point", None): (None, "comma"),
    ("decimal comma", None): (None, "point"),
    ("multiply", None): ("multiply", "divide"),
    ("divide", None): ("divide", "multiply"),
}


def window_messages(files, language):
    """(source, disambiguation): translation for the language's .ts file."""
    return {(message.findtext("source"), message.findtext("comment")): message.findtext("translation", "")
            for message in ElementTree.parse(files.ts_path(language)).getroot().iter("message")}


def check_terms(files, fail):
    terms = glossary(files, fail)
    # The software centre's and menu's texts that use a term, from the
    # template, so that a text the check cannot find in a .po file fails.
    template = [entry["msgid"] for entry in read_po(files.po_dir / "quillomar-bravelt.pot") if entry["msgid"]]
    for language in files.languages:
        if language not in terms:
            fail(f"the guide's glossary has no row for {language}")
            continue
        row = terms[language]
        messages = window_messages(files, language)
        for (source, disambiguation), (wanted, unwanted) in WINDOW_TERMS.items():
            name = source + (f" ({disambiguation})" if disambiguation else "")
            if (source, disambiguation) not in messages:
                fail(f"{language}: the window has no text {name!r} to hold to the glossary")
                continue
            translation = messages[(source, disambiguation)]
            if wanted and not row[wanted].found_in(translation):
                fail(f"{language}: the window's {name!r} is {translation!r}, the glossary says {row[wanted]!r}")
            # A language whose word for the decimal separator, whatever its
            # mark, is made of the point's (Korean 소수점) names the comma key
            # by it too.
            if source == "decimal comma" and row["decimal separator"].found_in(translation):
                continue
            if unwanted and row[unwanted].found_in(translation):
                fail(f"{language}: the window's {name!r} is {translation!r}, which says {row[unwanted]!r}, "
                     f"the glossary's {unwanted!r}")
        translations = {entry["msgid"]: entry["msgstr"] for entry in files.translated_po(language)}
        for english in ("readout", "decimal separator"):
            for msgid in (text for text in template if english in text):
                translation = translations.get(msgid)
                if translation is None:
                    fail(f"{language}.po has no text {msgid[:50]!r}... to hold to the glossary")
                elif not row[english].found_in(translation):
                    fail(f"{language}.po: a text about the {english} does not call it {row[english]!r}: {translation}")


def first_strong_direction(text):
    for character in text:
        direction = unicodedata.bidirectional(character)
        if direction in ("L", "R", "AL"):
            return direction, character
    return None, None


def check_direction(files, fail):
    for language in files.languages:
        if language.split("_")[0] not in RIGHT_TO_LEFT_LANGUAGES:
            continue
        for where, english, translation in files.texts(language):
            # Each Keywords term is a text of its own to the menu.
            for text in translation.split(";") if english.endswith(";") else [translation]:
                direction, character = first_strong_direction(text)
                if direction == "L":
                    fail(f"{where}: starts left to right, with {character!r}: {text}")
            # Left bare in a right-to-left paragraph, the sum is laid out
            # backwards, "= 4 × 3 + 2"; a left-to-right isolate keeps the
            # order of the keys a user presses.
            sum_at = translation.find(SUM)
            if sum_at >= 0 and not (translation[sum_at - 1:sum_at] == LRI
                                    and translation[sum_at + len(SUM):sum_at + len(SUM) + 1] == PDI):
                fail(f"{where}: {SUM!r} is not between U+2066 and U+2069, so it reads backwards: {translation}")


def fixed_tokens(text):
    """What a translation must keep as written, with how often."""
    patterns = [re.escape(PROGRAM_NAME), r"2 \+ 3 × 4 =", r"(?<![A-Za-z])CE?(?![A-Za-z])", r"(?<!\d)\d+(?!\d)",
                r"%(?:\d+|n|L\d+|[sd])", r"\{[^{}]*\}"]
    tokens = []
    for pattern in patterns:
        tokens += re.findall(pattern, text)
    return tokens


def check_tokens(files, fail):
    for language in files.languages:
        for where, english, translation in files.texts(language):
            kept, wanted = fixed_tokens(translation), fixed_tokens(english)
            for token in sorted(set(wanted) | set(kept)):
                if kept.count(token) < wanted.count(token):
                    fail(f"{where}: {token!r} is lost in {translation!r}")
                # A language may write a number the English spells out ("0으로"
                # for "by zero"); a second name, key or sum is a slip.
                elif kept.count(token) > wanted.count(token) and not token.isdigit():
                    fail(f"{where}: {token!r} is in {translation!r} more often than in {english!r}")


def check_credits(files, fail):
    for language in files.languages:
        entries = files.po(language)
        header = next((entry for entry in entries if not entry["msgid"]), None)
        if header is None:
            fail(f"{language}.po has no header")
            continue
        # A new language has no reviewer yet; the guide asks for the
        # "Reviewed:" line once someone has read it over.
        if not any(line.startswith("# Translated:") for line in header["comments"]):
            fail(f"{language}.po does not say 'Translated:' in its header comment")
        fields = dict(line.split(": ", 1) for line in header["msgstr"].splitlines() if ": " in line)
        for field in ("PO-Revision-Date", "Last-Translator", "Language-Team", "Language", "Plural-Forms"):
            value = fields.get(field, "")
            # msginit's and xgettext's placeholders count as missing.
            if not value or re.search(r"FULL NAME|LANGUAGE <LL@li.org>|YEAR-MO-DA|INTEGER|Automatically generated",
                                      value):
                fail(f"{language}.po: the header's {field} is missing or a placeholder: {value!r}")
        if fields.get("Language") not in (language, None, ""):
            fail(f"{language}.po says Language: {fields['Language']}")
        for entry in entries:
            if "fuzzy" in entry["flags"]:
                fail(f"{language}.po: fuzzy: {entry['msgid'][:60]!r}")
        ts_text = files.ts_path(language).read_text(encoding="utf-8")
        prologue = html.unescape(ts_text.split("<TS ", 1)[0])
        if not re.search(r"<!--.*Translated:.*-->", prologue, re.DOTALL):
            fail(f"{files.ts_path(language).name} does not say 'Translated:' in a comment before <TS>;"
                 " Qt Linguist leaves it out when it saves")
        # The two files are one translation, read over together.
        po_reviewed = any(line.startswith("# Reviewed:") for line in header["comments"])
        ts_reviewed = bool(re.search(r"<!--.*Reviewed:.*-->", prologue, re.DOTALL))
        if po_reviewed != ts_reviewed:
            fail(f"{language}: only one of {language}.po and {files.ts_path(language).name} says 'Reviewed:'")


def check_comments(files, fail):
    # lupdate drops a "//:" comment it cannot tie to its text (an empty
    # brace between them in the control table is enough), and says so only
    # in its output; the file it writes then lacks it.
    for language in files.languages:
        for message in ElementTree.parse(files.ts_path(language)).getroot().iter("message"):
            if not (message.findtext("extracomment") or "").strip():
                fail(f"{files.ts_path(language).name}: {message.findtext('source')!r} has no comment for translators")


# The words a screen reader says inside a spoken number, by (source,
# disambiguation): heard after every key, so each must be one the
# language's default voice can read.
WORDS_IN_A_NUMBER = [("point", None), ("comma", None), ("decimal separator", "in a number")]


def check_speech(files, fail):
    for language in files.languages:
        # espeak-ng's Japanese voice reads kana, and no kanji at all: each
        # is heard as "Chinese letter".
        if language == "ja":
            messages = window_messages(files, language)
            for key in WORDS_IN_A_NUMBER:
                word = messages.get(key, "")
                kanji = [c for c in word if unicodedata.name(c, "").startswith("CJK UNIFIED IDEOGRAPH")]
                if kanji:
                    fail(f"ja: {key[0]!r} is {word!r}, whose {''.join(kanji)} the voice cannot read; write it in kana")
        # espeak-ng breaks a Ukrainian word at U+02BC, and reads U+2019 right.
        if language == "uk":
            for where, english, translation in files.texts(language):
                if "\u02bc" in translation:
                    fail(f"{where}: {translation!r} has the apostrophe U+02BC; write U+2019")


CHECKS = {
    "keywords": check_keywords,
    "terms": check_terms,
    "direction": check_direction,
    "tokens": check_tokens,
    "credits": check_credits,
    "comments": check_comments,
    "speech": check_speech,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("check", choices=CHECKS)
    for option in ("--languages", "--po-dir", "--ts-dir", "--desktop-template", "--guide"):
        parser.add_argument(option, required=True)
    arguments = parser.parse_args()
    failures = []
    CHECKS[arguments.check](Files(arguments), failures.append)
    for failure in failures:
        print(f"FAIL: {failure}")
    if not failures:
        print(f"{arguments.check}: {len(arguments.languages.split(':'))} languages as they should be")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
