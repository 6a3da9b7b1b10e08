#pragma once
// The signatures of a managed assembly's metadata (ECMA-335 II.23.2), checked for the assembly
// check (AssemblyImageCheck.h): every element type known, every type reference in range, every
// count within the blob, and nothing left over.

#include <cstddef>
#include <cstdint>

enum class SignatureKind
{
    Field,          // Field.Signature
    Method,         // MethodDef.Signature
    MemberRef,      // MemberRef.Signature: a field's or a method's
    StandAlone,     // StandAloneSig.Signature: locals, or a method's for an indirect call
    Property,       // Property.Type
    TypeSpec,       // TypeSpec.Signature
    MethodSpec,     // MethodSpec.Instantiation
};

// The row counts of the type tables a signature may name.
struct SignatureTypeRows
{
    uint32_t typeDefs;
    uint32_t typeRefs;
    uint32_t typeSpecs;
};

bool IsWellFormedSignature(SignatureKind kind, const uint8_t* blob, size_t size, const SignatureTypeRows& rows);
