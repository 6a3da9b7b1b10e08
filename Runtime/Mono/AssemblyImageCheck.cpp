/*
 * Walks a managed assembly's bytes from the outside in and returns a phrase describing the first
 * damage it finds, or an empty string. The PE headers give the sections, the CLI header leads to
 * the metadata, its streams give the heaps and tables, and the table rows lead to the method
 * bodies. Each stage relies on bounds the stage before has proved, so their order is fixed. Static
 * tables describe the column layouts and the instruction operands, and signature blobs are handed
 * to the separate signature check.
 */
#include "Runtime/Mono/AssemblyImageCheck.h"

#include <array>
#include <vector>

#include "Runtime/Mono/AssemblySignatureCheck.h"

// Inside a namespace of their own: the batch build compiles several sources as one.
namespace AssemblyImageParts
{
namespace
{
// Table ids run from 0 to 0x2C. The count must stay at or below 0x40, or a kTable column code
// would run into the kCoded bit.
constexpr int kTableCount = 0x2D;

// Column kinds of the metadata tables: fixed widths, heap indexes, a simple index into a table
// (kTable + table id), or a coded index (kCoded + coded kind).
enum : uint8_t
{
    kFixed2 = 1,
    kFixed4,
    kString,
    kGuid,
    kBlob,
    kTable = 0x40,
    kCoded = 0x80,
};

// The order must match the rows of CodedIndexes, which is indexed by these values; the last
// enumerator only gives the count.
enum CodedKind : uint8_t
{
    TypeDefOrRef,
    HasConstant,
    HasCustomAttribute,
    HasFieldMarshal,
    HasDeclSecurity,
    MemberRefParent,
    HasSemantics,
    MethodDefOrRef,
    MemberForwarded,
    Implementation,
    CustomAttributeType,
    ResolutionScope,
    TypeOrMethodDef,
    kCodedKindCount
};

// Packs a table id into a column code: T(0x04) is 0x44, and ColumnSize and CheckColumn subtract
// kTable to get 4 back.
constexpr uint8_t T(int table) { return uint8_t(kTable + table); }
// Sets the high bit, which is tested before the plain table case: C(HasConstant) is 0x81.
constexpr uint8_t C(CodedKind kind) { return uint8_t(kCoded + kind); }

// -1 marks a tag that names no table.
struct CodedIndex
{
    int tagBits;
    std::vector<int> tables;
};

const std::array<CodedIndex, kCodedKindCount>& CodedIndexes()
{
    static const std::array<CodedIndex, kCodedKindCount> kIndexes = { {
        { 2, { 0x02, 0x01, 0x1B } },
        { 2, { 0x04, 0x08, 0x17 } },
        { 5, { 0x06, 0x04, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x00, 0x0E, 0x17, 0x14, 0x11, 0x1A, 0x1B, 0x20, 0x23, 0x26, 0x27, 0x28, 0x2A, 0x2C,
               0x2B } },
        { 1, { 0x04, 0x08 } },
        { 2, { 0x02, 0x06, 0x20 } },
        { 3, { 0x02, 0x01, 0x1A, 0x06, 0x1B } },
        { 1, { 0x14, 0x17 } },
        { 1, { 0x06, 0x0A } },
        { 1, { 0x04, 0x06 } },
        { 2, { 0x26, 0x23, 0x27 } },
        { 3, { -1, -1, 0x06, 0x0A, -1 } },
        { 2, { 0x00, 0x1A, 0x23, 0x01 } },
        { 1, { 0x02, 0x06 } },
    } };
    return kIndexes;
}

// One metadata table's row layout, with columns in file order. The name is used only in error
// messages.
struct TableSchema
{
    // Column positions count from zero here, in listColumns and in SignatureColumn, so inserting a
    // column means changing all three.
    const char* name;
    std::vector<uint8_t> columns;
    // The columns (bits) that start a run of rows of another table (FieldList, MethodList, ...):
    // they may name the row after that table's last.
    unsigned listColumns;
};

// The position in this array is the table id, so rows may not be reordered. TypeDef's 0x30 sets
// bits 4 and 5, marking its last two columns, which start runs in Field and MethodDef.
const std::array<TableSchema, kTableCount>& Schemas()
{
    static const std::array<TableSchema, kTableCount> kSchemas = { {
        { "Module", { kFixed2, kString, kGuid, kGuid, kGuid }, 0 },
        { "TypeRef", { C(ResolutionScope), kString, kString }, 0 },
        { "TypeDef", { kFixed4, kString, kString, C(TypeDefOrRef), T(0x04), T(0x06) }, 0x30 },
        { "FieldPtr", { T(0x04) }, 0 },
        { "Field", { kFixed2, kString, kBlob }, 0 },
        { "MethodPtr", { T(0x06) }, 0 },
        { "MethodDef", { kFixed4, kFixed2, kFixed2, kString, kBlob, T(0x08) }, 0x20 },
        { "ParamPtr", { T(0x08) }, 0 },
        { "Param", { kFixed2, kFixed2, kString }, 0 },
        { "InterfaceImpl", { T(0x02), C(TypeDefOrRef) }, 0 },
        { "MemberRef", { C(MemberRefParent), kString, kBlob }, 0 },
        { "Constant", { kFixed2, C(HasConstant), kBlob }, 0 },
        { "CustomAttribute", { C(HasCustomAttribute), C(CustomAttributeType), kBlob }, 0 },
        { "FieldMarshal", { C(HasFieldMarshal), kBlob }, 0 },
        { "DeclSecurity", { kFixed2, C(HasDeclSecurity), kBlob }, 0 },
        { "ClassLayout", { kFixed2, kFixed4, T(0x02) }, 0 },
        { "FieldLayout", { kFixed4, T(0x04) }, 0 },
        { "StandAloneSig", { kBlob }, 0 },
        { "EventMap", { T(0x02), T(0x14) }, 0x2 },
        { "EventPtr", { T(0x14) }, 0 },
        { "Event", { kFixed2, kString, C(TypeDefOrRef) }, 0 },
        { "PropertyMap", { T(0x02), T(0x17) }, 0x2 },
        { "PropertyPtr", { T(0x17) }, 0 },
        { "Property", { kFixed2, kString, kBlob }, 0 },
        { "MethodSemantics", { kFixed2, T(0x06), C(HasSemantics) }, 0 },
        { "MethodImpl", { T(0x02), C(MethodDefOrRef), C(MethodDefOrRef) }, 0 },
        { "ModuleRef", { kString }, 0 },
        { "TypeSpec", { kBlob }, 0 },
        { "ImplMap", { kFixed2, C(MemberForwarded), kString, T(0x1A) }, 0 },
        { "FieldRVA", { kFixed4, T(0x04) }, 0 },
        { "EncLog", { kFixed4, kFixed4 }, 0 },
        { "EncMap", { kFixed4 }, 0 },
        { "Assembly", { kFixed4, kFixed2, kFixed2, kFixed2, kFixed2, kFixed4, kBlob, kString, kString }, 0 },
        { "AssemblyProcessor", { kFixed4 }, 0 },
        { "AssemblyOS", { kFixed4, kFixed4, kFixed4 }, 0 },
        { "AssemblyRef", { kFixed2, kFixed2, kFixed2, kFixed2, kFixed4, kBlob, kString, kString, kBlob }, 0 },
        { "AssemblyRefProcessor", { kFixed4, T(0x23) }, 0 },
        { "AssemblyRefOS", { kFixed4, kFixed4, kFixed4, T(0x23) }, 0 },
        { "File", { kFixed4, kString, kBlob }, 0 },
        { "ExportedType", { kFixed4, kFixed4, kString, kString, C(Implementation) }, 0 },
        { "ManifestResource", { kFixed4, kFixed4, kString, C(Implementation) }, 0 },
        { "NestedClass", { T(0x02), T(0x02) }, 0 },
        { "GenericParam", { kFixed2, kFixed2, C(TypeOrMethodDef), kString }, 0 },
        { "MethodSpec", { C(MethodDefOrRef), kBlob }, 0 },
        { "GenericParamConstraint", { T(0x2A), C(TypeDefOrRef) }, 0 },
    } };
    return kSchemas;
}

// The operand of an instruction.
enum Operand : uint8_t
{
    kNone,
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kBranch8,
    kBranch32,
    kSwitch,
    kTokenMethod,
    kTokenField,
    kTokenType,
    kTokenAny,
    kTokenSignature,
    kTokenString,
    kInvalid,
};

// The operand kind for each opcode byte: single for one-byte opcodes, prefixed for the byte that
// follows 0xFE.
struct OpcodeTables
{
    std::array<Operand, 256> single;
    std::array<Operand, 256> prefixed;
};

// Both ends are included. The counter is an int, so a range ending at 255 would still terminate.
void SetRange(std::array<Operand, 256>& table, int first, int last, Operand operand)
{
    for (int code = first; code <= last; ++code)
        table[code] = operand;
}

// Built once, on first use. The arrays start out unset, so both are filled with kInvalid first and
// any opcode not listed afterwards is rejected. 0xFE itself stays invalid in single, because
// CheckCode looks up the second byte instead.
const OpcodeTables& Opcodes()
{
    static const OpcodeTables kTables = [] {
        OpcodeTables t;
        t.single.fill(kInvalid);
        t.prefixed.fill(kInvalid);
        std::array<Operand, 256>& s = t.single;
        SetRange(s, 0x00, 0x0D, kNone);
        SetRange(s, 0x0E, 0x13, kInt8);
        SetRange(s, 0x14, 0x1E, kNone);
        s[0x1F] = kInt8;
        s[0x20] = kInt32;
        s[0x21] = kInt64;
        // Floating-point constants share the integer kinds, since only the operand's width matters
        // to the walk: four bytes here, eight for 0x23.
        s[0x22] = kInt32;
        s[0x23] = kInt64;
        s[0x25] = s[0x26] = kNone;
        s[0x27] = s[0x28] = kTokenMethod;
        s[0x29] = kTokenSignature;
        s[0x2A] = kNone;
        // The short branches and the long ones below are the same 13 instructions in the same
        // order, 0x0D apart; only the width of the offset differs.
        SetRange(s, 0x2B, 0x37, kBranch8);
        SetRange(s, 0x38, 0x44, kBranch32);
        s[0x45] = kSwitch;
        SetRange(s, 0x46, 0x6E, kNone);
        s[0x6F] = kTokenMethod;
        s[0x70] = s[0x71] = kTokenType;
        s[0x72] = kTokenString;
        s[0x73] = kTokenMethod;
        s[0x74] = s[0x75] = kTokenType;
        s[0x76] = kNone;
        s[0x79] = kTokenType;
        s[0x7A] = kNone;
        SetRange(s, 0x7B, 0x80, kTokenField);
        s[0x81] = kTokenType;
        SetRange(s, 0x82, 0x8B, kNone);
        s[0x8C] = s[0x8D] = kTokenType;
        s[0x8E] = kNone;
        s[0x8F] = kTokenType;
        SetRange(s, 0x90, 0xA2, kNone);
        SetRange(s, 0xA3, 0xA5, kTokenType);
        SetRange(s, 0xB3, 0xBA, kNone);
        s[0xC2] = kTokenType;
        s[0xC3] = kNone;
        s[0xC6] = kTokenType;
        // This instruction loads a handle for a type, field or method, so its token may name any
        // of those tables.
        s[0xD0] = kTokenAny;
        SetRange(s, 0xD1, 0xDC, kNone);
        s[0xDD] = kBranch32;
        s[0xDE] = kBranch8;
        s[0xDF] = s[0xE0] = kNone;
        std::array<Operand, 256>& p = t.prefixed;
        SetRange(p, 0x00, 0x05, kNone);
        p[0x06] = p[0x07] = kTokenMethod;
        SetRange(p, 0x09, 0x0E, kInt16);
        p[0x0F] = p[0x11] = kNone;
        p[0x12] = kInt8;
        p[0x13] = p[0x14] = kNone;
        p[0x15] = p[0x16] = kTokenType;
        p[0x17] = p[0x18] = kNone;
        p[0x19] = kInt8;
        p[0x1A] = kNone;
        p[0x1C] = kTokenType;
        p[0x1D] = p[0x1E] = kNone;
        return t;
    }();
    return kTables;
}

// Assembled byte by byte, so the address need not be aligned and the host's byte order does not
// matter.
uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift; shifting a promoted int by 24 could reach the sign bit.
uint32_t Read32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

// A view into the caller's image, owning nothing. A stream that is absent keeps null data and size
// 0.
struct Range
{
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Does one check of one image. It borrows the bytes, which must outlive it, and fills its members
// stage by stage as Run proceeds.
class ImageChecker
{
public:
    ImageChecker(const uint8_t* bytes, size_t size) : m_Bytes(bytes), m_Size(size) {}

