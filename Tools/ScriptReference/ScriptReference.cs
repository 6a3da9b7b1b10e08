// Writes the scripting reference: an HTML page per public type of an assembly, with its members'
// signatures and the summaries of the assembly's XML documentation comments, an index, and a page of
// the messages the engine sends to scripts. With --missing it lists what has no summary instead.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text;
using System.Text.RegularExpressions;
using System.Xml;

static class ScriptReference
{
    const string Usage = "usage: ScriptReference.exe <assembly.dll> <documentation.xml> <messages.txt> <output folder>\n"
        + "       ScriptReference.exe --missing <assembly.dll> <documentation.xml> <source folder>";

    static int Main(string[] args)
    {
        bool missing = args.Length == 4 && args[0] == "--missing";
        if (args.Length != 4)
        {
            Console.Error.WriteLine(Usage);
            return 2;
        }
        int first = missing ? 1 : 0;
        Assembly assembly;
        Dictionary<string, XmlElement> docs;
        List<ScriptMessage> messages = null;
        try
        {
            assembly = Assembly.LoadFrom(args[first]);
            docs = ReadDocumentation(args[first + 1]);
            if (!missing)
                messages = ScriptMessage.Read(args[2]);
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("script reference: " + e.Message);
            return 1;
        }
        Type[] types = assembly.GetExportedTypes().OrderBy(t => t.Namespace).ThenBy(TypeName).ToArray();
        if (missing)
            return MissingSummaries.Report(types, docs, args[3]);
        var known = new HashSet<Type>(types);
        Directory.CreateDirectory(args[3]);
        var writer = new PageWriter(docs, known);
        foreach (Type type in types)
            File.WriteAllText(Path.Combine(args[3], PageName(type)), writer.TypePage(type));
        File.WriteAllText(Path.Combine(args[3], PageWriter.MessagesPage), writer.Messages(messages));
        File.WriteAllText(Path.Combine(args[3], "index.html"), writer.Index(assembly.GetName().Name, types));
        return 0;
    }

    static Dictionary<string, XmlElement> ReadDocumentation(string path)
    {
        var result = new Dictionary<string, XmlElement>();
        var document = new XmlDocument();
        document.Load(path);
        foreach (XmlElement member in document.SelectNodes("/doc/members/member"))
            result[member.GetAttribute("name")] = member;
        return result;
    }

    public static string TypeName(Type type)
    {
        string name = type.Name;
        int tick = name.IndexOf('`');
        if (tick >= 0)
            name = name.Substring(0, tick) + "<" + string.Join(", ", type.GetGenericArguments().Select(a => a.Name)) + ">";
        return type.IsNested ? TypeName(type.DeclaringType) + "." + name : name;
    }

    public static string PageName(Type type)
    {
        return (type.Namespace + "." + TypeName(type)).Replace('<', '{').Replace('>', '}').Replace(", ", ",") + ".html";
    }
}

// The identifiers the compiler writes into the documentation file ("T:", "M:", "P:", "F:", "E:").
static class DocumentationIds
{
    public static string Of(Type type) { return "T:" + TypePath(type); }

    public static string Of(MemberInfo member)
    {
        string owner = TypePath(member.DeclaringType);
        if (member is FieldInfo)
            return "F:" + owner + "." + member.Name;
        if (member is EventInfo)
            return "E:" + owner + "." + member.Name;
        var property = member as PropertyInfo;
        if (property != null)
            return "P:" + owner + "." + property.Name + Parameters(property.GetIndexParameters());
        var method = member as MethodBase;
        if (method != null)
        {
            string name = method.IsConstructor ? (method.IsStatic ? "#cctor" : "#ctor") : method.Name;
            if (method.IsGenericMethodDefinition)
                name += "``" + method.GetGenericArguments().Length;
            string id = "M:" + owner + "." + name + Parameters(method.GetParameters());
            if (method.Name == "op_Implicit" || method.Name == "op_Explicit")
                id += "~" + Encode(((MethodInfo)method).ReturnType);
            return id;
        }
        return "";
    }

    static string TypePath(Type type)
    {
        if (type.IsNested)
            return TypePath(type.DeclaringType) + "." + type.Name;
        return string.IsNullOrEmpty(type.Namespace) ? type.Name : type.Namespace + "." + type.Name;
    }

    static string Parameters(ParameterInfo[] parameters)
    {
        return parameters.Length == 0 ? "" : "(" + string.Join(",", parameters.Select(p => Encode(p.ParameterType))) + ")";
    }

