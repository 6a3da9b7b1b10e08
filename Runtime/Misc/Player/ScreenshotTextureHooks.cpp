// The texture half of the screenshot hooks: the engine's live textures and the user anisotropy
// limits, which a super-size capture sharpens while it renders.

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Misc/Player/Screenshot.h"

namespace
{
// An instance ID can belong to any kind of object, so the class is checked before the cast; an
// object that is not a texture gives null, just like an unknown ID.
Texture* FindTexture(int instanceID)
{
    Object* object = FindObjectWithInstanceID(instanceID);
    return object != nullptr && ClassRegistry::IsDerivedFrom(object->GetClassID(), ClassID_Texture)
               ? static_cast<Texture*>(object)
               : nullptr;
}
}

// Returns IDs instead of pointers, so each later call finds its texture afresh and skips one that
// has been destroyed since.
std::vector<int> ScreenshotHooks::GetTextureIDs()
{
    dynamic_array<Object*> textures(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_Texture, &textures, 1);
    std::vector<int> ids;
    for (Object* texture : textures)
        ids.push_back(texture->GetInstanceID());
    return ids;
}

bool ScreenshotHooks::TextureExists(int texture)
{
    return FindTexture(texture) != nullptr;
}

bool ScreenshotHooks::TextureHasMipMaps(int texture)
{
    Texture* found = FindTexture(texture);
    return found != nullptr && found->HasMipLevels();
}

float ScreenshotHooks::GetTextureMipBias(int texture)
{
    Texture* found = FindTexture(texture);
    // Zero is also a valid bias, so this result alone does not show that the texture is missing.
    return found != nullptr ? found->GetSettings().m_MipBias : 0.0f;
}

void ScreenshotHooks::SetTextureMipBias(int texture, float bias)
{
    // Only the stored setting changes here; ApplyTextureSettings is the separate step that applies
    // the sampler settings, and it has to follow.
    if (Texture* found = FindTexture(texture))
        found->GetSettings().m_MipBias = bias;
}

void ScreenshotHooks::ApplyTextureSettings(int texture)
{
    if (Texture* found = FindTexture(texture))
        found->ApplySamplerSettings();
}

// The leading :: in the body selects the free function; without it the name would find this member
// and call itself without end. The setter below relies on the same thing.
void ScreenshotHooks::GetUserAnisoLimits(int& minimum, int& maximum)
{
    ::GetUserAnisoLimits(minimum, maximum);
}

void ScreenshotHooks::SetUserAnisoLimits(int minimum, int maximum)
{
    ::SetUserAnisoLimits(minimum, maximum);
}
