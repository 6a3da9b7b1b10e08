#pragma once
// The skybox of a camera: a cube of six faces around the camera, scaled to ten times its far
// distance, drawn with the far plane at infinity. A shader of six passes draws one face per pass;
// any other pass count draws the whole cube per pass with the vertex positions as texture
// coordinates, so that cube-mapped skyboxes sample by direction.

class Camera;
namespace Tarnu
{
class Material;
}

// Nothing happens without a material or for a shader without passes.
void DrawSkybox(Tarnu::Material* material, Camera& camera);
