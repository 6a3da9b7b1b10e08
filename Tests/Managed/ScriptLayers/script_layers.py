#!/usr/bin/env python3
"""The game scripts' one-way rule: the lower folders (Net, GameState, GameData) use no screen and
no battle view; a screen learns of state changes through the hub's events instead.

Usage: script_layers.py <Managed folder> <owed list>
A use is a `using` of the screens' namespace, a name qualified by `Screens.`, or the name of a type
declared only in the screens or the battle's view folders. The owed list names the uses that
stand today (one line a file: "<path>: <name> <name> ..."): the check fails on any use not listed
there and prints the listed ones that are gone, so the list only shrinks."""
import os, re, sys

LOWER = ("Net", "GameState", "GameData")
VIEWS = ("Screens",) + tuple("Battle/" + d for d in ("Views", "Hud", "Results", "Dialogs", "Controls", "Overhead"))
DECLARED = re.compile(r"\b(?:class|struct|enum|interface)\s+([A-Z]\w*)")
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|@"(?:[^"]|"")*"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
NAME = re.compile(r"\b[A-Z]\w*\b")
# A member of the file's own that happens to share a view's name (a constant, a method) is no use.
MEMBER = re.compile(r"\b(?:public|private|protected|internal)\s+(?:[\w<>\[\],.]+\s+)*?([A-Z]\w*)\s*[=;({]")


def sources(folder):
    for top, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(".cs"):
                yield os.path.join(top, name)


def code_of(path):
    with open(path, encoding="utf-8") as f:
        return NOISE.sub(" ", f.read())


def main(managed, owed_path):
    scripts = os.path.join(managed, "GameScripts")
    view_names, other_names = set(), set()
    for path in sources(managed):
        rel = os.path.relpath(path, scripts)
        names = DECLARED.findall(code_of(path))
        in_views = not rel.startswith("..") and any(rel.startswith(v + os.sep) for v in VIEWS)
        (view_names if in_views else other_names).update(names)
    view_names -= other_names

    uses = {}
    for folder in LOWER:
        for path in sources(os.path.join(scripts, folder)):
            code = code_of(path)
            found = set(n for n in NAME.findall(code) if n in view_names) - set(MEMBER.findall(code))
            if re.search(r"\busing\s+GameScripts\.Screens\b|\bScreens\.[A-Z]", code):
                found.add("Screens")
            if found:
                uses[os.path.relpath(path, scripts).replace(os.sep, "/")] = found

    owed = {}
    with open(owed_path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                path, _, names = line.partition(":")
                owed[path.strip()] = set(names.split())

    failures = []
    for path, found in sorted(uses.items()):
        new = found - owed.get(path, set())
        if new:
            failures.append("%s uses %s" % (path, " ".join(sorted(new))))
    for path, names in sorted(owed.items()):
        gone = names - uses.get(path, set())
        if gone:
            print("owed use gone, strike it from the list: %s: %s" % (path, " ".join(sorted(gone))))
    for failure in failures:
        print("a lower folder uses a screen or a battle view: " + failure)
    print("%d files of the lower folders use screens or battle views (%d owed)" % (len(uses), len(owed)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