    std::string Run()
    {
        // The short circuit stops at the first failing stage, so later stages run only on data
        // already proved in bounds, and m_Error describes that failure.
        if (!ReadHeaders() || !ReadMetadataRoot() || !ReadTableHeader() || !CheckRows() || !CheckMethodBodies())
            return m_Error;
        return std::string();
    }

private:
    // Returns false so that a check can record its reason and leave in a single statement.
    bool Fail(const std::string& error)
    {
        m_Error = error;
        return false;
    }

    // The bytes at [rva, rva + size) inside one section's raw data.
    bool MapRVA(uint32_t rva, size_t size, Range& range) const
    {
        for (const Section& section : m_Sections)
        {
            // Comparing the difference rather than address + rawSize avoids 32-bit wraparound.
            // Addresses beyond the raw data have no bytes in the file and do not match.
            if (rva < section.address || rva - section.address >= section.rawSize)
                continue;
            const size_t offset = rva - section.address;
            if (size > section.rawSize - offset)
                return false;
            range.data = m_Bytes + section.rawOffset + offset;
            range.size = section.rawSize - offset;
            return true;
        }
        return false;
    }

    // Limits are tested by subtracting from the known size, after showing that the subtraction
    // cannot go below zero. Sums of values read from the image could wrap.
    bool ReadHeaders()
    {
        if (m_Size < 0x40 || m_Bytes[0] != 'M' || m_Bytes[1] != 'Z')
            return Fail("it has no DOS header");
        const size_t pe = Read32(m_Bytes + 0x3C);
        if (pe > m_Size || m_Size - pe < 24 || Read32(m_Bytes + pe) != 0x00004550)
            return Fail("it has no PE header");
        const size_t sectionCount = Read16(m_Bytes + pe + 6);
        const size_t optionalSize = Read16(m_Bytes + pe + 20);
        const size_t optional = pe + 24;
        // The two-byte minimum covers the magic read next, which decides where the data
        // directories start.
        if (m_Size - optional < optionalSize || optionalSize < 2)
            return Fail("its optional header is cut short");
        const uint16_t magic = Read16(m_Bytes + optional);
        const size_t directories = magic == 0x10B ? 96 : magic == 0x20B ? 112 : 0;
        // The count of directories is stored in the four bytes just before them. At least 15 are
        // needed, because the CLI header is entry 14, counted from zero; each entry takes 8 bytes.
        if (directories == 0 || optionalSize < directories + 15 * 8 || Read32(m_Bytes + optional + directories - 4) < 15)
            return Fail("its optional header names no CLI header");
        const uint32_t cliRVA = Read32(m_Bytes + optional + directories + 14 * 8);
        const size_t sections = optional + optionalSize;
        if ((m_Size - sections) / 40 < sectionCount)
            return Fail("its section table is cut short");
        for (size_t i = 0; i < sectionCount; ++i)
        {
            const uint8_t* entry = m_Bytes + sections + i * 40;
            Section section{ Read32(entry + 12), Read32(entry + 16), Read32(entry + 20) };
            // With every section held inside the file here, MapRVA can hand out pointers without
            // looking at the file size again.
            if (section.rawOffset > m_Size || m_Size - section.rawOffset < section.rawSize)
                return Fail("a section lies beyond the end of the file (it is cut short)");
            m_Sections.push_back(section);
        }
        Range cli;
        if (!MapRVA(cliRVA, 72, cli))
            return Fail("its CLI header lies outside its sections");
        // The 20-byte minimum covers the fixed part of the metadata root: 16 bytes before the
        // version text and 4 after it.
        if (!MapRVA(Read32(cli.data + 8), Read32(cli.data + 12), m_Metadata) || Read32(cli.data + 12) < 20)
            return Fail("its metadata lies outside its sections");
        // MapRVA set the size to the rest of the section; stream limits must be measured against
        // the declared metadata size.
        m_Metadata.size = Read32(cli.data + 12);
        return true;
    }

