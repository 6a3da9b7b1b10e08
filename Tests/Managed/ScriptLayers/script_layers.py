#!/usr/bin/env python3
"""The game scripts' order (Layers.txt beside this script): one layer a line, lowest first. A folder
uses folders of its own line and of the lines above it, never of a later line, save where a line
`USERS -> TARGETS` names a reach of the remaining circle: the files in the folders left of the arrow
may use the folders right of it.

  script_layers.py <order> <Managed folder> [<content folder>]   fails on every use of a later line
  script_layers.py --circles <order> <Managed> [<content>]       prints the folders that use each
                                                                 other, whatever their lines

A file counts in the deepest folder the order names that holds it (a folder is relative to the game
scripts); a folder the order leaves out, or a folder it names that is not there, is a fault. A file's
namespace names its folder (GameScripts.Screens.Chat in Screens/Chat, or GameScripts.Screens, the
folder that holds it): one that names another folder is a fault, since a `using` would then no longer
tell what a file depends on. A use is
- a `using` of a namespace, a type's name, or a name qualified by a namespace (a type or the
  namespace itself), counted in the folders that declare it;
- a name looked up in a string (name_lookups.py: the calls, and how a name given to one resolves): an
  object's name or path (the objects of that name in the content, whose scripts' folders own it, and
  the other files that write the same text other than to look it up), a message given to
  `SendMessage` (the folders that declare a method of that name, unless the sender names it by a
  constant of its own: the message is then its contract, which receivers implement), a method given
  to `Invoke` or `StartCoroutine` (the folders that declare it), a component's name (the folders
  that declare the type) or a resource's path (the scripts of the object the content's resource
  table gives for it, unless the loader names the path by a constant of its own: it makes that
  object and tells it through its contract). An object of the content without game scripts is no
  game folder's. A look-up whose name cannot be resolved is a fault at its place.
A use is of a later line when every folder that declares the name is on a later line (a name also
declared outside the game scripts, or on the user's line or above, is no fault)."""
import os, re, sys

from name_lookups import Lookups

STRING = re.compile(r'(?:\$@|@\$|@)"(?:[^"]|"")*"|\$?"(?:\\.|[^"\\\n])*"')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'|' + STRING.pattern, re.S)
# A literal in the code is replaced by a token the names below never match.
TOKEN = re.compile(r"__s(\d+)\b")
DECLARED = re.compile(r"\b(?:class|struct|enum|interface)\s+([A-Z]\w*)")
# Declarations and braces in order, to tell a namespace's own types from the nested ones (which no
# other file names by their simple name).
BLOCKS = re.compile(r"\b(namespace|class|struct|enum|interface)\s+([A-Z][\w.]*)|([{}])")
NAMESPACE = re.compile(r"^\s*namespace\s+([\w.]+)", re.M)
USING = re.compile(r"^\s*using\s+([\w.]+)\s*;", re.M)
# A name right after a dot is a member (DialogOptions.MessageDialog), not a use of a type.
NAME = re.compile(r"(?<![.\w])[A-Z]\w*\b")
# A dotted name (Screens.ScreenNames, GameScripts.Battle.ActorRegistry) may name a namespace and a
# type in it.
DOTTED = re.compile(r"(?<![.\w])(?:global::)?((?:[A-Z]\w*\.)+[A-Z]\w*)")
# A member of the file's own that happens to share a type's name (a constant, a method) is no use.
MEMBER = re.compile(r"\b(?:public|private|protected|internal)\s+(?:[\w<>\[\],.]+\s+)*?([A-Z]\w*)\s*[=;({]")
# The methods a message can name (by the return types the game's receivers use).
METHOD = re.compile(r"\b(?:void|IEnumerator|bool|int|float|string|object)\s+([A-Z]\w*)\s*\(")
CONSTANT = re.compile(r"\b(?:const|static\s+readonly)\s+string\s*(?:\[\])?\s*(\w+)\s*=")
# The content: objects by name, and the bare component names inside each one.
CONTENT_OBJECT = re.compile(r'\bobject\s+"((?:\\.|[^"\\])*)"\s*\{')
CONTENT_LINE = re.compile(r'^\s*([A-Z]\w*)\s*(?:\{|$)')
CONTENT_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|#.*')
# The resource table's entries: a path and the object it loads.
# A component's field in the content: a text, or a list of them.
CONTENT_FIELD = re.compile(r'\b(\w+)\s*=\s*("(?:\\.|[^"\\])*"|\[[^\]]*\])')
RESOURCE = re.compile(r'\bfirst\s*=\s*"((?:\\.|[^"\\])*)"\s*,\s*second\s*=\s*ref\s+"((?:\\.|[^"\\])*)"')


