#!/usr/bin/env python3
"""The window's translations (translations/glimmerpress_<lang>.ts).

  translations.py update --lupdate LUPDATE --languages de fr ...
      takes the texts of the code into every .ts file (lupdate), so new and
      changed texts wait there, unfinished, for their translator;
  translations.py check --lupdate LUPDATE --languages de fr ...
      fails, one line per fault, when a .ts file is not what `update` would
      make of it (the code has a text it lacks, or it holds one the code no
      longer has), when a text of one of the languages is untranslated or
      unfinished, or when a translation drops or adds a placeholder (%1,
      %L1, %n), a line break or an access key (&) that its source has;
      also when a language of the list has no file or a file no place in
      the list.

glimmerpress_en.ts holds only the plural forms of the English texts.
Positions in the code are not recorded (-locations none), so moving code
changes no .ts file. Python standard library only.
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDER = "translations"
SOURCES = ["platform", "filelist", "conversion", "commands", "shell"]
OPTIONS = ["-silent", "-locations", "none", "-no-obsolete", "-no-ui-lines", "-extensions", "cpp,h",
           "-source-language", "en"]
PLACEHOLDER = re.compile(r"%L?(?:n|\d{1,2})")


def ts_file(folder, lang):
    return os.path.join(folder, f"glimmerpress_{lang}.ts")


def run_lupdate(lupdate, folder, languages):
    """Brings the .ts files in `folder` up to date with the code."""
    common = [lupdate, *OPTIONS, *SOURCES]
    for lang in languages:
        subprocess.run([*common, "-target-language", lang, "-ts", ts_file(folder, lang)], check=True)
    subprocess.run([*common, "-pluralonly", "-target-language", "en", "-ts", ts_file(folder, "en")], check=True)


def mnemonics(text):
    """The access keys a caption marks: '&' before a character, '&&' being a shown ampersand."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check_message(where, source, translation):
    faults = []
    if collections.Counter(PLACEHOLDER.findall(source)) != collections.Counter(PLACEHOLDER.findall(translation)):
        faults.append(f"{where}: placeholders {sorted(PLACEHOLDER.findall(translation))} "
                      f"where the source has {sorted(PLACEHOLDER.findall(source))}")
    if source.count("\n") != translation.count("\n"):
        faults.append(f"{where}: {translation.count(chr(10))} line breaks where the source has {source.count(chr(10))}")
    if mnemonics(source) != mnemonics(translation):
        faults.append(f"{where}: {mnemonics(translation)} access keys (&) where the source has {mnemonics(source)}")
    if translation != translation.strip() and source == source.strip():
        faults.append(f"{where}: blanks around the translation")
    return faults


def check_file(path, lang):
    faults = []
    root = ET.parse(path).getroot()
    if root.get("language") != lang:
        faults.append(f"{path}: language {root.get('language')!r}, not {lang!r}")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind:
                faults.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{where}: not translated")
                else:
                    faults.extend(check_message(where, source, form))
    return faults


def check(lupdate, languages):
    faults = []
    present = {m.group(1) for m in (re.fullmatch(r"glimmerpress_(\w+)\.ts", f) for f in os.listdir(FOLDER)) if m}
    for lang in sorted(present - set(languages) - {"en"}):
        faults.append(f"{ts_file(FOLDER, lang)} is not in the list of languages (translations/CMakeLists.txt)")
    for lang in ["en", *languages]:
        if lang not in present:
            faults.append(f"{ts_file(FOLDER, lang)} is missing")
    if faults:
        return faults
    with tempfile.TemporaryDirectory() as work:
        for lang in ["en", *languages]:
            shutil.copy(ts_file(FOLDER, lang), work)
        run_lupdate(lupdate, work, languages)
        for lang in ["en", *languages]:
            with open(ts_file(FOLDER, lang), "rb") as a, open(ts_file(work, lang), "rb") as b:
                if a.read() != b.read():
                    faults.append(f"{ts_file(FOLDER, lang)} is not up to date with the code: "
                                  "build the target update_translations and translate what it adds")
    for lang in ["en", *languages]:
        faults.extend(check_file(ts_file(FOLDER, lang), lang))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["update", "check"])
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--languages", nargs="+", required=True)
    args = parser.parse_args()
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    if args.command == "update":
        run_lupdate(args.lupdate, FOLDER, args.languages)
        return 0
    faults = check(args.lupdate, args.languages)
    for fault in faults:
        print(fault)
    if faults:
        print(f"FAILED: {len(faults)} faults in the translations")
        return 1
    print(f"translations complete: {len(args.languages)} languages, every text translated and up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
