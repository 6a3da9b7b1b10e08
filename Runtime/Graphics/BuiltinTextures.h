#pragma once
// The built-in textures ("white", "black", "bump", the attenuation ramps ...) and the default
// texture of each dimension that a texture environment without a texture binds.

// The device texture id of the default texture for dimension codes 2, 3, 4 and 5 (5 shares the 2D
// one); 0 for a kind not created and any other code.
int DefaultTextureIdForDimension(int dimension);
