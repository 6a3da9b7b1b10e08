#!/usr/bin/env python3
"""The game scripts' order (Layers.txt beside this script): one layer a line, lowest first. A folder
uses folders of its own line and of the lines above it, never of a later line, save where a line
`USERS -> TARGETS` names a reach of the remaining circle: the files in the folders left of the arrow
may use the folders right of it.

  script_layers.py <order> <Managed folder> [<content folder>]   fails on every use of a later line
  script_layers.py --circles <order> <Managed> [<content>]       prints the folders that use each
                                                                 other, whatever their lines

A file counts in the deepest folder the order names that holds it (a folder is relative to the game
scripts); a folder the order leaves out, or a folder it names that is not there, is a fault. A use is
- a `using` of a namespace, a type's name, or a name qualified by a namespace (a type or the
  namespace itself), counted in the folders that declare it;
- a name looked up in a string: an object's name or path given to `Find` (the objects of that name
  in the content, whose scripts' folders own it, and the other files that write the same text), or a
  message given to `SendMessage` (the folders that declare a method of that name), unless the sender
  names it by a constant of its own (the message is then its contract, which receivers implement).
  The string is a literal, a constant, or an element of a constant list that a loop walks.
A use is of a later line when every folder that declares the name is on a later line (a name also
declared outside the game scripts, or on the user's line or above, is no fault)."""
import os, re, sys

STRING = re.compile(r'@"(?:[^"]|"")*"|"(?:\\.|[^"\\\n])*"')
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
CONSTANT = re.compile(r"\b(?:const|static\s+readonly)\s+string\s+(\w+)\s*=\s*(__s\d+|[A-Za-z_][\w.]*)\s*;")
CONSTANT_LIST = re.compile(r"\b(?:const|static\s+readonly)\s+string\s*\[\]\s*(\w+)\s*=\s*(?:new\s+string\s*\[\s*\]\s*)?\{([^}]*)\}")
LOOP = re.compile(r"\bforeach\s*\(\s*(?:var|string)\s+(\w+)\s+in\s+([A-Za-z_][\w.]*)\s*\)")
# A looked-up name: a literal or a constant as the call's first argument; a shader's name is no object.
ARGUMENT = r"\s*\(\s*(__s\d+|[A-Za-z_][\w.]*)\s*[,)]"
LOOKUPS = (("object", re.compile(r"(?<!Shader\.)\b(?:Find|FindChild)" + ARGUMENT)),
           ("message", re.compile(r"\b(?:SendMessage|SendMessageUpwards|BroadcastMessage)" + ARGUMENT)))
# The content: objects by name, and the bare component names inside each one.
CONTENT_OBJECT = re.compile(r'\bobject\s+"((?:\\.|[^"\\])*)"\s*\{')
CONTENT_LINE = re.compile(r'^\s*([A-Z]\w*)\s*(?:\{|$)')
CONTENT_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|#.*')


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
    """The code with comments gone and each string literal a token, and the literals' texts."""
    literals = []

    def replace(match):
        piece = match.group(0)
        if piece.startswith(("//", "/*")):
            return " "
        if piece.startswith("'"):
            return "' '"
        literals.append(piece[2:-1].replace('""', '"') if piece.startswith("@") else
                        re.sub(r"\\(.)", r"\1", piece[1:-1]))
        return " __s%d " % (len(literals) - 1)
    return COMMENT.sub(replace, text), literals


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
    """Each object name of the content and the component names its blocks carry directly."""
    found = {}
    for top, dirs, files in os.walk(folder or ""):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".content"):
                continue
            stack = []
            for line in read(os.path.join(top, name)).splitlines():
                line = CONTENT_COMMENT.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "", line)
                component = CONTENT_LINE.match(line)
                if component and stack and stack[-1] is not None:
                    found.setdefault(stack[-1], set()).add(component.group(1))
                opened = CONTENT_OBJECT.search(line)
                first = True
                for brace in re.sub(r'"(?:\\.|[^"\\])*"', "", line):
                    if brace == "{":
                        stack.append(opened.group(1) if opened and first else None)
                        first = False
                    elif brace == "}" and stack:
                        stack.pop()
    return found


