/*
 * Captures the window into an image, at its own size or enlarged by an integer factor, and writes
 * it as a PNG on a writer thread. QueueScreenshot only records a path and a factor, and
 * CaptureScreenshotNow later does the work and clears the request. An enlarged capture renders the
 * frame m by m times with slightly shifted cameras and interleaves the pixels, instead of using a
 * larger render target. The request and the hooks are plain globals without a lock, so queueing
 * and capturing belong on one thread; the writer touches just the job it is given.
 */
#include "Runtime/Misc/Player/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/Player/ScreenshotImage.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// The frame is rendered once per pass, so a factor of 16 already costs 256 renderings.
constexpr int kMaximumSuperSize = 16;

ScreenshotHooks gEmptyHooks;
ScreenshotHooks* gHooks = &gEmptyHooks;
std::string gPendingPath;
int gPendingSuperSize = 0;

// Created by CaptureScreenshotNow, which deletes it if the capture fails; otherwise
// WriteScreenshot owns and deletes it.
struct WriteJob
{
    std::string path;
    ScreenshotImage image;
};

Thread& WriterThread()
{
    // One thread object serves all screenshots, so at most one file is being written in the
    // background.
    static Thread thread;
    return thread;
}

int WriteScreenshot(void* userData)
{
    WriteJob* job = static_cast<WriteJob*>(userData);
    job->image.ReformatToRGB();
    if (!job->image.SavePNGToFile(job->path))
        LogErrorString("Failed to store screen shot");
    else
        PrintToConsole("Screenshot written to %s\n", job->path.c_str());
    delete job;
    return 0;
}

// Cameras and textures are recorded by id, so one that is destroyed during the passes can be
// detected and skipped.
struct RecordedCamera
{
    int camera;
    ScreenshotRect viewport;
};

struct RecordedTexture
{
    int texture;
    float mipBias;
};

// Shifts the camera's projection by the sub-pixel offset of pass (row o, column j) of m.
void ShiftCameraProjection(ScreenshotHooks& hooks, int camera, int o, int j, int m)
{
    // Starts from the unshifted matrix; otherwise the offsets of successive passes would add up.
    hooks.ResetProjectionMatrix(camera);
    ScreenshotRect pixels = hooks.GetScreenViewportRect(camera);
    float matrix[16];
    hooks.GetProjectionMatrix(camera, matrix);
    // Clip space is 2 units wide, so a pixel measures 2 / width. With m = 2 and a width of 960,
    // column 0 gives -0.5 / 480, half a pixel, and column 1 gives 0.
    float dx = (static_cast<float>(j) / m - 0.5f) / (pixels.width * 0.5f);
    float dy = (static_cast<float>(o) / m - 0.5f) / (pixels.height * 0.5f);
    // An orthographic projection is shifted through its translation. In a perspective one the
    // offset is multiplied by z and later divided by w, which is -z, so the opposite sign moves
    // the image the same way.
    if (hooks.IsOrthographic(camera))
    {
        matrix[12] -= dx;
        matrix[13] -= dy;
    }
    else
    {
        matrix[8] += dx;
        matrix[9] += dy;
    }
    hooks.SetProjectionMatrix(camera, matrix);
}

bool CapturePlain(int x, int y, int width, int height, ScreenshotImage& image)
{
    return image.Allocate(width, height) && GetPlayerLoopHooks().ReadPixelsRGBA8(x, y, width, height, image.GetPixels());
}

