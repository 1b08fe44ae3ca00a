#!/usr/bin/env python3
"""Fails when an #include runs against the desktop program's layers.

Two rules, read from the build files so there is one list to keep:

* Folders form a one-way order, platform -> filelist -> conversion ->
  commands -> shell: a file may include headers of its own folder and of the
  folders before it, never of a later one.
* Every source file belongs to glimmer_logic or glimmer_ui (the folder's
  CMakeLists.txt says which). A logic file includes no ui file and no Qt
  header outside QtCore, so the logic builds and runs without a display.
* Only platform/ reaches the outside world: processes, folder listings and
  file attributes, the settings file, the desktop's programs, dialogs.

Test files follow the same rules: tests/<folder>/ sits at <folder>'s place in
the order, and the programs declared with gp_logic_test() are logic.

Usage: include_order.py <source root> <QtCore include folder>
Prints one line per violation and exits 1 when there is any.
"""
import pathlib
import re
import sys

ORDER = ["platform", "filelist", "conversion", "commands", "shell"]
# Built into the executable rather than a library.
EXTRA = {"shell/main.cpp": "ui"}
SOURCE_SUFFIXES = {".h", ".cpp"}
# Headers whose classes talk to the system; the seams in platform/ wrap them.
SEAM_HEADERS = {"QProcess", "QDir", "QDirIterator", "QFile", "QSaveFile", "QFileInfo", "QStandardPaths", "QSettings",
                "QTemporaryFile", "QDesktopServices", "QFileDialog", "QMessageBox", "QInputDialog",
                "sys/stat.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
BLOCK = re.compile(r"(target_sources|gp_logic_test|gp_ui_test)\s*\(([^)]*)\)", re.S)


def words(block):
    return [w for w in re.sub(r"#[^\n]*", "", block).split()]


def layers_of(root):
    """Maps 'folder/File.cpp' (and tests/...) to 'logic' or 'ui'."""
    layer = dict(EXTRA)
    for folder in ORDER:
        for where in (folder, f"tests/{folder}"):
            cmake = root / where / "CMakeLists.txt"
            if not cmake.exists():
                continue
            for kind, body in BLOCK.findall(cmake.read_text()):
                items = words(body)
                if kind == "target_sources":
                    target, files = items[0], items[2:]  # target PRIVATE files...
                    which = {"glimmer_logic": "logic", "glimmer_ui": "ui"}.get(target)
                else:
                    files = items[1:]  # program name, then files
                    which = "logic" if kind == "gp_logic_test" else "ui"
                if which:
                    for f in files:
                        layer[f"{where}/{f}"] = which
    return layer


def folder_of(rel):
    parts = rel.split("/")
    if parts[0] == "tests" and len(parts) > 2:
        parts = parts[1:]
    return parts[0] if parts[0] in ORDER else None


def qt_module(header, qtcore):
    """'QtCore', 'QtTest', another module name, or None for a non-Qt header."""
    if "/" in header:
        head = header.split("/")[0]
        return head if head.startswith("Qt") else None
    if not re.match(r"Q[A-Z]\w*$|Qt$|Qt\w+$", header):
        return None
    for module in ("QtCore", "QtTest"):
        if (qtcore.parent / module / header).exists():
            return module
    return "another module"


def check(root, qtcore):
    layer = layers_of(root)
    problems = []
    files = []
    for folder in ORDER:
        for base in (root / folder, root / "tests" / folder):
            if base.is_dir():
                files += [p for p in sorted(base.iterdir()) if p.suffix in SOURCE_SUFFIXES]
    for path in files:
        rel = path.relative_to(root).as_posix()
        mine = layer.get(rel)
        if mine is None and not rel.startswith("tests/"):
            problems.append(f"{rel}: in neither glimmer_logic nor glimmer_ui")
            continue
        here = ORDER.index(folder_of(rel))
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quote, header = m.groups()
            where = f"{rel}:{number}: includes {header}"
            target = folder_of(header) if quote == '"' else None
            if target is not None:
                if ORDER.index(target) > here:
                    problems.append(f"{where}: {target}/ comes after {folder_of(rel)}/ in the layer order "
                                    f"({' -> '.join(ORDER)})")
                if mine == "logic" and layer.get(header) == "ui":
                    problems.append(f"{where}: a glimmer_logic file includes a glimmer_ui file")
            elif quote == "<":
                if mine == "logic" and qt_module(header, qtcore) not in (None, "QtCore", "QtTest"):
                    problems.append(f"{where}: a glimmer_logic file includes a Qt header outside QtCore")
                if {header, header.split("/")[-1]} & SEAM_HEADERS and folder_of(rel) != "platform" \
                        and not rel.startswith("tests/"):
                    problems.append(f"{where}: only platform/ talks to the system; use or add a seam there")
    return problems


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, qtcore = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    if not (qtcore / "QObject").exists():
        sys.exit(f"{qtcore} does not look like the QtCore include folder")
    problems = check(root, qtcore)
    for p in problems:
        print(p)
    print(f"{len(problems)} include(s) against the layers" if problems else "includes follow the layers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
