// Shaders, a material and a ScriptMapper written by the data writer and loaded by the engine: the
// loaded shader parses, the mapper finds it by name, and the material's saved values reach its
// sheet.

#include <gtest/gtest.h>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"
#include "Tests/Native/Support/DataFolderTest.h"

namespace
{
// Writes a shader, a material and a mapper as text into one data file, then loads them by local id
// and checks that the references between them hold. The setup installs the test device, starts the
// shader parser and fixes the colour space before any test loads a shader.
class ShaderDataTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        SetCurrentGfxDevice(&ShaderTestDevice());
        ShaderTestDevice().grantCombinerSets = true;
        VorselInitialize();
        m_SavedColorSpace = ActiveColorSpace();
        // The active colour space is global, so the old value is saved first and put back in
        // TearDown.
        SetActiveColorSpace(0);
    }
    void TearDown() override
    {
        DataFolderTest::TearDown();
        CleanupShaders();
        ShaderTestDevice().grantCombinerSets = false;
        SetActiveColorSpace(m_SavedColorSpace);
    }
    template<class T> T* Load(int localID)
    {
        // Gives null both when the id resolves to nothing and when the object is of another type,
        // so callers assert on the result.
        return dynamic_cast<T*>(PPtr<Object>(Manager().ResolveInstanceIDInFile("shaders.assets", localID)).Resolve());
    }

private:
    int m_SavedColorSpace = 0;
};

TEST_F(ShaderDataTest, WrittenShadersMaterialsAndMappersLoad)
{
    // The saved values differ from the shader's defaults, _Gloss 0.5 against 0 and green 0 against
    // 1, so a sheet holding only defaults would fail the checks.
    WriteDataFile("shaders.assets",
                  "object 1 Shader\n"
                  "  m_Name = \"Tinted\"\n"
                  "  m_Script = \"Shader \\\"Test/Tinted\\\" { Properties { _Color (\\\"c\\\", Color) = (1,1,1,1)"
                  " _Gloss (\\\"g\\\", Float) = 0 } SubShader { Pass { Color [_Color] } } }\"\n"
                  "end\n"
                  "object 2 Material\n"
                  "  m_Name = \"Red\"\n"
                  "  m_Shader = ref 1\n"
                  "  m_ShaderKeywords = [ \"FOG_OFF\" ]\n"
                  "  m_SavedProperties = { m_Floats = [ { first = { name = \"_Gloss\" }, second = 0.5 } ],"
                  " m_Colors = [ { first = { name = \"_Color\" }, second = { r = 1, g = 0, b = 0, a = 1 } } ] }\n"
                  "end\n"
                  "object 3 ScriptMapper\n"
                  "  m_Shaders = { m_ObjectToName = [ { first = ref 1, second = \"Test/Tinted\" } ] }\n"
                  "end\n");
    Shader* shader = Load<Shader>(1);
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->HasUsableCode());
    // The name comes from the shader source, not from the m_Name field, which says \"Tinted\".
    EXPECT_STREQ(shader->GetName(), "Test/Tinted");

    ScriptMapper* mapper = Load<ScriptMapper>(3);
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->FindShader("Test/Tinted"), shader);

    Tarnu::Material* material = Load<Tarnu::Material>(2);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShader(), shader);
    EXPECT_EQ(material->GetShaderKeywords().size(), 1u);
    // Fetched before the user count is read, since asking for the properties ties the material to
    // its shader.
    const Vorsel::PropertySheet& sheet = material->GetProperties();
    EXPECT_FLOAT_EQ(*sheet.FindFloat(FastPropertyName("_Gloss")), 0.5f);
    EXPECT_FLOAT_EQ(sheet.FindVector(FastPropertyName("_Color"))->y, 0.0f);
    EXPECT_EQ(shader->UserCount(), 1);
}
} // namespace
