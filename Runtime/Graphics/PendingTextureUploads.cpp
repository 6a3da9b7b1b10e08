// The queue between the loading thread, which reads textures, and the main thread, which uploads
// them. While a large batch uploads the main thread keeps the queue locked, so the loader waits at
// its next texture instead of competing for memory bandwidth.

#include <algorithm>
#include <vector>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
std::vector<Texture2D*>& PendingTextures()
{
    static std::vector<Texture2D*> textures;
    return textures;
}
}

RecursiveMutex& PendingTextureUploadsMutex()
{
    static RecursiveMutex mutex;
    return mutex;
}

void QueuePendingTextureUpload(Texture2D* texture)
{
    {
        RecursiveMutex::AutoLock lock(PendingTextureUploadsMutex());
        PendingTextures().push_back(texture);
    }
    SleepSeconds(0.001);
}

void RemovePendingTextureUpload(Texture2D* texture)
{
    RecursiveMutex::AutoLock lock(PendingTextureUploadsMutex());
    std::vector<Texture2D*>& textures = PendingTextures();
    textures.erase(std::remove(textures.begin(), textures.end(), texture), textures.end());
}

void IntegratePendingTextureUploads()
{
    RecursiveMutex& mutex = PendingTextureUploadsMutex();
    mutex.Lock();
    std::vector<Texture2D*> taken;
    taken.swap(PendingTextures());
    if (taken.empty())
    {
        mutex.Unlock();
        return;
    }
    long long bytes = 0;
    for (Texture2D* texture : taken)
        bytes += texture->GetCompleteImageSize();
    bool locked = bytes > kPendingUploadUnlockedBytes;
    if (!locked)
        mutex.Unlock();
    for (Texture2D* texture : taken)
    {
        if (texture->HasImageData())
            texture->UploadToDevice(false);
    }
    if (locked)
        mutex.Unlock();
}