// Every pass must read back; the cameras, textures and limits are restored either way.
bool CaptureSuperSized(int m, int x, int y, int width, int height, ScreenshotImage& result)
{
    ScreenshotHooks& hooks = *gHooks;
    PlayerLoopHooks& loop = GetPlayerLoopHooks();
    // Computed in 64 bits, since 4096 by 4096 at factor 16 is 4294967296 pixels, too many for an
    // int. The test comes before any setting is changed, so the early return has nothing to
    // restore.
    long long pixels = static_cast<long long>(width) * m * static_cast<long long>(height) * m;
    ScreenshotImage pass;
    if (pixels > kMaximumScreenshotPixels || !result.Allocate(width * m, height * m) || !pass.Allocate(width, height))
        return false;

    std::vector<RecordedCamera> cameras;
    for (int camera : hooks.GetCameraIDs())
    {
        if (hooks.CameraExists(camera))
            cameras.push_back({ camera, hooks.GetNormalizedViewportRect(camera) });
    }
    float levels = std::log2(static_cast<float>(m));
    std::vector<RecordedTexture> textures;
    for (int texture : hooks.GetTextureIDs())
    {
        float bias = hooks.GetTextureMipBias(texture);
        textures.push_back({ texture, bias });
        // Each doubling of the size needs one mip level finer, plus one more level: at factor 4 a
        // bias of 0 becomes 0 - 1 - 2 = -3.
        if (hooks.TextureHasMipMaps(texture))
            hooks.SetTextureMipBias(texture, bias - 1.0f - levels);
        hooks.ApplyTextureSettings(texture);
    }
    int anisoMinimum, anisoMaximum;
    hooks.GetUserAnisoLimits(anisoMinimum, anisoMaximum);
    hooks.SetUserAnisoLimits(16, 16);

    bool allRead = true;
    for (int o = 0; o < m; ++o)
    {
        for (int j = 0; j < m; ++j)
        {
            for (const RecordedCamera& recorded : cameras)
            {
                if (hooks.CameraExists(recorded.camera))
                    ShiftCameraProjection(hooks, recorded.camera, o, j, m);
            }
            loop.RenderCameras();
            loop.RepaintGUI();
            // The read stands before the && so that it still runs after an earlier pass has
            // failed.
            allRead = loop.ReadPixelsRGBA8(x, y, width, height, pass.GetPixels()) && allRead;
            for (int row = 0; row < height; ++row)
            {
                const uint8_t* source = pass.GetRow(row);
                // Each pass fills one place in every m by m block. With m = 2, pass o = 1, j = 0
                // puts the pixel at row 5, column 3 into row 11, column 6, so together the passes
                // cover the result without overlap.
                uint8_t* target = result.GetRow(row * m + o);
                for (int column = 0; column < width; ++column)
                    std::memcpy(target + (static_cast<size_t>(column) * m + j) * 4, source + static_cast<size_t>(column) * 4, 4);
            }
        }
    }

    hooks.SetUserAnisoLimits(anisoMinimum, anisoMaximum);
    for (const RecordedTexture& recorded : textures)
    {
        if (!hooks.TextureExists(recorded.texture))
            continue;
        hooks.SetTextureMipBias(recorded.texture, recorded.mipBias);
        hooks.ApplyTextureSettings(recorded.texture);
    }
    for (const RecordedCamera& recorded : cameras)
    {
        if (!hooks.CameraExists(recorded.camera))
            continue;
        hooks.SetNormalizedViewportRect(recorded.camera, recorded.viewport);
        // Drops the shift left by the last pass.
        hooks.ResetProjectionMatrix(recorded.camera);
    }
    return allRead;
}
}

void SetScreenshotHooks(ScreenshotHooks* hooks)
{
    // The hooks are not owned and must outlive their use; null restores the built-in set, so
    // gHooks can be used without a check.
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

void QueueScreenshot(const std::string& fileName, int superSize)
{
    // The name is joined onto the Documents folder (made when missing): it must not lead out of it.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName.find("..") != std::string::npos)
    {
        LogErrorString("Screen shot file name must be a plain file name: " + fileName);
        return;
    }
    // A second request before the capture replaces the first, while a rejected name leaves an
    // earlier request in place.
    gPendingPath = JoinPath(GetPersistentDataPath(), fileName);
    // The factor is clamped, so -3 becomes 0 and 40 becomes 16; 0 and 1 both lead to a plain
    // capture.
    gPendingSuperSize = std::min(std::max(superSize, 0), kMaximumSuperSize);
}

bool IsScreenshotPending()
{
    return !gPendingPath.empty();
}

const std::string& GetPendingScreenshotPath()
{
    return gPendingPath;
}

void CaptureScreenshotNow()
{
    if (gPendingPath.empty())
        return;
    int m = gPendingSuperSize;
    ScreenshotRect window = gHooks->GetWindowRect();
    int width = static_cast<int>(window.width);
    int height = static_cast<int>(window.height);
    int x = static_cast<int>(window.x);
    int y = static_cast<int>(window.y);

    WriteJob* job = new WriteJob();
    bool captured = m < 2 ? CapturePlain(x, y, width, height, job->image) : CaptureSuperSized(m, x, y, width, height, job->image);
    if (captured)
    {
        job->path = gPendingPath;
        Thread& writer = WriterThread();
        // Waits for the previous file, since the thread object is shared; captures in quick
        // succession therefore hold up the caller.
        writer.WaitForExit();
        // The captured image is not lost when its writer cannot start: it is written here instead.
        if (!writer.Run(WriteScreenshot, job))
        {
            LogErrorString("The screen shot writer could not start: the screen shot is written on the main thread");
            WriteScreenshot(job);
        }
    }
    else
    {
        delete job;
        LogErrorString("Failed to capture screen shot");
    }
    // Cleared after a failure too, so a failed capture is not tried again in the next frame.
    gPendingPath.clear();
}

void WaitForScreenshotWrite()
{
    // Once this returns, the background write has ended, whether the file was stored or the
    // failure logged.
    WriterThread().WaitForExit();
}
