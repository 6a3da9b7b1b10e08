// The GUI layer: the element registry's queued changes, the draw order by depth and the hit test
// with its layer and edge rules, on elements of a fixed pixel rectangle.

#include <memory>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraOverlays.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/GUI/GUIElement.h"
#include "Runtime/Filters/GUI/GUILayer.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

namespace
{
// Because the list is a function-local static, it outlives a test: SetUp clears it, and a test
// that draws a second time clears it between the draws. Its order is the order of the Render
// calls, which is what the tests compare.
std::vector<GUIElement*>& Drawn()
{
    static std::vector<GUIElement*> drawn;
    return drawn;
}

// Drawing leaves a record instead of pixels, and the screen rectangle is whatever the test stored,
// so the viewport passed in has no effect on either.
class RectElement : public GUIElement
{
public:
    RectElement(MemoryLabel label, ObjectCreationMode mode) : GUIElement(label, mode) {}
    int QueryClassID() const override { return ClassID_GUIElement; }
    void Render(const Rectf&) override { Drawn().push_back(this); }
    Rectf GetScreenRect(const Rectf&) override { return rect; }
    Rectf rect;
};

class GUILayerTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The window rectangle gives the hit test its viewport; the point (-1, 10) in the depth
        // test falls just left of it.
        manager = static_cast<RenderManager*>(NewLevelManager(ClassID_RenderManager, ManagerContext_RenderManager));
        manager->SetWindowRect(Rectf(0, 0, 480, 320));
        camera = NewComponent<Camera>("camera");
        Tarnu::GameObject* gameObject = camera->GetGameObject();
        // The layer is put together step by step on the camera's own game object, so the camera
        // must exist first. The layer gets its instance ID and its game object before it is
        // awakened.
        layer = static_cast<GUILayer*>(ProduceObjectHelper<GUILayer>(kMemBaseObject, CreationModeDefault));
        RegisterObjectWithNewInstanceID(layer);
        gameObject->AttachComponent(*layer);
        layer->PostLoadAwake(kDidLoadFromDisk);
        Drawn().clear();
    }
    void TearDown() override
    {
        // The elements go first, and ApplyPending then flushes the registry's queue so that no
        // change queued for a destroyed element reaches the next test. The manager's slot in the
        // table is emptied before the manager is deleted, so the table is not left with a dangling
        // pointer.
        for (RectElement* element : elements)
            DestroyWithGameObject(element);
        GetGUIElementRegistry()->ApplyPending();
        DestroyWithGameObject(camera);
        ManagerTable::Instance().Set(ManagerContext_RenderManager, nullptr);
        DeleteObject(manager);
        RenderTest::TearDown();
    }
    // The z of the local position serves as the element's depth, and layerIndex is a layer number,
    // not a mask. Rectangle, layer and depth are set before the element is awakened. The fixture
    // destroys the element in TearDown, so a test must not do it.
    RectElement* Element(const Rectf& rect, float z, int layerIndex = 0)
    {
        Tarnu::GameObject* gameObject = static_cast<Tarnu::GameObject*>(NewObjectWithComponent("element", 0));
        gameObject->SetLayer(layerIndex);
        Tarnu::GetTransformOf(*gameObject)->SetLocalPosition(Vector3f(0, 0, z));
        RectElement* element = static_cast<RectElement*>(ProduceObjectHelper<RectElement>(kMemBaseObject, CreationModeDefault));
        RegisterObjectWithNewInstanceID(element);
        element->rect = rect;
        gameObject->AttachComponent(*element);
        element->PostLoadAwake(kDidLoadFromDisk);
        elements.push_back(element);
        return element;
    }

    RenderManager* manager = nullptr;
    Camera* camera = nullptr;
    GUILayer* layer = nullptr;
    std::vector<RectElement*> elements;
};

TEST_F(GUILayerTest, DepthOrdersTheDrawAndTheHit)
{
    RectElement* high = Element(Rectf(0, 0, 100, 100), 2.0f);
    // The rectangle is position and size, so this one spans 50 to 150 on both axes and overlaps
    // the first between 50 and 100.
    RectElement* low = Element(Rectf(50, 50, 100, 100), 1.0f);
    // This element covers the whole window at the largest depth, so it would win each hit inside
    // the window if its layer did not rule it out.
    RectElement* hidden = Element(Rectf(0, 0, 480, 320), 3.0f, 2);
    layer->Render();
    EXPECT_EQ(Drawn(), (std::vector<GUIElement*>{low, high, hidden})) << "layer 2 is drawn";
    EXPECT_EQ(layer->HitTest(Vector2f(60, 60)), high) << "the larger depth wins where they overlap";
    EXPECT_EQ(layer->HitTest(Vector2f(120, 120)), low);
    EXPECT_EQ(layer->HitTest(Vector2f(300, 300)), nullptr) << "layer 2 is never hit";
    // Half-open rectangles: the right and top edges miss.
    EXPECT_EQ(layer->HitTest(Vector2f(150, 60)), nullptr);
    EXPECT_EQ(layer->HitTest(Vector2f(149.5f, 149.5f)), low);
    EXPECT_EQ(layer->HitTest(Vector2f(-1, 10)), nullptr) << "outside the viewport";

    // Clearing bit 0 drops the two elements on layer 0 and leaves the one on layer 2. Drawn() has
    // to be emptied before the second draw, or the three earlier entries would still be in it.
    camera->SetCullingMask(~1u);
    Drawn().clear();
    layer->Render();
    EXPECT_EQ(Drawn(), (std::vector<GUIElement*>{hidden})) << "the culling mask picks the elements";
}

TEST_F(GUILayerTest, AnElementAddedAndRemovedBeforeTheDrawIsNeverDrawn)
{
    RectElement* kept = Element(Rectf(0, 0, 10, 10), 0.0f);
    RectElement* gone = Element(Rectf(0, 0, 10, 10), 1.0f);
    // The element is disabled after it was awakened but before any draw, and the test does not
    // call ApplyPending, so Render itself has to see the final state.
    gone->SetEnabled(false);
    layer->Render();
    EXPECT_EQ(Drawn(), (std::vector<GUIElement*>{kept}));
    // Both switches fall between two draws: the one element must come back after its removal while
    // the other leaves.
    gone->SetEnabled(true);
    kept->SetEnabled(false);
    Drawn().clear();
    layer->Render();
    EXPECT_EQ(Drawn(), (std::vector<GUIElement*>{gone}));
}
} // namespace
