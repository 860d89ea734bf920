#!/usr/bin/env python3
"""Writes the texts of scripts/translations/<code>.txt into the translation
table of that language, and widens every table's character list (allchars)
to hold each character its texts use.

Only the text of an id the table already has is rewritten, line by line in
place, so ids other changes append merge cleanly. Ids the table has and the
file lacks keep their English copy; they are listed. Running it again changes
nothing; after a merge that touched the allchars lines, take either side of
the conflict and run it to make the list whole again.

    scripts/apply_translations.py [code ...]
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TABLES = os.path.join(ROOT, "assets", "Resources", "XML", "Translation")
SOURCES = os.path.join(ROOT, "scripts", "translations")
ENTRY = re.compile(r'^(\t<)([A-Za-z0-9_]+)( tl=")([^"]*)(" />)$')
UNTRANSLATED_NOTE = " Not translated yet: these are the English texts."


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def unescape(text):
    return (text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&apos;", "'")
            .replace("&amp;", "&"))


def read_source(code):
    texts = {}
    path = os.path.join(SOURCES, code + ".txt")
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if " = " not in line:
                sys.exit("%s:%d: expected 'id = text'" % (path, number))
            tid, text = line.split(" = ", 1)
            if tid in texts:
                sys.exit("%s:%d: %s given twice" % (path, number, tid))
            texts[tid] = text
    return texts


def apply(code, texts):
    path = os.path.join(TABLES, code + ".xml")
    with open(path, encoding="utf-8") as table:
        lines = table.read().split("\n")
    seen = set()
    english_left = []
    for i, line in enumerate(lines):
        m = ENTRY.match(line)
        if not m or m.group(2) == "allchars":
            continue
        tid = m.group(2)
        seen.add(tid)
        if tid in texts:
            lines[i] = m.group(1) + tid + m.group(3) + escape(texts[tid]) + m.group(5)
        else:
            english_left.append(tid)
    unknown = sorted(set(texts) - seen)
    if texts and len(english_left) < len(seen):
        lines = [line.replace(UNTRANSLATED_NOTE, "") for line in lines]
    with open(path, "w", encoding="utf-8", newline="") as table:
        table.write("\n".join(lines))
    return english_left, unknown


def widen_character_list(code):
    path = os.path.join(TABLES, code + ".xml")
    with open(path, encoding="utf-8") as table:
        lines = table.read().split("\n")
    chars_at = None
    used = []
    for i, line in enumerate(lines):
        m = ENTRY.match(line)
        if not m:
            continue
        if m.group(2) == "allchars":
            chars_at = i
        else:
            used.append(unescape(m.group(4)).replace("\\n", ""))
    if chars_at is None:
        sys.exit("%s has no allchars entry" % path)
    m = ENTRY.match(lines[chars_at])
    chars = unescape(m.group(4))
    for text in used:
        for c in text:
            if c not in chars:
                chars += c
    lines[chars_at] = m.group(1) + "allchars" + m.group(3) + escape(chars) + m.group(5)
    with open(path, "w", encoding="utf-8", newline="") as table:
        table.write("\n".join(lines))


def main():
    codes = sys.argv[1:] or sorted(name[:-4] for name in os.listdir(SOURCES) if name.endswith(".txt"))
    for code in codes:
        english_left, unknown = apply(code, read_source(code))
        widen_character_list(code)
        for tid in unknown:
            print("%s: %s is not in the table; not written" % (code, tid))
        if english_left:
            print("%s: %d ids keep their English text: %s" % (code, len(english_left), " ".join(english_left)))
    widen_character_list("en")


if __name__ == "__main__":
    main()
