#pragma once
// Shader assets, materials and a ScriptMapper made for one test and destroyed with it, then the
// shader system cleaned up (the error shader included). Shared by the recording-device and the
// Mesa shader tests.

#include <string>
#include <vector>

#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

class ShaderAssets
{
public:
    ShaderAssets() = default;
    ~ShaderAssets();
    ShaderAssets(const ShaderAssets&) = delete;
    ShaderAssets& operator=(const ShaderAssets&) = delete;

    // A registered shader parsed from source.
    Shader* NewShader(const std::string& source, int hideFlags = 0);
    // A shader read on the loading thread: its parse waits for the first lookup.
    Shader* NewDeferredShader(const std::string& source);
    Tarnu::Material* NewMaterial(Shader* shader);
    // Destroyed with the rest.
    Object* Track(Object* object);
    // A ScriptMapper installed in its manager slot for the test.
    ScriptMapper& Mapper();

private:
    std::vector<int> m_Objects;
    ScriptMapper* m_Mapper = nullptr;
};

// Unlit shaders: a constant colour through a GLSL pass (with further pass states, as "Blend One
// One"), and a texture through a fixed-function pass.
std::string UnlitColorShaderSource(const char* name, const char* passStates = "");
std::string TexturedShaderSource(const char* name);