def sources(folder):
    for top, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".cs"):
                yield os.path.join(top, name)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def split_literals(text):
    """The code with comments gone and each string literal a token, the literals' texts, and the
    parts of each interpolated one: (False, a text) or (True, a hole's expression)."""
    literals, interpolated = [], {}

    def replace(match):
        piece = match.group(0)
        if piece.startswith(("//", "/*")):
            return " "
        if piece.startswith("'"):
            return "' '"
        prefix = piece[:piece.index('"')]
        body = piece[len(prefix) + 1:-1]
        body = body.replace('""', '"') if "@" in prefix else re.sub(r"\\(.)", r"\1", body)
        if "$" in prefix:
            parts = []
            for index, part in enumerate(re.split(r"(?<!\{)\{([^{}]*)\}(?!\})", body)):
                if index % 2:
                    parts.append((True, part.split(":")[0].split(",")[0]))
                elif part:
                    parts.append((False, part.replace("{{", "{").replace("}}", "}")))
            interpolated[len(literals)] = parts
        literals.append(body)
        return " __s%d " % (len(literals) - 1)
    return COMMENT.sub(replace, text), literals, interpolated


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


def names_folder(namespace, folder):
    """Whether the namespace is GameScripts and the folder, or a folder that holds it, dotted."""
    parts = folder.split("/")
    return any(namespace == "GameScripts." + ".".join(parts[:n]) for n in range(1, len(parts) + 1))


def within(rel, folder):
    return rel == folder or rel.startswith(folder + "/")


def read_order(path):
    """The order's lines, each a tuple of folders, and its reaches, each a pair of tuples (users,
    targets); a line of `#` is a comment."""
    lines, reaches = [], []
    for raw in read(path).splitlines():
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        if "->" in text:
            users, targets = text.split("->")
            reaches.append((tuple(users.split()), tuple(targets.split())))
        else:
            lines.append(tuple(text.split()))
    return lines, reaches


def content_objects(folder):
    """Each object name of the content with the component names of each object of that name (a set
    an object), the resource table's paths with the object each loads, and the texts the content
    gives each component's field ((component, field): texts)."""
    found, resources, fields = {}, {}, {}
    for top, dirs, files in os.walk(folder or ""):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".content"):
                continue
            stack = []
            text = read(os.path.join(top, name))
            resources.update(RESOURCE.findall(text))
            for component in re.finditer(r"\b([A-Z]\w*)\s*\{", text):
                block = balanced(text, component.end() - 1)
                for field, value in CONTENT_FIELD.findall(block):
                    fields.setdefault((component.group(1), field), []).extend(
                        re.sub(r"\\(.)", r"\1", v) for v in re.findall(r'"((?:\\.|[^"\\])*)"', value))
            for line in text.splitlines():
                line = CONTENT_COMMENT.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "", line)
                component = CONTENT_LINE.match(line)
                if component and stack and stack[-1] is not None:
                    stack[-1].add(component.group(1))
                opened = CONTENT_OBJECT.search(line)
                first = True
                for brace in re.sub(r'"(?:\\.|[^"\\])*"', "", line):
                    if brace == "{":
                        stack.append(found.setdefault(opened.group(1), []).append(set()) or found[opened.group(1)][-1]
                                     if opened and first else None)
                        first = False
                    elif brace == "}" and stack:
                        stack.pop()
    return found, resources, fields


