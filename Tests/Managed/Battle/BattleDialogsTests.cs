using System.Collections.Generic;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // A fallen player's dialog: nothing is loaded without the scene's dialog parent, nothing made
    // without a prefab; the prefab's clone stands under the parent as the prefab stands.
    [TestFixture]
    public class BattleDialogsTests
    {
        [Test]
        public void TheDialogIsLoadedOnlyUnderAParentAndMadeOnlyFromAPrefab()
        {
            using (var stage = new ActorStage(false))
            {
                var loads = new List<string>();
                GameObject prefab = stage.Keep(new GameObject("dialog prefab"));
                prefab.transform.PositionSetter(new Vector3(4f, 5f, 0f));
                Assert.IsNull(BattleDialogs.Open(BattleDialogs.RevivePath, path => { loads.Add(path); return prefab; }));
                Assert.IsEmpty(loads, "no parent, no load");

                GameObject parent = stage.Keep(new GameObject(BattleDialogs.ParentName));
                parent.transform.PositionSetter(new Vector3(100f, 0f, 0f));
                Assert.IsNull(BattleDialogs.Open(BattleDialogs.ContinuePath, path => { loads.Add(path); return null; }));
                GameObject made = stage.Keep(BattleDialogs.Open(BattleDialogs.RevivePath, path => { loads.Add(path); return prefab; }));
                Assert.AreEqual(new[] { BattleDialogs.ContinuePath, BattleDialogs.RevivePath }, loads.ToArray());
                Assert.AreSame(parent.transform, made.transform.parent);
                Assert.AreEqual(new Vector3(4f, 5f, 0f), made.transform.LocalPositionGetter());
            }
        }

        [TestCase(1, true)]
        [TestCase(0, false)]
        [TestCase(2, false)]
        public void OnlyTheSettingOneRevivesAutomatically(int setting, bool on)
        {
            try
            {
                PlayerPrefs.StoreInt(BattleDialogs.AutoReviveKey, setting);
                Assert.AreEqual(on, BattleDialogs.AutoReviveOn());
            }
            finally
            {
                PlayerPrefs.DeleteKey(BattleDialogs.AutoReviveKey);
            }
        }
    }
}
