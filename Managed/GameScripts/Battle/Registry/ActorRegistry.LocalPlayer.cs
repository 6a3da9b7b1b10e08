// The local player's part of the battle's preparation: its attribute record from the hub, its two
// appearance texts from the equipped items, its placement, its item bonus and the goal display of
// the win condition; and the preload that makes, ahead of the fight, a pooled actor object for every
// monster kind the stage's waves name and the goods object of every goods wave.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public void SetUpLocalPlayer()
        {
            GameEventHub hub = Hub;
            PlayerPojo_kx record = GetPlayerRecord(state.localPlayerRecordId);
            if (hub.localPlayerInfo != null && record != null)
            {
                record.SetBarLabelValue(hub.localPlayerInfo.level);
                record.TakeSkillList(TeamMemberRecords.LocalSkills());
                record.TakeLocalInfo(hub.localPlayerInfo);
                record.ApplyAttributes(hub.playerHeader);
            }
            ItemBag bag = hub.inventory != null ? hub.inventory.GetEquippedBag() : null;
            ClientItem main = ItemAt(bag, PlayerRoster.CostumeSlot);
            ClientItem second = ItemAt(bag, PlayerRoster.LookSlotB);
            ClientItem third = ItemAt(bag, PlayerRoster.LookSlotA);
            string textA = "", textB = "";
            bool mainWorn = ItemIconRecord.HasRecord(main);
            if (mainWorn)
            {
                textA = GetCachedRowText(main.GetId(), 0);
                int appearance = AppearanceIdOfItem(main.GetId());
                if (appearance > 0)
                    textB = GetCachedRowText(appearance, 1);
                else if (second != null)
                    textB = ItemLooks.GetLookName(second.GetId());
            }
            else
            {
                if (ItemIconRecord.HasRecord(second))
                    textB = ItemLooks.GetLookName(second.GetId());
                if (ItemIconRecord.HasRecord(third))
                    textA = ItemLooks.GetLookName(third.GetId());
            }
            bool placed = state.battleType == 0 || state.battleType == 4 || state.battleType == 3 || state.battleType == 5;
            if (placed)
            {
                int count = state.battleType == 3 || state.battleType == 5 ? 2 : 3;
                PlacePlayerActor(count, -1, OwnPlayerId(), record, 0, textA, textB,
                    BattleMemberFields.FollowerIdsOf(hub.Player != null ? hub.Player.Field34 : null));
            }
            if (mainWorn && scene.localActor != null)
                ApplyActorBonusRow(scene.localActor, main.GetId());
            if (state.battleType == 0 || state.battleType == 1 || state.battleType == 4)
                SpawnInitialWaves();
            ShowGoal();
        }

        static ClientItem ItemAt(ItemBag bag, int slot) { return bag != null ? bag.GetItemAt(slot) : null; }

        void ShowGoal()
        {
            if (ui.goalDisplay == null)
                return;
            switch (state.winCondition)
            {
                case 1: ShowGoalTimeAndKills(state.timeLimit, state.killTarget); break;
                case 2: ShowGoalKills(state.killTarget); break;
                case 4: ShowLossCount(state.lossLimit); break;
            }
        }

        public void PreloadAreas(ParamList areas)
        {
            if (areas == null)
                return;
            foreach (object area in areas)
                PreloadArea(area as ParamMap);
        }

        public void PreloadArea(ParamMap area)
        {
            ParamList waves = area != null ? area.GetValue(SceneDataDocument.WaveListKey) as ParamList : null;
            if (waves == null)
                return;
            foreach (object element in waves)
            {
                var wave = element as ParamMap;
                if (wave == null)
                    continue;
                object kind = wave.GetValue(SceneDataDocument.WaveKindKey);
                if (kind as string == SpawnWave.GoodsCategory)
                    PreloadWaveGoods(wave);
                else
                    PreloadWaveMonsters(wave);
            }
        }

        // A switched-off object counts as free: a kind named several times leaves one free object.
        public void PreloadWaveMonsters(ParamMap wave)
        {
            var record = new SpawnWave();
            System.Exception error = PojoBase.FillRecordFromParamMap(record, wave);
            if (error != null)
            {
                TarnuEngine.Debug.LogWarningMessage("A stage wave is not preloaded: " + error.Message);
                return;
            }
            if (record.GetTypeIds() == null)
                return;
            foreach (int type in record.GetTypeIds())
            {
                if (type < 1)
                    continue;
                ActorObjectPojo_kx actor = TakePooledMonsterActor(type);
                if (actor != null)
                    actor.SetFlag(false);
            }
        }

        public void PreloadWaveGoods(ParamMap wave)
        {
            int id;
            if (!int.TryParse(wave.GetValue(SceneDataDocument.WaveTypeTextKey) as string, NumberStyles.Integer, CultureInfo.InvariantCulture, out id) || id < 1)
                return;
            GoodsMgr_kx goods = SpawnGoods(id);
            if (goods != null)
                goods.SetActorVisible(false);
        }
    }
}
