// Internal calls of TarnuEngine.WWW: starting and releasing the engine download and reading its
// results.
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/ExportGenerated/ScriptDownloads.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Streaming/AssetBundle.h"
#include "Runtime/Streaming/WWW.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Connects a managed WWW object to a native download, from its creation through reading its
// results to its release. InitWWW stores the download's pointer in the managed object and also
// enters it in a mutex-guarded set; the readers fetch the pointer again on each call and raise
// once it is gone. A download leaves the set in one of two ways: DestroyWWW erases it and queues
// its release, or ReleaseScriptDownloads takes the whole set at once. The released flag, guarded
// by the same mutex, keeps these two from releasing the same download.
const char kDisposed[] = "WWW class has already been disposed.";
const char kCachedDataMessage[] = "WWWCached data can only be accessed using the assetBundle property!";

// The download behind a managed WWW; null for a null object and a disposed one.
WWW* Download(MonoObject* self) { return static_cast<WWW*>(ScriptingObjectNativeRecord(self)); }

// Gives the address of the pointer slot, so callers can write it as well as read it. The slot must
// be the first field of the object's class, and self must not be null because its class is read
// here.
WWW** PointerField(MonoObject* self)
{
    return reinterpret_cast<WWW**>(reinterpret_cast<char*>(self) + ScriptingFirstFieldOffset(mono_object_get_class(self)));
}

// Adapts Release to the plain function pointer that the main thread queue takes.
void ReleaseDownload(void* download) { static_cast<WWW*>(download)->Release(); }

// The downloads of the managed WWW objects not yet disposed or finalized (the finalizer runs on the
// runtime's own thread).
std::mutex gScriptDownloadsMutex;
std::unordered_set<WWW*> gScriptDownloads;
// Set once and never cleared; from then on DestroyWWW leaves downloads alone.
bool gScriptDownloadsReleased = false;

void WWW_InitWWW(MonoObject* self, MonoString* url, MonoArray* postData, MonoArray* headers)
{
    WWWHeaders fields;
    int count = headers != nullptr ? static_cast<int>(mono_array_length(headers)) : 0;
    // Headers come as a flat list of alternating names and values. Stopping at count - 1 keeps i +
    // 1 in range: with 5 entries the pairs (0,1) and (2,3) are read and the fifth is ignored.
    for (int i = 0; i < count - 1; i += 2)
    {
        fields[ScriptingStringToEngineString(mono_array_get(headers, MonoString*, i)).c_str()] =
            ScriptingStringToEngineString(mono_array_get(headers, MonoString*, i + 1)).c_str();
    }
    const void* data = nullptr;
    // A null postData keeps the null pointer and length -1, while an empty array gives length 0
    // with a non-null pointer, so the two cases stay distinguishable.
    int length = -1;
    if (postData != nullptr)
    {
        length = static_cast<int>(mono_array_length(postData));
        data = length > 0 ? mono_array_addr(postData, char, 0) : "";
    }
    WWW* download = CreateWWW(ScriptingStringToEngineString(url).c_str(), data, length, fields, false, 0, 0);
    *PointerField(self) = download;
    std::lock_guard<std::mutex> lock(gScriptDownloadsMutex);
    // Null never enters the set, which lets ReleaseScriptDownloads use its entries without a test.
    if (download != nullptr)
        gScriptDownloads.insert(download);
}

// The finalizer calls this on the runtime's own thread: the release then runs on the main thread.
void WWW_DestroyWWW(MonoObject* self, MonoBoolean cancel)
{
    if (self == nullptr)
        return;
    // The slot is cleared as soon as it is read, so a repeated call finds null and returns.
    WWW* download = *PointerField(self);
    *PointerField(self) = nullptr;
    if (download == nullptr)
        return;
    {
        // After the shutdown's release the download may be gone: it is not looked at.
        std::lock_guard<std::mutex> lock(gScriptDownloadsMutex);
        if (gScriptDownloadsReleased)
            return;
        // Erasing under the lock makes this call the one that releases the download; a later
        // shutdown no longer finds it.
        gScriptDownloads.erase(download);
    }
    // Cancel runs at once on the calling thread and has to come before the queueing, since the
    // download may be gone once the release has run.
    if (cancel)
        download->Cancel();
    GetMainThreadReleaseQueue().Release(ReleaseDownload, download);
}

MonoString* WWW_get_responseHeadersString(MonoObject* self)
{
    WWW* download = Download(self);
    if (download == nullptr)
        return RaiseNullReferenceException("%s", kDisposed);
    return NewManagedStringUTF8(download->GetResponseHeaders().c_str());
}

