#pragma once
// Cubemap (class 89): six square power-of-two faces kept as the six images of a Texture2D image
// and uploaded as one cube texture. It lists the 2D textures it was made from.

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/Texture2D.h"

class Cubemap : public Texture2D
{
public:
    static constexpr int kClassID = ClassID_Cubemap;

    // Six null source textures.
    Cubemap(MemoryLabel label, ObjectCreationMode mode);

    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    int GetDimension() const override { return kTexDimCube; }
    // Faces must be square powers of two; always six images.
    bool InitImage(int width, int height, int format, int flags, int imageCount) override;
    // Only on devices with cube maps; the wrap mode becomes clamp.
    void UploadToDevice(bool force) override;
    void RebuildMipLevels() override;

    std::vector<PPtr<Texture2D>>& GetSourceTextures() { return m_SourceTextures; }

private:
    std::vector<PPtr<Texture2D>> m_SourceTextures;
};
