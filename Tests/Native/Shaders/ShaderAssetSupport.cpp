/*
 * Creates shaders, materials and a script mapper for tests and deletes them again when the owning
 * ShaderAssets goes out of scope. Each object gets an instance id when it is made, and that id is
 * tracked so that the destructor can work through the objects from newest to oldest. Two helpers
 * build shader source text for the tests.
 */
#include "Tests/Native/Shaders/ShaderAssetSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"

ShaderAssets::~ShaderAssets()
{
    // The manager table must let go of the mapper before the loop below deletes it, or it would
    // keep a dangling pointer.
    if (m_Mapper != nullptr)
        ManagerTable::Instance().Set(ManagerContext_ScriptMapper, nullptr);
    // Materials first: they were made after the shaders they use.
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
        if (Object* object = FindObjectWithInstanceID(*it))
            DeleteObject(object);
    CleanupShaders();
}

Object* ShaderAssets::Track(Object* object)
{
    // The id is stored instead of the pointer, so an object that a test has already deleted is
    // simply not found at cleanup.
    m_Objects.push_back(object->GetInstanceID());
    return object;
}

Shader* ShaderAssets::NewShader(const std::string& source, int hideFlags)
{
    Shader* shader = static_cast<Shader*>(ProduceObjectHelper<Shader>(kMemShader, CreationModeDefault));
    RegisterObjectWithNewInstanceID(shader);
    Track(shader);
    shader->SetHideFlags(hideFlags);
    shader->SetScript(EngineString(source.c_str()));
    return shader;
}

Shader* ShaderAssets::NewDeferredShader(const std::string& source)
{
    Shader* shader = static_cast<Shader*>(ProduceObjectHelper<Shader>(kMemShader, CreationModeFromLoadingThread));
    RegisterObjectWithNewInstanceID(shader);
    Track(shader);
    // The qualified call goes straight to the base class and only stores the text. The threaded
    // awake step must come after it, since it needs that text.
    shader->TextAsset::SetScriptText(EngineString(source.c_str()), false);
    shader->PostLoadAwakeThreaded();
    return shader;
}

Tarnu::Material* ShaderAssets::NewMaterial(Shader* shader)
{
    return static_cast<Tarnu::Material*>(Track(Tarnu::Material::NewForShader(shader, 0)));
}

ScriptMapper& ShaderAssets::Mapper()
{
    // The mapper is made on first use, so tests that never ask for one leave the manager table
    // untouched.
    if (m_Mapper == nullptr)
    {
        m_Mapper = static_cast<ScriptMapper*>(ProduceObjectHelper<ScriptMapper>(kMemBaseObject, CreationModeDefault));
        RegisterObjectWithNewInstanceID(m_Mapper);
        Track(m_Mapper);
        ManagerTable::Instance().Set(ManagerContext_ScriptMapper, m_Mapper);
    }
    return *m_Mapper;
}

// The name and states are pasted in unescaped, so neither may be null and a quote in the name
// would end the string early.
std::string UnlitColorShaderSource(const char* name, const char* passStates)
{
    return std::string("Shader \"") + name +
           "\" { Properties { _Color (\"Color\", Color) = (1,1,1,1) }\n"
           "SubShader { Pass { Cull Off ZTest Always " + passStates + "\n"
           "Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
           "#ifdef VERTEX\n"
           "uniform highp mat4 glstate_matrix_mvp; attribute highp vec4 _glesVertex;\n"
           "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n"
           "#endif\n"
           "#ifdef FRAGMENT\n"
           "uniform lowp vec4 _Color; void main() { gl_FragColor = _Color; }\n"
           "#endif\n\" } } } } }";
}

std::string TexturedShaderSource(const char* name)
{
    return std::string("Shader \"") + name +
           "\" { Properties { _MainTex (\"Base\", 2D) = \"white\" { } }\n"
           "SubShader { Pass { Cull Off ZTest Always SetTexture [_MainTex] { combine texture } } } }";
}
