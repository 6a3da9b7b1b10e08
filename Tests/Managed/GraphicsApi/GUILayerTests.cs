// A camera's GUI layer finds the GUI texture under a screen point; the element's texture reads back.
using NUnit.Framework;
using TarnuEngine;

namespace GraphicsApiTests
{
    [TestFixture]
    public class GUILayerTests
    {
        GameObject m_Camera;
        GameObject m_Element;

        [SetUp]
        public void MakeCameraAndElement()
        {
            m_Camera = new GameObject("gui camera");
            m_Camera.AddComponent("Camera");
            m_Camera.AddComponent("GUILayer");
            m_Element = (GameObject)Object.Clone(Resources.Load("gui texture", typeof(GameObject)));
            m_Element.SetActive(true);
        }

        [TearDown]
        public void DestroyThem()
        {
            Object.DestroyImmediateDefault(m_Element);
            Object.DestroyImmediateDefault(m_Camera);
        }

        [Test]
        public void TheElementUnderThePointIsHitAndNothingOutsideTheViewport()
        {
            GUILayer layer = (GUILayer)m_Camera.GetComponent("GUILayer");
            GUITexture element = (GUITexture)m_Element.GetComponent("GUITexture");
            Assert.IsNull(layer.HitTest(new Vector3(128, 128, 0)), "the element joins at the layer's next draw");
            ((Camera)m_Camera.GetComponent("Camera")).Render();
            Assert.AreSame(element, layer.HitTest(new Vector3(128, 128, 0)), "the 32-pixel square at the centre");
            Assert.IsNull(layer.HitTest(new Vector3(100, 128, 0)), "beside it");
            Assert.IsNull(layer.HitTest(new Vector3(-1, 128, 0)), "outside the viewport");
            Assert.IsNull(layer.HitTest(new Vector3(128, 256, 0)), "the viewport's top edge is outside");
        }

        [Test]
        public void TheElementsTextureReadsBack()
        {
            GUITexture element = (GUITexture)m_Element.GetComponent("GUITexture");
            Assert.IsNotNull(element.texture);
            Assert.AreEqual("element texture", element.texture.name);
        }
    }
}
