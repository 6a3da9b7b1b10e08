/*
 * Walks one signature blob from front to back with a recursive-descent reader that answers only
 * yes or no. IsWellFormedSignature builds a SignatureReader for a single blob, and Read picks the
 * grammar for the signature's kind. The grammars meet in Type, which calls itself for nested types
 * and goes back to MethodSignature for function pointers. They share one cursor, m_At, which only
 * moves forward and stays where a failure left it, so a reader serves for one Read.
 */
#include "Runtime/Mono/AssemblySignatureCheck.h"

// Inside a namespace of their own: the batch build compiles several sources as one.
namespace AssemblySignatureParts
{
namespace
{
// Nesting deeper than this (types inside types) is taken as damage rather than followed.
constexpr int kMaximumSignatureDepth = 64;

enum ElementType : uint8_t
{
    kElementVoid = 0x01,
    kElementString = 0x0E,
    kElementPointer = 0x0F,
    kElementByReference = 0x10,
    kElementValueType = 0x11,
    kElementClass = 0x12,
    kElementTypeVariable = 0x13,
    kElementArray = 0x14,
    kElementGenericInstance = 0x15,
    kElementTypedByReference = 0x16,
    kElementNativeInt = 0x18,
    kElementNativeUnsignedInt = 0x19,
    kElementFunctionPointer = 0x1B,
    kElementObject = 0x1C,
    kElementVector = 0x1D,
    kElementMethodVariable = 0x1E,
    kElementRequiredModifier = 0x1F,
    kElementOptionalModifier = 0x20,
    kElementSentinel = 0x41,
    kElementPinned = 0x45,
};

class SignatureReader
{
public:
    SignatureReader(const uint8_t* blob, size_t size, const SignatureTypeRows& rows) : m_At(blob), m_End(blob + size), m_Rows(rows) {}

    bool Read(SignatureKind kind)
    {
        // The first byte is looked at but not consumed: in a MemberRef or StandAlone signature it
        // decides which grammar follows, and the chosen method reads it again. An empty blob fails
        // here for every kind.
        uint8_t first = 0;
        if (!Peek(first))
            return false;
        bool ok = false;
        switch (kind)
        {
        case SignatureKind::Field: ok = FieldSignature(); break;
        case SignatureKind::Method: ok = MethodSignature(0); break;
        case SignatureKind::MemberRef: ok = first == 0x06 ? FieldSignature() : MethodSignature(0); break;
        case SignatureKind::StandAlone: ok = first == 0x07 ? LocalsSignature() : MethodSignature(0); break;
        case SignatureKind::Property: ok = PropertySignature(); break;
        case SignatureKind::TypeSpec: ok = Type(0); break;
        case SignatureKind::MethodSpec: ok = Instantiation(); break;
        }
        return ok && m_At == m_End;
    }

private:
    bool Peek(uint8_t& value) const
    {
        if (m_At == m_End)
            return false;
        value = *m_At;
        return true;
    }

    bool Byte(uint8_t& value)
    {
        if (!Peek(value))
            return false;
        ++m_At;
        return true;
    }

    // A compressed unsigned integer (1, 2 or 4 bytes).
    bool Unsigned(uint32_t& value)
    {
        uint8_t b = 0;
        if (!Byte(b))
            return false;
        if ((b & 0x80) == 0)
        {
            value = b;
            return true;
        }
        // The top bits of the first byte give the number of bytes after it. 0x81 0x02 has one more
        // and gives (0x01 << 8) | 0x02 = 258; 0xC0 0x00 0x40 0x00 has three more and gives 16384.
        // A first byte of 0xE0 or above fits no form, leaves more at 0 and is refused.
        const size_t more = (b & 0xC0) == 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 3 : 0;
        if (more == 0 || size_t(m_End - m_At) < more)
            return false;
        value = more == 1 ? (uint32_t(b & 0x3F) << 8) : (uint32_t(b & 0x1F) << 24);
        for (size_t i = 0; i < more; ++i)
            value |= uint32_t(*m_At++) << (8 * (more - 1 - i));
        return true;
    }

    // A count of items that each take at least one byte of what is left.
    bool Count(uint32_t& value) { return Unsigned(value) && value <= size_t(m_End - m_At); }

    bool TypeReference()
    {
        uint32_t coded = 0;
        if (!Unsigned(coded))
            return false;
        // The low two bits choose the table and the rest is a row number counted from 1. 0x49 is
        // 73: 73 & 3 = 1 picks typeRefs, and 73 >> 2 = 18 needs at least 18 rows there. Tag 3
        // names no table, so its limit of 0 refuses every row.
        const uint32_t row = coded >> 2;
        const uint32_t tag = coded & 3;
        const uint32_t rows = tag == 0 ? m_Rows.typeDefs : tag == 1 ? m_Rows.typeRefs : tag == 2 ? m_Rows.typeSpecs : 0;
        return row >= 1 && row <= rows;
    }

    bool Modifiers()
    {
        uint8_t b = 0;
        while (Peek(b) && (b == kElementRequiredModifier || b == kElementOptionalModifier))
        {
            ++m_At;
            if (!TypeReference())
                return false;
        }
        return true;
    }