    // Finds the streams by walking their headers, whose names vary in length. If a name occurs
    // twice, the later stream replaces the earlier one.
    bool ReadMetadataRoot()
    {
        const uint8_t* root = m_Metadata.data;
        if (Read32(root) != 0x424A5342)
            return Fail("its metadata has no signature");
        const size_t versionLength = Read32(root + 12);
        // Because 20 bytes besides the text are certain to exist, the stream count read below also
        // lies inside the metadata.
        if (versionLength > m_Metadata.size - 20)
            return Fail("its metadata root is cut short");
        size_t at = 16 + versionLength + 2;
        const size_t streamCount = Read16(root + at);
        at += 2;
        for (size_t i = 0; i < streamCount; ++i)
        {
            // Eight bytes of offset and size, and at least one byte of name.
            if (m_Metadata.size - at < 9)
                return Fail("its stream headers are cut short");
            const uint32_t offset = Read32(root + at);
            const uint32_t size = Read32(root + at + 4);
            at += 8;
            std::string name;
            // A name that reaches 32 characters ends the loop early and then matches none of the
            // known streams.
            while (at < m_Metadata.size && root[at] != 0 && name.size() < 32)
                name += char(root[at++]);
            // Steps over the terminating zero and rounds up to a multiple of four: a zero at 34 or
            // 35 leads to 36, one at 36 leads to 40.
            at = (at + 4) & ~size_t(3);
            if (at > m_Metadata.size)
                return Fail("its stream headers are cut short");
            if (offset > m_Metadata.size || m_Metadata.size - offset < size)
                return Fail("its stream '" + name + "' lies outside the metadata");
            const Range stream{ root + offset, size };
            if (name == "#~" || name == "#-")
                m_Tables = stream;
            else if (name == "#Strings")
                m_Strings = stream;
            else if (name == "#US")
                m_UserStrings = stream;
            else if (name == "#Blob")
                m_Blobs = stream;
            else if (name == "#GUID")
                m_Guids = stream;
            else
                return Fail("its metadata has an unknown stream");
        }
        // Only the tables are required here. A missing heap stays empty, and then CheckColumn
        // accepts just index 0 into it.
        if (m_Tables.data == nullptr)
            return Fail("its metadata has no tables");
        // A final zero means that a string starting at any index inside the heap also ends inside
        // it, so CheckColumn need only compare the index with the size.
        if (m_Strings.size != 0 && m_Strings.data[m_Strings.size - 1] != 0)
            return Fail("its string heap does not end a string");
        return true;
    }

