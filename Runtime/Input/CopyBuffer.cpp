#include "Runtime/Input/CopyBuffer.h"

#include <SDL2/SDL.h>

#include "Runtime/Utilities/Log.h"

namespace
{
std::string& Buffer()
{
    static std::string* buffer = new std::string();
    return *buffer;
}

bool HasSDLClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
} // namespace

std::string GetCopyBuffer()
{
    if (!HasSDLClipboard())
        return Buffer();
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void SetCopyBuffer(const std::string& text)
{
    if (!HasSDLClipboard())
    {
        Buffer() = text;
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0)
        LogErrorString(std::string("The clipboard refused the copied text: ") + SDL_GetError());
}
