// The prefab panel holder inside the engine, over the test data's prefab "Panels/testpanel".
using System.Collections.Generic;
using GameScripts.GameState;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace GameStateEngineTests
{
    public class TransformPanel : PrefabPanel<Transform> {}

    [TestFixture]
    public class PrefabPanelTests
    {
        static TransformPanel Holder(string prefab)
        {
            var panel = new GameObject("holder").AddComponentOfType<TransformPanel>();
            panel.prefabName = prefab;
            return panel;
        }

        [Test]
        public void TwoShowsInstantiateOnceInFrontOfTheHolder()
        {
            TransformPanel panel = Holder("testpanel");
            Assert.IsTrue(panel.destroyOnHide);
            var shown = new List<Transform>();
            panel.Show(shown.Add);
            GameObject first = panel.instance;
            panel.Show(shown.Add);
            Assert.AreSame(first, panel.instance);
            Assert.AreEqual(1, panel.GameObjectGetter().transform.childCount);
            Assert.AreEqual(2, shown.Count);
            Assert.AreSame(first.transform, shown[0]);
            Vector3 local = first.transform.LocalPositionGetter();
            Assert.AreEqual(new[] { 0f, 0f, -10f }, new[] { local.x, local.y, local.z });
            Assert.IsTrue(first.activeSelf);
        }

        [Test]
        public void ANullCallbackPreloadAndAKeptChild()
        {
            TransformPanel panel = Holder("testpanel");
            panel.destroyOnHide = false;
            panel.Preload();
            Assert.IsNotNull(panel.instance);
            panel.Show(null);
            panel.Hide();
            Assert.IsNotNull(panel.instance, "kept when not destroyed on hide");
            Assert.AreEqual(1, panel.GameObjectGetter().transform.childCount);
        }

        [Test]
        public void AMissingPrefabIsLoggedAndShowsNothing()
        {
            using (var scope = new HubScope())
            {
                TransformPanel panel = Holder("nowhere");
                int calls = 0;
                panel.Show(t => calls++);
                Assert.IsNull(panel.instance);
                Assert.AreEqual(0, calls);
                Assert.AreEqual(1, scope.logged.Count);
            }
        }
    }
}
