/*
 * Reads and writes the clipboard through SDL when its video part is available, and otherwise a
 * string held in the process.
 */
#include "Runtime/Input/CopyBuffer.h"

#include "Runtime/Input/SDLLibrary.h"
#include "Runtime/Utilities/Log.h"

namespace
{
std::string& Buffer()
{
    static std::string* buffer = new std::string();
    return *buffer;
}
} // namespace

std::string GetCopyBuffer()
{
    const SDLLibrary* sdl = GetSDLLibraryWithVideo();
    if (sdl == nullptr)
        return Buffer();
    char* text = sdl->GetClipboardText();
    std::string result = text != nullptr ? text : "";
    // SDL allocated this text, so it is released with SDL's free after the copy into result.
    sdl->free(text);
    return result;
}

void SetCopyBuffer(const std::string& text)
{
    const SDLLibrary* sdl = GetSDLLibraryWithVideo();
    if (sdl == nullptr)
    {
        Buffer() = text;
        return;
    }
    if (sdl->SetClipboardText(text.c_str()) != 0)
        LogErrorString(std::string("The clipboard refused the copied text: ") + sdl->GetError());
}