    static string Encode(Type type)
    {
        if (type.IsByRef) return Encode(type.GetElementType()) + "@";
        if (type.IsPointer) return Encode(type.GetElementType()) + "*";
        if (type.IsArray)
            return Encode(type.GetElementType()) + (type.GetArrayRank() == 1 ? "[]" : "[" + new string(',', type.GetArrayRank() - 1) + "]");
        if (type.IsGenericParameter)
            return (type.DeclaringMethod != null ? "``" : "`") + type.GenericParameterPosition;
        if (type.IsGenericType && !type.IsGenericTypeDefinition)
        {
            string path = TypePath(type.GetGenericTypeDefinition());
            return path.Substring(0, path.IndexOf('`')) + "{" + string.Join(",", type.GetGenericArguments().Select(Encode)) + "}";
        }
        return TypePath(type);
    }
}

// The members a type's page lists, by section in page order, each sorted by name: an enum's values;
// a delegate's none (its page shows the signature); otherwise its declared public constructors,
// fields, properties, methods (operators included, accessors not) and events.
static class ListedMembers
{
    const BindingFlags Declared = BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static | BindingFlags.DeclaredOnly;

    public sealed class Section
    {
        public string Title;
        public MemberInfo[] Members;
    }

    public static List<Section> Of(Type type)
    {
        var sections = new List<Section>();
        if (type.IsEnum)
        {
            Add(sections, "Values", type.GetFields(BindingFlags.Public | BindingFlags.Static));
            return sections;
        }
        if (typeof(Delegate).IsAssignableFrom(type.BaseType))
            return sections;
        Add(sections, "Constructors", type.GetConstructors(Declared));
        Add(sections, "Fields", type.GetFields(Declared).Where(f => !f.IsSpecialName));
        Add(sections, "Properties", type.GetProperties(Declared));
        Add(sections, "Methods", type.GetMethods(Declared).Where(m => !m.IsSpecialName || m.Name.StartsWith("op_")));
        Add(sections, "Events", type.GetEvents(Declared));
        return sections;
    }

    static void Add(List<Section> sections, string title, IEnumerable<MemberInfo> members)
    {
        MemberInfo[] list = members.OrderBy(m => m.Name, StringComparer.Ordinal).ToArray();
        if (list.Length > 0)
            sections.Add(new Section { Title = title, Members = list });
    }
}

// Lists every public type and listed member that has no summary, with the source file that
// declares it, and fails when there is one. A parameterless constructor that no source declares
// is the compiler's and cannot carry a comment, so it is left out.
static class MissingSummaries
{
    public static int Report(Type[] types, Dictionary<string, XmlElement> docs, string sourceFolder)
    {
        var sources = Directory.GetFiles(sourceFolder, "*.cs", SearchOption.AllDirectories)
            .OrderBy(f => f, StringComparer.Ordinal)
            .ToDictionary(f => f.Substring(sourceFolder.TrimEnd('/').Length + 1), File.ReadAllText);
        int count = 0;
        foreach (Type type in types)
        {
            string shortName = type.Name.Split('`')[0];
            string[] files = sources.Where(s => DeclaresType(s.Value, shortName)).Select(s => s.Key).ToArray();
            if (!HasSummary(docs, DocumentationIds.Of(type)))
            {
                Console.WriteLine(ScriptReference.TypeName(type) + "  (" + string.Join(", ", files) + ")");
                count++;
            }
            foreach (ListedMembers.Section section in ListedMembers.Of(type))
            {
                foreach (MemberInfo member in section.Members)
                {
                    if (HasSummary(docs, DocumentationIds.Of(member)))
                        continue;
                    string word = member is ConstructorInfo ? shortName : member.Name.StartsWith("op_") ? "operator" : member.Name;
                    var pattern = new Regex(member is ConstructorInfo ? @"\bpublic\s+" + Regex.Escape(word) + @"\s*\(" : @"\b" + Regex.Escape(word) + @"\b");
                    string file = files.FirstOrDefault(f => pattern.IsMatch(sources[f]));
                    if (file == null && member is ConstructorInfo && ((ConstructorInfo)member).GetParameters().Length == 0)
                        continue;
                    Console.WriteLine(ScriptReference.TypeName(type) + "." + MemberName(member) + "  (" + (file ?? string.Join(", ", files)) + ")");
                    count++;
                }
            }
        }
        Console.WriteLine(count + " public types and members without a summary");
        return count == 0 ? 0 : 1;
    }

    static bool DeclaresType(string source, string name)
    {
        return Regex.IsMatch(source, @"\b(class|struct|interface|enum)\s+" + Regex.Escape(name) + @"\b")
            || Regex.IsMatch(source, @"\bdelegate\s+[\w<>\[\], .]+?\s+" + Regex.Escape(name) + @"\s*[(<]");
    }

