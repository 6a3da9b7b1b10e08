// The guide's talk on the guide bench: a talk step line by line with the speaker's name and portrait
// (-1 keeps both, the player keeps the portrait), the speech bubble of talk 12001 under the main
// interface whose tap ends the guide, a relay without mask or talk dialog that logs and shows
// nothing, and the lock cover that the guide manager puts over a locked button.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Guides;
using GameScripts.Screens.Guides;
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
    }
}
