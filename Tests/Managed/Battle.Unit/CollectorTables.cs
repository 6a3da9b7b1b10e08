using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using socket_struct;

namespace BattleTests
{
    // Small tables for the loading screen's collectors: every table they may read is set on the
    // game's table holders (empty where a test gives none), and the hub's battle, player and
    // members are put back afterwards.
    sealed class CollectorTables : IDisposable
    {
        public static readonly string[] EffectColumns = { "id", "name" };
        public static readonly string[] EmitterColumns = { "id", "bulletid1", "bulletid2" };
        public static readonly string[] BulletColumns = { "id", "flighteffectid", "endeffectid", "followupemitterid", "effect1kind", "effect2kind", "effect3kind", "effect1value1" };
        public static readonly string[] SkillColumns = { "id", "animkind", "effectid", "emitterid", "hitkind", "hitvalue", "linkkind", "linka", "linkb" };
        public static readonly string[] GoodsColumns = { "id", "modelid", "effectid", "spritenamea", "spritenameb", "dropkind1", "dropid1", "dropkind2", "dropid2", "dropkind3", "dropid3" };
        public static readonly string[] ActorColumns = { "id", "appearancenumber", "skillids", "actionstepids", "textureseta1", "texturesetb1", "modelname", "clipsetname", "tablevalue25", "tablevalue26", "tablevalue27", "tablevalue20" };
        public static readonly string[] ModelColumns = { "id", "anim1", "animeffect1", "anim6", "anim9", "action1", "attackanim", "attackeffect1", "spinanim", "castanim", "hiteffect1" };

        readonly BattleTableSet tables = BattleTableSet.Instance;
        readonly SharedSceneTables scenes = SharedSceneTables.Instance;
        readonly BattleInfo battleBefore;
        readonly LocalPlayerInfo playerBefore;
        readonly object selfBefore;
        readonly List<SocketStruct093> membersBefore;

        public static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public static ExlTable Rows(string[] columns, params object[][] rows) { return TableFixtures.Indexed(columns, rows); }

        static ExlTable Empty() { return Rows(new[] { "id" }); }

        public CollectorTables(int battleType, int stageId, int ownClass)
        {
            battleBefore = Hub.battleInfo;
            playerBefore = Hub.localPlayerInfo;
            selfBefore = Hub.selfInfo;
            membersBefore = Hub.battleMembers;
            Hub.battleMembers = new List<SocketStruct093>();
            Hub.battleInfo = new BattleInfo { battleType = battleType, stageId = stageId };
            Hub.localPlayerInfo = new LocalPlayerInfo(1, 1, "Own", ownClass);
            Hub.selfInfo = null;
            tables.effectTable = Rows(EffectColumns,
                new object[] { 11, "fx/spark" }, new object[] { 12, "fx/arrow" }, new object[] { 13, "fx/ring" },
                new object[] { 14, "FX/Spark" }, new object[] { 15, "none" });
            tables.emitterTable = tables.bulletTable = tables.goodsTable = tables.playerTable = Empty();
            tables.appearanceNameTable = tables.stageTable = tables.modelTable = tables.classSkillTable = Empty();
            tables.actionStepTable = tables.monsterTable = tables.gateConditionTable = tables.gateBundleTable = Empty();
            tables.stageContentTable = Empty();
            scenes.sceneTable = scenes.sceneObjectTable = scenes.sceneLinkTable = scenes.guideTable = scenes.guideStepTable = Empty();
            Follower.table = Empty();
        }

        public BattleTableSet Tables { get { return tables; } }
        public SharedSceneTables Scenes { get { return scenes; } }

        public static List<SkillListEntry> Skills(params int[] ids)
        {
            var entries = new List<SkillListEntry>();
            foreach (int id in ids)
                entries.Add(new SkillListEntry(id, 1, 0));
            return entries;
        }

        // The skill list of a member or player record: the skill ids as keys.
        public static void AddSkills(List<StructKeyValue> list, params int[] ids)
        {
            foreach (int id in ids)
                list.Add(new StructKeyValue { Field1 = id, Field2 = 1 });
        }

        // A room member of a class with its skills and appearance ids (first, second, costume).
        public static SocketStruct093 Member(int classNumber, int[] skills, int first, int second, int costume)
        {
            var member = new SocketStruct093 { Field4 = classNumber, Field6 = first, Field7 = second, Field13 = costume };
            AddSkills(member.Field18, skills);
            return member;
        }

        public void Dispose()
        {
            Hub.battleInfo = battleBefore;
            Hub.localPlayerInfo = playerBefore;
            Hub.selfInfo = selfBefore;
            Hub.battleMembers = membersBefore;
            Hub.currentScene = 0;
            Hub.gateKeyValue = 0;
        }
    }
}
