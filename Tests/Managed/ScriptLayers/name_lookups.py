"""The names the game scripts look up in strings, for the layer check (script_layers.py).

A look-up is a call that takes a name in a string: an object's name or path (`GameObject.Find`,
`transform.Find`), a message (`SendMessage`, `SendMessageUpwards`, `BroadcastMessage`),
a method of the script's own (`Invoke`, `InvokeRepeating`, `CancelInvoke`, `IsInvoking`,
`StartCoroutine` and `StopCoroutine` by name), a component (`GetComponent`, `AddComponent` by name)
or a resource's path (`Resources.Load`, `Resources.LoadByPath`). A method that passes one of its
parameters on to a look-up is a look-up itself, at that parameter, and its callers give the names.

The name given is resolved to its texts: a literal (plain or interpolated), a constant of the file or
of a type, a local or a field of the file (every value assigned to it), a parameter (through the
method's callers), a property's getter (an abstract one's overrides), a script's field the content
sets (the texts the content gives it), an element of a list a loop walks or an index picks, a
concatenation of those, or either side of `??` and `?:`. A value read from data (a record's field, a
table's cell, a call's result) names nothing the code writes. A name that cannot be resolved is a
fault at its place. Other calls named `Find` or `FindChild` (of lists, tables, transforms in a
variable) count only when their name resolves."""
import re

IDENTIFIER = re.compile(r"[A-Za-z_][\w.]*$")
TOKEN = re.compile(r"__s(\d+)$")
KEYWORDS = {"if", "for", "foreach", "while", "switch", "catch", "using", "lock", "return", "new", "fixed",
            "typeof", "sizeof", "nameof", "default", "checked", "unchecked", "base", "this", "get", "set"}
# A method's or a constructor's declaration up to its body.
DECLARATION = re.compile(r"(\w[\w<>\[\],.?]*)\s+(\w+)\s*(?:<[^(){};]*>)?\s*\(([^(){};]*)\)\s*(?::\s*(?:this|base)\s*\([^{;]*\))?\s*(?:where\s[^{;]*)?\{")
# The built-in look-ups: (kind, pattern up to the opening parenthesis, strict). A strict look-up takes
# a string for certain, so a name it cannot resolve is a fault.
BUILT_IN = (
    ("object", re.compile(r"\b(?:GameObject\.Find|transform\.Find)\s*\("), True),
    ("object", re.compile(r"(?<!Shader)(?<!GameObject)(?<!transform)\.Find\s*\(|\bFindChild\s*\("), False),
    ("message", re.compile(r"\b(?:SendMessage|SendMessageUpwards|BroadcastMessage)\s*\("), True),
    ("method", re.compile(r"(?<![.\w])(?:Invoke|InvokeRepeating|CancelInvoke|IsInvoking|StartCoroutine|StopCoroutine)\s*\("), True),
    ("component", re.compile(r"\b(?:GetComponent|AddComponent)\s*\("), True),
    ("path", re.compile(r"\bResources\.(?:Load|LoadByPath)\s*\("), True),
)
# Arguments that are no names: a method call's result (a coroutine), a type, a number.
NOT_A_NAME = re.compile(r"^(?:typeof\s*\(|[\w.]+\s*\(.*\)$|-?\d|null$|new\s+(?!string\b|\[))", re.S)
STRING_TYPE = re.compile(r"(?:string(?:\s*\[\s*\])?|(?:IEnumerable|IList|List)\s*<\s*string\s*>)$")
# Every call: its qualifier (a type, a variable, this) and its name.
CALL = re.compile(r"(?:(\w+)\s*\.\s*)?\b([A-Za-z_]\w*)\s*\(")


class Unresolved(Exception):
    pass


# What a value read from data stands for (a record's field, a table's cell, a call's result): no
# name the code writes, so no use of any folder.
DATA = None


def matching_braces(code):
    """Each opening brace's position mapped to its closing one's."""
    pairs, stack = {}, []
    for i, c in enumerate(code):
        if c == "{":
            stack.append(i)
        elif c == "}" and stack:
            pairs[stack.pop()] = i
    return pairs


