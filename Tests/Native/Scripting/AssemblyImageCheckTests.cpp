/*
 * Checks that well-formed assemblies and signatures are accepted and that broken ones are refused,
 * for images with a text naming the damage. The image tests read whole assemblies into memory,
 * damage a fresh copy for each case and compare what FindAssemblyImageDamage returns; the places
 * to damage are found by searching for byte patterns and by walking the metadata tables. The
 * signature test feeds short hand-written blobs to IsWellFormedSignature and needs no files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "Runtime/Mono/AssemblyImageCheck.h"
#include "Runtime/Mono/AssemblySignatureCheck.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector and no error, which is why the callers assert
// on emptiness or size first.
Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Check(const Bytes& bytes) { return FindAssemblyImageDamage(bytes.data(), bytes.size()); }

// Little-endian. The top byte is widened to unsigned before the shift, since as an int a value of
// 0x80 or more would be shifted into the sign bit.
uint32_t Read32(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24); }

size_t Find(const Bytes& bytes, const Bytes& pattern)
{
    auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    return at == bytes.end() ? std::string::npos : size_t(at - bytes.begin());
}

// The file offset of the first TypeRef row's name index: the metadata root ("BSJB"), its "#~"
// stream, the row counts, then past the single Module row (2-byte heap indexes, as in the fixture).
size_t FirstTypeRefNameOffset(const Bytes& bytes)
{
    const size_t root = Find(bytes, { 'B', 'S', 'J', 'B' });
    // The version string starts 16 bytes after the root and its padded length stands at root + 12;
    // the last 2 skip the flags. With a length of 12 the stream count is read at root + 30.
    size_t at = root + 16 + Read32(bytes, root + 12) + 2;
    const size_t streams = bytes[at] | (bytes[at + 1] << 8);
    at += 2;
    for (size_t i = 0; i < streams; ++i)
    {
        const uint32_t offset = Read32(bytes, at);
        const std::string name(reinterpret_cast<const char*>(&bytes[at + 8]));
        if (name == "#~")
        {
            const size_t tables = root + offset;
            EXPECT_EQ(bytes[tables + 6], 0) << "the fixture uses 2-byte heap indexes";
            // One bit is set for each table present, and each of those has a 4-byte row count
            // after the 24-byte header. With ten tables the rows start at tables + 24 + 40.
            const uint64_t valid = Read32(bytes, tables + 8) | (uint64_t(Read32(bytes, tables + 12)) << 32);
            const size_t rows = tables + 24 + 4 * size_t(__builtin_popcountll(valid));
            // TypeRef is the table right after Module, so its first row starts once the Module row
            // is passed: a 2-byte generation, a 2-byte name index and three 2-byte GUID indexes,
            // 10 bytes in all.
            const size_t moduleRow = 2 + 2 + 3 * 2;
            return rows + moduleRow + 2; // past the row's resolution scope
        }
        // The name is stored with its terminator and padded to four bytes. From an aligned header,
        // "#~" moves on by 12 (14 rounded down) and "#Strings" by 20.
        at = (at + 8 + name.size() + 4) & ~size_t(3);
    }
    return std::string::npos;
}
}

// The runtime's own assemblies (another compiler's output) and the fixtures pass unchanged.
TEST(AssemblyImageCheck, WellFormedAssembliesPass)
{
    for (const std::string& path : { JoinPath(TARNU_FIXTURE_DIR, "ScriptingFixtureScripts.dll"), JoinPath(TARNU_FIXTURE_DIR, "ScriptingFixtureEngine.dll"),
                                     std::string("/usr/lib/mono/4.5/mscorlib.dll"), std::string("/usr/lib/mono/4.5/System.Core.dll") })
    {
        const Bytes bytes = ReadBytes(path);
        ASSERT_FALSE(bytes.empty()) << path;
        EXPECT_EQ(Check(bytes), "") << path;
    }
}

TEST(AssemblyImageCheck, DamageIsFoundWhereTheRuntimeWouldTrustIt)
{
    const Bytes good = ReadBytes(JoinPath(TARNU_FIXTURE_DIR, "ScriptingFixtureScripts.dll"));
    // The size makes sure that the cut to 100 bytes below really shortens the file.
    ASSERT_GT(good.size(), 4096u);
    // The first byte of the pattern is an opcode and the next four are its operand. The last three
    // cases replace only the opcode, so the same four bytes are then read as a call token or a
    // branch distance.
    const size_t marker = Find(good, { 0x20, 0xDE, 0xC0, 0xED, 0x5E });
    const size_t typeRefName = FirstTypeRefNameOffset(good);
    ASSERT_NE(marker, std::string::npos);
    ASSERT_NE(typeRefName, std::string::npos);

    struct Case
    {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* expected;
    };
    const Case cases[] = {
        { "empty", [](Bytes& b) { b.clear(); }, "it is empty" },
        { "cut in the headers", [](Bytes& b) { b.resize(100); }, "it has no PE header" },
        { "cut in half", [](Bytes& b) { b.resize(b.size() / 2); }, "a section lies beyond the end of the file" },
        { "one byte short", [](Bytes& b) { b.pop_back(); }, "a section lies beyond the end of the file" },
        { "metadata signature", [](Bytes& b) { b[Find(b, { 'B', 'S', 'J', 'B' })] = 'X'; }, "its metadata has no signature" },
        // The runtime asserts on this one (a name beyond the string heap) when it resolves the type.
        { "type name beyond the string heap", [&](Bytes& b) { b[typeRefName] = b[typeRefName + 1] = 0xFF; },
          "a string index of the TypeRef table lies outside its range" },
        { "invalid opcode", [&](Bytes& b) { b[marker] = 0xA6; }, "an invalid opcode" },
        { "call of a token of no table", [&](Bytes& b) { b[marker] = 0x28; }, "a method token is out of range" },
        { "branch out of the method", [&](Bytes& b) { b[marker] = 0x38; }, "a branch leads outside the code" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from the undamaged bytes, so offsets found in good stay valid and no
        // damage carries over.
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_NE(Check(bytes).find(c.expected), std::string::npos) << Check(bytes);
    }
}

TEST(AssemblyImageCheck, SignaturesAreReadToTheirEnd)
{
    const SignatureTypeRows rows = { 3, 2, 1 }; // the type definition, reference and instantiated-type rows
    struct Case
    {
        const char* name;
        SignatureKind kind;
        Bytes blob;
        bool wellFormed;
    };
    const Bytes deep(70, 0x1D); // vectors of vectors of ...
    // A class is coded with its table in the low two bits and its row above them. 0x09 is table 1,
    // row 2, the last type reference that rows allows; 0x0D is row 3 of the same table and is
    // refused; 0x07 has table bits 3, which name no table.
    const Case cases[] = {
        { "field of int", SignatureKind::Field, { 0x06, 0x08 }, true },
        { "method void(string, class TypeRef 2)", SignatureKind::Method, { 0x20, 0x02, 0x01, 0x0E, 0x12, 0x09 }, true },
        { "generic instance of a definition", SignatureKind::TypeSpec, { 0x15, 0x12, 0x04, 0x01, 0x08 }, true },
        { "locals with a pinned by-reference", SignatureKind::StandAlone, { 0x07, 0x01, 0x45, 0x10, 0x08 }, true },
        { "property", SignatureKind::Property, { 0x28, 0x00, 0x1C }, true },
        { "instantiation", SignatureKind::MethodSpec, { 0x0A, 0x01, 0x13, 0x00 }, true },
        { "unknown element type", SignatureKind::Field, { 0x06, 0x50 }, false },
        { "class beyond the type references", SignatureKind::Field, { 0x06, 0x12, 0x0D }, false },
        { "class of a fourth table", SignatureKind::Field, { 0x06, 0x12, 0x07 }, false },
        { "more parameters than bytes", SignatureKind::Method, { 0x00, 0x7F, 0x01 }, false },
        { "bytes left over", SignatureKind::Field, { 0x06, 0x08, 0x08 }, false },
        { "cut short", SignatureKind::TypeSpec, { 0x15, 0x12, 0x04, 0x02, 0x08 }, false },
        { "a field where a method is", SignatureKind::Method, { 0x06, 0x08 }, false },
        { "nested beyond reason", SignatureKind::TypeSpec, deep, false },
    };
    // The length is passed along, so the check can tell { 0x06, 0x08 }, a complete field, from the
    // same bytes with one more behind them.
    for (const Case& c : cases)
        EXPECT_EQ(IsWellFormedSignature(c.kind, c.blob.data(), c.blob.size(), rows), c.wellFormed) << c.name;
}
