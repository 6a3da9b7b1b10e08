// The built-in font of the built-in resources file that the build writes beside the sample data.
#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/Filters/Misc/SystemFonts.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/Fonts/FontTestSupport.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// The default resources are destroyed and created again on both sides of a test, so a test neither
// inherits them nor leaves its own behind.
class BuiltinFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Manager.reset(new PathNamePersistentManager(2));
        // The remap has to be in place before the resources are initialized, so that the library
        // path leads to the build's file.
        m_Manager->SetPathRemap("library/tarnu default resources", TARNU_BUILTIN_RESOURCES_FILE);
        DestroyDefaultResources();
        CreateDefaultResources();
        InitializeDefaultResources();
    }

    void TearDown() override
    {
        // The pointers are collected before the first deletion, so the search does not run over a
        // changing set. Persistent objects go while the manager still exists. The local list hides
        // the fixture member of the same name.
        dynamic_array<Object*> objects(kMemDynamicArray);
        Object::FindAllDerivedObjectPointers(ClassID_Object, &objects, 0);
        for (Object* object : objects)
            if (object->IsPersistent())
                DeleteObject(object);
        m_Manager.reset();
        DestroyDefaultResources();
        CreateDefaultResources();
    }

    // The static_cast relies on the search by class ID. The result can be null, so the tests
    // assert it before use.
    static Font* Builtin() { return static_cast<Font*>(GetDefaultResources()->Find(ClassID_Font, "Arial.ttf")); }

    TestObjects objects;

private:
    std::unique_ptr<PathNamePersistentManager> m_Manager;
};

TEST_F(BuiltinFontTest, ArialIsADynamicFontOverDejaVuSans)
{
    Font* font = Builtin();
    ASSERT_NE(nullptr, font);
    EXPECT_TRUE(font->IsDynamic());
    ASSERT_FALSE(font->m_FontNames.empty());
    EXPECT_STREQ("DejaVu Sans", font->m_FontNames[0].c_str());
    EXPECT_EQ(ReadDejaVuFile("DejaVuSans.ttf").size(), font->m_FontData.size());
    FT_Face face = nullptr;
    ASSERT_TRUE(font->GetFaceCache().Find(FontRef{"DejaVu Sans", 0}, face));
    EXPECT_NE(nullptr, face);
    Texture2D* texture = static_cast<Texture2D*>(font->m_Texture.Resolve());
    ASSERT_NE(nullptr, texture);
    const std::u16string text = u"Arial";
    ASSERT_TRUE(font->RequestCharactersInTexture(reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), 0, 0, {}));
    EXPECT_TRUE(font->HasCharacterInTexture('A', 0, 0));
    EXPECT_GT(font->GetCharacterAdvance('A', 0, 0), 5.0f);
    EXPECT_EQ(kTexFormatAlpha8, texture->GetTextureFormat());
    Tarnu::Material* material = dynamic_cast<Tarnu::Material*>(font->m_DefaultMaterial.Resolve());
    ASSERT_NE(nullptr, material);
    // Font and material share the name Arial.ttf and are told apart by class ID alone.
    EXPECT_EQ(material, GetDefaultResources()->Find(ClassID_Material, "Arial.ttf"));
    EXPECT_EQ(texture, material->GetTextureProperty(FastPropertyName("_MainTex")));
}

TEST_F(BuiltinFontTest, FontsWithoutAFaceSearchTheBuiltinFont)
{
    ASSERT_NE(nullptr, Builtin());
    std::vector<std::string> folders = GetFontFolders();
    TempFolder empty;
    SetFontFolders({empty.Path()});
    RebuildSystemFontRegistry();
    Font& font = objects.Make<Font>(kMemFont);
    Texture2D& texture = objects.Make<Texture2D>(kMemTexture);
    font.m_ConvertCase = kDynamicFontConvertCase;
    // The font has no embedded data, names an unknown family and the registry covers an empty
    // folder, so the built-in font is what remains to supply the glyph.
    font.m_FontNames = {EngineString("No Such Family")};
    font.m_FontSize = 16;
    font.m_Texture = PPtr<Object>(texture.GetInstanceID());
    font.PostLoadAwake(1);
    const std::u16string text = u"g";
    // EXPECT rather than ASSERT: a failure must not leave the test before the font folders are
    // restored below, or later tests would run on the empty registry.
    EXPECT_TRUE(font.RequestCharactersInTexture(reinterpret_cast<const uint16_t*>(text.data()), 1, 0, 0, {}));
    SetFontFolders(folders);
    RebuildSystemFontRegistry();
    EXPECT_GT(font.GetCharacterAdvance('g', 0, 0), 5.0f);
}
}