def arguments(code, start):
    """The arguments of the call whose parenthesis opens at start, split at its top-level commas."""
    depth, piece, found = 0, [], []
    for i in range(start, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
            if depth == 1:
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                found.append("".join(piece).strip())
                return [a for a in found if a]
        elif c == "," and depth == 1:
            found.append("".join(piece).strip())
            piece = []
            continue
        piece.append(c)
    return []


def split_top(expr, separator):
    """The expression split at the separator outside brackets."""
    depth, pieces, last, i = 0, [], 0, 0
    while i < len(expr):
        c = expr[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and expr.startswith(separator, i):
            pieces.append(expr[last:i])
            i += len(separator)
            last = i
            continue
        i += 1
    pieces.append(expr[last:])
    return [p.strip() for p in pieces]


def parameters(text):
    """The declared parameters' names, and whether each holds a name (a string or a list of them)."""
    names, strings = [], []
    for piece in split_top(text, ","):
        match = re.match(r"(?:(?:params|ref|out|in|this)\s+)*(.*?)\s*(\w+)$", piece.split("=")[0].strip())
        if match:
            names.append(match.group(2))
            strings.append(STRING_TYPE.match(match.group(1)) is not None)
    return names, strings


class Method:
    def __init__(self, owner, name, declared, name_at, body, end):
        self.owner, self.name, self.name_at, self.body, self.end = owner, name, name_at, body, end
        self.parameters, self.strings = parameters(declared)


class Source:
    """A file's methods and the values its code assigns to each name."""

    def __init__(self, f):
        self.file = f
        code = f.code
        braces = matching_braces(code)
        self.methods = []
        for match in DECLARATION.finditer(code):
            if match.group(2) in KEYWORDS or match.group(1) in ("new", "return", "else", "throw"):
                continue
            body = match.end() - 1
            self.methods.append(Method(f.types[0] if f.types else None, match.group(2), match.group(3),
                                       match.start(2), body, braces.get(body, len(code))))
        self.assigned = {}
        for match in re.finditer(r"(?<![\w.])([A-Za-z_]\w*)\s*(?:\[\s*\])?\s*=(?![=>])\s*([^;]+);", code):
            self.assigned.setdefault(match.group(1), []).append((match.start(), match.group(2).strip()))
        self.calls = {}
        for match in CALL.finditer(code):
            self.calls.setdefault(match.group(2), []).append((match.group(1), match))
        # A property's getter stands for what it returns.
        for match in re.finditer(r"\b(\w+)\s*(?:\{\s*get\s*\{\s*return\s+|=>\s*)([^;{}]+);", code):
            self.assigned.setdefault(match.group(1), []).append((match.start(), match.group(2).strip()))
        self.overridden = set(re.findall(r"\babstract\s+[\w<>\[\]]+\s+(\w+)\s*\{", code))
        self.fields = set(re.findall(r"\bpublic\s+(?:string|string\s*\[\s*\]|List\s*<\s*string\s*>)\s+(\w+)\s*;", code))
        for names in re.findall(r"\bpublic\s+string\s+(\w+(?:\s*,\s*\w+)+)\s*;", code):
            self.fields.update(n.strip() for n in names.split(","))
        for match in re.finditer(r"\bforeach\s*\(\s*[\w\[\]<>]+\s+(\w+)\s+in\s+([^)]+)\)", code):
            self.assigned.setdefault(match.group(1), []).append((match.start(), match.group(2).strip()))

    def method_at(self, at):
        inner = None
        for m in self.methods:
            if m.body <= at <= m.end and (inner is None or m.body > inner.body):
                inner = m
        return inner

    def line(self, at):
        return self.file.code.count("\n", 0, at) + 1


class Lookups:
    """Every look-up of the game scripts with the texts it may name, and the look-ups left
    unresolved. Names resolve through every managed file; look-ups count in the game scripts'."""

    def __init__(self, every_file, script_files, content_fields):
        self.sources = {f.rel: Source(f) for f in every_file}
        self.content_fields = content_fields
        self.members = {}
        self.type_names = set(kind for s in self.sources.values() for kind in s.file.types)
        for s in self.sources.values():
            for kind in s.file.types:
                for name in s.assigned:
                    self.members.setdefault(kind + "." + name, s)
        self.found = {}        # file -> set of (kind, text, named by the sender's own constant)
        self.unresolved = {}   # file -> list of (line, call)
        self.consumed = set()  # (file rel, literal index): a literal its own file gives to a look-up
        self.site_file = self.site_kind = None
        self.passed_on = []    # (kind, method, parameter index) to follow to the method's callers
        declared, owners = set(), {}
        for s in self.sources.values():
            for m in s.methods:
                declared.add((s.file.rel, m.name_at))
                owners.setdefault(m.name, set()).add(m.owner)
        scripts = [self.sources[f.rel] for f in script_files]
        for kind, pattern, strict in BUILT_IN:
            for s in scripts:
                for match in pattern.finditer(s.file.code):
                    self.site(s, kind, strict, match, 0)
        # A method that passes a parameter on to a look-up, found at its callers: those that name
        # its type, its own type's, and any when no other type declares a method of its name.
        done = set()
        while self.passed_on:
            kind, m, index = self.passed_on.pop()
            if (kind, m.owner, m.name, index) in done:
                continue
            done.add((kind, m.owner, m.name, index))
            for s in scripts:
                for qualifier, match in s.calls.get(m.name, ()):
                    if (s.file.rel, match.start(2)) in declared:
                        continue
                    if qualifier == m.owner or (qualifier in (None, "this", "base") and m.owner in s.file.types) or \
                            owners[m.name] == {m.owner}:
                        self.site(s, kind, True, match, index)

    def site(self, s, kind, strict, match, index):
        """Resolves one call's name argument into the file's look-ups; a parameter of the enclosing
        method that it passes on is followed later, a name it cannot resolve is a fault (when the
        call takes a string for certain)."""
        args = arguments(s.file.code, match.end() - 1)
        if len(args) <= index:
            return
        expr = args[index]
        self.site_file, self.site_kind = s.file.rel, kind
        if kind in ("method", "component") and NOT_A_NAME.match(expr):
            return
        try:
            values = self.resolve(s, expr, match.start(), 0)
        except Unresolved:
            if strict:
                call = re.sub(r"\s+", " ", match.group(0).rstrip("( ")) + "(" + self.show(s, expr) + ")"
                self.unresolved.setdefault(s.file.rel, []).append((s.line(match.start()), call))
            return
        own = kind in ("message", "path") and IDENTIFIER.match(expr) is not None and (
            expr in s.file.constants or expr.split(".")[0] in s.file.types or
            any(owner + "." + expr in self.members for owner in s.file.types))
        method = s.method_at(match.start())
        for value in values:
            if isinstance(value, int):
                if strict and method.strings[value]:
                    self.passed_on.append((kind, method, value))
            elif value is not DATA:
                self.found.setdefault(s.file.rel, set()).add((kind, value, own))

    def show(self, s, expr):
        return re.sub(r"__s(\d+)\b", lambda m: '"%s"' % s.file.literals[int(m.group(1))], expr)

    def resolve(self, s, expr, at, depth):
        """The texts the expression may stand for, and the indices of the enclosing method's
        parameters it passes on; Unresolved when it is none of the forms above."""
        if depth > 8:
            raise Unresolved()
        expr = expr.strip()
        while expr.startswith("(") and expr.endswith(")") and arguments(expr, 0) == [expr[1:-1].strip()]:
            expr = expr[1:-1].strip()
        sides = split_top(expr, "??")
        if len(sides) == 1:
            question = split_top(expr, "?")
            sides = split_top(question[1], ":") if len(question) == 2 else []
            sides = sides if len(sides) == 2 else [expr]
        if len(sides) > 1:
            return [v for side in sides for v in self.resolve(s, side, at, depth + 1)]
        parts = split_top(expr, "+")
        if len(parts) > 1:
            return self.concatenate(s, [(True, p) for p in parts], at, depth)
        if expr.startswith("("):
            return [DATA]
        token = TOKEN.match(expr)
        if token:
            index = int(token.group(1))
            if s.file.rel == self.site_file:
                self.consumed.add((s.file.rel, index))
            holes = s.file.interpolated.get(index)
            return [s.file.literals[index]] if holes is None else self.concatenate(s, holes, at, depth)
        elements = re.match(r"(?:new\s*(?:string\s*)?\[\s*\]\s*)?\{(.*)\}$", expr, re.S)
        if elements:
            return [v for item in split_top(elements.group(1), ",") if item for v in self.resolve(s, item, at, depth + 1)]
        if expr == "null" or re.match(r"new\s+string\s*\[\s*\d+\s*\]$", expr):
            return []
        nameof = re.match(r"nameof\s*\(\s*([\w.]+)\s*\)$", expr)
        if nameof:
            return [nameof.group(1).split(".")[-1]]
        indexed = re.match(r"([A-Za-z_][\w.]*)\s*\[[^\]]*\]$", expr)
        if indexed:
            return self.resolve(s, indexed.group(1), at, depth + 1)
        if not IDENTIFIER.match(expr):
            return [DATA]
        return self.resolve_name(s, expr, at, depth)

    def field_values(self, s, expr, where, depth):
        """The texts a field takes from one assignment; a parameter assigned to it makes that method
        a look-up, followed to its callers."""
        values = self.resolve(s, expr, where, depth + 1)
        method = s.method_at(where)
        for value in values:
            if isinstance(value, int) and method is not None and method.strings[value]:
                self.passed_on.append((self.site_kind, method, value))
        return [v for v in values if not isinstance(v, int)]

    def concatenate(self, s, parts, at, depth):
        """Each text the parts joined may make (a part is (True, an expression) or (False, a text));
        with a part read from data, or a parameter passed on, the whole is data."""
        product = [""]
        for is_expression, part in parts:
            texts = self.resolve(s, part, at, depth + 1) if is_expression else [part]
            if any(v is DATA or isinstance(v, int) for v in texts):
                return [DATA]
            product = [a + b for a in product for b in texts][:64]
        return product

    def resolve_name(self, s, name, at, depth):
        if "." not in name:
            method = s.method_at(at)
            if method is not None:
                local = [(where, expr) for where, expr in s.assigned.get(name, ()) if method.body <= where <= method.end]
                if local:
                    return [v for where, expr in local for v in self.resolve(s, expr, where, depth + 1)]
                if name in method.parameters:
                    if not method.strings[method.parameters.index(name)]:
                        raise Unresolved()
                    return [method.parameters.index(name)]
            fields = s.assigned.get(name, ())
            if fields:
                given = [v for kind in s.file.types for v in self.content_fields.get((kind, name), ())]
                return given + [v for where, expr in fields for v in self.field_values(s, expr, where, depth)]
            # A member of the file's type written in another of its parts.
            for kind in s.file.types:
                if kind + "." + name in self.members and self.members[kind + "." + name] is not s:
                    return texts(self.resolve_name(self.members[kind + "." + name], name, -1, depth + 1))
            # An abstract property: what each override returns.
            if name in s.overridden:
                return texts([v for other in self.sources.values() if other is not s and name in other.assigned
                              for v in self.resolve_name(other, name, -1, depth + 1)])
            # A script's field the content sets: the texts it gives (none: the field stays empty).
            if name in s.fields:
                return [v for kind in s.file.types for v in self.content_fields.get((kind, name), ())]
            raise Unresolved()
        owner = self.members.get(".".join(name.split(".")[-2:]))
        if owner is None:
            # A field of an object in a variable or a property (record.name): a value from data.
            if name.split(".")[-2] not in self.type_names:
                return [DATA]
            raise Unresolved()
        return texts(self.resolve_name(owner, name.split(".")[-1], -1, depth + 1))


def texts(values):
    """The values when all are texts: a field's or another type's value passes on no parameter."""
    if any(isinstance(v, int) for v in values):
        raise Unresolved()
    return values
