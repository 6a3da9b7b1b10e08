#pragma once
// Soft screen-space shadows: the collected shadow texture blurred once more in screen space with
// eight taps through the built-in blur shaders. Main thread only.

class RenderTexture;

// The blur scale of a viewport: (width / 640) x (height / 480), raised to 1 and capped at 2.
float ScreenShadowBlurScale(int viewportWidth, int viewportHeight);
// Gives the collected texture back to the pool and returns the blurred one; without either blur
// shader (or a texture to draw into) the collected texture is returned as it is.
RenderTexture* BlurScreenShadows(RenderTexture* collected, float farDistance, float softness, float softnessFade);
