// Every prefab path of the screens' names loads a game object from the sample data; a path that
// holds none, or holds an object of another kind, gives none.
using System.Reflection;
using GameScripts.Screens;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class ScreenPrefabTests
    {
        [Test]
        public void EveryNamedPrefabLoads()
        {
            int prefabs = 0;
            foreach (FieldInfo field in typeof(ScreenNames).GetFields(BindingFlags.Public | BindingFlags.Static))
            {
                if (!field.Name.EndsWith("Prefab"))
                    continue;
                var path = (string)field.GetValue(null);
                Assert.IsInstanceOf<GameObject>(Resources.LoadByPath(path), path);
                prefabs++;
            }
            Assert.Greater(prefabs, 0);
        }

        [TestCase("ui/screens/nowhere")]
        [TestCase("tables/message")]
        public void APathWithoutAGameObjectGivesNone(string path)
        {
            Assert.IsNull(ScreenResources.LoadPrefab(path));
        }
    }
}
