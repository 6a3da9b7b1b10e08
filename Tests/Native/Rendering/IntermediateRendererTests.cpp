#include <gtest/gtest.h>

#include "Runtime/Camera/IntermediateRenderer.h"

namespace
{
class BoxIntermediateRenderer : public IntermediateRenderer
{
public:
    BoxIntermediateRenderer(const Matrix4x4f& matrix, int* destroyed)
        : IntermediateRenderer(matrix, 0, AABB(Vector3f::zero, Vector3f(1.0f, 2.0f, 3.0f)), nullptr, 5, true, false),
          m_Destroyed(destroyed)
    {
    }
    ~BoxIntermediateRenderer() override { ++*m_Destroyed; }
    void Render(int, const VertexChannelBindings&) override {}

private:
    int* m_Destroyed;
};

TEST(IntermediateRenderer, CarriesItsBoundsAndIsClearedFromAnIndex)
{
    int destroyed = 0;
    Matrix4x4f matrix;
    matrix.MakeTranslation(Vector3f(10.0f, 0.0f, 0.0f));
    IntermediateRendererList list;
    for (int i = 0; i < 3; ++i)
        list.push_back(new BoxIntermediateRenderer(matrix, &destroyed));
    AABB bounds;
    list[0]->GetWorldAABB(bounds);
    EXPECT_EQ(bounds.GetCenter(), Vector3f(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(bounds.GetExtent(), Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(list[0]->GetLayer(), 5);
    EXPECT_EQ(list[0]->GetSceneNode().renderer, list[0]);
    EXPECT_FALSE(list[0]->GetReceiveShadows());

    // A mesh destroyed under it leaves the renderer in its list, drawing nothing.
    list[1]->SetMesh(reinterpret_cast<Mesh*>(list[1]));
    list[1]->OnMeshDeleted();
    EXPECT_EQ(list[1]->GetMesh(), nullptr);

    size_t capacity = list.capacity();
    ClearIntermediateRenderers(list, 1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_GE(list.capacity(), capacity);
    ClearIntermediateRenderers(list);
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(list.empty());
}
}
