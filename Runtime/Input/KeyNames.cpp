/*
 * Translates between key codes and key names through two maps. InitKeyNames fills the code-to-name
 * map first and derives the reverse map from it, so a new key has to be added in one place only.
 * Before that call and after CleanupKeyNames the lookups still work, but they find nothing.
 */
#include "Runtime/Input/KeyNames.h"

#include <map>

namespace
{
typedef std::map<int, std::string> KeyCodeToNameMap;
typedef std::map<std::string, int> KeyNameToCodeMap;

KeyCodeToNameMap* gCodeToName = nullptr;
KeyNameToCodeMap* gNameToCode = nullptr;

void AddNamedKeys(KeyCodeToNameMap& names)
{
    const std::pair<int, const char*> kNamedKeys[] = {
        { 8, "backspace" }, { 9, "tab" }, { 12, "clear" }, { 13, "return" }, { 19, "pause" }, { 27, "escape" }, { 32, "space" },
        { 127, "delete" }, { 266, "[.]" }, { 267, "[/]" }, { 268, "[*]" }, { 269, "[-]" }, { 270, "[+]" }, { 271, "enter" },
        { 272, "equals" }, { 273, "up" }, { 274, "down" }, { 275, "right" }, { 276, "left" }, { 277, "insert" }, { 278, "home" },
        { 279, "end" }, { 280, "page up" }, { 281, "page down" }, { 300, "numlock" }, { 301, "caps lock" }, { 302, "scroll lock" },
        { 303, "right shift" }, { 304, "left shift" }, { 305, "right ctrl" }, { 306, "left ctrl" }, { 307, "right alt" },
        { 308, "left alt" }, { 309, "right cmd" }, { 310, "left cmd" }, { 311, "left super" }, { 312, "right super" },
        { 313, "alt gr" }, { 314, "compose" }, { 315, "help" }, { 316, "print screen" }, { 317, "sys req" }, { 318, "break" },
        { 319, "menu" }, { 320, "power" }, { 321, "euro" }, { 322, "undo" },
    };
    for (const auto& key : kNamedKeys)
        names[key.first] = key.second;

    // Printable characters name themselves: '!' to '@' without '%', '[' to '`', 'a' to 'z'.
    for (int c = '!'; c <= '@'; ++c)
    {
        if (c != '%')
            names[c] = std::string(1, static_cast<char>(c));
    }
    for (int c = '['; c <= '`'; ++c)
        names[c] = std::string(1, static_cast<char>(c));
    for (int c = 'a'; c <= 'z'; ++c)
        names[c] = std::string(1, static_cast<char>(c));

    // Codes 160 to 255, ending just below the keypad digits.
    for (int n = 0; n < 96; ++n)
        names[160 + n] = "world " + std::to_string(n);
    // Keypad digits at 256 to 265, followed by "[.]" at 266 from the table above.
    for (int n = 0; n < 10; ++n)
        names[256 + n] = "[" + std::to_string(n) + "]";
    // Counting starts at 1, so "f1" is 282 and "f15" is 296.
    for (int n = 1; n <= 15; ++n)
        names[281 + n] = "f" + std::to_string(n);
    // Codes 323 to 329; the joystick buttons start right after, at 330.
    for (int n = 0; n < kMouseButtonCount; ++n)
        names[kMouseButtonKeyBase + n] = "mouse " + std::to_string(n);
}

void AddJoystickButtons(KeyCodeToNameMap& names)
{
    for (int joystick = 0; joystick < kJoystickCount; ++joystick)
    {
        for (int button = 0; button < kJoystickButtonCount; ++button)
        {
            // Joystick 3 button 7 becomes 330 + 60 + 7 = 397. The last one, joystick 11 button 19,
            // is 569, which is the highest code below kKeyCodeCount; more joysticks or buttons
            // would need a larger count.
            const int code = kJoystickButtonKeyBase + kJoystickButtonCount * joystick + button;
            // The names for joystick 0 carry no joystick number, since it stands for any of them.
            names[code] = joystick == 0 ? "joystick button " + std::to_string(button)
                                        : "joystick " + std::to_string(joystick) + " button " + std::to_string(button);
        }
    }
}
}

void InitKeyNames()
{
    // Filling the tables a second time would leak the first pair, as the pointers are simply
    // overwritten below.
    if (gCodeToName != nullptr)
        return;
    gCodeToName = new KeyCodeToNameMap();
    gNameToCode = new KeyNameToCodeMap();
    AddNamedKeys(*gCodeToName);
    AddJoystickButtons(*gCodeToName);
    // In ascending code order: a name under two codes would map to the higher one.
    for (const auto& entry : *gCodeToName)
        (*gNameToCode)[entry.second] = entry.first;
}

void CleanupKeyNames()
{
    delete gCodeToName;
    delete gNameToCode;
    // The null pointers make later lookups fall back to "not found" and let InitKeyNames build the
    // tables again.
    gCodeToName = nullptr;
    gNameToCode = nullptr;
}

int StringToKey(const std::string& name)
{
    if (gNameToCode == nullptr)
        return 0;
    auto found = gNameToCode->find(name);
    return found != gNameToCode->end() ? found->second : 0;
}

std::string KeyToString(int keyCode)
{
    if (gCodeToName == nullptr)
        return std::string();
    auto found = gCodeToName->find(keyCode);
    return found != gCodeToName->end() ? found->second : std::string();
}
