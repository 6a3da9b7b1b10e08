#pragma once
// The fonts GUI text falls back on: the built-in "Arial.ttf" of the default resources and the
// default GUI font that scripts choose for styles without their own font. Main thread only.

class Font;

// The font of the instance id, null when it is none or not a font.
Font* ResolveGUIFont(int instanceID);
// The built-in font, looked up once and kept while it resolves; null when the default resources
// lack it ("Couldn't load default font or font material!", logged once until it is found).
Font* GetBuiltinGUIFont();
// The default GUI font, else null (it then falls to the built-in one).
Font* GetDefaultGUIFont();
// The font becomes the default; null selects the built-in font (none when it is missing).
void SetDefaultGUIFont(Font* font);
