#include "Runtime/Mono/TextAsset.h"

#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// Whether a managed string can be made of the text (the runtime itself decodes leniently).
bool RuntimeAcceptsUTF8(const EngineString& text)
{
    return IsValidUTF8(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}
}

TextAsset::TextAsset(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode)
{
}

void TextAsset::PostLoadAwake(int) {}

bool TextAsset::SetScriptText(const EngineString& text, bool keepBytes)
{
    m_Script = text;
    if (keepBytes || RuntimeAcceptsUTF8(text))
        return true;
    m_Script.clear();
    for (char c : text)
    {
        if (static_cast<unsigned char>(c) <= 126)
            m_Script.push_back(c);
    }
    return true;
}

const EngineString& TextAsset::GetScriptClassName() const
{
    static const EngineString empty;
    return empty;
}

template<class TransferFunction>
void TextAsset::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Script, "m_Script", kReferenceWordFlag);
    transfer.Transfer(m_PathName, "m_PathName", kReferenceWordFlag);
}

void TextAsset::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void TextAsset::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void TextAsset::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void TextAsset::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "TextAsset"); }

template void TextAsset::Transfer(WriteStreamTransfer&);
template void TextAsset::Transfer(ReadStreamTransfer&);
template void TextAsset::Transfer(ReferenceRemapTransfer&);
template void TextAsset::Transfer(TypeTreeBuildTransfer&);
