using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Audio;
using GameScripts.Battle;
using GameScripts.Config;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace BattleTests
{
    [TestFixture]
    public class SmallScriptTests
    {
        ActorStage stage;
        Func<string, AudioClip> clipsBefore;
        int musicSwitchBefore;

        [SetUp]
        public void MakeStage()
        {
            stage = new ActorStage(false);
            clipsBefore = SceneMusic.clipSource;
            musicSwitchBefore = Singleton<ResourceModeConfig>.instance.bundleMode;
        }

        [TearDown]
        public void DisposeStage()
        {
            SceneMusic.clipSource = clipsBefore;
            Singleton<ResourceModeConfig>.instance.bundleMode = musicSwitchBefore;
            stage.Dispose();
        }

        // (body kind, ground point x, x, y) of an actor at (100, 200).
        [TestCase(1, -1f, 85f, 396f)]
        [TestCase(0, 1f, 115f, 396f)]
        [TestCase(2, -1f, 90f, 412f)]
        [TestCase(3, -1f, 100f, 390f)]
        [TestCase(7, 1f, 100f, 230f)]
        [TestCase(1, float.NaN, 115f, 396f)]
        public void TheOverheadPointRisesByTheBodyKind(int kind, float groundX, float x, float y)
        {
            Vector3 head = OverheadFollower.HeadPoint(new Vector3(100f, 200f, 5f), kind, groundX);
            Assert.AreEqual(new Vector3(x, y, 5f), head);
        }

        [Test]
        public void AttachingBeforeTheParentIsFoundDoesNothingAndParkingClearsOnlyShown()
        {
            var follower = stage.Keep(new GameObject("overhead")).AddComponentOfType<OverheadFollower>();
            stage.Frames(1);
            follower.AttachTo(new ActorObjectPojo_kx());
            Assert.IsNull(follower.target);
            stage.Keep(new GameObject(OverheadFollower.UiParentName));
            follower.ParkDefault();
            Assert.IsFalse(follower.shown);
            Assert.IsTrue(follower.IsActive(), "parking leaves the object active");
            Assert.AreEqual(new Vector3(0f, 0f, -10f), follower.TransformGetter().LocalPositionGetter());
            Assert.AreEqual(8, follower.GameObjectGetter().layer);
        }

        // A panel with its header, second text, background and line prefab.
        LineListPanel Panel()
        {
            GameObject holder = stage.Keep(new GameObject("line list"));
            var panel = holder.AddComponentOfType<LineListPanel>();
            panel.headerText = stage.Keep(new GameObject("header")).AddComponentOfType<UITextWidget>();
            panel.emptyText = stage.Keep(new GameObject("empty")).AddComponentOfType<UITextWidget>();
            panel.emptyText.SetText("nothing yet");
            panel.background = stage.Keep(new GameObject("background")).transform;
            GameObject line = stage.Keep(new GameObject("line prefab"));
            line.AddComponentOfType<UITextWidget>();
            panel.linePrefab = line;
            return panel;
        }

        [Test]
        public void OneLineWithTheDefaultsLaysThePanelOut()
        {
            LineListPanel panel = Panel();
            panel.ShowLines(new List<object> { "first" });
            Transform background = panel.background.TransformGetter();
            Assert.AreEqual(new Vector3(230f, 90f, 0f), background.LocalScaleGetter());
            Assert.AreEqual(new Vector3(115f, 45f, 0f), background.LocalPositionGetter());
            Transform line = panel.TransformGetter().GetChild(0);
            Assert.AreEqual(new Vector3(20f, -15f, 0f), line.LocalPositionGetter());
            Assert.AreEqual("first", line.GameObjectGetter().GetComponent<UITextWidget>().GetText());
            Assert.AreEqual(new Vector3(10f, 22f, 0f), panel.headerText.TransformGetter().LocalPositionGetter());
            Assert.AreEqual("", panel.emptyText.GetText());
        }

        [Test]
        public void ASecondListReplacesTheLinesAndAnEmptyOneOnlyEmptiesTheHeader()
        {
            LineListPanel panel = Panel();
            panel.ShowLines(new List<object> { "a", "b", "c" });
            panel.ShowLines(new List<object> { "d", "e" });
            stage.Frames(1);
            Assert.AreEqual(2, panel.TransformGetter().childCount);
            Assert.AreEqual(2, panel.LineCount());
            panel.headerText.SetText("header");
            panel.ShowLines(new List<object>());
            Assert.AreEqual("", panel.headerText.GetText());
            Assert.AreEqual(2, panel.TransformGetter().childCount, "the lines stay");
            Assert.AreEqual(new Vector3(230f, 120f, 0f), panel.background.TransformGetter().LocalScaleGetter());
        }

        // The music player of the scene and a scene music whose clips come from the table.
        SceneMusic Music(Dictionary<string, AudioClip> clips)
        {
            GameObject holder = stage.Keep(new GameObject(MusicPlayer.ObjectName));
            holder.AddComponentOfType<MusicPlayer>();
            SceneMusic.clipSource = name => { AudioClip clip; return clips.TryGetValue(name, out clip) ? clip : null; };
            var music = stage.Keep(new GameObject("scene music")).AddComponentOfType<SceneMusic>();
            stage.Frames(1);
            return music;
        }

        static AudioClip Silence(string name) { return AudioClip.CreateClip(name, 44100 * 4, 1, 44100, false, false); }

        [TestCase(0, 0.7f, 0.7f)]
        [TestCase(1, 0.7f, 0f)]
        public void TheSavedVolumeAppliesAndTheMutePreferenceSilences(int mute, float volume, float expected)
        {
            PlayerPrefs.StoreFloat(SceneMusic.VolumeKey, volume);
            PlayerPrefs.StoreInt(SceneMusic.MuteKey, mute);
            try
            {
                SceneMusic music = Music(new Dictionary<string, AudioClip>());
                Assert.AreEqual(expected, music.musicPlayer.Volume);
            }
            finally
            {
                PlayerPrefs.DeleteKey(SceneMusic.VolumeKey);
                PlayerPrefs.DeleteKey(SceneMusic.MuteKey);
            }
        }

        [Test]
        public void VictoryMusicTwicePlaysOnceAndAMissingClipPlaysTheOneKept()
        {
            AudioClip victory = stage.Keep(Silence(SceneMusic.DefaultVictoryName));
            var clips = new Dictionary<string, AudioClip> { { SceneMusic.DefaultVictoryName, victory } };
            SceneMusic music = Music(clips);
            MusicPlayer player = music.musicPlayer;
            Singleton<ResourceModeConfig>.instance.bundleMode = MusicPlayer.MusicOnSwitch;
            music.PlayVictoryMusic();
                Assert.AreSame(victory, player.Current);
                player.RestartPending = false;
                music.PlayVictoryMusic();
                Assert.IsFalse(player.RestartPending, "the clip already playing is left alone");
                clips.Clear();
                music.PlayDefeatMusic();
                Assert.IsNull(player.Current, "no defeat clip was ever found: the music stops");
                clips[SceneMusic.DefaultVictoryName] = null;
                music.PlayVictoryMusic();
                Assert.AreSame(victory, player.Current, "the victory clip kept from before");
        }

        [Test]
        public void ClicksTurnTheAutomaticBattleOnAndOffAndTheSwitchFollowsTheRegistry()
        {
            var button = stage.Keep(new GameObject("auto button")).AddComponentOfType<AutoBattleButton>();
            button.iconA = stage.Keep(new GameObject("icon a")).AddComponentOfType<UIImageWidget>();
            button.iconB = stage.Keep(new GameObject("icon b")).AddComponentOfType<UIImageWidget>();
            stage.Frames(1);
            button.OnClick();
            Assert.IsFalse(button.autoOn, "without a registry a click changes nothing");
            var registry = stage.Keep(new GameObject(ActorComponent.RegistryObjectName)).AddComponentOfType<RecordingRegistry>();
            button.OnClick();
            Assert.IsTrue(registry.state.autoBattle);
            Assert.AreEqual(AutoBattleButton.OnSpriteA, button.iconA.GetSpriteName());
            button.OnClick();
            Assert.IsFalse(registry.state.autoBattle);
            Assert.AreEqual(AutoBattleButton.OffSpriteA, button.iconA.GetSpriteName());
            Assert.AreEqual(AutoBattleButton.OffSpriteB, button.iconB.GetSpriteName());

            registry.state.autoBattle = true;
            stage.Frames(1);
            Assert.IsTrue(button.autoOn, "a fight the registry turned on by itself shows as on");
            Assert.AreEqual(AutoBattleButton.OnSpriteA, button.iconA.GetSpriteName());
            button.OnClick();
            Assert.IsFalse(registry.state.autoBattle, "and the next click turns it off");
        }
        [Test]
        public void TheMarkerIsMadeOnceOnShowAndStartedOnTheTarget()
        {
            // The host's object shows and hides the marker as it is switched on and off.
            GameObject holder = stage.Keep(new GameObject("marker host"));
            holder.SetActive(false);
            var host = holder.AddComponentOfType<MarkerEffectHost>();
            host.Hide();
            Transform target = stage.Keep(new GameObject("marked")).transform;
            host.SetTarget(target);
            Assert.IsNull(host.effectObject, "setting the target before the first show only stores it");
            Assert.AreSame(target, host.GetTarget());
            holder.SetActive(true);
            GameObject effect = host.effectObject;
            Assert.IsNotNull(effect);
            stage.Keep(effect);
            Assert.AreSame(host.TransformGetter(), effect.transform.parent);
            Assert.AreEqual(new Vector3(0f, 0f, -10f), effect.transform.PositionGetter());
            Assert.AreSame(target, host.markerScript.target);
            holder.SetActive(false);
            Assert.IsFalse(effect.activeSelf);
            holder.SetActive(true);
            Assert.AreSame(effect, host.effectObject, "made once");
            Assert.IsTrue(effect.activeSelf);
            Assert.AreEqual(2, host.markerScript.starts);
        }

        // (anchor flags, offset x, offset y, x, y) of a 40 x 20 texture on the screen.
        [TestCase(0, 5, 5, 0.5f, 0.5f)]
        [TestCase(2 | 4, 10, 6, 30f, 16f)]
        [TestCase(1 | 8, 10, 6, -30f, -16f)]
        public void TheAnchorPlacesTheTextureFromTheFlaggedEdges(int flags, int x, int y, float px, float py)
        {
            GameObject holder = stage.Keep(new GameObject("anchored"));
            holder.transform.PositionSetter(new Vector3(0f, 0f, 3f));
            var anchor = holder.AddComponentOfType<GuiTextureAnchor>();
            anchor.anchorFlags = flags;
            anchor.offsetX = x;
            anchor.offsetY = y;
            anchor.textureWidth = 40;
            anchor.textureHeight = 20;
            anchor.Place();
            float w = Screen.width, h = Screen.height;
            // Pixels from the left or bottom edge, or (negative) from the right or top edge.
            float ex = flags == 0 ? px : (px > 0 ? px / w : (w + px) / w);
            float ey = flags == 0 ? py : (py > 0 ? py / h : (h + py) / h);
            Vector3 at = holder.transform.PositionGetter();
            Assert.AreEqual(ex, at.x, 1e-5f);
            Assert.AreEqual(ey, at.y, 1e-5f);
            Assert.AreEqual(3f, at.z);
        }
        // A camera at (0, 0, -10) showing the given half height.
        Camera CameraNamed(string name, float halfHeight)
        {
            GameObject holder = stage.Keep(new GameObject(name));
            holder.transform.PositionSetter(new Vector3(0f, 0f, -10f));
            var camera = holder.AddComponentOfType<Camera>();
            camera.orthographic = true;
            camera.orthographicSize = halfHeight;
            return camera;
        }

        [Test]
        public void TheOverheadFollowerSitsOverItsActorInTheInterfacesWorld()
        {
            float half = Screen.height / 2f;
            // The battle camera shows one unit a pixel, the interface camera one unit every half height.
            CameraNamed(OverheadFollower.WorldCameraName, half);
            CameraNamed(OverheadFollower.UiCameraName, 1f);
            stage.Keep(new GameObject(OverheadFollower.UiParentName));
            var follower = stage.Keep(new GameObject("overhead")).AddComponentOfType<OverheadFollower>();
            stage.Frames(1);
            Assert.IsNotNull(follower.worldCamera);
            ActorBehaviour behaviour = stage.Actor(10f, 20f);
            var actor = new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter(), behaviour = behaviour };
            actor.ownerRecord = new PlayerPojo_kx { classValue = 3 };
            follower.AttachTo(actor);
            stage.Frames(1);
            Vector3 at = follower.TransformGetter().PositionGetter();
            Assert.AreEqual(10f / half, at.x, 1e-4f);
            Assert.AreEqual(210f / half, at.y, 1e-4f, "160 for body kind 3 and 30 for all");
            Assert.AreEqual(0f, follower.TransformGetter().LocalPositionGetter().z);
            behaviour.TransformGetter().PositionSetter(new Vector3(-40f, 20f, 0f));
            follower.SetShown(false);
            stage.Frames(1);
            Assert.AreEqual(10f / half, follower.TransformGetter().PositionGetter().x, 1e-4f, "a hidden follower stays");
        }
        [Test]
        public void TheBackgroundPlaysLoopingOnStartAndStopsOnRequest()
        {
            AudioClip background = stage.Keep(Silence(SceneMusic.DefaultMusicName));
            GameObject holder = stage.Keep(new GameObject(MusicPlayer.ObjectName));
            holder.AddComponentOfType<MusicPlayer>();
            SceneMusic.clipSource = name => name == SceneMusic.DefaultMusicName ? background : null;
            GameObject musicHolder = stage.Keep(new GameObject("scene music"));
            musicHolder.SetActive(false);
            var music = musicHolder.AddComponentOfType<SceneMusic>();
            music.playOnStart = true;
            musicHolder.SetActive(true);
            stage.Frames(1);
            Assert.AreSame(background, music.musicPlayer.Current);
            Assert.IsTrue(music.musicPlayer.Loop);
            music.StopSceneMusic();
            Assert.IsNull(music.musicPlayer.Current);
        }
    }
}
