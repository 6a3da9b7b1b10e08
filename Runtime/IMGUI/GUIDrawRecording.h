#pragma once
// A recording of what the GUI draws, for tests that check drawing without reading pixels back:
// every style draw (style name, rectangle, content, state flags) and every texture drawn through
// the scripts' texture call. Off until started; while off the hooks cost one test. Main thread only.

#include <string>
#include <vector>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"

class GUIStyle;
class Texture;
struct GUIContent;
namespace Tarnu
{
class Material;
}

struct GUIDrawRecord
{
    enum Kind
    {
        kStyle = 0,
        kTexture = 1
    };
    int kind = kStyle;
    const GUIStyle* style = nullptr; // the style's record, which the managed style points at
    std::string styleName; // UTF-8; empty for textures
    std::string text;      // the content's text, UTF-8
    Rectf rect;            // as given: local to the innermost clip for styles, GUI space for textures
    Rectf screenRect;      // rect in unclipped GUI space
    Rectf sourceRect;      // textures: the part drawn, in texture coordinates
    int imageID = 0;       // the content's image or the texture drawn (instance id)
    int materialID = 0;
    ColorRGBA32 color;
    bool hover = false, active = false, on = false, keyboardFocus = false;
};

// Starting clears what an earlier recording kept.
void StartGUIDrawRecording();
void StopGUIDrawRecording();
const std::vector<GUIDrawRecord>& GetGUIDrawRecords();

void RecordGUIStyleDraw(const GUIStyle& style, const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on,
                        bool keyboardFocus);
void RecordGUITextureDraw(const Rectf& screenRect, const Texture* texture, const Rectf& source, ColorRGBA32 color,
                          const Tarnu::Material* material);
