#pragma once
// The on-screen keyboard's stand-in on a desktop: SDL text input. While shown, typed text goes into
// the input, composition text into the input manager's composition string, Return finishes and
// Escape cancels; there is no toolbar (no fieldToolbar or viewToolbar) and no UITextField or
// UITextView: the text lives in m_Text whichever input is in use (inputView, textView), and the
// keyboard notifications (UIKeyboardDidShowNotification, UIKeyboardWillHideNotification) are SDL's
// text input start and stop. The device's selectors are its members in this casing (getText,
// initialText, canceled, inputHidden, updateInputHidden). One instance; main thread only.

#include <string>

#include <SDL2/SDL.h>

struct KeyboardShowParam
{
    std::string text;
    std::string placeholder;
    int keyboardType = 0;
    int autocorrectionType = 0; // 0 default, 1 no
    int keyboardAppearance = 0; // 0 default, 1 alert
    bool multiline = false;
    bool secure = false;
};

class KeyboardDelegate
{
public:
    // Reports "[KeyboardDelegate Initialize] called after creating keyboard" when one exists.
    static void Initialize();
    static KeyboardDelegate& Instance();
    static KeyboardDelegate* InstancePointer();
    // Destroys the instance (tests and shutdown).
    static void Release();

    void Show(const KeyboardShowParam& param);
    void Hide();
    // Return in the one-line field (and in the multi-line one: there is no Done button).
    bool TextFieldShouldReturn();
    void TextInputDone() { Hide(); }
    void TextInputCancel();
    // True when the event was the keyboard's (text, composition, Return, Escape, Backspace).
    bool HandleEvent(const SDL_Event& event);

    // The initial text after a cancel, else what the input holds.
    std::string GetText() const { return m_Canceled ? m_InitialText : m_Text; }
    void SetText(const std::string& text) { m_Text = text; }
    const std::string& GetPlaceholder() const { return m_Placeholder; }
    void SetInputHidden(bool hidden);
    bool IsInputHidden() const { return m_InputHidden; }
    bool IsActive() const { return m_Active; }
    bool IsDone() const { return m_Done; }
    bool IsCanceled() const { return m_Canceled; }
    bool IsMultiline() const { return m_Multiline; }
    bool IsSecure() const { return m_Secure; }
    int GetKeyboardType() const { return m_KeyboardType; }

private:
    KeyboardDelegate() = default;
    void DeleteLastCharacter();

    std::string m_Text;
    std::string m_InitialText;
    std::string m_Placeholder;
    int m_KeyboardType = 0;
    bool m_InputHidden = false;
    bool m_Multiline = false;
    bool m_Secure = false;
    bool m_Active = false;
    bool m_Done = false;
    bool m_Canceled = false;
};

// The engine's C functions over the instance.
void ShowKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
                  const char* placeholder);
void HideKeyboard();
std::string GetKeyboardText();
bool IsKeyboardDone();

