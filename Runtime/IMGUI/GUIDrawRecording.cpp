/*
 * Copies each reported GUI draw into a record while recording is on. Both hooks return at once
 * when it is off; otherwise they append to one shared list, so records stand in drawing order.
 * Stopping keeps the list readable until the next start.
 */
#include "Runtime/IMGUI/GUIDrawRecording.h"

#include "Runtime/Graphics/Texture.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Shaders/Material.h"

namespace
{
bool gRecording = false;
std::vector<GUIDrawRecord> gRecords;

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUTF8(const UTF16String& text)
{
    std::string result;
    const uint16_t* units = text.Text();
    for (int k = 0; k < text.Length(); ++k)
    {
        uint32_t c = units[k];
        // A surrogate pair takes two units, and ++k skips the second: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && k + 1 < text.Length() && units[k + 1] >= 0xDC00 && units[k + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++k] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        // The lead byte shows the length and each following byte carries six bits: U+20AC becomes
        // E2 82 AC.
        if (c < 0x80)
            result += char(c);
        else if (c < 0x800)
            result += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            result += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        else
            result += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    return result;
}
} // namespace

void StartGUIDrawRecording()
{
    gRecords.clear();
    gRecording = true;
}

void StopGUIDrawRecording() { gRecording = false; }

// This is the live list, not a snapshot: further draws may move its elements, and a new start
// empties it.
const std::vector<GUIDrawRecord>& GetGUIDrawRecords() { return gRecords; }

void RecordGUIStyleDraw(const GUIStyle& style, const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on,
                        bool keyboardFocus)
{
    if (!gRecording)
        return;
    GUIDrawRecord record;
    record.kind = GUIDrawRecord::kStyle;
    // The pointer is not owned; the name is copied, so it stays readable if the style goes away.
    record.style = &style;
    record.styleName = style.m_Name.c_str();
    record.text = ToUTF8(content.m_Text);
    record.rect = rect;
    // Must be worked out now, while the clip stack is the one in force for this draw.
    record.screenRect = GetGUIGlobalState().m_ClipStack.UnclipRect(rect);
    record.imageID = content.m_Image;
    record.hover = hover;
    record.active = active;
    record.on = on;
    record.keyboardFocus = keyboardFocus;
    gRecords.push_back(record);
}

void RecordGUITextureDraw(const Rectf& screenRect, const Texture* texture, const Rectf& source, ColorRGBA32 color,
                          const Tarnu::Material* material)
{
    if (!gRecording)
        return;
    GUIDrawRecord record;
    record.kind = GUIDrawRecord::kTexture;
    record.rect = screenRect;
    record.screenRect = screenRect;
    record.sourceRect = source;
    record.imageID = texture != nullptr ? texture->GetInstanceID() : 0;
    record.materialID = material != nullptr ? material->GetInstanceID() : 0;
    record.color = color;
    gRecords.push_back(record);
}