    bool Type(int depth)
    {
        uint8_t element = 0;
        // Damaged bytes could otherwise drive the recursion as deep as the blob is long, since in
        // a run of pointer codes each byte is one more call. Depth 64 is still read, depth 65 is
        // refused.
        if (depth > kMaximumSignatureDepth || !Byte(element))
            return false;
        // The codes 0x01 to 0x0E are one unbroken run of types that are complete in a single byte,
        // so a range test covers them.
        if ((element >= kElementVoid && element <= kElementString) || element == kElementTypedByReference || element == kElementNativeInt || element == kElementNativeUnsignedInt ||
            element == kElementObject)
            return true;
        uint32_t value = 0;
        switch (element)
        {
        case kElementPointer:
        case kElementVector: return Modifiers() && Type(depth + 1);
        case kElementByReference:
        case kElementPinned: return Type(depth + 1);
        case kElementRequiredModifier:
        case kElementOptionalModifier: return TypeReference() && Type(depth + 1);
        case kElementValueType:
        case kElementClass: return TypeReference();
        case kElementTypeVariable:
        case kElementMethodVariable: return Unsigned(value);
        case kElementFunctionPointer: return MethodSignature(depth + 1);
        case kElementArray:
        {
            // The rank is no count of items that follow, so Unsigned reads it; the sizes and lower
            // bounds have counts of their own, which may be 0. 0x14 0x08 0x02 0x00 0x00 is an
            // array of element 0x08 with rank 2, no sizes and no bounds.
            uint32_t rank = 0, sizes = 0, bounds = 0;
            if (!Type(depth + 1) || !Unsigned(rank) || !Count(sizes))
                return false;
            for (uint32_t i = 0; i < sizes; ++i)
                if (!Unsigned(value))
                    return false;
            if (!Count(bounds))
                return false;
            for (uint32_t i = 0; i < bounds; ++i)
                if (!Unsigned(value)) // a signed compressed integer has the same length
                    return false;
            return true;
        }
        case kElementGenericInstance:
        {
            uint8_t kind = 0;
            uint32_t count = 0;
            if (!Byte(kind) || (kind != kElementClass && kind != kElementValueType) || !TypeReference() || !Count(count) || count == 0)
                return false;
            for (uint32_t i = 0; i < count; ++i)
                if (!Type(depth + 1))
                    return false;
            return true;
        }
        default: return false;
        }
    }

    // A return value or parameter: modifiers, then by-reference or typed-by-reference or a type.
    bool Parameter(int depth) { return Modifiers() && Type(depth + 1); }

    bool MethodSignature(int depth)
    {
        uint8_t convention = 0;
        uint32_t genericCount = 0, count = 0;
        if (depth > kMaximumSignatureDepth || !Byte(convention) || (convention & 0x0F) > 5 || (convention & 0x80))
            return false;
        if ((convention & 0x10) && !Unsigned(genericCount))
            return false;
        // The count leaves out the return value, which the first Parameter reads. A count larger
        // than the bytes left fails here, before the loop starts.
        if (!Count(count) || !Parameter(depth))
            return false;
        for (uint32_t i = 0; i < count; ++i)
        {
            uint8_t b = 0;
            // The sentinel stands between parameters and is not in the count, so it is stepped
            // over without using up a turn of the loop. With a convention other than 5 it is left
            // for Type, which refuses it.
            if (Peek(b) && b == kElementSentinel && (convention & 0x0F) == 5)
                ++m_At;
            if (!Parameter(depth))
                return false;
        }
        return true;
    }

    bool FieldSignature()
    {
        uint8_t b = 0;
        return Byte(b) && b == 0x06 && Parameter(0);
    }

    bool PropertySignature()
    {
        uint8_t b = 0;
        uint32_t count = 0;
        // Bit 0x20 may be set or clear, so both 0x08 and 0x28 open a property.
        if (!Byte(b) || (b & ~0x20) != 0x08 || !Count(count) || !Parameter(0))
            return false;
        for (uint32_t i = 0; i < count; ++i)
            if (!Parameter(0))
                return false;
        return true;
    }

    bool LocalsSignature()
    {
        uint8_t b = 0;
        uint32_t count = 0;
        if (!Byte(b) || !Count(count))
            return false;
        for (uint32_t i = 0; i < count; ++i)
            if (!Parameter(0))
                return false;
        return true;
    }

    bool Instantiation()
    {
        uint8_t b = 0;
        uint32_t count = 0;
        if (!Byte(b) || b != 0x0A || !Count(count) || count == 0)
            return false;
        for (uint32_t i = 0; i < count; ++i)
            if (!Type(0))
                return false;
        return true;
    }

    const uint8_t* m_At;
    const uint8_t* m_End;
    const SignatureTypeRows& m_Rows;
};
}
}

bool IsWellFormedSignature(SignatureKind kind, const uint8_t* blob, size_t size, const SignatureTypeRows& rows)
{
    return AssemblySignatureParts::SignatureReader(blob, size, rows).Read(kind);
}