def balanced(text, start):
    """The text of the block whose brace opens at start, without the blocks nested in it."""
    depth, kept = 0, []
    for i in range(start, len(text)):
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                break
        elif depth == 1:
            kept.append(c)
    return "".join(kept)


class File:
    def __init__(self, path, rel, folder, unit):
        self.path, self.rel, self.folder, self.unit = path, rel, folder, unit
        self.code, self.literals, self.interpolated = split_literals(read(path))
        self.types = outer_types(self.code)
        self.own = set(MEMBER.findall(self.code)) | set(DECLARED.findall(self.code))
        self.constants = set(CONSTANT.findall(self.code))


class Tree:
    """The game scripts' files in the order's folders, and where each name is declared (a set of
    folders relative to the game scripts; None for a declaration outside them)."""

    def __init__(self, managed, content, order):
        self.scripts = os.path.join(managed, "GameScripts")
        self.lines, self.reaches = order
        self.line_of = {folder: index for index, line in enumerate(self.lines) for folder in line}
        self.units = {}
        self.files, self.faults = [], []
        self.types, self.namespaces, self.methods = {}, {}, {}
        every = []
        for path in sources(managed):
            rel = os.path.relpath(path, self.scripts).replace(os.sep, "/")
            folder = unit = None
            if not rel.startswith(".."):
                folder = os.path.dirname(rel)
                unit = self.unit_of(folder)
                if unit is None:
                    self.faults.append("%s is in no folder of the order" % rel)
                    continue
            f = File(path, rel, folder, unit)
            for ns in NAMESPACE.findall(f.code) if folder is not None else ():
                if not names_folder(ns, folder):
                    self.faults.append("%s is in namespace %s, which names another folder than %s" % (rel, ns, folder))
            every.append(f)
            for name in f.types:
                self.types.setdefault(name, set()).add(folder)
            for ns in NAMESPACE.findall(f.code):
                self.namespaces.setdefault(ns, set()).add(folder)
            for method in METHOD.findall(f.code):
                self.methods.setdefault(method, set()).add(folder)
            if unit is not None:
                self.files.append(f)
        self.folder_of_file = {f.rel: f.folder for f in self.files}
        objects, self.resources, fields = content_objects(content)
        # An object's owners are the folders of its scripts; an object of that name with no game
        # script is no game folder's (None).
        self.objects = {name: set(d for components in each for d in self.folders_of(components))
                        for name, each in objects.items()}
        self.lookups = Lookups(every, self.files, fields)
        for f in self.files:
            for line, call in self.lookups.unresolved.get(f.rel, ()):
                self.faults.append("%s:%d gives %s a name the check cannot resolve" % (f.rel, line, call))
        # The texts each file writes other than to look them up: the names it gives its objects.
        self.texts = {}
        for f in self.files:
            for index, text in enumerate(f.literals):
                if (f.rel, index) not in self.lookups.consumed:
                    self.texts.setdefault(text, set()).add(f.rel)
        named = set(self.line_of) | set(d for users, targets in self.reaches for d in users + targets)
        for folder in sorted(named):
            if not os.path.isdir(os.path.join(self.scripts, folder)):
                self.faults.append("the order names %s, which is not there" % folder)

    def folders_of(self, components):
        folders = set(d for c in components for d in self.types.get(c, ()) if d is not None)
        return folders or {None}

    def unit_of(self, folder):
        """The deepest folder of the order's lines that holds the folder (None outside them)."""
        if folder not in self.units:
            best = None
            for unit in self.line_of:
                if folder is not None and within(folder, unit) and (best is None or len(unit) > len(best)):
                    best = unit
            self.units[folder] = best
        return self.units[folder]

    def owners_of_text(self, f, kind, text):
        if kind in ("message", "method"):
            return self.methods.get(text, set())
        if kind == "component":
            return set(d for d in self.types.get(text, ()) if d is not None)
        if kind == "path":
            return self.objects.get(self.resources.get(text), set()) - {None}
        owners = set()
        for name in set((text, text.split("/")[0], text.split("/")[-1])):
            if None in self.objects.get(name, ()):
                return set()
            owners |= self.objects.get(name, set())
            owners |= set(self.folder_of_file.get(rel) for rel in self.texts.get(name, ()) if rel != f.rel)
            owners |= set(d for d in self.types.get(name, ()) if d is not None)
        owners.discard(None)
        return owners

    def uses(self, f):
        """Each name the file uses with the folders that declare it."""
        found = {}
        for name in NAME.findall(f.code):
            if name not in f.own and name in self.types:
                found[name] = self.types[name]
        for ns in USING.findall(f.code):
            if ns in self.namespaces:
                found[ns] = self.namespaces[ns]
        for dotted in DOTTED.findall(f.code):
            parts = dotted.split(".")
            for end in range(len(parts) - 1, 0, -1):
                ns = ".".join(parts[:end])
                ns = ns if ns.startswith("GameScripts") else "GameScripts." + ns
                if ns in self.namespaces:
                    if parts[end] in self.types:
                        found[ns + "." + parts[end]] = self.types[parts[end]]
                    else:
                        found[ns] = self.namespaces[ns]
                    break
        for kind, text, own in self.lookups.found.get(f.rel, ()):
            if own:
                continue
            owners = self.owners_of_text(f, kind, text)
            if owners:
                found['%s "%s"' % (kind, text)] = owners
        return found

    def level(self, owners):
        return min(-1 if d is None else self.line_of[self.unit_of(d)] for d in owners)

    def reached(self, f, owners):
        """Whether a reach of the order lets the file use a name of these folders."""
        return any(any(within(f.folder, u) for u in users) and
                   all(any(within(d, t) for t in targets) for d in owners)
                   for users, targets in self.reaches)