class File:
    def __init__(self, path, rel, folder, unit):
        self.path, self.rel, self.folder, self.unit = path, rel, folder, unit
        self.code, self.literals = split_literals(read(path))
        self.types = outer_types(self.code)
        self.own = set(MEMBER.findall(self.code)) | set(DECLARED.findall(self.code))
        self.constants = {}
        for name, value in CONSTANT.findall(self.code):
            self.constants[name] = [value]
        for name, values in CONSTANT_LIST.findall(self.code):
            self.constants[name] = re.findall(r"__s\d+|[A-Za-z_][\w.]*", values)

    def text(self, token):
        return self.literals[int(TOKEN.match(token).group(1))]


class Tree:
    """The game scripts' files in the order's folders, and where each name is declared (a set of
    folders relative to the game scripts; None for a declaration outside them)."""

    def __init__(self, managed, content, order):
        self.scripts = os.path.join(managed, "GameScripts")
        self.lines, self.reaches = order
        self.line_of = {folder: index for index, line in enumerate(self.lines) for folder in line}
        self.units = {}
        self.files, self.faults = [], []
        self.types, self.namespaces, self.methods, self.texts = {}, {}, {}, {}
        self.constants = {}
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
            for name in f.types:
                self.types.setdefault(name, set()).add(folder)
                for constant, values in f.constants.items():
                    self.constants.setdefault(name + "." + constant, (f, values))
            for ns in NAMESPACE.findall(f.code):
                self.namespaces.setdefault(ns, set()).add(folder)
            for method in METHOD.findall(f.code):
                self.methods.setdefault(method, set()).add(folder)
            for text in set(f.literals):
                self.texts.setdefault(text, set()).add(f.rel)
            if unit is not None:
                self.files.append(f)
        self.folder_of_file = {f.rel: f.folder for f in self.files}
        self.objects = {name: set(d for c in components for d in self.types.get(c, ()) if d is not None)
                        for name, components in content_objects(content).items()}
        named = set(self.line_of) | set(d for users, targets in self.reaches for d in users + targets)
        for folder in sorted(named):
            if not os.path.isdir(os.path.join(self.scripts, folder)):
                self.faults.append("the order names %s, which is not there" % folder)

    def unit_of(self, folder):
        """The deepest folder of the order's lines that holds the folder (None outside them)."""
        if folder not in self.units:
            best = None
            for unit in self.line_of:
                if folder is not None and within(folder, unit) and (best is None or len(unit) > len(best)):
                    best = unit
            self.units[folder] = best
        return self.units[folder]

    def values(self, f, name, loops, depth=0):
        """The texts a string argument stands for: a literal, a constant of the file or of a type,
        or the elements of a constant list a loop walks."""
        if TOKEN.match(name):
            return [f.text(name)]
        if depth > 4:
            return []
        name = loops.get(name, name)
        found = f.constants.get(name) if "." not in name else None
        owner = f
        if found is None:
            owner, found = self.constants.get(".".join(name.split(".")[-2:]), (None, None))
        if found is None:
            return []
        return [t for v in found for t in self.values(owner, v, {}, depth + 1)]

    def lookups(self, f):
        """(kind, text) of each name the file looks up in a string. A message the file names by a
        constant of its own is its contract, which the receivers implement: no use of them."""
        loops = dict(LOOP.findall(f.code))
        for kind, call in LOOKUPS:
            for argument in call.findall(f.code):
                name = loops.get(argument, argument)
                if kind == "message" and (name in f.constants or name.split(".")[0] in f.types):
                    continue
                for text in self.values(f, argument, loops):
                    yield kind, text

    def owners_of_text(self, f, kind, text):
        if kind == "message":
            return self.methods.get(text, set())
        owners = set()
        for name in (text, text.split("/")[-1]):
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
        for kind, text in self.lookups(f):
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
