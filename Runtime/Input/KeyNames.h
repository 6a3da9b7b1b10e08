#pragma once
// Key codes and their names. A key code is 0 to 569 (0: no key); mouse button n is 323 + n and
// joystick j button b (j 0 to 11, 0 meaning any joystick; b 0 to 19) is 330 + 20 j + b. Data and
// scripts name keys ("left ctrl", "mouse 0", "joystick 3 button 7"); codes without a name exist.

#include <string>

enum
{
    kKeyCodeCount = 570,
    kMouseButtonKeyBase = 323,
    kMouseButtonCount = 7,
    kJoystickButtonKeyBase = 330,
    kJoystickCount = 12,
    kJoystickButtonCount = 20,
};

// The two name tables (code to name, name to code): made by the input manager's class
// initialisation, freed by its clean-up. Making them again while they exist does nothing.
void InitKeyNames();
void CleanupKeyNames();

// 0 for a name not in the table (names are exact: "Space" is not "space") or an empty one.
int StringToKey(const std::string& name);
// The empty string for a code without a name.
std::string KeyToString(int keyCode);