def faults(order, managed, content):
    tree = Tree(managed, content, read_order(order))
    found = list(tree.faults)
    for f in tree.files:
        mine = tree.line_of[f.unit]
        uses = tree.uses(f)
        later = sorted(name for name, owners in uses.items() if tree.level(owners) > mine and not tree.reached(f, owners))
        if later:
            above = sorted(set(min((tree.unit_of(d) for d in uses[n]), key=tree.line_of.get) for n in later))
            found.append("%s uses %s of %s, a later line than %s" % (f.rel, " ".join(later), " ".join(above), f.unit))
    return found


def strongly_connected(nodes, edges):
    """Tarjan's components of more than one node, in the nodes' order."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for child in sorted(edges.get(node, ())):
            if child not in index:
                visit(child)
                low[node] = min(low[node], low[child])
            elif child in on_stack:
                low[node] = min(low[node], index[child])
        if low[node] == index[node]:
            component = []
            while True:
                child = stack.pop()
                on_stack.discard(child)
                component.append(child)
                if child == node:
                    break
            if len(component) > 1:
                result.append(sorted(component, key=nodes.index))
    for node in nodes:
        if node not in index:
            visit(node)
    return result


def circles(order, managed, content):
    """The order's folders that use each other, as the uses stand (whatever their lines)."""
    tree = Tree(managed, content, read_order(order))
    units = [u for line in tree.lines for u in line]
    edges = {}
    for f in tree.files:
        for owners in tree.uses(f).values():
            declaring = set(tree.unit_of(d) for d in owners)
            if None in declaring or f.unit in declaring:
                continue
            edges.setdefault(f.unit, set()).add(min(declaring, key=tree.line_of.get))
    return strongly_connected(units, edges)


def main(args):
    mode = args.pop(0) if args and args[0].startswith("--") else None
    order, managed = args[0], args[1]
    content = args[2] if len(args) > 2 else None
    if mode == "--circles":
        for component in circles(order, managed, content):
            print(" ".join(component))
        return 0
    found = faults(order, managed, content)
    for line in found:
        print(line)
    print("%d faults against the game scripts' order" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
