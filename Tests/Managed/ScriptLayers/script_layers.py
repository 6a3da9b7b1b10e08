#!/usr/bin/env python3
"""The game scripts' one-way rule: the lower folders (Net, GameState, GameData) use no screen and
no battle view; a screen learns of state changes through the hub's events instead.

Usage: script_layers.py <Managed folder>
A use is a `using` of the screens' namespace, a name qualified by `Screens.`, or the name of a type
declared only in the screens or the battle's view folders; the check fails on any, naming each."""
import os, re, sys

LOWER = ("Net", "GameState", "GameData")
VIEWS = ("Screens",) + tuple("Battle/" + d for d in ("Views", "Hud", "Results", "Dialogs", "Controls", "Overhead"))
DECLARED = re.compile(r"\b(?:class|struct|enum|interface)\s+([A-Z]\w*)")
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|@"(?:[^"]|"")*"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
# A name right after a dot is a member (DialogOptions.MessageDialog), not a use of a type.
NAME = re.compile(r"(?<![.\w])[A-Z]\w*\b")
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


def main(managed):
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

    for path, found in sorted(uses.items()):
        print("a lower folder uses a screen or a battle view: %s uses %s" % (path, " ".join(sorted(found))))
    print("%d files of the lower folders use screens or battle views" % len(uses))
    return 1 if uses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
