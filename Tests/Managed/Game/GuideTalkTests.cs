// The guide's talk on the guide bench: a talk step line by line with the speaker's name and portrait
// (-1 keeps both, the player keeps the portrait), the speech bubble of talk 12001 under the main
// interface whose tap ends the guide, a relay without mask or talk dialog that logs and shows
// nothing, and the lock cover that the guide manager puts over a locked button: the level it waits
// for, then its quest, until the quest is reached.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using GameScripts.Screens.Guides;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class GuideTalkTests
    {
        static GuidePopUpManager Guides { get { return GuideBench.Guides; } }

        [Test]
        public void ATalkRunsLineByLineKeepingTheSpeakerAndEndsInTheBubbleWhoseTapEndsTheGuide()
        {
            using (var guide = new GuideBench())
            {
                GuideTalkDialog talk = guide.Talk;
                Guides.ShowGuide(14);
                Assert.AreEqual("Hello there.", talk.lineText.GetText());
                Assert.AreEqual("npc 3", talk.speakerName.GetText());
                Texture portrait = talk.portrait.GetMaterial().MainTextureGetter();
                Assert.IsNotNull(portrait, "the portrait of the NPC row");
                Assert.AreEqual(portrait.WidthGetter(), talk.portrait.TransformGetter().LocalScaleGetter().x, "made pixel-perfect");

                talk.NextLine();
                Assert.AreEqual("Still me.", talk.lineText.GetText());
                Assert.AreEqual("npc 3", talk.speakerName.GetText(), "speaker -1 keeps the name");
                Assert.AreSame(portrait, talk.portrait.GetMaterial().MainTextureGetter(), "and the portrait");
                talk.NextLine();
                Assert.AreEqual("I see.", talk.lineText.GetText());
                Assert.AreEqual(TownBench.PlayerName, talk.speakerName.GetText());
                Assert.AreSame(portrait, talk.portrait.GetMaterial().MainTextureGetter(), "the player keeps the portrait");

                talk.NextLine();
                Assert.IsFalse(talk.GameObjectGetter().activeSelf, "the last tap hides the dialog");
                GuideTextBubble bubble = guide.main.ComponentsInChildren<GuideTextBubble>(true).Single();
                Assert.AreEqual("A bubble's text", bubble.text.GetText());
                Assert.AreEqual(GuideTalkDialog.BubbleZ, bubble.TransformGetter().LocalPositionGetter().z);
                Assert.AreEqual(15, bubble.step.id);
                Assert.IsFalse(talk.GameObjectGetter().activeSelf, "the bubble's talk leaves the dialog alone");

                int ended = 0;
                Guides.GuideSequenceEnded += () => ended++;
                bubble.GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
                Assert.IsFalse(bubble.GameObjectGetter().activeSelf);
                Assert.AreEqual(1, ended);
                Assert.IsFalse(guide.Mask.GameObjectGetter().activeSelf);
                Assert.IsNull(guide.Mask.step, "the mask is hidden with its step");
            }
        }

        [Test]
        public void ATalkWhoseTargetIsMissingLeavesTheMaskAsItWas()
        {
            using (var guide = new GuideBench())
            {
                Guides.ShowGuide(10);
                Guides.ShowGuide(15);
                Assert.AreEqual(10, guide.Mask.step.id);
                Assert.IsTrue(guide.Mask.GameObjectGetter().activeSelf);
            }
        }

        [Test]
        public void WithoutMaskOrTalkDialogTheStepsAreLoggedAndNotShown()
        {
            using (var guide = new GuideBench())
            {
                var warnings = new List<string>();
                Application.SetLogHandler((message, trace, type) => { if (type == LogType.Warning) warnings.Add(message); });
                try
                {
                    GuideMask mask = guide.Mask;
                    guide.relay.mask = null;
                    guide.relay.talkDialog = null;
                    Guides.ShowGuide(10);
                    Guides.ShowGuide(14);
                    Assert.IsFalse(mask.GameObjectGetter().activeSelf);
                    Assert.AreEqual(3, warnings.Count(w => w.Contains("is not shown")), "the named step, the talk and its mask");
                }
                finally
                {
                    Application.SetLogHandler(null);
                }
            }
        }

        [Test]
        public void ALockedButtonsCoverTakesItsScaledAreaAndItsTapNamesTheHint()
        {
            using (var guide = new GuideBench(new object[] { 1, 1002, "group:MainMenu", "ForgeButton", 7 }))
            {
                GameObject button = guide.bench.Child("ForgeButton");
                button.AddComponentOfType<BoxCollider>().SizeSetter(new Vector3(80f, 40f, 0f));
                button.transform.LocalScaleSetter(new Vector3(2f, 1f, 1f));
                Guides.RefreshLockedButtons(GuidePopUpManager.ExtraGroupKey);
                FeatureLockCover cover = button.ComponentsInChildren<FeatureLockCover>(true).Single();
                Assert.AreSame(button, cover.feature);
                Assert.AreEqual(new Vector3(160f, 40f, 0f), cover.coverCollider.SizeGetter());

                FixtureTexts.SetRow(FeatureLockCover.LockTextId, "Locked: {0}", 2);
                var texts = new List<string>();
                GuideBench.Hub.TextMessage += (id, text, kind) => texts.Add(id + " " + text);
                cover.GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
                CollectionAssert.AreEqual(new[] { "8000 Locked: 7" }, texts);

                cover.Setup("NoSuchFeature", 3);
                cover.OnTap();
                Assert.AreEqual(1, texts.Count, "a cover without its feature says nothing");
            }
        }

        // A role below the hint's level is told the level; once it has the level the cover names the
        // quest the lock waits for, on its tag (the plate holding both lines) and at a tap; the
        // quest reached takes the cover off. The relay refreshes the lock on either change.
        [Test]
        public void ALockNamesTheLevelBelowItsHintThenItsQuestAndGoesOnceTheQuestIsReached()
        {
            ExlTableSet tables = Singleton<ExlTableSet>.instance;
            ExlTable questsBefore = tables.configTable033;
            tables.configTable033 = RewardWidgets.Table(new[] { "id", "name" }, new object[] { 1002, "Wolves at the Gate" });
            ExlColumnIndexes.Resolve(33);
            try
            {
                using (var guide = new GuideBench(new object[] { 1, 1002, "group:MainMenu", "ForgeButton", 7 }))
                {
                    FixtureTexts.SetRow(FeatureLockCover.LevelTagTextId, "Level {0}", 2);
                    FixtureTexts.SetRow(FeatureLockCover.LockTextId, "Reach level {0} first", 2);
                    FixtureTexts.SetRow(FeatureLockCover.QuestTagTextId, "Quest: {0}", 2);
                    FixtureTexts.SetRow(FeatureLockCover.QuestLockTextId, "Take the quest \"{0}\" first", 2);
                    var texts = new List<string>();
                    GuideBench.Hub.TextMessage += (id, text, kind) => texts.Add(text);
                    GameObject button = guide.bench.Child("ForgeButton");
                    BoxCollider buttonCollider = button.AddComponentOfType<BoxCollider>();
                    Guides.RefreshLockedButtons(GuidePopUpManager.ExtraGroupKey);
                    FeatureLockCover cover = button.ComponentsInChildren<FeatureLockCover>(true).Single();
                    Assert.AreEqual("Level 7", cover.tagText.GetText(), "level 5 of 7");
                    cover.OnTap();

                    var player = (socket_struct.SocketStruct102)GuideBench.Hub.selfInfo;
                    player.Field3 = 7;
                    GameEventHub.RaiseSignal140(true);
                    Assert.AreSame(cover, button.ComponentsInChildren<FeatureLockCover>(true).Single(), "the cover is told again, not made twice");
                    Assert.AreEqual("Quest: Wolves at the Gate", cover.tagText.GetText());
                    cover.OnTap();
                    CollectionAssert.AreEqual(new[] { "Reach level 7 first", "Take the quest \"Wolves at the Gate\" first" }, texts);
                    Assert.IsFalse(buttonCollider.enabled);

                    Vector3 plate = cover.tagPlate.LocalScaleGetter(), textScale = cover.tagText.TransformGetter().LocalScaleGetter();
                    Vector2 printed = cover.tagText.GetPrintedSize();
                    Assert.Greater(printed.y, 1.5f, "two lines");
                    Assert.GreaterOrEqual(plate.x, cover.lockRoom + printed.x * textScale.x, "the plate holds the padlock and the text's width");
                    Assert.GreaterOrEqual(plate.y, printed.y * textScale.y, "and both lines");

                    GuideBench.Hub.questManager.GetInProgressSet().Add(1002);
                    GameEventHub.RaiseQuestListChanged();
                    ScriptedInput.Frame();
                    Assert.IsTrue(buttonCollider.enabled, "the quest taken opens the button");
                    CollectionAssert.IsEmpty(button.ComponentsInChildren<FeatureLockCover>(true), "and its cover goes");
                }
            }
            finally
            {
                GuideBench.Hub.questManager.GetInProgressSet().Remove(1002);
                tables.configTable033 = questsBefore;
                ExlColumnIndexes.Resolve(33);
            }
        }
    }
}
