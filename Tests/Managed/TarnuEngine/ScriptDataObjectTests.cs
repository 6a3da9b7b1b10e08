// Script data objects made from scripts without a type, and the search over every loaded object.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace TarnuEngineTests
{
    [TestFixture]
    public class ScriptDataObjectTests
    {
        List<string> logged;

        [SetUp]
        public void Listen()
        {
            logged = new List<string>();
            Application.SetLogHandler((message, stackTrace, type) => logged.Add(message));
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        // Creation of script data objects with their scripts: Tests/Native/MonoBehaviour.
        [Test]
        public void ANullTypeGivesNull()
        {
            Assert.IsNull(ScriptableObject.CreateInstanceOfType(null));
            CollectionAssert.Contains(logged, "Instance couldn't be created because type was null.");
        }

        [Test]
        public void TheWideSearchFindsWhatTheSceneSearchSkips()
        {
            var hidden = new GameObject("inactive");
            hidden.SetActive(false);
            CollectionAssert.DoesNotContain(Object.FindObjectsOfType(typeof(GameObject)), hidden);
            CollectionAssert.Contains(Resources.FindObjectsOfTypeAll(typeof(GameObject)), hidden);
            Object.DestroyImmediateDefault(hidden);
        }
    }
}
