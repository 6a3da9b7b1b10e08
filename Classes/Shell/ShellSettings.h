#pragma once
// The player settings the shell reads, each through one rule: which OpenGL ES API the build
// allows, the multisample count of the main surface, and the render size of "targetResolution".
// The other settings are read as the player settings' fields where the device shell has one
// accessor each (GetUse24BitDepthBuffer, GetUse32BitDisplayBuffer, GetTargetResolution,
// GetAccelerometerFrequency, GetUseOSAutorotation).

// API 2 exactly when "targetGlesGraphics" is 1, API 1 exactly when it is 0; any other API is refused.
bool IsGLESAPIAllowed(int api);

// The current quality level's "antiAliasing" clamped to 0..4, once the player is loaded; before,
// the default passed in.
int GetDesiredMSAASamples(int defaultSamples);
int ClampMSAASamples(int antiAliasing);
// From now on GetDesiredMSAASamples reads the quality level.
void MarkPlayerLoaded();

// The render size of a screenW x screenH surface for a "targetResolution" on a device generation:
// 3 scales by 0.6 on generation 8, 0.5 on 7, else 0.75; 4 by 0.8 on 8, 0.75 on 7, else full;
// 5 is 320x480, 6 640x960, 7 768x1024; anything else the full size. Scaled sizes truncate.
void ChooseRenderSize(int targetResolution, int generation, int screenW, int screenH, int& renderW, int& renderH);