    // Sets the heap index widths, the row counts and the place of each table. ColumnSize depends
    // on the first two, so all row counts must be read before the first row size is computed.
    bool ReadTableHeader()
    {
        if (m_Tables.size < 24)
            return Fail("its metadata tables are cut short");
        const uint8_t heapSizes = m_Tables.data[6];
        m_StringIndexSize = (heapSizes & 1) ? 4 : 2;
        m_GuidIndexSize = (heapSizes & 2) ? 4 : 2;
        m_BlobIndexSize = (heapSizes & 4) ? 4 : 2;
        // Bit n says that table n is present. Row counts are stored only for those tables, and the
        // others keep their zero.
        const uint64_t valid = uint64_t(Read32(m_Tables.data + 8)) | (uint64_t(Read32(m_Tables.data + 12)) << 32);
        if (valid >> kTableCount)
            return Fail("its metadata names tables that do not exist");
        size_t at = 24;
        for (int table = 0; table < kTableCount; ++table)
        {
            if (!(valid >> table & 1))
                continue;
            if (m_Tables.size - at < 4)
                return Fail("its metadata tables are cut short");
            m_Rows[table] = Read32(m_Tables.data + at);
            at += 4;
        }
        // This flag announces four extra bytes between the row counts and the first row; missing
        // them would shift every table.
        if (heapSizes & 0x40)
            at += 4;
        for (int table = 0; table < kTableCount; ++table)
        {
            // With two-byte heap indexes a Module row takes 10 bytes: one fixed column and four
            // indexes of two bytes each.
            size_t rowSize = 0;
            for (uint8_t column : Schemas()[table].columns)
                rowSize += ColumnSize(column);
            m_RowSizes[table] = rowSize;
            m_TableData[table] = at;
            // The 64-bit product cannot overflow, as a row is a few dozen bytes at most and the
            // count has 32 bits.
            const uint64_t bytes = uint64_t(rowSize) * m_Rows[table];
            // The first test matters because the optional four bytes may have moved the position
            // past the end, and the subtraction would then wrap.
            if (at > m_Tables.size || m_Tables.size - at < bytes)
                return Fail(std::string("the ") + Schemas()[table].name + " table runs past the end of the metadata (it is cut short)");
            at += size_t(bytes);
        }
        return true;
    }

