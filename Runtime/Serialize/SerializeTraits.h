#pragma once
// How each C++ type is visited by the four transfers: its serialized type name and its walk.
//
// A class or structure describes its fields once, in a member template
//     template<class TransferFunction> void Transfer(TransferFunction& transfer);
// calling transfer.Transfer(field, "m_Name") for each field in order (base class first), and
// names its serialized type with a static GetTypeString(). A value type whose memory bytes are
// exactly its stream bytes (floats in stream order, no padding: Vector3f, Quaternionf) also
// declares `static constexpr bool kSerializeAsPlainData = true;` so that arrays of it are copied
// whole and the remap transfer skips it. Types that cannot carry members (engine containers)
// specialise SerializeTraits instead.
//
// Traits members:
//   GetTypeString()           the serialized type name
//   Transfer(data, transfer)  the walk
//   kIsBasicType              a 1, 2 or 4 byte value
//   kMightContainPPtr         the remap transfer visits it (false skips plain data)
//   kAllowBulkTransfer        its stream bytes equal its memory bytes (arrays of it are copied whole)
//   kMinimumByteSize          the fewest stream bytes one value occupies (checks counts when reading)

#include <cstddef>
#include <cstdint>
#include <type_traits>

template<class T>
struct SerializeTraitsBase
{
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = true;
    static constexpr bool kAllowBulkTransfer = false;
    static constexpr size_t kMinimumByteSize = 1;
};

// Plain values whose stream form is their memory form (no references inside).
template<class T>
struct SerializeTraitsForPlainStruct : SerializeTraitsBase<T>
{
    static constexpr bool kMightContainPPtr = false;
    static constexpr bool kAllowBulkTransfer = true;
    static constexpr size_t kMinimumByteSize = sizeof(T);
};

template<class T, class = void>
struct DeclaresPlainData : std::false_type {};
template<class T>
struct DeclaresPlainData<T, std::enable_if_t<T::kSerializeAsPlainData>> : std::true_type {};

template<class T>
struct SerializeTraits : std::conditional_t<DeclaresPlainData<T>::value, SerializeTraitsForPlainStruct<T>, SerializeTraitsBase<T>>
{
    static const char* GetTypeString() { return T::GetTypeString(); }
    template<class TransferFunction> static void Transfer(T& data, TransferFunction& transfer) { data.Transfer(transfer); }
};

template<class T>
struct SerializeTraitsForBasicType : SerializeTraitsForPlainStruct<T>
{
    static constexpr bool kIsBasicType = true;
    template<class TransferFunction> static void Transfer(T& data, TransferFunction& transfer) { transfer.TransferBasicData(data); }
};

#define TARNU_BASIC_SERIALIZE_TRAITS(type, typeName) \
    template<> struct SerializeTraits<type> : SerializeTraitsForBasicType<type> \
    { \
        static const char* GetTypeString() { return typeName; } \
    };

TARNU_BASIC_SERIALIZE_TRAITS(char, "char")
TARNU_BASIC_SERIALIZE_TRAITS(uint8_t, "UInt8")
TARNU_BASIC_SERIALIZE_TRAITS(uint16_t, "UInt16")
TARNU_BASIC_SERIALIZE_TRAITS(int16_t, "SInt16")
TARNU_BASIC_SERIALIZE_TRAITS(int32_t, "int")
TARNU_BASIC_SERIALIZE_TRAITS(uint32_t, "unsigned int")
TARNU_BASIC_SERIALIZE_TRAITS(float, "float")

#undef TARNU_BASIC_SERIALIZE_TRAITS

// A bool is one byte in the stream; reading maps any non-zero byte to true.
template<>
struct SerializeTraits<bool> : SerializeTraitsForBasicType<bool>
{
    static constexpr bool kAllowBulkTransfer = false;
    static const char* GetTypeString() { return "bool"; }
};
