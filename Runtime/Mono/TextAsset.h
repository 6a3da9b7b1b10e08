#pragma once
// TextAsset (class 49): an asset carrying a text, read by scripts as a string. MonoScript and
// Shader derive from it and keep their own text in the same field.

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Utilities/EngineString.h"

class TextAsset : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_TextAsset;

    TextAsset(MemoryLabel label, ObjectCreationMode mode);

    // Nothing of its own; derived classes call it directly.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The name, then "m_Script" and "m_PathName" (text before path).
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Stores the text. Text the runtime does not accept as UTF-8 is reduced to its bytes up to
    // 126 unless keepBytes is set. Always true.
    virtual bool SetScriptText(const EngineString& text, bool keepBytes);
    bool SetScript(const EngineString& text) { return SetScriptText(text, false); }
    // The class a script asset names; empty for a plain text.
    virtual const EngineString& GetScriptClassName() const;

    const EngineString& GetScriptText() const { return m_Script; }
    const EngineString& GetPathName() const { return m_PathName; }
    void SetPathName(const EngineString& path) { m_PathName = path; }

protected:
    EngineString m_PathName;
    EngineString m_Script;
};
