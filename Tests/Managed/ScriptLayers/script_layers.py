#!/usr/bin/env python3
"""The game scripts' one-way rules: each folder of RULES uses none of the folders named beside it.
The screens are on top: no other folder uses them (the battle reaches its result views, which build on
the screens, through bases of its own). The lower folders (Net, GameState, GameData) use no screen, no
battle view and no debugging panel (a screen learns of state changes through the hub's events
instead); the sprite players use no screen and nothing of the battle; the foundations use no other
folder of the game scripts at all.

Usage: script_layers.py <Managed folder>
A use is a `using` of a namespace declared only in forbidden folders, a name qualified by such a
namespace, or the name of a type declared only in forbidden folders; the check fails on any, naming
each."""
import os, re, sys

BATTLE_VIEWS = tuple("Battle/" + d for d in ("Views", "Hud", "Results", "Dialogs", "Controls", "Overhead"))
FOUNDATIONS = ("Helpers", "Effects", "Widgets", "SceneKit")
EVERY_OTHER = None
# A folder's own faults are told by the last rule that finds them: the general one comes first.
RULES = (
    (EVERY_OTHER, ("Screens",), "the screens are on top: no other folder uses them"),
    (("Net", "GameState", "GameData"), ("Screens", "Debugging") + BATTLE_VIEWS, "the lower folders use no screen, battle view or debugging panel"),
    (("Sprites",), ("Screens", "Battle", "Overlays"), "the sprite players use no screen, nothing of the battle and no overlay"),
    (FOUNDATIONS, EVERY_OTHER, "the foundations use no other folder of the game scripts"),
)

DECLARED = re.compile(r"\b(?:class|struct|enum|interface)\s+([A-Z]\w*)")
# Declarations and braces in order, to tell a namespace's own types from the nested ones (which no
# other file names by their simple name).
BLOCKS = re.compile(r"\b(namespace|class|struct|enum|interface)\s+([A-Z][\w.]*)|([{}])")
NAMESPACE = re.compile(r"^\s*namespace\s+([\w.]+)", re.M)
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|@"(?:[^"]|"")*"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
# A name right after a dot is a member (DialogOptions.MessageDialog), not a use of a type.
NAME = re.compile(r"(?<![.\w])[A-Z]\w*\b")
# A dotted name (Screens.ScreenNames, GameScripts.Battle.ActorRegistry) may name a namespace.
DOTTED = re.compile(r"(?<![.\w])((?:[A-Z]\w*\.)+)[A-Z]")
# A member of the file's own that happens to share a forbidden type's name (a constant, a method) is
# no use.
MEMBER = re.compile(r"\b(?:public|private|protected|internal)\s+(?:[\w<>\[\],.]+\s+)*?([A-Z]\w*)\s*[=;({]")


def sources(folder):
    for top, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(".cs"):
                yield os.path.join(top, name)


def code_of(path):
    with open(path, encoding="utf-8") as f:
        return NOISE.sub(" ", f.read())


def outer_types(code):
    """The types a file declares directly in a namespace (or in none), not inside another type."""
    names, stack, pending = [], [], None
    for kind, name, brace in BLOCKS.findall(code):
        if brace == "{":
            stack.append(pending or "block")
            pending = None
        elif brace == "}":
            if stack:
                stack.pop()
        elif kind == "namespace":
            pending = "namespace"
        else:
            if "type" not in stack:
                names.append(name)
            pending = "type"
    return names


def within(rel, folders):
    return any(rel == f or rel.startswith(f + "/") for f in folders)


class Tree:
    """Where each type and namespace of the managed sources is declared (a folder path relative to
    the game scripts; outside them, None)."""

    def __init__(self, managed):
        self.scripts = os.path.join(managed, "GameScripts")
        self.tops = sorted(d for d in os.listdir(self.scripts) if os.path.isdir(os.path.join(self.scripts, d)))
        self.codes, self.types, self.namespaces = {}, {}, {}
        for path in sources(managed):
            rel = os.path.relpath(path, self.scripts).replace(os.sep, "/")
            folder = None if rel.startswith("..") else os.path.dirname(rel)
            code = self.codes[path] = code_of(path)
            for name in outer_types(code):
                self.types.setdefault(name, set()).add(folder)
            for ns in NAMESPACE.findall(code):
                self.namespaces.setdefault(ns, set()).add(folder)

    def only_in(self, table, name, forbidden):
        folders = table.get(name, ())
        return bool(folders) and all(f is not None and within(f, forbidden) for f in folders)

    def uses(self, path, forbidden):
        code = self.codes[path]
        own = set(MEMBER.findall(code)) | set(DECLARED.findall(code))
        found = set(n for n in NAME.findall(code) if n not in own and self.only_in(self.types, n, forbidden))
        for ns in re.findall(r"^\s*using\s+([\w.]+)\s*;", code, re.M):
            if self.only_in(self.namespaces, ns, forbidden):
                found.add(ns)
        for dotted in DOTTED.findall(code):
            parts = dotted.rstrip(".").split(".")
            for end in range(len(parts), 0, -1):
                ns = ".".join(parts[:end])
                ns = ns if ns.startswith("GameScripts") else "GameScripts." + ns
                if self.only_in(self.namespaces, ns, forbidden):
                    found.add(ns)
                    break
        return found


def faults(managed):
    tree = Tree(managed)
    found = {}
    for users, forbidden, what in RULES:
        if users is EVERY_OTHER:
            users = tuple(t for t in tree.tops if not within(t, forbidden))
        for user in users:
            banned = forbidden if forbidden is not EVERY_OTHER else tuple(t for t in tree.tops if t != user)
            for path in sources(os.path.join(tree.scripts, user)):
                names = tree.uses(path, banned)
                if names:
                    rel = os.path.relpath(path, tree.scripts).replace(os.sep, "/")
                    found[rel] = (names, what)
    return found


def main(managed):
    found = faults(managed)
    for path, (names, what) in sorted(found.items()):
        print("%s uses %s; %s" % (path, " ".join(sorted(names)), what))
    print("%d files use folders their layer must not use" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
