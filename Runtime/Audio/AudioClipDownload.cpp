// Clips read from a download while or after it arrives: the type from the URL, and the kit's file
// callbacks over the download's bytes (between its lock and unlock, while the main thread adds
// more).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/DownloadFileCallbacks.h"
#include "Runtime/Streaming/WWW.h"
#include "Runtime/Utilities/Log.h"

using namespace AudioKit;

namespace
{
// The lower-cased text after the last "." of the URL's last path component (query and fragment
// left out).
std::string UrlExtension(const char* url)
{
    // A null URL counts as an empty one and gives an empty extension, which TypeFromExtension maps
    // to the unknown type.
    std::string path(url != nullptr ? url : "");
    // The query goes first because it may hold slashes or dots of its own: "music/Song.MP3?v=1.2"
    // is cut to "music/Song.MP3" and ends as "mp3". Without either mark the whole text stays.
    path = path.substr(0, path.find_first_of("?#"));
    const size_t slash = path.find_last_of('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = last.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : last.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}
}

// The name is not a path: CreateDownloadSound passes the download's own pointer as the sound name,
// and it is cast back here. Every return after the lock has to unlock first.
int DownloadFileOpen(const char* name, int, unsigned* size, void** handle, void** userData)
{
    WWW* download = reinterpret_cast<WWW*>(const_cast<char*>(name));
    if (download == nullptr)
        return kErrInvalidParam;
    download->LockPartialData();
    const int bytes = download->GetPartialSize();
    // With no bytes yet there is no size to estimate from, so the open fails as not ready and no
    // cursor is allocated.
    if (bytes <= 0)
    {
        download->UnlockPartialData();
        return kErrFileNotReady;
    }
    // The whole size as far as the progress tells; a progress of 0 gives the largest size.
    const double estimate = static_cast<double>(bytes) * (1.0 / static_cast<double>(download->GetProgress()));
    // For example, 1000 bytes at progress 0.25 give 4000. The limit is tested before the cast
    // because converting an infinite, NaN or too large double to unsigned is undefined. The result
    // is only an estimate, and the cursor keeps it as the limit for seeks.
    const double largest = std::numeric_limits<unsigned>::max();
    *size = std::isnan(estimate) || estimate >= largest ? std::numeric_limits<unsigned>::max() : static_cast<unsigned>(estimate);
    *handle = download;
    *userData = new DownloadCursor{ download, 0, *size };
    download->UnlockPartialData();
    return kOK;
}

// Frees just the cursor made by DownloadFileOpen. The reference to the download belongs to the
// clip and is dropped in ReleaseDownload.
int DownloadFileClose(void* handle, void* userData)
{
    if (handle == nullptr)
        return kErrInvalidParam;
    delete static_cast<DownloadCursor*>(userData);
    return kOK;
}

int DownloadFileRead(void* handle, void* buffer, unsigned wanted, unsigned* read, void* userData)
{
    DownloadCursor* cursor = static_cast<DownloadCursor*>(userData);
    if (handle == nullptr || cursor == nullptr)
        return kErrInvalidParam;
    WWW* download = cursor->download;
    download->LockPartialData();
    const unsigned bytes = static_cast<unsigned>(std::max(0, download->GetPartialSize()));
    // A seek is checked against the estimated size, so the position can lie beyond the bytes that
    // have arrived. This test also keeps the unsigned subtraction below from wrapping.
    if (bytes < cursor->position)
    {
        download->UnlockPartialData();
        return kErrFileNotReady;
    }
    // With 1000 bytes arrived, the position at 900 and 400 wanted, 100 bytes are copied, the
    // position becomes 1000 and the result is end of data. At exactly 1000 nothing is copied and
    // the count is 0.
    const unsigned n = std::min(bytes - cursor->position, wanted);
    if (n > 0)
        std::memcpy(buffer, download->GetPartialData() + cursor->position, n);
    *read = n;
    cursor->position += n;
    download->UnlockPartialData();
    return n < wanted ? kErrFileEndOfData : kOK;
}

// Moves the cursor without touching the data, so no lock is taken. The clip is found through the
// download; one that streams refuses every seek. Otherwise any position up to and including the
// estimated size is accepted, and DownloadFileRead deals with bytes that have not arrived.
int DownloadFileSeek(void* handle, unsigned position, void* userData)
{
    DownloadCursor* cursor = static_cast<DownloadCursor*>(userData);
    if (handle == nullptr || cursor == nullptr)
        return kErrInvalidParam;
    AudioClip* clip = cursor->download->GetAudioClip();
    if ((clip != nullptr && clip->IsDownloadStream()) || position > cursor->size)
        return kErrFileCouldNotSeek;
    cursor->position = position;
    return kOK;
}

// The comparison is case-sensitive and expects no leading dot, which is the form UrlExtension
// delivers.
int AudioClip::TypeFromExtension(const std::string& extension)
{
    if (extension == "ogg")
        return kSoundTypeOggVorbis;
    if (extension == "mp2" || extension == "mp3")
        return kSoundTypeMPEG;
    if (extension == "wav")
        return kSoundTypeWAV;
    if (extension == "it")
        return kSoundTypeIT;
    if (extension == "xm")
        return kSoundTypeXM;
    if (extension == "s3m")
        return kSoundTypeS3M;
    if (extension == "mod")
        return kSoundTypeMOD;
    return kSoundTypeUnknown;
}

// True means the type was accepted and the download is now referenced. The result of LoadSound is
// not passed on, so the clip may still be without a kit sound.
bool AudioClip::InitFromDownload(WWW* download, bool stream, int type)
{
    m_Download = download;
    if (download == nullptr)
        return false;
    const std::string extension = UrlExtension(download->GetUrl());
    if (type == 0)
        type = TypeFromExtension(extension);
    m_Type = type;
    // Ogg Vorbis is refused whether it came from the extension or from the caller. No reference
    // has been taken yet, so on both refusals clearing the pointer is all the undoing needed.
    if (type == kSoundTypeOggVorbis)
    {
        LogErrorString("Streaming of '" + extension + "' on this platform is not supported");
        m_Download = nullptr;
        return false;
    }
    if (type == kSoundTypeUnknown)
    {
        LogErrorString(std::string("Unable to determine the audio type from the URL (") + (download->GetUrl() != nullptr ? download->GetUrl() : "") + ") . Please specify the type.");
        m_Download = nullptr;
        return false;
    }
    // The back-pointer, the reference and both flags are in place before LoadSound, because
    // DownloadFileSeek asks the download for its clip and that clip for its stream flag.
    download->SetAudioClip(this);
    download->AddRef();
    m_FromDownload = true;
    m_DownloadStream = stream;
    LoadSound();
    return true;
}

void AudioClip::ReleaseDownload()
{
    // m_FromDownload is set right after AddRef, so it tells that there is a reference to give
    // back.
    if (m_Download == nullptr || !m_FromDownload)
        return;
    // The download may point to another clip by now, and that link must stay. This comes before
    // Release, after which the download may no longer exist.
    if (m_Download->GetAudioClip() == this)
        m_Download->SetAudioClip(nullptr);
    m_Download->Release();
    m_Download = nullptr;
}

Sound* AudioClip::CreateDownloadKitSound()
{
    AudioManager* manager = AudioManagerInstance();
    // A clip that does not stream needs the complete file, so it gets no sound until the progress
    // is exactly 1. A stream may start on partial data.
    if (manager == nullptr || (!m_DownloadStream && m_Download->GetProgress() != 1.0f))
        return nullptr;
    return manager->CreateDownloadSound(m_Download, m_3D, m_Type, m_Format, m_Frequency, m_Channels, m_DownloadStream);
}

// Returns null when the kit is not running or refuses the sound; a refusal is recorded through
// RecordKitError.
Sound* AudioManager::CreateDownloadSound(WWW* download, bool is3D, int type, int format, int frequency, int channels, bool stream)
{
    if (!m_KitStarted)
        return nullptr;
    // The mode is built by adding, which equals combining bits only while no flag is added twice.
    // Each later line therefore adds flags that are not in the mode yet.
    unsigned mode = kMode3DCustomRolloff | kModeLoopNormal;
    mode += type == kSoundTypeRaw ? kModeOpenRaw : 0;
    mode += is3D ? kModeSoftware | kMode3D : kModeSoftware | kMode2D;
    mode += type == kSoundTypeMPEG ? kModeMpegSearch : kModeIgnoreTags;
    mode += stream ? kModeCreateStream : kModeCreateSample;
    CreateSoundExInfo info = {};
    info.cbsize = sizeof(info);
    info.decodebuffersize = 16384;
    info.suggestedsoundtype = type;
    info.format = format;
    info.defaultfrequency = frequency;
    info.numchannels = channels;
    info.useropen = DownloadFileOpen;
    info.userclose = DownloadFileClose;
    info.userread = DownloadFileRead;
    info.userseek = DownloadFileSeek;
    info.userdata = download;
    Sound* sound = nullptr;
    const int result = m_System->createSound(reinterpret_cast<const char*>(download), mode, &info, &sound);
    if (result != kOK)
    {
        RecordKitError(result);
        return nullptr;
    }
    sound->setMode(kModeLoopOff);
    return sound;
}
