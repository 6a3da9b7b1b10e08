#pragma once
// The built-in textures ("white", "black", "bump", the grey ramps, random rotations, the dither
// mask ...), made once from small per-pixel generators and bound to the device's built-in texture
// environments with their texel-size vectors; a few are kept for the GUI, lights and render
// settings, and a default texture per dimension serves texture environments without a texture.

#include <cstdint>

#include "Runtime/Utilities/MemoryLabels.h"

class Cubemap;
class Texture2D;
class Texture3D;

// Pixel generators: (texture, pixel, x, y, width, height) for 2D images, one 16-bit value per
// pixel for the 16-bit form; (pixel, x, y, z, width, height, depth) for volumes; (pixel, direction
// x, y, z) for cube maps.
typedef void (*Texture2DPixelGenerator)(Texture2D& texture, uint8_t* pixel, int x, int y, int width, int height);
typedef void (*Texture2DPixel16Generator)(Texture2D& texture, uint16_t* pixel, int x, int y, int width, int height);
typedef void (*Texture3DPixelGenerator)(uint8_t* pixel, int x, int y, int z, int width, int height, int depth);
typedef void (*CubemapPixelGenerator)(uint8_t* pixel, float x, float y, float z);

// A registered, reset Texture2D that ran its post-load awake with the mode.
Texture2D* NewTexture2D(int awakeMode, MemoryLabel label);
// A 2D texture made by code: hide flags 13, no anisotropy, every pixel generated, uploaded (mip
// maps rebuilt first when asked for).
Texture2D* CreateBuiltinTexture2D(int width, int height, int format, Texture2DPixelGenerator generator, bool mipMaps);
Texture2D* CreateBuiltinTexture2D16(int width, int height, int format, Texture2DPixel16Generator generator, bool mipMaps);
// Calls the generator for every pixel of the device-sized image, row 0 first, x ascending.
void FillTexture2DPixels(Texture2D& texture, Texture2DPixelGenerator generator);
Texture3D* CreateBuiltinTexture3D(int width, int height, int depth, int format, Texture3DPixelGenerator generator);
// Six faces of size x size, clamped.
Cubemap* CreateBuiltinCubemap(int size, int format, CubemapPixelGenerator generator);

// Makes every built-in texture once; later calls return at once.
void CreateBuiltinTextures();

Texture2D* BuiltinWhiteTexture();
Texture2D* BuiltinAttenuationTexture();
Texture2D* BuiltinRadialFalloffTexture();
int BuiltinBlackTextureId();
// The device texture id of the default texture for dimension codes 2, 3, 4 and 5 (5 shares the 2D
// one); 0 for a kind not created and any other code.
int DefaultTextureIdForDimension(int dimension);

// The generators of the textures with computed pixels.
// Random rotations: the next value of the run's generator as an angle, (cos, -sin, sin, cos)
// mapped to bytes.
void RandomRotationPixel(Texture2D& texture, uint8_t* pixel, int x, int y, int width, int height);
// Dither mask: 16 slices of 4x4 thresholds.
void DitherMaskVoxel(uint8_t* pixel, int x, int y, int z, int width, int height, int depth);
// Radial falloff: 255 at the centre to 0 at the unit circle.
void RadialFalloffPixel(Texture2D& texture, uint8_t* pixel, int x, int y, int width, int height);
