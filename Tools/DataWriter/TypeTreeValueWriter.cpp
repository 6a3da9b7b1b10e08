/*
 * Writes an object's stream by walking its type tree once, taking each field from the given values
 * or, where none is given, from a default stream. Emit picks a handler by the kind of node, and
 * the handlers call Emit again for nested nodes. Two positions advance side by side: a node
 * present in the defaults must use up its default bytes even when a value replaces them, or later
 * fields would be read from the wrong place. Elements of a given list have no default counterpart,
 * so their unnamed fields become zero. The first failure stops the walk and is reported.
 */
#include "Tools/DataWriter/TypeTreeValueWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Tools/DataWriter/ManagedClassIndex.h"

namespace
{
class StreamMerger
{
public:
    StreamMerger(const dynamic_array<uint8_t>& defaults, ReferenceResolver& resolver, std::vector<uint8_t>& stream)
        : m_Defaults(defaults), m_DefaultPosition(0), m_Resolver(resolver), m_Stream(stream), m_Suppressed(0) {}

    // The default stream must be used up exactly; bytes left over mean that the tree does not
    // match it. error is set only on failure.
    bool Merge(const TypeTree& root, const FieldValue& values, std::string& error)
    {
        bool merged = EmitStruct(root, &values, true, "");
        if (merged && m_DefaultPosition != m_Defaults.size())
            Fail(values, "", "the type tree does not describe the whole default stream");
        if (!m_Error.empty())
            error = m_Error;
        return m_Error.empty();
    }

private:
    bool Fail(const FieldValue& at, const std::string& path, const std::string& message)
    {
        if (m_Error.empty())
            m_Error = "line " + std::to_string(at.line) + ": " + (path.empty() ? "" : path + ": ") + message;
        return false;
    }
    bool Fail(const std::string& message)
    {
        if (m_Error.empty())
            m_Error = message;
        return false;
    }

    static std::string Join(const std::string& path, const TypeTreeString& name)
    {
        return path.empty() ? std::string(name.c_str()) : path + "." + name.c_str();
    }

    // ---- the two streams ----
    void Put(const void* bytes, size_t count)
    {
        // While m_Suppressed is above zero nothing is written, but the default position still
        // moves.
        if (m_Suppressed == 0)
            m_Stream.insert(m_Stream.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + count);
    }
    void PutZeros(size_t count)
    {
        if (m_Suppressed == 0)
            m_Stream.insert(m_Stream.end(), count, 0);
    }
    void PutI32(int32_t value) { Put(&value, sizeof(value)); }
    bool TakeDefault(void* bytes, size_t count)
    {
        if (m_Defaults.size() - m_DefaultPosition < count)
            return Fail("the default stream is shorter than its type tree");
        if (bytes != nullptr)
            std::memcpy(bytes, m_Defaults.data() + m_DefaultPosition, count);
        m_DefaultPosition += count;
        return true;
    }
    bool CopyDefault(size_t count)
    {
        size_t from = m_DefaultPosition;
        if (!TakeDefault(nullptr, count))
            return false;
        Put(m_Defaults.data() + from, count);
        return true;
    }
    bool Align(bool fromDefaults)
    {
        // Each stream is padded from its own position, because a replaced text or list shifts one
        // against the other: with 13 bytes written and 10 default bytes read, 3 zeros go out and 2
        // default bytes are skipped.
        if (m_Suppressed == 0)
            PutZeros((4 - m_Stream.size() % 4) % 4);
        return !fromDefaults || TakeDefault(nullptr, (4 - m_DefaultPosition % 4) % 4);
    }

