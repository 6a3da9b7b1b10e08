// Reward lines over every kind of record, their joining, and the message box they are shown in.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.GameData.Items;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class RewardTextTests
    {
        ScreenBench bench;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Singleton<ExlTableSet>.instance.configTable007 = Singleton<ExlTableSet>.instance.LoadTableByName("tables/table007");
            ExlColumnIndexes.Resolve(7);
        }

        [TearDown]
        public void Close()
        {
            Singleton<ExlTableSet>.instance.configTable007 = null;
            bench.Dispose();
        }

        static StructReward Reward(int type, long amount, int count = 0) { return new StructReward { Field1 = type, Field2 = amount, Field3 = count }; }

        [TestCase(1, 3003)] [TestCase(2, 3004)] [TestCase(4, 3005)] [TestCase(5, 4031)] [TestCase(6, 7006)]
        [TestCase(7, 6005)] [TestCase(8, 43)] [TestCase(9, 9169)] [TestCase(10, 9600)] [TestCase(11, 9605)]
        [TestCase(12, 9658)] [TestCase(16, 9743)] [TestCase(100, 7006)]
        public void AnAmountRewardIsItsCaptionAndAmount(int type, int caption)
        {
            Assert.AreEqual(FixtureTexts.Format(caption) + ": 250[-]", RewardText.DescribeReward(Reward(type, 250)));
        }

        [Test]
        public void PointsUseTheSecondSeparatorAndLargeAmountsAreWrittenInFull()
        {
            Assert.AreEqual("T9728|{0}|{1} +7[-]", RewardText.DescribeReward(Reward(15, 7)));
            Assert.AreEqual("T3003|{0}|{1}: 5000000000[-]", RewardText.DescribeReward(Reward(1, 5000000000L)));
        }

        [Test]
        public void AnItemRewardIsItsColouredNameAndCountWhenTheTableHasIt()
        {
            // The sample's Iron Sword is of quality 3.
            Assert.AreEqual("[" + ClientItemSeed.qualityCodes[3] + "]Iron Sword[-] x3", RewardText.DescribeReward(Reward(3, 1001, 3)));
            Assert.AreEqual("", RewardText.DescribeReward(Reward(3, 424242, 3)));
            Assert.AreEqual("", RewardText.DescribeReward(Reward(3, (1L << 32) + 77, 1)), "only the low 32 bits name the item");
        }

        [Test]
        public void JoiningKeepsEveryRecordsSeparator()
        {
            Assert.AreEqual("", RewardText.JoinRewards(new List<StructReward>()));
            Assert.AreEqual("", RewardText.JoinRewards(new List<StructReward> { Reward(13, 5) }), "the end literal less its last character");
            Assert.AreEqual("\n" + "T3004|{0}|{1}: 2[-]",
                            RewardText.JoinRewards(new List<StructReward> { Reward(3, 424242, 1), Reward(2, 2) }));
        }

        [Test]
        public void TheRewardsAreShownInAMessageBoxAtTheDepth()
        {
            GameObject parent = bench.Child("rewards");
            var rewards = new List<StructReward> { Reward(1, 10), Reward(2, 20) };
            GameObject box = RewardText.ShowRewards("title", parent, rewards, -500);
            ToastPopup popup = box.GetComponent<ToastPopup>();
            Assert.AreEqual(FixtureTexts.Text(RewardText.RewardListText, "", RewardText.JoinRewards(rewards)), popup.GetText());
            Assert.AreEqual("title", popup.titleLabel.GetText());
            Assert.AreEqual(-500f, ScreenBench.LocalPosition(box).z);
            Assert.IsFalse(popup.firstButton.GameObjectGetter().activeSelf, "one button");

            GameObject after = RewardText.ShowRewardsAfter("", "Won:", parent, rewards, -20);
            Assert.AreEqual("Won:" + RewardText.JoinRewards(rewards), after.GetComponent<ToastPopup>().GetText());
            Assert.AreEqual(-20f, ScreenBench.LocalPosition(after).z);
        }
    }
}
