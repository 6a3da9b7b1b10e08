// The collectors of fighters: a class's fighter with its model, the own player's equipment looks,
// room members' looks, pets, and the battle scene's entry collectors by battle type.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.Battle
{
    public partial class SceneAssetCollector
    {
        public const int CommonGoodsId = 100;
        // The asset every stage and room battle shows.
        public const string SharedAssetName = "shared/cue motion";
        public const string ClassNameCellA = "modelname", ClassNameCellB = "clipsetname";
        public const string PetModelCell = "appearance";
        // The equipment slots whose items give looks: S1 the weapon, S2 the armour, S3 the costume.
        public const int SlotS1 = PlayerRoster.LookSlotB, SlotS2 = PlayerRoster.LookSlotA, SlotS3 = PlayerRoster.CostumeSlot;

        public static int ClassRowId(int classNumber) { return PlayerPojo_kx.RowIdForClass(classNumber); }

        static int OwnClass { get { return Hub.localPlayerInfo != null ? Hub.localPlayerInfo.classValue : -1; } }

        static SocketStruct150 OwnPet { get { return Hub.Player != null ? Hub.Player.Field34 : null; } }

        public void AddRoleAssets(int classNumber, bool includeSkills, List<SkillListEntry> memberSkills)
        {
            ExlTable players = tables.Players;
            int rowId = ClassRowId(classNumber);
            ExlRow_kx row = rowId >= 1 && players != null ? players.GetRow(rowId) : null;
            if (row == null)
                return;
            object model = SharedSceneTables.Cell(players, row, ModelIdCell);
            if (model != null)
                AddModelAssetsForId(Number(model), includeSkills, memberSkills, row);
            AddActionStepList(Text(SharedSceneTables.Cell(players, row, StepListCell)));
            AddSkillList(Text(SharedSceneTables.Cell(players, row, SkillListCell)));
            AddAssetPath(Text(SharedSceneTables.Cell(players, row, NameCellA)));
            AddAssetPath(Text(SharedSceneTables.Cell(players, row, NameCellB)));
        }

        public void AddClassNames(int classNumber)
        {
            int rowId = ClassRowId(classNumber);
            foreach (string column in new[] { ClassNameCellA, ClassNameCellB })
            {
                string name = Text(Cell(tables.Players, rowId, column));
                if (name != null && name != PlaceholderName)
                    AddAssetPath(name);
            }
        }

        // The look of the own player's item in a slot; null when the slot gives none.
        static string SlotLook(int slot)
        {
            ItemBag bag = Hub.inventory != null ? Hub.inventory.GetEquippedBag() : null;
            ClientItem item = bag != null ? bag.GetItemAt(slot) : null;
            return ItemIconRecord.HasRecord(item) ? ItemLooks.GetLookName(item.GetId()) : null;
        }

        static bool SlotHasRecord(int slot)
        {
            ItemBag bag = Hub.inventory != null ? Hub.inventory.GetEquippedBag() : null;
            return bag != null && ItemIconRecord.HasRecord(bag.GetItemAt(slot));
        }

        public void AddEquipmentAssets()
        {
            if (SlotHasRecord(SlotS1))
                AddAssetPath(SlotLook(SlotS1));
            if (SlotHasRecord(SlotS3))
                AddAssetPath(SlotLook(SlotS3));
            else if (SlotHasRecord(SlotS2))
                AddAssetPath(SlotLook(SlotS2));
        }

        public void AddEquipmentAssetsA()
        {
            string costume = SlotLook(SlotS3);
            AddAssetPath(!string.IsNullOrEmpty(costume) ? costume : SlotLook(SlotS2) ?? "");
            AddAssetPath(SlotLook(SlotS1) ?? "");
        }

        public string AppearanceName(int id)
        {
            return id > 0 ? Text(Cell(tables.AppearanceNames, id, BattleTableSet.AppearanceNameColumn)) : null;
        }

        public void AddAppearance(int first, int second, int replacement)
        {
            if (replacement > 0)
                AddAssetPath(AppearanceName(replacement));
            else if (first > 0)
                AddAssetPath(AppearanceName(first));
            if (second > 0)
                AddAssetPath(AppearanceName(second));
        }

        public void AddPetAssets(int petId)
        {
            object model = Cell(Follower.Table, petId, PetModelCell);
            if (model != null)
                AddModelAssets(Number(model), true, null, null);
        }

        public void AddSharedAsset() { AddAssetPath(SharedAssetName); }

        // Battle types 0 and 4.
        public void AddStageBattleAssets()
        {
            AddRoleAssets(OwnClass, true, null);
            if (OwnPet != null)
                AddPetAssets(ListedPlayerFields.PetId(OwnPet));
            if (Hub.battleInfo.stageId == SpecialStageId)
                AddClassNames(OwnClass);
            else
                AddEquipmentAssets();
            AddStageAssets();
            AddGoodsAssets(CommonGoodsId);
            AddSharedAsset();
        }

        // Battle type 1.
        public void AddRoomBattleAssets()
        {
            AddRoomMembers();
            AddStageAssets();
            AddGoodsAssets(CommonGoodsId);
            AddSharedAsset();
        }

        // Battle types 2, 3 and 5: the own player first in types 3 and 5 only.
        public void AddVersusBattleAssets()
        {
            int type = Hub.battleInfo.battleType;
            if (type == 3 || type == 5)
            {
                AddRoleAssets(OwnClass, true, null);
                AddEquipmentAssets();
                if (OwnPet != null)
                    AddPetAssets(ListedPlayerFields.PetId(OwnPet));
            }
            AddRoomMembers();
        }

        // The members' skills, pets and looks: their first appearance, or the costume in its place,
        // and their second.
        void AddRoomMembers()
        {
            List<SocketStruct093> members = Hub.battleMembers;
            if (members == null)
                return;
            foreach (SocketStruct093 member in members)
            {
                if (member == null)
                    continue;
                AddRoleAssets(ListedPlayerFields.ClassNumber(member), false, BattleMemberFields.Skills(member));
                AddAppearance(ListedPlayerFields.AppearanceA(member), ListedPlayerFields.AppearanceB(member), ListedPlayerFields.Costume(member));
                if (member.Field16 != null)
                    AddPetAssets(ListedPlayerFields.PetId(member.Field16));
            }
        }
    }
}
