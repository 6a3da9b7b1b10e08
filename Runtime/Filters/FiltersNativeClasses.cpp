// The native classes of this area: renderers, meshes, the GUI elements and the font.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Filters/GUI/GUIElement.h"
#include "Runtime/Filters/GUI/GUILayer.h"
#include "Runtime/Filters/GUI/GUITexture.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Renderer.h"

namespace
{
// Rows stand in ascending class id, and the third column names the parent by id: GUITexture has
// 133, the GUIElement row, and MeshRenderer has 25, the Renderer row. A parent may follow its
// child, and parents 2, 8 and 130 have no row in this table. The two rows with true in the fourth
// column, Renderer and GUIElement, use ProduceAbstractObject, the others a ProduceObjectHelper.
// The sizeof and the template argument must name the row's own class. InitializeClass goes in the
// first column after the producer and CleanupClass in the last, null where a row gives none.
const NativeClassRow kFiltersClasses[] = {
    { 23, "MeshRenderer", 25, false, true, sizeof(MeshRenderer), ProduceObjectHelper<MeshRenderer>, MeshRenderer::InitializeClass, nullptr, nullptr },
    { 25, "Renderer", 2, true, true, sizeof(Renderer), ProduceAbstractObject, Renderer::InitializeClass, nullptr, Renderer::CleanupClass },
    { 33, "MeshFilter", 2, false, true, sizeof(MeshFilter), ProduceObjectHelper<MeshFilter>, MeshFilter::InitializeClass, nullptr, nullptr },
    { 43, "Mesh", 130, false, true, sizeof(Mesh), ProduceObjectHelper<Mesh>, nullptr, nullptr, nullptr },
    { 92, "GUILayer", 8, false, true, sizeof(GUILayer), ProduceObjectHelper<GUILayer>, GUILayer::InitializeClass, nullptr, GUILayer::CleanupClass },
    { 128, "Font", 130, false, true, sizeof(Font), ProduceObjectHelper<Font>, Font::InitializeClass, nullptr, Font::CleanupClass },
    { 131, "GUITexture", 133, false, true, sizeof(GUITexture), ProduceObjectHelper<GUITexture>, nullptr, nullptr, GUITexture::CleanupClass },
    { 133, "GUIElement", 8, true, false, sizeof(GUIElement), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 137, "SkinnedMeshRenderer", 25, false, true, sizeof(SkinnedMeshRenderer), ProduceObjectHelper<SkinnedMeshRenderer>, SkinnedMeshRenderer::InitializeClass, nullptr, SkinnedMeshRenderer::CleanupClass },
};
}

NativeClassRows FiltersNativeClasses() { return MakeNativeClassRows(kFiltersClasses); }
