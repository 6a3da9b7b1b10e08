/*
 * Keeps the text being typed on a desktop, with SDL's text input as its source, and offers it to
 * the engine through free functions. Show starts a session from the given text, HandleEvent edits
 * that text while the session is active, and Hide ends it by marking it done. The free functions
 * act on one shared instance; some create it on first use, while others treat its absence as
 * nothing shown.
 */
#include "Classes/UI/Keyboard.h"

#include <memory>

#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/SDLLibrary.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Null until Initialize or Instance makes the object, and null again after Release, which
// invalidates pointers and references handed out earlier.
std::unique_ptr<KeyboardDelegate> gKeyboard;

void SetCompositionString(const std::string& text)
{
    if (InputManager* input = InputManagerInstance())
        input->SetCompositionString(text);
}
} // namespace

void KeyboardDelegate::Initialize()
{
    if (gKeyboard != nullptr)
    {
        LogErrorString("[KeyboardDelegate Initialize] called after creating keyboard");
        return;
    }
    gKeyboard.reset(new KeyboardDelegate());
}

KeyboardDelegate& KeyboardDelegate::Instance()
{
    if (gKeyboard == nullptr)
        gKeyboard.reset(new KeyboardDelegate());
    return *gKeyboard;
}

KeyboardDelegate* KeyboardDelegate::InstancePointer()
{
    return gKeyboard.get();
}

void KeyboardDelegate::Release()
{
    gKeyboard.reset();
}

void KeyboardDelegate::Show(const KeyboardShowParam& param)
{
    // Ends a session still running before its fields are overwritten. Hide sets m_Done, so the
    // flags must be reset after this call.
    if (m_Active)
        Hide();
    m_InitialText = param.text;
    m_Text = param.text;
    m_Multiline = param.multiline;
    m_Placeholder = m_Multiline ? std::string() : param.placeholder;
    m_KeyboardType = param.keyboardType;
    m_Secure = param.secure;
    if (const SDLLibrary* sdl = GetSDLLibraryWithVideo())
        sdl->StartTextInput();
    m_Done = false;
    m_Canceled = false;
    m_Active = true;
    SetInputHidden(false);
}

void KeyboardDelegate::Hide()
{
    m_Active = false;
    if (const SDLLibrary* sdl = GetSDLLibraryWithVideo())
        sdl->StopTextInput();
    SetCompositionString(std::string());
    m_Done = true;
}

bool KeyboardDelegate::TextFieldShouldReturn()
{
    Hide();
    return true;
}

void KeyboardDelegate::TextInputCancel()
{
    // Hide leaves this flag alone, so GetText gives back the initial text until the next Show
    // clears it.
    m_Canceled = true;
    Hide();
}

void KeyboardDelegate::SetInputHidden(bool hidden)
{
    int type = m_KeyboardType;
    // Hiding takes effect only for a one-line input of the listed types: with type 5, a request to
    // hide still leaves false.
    m_InputHidden = hidden && !m_Multiline && (type == 0 || type == 1 || type == 2 || type == 3 || type == 7);
}

void KeyboardDelegate::DeleteLastCharacter()
{
    // Removes one UTF-8 code point, not one byte: for C3 A9 the loop drops the continuation byte
    // A9, then the lead byte C3 goes below. Empty text stays empty.
    while (!m_Text.empty() && (static_cast<unsigned char>(m_Text.back()) & 0xC0) == 0x80)
        m_Text.pop_back();
    if (!m_Text.empty())
        m_Text.pop_back();
}

bool KeyboardDelegate::HandleEvent(const SDL_Event& event)
{
    if (!m_Active)
        return false;
    switch (event.type)
    {
    case SDL_TEXTINPUT:
        m_Text += event.text.text;
        // The committed text takes the place of the composition, which would otherwise remain
        // beside it.
        SetCompositionString(std::string());
        return true;
    case SDL_TEXTEDITING:
        SetCompositionString(event.edit.text);
        return true;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            TextFieldShouldReturn();
        else if (event.key.keysym.sym == SDLK_ESCAPE)
            TextInputCancel();
        else if (event.key.keysym.sym == SDLK_BACKSPACE)
            DeleteLastCharacter();
        else
            return false;
        return true;
    default:
        return false;
    }
}

void ShowKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
                  const char* placeholder)
{
    KeyboardShowParam param;
    param.text = text != nullptr ? text : "";
    param.placeholder = placeholder != nullptr ? placeholder : "";
    param.keyboardType = keyboardType;
    param.autocorrectionType = autocorrection ? 0 : 1;
    param.keyboardAppearance = alert ? 1 : 0;
    param.multiline = multiline;
    param.secure = secure;
    KeyboardDelegate::Instance().Show(param);
}

void HideKeyboard()
{
    if (KeyboardDelegate* keyboard = KeyboardDelegate::InstancePointer())
        keyboard->Hide();
}

std::string GetKeyboardText()
{
    // Creates the instance if there is none, so the answer is then an empty string.
    return KeyboardDelegate::Instance().GetText();
}

bool IsKeyboardDone()
{
    KeyboardDelegate* keyboard = KeyboardDelegate::InstancePointer();
    return keyboard != nullptr && keyboard->IsDone();
}