    // ---- nodes ----
    bool Emit(const TypeTree& node, const FieldValue* value, bool fromDefaults, const std::string& path)
    {
        bool emitted;
        if (node.m_IsArray)
            emitted = EmitArray(node, value, fromDefaults, path);
        else if (std::strncmp(node.m_Type.c_str(), "PPtr<", 5) == 0 && node.m_Children.size() == 2)
            emitted = EmitReference(node, value, fromDefaults, path);
        else if (node.m_Children.empty())
            emitted = EmitBasic(node, value, fromDefaults, path);
        else
            emitted = EmitStruct(node, value, fromDefaults, path);
        if (emitted && (node.m_MetaFlag & kAlignBytesFlag))
            emitted = Align(fromDefaults);
        return emitted;
    }

    // Walks a subtree of the default stream without writing it.
    bool SkipDefault(const TypeTree& node)
    {
        // Going through Emit applies the same nested counts and padding as copying would, which a
        // fixed element size could not do for texts or lists.
        ++m_Suppressed;
        bool skipped = Emit(node, nullptr, true, "");
        --m_Suppressed;
        return skipped;
    }

    bool EmitStruct(const TypeTree& node, const FieldValue* value, bool fromDefaults, const std::string& path)
    {
        // A text or list given for a container passes to the child through Emit and not straight
        // to EmitArray, so that the child's own alignment flag is applied too.
        if (value != nullptr && value->kind != FieldValue::kStruct)
        {
            // A container or string holds its elements in its one "Array" child.
            if (node.m_Children.size() == 1 && node.m_Children.front().m_IsArray)
                return Emit(node.m_Children.front(), value, fromDefaults, path);
            return Fail(*value, path, std::string("the field of type '") + node.m_Type.c_str() + "' takes fields in { }");
        }
        if (value != nullptr)
        {
            // An unknown name is refused before the struct writes anything; ignoring it would
            // silently leave a misspelled field at its default.
            for (const auto& field : value->fields)
            {
                bool known = false;
                for (const TypeTree& child : node.m_Children)
                    known = known || field.first == child.m_Name.c_str();
                if (!known)
                    return Fail(field.second, path, "the type '" + std::string(node.m_Type.c_str()) + "' has no field '" + field.first + "'");
            }
        }
        // The tree sets the order in the stream, whatever order the values have. A child without a
        // value gets null and falls back to its default or to zero.
        for (const TypeTree& child : node.m_Children)
        {
            const FieldValue* childValue = value != nullptr ? value->FindField(child.m_Name.c_str()) : nullptr;
            if (!Emit(child, childValue, fromDefaults, Join(path, child.m_Name)))
                return false;
        }
        return true;
    }

    bool EmitArray(const TypeTree& node, const FieldValue* value, bool fromDefaults, const std::string& path)
    {
        if (node.m_Children.size() != 2)
            return Fail("the array '" + path + "' has no element type");
        const TypeTree& element = node.m_Children.back();
        int32_t defaultCount = 0;
        if (fromDefaults && !TakeDefault(&defaultCount, sizeof(defaultCount)))
            return false;
        // Without a value the default elements are copied one by one, as they may hold padding and
        // nested arrays; inside a new list element the array is empty.
        if (value == nullptr)
        {
            PutI32(fromDefaults ? defaultCount : 0);
            for (int32_t i = 0; fromDefaults && i < defaultCount; ++i)
                if (!Emit(element, nullptr, true, path))
                    return false;
            return true;
        }
        // A given value replaces the whole default array, never single elements: with defaults 1,
        // 2, 3 and a list of 7 alone, three elements are skipped and a count of 1 and the 7 are
        // written.
        for (int32_t i = 0; fromDefaults && i < defaultCount; ++i)
            if (!SkipDefault(element))
                return false;
        if (value->kind == FieldValue::kString)
        {
            // The count comes before the text and no zero ends it: "abc" becomes 03 00 00 00 61 62
            // 63 on a little-endian host.
            if (!element.m_Children.empty() || element.m_ByteSize != 1)
                return Fail(*value, path, "a text is given for an array whose elements are not bytes");
            PutI32(static_cast<int32_t>(value->text.size()));
            Put(value->text.data(), value->text.size());
            return true;
        }
        if (value->kind != FieldValue::kList)
            return Fail(*value, path, "the field is an array and takes a list in [ ]");
        PutI32(static_cast<int32_t>(value->elements.size()));
        for (const FieldValue& item : value->elements)
            if (!Emit(element, &item, false, path))
                return false;
        return true;
    }

