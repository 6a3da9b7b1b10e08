#pragma once
// SubstanceArchive (class 184): a procedural texture package. It holds the package's assembly
// bytes, whether they are already pushed into the linker handle of the current link, and the
// linked data of a single material, kept so that copies of that material reuse it without
// linking. The package has no serialized form: its owner fills the assembly.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"

class SubstanceArchive : public NamedObject
{
public:
    static constexpr int kClassID = 184;

    SubstanceArchive(MemoryLabel label, ObjectCreationMode mode);
    ~SubstanceArchive() override;
    int QueryClassID() const override { return kClassID; }

    void SetPackageData(const void* data, size_t size);
    const uint8_t* GetPackageData() const { return m_Assembly.data(); }
    int32_t GetPackageSize() const { return int32_t(m_Assembly.size()); }

    bool IsPushed() const { return m_Pushed; }
    void SetPushed(bool pushed) { m_Pushed = pushed; }

    bool HasLinkedBinaryData() const { return m_HasLinkedData; }
    const uint8_t* GetLinkedBinaryData() const { return m_LinkedData; }
    size_t GetLinkedBinarySize() const { return m_LinkedDataSize; }
    // Keeps a copy of the linked data; false (with a warning) when the package already has some or
    // the copy cannot be allocated.
    bool SaveLinkedBinaryData(const void* bytes, size_t size);

private:
    std::vector<uint8_t> m_Assembly;
    bool m_Pushed = false;
    uint8_t* m_LinkedData = nullptr;
    size_t m_LinkedDataSize = 0;
    bool m_HasLinkedData = false;
};
