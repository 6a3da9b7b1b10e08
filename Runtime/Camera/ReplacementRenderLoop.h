#pragma once
// The replacement-shader loop: draws visible nodes with another shader than their materials'
// own, each material with the replacement subshader whose tag value matches the material shader's
// (the camera's depth and depth-normals textures use it with the tag "RenderType"). No lighting,
// shadows, lightmaps or batching; every draw uses inverse scale 1. Main thread only.

#include <string>

#include "Runtime/Camera/Culler.h"

class Shader;

// The replacement subshader for a material whose shader is materialShader: 0 without a tag, else
// the first replacement subshader carrying the material shader's value of the tag (looked up in
// its active subshader); -1 when the material is not drawn.
int ReplacementSubShaderIndex(Shader& materialShader, Shader& replacement, int tagID, bool tagSet);

// Draws every material of every node with the replacement shader, near to far within each
// subshader, under the view of the render manager's current camera. An empty tag matches none.
void RenderWithReplacementShader(const VisibleNodes& nodes, Shader& replacement, const std::string& tagName);