    // A slot of an engine class ("PPtr<Texture>") takes only an object of that class or one derived
    // from it, where the value names its object's class; a script's class counts as MonoBehaviour.
    // A script field's slot ("PPtr<$UIFont>") takes what the managed class of the field can hold,
    // as the loaded assemblies tell; the script would read any other object as null.
    static bool ReferenceFitsSlot(const FieldValue& value, const char* typeName, std::string& error)
    {
        if (value.referencedClass.empty() || std::strncmp(typeName, "PPtr<", 5) != 0)
            return true;
        // Cuts the class out of the type name, less the closing ">": "PPtr<$UIFont>" starts at 6
        // and gives "UIFont", "PPtr<Texture>" starts at 5 and gives "Texture".
        const bool scriptField = typeName[5] == '$';
        const std::string slotClass(typeName + (scriptField ? 6 : 5), std::strlen(typeName + (scriptField ? 6 : 5)) - 1);
        bool fits = true;
        if (scriptField)
            fits = ManagedObjectFitsSlot(value.referencedClass, slotClass) != ManagedSlotFit::kDoesNotFit;
        else
        {
            const int slotID = ClassRegistry::CStringToClassID(slotClass.c_str());
            int classID = ClassRegistry::CStringToClassID(value.referencedClass.c_str());
            if (classID == -1)
                classID = ClassID_MonoBehaviour;
            fits = slotID == -1 || ClassRegistry::IsDerivedFrom(classID, slotID);
        }
        if (!fits)
            error = "refers to a " + value.referencedClass + ", but the slot takes a " + slotClass;
        return fits;
    }

    bool EmitReference(const TypeTree& node, const FieldValue* value, bool fromDefaults, const std::string& path)
    {
        if (value == nullptr)
        {
            if (fromDefaults)
                return CopyDefault(8);
            PutZeros(8);
            return true;
        }
        if (fromDefaults && !TakeDefault(nullptr, 8))
            return false;
        // Null keeps the 0 set here. A reference is checked against the slot before the resolver
        // is asked for an instance id, and the id is written in the first four of the 8 bytes,
        // followed by zeros.
        int32_t instanceID = 0;
        if (value->kind == FieldValue::kReference)
        {
            std::string error;
            if (!ReferenceFitsSlot(*value, node.m_Type.c_str(), error))
                return Fail(*value, path, error);
            if (!m_Resolver.ResolveReference(*value, node.m_Type.c_str(), instanceID, error))
                return Fail(*value, path, error);
        }
        else if (value->kind != FieldValue::kNull)
            return Fail(*value, path, "the field is a reference and takes 'ref <id>', 'ref \"<file>\" <id>' or 'null'");
        PutI32(instanceID);
        PutI32(0);
        return true;
    }

    bool EmitBasic(const TypeTree& node, const FieldValue* value, bool fromDefaults, const std::string& path)
    {
        // The sizes allowed here keep the value inside the 8-byte buffer below; a size of zero or
        // less is refused too.
        size_t size = node.m_ByteSize > 0 ? static_cast<size_t>(node.m_ByteSize) : 0;
        if (size != 1 && size != 2 && size != 4 && size != 8)
            return Fail("the field '" + path + "' has no fixed size");
        if (value == nullptr)
        {
            if (fromDefaults)
                return CopyDefault(size);
            PutZeros(size);
            return true;
        }
        if (fromDefaults && !TakeDefault(nullptr, size))
            return false;
        uint8_t bytes[8] = {};
        const bool isBool = std::strcmp(node.m_Type.c_str(), "bool") == 0 || (node.m_MetaFlag & kBooleanByteFlag) != 0;
        if (!EncodeBasic(node.m_Type.c_str(), size, isBool, *value, path, bytes))
            return false;
        Put(bytes, size);
        return true;
    }