    static bool HasSummary(Dictionary<string, XmlElement> docs, string id)
    {
        XmlElement member;
        return docs.TryGetValue(id, out member) && member["summary"] != null && member["summary"].InnerText.Trim() != "";
    }

    static string MemberName(MemberInfo member)
    {
        var method = member as MethodBase;
        if (method == null)
            return member.Name;
        string name = method.IsConstructor ? "ctor" : method.Name;
        return name + "(" + string.Join(", ", method.GetParameters().Select(p => p.ParameterType.Name)) + ")";
    }
}

// A message the engine sends to scripts: a method a script declares to receive it, its
// parameters and when it is sent. Read from a text file of lines "name | parameters | when";
// blank lines and lines starting with '#' are skipped.
sealed class ScriptMessage
{
    public string Name;
    public string Parameters;
    public string When;

    public static List<ScriptMessage> Read(string path)
    {
        var messages = new List<ScriptMessage>();
        int number = 0;
        foreach (string line in File.ReadAllLines(path))
        {
            number++;
            string text = line.Trim();
            if (text == "" || text.StartsWith("#"))
                continue;
            string[] parts = text.Split('|');
            if (parts.Length != 3 || parts[0].Trim() == "" || parts[2].Trim() == "")
                throw new FormatException(path + ":" + number + ": expected \"name | parameters | when\"");
            messages.Add(new ScriptMessage { Name = parts[0].Trim(), Parameters = parts[1].Trim(), When = parts[2].Trim() });
        }
        return messages;
    }
}

sealed class PageWriter
{
    public const string MessagesPage = "messages.html";

    static readonly Dictionary<Type, string> Keywords = new Dictionary<Type, string>
    {
        { typeof(void), "void" }, { typeof(bool), "bool" }, { typeof(byte), "byte" }, { typeof(sbyte), "sbyte" },
        { typeof(short), "short" }, { typeof(ushort), "ushort" }, { typeof(int), "int" }, { typeof(uint), "uint" },
        { typeof(long), "long" }, { typeof(ulong), "ulong" }, { typeof(float), "float" }, { typeof(double), "double" },
        { typeof(char), "char" }, { typeof(string), "string" }, { typeof(object), "object" }, { typeof(decimal), "decimal" },
    };

    readonly Dictionary<string, XmlElement> docs;
    readonly HashSet<Type> known;

    public PageWriter(Dictionary<string, XmlElement> docs, HashSet<Type> known)
    {
        this.docs = docs;
        this.known = known;
    }

    public string Index(string assemblyName, Type[] types)
    {
        var body = new StringBuilder();
        body.Append("<h1>").Append(Escape(assemblyName)).Append(" scripting reference</h1>\n");
        body.Append("<p>Every public type of the engine's scripting interface. Types with a summary come first within each namespace.</p>\n");
        body.Append("<p><a href=\"").Append(MessagesPage).Append("\">Messages the engine sends to scripts</a></p>\n");
        foreach (var group in types.GroupBy(t => t.Namespace))
        {
            body.Append("<h2>").Append(Escape(group.Key)).Append("</h2>\n<table>\n");
            foreach (Type type in group.OrderBy(t => Summary(DocumentationIds.Of(t)) == "" ? 1 : 0).ThenBy(ScriptReference.TypeName))
            {
                body.Append("<tr><td>").Append(TypeLink(type, ScriptReference.TypeName(type))).Append("</td><td>")
                    .Append(Summary(DocumentationIds.Of(type))).Append("</td></tr>\n");
            }
            body.Append("</table>\n");
        }
        return Page(assemblyName + " scripting reference", body.ToString());
    }

    public string TypePage(Type type)
    {
        var body = new StringBuilder();
        string name = ScriptReference.TypeName(type);
        body.Append("<p><a href=\"index.html\">Index</a></p>\n");
        body.Append("<h1>").Append(Escape(Kind(type))).Append(' ').Append(Escape(name)).Append("</h1>\n");
        body.Append("<p class=\"where\">namespace ").Append(Escape(type.Namespace));
        if (type.BaseType != null && type.BaseType != typeof(object) && !type.IsEnum && !type.IsValueType)
            body.Append(" &middot; inherits ").Append(TypeReference(type.BaseType));
        body.Append("</p>\n");
        AppendDocumentation(body, DocumentationIds.Of(type));

        if (typeof(Delegate).IsAssignableFrom(type.BaseType))
        {
            MethodInfo invoke = type.GetMethod("Invoke");
            body.Append("<pre>").Append(TypeReference(invoke.ReturnType)).Append(' ').Append(Escape(name))
                .Append(ParameterList(invoke.GetParameters())).Append("</pre>\n");
        }
        foreach (ListedMembers.Section section in ListedMembers.Of(type))
        {
            body.Append("<h2>").Append(section.Title).Append("</h2>\n<dl>\n");
            foreach (MemberInfo member in section.Members)
            {
                body.Append("<dt><code>").Append(Signature(member)).Append("</code></dt>\n<dd>");
                AppendDocumentation(body, DocumentationIds.Of(member));
                body.Append("</dd>\n");
            }
            body.Append("</dl>\n");
        }
        return Page(name, body.ToString());
    }

