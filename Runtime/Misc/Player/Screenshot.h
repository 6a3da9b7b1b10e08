#pragma once
// Screenshots: a script's request (file name, super-size factor) is recorded, and the frame is
// captured when the platform layer is about to present it, with the final framebuffer bound. A
// factor of 2 or more renders the scene factor x factor times with sub-pixel shifted projections
// and interleaves the passes into one image that many times larger in each direction. The PNG is
// encoded and written on a writer thread, one file at a time. Main thread only (except the
// writer).

#include <string>
#include <vector>

struct ScreenshotRect
{
    float x, y, width, height;
};

// What the capture asks of the renderer: the window, the render manager's cameras and the live
// textures (both by instance id), and the user anisotropy limits. The base reaches the engine's
// render manager, cameras, textures and texture settings.
class ScreenshotHooks
{
public:
    virtual ~ScreenshotHooks() = default;

    // The render manager's window and cameras (both lists), by instance id.
    virtual ScreenshotRect GetWindowRect();
    virtual std::vector<int> GetCameraIDs();
    virtual bool CameraExists(int camera);
    virtual ScreenshotRect GetNormalizedViewportRect(int camera);
    virtual void SetNormalizedViewportRect(int camera, const ScreenshotRect& rect);
    // Back to the projection computed from the camera's own settings.
    virtual void ResetProjectionMatrix(int camera);
    virtual ScreenshotRect GetScreenViewportRect(int camera);
    virtual bool IsOrthographic(int camera);
    // Column-major: element 4 x column + row.
    virtual void GetProjectionMatrix(int camera, float matrix[16]);
    virtual void SetProjectionMatrix(int camera, const float matrix[16]);

    // The live textures, by instance id; the base reaches the engine's textures.
    virtual std::vector<int> GetTextureIDs();
    virtual bool TextureExists(int texture);
    virtual bool TextureHasMipMaps(int texture);
    virtual float GetTextureMipBias(int texture);
    virtual void SetTextureMipBias(int texture, float bias);
    virtual void ApplyTextureSettings(int texture);

    virtual void GetUserAnisoLimits(int& minimum, int& maximum);
    virtual void SetUserAnisoLimits(int minimum, int maximum);
};

// Installs the hooks (not owned); null restores the empty ones.
void SetScreenshotHooks(ScreenshotHooks* hooks);

// The file goes into the Documents folder; a name with "/" or ".." is refused (logged). The
// factor is clamped to 0..16. A later request before the capture replaces an earlier one.
void QueueScreenshot(const std::string& fileName, int superSize);
bool IsScreenshotPending();
// The pending path ("" when none).
const std::string& GetPendingScreenshotPath();
// Captures the pending request (nothing when none) and hands the image to the writer thread.
void CaptureScreenshotNow();
// Waits until the writer thread has written its file.
void WaitForScreenshotWrite();

// Super-size captures larger than this many pixels fail.
constexpr long long kMaximumScreenshotPixels = 64ll * 1024 * 1024;