    // The width of a column in this image, either 2 or 4 bytes. It depends on the heap flags and
    // row counts, so it is meaningful only after ReadTableHeader has read them.
    size_t ColumnSize(uint8_t column) const
    {
        switch (column)
        {
        case kFixed2: return 2;
        case kFixed4: return 4;
        case kString: return m_StringIndexSize;
        case kGuid: return m_GuidIndexSize;
        case kBlob: return m_BlobIndexSize;
        default: break;
        }
        if (column & kCoded)
        {
            const CodedIndex& coded = CodedIndexes()[column - kCoded];
            uint32_t largest = 0;
            for (int table : coded.tables)
                if (table >= 0 && m_Rows[table] > largest)
                    largest = m_Rows[table];
            // The tag takes bits away from the row number. With 2 tag bits, 16383 rows still fit
            // in two bytes and 16384 need four; with 5 tag bits the limit is 2048.
            return largest < (1u << (16 - coded.tagBits)) ? 2 : 4;
        }
        return m_Rows[column - kTable] < 0x10000 ? 2 : 4;
    }

    // A blob or user-string entry: a compressed length and that many bytes.
    static bool IsHeapEntry(const Range& heap, uint32_t index)
    {
        Range entry;
        return HeapEntry(heap, index, entry);
    }

