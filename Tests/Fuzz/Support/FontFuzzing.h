#pragma once
// What the font fuzz targets share: the recording device and one texture for dynamic fonts to
// render into, the DejaVu face their seeds start from, and the queries text drawing makes of a font.

#include <cstdint>
#include <vector>

class Font;
class Texture2D;

// The recording device as the current device, a texture size limit, and the shared texture.
void StartFontFuzzing();
Texture2D& FontFuzzTexture();
// A DejaVu face of the system's fonts (the smallest), empty when missing.
std::vector<uint8_t> ReadSeedFontFace();
// Characters inside and outside the tables at sizes and styles, advances, kerning, line spacing;
// a dynamic font also renders the line of text into its texture at each size and style.
void RunFontQueries(Font& font);
