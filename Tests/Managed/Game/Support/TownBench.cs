// The screen bench for the town's NPC scripts: the quest bench with the player "Ayla", an NPC
// table and a talk table of the test's own rows (both put back when the bench goes), the NPC talk
// panel with its portrait and option rows under the interface root, and NPC figures in the scene.
using System;
using GameScripts;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Town;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public sealed class TownBench : IDisposable
    {
        public const string PlayerName = "Ayla";
        public static readonly string[] NpcColumns = { "id", "name", "greeting", "functions", "portrait", "conditions", "marker", "kind", "function" };
        public static readonly string[] TalkColumns = { "id", "text", "greeting" };

        public readonly QuestBench quests = new QuestBench();
        readonly ExlTable previousNpcs = Tables.configTable036;
        readonly ExlTable previousTalks = Tables.configTable071;

        public TownBench()
        {
            ((SocketStruct102)Hub.selfInfo).Field2 = PlayerName;
        }

        static ExlTableSet Tables { get { return Singleton<ExlTableSet>.instance; } }
        public static GameEventHub Hub { get { return ScreenBench.Hub; } }
        public static QuestManager Quests { get { return Hub.questManager; } }

        // Rows of NpcColumns: id, name, greeting talk, function list, portrait, conditions, marker
        // offset, kind, function id.
        public static void SetNpcs(params object[][] rows) { Tables.configTable036 = RewardWidgets.Table(NpcColumns, rows); }

        // Rows of TalkColumns: id, talk text, greeting text.
        public static void SetTalks(params object[][] rows) { Tables.configTable071 = RewardWidgets.Table(TalkColumns, rows); }

        public static object[] Npc(int id, int greeting, string functions, string conditions = "none", string marker = "", int kind = 0, int function = 0)
        {
            return new object[] { id, "npc " + id, greeting, functions, "", conditions, marker, kind, function };
        }

        // A quest given at giver and handed in at turnIn.
        public static QuestPojo_kx Quest(int id, int state, int kind, int giver, int turnIn)
        {
            QuestPojo_kx quest = QuestBench.Quest(id, state, kind);
            quest.giver = giver;
            quest.turnInGiver = turnIn;
            return quest;
        }

        public static QuestDialogueLine Line(int speaker, string text) { return new QuestDialogueLine { speaker = speaker, text = text }; }

        // The panel with its rows, under the inner interface root (where the roster looks for it).
        public NpcTalkPanel Panel(int rowCount)
        {
            GameObject holder = UIKitTools.AddChild(quests.windows.GameObjectGetter());
            holder.name = "talk panel";
            var panel = holder.AddComponentOfType<NpcTalkPanel>();
            panel.talkText = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            panel.nameText = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            panel.portrait = UIKitTools.AddWidget<UITextureWidget>(UIKitTools.AddChild(holder));
            panel.portrait.SetMaterial(new Material(Shader.Find(TextureMaterialCache.ShaderName)));
            panel.optionRows = new DialogOptionLine[rowCount];
            for (int i = 0; i < rowCount; i++)
                panel.optionRows[i] = OptionLine(holder, panel);
            ScriptedInput.Frame();
            return panel;
        }

        public static DialogOptionLine OptionLine(GameObject parent, Component owner)
        {
            GameObject row = UIKitTools.AddChild(parent);
            row.AddComponentOfType<BoxCollider>();
            var line = row.AddComponentOfType<DialogOptionLine>();
            line.label = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(row));
            line.owner = owner;
            return line;
        }

        public GameObject Child(string name) { return quests.Child(name); }

        public void Dispose()
        {
            Tables.configTable036 = previousNpcs;
            Tables.configTable071 = previousTalks;
            quests.Dispose();
        }
    }
}
