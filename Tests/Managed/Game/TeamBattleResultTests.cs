// The close of a team battle: the reward texts by kind, the result waiting for the state's result
// event, the five-second countdown that tears the battle down once and leaves for scene 7 (or
// shows the return target in mode 2), and the reward cards' timer sending one choice.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.Net;
using GameScripts.Screens.BattleViews;
using GameScripts.Screens.Rooms;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TeamBattleResultTests
    {
        static StructReward Reward(int kind, long amount) { return new StructReward { Field1 = kind, Field2 = amount }; }

        [Test]
        public void EachRewardKindHasItsText()
        {
            using (new RoomBench())
            {
                var texts = new Dictionary<int, int> { { 1, 3003 }, { 2, 3004 }, { 4, 3005 }, { 5, 3006 }, { 6, 7006 }, { 7, 6005 }, { 8, 43 }, { 9, 9169 }, { 11, 9605 } };
                for (int kind = 0; kind <= 12; kind++)
                {
                    string expected = texts.ContainsKey(kind) ? FixtureTexts.Format(texts[kind]) + "77" : "";
                    Assert.AreEqual(expected, TeamBattleResultPanel.RewardText(Reward(kind, (5L << 32) + 77)), "kind " + kind + " (the low 32 bits shown)");
                }
            }
        }

        static TeamBattleResultPanel Panel(RoomBench rooms)
        {
            GameObject holder = rooms.bench.Child("result");
            var panel = holder.AddComponentOfType<TeamBattleResultPanel>();
            panel.backdrop = rooms.bench.Child("backdrop");
            panel.winObject = rooms.bench.Child("win");
            panel.loseObject = rooms.bench.Child("lose");
            panel.returnTarget = rooms.bench.Child("return");
            panel.returnTarget.SetActive(false);
            panel.firstRewardLabel = RewardWidgets.TextUnder(holder, "first");
            panel.secondRewardLabel = RewardWidgets.TextUnder(holder, "second");
            panel.backdrop.SetActive(false);
            return panel;
        }

        [Test]
        public void TheResultWaitsForTheResultEvent()
        {
            using (var rooms = new RoomBench())
            {
                TeamBattleResultPanel panel = Panel(rooms);
                PvaiModel state = RoomBench.Hub.pvaiModel;
                state.lastEndList = null;
                panel.ShowResult(true);
                Assert.IsFalse(panel.backdrop.activeSelf, "nothing shown before the result");
                state.SetLogs(new List<StructPvaiLog>());
                var end = new S2CStructPvaiEnd { Field1 = 0 };
                end.Field4.AddRange(new[] { Reward(1, 10), Reward(3, 4), Reward(2, 5) });
                state.AddResult(end);
                Assert.IsTrue(panel.backdrop.activeSelf);
                Assert.IsFalse(panel.winObject.activeSelf, "win value 0 is a defeat");
                Assert.IsTrue(panel.loseObject.activeSelf);
                Assert.AreEqual(FixtureTexts.Format(3003) + "10", panel.firstRewardLabel.GetText());
                Assert.AreEqual("", panel.secondRewardLabel.GetText(), "kind 3 has no line");
                Assert.IsNull(state.lastEndList);
            }
        }

        [Test]
        public void TheCountdownTearsTheBattleDownOnceAndLeaves()
        {
            using (var rooms = new RoomBench())
            {
                TeamBattleResultPanel panel = Panel(rooms);
                RoomBench.Hub.sceneChoice.mode = 3;
                GameObject registryHolder = rooms.bench.Child(ActorComponent.RegistryObjectName);
                registryHolder.AddComponentOfType<ActorRegistry>();
                panel.Tick(4.9f);
                Assert.AreEqual(0, rooms.loadedScenes.Count, "not yet");
                panel.Tick(0.2f);
                Assert.AreEqual(1, rooms.loadedScenes.Count);
                Assert.AreEqual(TeamBattleResultPanel.LeaveScene, RoomBench.Hub.currentScene);
                ScriptedInput.Frame();
                Assert.IsTrue(GameObject.Find(ActorComponent.RegistryObjectName) == null, "the battle is torn down");
                panel.Tick(0.1f);
                panel.Tick(0.1f);
                Assert.AreEqual(1, rooms.loadedScenes.Count, "the timeout fires once");

                TeamBattleResultPanel returning = Panel(rooms);
                RoomBench.Hub.sceneChoice.mode = TeamBattleResultPanel.ReturnMode;
                returning.Tick(5f);
                Assert.IsTrue(returning.returnTarget.activeSelf, "mode 2 shows the return target");
                Assert.IsFalse(returning.GameObjectGetter().activeSelf);
                Assert.AreEqual(1, rooms.loadedScenes.Count);
            }
        }

        [Test]
        public void TheCardsTimerSendsOneChoiceAndALaterClickNone()
        {
            using (var rooms = new RoomBench())
            using (BenchServer server = rooms.bench.StartServer())
            {
                server.Connect();
                GameObject holder = rooms.bench.Child("cards");
                var cards = holder.AddComponentOfType<TeamRewardCards>();
                cards.revealObject = rooms.bench.Child("reveal");
                cards.revealObject.SetActive(false);
                cards.timerLabel = RewardWidgets.TextUnder(holder, "timer");
                for (int i = 0; i < 3; i++)
                {
                    var card = rooms.bench.Child("card " + i).AddComponentOfType<TeamRewardCard>();
                    card.face = rooms.bench.Child("face " + i);
                    cards.cards.Add(card);
                }
                cards.Tick(4f);
                Assert.AreEqual("6", cards.timerLabel.GetText());
                cards.Tick(6f);
                Assert.IsTrue(cards.chosenIndex >= 0 && cards.chosenIndex < 3, "a card was picked");
                Assert.IsTrue(cards.revealObject.activeSelf);
                cards.Tick(1f);
                cards.OnCardClicked(1);
                Assert.AreEqual(1, UnionBench.SentBeforeFence(server, 11114).Count, "one choice");

                int chosen = cards.chosenIndex;
                RoomBench.Hub.pvaiModel.Raise11116(7, 0, 5);
                Assert.IsFalse(cards.cards[chosen].face.activeSelf, "the chosen card turns over");
            }
        }
    }
}
