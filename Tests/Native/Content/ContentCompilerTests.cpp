/*
 * Compiles small content sources held as text, writes the data files in memory and compares either
 * the dumps of their objects or the first error message. Everything goes through CompileAndWrite:
 * it parses each source, compiles them together, builds one file per output and normalizes the
 * dumps as a set. TestClasses answers script lookups from a fixed table, and ContentLink,
 * registered beside the engine's classes by the global test environment, gives references of any
 * type a place to land. Dumps show raw values as hex bytes, low byte first, so 05000000 is 5.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tools/Content/ContentCompiler.h"
#include "Tools/Content/EngineContentClasses.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"
#include "Tools/DataWriter/ObjectDump.h"

namespace
{
// A component that refers to anything: the references of a source land here.
class ContentLink : public Tarnu::Component
{
public:
    static constexpr int kClassID = 200;
    ContentLink(MemoryLabel label, ObjectCreationMode mode) : Tarnu::Component(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    // This and the next three overrides all end in the one Transfer template, so writing, reading,
    // remapping and the type tree agree on the fields and their order.
    void WriteSerialized(WriteStreamTransfer& transfer) override { transfer.TransferRoot(*this, "ContentLink"); }
    void ReadSerialized(ReadStreamTransfer& transfer) override { transfer.TransferRoot(*this, "ContentLink"); }
    void RemapReferences(ReferenceRemapTransfer& transfer) override { transfer.TransferRoot(*this, "ContentLink"); }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, "ContentLink"); }

    // The base part goes first, which is why the dumps show m_GameObject ahead of m_Count.
    // Changing the order here changes the expected dump texts below.
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        Tarnu::Component::Transfer(transfer);
        transfer.Transfer(m_Count, "m_Count");
        transfer.Transfer(m_Target, "m_Target");
        transfer.Transfer(m_Targets, "m_Targets");
    }

    // The default shows up in dumps: a source that leaves the field out gives m_Count = 00000000.
    int32_t m_Count = 0;
    // Typed to the base Object, so the slot itself does not narrow a reference. Where a name is
    // shared, the source has to add the class, as in ref "Box" Mesh.
    PPtr<Object> m_Target;
    std::vector<PPtr<Object>> m_Targets;
};

// Handed to the environment below, which must run it before a source names ContentLink. Component
// is given as the base class, so that the type can sit on a game object.
void RegisterContentLink()
{
    RegisterClassCallbacks(ContentLink::kClassID, [] {
        ClassRegistry::Add(ContentLink::kClassID, ClassID_Component, "ContentLink", sizeof(ContentLink), &ProduceObjectHelper<ContentLink>, false);
    }, nullptr, nullptr, nullptr);
}

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment(nullptr, &RegisterContentLink));

// The engine's classes, and the scripts of a small assembly: Kit.Button, Kit.Label, and a Slot in
// two namespaces (the managed runtime does not run here).
class TestClasses : public EngineContentClasses
{
public:
    // On failure it leaves script untouched and returns a bare message; the compiler puts the
    // file, line, column and object in front, as in "s.content:1:14: A: the script name 'Slot' is
    // ambiguous".
    bool FindScriptClass(const std::string& name, ScriptClassName& script, std::string& error) const override
    {
        // Keys are the spellings a source may use, so Button is listed both short and with its
        // namespace. Label is known by its short name only and Rows.Slot by its full name only.
        static const std::map<std::string, ScriptClassName> kScripts = {
            { "Button", { "Kit", "Button", "Kit.dll" } }, { "Kit.Button", { "Kit", "Button", "Kit.dll" } },
            { "Label", { "Kit", "Label", "Kit.dll" } }, { "Rows.Slot", { "Rows", "Slot", "Kit.dll" } },
        };
        // Must come before the lookup: the table has no plain "Slot", so the lookup would report
        // an unknown script instead of an ambiguous one.
        if (name == "Slot")
        {
            error = "the script name 'Slot' is ambiguous";
            return false;
        }
        auto found = kScripts.find(name);
        if (found == kScripts.end())
        {
            error = "no script of Kit.dll is named '" + name + "'";
            return false;
        }
        script = found->second;
        return true;
    }
    // Only OnClick of a class called Button exists, whatever the namespace. The misspelt OnClik
    // and the absent OnTap in the error cases rely on this.
    bool ScriptHasMethod(const ScriptClassName& script, const std::string& method) const override
    {
        return script.className == "Button" && method == "OnClick";
    }
};

struct Build
{
    // Collects messages from parsing, compiling and writing in that order. Empty means the whole
    // build succeeded.
    std::vector<std::string> errors;
    std::map<std::string, std::string> dumps; // by output name, normalized together
    std::map<std::string, std::vector<uint8_t>> files;
};

// Parses, compiles and writes the sources (path -> text), as tarnu-datawriter does.
Build CompileAndWrite(const std::vector<std::pair<std::string, std::string>>& sources, const ContentChecks& checks = ContentChecks())
{
    Build build;
    std::vector<ContentFile> files;
    // A source that fails to parse does not stop the loop, so the errors of several files are
    // gathered before giving up.
    for (const auto& source : sources)
    {
        files.emplace_back();
        std::string error;
        if (!ParseContent(source.second, source.first, files.back(), error))
            build.errors.push_back(error);
    }
    std::vector<CompiledContent> compiled;
    // Compiling starts only when every source has parsed. When either step fails, dumps and files
    // stay empty, so a test must check errors before it looks up an output.
    if (!build.errors.empty() || !CompileContent(files, TestClasses(), compiled, build.errors, checks))
        return build;
    std::map<std::string, std::string> dumps;
    for (const CompiledContent& file : compiled)
    {
        // A source that holds only templates has no output name and yields neither a file nor a
        // dump.
        if (file.outputName.empty())
            continue;
        std::string error;
        // The index expressions create the entries for this output before the call, so a file that
        // fails to build still has a key in both maps.
        if (!BuildDataFile(file.description, build.files[file.outputName], error, &dumps[file.outputName]))
            build.errors.push_back(LocateError(file, error));
    }
    // All dumps are passed at once because a reference into another file is shown by the name of
    // its target, as in @b.assets Mesh Shared, which has to be found in that file's dump.
    build.dumps = NormalizeObjectDumps(dumps);
    return build;
}

// Looks for part anywhere in text, so a fragment without its "object" line is not tied to a
// particular object. On failure both arguments are evaluated a second time for the message, so
// they should have no side effects.
#define EXPECT_HAS(text, part) EXPECT_NE(std::string::npos, (text).find(part)) << "no\n" << (part) << "\nin\n" << (text)
}

TEST(ContentCompiler, NestingImpliesTheTransformsTheComponentListsAndTheBackReferences)
{
    // The output drops the folder and the .content ending: ui/panel.assets.content becomes
    // panel.assets. Two siblings share a name on purpose, and the dump tells the second apart as
    // Close Button[1].
    const Build build = CompileAndWrite({ { "ui/panel.assets.content", R"(
# Two buttons of one name and a script by its class name.
object "Panel" {
  m_Layer = 5
  object "Close Button" {
    at 10 20
    MeshFilter
    Button { caption = "Close" }
  }
  object "Close Button" { m_IsActive = false }
}
)" } });
    // The message part is evaluated only when the assertion fails, so front() is never called on
    // an empty list here.
    ASSERT_TRUE(build.errors.empty()) << build.errors.front();
    const std::string& dump = build.dumps.at("panel.assets");
    // The source gives Panel no component, yet a Transform is there: each object gets one, listed
    // first, and the nesting fills in its children and father.
    EXPECT_HAS(dump, "object GameObject Panel\n  class GameObject\n  m_Component = [1]\n  m_Component[0].first = 04000000\n"
                     "  m_Component[0].second -> GameObject Panel|Transform\n  m_Layer = 05000000\n");
    EXPECT_HAS(dump, "  m_Children = [2]\n  m_Children[0] -> GameObject Panel/Close Button|Transform\n"
                     "  m_Children[1] -> GameObject Panel/Close Button[1]|Transform\n  m_Father -> null\n");
    // The Transform again precedes the two components that were written out. The first values are
    // 4, 33 and 114, stored as 04, 21 and 72 in hex.
    EXPECT_HAS(dump, "  m_Component = [3]\n  m_Component[0].first = 04000000\n  m_Component[0].second -> GameObject Panel/Close Button|Transform\n"
                     "  m_Component[1].first = 21000000\n  m_Component[1].second -> GameObject Panel/Close Button|MeshFilter\n"
                     "  m_Component[2].first = 72000000\n  m_Component[2].second -> GameObject Panel/Close Button|Kit.Button\n");
    EXPECT_HAS(dump, "object GameObject Panel/Close Button|Transform\n  class Transform\n  m_GameObject -> GameObject Panel/Close Button\n");
    // The two numbers after "at" become x and y as 32-bit floats: 10 is 0x41200000, stored as
    // 00002041, and 20 is 0x41a00000. z was not given and stays 0.
    EXPECT_HAS(dump, "  m_LocalPosition.x = 00002041\n  m_LocalPosition.y = 0000a041\n  m_LocalPosition.z = 00000000\n");
    EXPECT_HAS(dump, "  m_Father -> GameObject Panel|Transform\n");
    EXPECT_HAS(dump, "object GameObject Panel/Close Button|Kit.Button\n  class MonoBehaviour\n  m_GameObject -> GameObject Panel/Close Button\n"
                     "  m_Enabled = 01\n  m_Script -> MonoScript Kit.Button\n");
    // The script's own fields follow as one run of bytes: the length 5, the five letters of Close,
    // then three zero bytes to reach a multiple of four.
    EXPECT_HAS(dump, "  script data = 05000000436c6f7365000000\n");
    // No source declares this object. Using Button as a component brings it in, with name,
    // namespace and assembly taken from TestClasses.
    EXPECT_HAS(dump, "object MonoScript Kit.Button\n  class MonoScript\n  m_Name = [6] 427574746f6e\n");
    EXPECT_HAS(dump, "  m_Namespace = [3] 4b6974\n  m_AssemblyName = [7] 4b69742e646c6c\n");
    EXPECT_HAS(dump, "object GameObject Panel/Close Button[1]\n");
    EXPECT_HAS(dump, "  m_IsActive = 00\n");
}

TEST(ContentCompiler, TemplatesTakeParametersAndTheirUsesOverrideAndAdd)
{
    // The templates stand in one source and are used from another, so they must be visible across
    // the whole build.
    const Build build = CompileAndWrite({ { "rows.templates", R"(
template row(label = "?", x = 0) {
  at $x 0
  ContentLink { m_Count = 1 }
  object "label" { Label { text = $label } }
}
template slot { use row "inner" (label = "in a slot") }
)" }, { "list.assets.content", R"(
object "List" {
  use row "first" (label = "One", x = 4)
  use row "second" {
    ContentLink { m_Count = 2 }
    object "label" { m_Layer = 3 }
    object "extra"
  }
  use slot
}
)" } });
    ASSERT_TRUE(build.errors.empty()) << build.errors.front();
    const std::string& dump = build.dumps.at("list.assets");
    // The argument "One" replaces the default "?": length 3, three letters and one zero byte of
    // padding.
    EXPECT_HAS(dump, "object GameObject List/first/label|Kit.Label\n  class MonoBehaviour\n  m_GameObject -> GameObject List/first/label\n"
                     "  m_Enabled = 01\n  m_Script -> MonoScript Kit.Label\n  m_Name = [0] \n  script data = 030000004f6e6500\n");
    EXPECT_HAS(dump, "object GameObject List/first|Transform\n");
    // x = 4 reaches the template's "at $x 0"; 4 as a float is 0x40800000.
    EXPECT_HAS(dump, "  m_LocalPosition.x = 00008040\n");
    // The block after a use is laid over the template's content. ContentLink is there already with
    // m_Count = 1, so the 2 replaces it; the name "extra" is new, so that object is added.
    EXPECT_HAS(dump, "object GameObject List/second|ContentLink\n  class ContentLink\n  m_GameObject -> GameObject List/second\n  m_Count = 02000000\n");
    EXPECT_EQ(std::string::npos, dump.find("List/second|ContentLink#1")) << "an override merges into the template's component";
    EXPECT_HAS(dump, "object GameObject List/second/extra\n");
    EXPECT_HAS(dump, "object GameObject List/second/label\n  class GameObject\n");
    EXPECT_HAS(dump, "  m_Layer = 03000000\n");
    // A use without a name of its own takes the template's name, hence "slot" in the path. Its
    // nested use of row passes a label through two levels.
    EXPECT_HAS(dump, "object GameObject List/slot/inner/label|Kit.Label\n");
    EXPECT_HAS(dump, "  script data = 09000000696e206120736c6f74000000\n");
    // The override in "second" must not reach back into the template: "first" still has the
    // template's 1.
    EXPECT_HAS(dump, "object GameObject List/first|ContentLink\n  class ContentLink\n  m_GameObject -> GameObject List/first\n  m_Count = 01000000\n");
    EXPECT_EQ(1u, build.files.size()) << "a templates file writes nothing";
}

TEST(ContentCompiler, ReferencesResolveByPathByNameAndAcrossFiles)
{
    // Box names both a mesh and a game object, and each file refers to the other, so neither can
    // be resolved alone. The name tables.assets belongs to no source here; with a plain number
    // behind it the reference is taken as given.
    const Build build = CompileAndWrite({ { "a.assets.content", R"(
cube "Box" 2
object "Root" {
  ContentLink {
    m_Target = ref "Panel/Button" MeshFilter
    m_Targets = [ ref ".", ref "Panel", ref "Box" Mesh, ref "Other", asset "Shared", ref "tables.assets" 7, script Button, null ]
  }
  object "Panel" {
    object "Button" {
      MeshFilter { m_Mesh = ref "Box" }
      ContentLink { m_Target = ref "Button" Transform }
    }
  }
}
object "Box"
object "Other"
)" }, { "b.assets.content", R"(
cube "Shared" 1
object "Far" { ContentLink { m_Target = ref "Root/Panel/Button" in "a.assets" ContentLink, m_Targets = [ asset "Box" Mesh, ref "Box[1]" in "a.assets" ] } }
)" } });
    ASSERT_TRUE(build.errors.empty()) << build.errors.front();
    const std::string& a = build.dumps.at("a.assets");
    // Paths start at the object that holds the component: "." is Root and "Panel" is its child.
    // "Other" is not below Root and is found at the top level. asset "Shared" searches the other
    // file without being told which one.
    EXPECT_HAS(a, "object GameObject Root|ContentLink\n  class ContentLink\n  m_GameObject -> GameObject Root\n  m_Count = 00000000\n"
                  "  m_Target -> GameObject Root/Panel/Button|MeshFilter\n  m_Targets = [8]\n  m_Targets[0] -> GameObject Root\n"
                  "  m_Targets[1] -> GameObject Root/Panel\n  m_Targets[2] -> Mesh Box\n  m_Targets[3] -> GameObject Other\n"
                  "  m_Targets[4] -> @b.assets Mesh Shared\n  m_Targets[5] -> @tables.assets:7\n  m_Targets[6] -> MonoScript Kit.Button\n"
                  "  m_Targets[7] -> null\n");
    // No class is written in this reference, yet it picks the mesh over the game object of the
    // same name, because the slot takes a Mesh.
    EXPECT_HAS(a, "  m_Mesh -> Mesh Box\n");
    // Button has no child called Button; the path still resolves, to the object itself.
    EXPECT_HAS(a, "object GameObject Root/Panel/Button|ContentLink\n  class ContentLink\n  m_GameObject -> GameObject Root/Panel/Button\n"
                  "  m_Count = 00000000\n  m_Target -> GameObject Root/Panel/Button|Transform\n");
    // Box[1] counts top-level objects of one name in source order, whatever their class: the cube
    // is the first Box, so the index 1 gives the game object.
    EXPECT_HAS(build.dumps.at("b.assets"), "  m_Target -> @a.assets GameObject Root/Panel/Button|ContentLink\n  m_Targets = [2]\n"
                                           "  m_Targets[0] -> @a.assets Mesh Box\n  m_Targets[1] -> @a.assets GameObject Box\n");
}

TEST(ContentCompiler, ErrorsNameTheFileLineColumnAndObject)
{
    // Sources that must fail, with the complete text of the first error. A change to the wording
    // or to a reported position in the compiler has to be repeated here.
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> sources;
        std::string error;
    };
    const std::vector<Case> cases = {
        { { { "s.content", "object \"A\" {\n  MeshFilter { m_Nope = 1 }\n}\n" } },
          "s.content:2:16: A (MeshFilter): the type 'MeshFilter' has no field 'm_Nope'" },
        { { { "s.content", "object \"A\" {\n  object \"B\" { ContentLink { m_Target = ref \"C\" } }\n}\n" } },
          "s.content:2:41: A/B (ContentLink): the path \"C\" names no object of this file" },
        { { { "s.content", "object \"A\" { ContentLink { m_Target = ref \"A\" Button } }\n" } },
          "s.content:1:39: A (ContentLink): the object 'A' has no component 'Button'" },
        { { { "s.content", "object \"A\" {\n  object \"B\" {\n    Nothing\n  }\n}\n" } }, "s.content:3:5: A/B: no script of Kit.dll is named 'Nothing'" },
        { { { "s.content", "object \"A\" { Slot }\n" } }, "s.content:1:14: A: the script name 'Slot' is ambiguous" },
        { { { "t.content", "template a { use b }\ntemplate b { object \"x\" { use a } }\n" }, { "s.content", "object \"A\" { use a }\n" } },
          "t.content:2:27: A/a/b/x/a: the templates form a cycle: a -> b -> a" },
        { { { "s.content", "template t(p) { m_Layer = $p }\nobject \"A\" { use t \"B\" }\n" } },
          "s.content:2:14: A/B: the template 't' needs the parameter 'p'" },
        { { { "s.content", "template t { m_Layer = $p }\nobject \"A\" { use t \"B\" (q = 1) }\n" } },
          "s.content:2:25: A/B: the template 't' has no parameter 'q'" },
        { { { "s.content", "template t { m_Layer = $p }\nobject \"A\" { use t \"B\" }\n" } }, "s.content:1:24: A/B: no parameter '$p' is given here" },
        { { { "s.content", "object \"A\" { use nothing }\n" } }, "s.content:1:14: A/nothing: no template is named 'nothing'" },
        { { { "s.content", "object \"A\" { Transform { m_Father = null } }\n" } },
          "s.content:1:26: A: 'm_Father' is implied by the nesting and cannot be given" },
        { { { "s.content", "object \"A\" { ContentLink { m_Target = ref \"B\" in \"other.assets\" } }\n" } },
          "s.content:1:39: A (ContentLink): no source of this build writes 'other.assets'" },
        { { { "s.content", "cube \"X\" 1\n" }, { "t.content", "cube \"X\" 2\nobject \"A\" { ContentLink { m_Target = asset \"X\" } }\n" } },
          "t.content:2:39: A (ContentLink): the name 'X' is given to top-level objects of s.content, t.content" },
        { { { "a/s.content", "cube \"M\" 1\n" }, { "b/s.content", "object \"A\"\n" } }, "b/s.content: 's' is written from a/s.content already" },
        { { { "t.templates", "template t\n{ }\ncube \"M\" 1\n" } }, "t.templates:3:1: a templates file holds only templates (objects go into a .content file)" },
        { { { "s.content", "object \"A\" {\n  m_Layer = 1 =\n}\n" } }, "s.content:2:15: expected a field, a component, 'at', 'object' or 'use', found '='" },
        { { { "s.content", "object \"A\" {\n  m_Name = \"open\n}\n" } }, "s.content:2:12: a text runs past the end of its line" },
        { { { "s.content", "object \"A\" {\n" } }, "s.content:1:12: this '{' is never closed" },
        { { { "s.content", "object \"A\" {\n  at 0 0\nobject \"B\" { Transform { m_LocalScale = { x = 1 } } }\nobject \"C\" { }\n" } },
          "s.content:1:12: this '{' is never closed" },
        { { { "s.content", "object \"A\" { m_Layer = [ 1, 2\n" } }, "s.content:1:24: this '[' is never closed" },
        { { { "s.content", "cube \"Cube\" 1\nobject \"A\" { ContentLink { m_Target = ref \"Cube\" Material } }\n" } },
          "s.content:2:39: A (ContentLink): 'Cube' is a Mesh, not a Material" },
        { { { "s.content", "cube \"M\" 1\nMaterial \"X\" { m_SavedProperties = { m_TexEnvs = [ { first = { name = \"_MainTex\" }, second = { m_Texture = ref \"M\" } } ] } }\n" } },
          "s.content:2:108: X: m_SavedProperties.m_TexEnvs.second.m_Texture: refers to a Mesh, but the slot takes a Texture" },
        { { { "s.content", "object \"A\" {\n  Label { functionName = \"OnClik\", target = ref \"B\" }\n  object \"B\" { Button }\n}\n" } },
          "s.content:2:26: A (Label): no script of 'A/B' has a method 'OnClik'" },
        { { { "s.content", "object \"A\" {\n  Label { methodName = \"OnTap\", targets = [ ref \".\" ], includeChildren = true }\n  object \"B\" { Button }\n}\n" } },
          "s.content:2:24: A (Label): no script of 'A' or its children has a method 'OnTap'" },
    };
    for (const Case& test : cases)
    {
        const Build build = CompileAndWrite(test.sources);
        // Has to be an ASSERT: front() on an empty vector is undefined, so the test must stop when
        // a source compiles without an error.
        ASSERT_FALSE(build.errors.empty()) << test.error;
        // Only the first error is compared; a case may produce more after it.
        EXPECT_EQ(test.error, build.errors.front());
    }
}

TEST(ContentCompiler, ResourcePathFieldsNameResourcesOfTheBuild)
{
    // The check spans files: the path stands in s.content, while the list of resources comes from
    // the ResourceManager in mainData.content.
    ContentChecks checks;
    checks.resourcePathFields = { "popupPath" };
    const std::string main = "ResourceManager { m_Container = [ { first = \"ui/window\", second = ref \"W\" in \"w.assets\" } ] }\n";
    const std::string window = "object \"W\"\n";
    const Build good = CompileAndWrite({ { "mainData.content", main }, { "w.assets.content", window },
                                         { "s.content", "object \"A\" { Label { popupPath = \"ui/window\" } }\n" } }, checks);
    // Other errors are tolerated here; the point is only that a listed path is not reported as
    // missing.
    for (const std::string& error : good.errors)
        EXPECT_EQ(std::string::npos, error.find("is no resource")) << error;

    const Build bad = CompileAndWrite({ { "mainData.content", main }, { "w.assets.content", window },
                                        { "s.content", "object \"A\" { Label { popupPath = \"ui/windw\" } }\n" } }, checks);
    ASSERT_FALSE(bad.errors.empty());
    // Column 34 is where the text value starts, not the field name, which is at column 22.
    EXPECT_EQ("s.content:1:34: A (Label): 'ui/windw' is no resource of the build (the ResourceManager's m_Container)", bad.errors.front());
}

TEST(ContentCompiler, TextIdFieldsNameRowsOfTheTextTable)
{
    // Both the ids and textTableRead are filled in by hand, so no table file is needed.
    ContentChecks checks;
    checks.textIdFields = { "textId" };
    checks.textIds = { -100008, 20101 };
    checks.textTableRead = true;
    struct Case
    {
        // Pasted into the source as it stands, so 2.5 reaches the compiler as a number and is
        // refused without being rounded to an id. 0 passes although it is not among the ids.
        const char* value;
        const char* error; // "" when the build takes it
    };
    const Case cases[] = {
        { "20101", "" },
        { "-100008", "" },
        { "0", "" },
        { "20102", "s.content:1:31: A (Label): text id 20102 is no row of the text table" },
        { "2.5", "s.content:1:31: A (Label): text id 2.5 is no row of the text table" },
    };
    for (const Case& test : cases)
    {
        const Build build = CompileAndWrite({ { "s.content", std::string("object \"A\" { Label { textId = ") + test.value + " } }\n" } }, checks);
        std::string found;
        // Errors on other matters are skipped, so an accepted id leaves found empty and equal to
        // "".
        for (const std::string& error : build.errors)
            if (error.find("text id") != std::string::npos)
                found = error;
        EXPECT_EQ(test.error, found) << test.value;
    }
}

TEST(ContentCompiler, GlobalManagersTakeTheLocalIDsOfTheirSlots)
{
    // PlayerSettings is written last but must receive local id 1: the id follows from the
    // manager's slot, not from the order in the source.
    const Build build = CompileAndWrite({ { "mainData.content", R"(
object "Global"
TimeManager { m_TimeScale = 2 }
PlayerSettings
)" } });
    ASSERT_TRUE(build.errors.empty()) << build.errors.front();
    const std::string& dump = build.dumps.at("mainData");
    EXPECT_HAS(dump, "object PlayerSettings PlayerSettings\n  class PlayerSettings\n  local id 1\n");
    // The local id is the slot index plus one. Written without a name, a manager appears in the
    // dump under its class name.
    EXPECT_HAS(dump, "object TimeManager TimeManager\n  class TimeManager\n  local id " + std::to_string(ManagerContext_TimeManager + 1) + "\n");

    const Build twice = CompileAndWrite({ { "mainData.content", "PlayerSettings\nPlayerSettings\n" } });
    ASSERT_FALSE(twice.errors.empty());
    // The error stands at the second declaration and also gives the position of the first.
    EXPECT_EQ("mainData.content:2:1: a second PlayerSettings (the first is at mainData.content:1:1)", twice.errors.front());
}

TEST(ContentCompiler, TheOutputIsTheSameForTheSameSource)
{
    // Mixes a template with a parameter, nested objects, scripts and a mesh, so that an order or
    // id that varies between runs has several places to show.
    const std::vector<std::pair<std::string, std::string>> sources = { { "s.assets.content", R"(
template t(n = 1) { ContentLink { m_Count = $n, m_Target = ref "." } }
object "A" { use t "B" (n = 2)  object "C" { Label { text = "c" } Button } }
cube "M" 1.5
)" } };
    const Build first = CompileAndWrite(sources);
    const Build second = CompileAndWrite(sources);
    ASSERT_TRUE(first.errors.empty()) << first.errors.front();
    // Guards the comparison below, which two empty files would pass as well.
    EXPECT_FALSE(first.files.at("s.assets").empty());
    EXPECT_EQ(first.files.at("s.assets"), second.files.at("s.assets"));
}