    string Signature(MemberInfo member)
    {
        var field = member as FieldInfo;
        if (field != null)
        {
            if (field.DeclaringType.IsEnum)
                return Escape(field.Name) + " = " + Convert.ToInt64(field.GetRawConstantValue());
            return field.IsLiteral
                ? "const " + TypeReference(field.FieldType) + " " + Escape(field.Name) + " = " + Escape(Convert.ToString(field.GetRawConstantValue(), System.Globalization.CultureInfo.InvariantCulture))
                : Static(field.IsStatic) + (field.IsInitOnly ? "readonly " : "") + TypeReference(field.FieldType) + " " + Escape(field.Name);
        }
        var constructor = member as ConstructorInfo;
        if (constructor != null)
            return Escape(constructor.DeclaringType.Name.Split('`')[0]) + ParameterList(constructor.GetParameters());
        var property = member as PropertyInfo;
        if (property != null)
            return PropertySignature(property);
        var method = member as MethodInfo;
        if (method != null)
            return MethodSignature(method);
        var e = (EventInfo)member;
        return "event " + TypeReference(e.EventHandlerType) + " " + Escape(e.Name);
    }

    public string Messages(List<ScriptMessage> messages)
    {
        var body = new StringBuilder();
        body.Append("<p><a href=\"index.html\">Index</a></p>\n<h1>Messages the engine sends to scripts</h1>\n");
        body.Append("<p>A script receives a message by declaring a method of that name with the parameters shown; "
            + "each entry says when the engine calls it.</p>\n<dl>\n");
        foreach (ScriptMessage message in messages)
        {
            body.Append("<dt id=\"").Append(Escape(message.Name)).Append("\"><code>").Append(Escape(message.Name))
                .Append('(').Append(Escape(message.Parameters)).Append(")</code></dt>\n<dd><p>").Append(Escape(message.When))
                .Append("</p></dd>\n");
        }
        body.Append("</dl>\n");
        return Page("Messages the engine sends to scripts", body.ToString());
    }

    void AppendDocumentation(StringBuilder body, string id)
    {
        XmlElement member;
        if (!docs.TryGetValue(id, out member))
            return;
        foreach (XmlNode node in member.ChildNodes)
        {
            var element = node as XmlElement;
            if (element == null)
                continue;
            switch (element.Name)
            {
                case "summary":
                case "remarks":
                    body.Append("<p>").Append(Text(element)).Append("</p>\n");
                    break;
                case "param":
                    body.Append("<p class=\"param\"><i>").Append(Escape(element.GetAttribute("name"))).Append("</i>: ")
                        .Append(Text(element)).Append("</p>\n");
                    break;
                case "returns":
                    body.Append("<p class=\"param\"><i>returns</i>: ").Append(Text(element)).Append("</p>\n");
                    break;
                case "example":
                    body.Append("<pre>").Append(Escape(element.InnerText.Trim('\n'))).Append("</pre>\n");
                    break;
            }
        }
    }

    string Summary(string id)
    {
        XmlElement member;
        if (!docs.TryGetValue(id, out member))
            return "";
        var summary = member["summary"];
        return summary == null ? "" : Text(summary);
    }

    // The text of a comment element, its references turned into links.
    string Text(XmlElement element)
    {
        var text = new StringBuilder();
        foreach (XmlNode node in element.ChildNodes)
        {
            if (node is XmlText || node is XmlWhitespace)
            {
                text.Append(Escape(node.Value));
                continue;
            }
            var child = node as XmlElement;
            if (child == null)
                continue;
            switch (child.Name)
            {
                case "see":
                    string cref = child.GetAttribute("cref");
                    Type target = known.FirstOrDefault(t => DocumentationIds.Of(t) == cref);
                    string shown = cref.Substring(cref.IndexOf(':') + 1);
                    shown = shown.Substring(shown.LastIndexOf('.') + 1);
                    text.Append(target != null ? TypeLink(target, shown) : "<code>" + Escape(shown) + "</code>");
                    break;
                case "paramref":
                case "typeparamref":
                    text.Append("<i>").Append(Escape(child.GetAttribute("name"))).Append("</i>");
                    break;
                case "c":
                    text.Append("<code>").Append(Escape(child.InnerText)).Append("</code>");
                    break;
                case "para":
                    text.Append("</p><p>").Append(Text(child));
                    break;
                default:
                    text.Append(Text(child));
                    break;
            }
        }
        return text.ToString().Trim();
    }