MonoArray* WWW_get_bytes(MonoObject* self)
{
    WWW* download = Download(self);
    if (download == nullptr)
        return RaiseNullReferenceException("%s", kDisposed);
    // This kind is refused with a log entry and a null result, not an exception.
    if (download->GetKind() == 2)
    {
        WriteLogEntry(kCachedDataMessage, 0, "", 128, kLogModeError, 0, 0);
        return nullptr;
    }
    // WWW::GetSecurityPolicy: HasCrossDomainAccess.
    if (download->HasCrossDomainAccess() != 1)
        return RaiseSecurityException("No valid crossdomain policy available to allow access");
    // Until the transfer is done the size counts as 0, so an early read gives an empty array
    // instead of null or partial data.
    int size = download->IsTransferDone() ? download->GetSize() : 0;
    const uint8_t* data = download->GetData();
    // Without a buffer the size is forced to 0, which also skips the copy below.
    if (data == nullptr)
        size = 0;
    MonoArray* bytes = mono_array_new(mono_domain_get(), mono_get_byte_class(), size);
    if (size > 0)
        std::memcpy(mono_array_addr(bytes, char, 0), data, size);
    return bytes;
}

MonoString* WWW_get_error(MonoObject* self)
{
    WWW* download = Download(self);
    if (download == nullptr)
        return RaiseNullReferenceException("%s", kDisposed);
    const char* error = download->GetError();
    // A null result tells the script that there is no error.
    return error != nullptr ? NewManagedStringUTF8(error) : nullptr;
}

MonoBoolean WWW_get_isDone(MonoObject* self)
{
    // A disposed object raises here, so a script polling it gets an exception and not a false that
    // would never change.
    WWW* download = Download(self);
    if (download == nullptr)
        return RaiseNullReferenceException("%s", kDisposed);
    return download->IsDone() ? 1 : 0;
}

float WWW_get_progress(MonoObject* self)
{
    WWW* download = Download(self);
    if (download == nullptr)
        return RaiseNullReferenceException("%s", kDisposed);
    return download->GetProgress();
}

// A new clip over the download (type 0: from the URL), or null when it cannot be read.
MonoObject* WWW_GetAudioClip(MonoObject* self, MonoBoolean threeD, MonoBoolean stream, int audioType)
{
    WWW* download = Download(self);
    if (download == nullptr)
        return RaiseNullReferenceException("%s", kDisposed);
    if (download->GetKind() == 2)
    {
        WriteLogEntry(kCachedDataMessage, 0, "", 203, kLogModeError, 0, 0);
        return nullptr;
    }
    // The static cast relies on the class ID passed here, which makes the produced object an
    // AudioClip.
    AudioClip* clip = static_cast<AudioClip*>(ProduceObjectOfClass(AudioClip::kClassID, 0, kMemBaseObject, CreationModeDefault));
    clip->ResetToDefaults();
    clip->Set3D(threeD != 0);
    // AudioClip::InitFromWWW: InitFromDownload.
    if (!clip->InitFromDownload(download, stream != 0, audioType))
    {
        // The clip already exists as an engine object when reading fails, so it has to be
        // destroyed before null is returned.
        DestroyObjectWithChecks(clip, true);
        return nullptr;
    }
    return GetOrCreateManagedObject(clip);
}

MonoObject* WWW_get_assetBundle(MonoObject* self)
{
    WWW* download = Download(self);
    if (download == nullptr)
        return RaiseNullReferenceException("%s", kDisposed);
    // Unlike the bytes and audio clip calls, this one does not refuse kind 2; it is the access the
    // logged message points to.
    return GetOrCreateManagedObject(GetAssetBundleFromWWW(*download));
}
}

void ReleaseScriptDownloads()
{
    // The set is swapped into a local one so that Cancel and Release run without the mutex held.
    std::unordered_set<WWW*> held;
    {
        std::lock_guard<std::mutex> lock(gScriptDownloadsMutex);
        // The flag and the swap share one locked section. A concurrent DestroyWWW has either
        // erased its download already and releases it itself, or sees the flag and leaves it to
        // this function.
        gScriptDownloadsReleased = true;
        held.swap(gScriptDownloads);
    }
    for (WWW* download : held)
    {
        download->Cancel();
        download->Release();
    }
}

void RegisterTarnuEngineWWWBindings()
{
    // Each name must match the managed declaration, and the cast to a plain pointer hides the
    // signature from the compiler, so a changed parameter list has to be changed on both sides.
    RegisterInternalCall("TarnuEngine.WWW::InitWWW", reinterpret_cast<const void*>(WWW_InitWWW));
    RegisterInternalCall("TarnuEngine.WWW::DestroyWWW", reinterpret_cast<const void*>(WWW_DestroyWWW));
    RegisterInternalCall("TarnuEngine.WWW::get_responseHeadersString", reinterpret_cast<const void*>(WWW_get_responseHeadersString));
    RegisterInternalCall("TarnuEngine.WWW::get_bytes", reinterpret_cast<const void*>(WWW_get_bytes));
    RegisterInternalCall("TarnuEngine.WWW::get_error", reinterpret_cast<const void*>(WWW_get_error));
    RegisterInternalCall("TarnuEngine.WWW::GetAudioClip", reinterpret_cast<const void*>(WWW_GetAudioClip));
    RegisterInternalCall("TarnuEngine.WWW::get_isDone", reinterpret_cast<const void*>(WWW_get_isDone));
    RegisterInternalCall("TarnuEngine.WWW::get_progress", reinterpret_cast<const void*>(WWW_get_progress));
    RegisterInternalCall("TarnuEngine.WWW::get_assetBundle", reinterpret_cast<const void*>(WWW_get_assetBundle));
}