    bool EncodeBasic(const char* type, size_t size, bool isBool, const FieldValue& value, const std::string& path, uint8_t* bytes)
    {
        const std::string& text = value.text;
        if (std::strcmp(type, "float") == 0 || std::strcmp(type, "double") == 0)
        {
            if (value.kind != FieldValue::kNumber)
                return Fail(value, path, "the field takes a number");
            // The end pointer must reach the end of the text, so "1.5x" is refused. The number is
            // parsed as a double and narrowed only for 4-byte fields.
            char* end = nullptr;
            double number = std::strtod(text.c_str(), &end);
            if (end == nullptr || *end != '\0')
                return Fail(value, path, "'" + text + "' is not a number");
            if (size == 4)
            {
                float single = static_cast<float>(number);
                std::memcpy(bytes, &single, 4);
            }
            else
                std::memcpy(bytes, &number, 8);
            return true;
        }
        // true and false also work for plain integer fields, as 1 and 0, and a one-character text
        // for a 1-byte field gives its code: "A" is 65.
        long long integer = 0;
        if (value.kind == FieldValue::kBool)
            integer = text == "true" ? 1 : 0;
        else if (value.kind == FieldValue::kString && size == 1 && text.size() == 1)
            integer = static_cast<unsigned char>(text[0]);
        else if (value.kind == FieldValue::kNumber)
        {
            char* end = nullptr;
            // strtoll sets errno only on failure, so an old value must be cleared first. Base 0
            // reads "0x10" as 16 and "010" as 8.
            errno = 0;
            integer = std::strtoll(text.c_str(), &end, 0);
            // In an 8-byte field, 9223372036854775808 and above exceed strtoll but may fit
            // unsigned: 18446744073709551615 is kept as the same 64 bits, all ones. errno is
            // cleared again, or the first overflow would fail the test below.
            if (errno == ERANGE && text[0] != '-')
            {
                errno = 0;
                integer = static_cast<long long>(std::strtoull(text.c_str(), &end, 0));
            }
            if (end == nullptr || *end != '\0' || errno == ERANGE)
                return Fail(value, path, "'" + text + "' is not a whole number");
        }
        else
            return Fail(value, path, std::string("the field of type '") + type + "' takes a number");
        // Any byte but 0 or 1 reads as a bool that is neither: the engine and scripts compare it with true.
        if (isBool && integer != 0 && integer != 1)
            return Fail(value, path, "'" + text + "' is not a bool: the field takes true or false");
        if (size < 8)
        {
            // Signed and unsigned readings are both allowed, since the type's sign is not looked
            // at: one byte takes -128 to 255, and -1 and 255 both give FF. Eight bytes are left
            // out because shifting by 64 is undefined.
            long long lowest = -(1LL << (8 * size - 1));
            long long highest = (1LL << (8 * size)) - 1;
            if (integer < lowest || integer > highest)
                return Fail(value, path, "'" + text + "' does not fit in " + std::to_string(size) + " bytes");
        }
        // Low byte first, whatever the host: 258 in two bytes is 02 01, and -2 is FE FF.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(static_cast<unsigned long long>(integer) >> (8 * i));
        return true;
    }

    const dynamic_array<uint8_t>& m_Defaults;
    size_t m_DefaultPosition;
    ReferenceResolver& m_Resolver;
    std::vector<uint8_t>& m_Stream;
    int m_Suppressed;
    std::string m_Error;
};
}

bool WriteStreamFromValues(const TypeTree& root, const FieldValue& values, const dynamic_array<uint8_t>& defaults,
                           ReferenceResolver& resolver, std::vector<uint8_t>& stream, std::string& error)
{
    // Padding counts from the start of the stream, so it must begin empty. After a failure it
    // holds the part written up to then.
    stream.clear();
    return StreamMerger(defaults, resolver, stream).Merge(root, values, error);
}