    // Decodes the length prefix, whose top bits give its own size: one, two or four bytes. For
    // example, 0x81 0x02 is a two-byte prefix for length 258. Entry may already be filled in when
    // the result is false, so it counts only on true.
    static bool HeapEntry(const Range& heap, uint32_t index, Range& entry)
    {
        if (index >= heap.size)
            return false;
        const uint8_t* p = heap.data + index;
        const size_t left = heap.size - index;
        size_t header = 0, length = 0;
        if ((p[0] & 0x80) == 0)
            header = 1, length = p[0];
        else if ((p[0] & 0xC0) == 0x80 && left >= 2)
            header = 2, length = ((p[0] & 0x3F) << 8) | p[1];
        else if ((p[0] & 0xE0) == 0xC0 && left >= 4)
            header = 4, length = (size_t(p[0] & 0x1F) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        else
            return false;
        entry = { p + header, length };
        // The branches above proved that the prefix itself fits, so this subtraction cannot wrap.
        return left - header >= length;
    }

    // The kind of signature a blob column holds; false for other blobs (values, keys, hashes).
    static bool SignatureColumn(int table, size_t column, SignatureKind& kind)
    {
        struct Column
        {
            int table;
            size_t column;
            SignatureKind kind;
        };
        // Pairs of table id and zero-based column, which must agree with the blob columns in
        // Schemas.
        static const Column kColumns[] = {
            { 0x04, 2, SignatureKind::Field },      { 0x06, 4, SignatureKind::Method },   { 0x0A, 2, SignatureKind::MemberRef },
            { 0x11, 0, SignatureKind::StandAlone }, { 0x17, 2, SignatureKind::Property }, { 0x1B, 0, SignatureKind::TypeSpec },
            { 0x2B, 1, SignatureKind::MethodSpec },
        };
        for (const Column& c : kColumns)
            if (c.table == table && c.column == column)
            {
                kind = c.kind;
                return true;
            }
        return false;
    }

    // The row counts go along so that type references inside the signature can be checked. A zero
    // index is not exempt here: whatever entry the heap holds at 0 must pass as a signature.
    bool IsSignature(SignatureKind kind, uint32_t index) const
    {
        Range blob;
        const SignatureTypeRows rows = { m_Rows[0x02], m_Rows[0x01], m_Rows[0x1B] };
        return HeapEntry(m_Blobs, index, blob) && IsWellFormedSignature(kind, blob.data, blob.size, rows);
    }

    // Reads each row column by column. ReadTableHeader has shown that all rows lie inside the
    // stream, so only the values need checking.
    bool CheckRows()
    {
        for (int table = 0; table < kTableCount; ++table)
        {
            const TableSchema& schema = Schemas()[table];
            for (uint32_t row = 0; row < m_Rows[table]; ++row)
            {
                const uint8_t* p = m_Tables.data + m_TableData[table] + size_t(row) * m_RowSizes[table];
                for (size_t column = 0; column < schema.columns.size(); ++column)
                {
                    const uint8_t kind = schema.columns[column];
                    const size_t width = ColumnSize(kind);
                    const uint32_t value = width == 2 ? Read16(p) : Read32(p);
                    p += width;
                    const char* problem = CheckColumn(kind, value, (schema.listColumns >> column & 1) != 0);
                    if (problem != nullptr)
                        return Fail(std::string("a ") + problem + " of the " + schema.name + " table lies outside its range");
                    SignatureKind signature;
                    // SignatureColumn must be called first, as it sets the kind only when it
                    // returns true.
                    if (SignatureColumn(table, column, signature) && !IsSignature(signature, value))
                        return Fail(std::string("a signature of the ") + schema.name + " table is malformed");
                }
            }
        }
        return true;
    }

    // Returns null for a good value, or the words that CheckRows puts into its message.
    const char* CheckColumn(uint8_t kind, uint32_t value, bool listColumn) const
    {
        switch (kind)
        {
        case kFixed2:
        case kFixed4: return nullptr;
        case kString: return value < m_Strings.size || value == 0 ? nullptr : "string index";
        // GUID indexes count 16-byte entries from 1, and 0 means none; a 32-byte heap therefore
        // allows 0, 1 and 2.
        case kGuid: return value <= m_Guids.size / 16 ? nullptr : "GUID index";
        case kBlob: return value == 0 || IsHeapEntry(m_Blobs, value) ? nullptr : "blob index";
        default: break;
        }
        if (kind & kCoded)
        {
            const CodedIndex& coded = CodedIndexes()[kind - kCoded];
            // For TypeDefOrRef the value 0x0D has tag 1 and row 3, meaning the third TypeRef row.
            const uint32_t tag = value & ((1u << coded.tagBits) - 1);
            const uint32_t row = value >> coded.tagBits;
            if (tag >= coded.tables.size() || (coded.tables[tag] < 0 && row != 0))
                return "coded index";
            // Row 0 is the null reference and passes, even with a tag that names no table.
            return row == 0 || (coded.tables[tag] >= 0 && row <= m_Rows[coded.tables[tag]]) ? nullptr : "coded index";
        }
        const uint32_t rows = m_Rows[kind - kTable];
        // Rows are 1-based. For an empty run at the end, a list column names the row after the
        // last: with 10 fields, 11 is allowed in FieldList but not in other columns.
        return value <= rows + (listColumn ? 1 : 0) ? nullptr : "table index";
    }

    // A token has its table id in the top byte and a 1-based row below: 0x06000002 is the second
    // method. Row 0 is refused, unlike in table columns.
    bool IsToken(uint32_t token, std::initializer_list<int> tables) const
    {
        const int table = int(token >> 24);
        const uint32_t row = token & 0xFFFFFF;
        for (int allowed : tables)
            if (table == allowed)
                return row >= 1 && row <= m_Rows[table];
        return false;
    }

    bool CheckMethodBodies()
    {
        for (uint32_t row = 0; row < m_Rows[0x06]; ++row)
        {
            const uint8_t* p = m_Tables.data + m_TableData[0x06] + size_t(row) * m_RowSizes[0x06];
            const uint32_t rva = Read32(p);
            // A method without a body, such as an abstract one, has address zero.
            if (rva == 0)
                continue;
            // The inner reason is already in m_Error; the full message is built from it before
            // Fail overwrites it.
            if (!CheckMethodBody(rva))
                return Fail("the body of method " + std::to_string(row + 1) + " is damaged (" + m_Error + ")");
        }
        return true;
    }

    bool CheckMethodBody(uint32_t rva)
    {
        Range body;
        if (!MapRVA(rva, 1, body))
            return Fail("it lies outside the sections");
        const uint8_t* p = body.data;
        size_t headerSize = 1, codeSize = 0;
        bool moreSections = false;
        // The one-byte header has the code size in its upper six bits: 0x0A means two bytes of
        // code.
        if ((p[0] & 3) == 2)
            codeSize = p[0] >> 2;
        else if ((p[0] & 3) == 3 && body.size >= 12 && (Read16(p) >> 12) == 3)
        {
            headerSize = 12;
            codeSize = Read32(p + 4);
            const uint32_t locals = Read32(p + 8);
            if (locals != 0 && !IsToken(locals, { 0x11 }))
                return Fail("its locals signature token is out of range");
            moreSections = (p[0] & 0x08) != 0;
        }
        else
            return Fail("its header is invalid");
        // The range runs to the end of the section, so this also proves that headerSize + codeSize
        // stays within it.
        if (body.size - headerSize < codeSize)
            return Fail("its code runs past its section");
        const uint8_t* code = p + headerSize;
        if (!CheckCode(code, codeSize))
            return false;
        if (!moreSections)
            return true;
        // Extra sections begin on a four-byte boundary: 12 header bytes and 5 of code end at 17,
        // so the first section is at 20.
        size_t at = (headerSize + codeSize + 3) & ~size_t(3);
        for (;;)
        {
            if (at > body.size || body.size - at < 4)
                return Fail("its exception clauses run past its section");
            const uint8_t kind = p[at];
            const bool fat = (kind & 0x40) != 0;
            // The size includes the four-byte section header. The fat form has 24 bits for it and
            // the small form 8, so one small clause gives 4 + 12 = 16.
            const size_t size = fat ? (Read32(p + at) >> 8) : p[at + 1];
            const size_t clauseSize = fat ? 24 : 12;
            // Requiring at least four bytes also guarantees that the loop moves forward.
            if ((kind & 0x3F) != 0x01 || size < 4 || (size - 4) % clauseSize != 0 || body.size - at < size)
                return Fail("its exception clauses are invalid");
            for (size_t clause = at + 4; clause < at + size; clause += clauseSize)
            {
                const uint8_t* c = p + clause;
                // Both clause forms hold the same fields in the same order, but the small one
                // packs them into narrower ones, hence the two sets of offsets.
                const uint32_t tryOffset = fat ? Read32(c + 4) : Read16(c + 2);
                const uint32_t tryLength = fat ? Read32(c + 8) : c[4];
                const uint32_t handlerOffset = fat ? Read32(c + 12) : Read16(c + 5);
                const uint32_t handlerLength = fat ? Read32(c + 16) : c[7];
                if (tryOffset > codeSize || codeSize - tryOffset < tryLength || handlerOffset > codeSize || codeSize - handlerOffset < handlerLength)
                    return Fail("an exception clause lies outside the code");
            }
            // The high bit says that another section follows; it starts right after this one,
            // still aligned because both clause sizes are multiples of four.
            if (!(kind & 0x80))
                return true;
            at += size;
        }
    }

    // Decodes the code in one straight pass, noting where each instruction starts and where each
    // branch leads. Targets are checked afterwards, because a forward branch leads to an
    // instruction not yet reached.
    bool CheckCode(const uint8_t* code, size_t size)
    {
        const OpcodeTables& opcodes = Opcodes();
        // 64 bits hold a target before the start or past the end as it is, without wrapping into
        // the valid range.
        std::vector<int64_t> targets;
        std::vector<bool> starts(size + 1, false);
        size_t at = 0;
        while (at < size)
        {
            starts[at] = true;
            Operand operand = opcodes.single[code[at]];
            size_t length = 1;
            if (code[at] == 0xFE)
            {
                if (size - at < 2)
                    return Fail("an instruction is cut short");
                operand = opcodes.prefixed[code[at + 1]];
                length = 2;
            }
            // Must come before the size lookup, since kInvalid would index past the end of
            // kOperandSizes.
            if (operand == kInvalid)
                return Fail("an invalid opcode");
            static const size_t kOperandSizes[] = { 0, 1, 2, 4, 8, 1, 4, 4, 4, 4, 4, 4, 4, 4 };
            const size_t operandSize = kOperandSizes[operand];
            if (size - at - length < operandSize)
                return Fail("an instruction is cut short");
            const uint8_t* o = code + at + length;
            size_t next = at + length + operandSize;
            // Only four-byte operands are needed as a number here: tokens, long branches and the
            // switch count. One-byte branches read their offset directly.
            const uint32_t value = operandSize == 4 ? Read32(o) : 0;
            switch (operand)
            {
            // Offsets count from the next instruction. A short branch at 10 ends at 12, so an
            // operand of 5 leads to 17 and -2 leads back to the branch itself.
            case kBranch8: targets.push_back(int64_t(next) + int8_t(o[0])); break;
            case kBranch32: targets.push_back(int64_t(next) + int32_t(value)); break;
            case kSwitch:
            {
                // Dividing what is left avoids multiplying an unchecked count, which could
                // overflow where size_t has 32 bits.
                if ((size - next) / 4 < value)
                    return Fail("a switch table is cut short");
                const size_t end = next + size_t(value) * 4;
                // Switch offsets count from the end of the whole table, not from their own entry.
                for (size_t i = next; i < end; i += 4)
                    targets.push_back(int64_t(end) + int32_t(Read32(code + i)));
                next = end;
                break;
            }
            case kTokenMethod:
                if (!IsToken(value, { 0x06, 0x0A, 0x2B }))
                    return Fail("a method token is out of range");
                break;
            case kTokenField:
                if (!IsToken(value, { 0x04, 0x0A }))
                    return Fail("a field token is out of range");
                break;
            case kTokenType:
                if (!IsToken(value, { 0x01, 0x02, 0x1B }))
                    return Fail("a type token is out of range");
                break;
            case kTokenAny:
                if (!IsToken(value, { 0x01, 0x02, 0x1B, 0x04, 0x06, 0x0A, 0x2B }))
                    return Fail("a token is out of range");
                break;
            case kTokenSignature:
                if (!IsToken(value, { 0x11 }))
                    return Fail("a signature token is out of range");
                break;
            case kTokenString:
                // A string token has 0x70 in its top byte and a byte offset into the user-string
                // heap below it, not a row number.
                if ((value >> 24) != 0x70 || !IsHeapEntry(m_UserStrings, value & 0xFFFFFF))
                    return Fail("a string token is out of range");
                break;
            default: break;
            }
            at = next;
        }
        for (int64_t target : targets)
            if (target < 0 || target >= int64_t(size) || !starts[size_t(target)])
                return Fail("a branch leads outside the code or into an instruction");
        return true;
    }

    // The parts of a section header that MapRVA needs. Only the size stored in the file is kept,
    // not the size in memory.
    struct Section
    {
        uint32_t address;
        uint32_t rawSize;
        uint32_t rawOffset;
    };

    const uint8_t* m_Bytes;
    size_t m_Size;
    std::string m_Error;
    std::vector<Section> m_Sections;
    // All but m_Metadata are streams within it. ReadMetadataRoot sets them, and later stages only
    // read them.
    Range m_Metadata, m_Tables, m_Strings, m_UserStrings, m_Blobs, m_Guids;
    size_t m_StringIndexSize = 2, m_GuidIndexSize = 2, m_BlobIndexSize = 2;
    std::array<uint32_t, kTableCount> m_Rows{};
    std::array<size_t, kTableCount> m_RowSizes{};
    // Offsets from m_Tables.data, not from the start of the image.
    std::array<size_t, kTableCount> m_TableData{};
};
}
}

std::string FindAssemblyImageDamage(const uint8_t* bytes, size_t size)
{
    // Handled here because the checker's own messages would blame a missing DOS header.
    if (bytes == nullptr || size == 0)
        return "it is empty";
    return AssemblyImageParts::ImageChecker(bytes, size).Run();
}
