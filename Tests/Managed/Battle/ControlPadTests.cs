using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace BattleTests
{
    // A pad that records the walks, stops and attacks it sends.
    public class RecordingPad : BattleControlPad
    {
        public readonly List<string> sent = new List<string>();

        public override void Move(Vector3 direction, bool pressed)
        {
            sent.Add("Move " + direction.x + "," + direction.y);
            base.Move(direction, pressed);
        }

        protected override void StopWalking() { sent.Add("Stop"); }
        protected override void PerformAttack() { sent.Add("Attack"); }
    }

    // The local player's control pad on a fighter of the fixture battle scene, with its joystick,
    // attack button and four skill buttons as objects of the battle screen; keys and touches come
    // through the engine's input paths.
    [TestFixture]
    public class ControlPadTests
    {
        [DllImport("__Internal")] static extern void TarnuTestHost_CloseTouchFrame();

        CombatField field;
        ActorObjectPojo_kx actor;
        RecordingPad pad;
        VirtualJoystick stick;
        SkillButton attack;
        readonly SkillButton[] buttons = new SkillButton[BattleControlPad.SkillSlots];
        ActorSkillSetComponent skills;

        static float CentreX { get { return Screen.width / 2f; } }
        static float CentreY { get { return Screen.height / 2f; } }

        T Control<T>(string name, float x, float y) where T : Component
        {
            GameObject holder = field.stage.Keep(new GameObject(name));
            holder.transform.PositionSetter(new Vector3(x, y, 0f));
            return holder.AddComponentOfType<T>();
        }

        // Skills 1001 and 1002 in slots 0 and 1 with cool-downs of 4 and 2 seconds.
        [SetUp]
        public void MakePad()
        {
            field = new CombatField();
            field.At(100000);
            actor = field.Fighter(2, 5000, 300f, 300f);
            stick = Control<VirtualJoystick>(BattleControlPad.JoystickName, 0.5f, 0.5f);
            attack = Control<SkillButton>(BattleControlPad.AttackButtonName, 0.9f, 0.1f);
            for (int i = 0; i < buttons.Length; i++)
                buttons[i] = Control<SkillButton>(BattleControlPad.SkillButtonName(i), 0.1f * (i + 1), 0.9f);
            skills = actor.rootObject.AddComponentOfType<ActorSkillSetComponent>();
            skills.actorActive = true;
            skills.actorId = 5000;
            skills.skills = new SkillRecord[ActorSkillSetComponent.SkillPlaces];
            skills.skills[0] = new SkillRecord { id = 1001, skillValue6 = 0, cooldownMs = 4000f, level = 1 };
            skills.skills[1] = new SkillRecord { id = 1002, skillValue6 = 1, cooldownMs = 2000f, level = 1 };
            pad = actor.rootObject.AddComponentOfType<RecordingPad>();
            field.Frames(1);
            pad.SetupSkillButtons(null);
            pad.sent.Clear();
        }

        [TearDown]
        public void DisposePad()
        {
            foreach (KeyCode key in new[] { KeyCode.D, KeyCode.W, KeyCode.J, KeyCode.K, KeyCode.L, KeyCode.LeftArrow, KeyCode.DownArrow })
                ScriptedInput.Key((int)key, false);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchEnded, new Vector3(0f, 0f, 0f));
            Frame();
            Frame();
            field.Dispose();
        }

        void Frame()
        {
            TarnuTestHost_CloseTouchFrame();
            field.Frames(1);
        }

        [Test]
        public void EachHeldKeySendsItsWalkWithTheDirectionBuiltSoFar()
        {
            ScriptedInput.Key((int)KeyCode.D, true);
            Frame();
            CollectionAssert.AreEqual(new[] { "Move 1,0" }, pad.sent);
            pad.sent.Clear();
            ScriptedInput.Key((int)KeyCode.W, true);
            Frame();
            CollectionAssert.AreEqual(new[] { "Move 1,0", "Move 1,1" }, pad.sent);
        }

        // The first step reaches 10 to 130 units beside the hero and 40 above and below his feet.
        [Test]
        public void ABlowFromStandingTurnsToTheNearestEnemyInReachOnlyWhenNoneIsInFront()
        {
            ComboAttackComponent combo = actor.rootObject.GetComponent<ComboAttackComponent>();
            combo.SetSteps("11;12;13");
            actor.behaviour.Face(1f, 1f);
            field.Fighter(1, 7001, 180f, 300f);
            field.Fighter(1, 7002, 250f, 330f);
            // Out of reach: in front but too far, behind but off the row.
            field.Fighter(1, 7003, 500f, 300f);
            field.Fighter(1, 7004, 280f, 380f);
            pad.FaceEnemyInReach();
            Assert.AreEqual(-1, System.Math.Sign(actor.behaviour.GetFacing().x), "turned to the enemies behind");
            field.Fighter(1, 7005, 400f, 290f);
            pad.FaceEnemyInReach();
            Assert.AreEqual(-1, System.Math.Sign(actor.behaviour.GetFacing().x), "the one now in front is kept to");
            actor.behaviour.Face(1f, 1f);
            pad.FaceEnemyInReach();
            Assert.AreEqual(1, System.Math.Sign(actor.behaviour.GetFacing().x), "an enemy in front keeps the facing");
        }

        // The row of a hero at y 300 whose first step is 80 high, for a target of body height 60:
        // from 40 above his feet to 100 below them, as the blow's box meets the target's body.
        [TestCase(340f, true)]
        [TestCase(341f, false)]
        [TestCase(200f, true)]
        [TestCase(199f, false)]
        [TestCase(300f, true)]
        public void AFighterIsOnTheHerosRowWhereHisFirstBlowsBoxMeetsItsBody(float y, bool onRow)
        {
            actor.rootObject.GetComponent<ComboAttackComponent>().SetSteps("11;12;13");
            var record = CombatTables.Record(1000);
            record.bodyHeight = 60;
            ActorObjectPojo_kx other = field.Fighter(1, 7101, 600f, y, record);
            other.ownerRecord = record;
            Assert.AreEqual(onRow, RowMarkers.OnHeroRow(actor, other));
        }

        // The battle camera shows the hero's feet at the stick's centre: after the frame they stand
        // at the stick's top edge; beside the stick's column they stay where they are.
        [Test]
        public void TheHerosFeetAreKeptAboveTheStick()
        {
            GameObject holder = field.stage.Keep(new GameObject("pad test camera"));
            Camera camera = holder.AddComponentOfType<Camera>();
            camera.orthographic = true;
            camera.orthographicSize = 270f;
            holder.transform.PositionSetter(new Vector3(300f, 300f, -100f));
            pad.worldCamera = camera;
            Transform feet = actor.rootObject.transform;
            field.Frames(1);
            Vector3 shown = camera.WorldToScreenPoint(feet.PositionGetter());
            Vector2 centre = stick.PixelCentre();
            Assert.AreEqual(centre.y + stick.scaledRadius, shown.y, 0.5f, "lifted to the stick's top");
            float lifted = feet.PositionGetter().y;
            Assert.Greater(lifted, 300f);
            feet.PositionSetter(new Vector3(300f + 2f * stick.scaledRadius * 540f / Screen.height, 300f, 0f));
            field.Frames(1);
            Assert.AreEqual(300f, feet.PositionGetter().y, "beside the stick");
        }

        [Test]
        public void TheArrowsWalkAsTheLettersDo()
        {
            ScriptedInput.Key((int)KeyCode.LeftArrow, true);
            ScriptedInput.Key((int)KeyCode.DownArrow, true);
            Frame();
            CollectionAssert.AreEqual(new[] { "Move -1,0", "Move -1,-1" }, pad.sent);
        }

        [Test]
        public void ASmallTurnOfTheStickSendsNoWalkAndItsReleaseOneStop()
        {
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, new Vector3(CentreX + 40f, CentreY, 0f));
            Frame();
            Frame();
            CollectionAssert.AreEqual(new[] { "Move 1,0" }, pad.sent, "a steady stick walks once");
            ScriptedInput.TouchAt(0, ScriptedInput.TouchMoved, new Vector3(CentreX + 40f, CentreY + 0.08f, 0f));
            Frame();
            Assert.AreEqual(1, pad.sent.Count, "a turn of 0.002 sends nothing");
            ScriptedInput.TouchAt(0, ScriptedInput.TouchMoved, new Vector3(CentreX + 40f, CentreY + 4f, 0f));
            Frame();
            Assert.AreEqual(2, pad.sent.Count, "a larger turn walks again");
            ScriptedInput.TouchAt(0, ScriptedInput.TouchEnded, new Vector3(CentreX + 40f, CentreY + 4f, 0f));
            for (int i = 0; i < 4; i++)
                Frame();
            Assert.AreEqual(new[] { "Stop" }, pad.sent.GetRange(2, pad.sent.Count - 2).ToArray(), "one stop, then nothing");
        }

        [Test]
        public void HoldingJAttacksAtMostEveryThreeTenthsOfASecond()
        {
            ScriptedInput.Key((int)KeyCode.J, true);
            // Frames of 0.125 s: attacks at the first frame, then every third.
            for (int i = 0; i < 7; i++)
                Frame();
            Assert.AreEqual(3, pad.sent.FindAll(s => s == "Attack").Count);
        }

        [Test]
        public void ACastStartsItsCooldownAndTheSharedOneOnlyOnButtonsThatAreNotCooling()
        {
            buttons[2].StartCooldown(3f);
            ScriptedInput.Key((int)KeyCode.K, true);
            Frame();
            ScriptedInput.Key((int)KeyCode.K, false);
            Assert.AreEqual(4f, buttons[0].GetCooldownRemaining(), 0.2f);
            Assert.IsFalse(buttons[0].IsTouchEnabled(), "the cast button waits for its skill");
            Assert.AreEqual(BattleControlPad.sharedCooldown, buttons[1].GetCooldownRemaining(), 0.2f);
            Assert.AreEqual(3f, buttons[2].GetCooldownRemaining(), 0.2f, "a cooling button keeps its own");
            Assert.AreEqual(0, pad.selectedSkill);
            Assert.AreEqual(100000L, skills.skills[0].lastUseMs);
            ScriptedInput.Key((int)KeyCode.L, true);
            Frame();
            Assert.AreEqual(0L, skills.skills[1].lastUseMs, "slot 1 still in its shared cool-down: not cast");
            pad.selectedSkill = 0;
            pad.ClearOtherCooldowns();
            Assert.AreEqual(new[] { 0f, 0f }, new[] { buttons[1].GetCooldownRemaining(), buttons[2].GetCooldownRemaining() });
        }

        [Test]
        public void AHiddenPadReadsNothingAndHidesItsControls()
        {
            pad.SetPadVisible(false);
            ScriptedInput.Key((int)KeyCode.D, true);
            ScriptedInput.Key((int)KeyCode.J, true);
            ScriptedInput.Key((int)KeyCode.K, true);
            Frame();
            CollectionAssert.IsEmpty(pad.sent);
            Assert.AreEqual(0L, skills.skills[0].lastUseMs);
            Assert.IsFalse(stick.GameObjectGetter().activeSelf || attack.GameObjectGetter().activeSelf);
            pad.SetPadVisible(true);
            Assert.IsTrue(buttons[1].GameObjectGetter().activeSelf);
            Assert.IsFalse(buttons[2].GameObjectGetter().activeSelf, "a button without a skill stays hidden");
        }

        [Test]
        public void TheBattleStartOfTheRegistrysModeRunsOnce()
        {
            Assert.IsFalse(pad.pendingModeStart, "started on the first frame");
            using (var server = new BattleServer())
            {
                pad.pendingModeStart = true;
                field.Frames(3);
                server.Single(11112);
                Assert.IsFalse(pad.pendingModeStart);
                Assert.IsFalse(field.registry.state.battleStarted, "a duel starts when the server says so");
            }
            pad.Release();
            Assert.IsFalse(pad.alive);
            Assert.IsNull(pad.skillButton0);
        }
    }
}