    string PropertySignature(PropertyInfo property)
    {
        MethodInfo getter = property.GetGetMethod();
        MethodInfo setter = property.GetSetMethod();
        MethodInfo any = getter ?? setter;
        var indexes = property.GetIndexParameters();
        string name = indexes.Length == 0 ? Escape(property.Name) : "this[" + ParameterList(indexes).Trim('(', ')') + "]";
        return Static(any != null && any.IsStatic) + TypeReference(property.PropertyType) + " " + name + " { "
            + (getter != null ? "get; " : "") + (setter != null ? "set; " : "") + "}";
    }

    string MethodSignature(MethodInfo method)
    {
        string name = Escape(method.Name);
        if (method.IsGenericMethodDefinition)
            name += Escape("<" + string.Join(", ", method.GetGenericArguments().Select(a => a.Name)) + ">");
        return Static(method.IsStatic) + (method.IsAbstract ? "abstract " : method.IsVirtual && !method.IsFinal ? "virtual " : "")
            + TypeReference(method.ReturnType) + " " + name + ParameterList(method.GetParameters());
    }

    string ParameterList(ParameterInfo[] parameters)
    {
        return "(" + string.Join(", ", parameters.Select(p =>
        {
            Type type = p.ParameterType;
            string prefix = "";
            if (type.IsByRef)
            {
                prefix = p.IsOut ? "out " : "ref ";
                type = type.GetElementType();
            }
            else if (p.IsDefined(typeof(ParamArrayAttribute), false))
                prefix = "params ";
            return prefix + TypeReference(type) + " " + Escape(p.Name);
        })) + ")";
    }

    string TypeReference(Type type)
    {
        string keyword;
        if (Keywords.TryGetValue(type, out keyword))
            return keyword;
        if (type.IsArray)
            return TypeReference(type.GetElementType()) + "[" + new string(',', type.GetArrayRank() - 1) + "]";
        if (type.IsPointer)
            return TypeReference(type.GetElementType()) + "*";
        if (type.IsGenericParameter)
            return Escape(type.Name);
        if (type.IsGenericType && !type.IsGenericTypeDefinition)
        {
            Type definition = type.GetGenericTypeDefinition();
            string name = definition.Name.Substring(0, definition.Name.IndexOf('`'));
            string head = known.Contains(definition) ? TypeLink(definition, name) : Escape(name);
            return head + "&lt;" + string.Join(", ", type.GetGenericArguments().Select(TypeReference)) + "&gt;";
        }
        return known.Contains(type) ? TypeLink(type, ScriptReference.TypeName(type)) : Escape(ScriptReference.TypeName(type));
    }

    static string TypeLink(Type type, string text)
    {
        return "<a href=\"" + Escape(ScriptReference.PageName(type)) + "\">" + Escape(text) + "</a>";
    }

    static string Kind(Type type)
    {
        if (type.IsEnum) return "enum";
        if (type.IsInterface) return "interface";
        if (type.IsValueType) return "struct";
        if (typeof(Delegate).IsAssignableFrom(type.BaseType)) return "delegate";
        if (type.IsAbstract && type.IsSealed) return "static class";
        return "class";
    }

    static string Static(bool isStatic) { return isStatic ? "static " : ""; }

    static string Escape(string text)
    {
        return (text ?? "").Replace("&", "&amp;").Replace("<", "&lt;").Replace(">", "&gt;").Replace("\"", "&quot;");
    }

    static string Page(string title, string body)
    {
        return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escape(title) + "</title>\n"
            + "<style>body{font-family:sans-serif;max-width:60em;margin:2em auto;padding:0 1em;line-height:1.4}"
            + "code,pre{font-family:monospace;background:#f4f4f4}dt{margin-top:.8em}dd p{margin:.2em 0}"
            + "td{padding:.2em .8em .2em 0;vertical-align:top}.where,.param{color:#555}</style></head>\n<body>\n"
            + body + "</body></html>\n";
    }
}
